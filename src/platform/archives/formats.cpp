/*
 * Connects the two formats to what does their work. Reading goes through one module call for both,
 * told apart by its flag; writing goes to a module for `.7z` and to an outside program for `.rar`.
 */
#include "formats.h"

#include "modulecalls.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/module.h"
#include "staging.h"

void SevenZip::write(const QString &path, const FileSource &files) const
{
    IN_MODULE(packSevenZip)(path, files);
}

void SevenZip::read(const QString &path, const Check &check, const FileSink &sink, const Progress &progress) const
{
    IN_MODULE(unpackArchive)(path, false, check, sink, progress);
}

void Rar::write(const QString &path, const FileSource &files) const
{
    // The program takes its files from the disk, so all are written out first, and the folder must
    // last until it has ended.
    const Staging staging;
    files([&](const QString &name, const QByteArray &content) { staging.put(name, content); });

    // No switches from the user's settings; not solid, which libarchive cannot always read; names without the folder.
    const Command command{
        "rar", {"a", "-cfg-", "-s-", "-ep1", "-r", "-y", path, staging.path() + "/*"}, staging.path()};
    const std::optional<Outcome> outcome = m_desktop.run(command);
    if (!outcome)
        throw MissingArchiver(command.program);
    // A crash arrives as status -1 and fails here too. The error carries the path that was given,
    // by which pack() recognises its draft.
    if (outcome->status != 0)
        throw FileError(FileError::Unwritable, path, QString("a tömörítő hibakódja: %1").arg(outcome->status));
}

void Rar::read(const QString &path, const Check &check, const FileSink &sink, const Progress &progress) const
{
    IN_MODULE(unpackArchive)(path, true, check, sink, progress);
}
