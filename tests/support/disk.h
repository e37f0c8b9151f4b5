/*
 * Takes a snapshot of a folder as relative paths with their contents, and names the files in which
 * two snapshots differ.
 */
#pragma once

#include "platform/tables/files.h"

#include <QDirIterator>
#include <QMap>

using Files = QMap<QString, QByteArray>;

/// What lies on the disk, without the hidden files.
inline Files filesIn(const QString &folder)
{
    Files files;
    for (QDirIterator disk(folder, QDir::Files, QDirIterator::Subdirectories); disk.hasNext();) {
        const QString path = disk.next();
        files[QDir(folder).relativeFilePath(path)] = readFile(path);
    }
    return files;
}

inline QStringList differences(const Files &one, const Files &other)
{
    QStringList names = one.keys() + other.keys();
    names.removeDuplicates();
    // A file that one side lacks counts as "none" there, so added and removed files are listed as
    // well as changed ones.
    names.removeIf([&](const QString &name) { return one.value(name, "none") == other.value(name, "none"); });
    return names;
}
