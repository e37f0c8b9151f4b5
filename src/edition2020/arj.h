#pragma once

#include "platform/archives/archiver.h"

class Desktop;

/// `.arj`, packed and unpacked by the outside program `arj`. Its list of entries is read here, not by that program.
class Arj : public Archiver
{
public:
    explicit Arj(Desktop &desktop)
        : m_desktop(desktop)
    {}

    QString extension() const override { return "arj"; }

private:
    void write(const QString &archive, const FileSource &files) const override;
    void read(const QString &archive, const Check &check, const FileSink &sink,
              const Progress &progress) const override;

    /// Whether the program has done all that it was told. Throws MissingArchiver.
    bool run(const QString &command, const QString &archive, const QString &folder) const;

    Desktop &m_desktop;
};
