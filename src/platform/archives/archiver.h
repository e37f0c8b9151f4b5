#pragma once

#include "platform/tables/fileerror.h"

#include <QStringList>

#include <functional>

/// Is told how much of a long work is done, from 0 to 1.
using Progress = std::function<void(double)>;

/// Takes files one at a time, so that no more than one has to be in memory. Names are relative, with `/`.
using FileSink = std::function<void(const QString &name, const QByteArray &content)>;
/// Hands its files to the sink.
using FileSource = std::function<void(const FileSink &)>;

/// What an archive says of an entry. Nothing of it can be trusted.
struct ArchiveEntry
{
    enum Kind { File, Directory, Other };

    QString name; ///< with `/` between its steps, and none at its end
    Kind kind;
};

/// An archive holds something that it should not.
struct ForeignArchive : FileError
{
    explicit ForeignArchive(const QString &archive)
        : FileError(Damaged, archive, "nem odaillő tartalom")
    {}
};

/// The outside program that a format needs is not installed.
struct MissingArchiver : FileError
{
    explicit MissingArchiver(const QString &program)
        : FileError(Missing, program)
    {}
};

/// An archive format. What makes packing and unpacking safe is here; a format only writes and reads.
/// Paths are absolute, and failures are thrown as FileError.
class Archiver
{
public:
    /// Is asked about each file and directory that has a plain name.
    using Admits = std::function<bool(const ArchiveEntry &)>;

    virtual ~Archiver() = default;

    /// In lower case, without the dot.
    virtual QString extension() const = 0;

    /// Packs under a temporary name, reads every file back, and only then takes the place of an earlier archive.
    /// The progress is that of the reading: the source knows its own.
    void pack(const QString &archive, const FileSource &files, const Progress &progress) const;

    /// Hands the archive's files to the sink. Throws ForeignArchive when there are none, and at an entry that is a link
    /// or a device, has no plain name, or is not admitted. Nothing should be made of the files until this has returned.
    void unpack(const QString &archive, const Admits &admits, const FileSink &sink, const Progress &progress) const;

    /// Relative, and without a step that is empty or begins with a dot: it cannot lead out of a folder, nor into the
    /// folder's hidden bookkeeping.
    static bool isPlainName(const QString &name);

protected:
    /// Throws for an entry that must not be unpacked.
    using Check = std::function<void(const ArchiveEntry &)>;

    /// The archive does not exist yet.
    virtual void write(const QString &archive, const FileSource &files) const = 0;
    /// Has every entry checked before any of its content is written anywhere.
    virtual void read(const QString &archive, const Check &check, const FileSink &sink,
                      const Progress &progress) const = 0;
};
