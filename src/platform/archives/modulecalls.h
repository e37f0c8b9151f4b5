#pragma once

#include "archiver.h"
#include "zip.h"

// The calls of this layer that are loaded on demand (see platform/desktop/module.h).
extern "C" {

/// Writes a new `.7z` archive of the files. Throws FileError.
void packSevenZip(const QString &archive, const FileSource &files);

/// Hands each entry of a `.7z` archive, or with `rar` set of a `.rar` one, to the check and each file to the sink.
/// Throws FileError, Damaged at whatever libarchive finds wrong.
void unpackArchive(const QString &archive, bool rar, const std::function<void(const ArchiveEntry &)> &check,
                   const FileSink &sink, const Progress &progress);

/// The files of a small zip file, in memory. Throws FileError.
void unzipFile(const QString &path, QList<ZipEntry> &entries);
/// The bytes of a zip file with these entries. Throws FileError.
void zipFiles(const QList<ZipEntry> &entries, QByteArray &zip);
}
