#pragma once

#include "platform/tables/folder.h"
#include "shell/edition.h"

#include <QMap>

// The print lines that the chapters leave in the table `nyom`.

/// The rows of each code `cskod`, in the order they were written.
using LinesByCode = QMap<QString, QList<Record>>;

LinesByCode linesByCode(const Table &nyom);

/// The rows whose code `cskod` begins with one of the prefixes: by code, and then in the order they were written.
QList<Record> linesOf(const LinesByCode &chapters, const QStringList &codePrefixes);
inline QList<Record> linesOf(const Table &nyom, const QStringList &codePrefixes)
{
    return linesOf(linesByCode(nyom), codePrefixes);
}

/// Replaces the two empty rows that open each of the parts 1 to 4, and gives the table as it then is.
/// Throws FileError.
Table renewGroupRows(const Folder &pkonyv, const Edition &edition);
