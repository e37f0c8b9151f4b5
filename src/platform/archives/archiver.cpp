/*
 * Packs and unpacks with the checks that are common to the formats. pack() has write() make a
 * draft, reads it back through unpack(), compares digests and then renames the draft over the
 * archive; unpack() hands read() a check that refuses unwanted entries. A failure before the
 * rename leaves an earlier archive as it was.
 */
#include "archiver.h"

#include "platform/tables/files.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using Digests = QHash<QString, QByteArray>;

QByteArray digestOf(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha1);
}

} // namespace

void Archiver::pack(const QString &archive, const FileSource &files, const Progress &progress) const
{
    // The draft's folder lies beside the archive, so that rename() stays within one file system,
    // as it must.
    const QFileInfo place(archive);
    // A folder, because an outside program adds to a file that it finds, and chooses the extension itself.
    const QTemporaryDir aside(place.path() + "/.packing");
    if (!aside.isValid())
        throw FileError::fromErrno(FileError::Unwritable, archive);
    const QString draft = aside.filePath("draft." + extension());

    Digests packed;
    Digests found;
    try {
        write(draft, [&](const FileSink &add) {
            files([&](const QString &name, const QByteArray &content) {
                packed.insert(name, digestOf(content));
                add(name, content);
            });
        });
        const auto note = [&](const QString &name, const QByteArray &content) {
            found.insert(name, digestOf(content));
        };
        unpack(
            draft, [](const ArchiveEntry &) { return true; }, note, progress);
    } catch (const FileError &error) {
        // Errors about the draft are told as errors about the archive, whose path the caller
        // knows; those of the source or a missing archiver pass unchanged. A source without files
        // also ends here, since unpack() refuses the empty draft.
        if (error.path() != draft)
            throw;
        throw FileError(FileError::Unwritable, archive,
                        error.cause() == FileError::Unwritable ? error.detail() : "nem olvasható vissza");
    }
    if (found != packed)
        throw FileError(FileError::Unwritable, archive, "visszaolvasva eltér az eredetitől");

    // The draft is on the disk before it takes the name, and the folder follows, so that a crash
    // cannot leave the name on half-written content.
    if (!syncToDisk(draft)
        || ::rename(QFile::encodeName(draft).constData(), QFile::encodeName(archive).constData()) != 0
        || !syncToDisk(place.path()))
        throw FileError::fromErrno(FileError::Unwritable, archive);
}

void Archiver::unpack(const QString &archive, const Admits &admits, const FileSink &sink,
                      const Progress &progress) const
{
    bool hasFiles = false;
    const auto check = [&](const ArchiveEntry &entry) {
        if (entry.kind == ArchiveEntry::Other || !isPlainName(entry.name) || !admits(entry))
            throw ForeignArchive(archive);
        hasFiles |= entry.kind == ArchiveEntry::File;
    };
    read(archive, check, sink, progress);
    if (!hasFiles)
        throw ForeignArchive(archive);
}

// A leading, trailing or doubled slash makes an empty step, as does an empty name. C:x is refused
// for its drive.
bool Archiver::isPlainName(const QString &name)
{
    const auto isOdd = [](const QString &step) { return step.isEmpty() || step.startsWith(u'.'); };
    const bool hasDrive = name.indexOf(u':') == 1;
    return !hasDrive && !name.contains(u'\\') && std::ranges::none_of(name.split(u'/'), isOdd);
}
