/*
 * Sorts row numbers by collation key and searches them by bisection. The constructor turns each
 * row's column into a key through the tag, and lookups pass their text through the same sortKey(),
 * so both sides are cut, trimmed and upper-cased alike.
 */
#include "index.h"

#include <algorithm>

QString Tag::key(const QString &text) const
{
    // The cut comes before the trimming: with length 3, "ab cd" becomes "ab " and then "ab".
    QString key = length > 0 ? text.left(length) : text;
    while (key.endsWith(u' '))
        key.chop(1);
    return upperCase ? key.toUpper() : key;
}

Index::Index(const Table &table, Tag tag)
    : m_tag(std::move(tag))
{
    m_entries.reserve(table.size());
    for (qsizetype row = 0; row < table.size(); ++row)
        m_entries.push_back({sortKey(table[row].text(m_tag.column)), row});
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) { return a.key < b.key; });
}

qsizetype Index::positionOf(qsizetype row) const
{
    // A linear search, as the entries are ordered by key and not by row; an unknown row gives
    // size().
    return std::ranges::find(m_entries, row, &Entry::row) - m_entries.begin();
}

qsizetype Index::near(const QString &key) const
{
    const QCollatorSortKey wanted = sortKey(key);
    // Relies on the sorted entries. For keys a, c, c, e, looking for c gives 1, d gives 3 and f
    // gives 4, which is size().
    return std::ranges::partition_point(m_entries, [&](const Entry &entry) { return entry.key < wanted; })
           - m_entries.begin();
}

std::optional<qsizetype> Index::exact(const QString &key) const
{
    const qsizetype position = near(key);
    if (position < size() && m_entries[position].key.compare(sortKey(key)) == 0)
        return position;
    return {};
}

QCollatorSortKey Index::sortKey(const QString &text) const
{
    return m_collator.sortKey(m_tag.key(text));
}

Table ordered(const Table &table, const Tag &tag)
{
    const Index index(table, tag);
    Table sorted(table.name(), table.fields());
    for (qsizetype position = 0; position < index.size(); ++position)
        sorted.appendValues(table[index.rowAt(position)].values());
    return sorted;
}
