#pragma once

#include "codepage.h"
#include "table.h"

#include <optional>

/// The bytes of a table's files.
struct TableImage
{
    QByteArray dbf;
    QByteArray fpt; ///< empty when the table has no memo column
};

/// A table of header version 0x30 in code page 1250. Throws FileError for a column that the format cannot hold.
TableImage toImage(const Table &table);

/// Reads a table of header version 0x03, 0x83, 0xF5 or 0x30 with its memo file, and takes no lock: this is how another
/// program's tables are read, ours go through Folder. Rows flagged deleted and columns of other types are left out.
/// Without a code page given it is the one that the header marks, else 1250. Throws FileError.
Table readTable(const QString &dbfPath, std::optional<CodePage> codePage = {});
