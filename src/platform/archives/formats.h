#pragma once

#include "archiver.h"

class Desktop;

/// `.7z`, written and read by libarchive.
class SevenZip : public Archiver
{
public:
    QString extension() const override { return "7z"; }

private:
    void write(const QString &archive, const FileSource &files) const override;
    void read(const QString &archive, const Check &check, const FileSink &sink,
              const Progress &progress) const override;
};

/// `.rar`, read by libarchive. Only the outside program `rar` writes it.
class Rar : public Archiver
{
public:
    explicit Rar(Desktop &desktop)
        : m_desktop(desktop)
    {}

    QString extension() const override { return "rar"; }

private:
    void write(const QString &archive, const FileSource &files) const override;
    void read(const QString &archive, const Check &check, const FileSink &sink,
              const Progress &progress) const override;

    Desktop &m_desktop;
};
