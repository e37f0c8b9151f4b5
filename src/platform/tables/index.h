#pragma once

#include "table.h"

#include <QCollatorSortKey>

#include <optional>
#include <vector>

/// A named order of a table's rows.
struct Tag
{
    QString name;
    QString column = name;
    bool upperCase = false;
    int length = 0; ///< only so many characters count; 0 is all

    QString key(const QString &text) const;
};

/// The rows of a table in the Hungarian order of a tag; rows with equal keys stay in the order they were added.
/// A snapshot: make a new one when the table has changed.
class Index
{
public:
    Index(const Table &table, Tag tag);

    qsizetype size() const { return qsizetype(m_entries.size()); }
    /// The number of the table's row that stands at a position of the order.
    qsizetype rowAt(qsizetype position) const { return m_entries[position].row; }
    qsizetype positionOf(qsizetype row) const;

    /// The position of the first row whose key equals or follows the given one; size() when there is none.
    qsizetype near(const QString &key) const;
    /// The position of the first row with exactly this key.
    std::optional<qsizetype> exact(const QString &key) const;

private:
    struct Entry
    {
        QCollatorSortKey key;
        qsizetype row;
    };

    QCollatorSortKey sortKey(const QString &text) const;

    Tag m_tag;
    QCollator m_collator{QLocale(QLocale::Hungarian, QLocale::Hungary)};
    std::vector<Entry> m_entries;
};

/// A copy of the table with its rows in the order of the tag.
Table ordered(const Table &table, const Tag &tag);
