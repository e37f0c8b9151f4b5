/*
 * Helpers with which the conversion and takeover tests prepare a data set and check the outcome.
 * Edits go through one shared-access opening of a table, while checks read the folder afresh, so
 * they see what was stored, not what a test holds in memory.
 */
#pragma once

#include "platform/tables/fileerror.h"
#include "platform/tables/tablefile.h"
#include "support/testing.h"

#include <QMap>

inline const QString inUse = "Jelenleg másik felhasználó is használja az ügyfél adatait!";

inline void change(const Folder &folder, const QString &table, const std::function<void(Table &)> &edit)
{
    TableFile(folder, table, Access::Shared).change(edit);
}

inline void store(const Folder &folder, const QString &table, const Cells &cells)
{
    change(folder, table, [&](Table &answers) { answers.record().set(cells); });
}

inline void expectCells(const Folder &folder, const QString &table, const Cells &cells)
{
    // Values are compared, not their texts, and a column that is absent fails even if an empty
    // value is expected.
    const Record record = folder.read(table).record();
    for (const auto &[column, value] : cells) {
        EXPECT_TRUE(record.has(column) && record.value(column) == value)
            << qPrintable(table + u'.' + column + " is [" + record.text(column) + "], not [" + value.text() + u']');
    }
}

/// The keys of the done flags that have this value, in the order of their rows.
inline QStringList flags(const Folder &dataSet, bool value)
{
    QStringList keys;
    for (const Record &row : dataSet.read("kesz")) {
        if (row.flag("lkesz") == value)
            keys.append(row.text("lap"));
    }
    return keys;
}

/// A hash of each file, by its name.
inline QMap<QString, size_t> filesOf(const Folder &folder)
{
    // Comparing two such maps reveals a file that was added, removed or altered.
    QMap<QString, size_t> files;
    for (const QString &name : folder.entries())
        files.insert(name, qHash(folder.readFile(name)));
    return files;
}
