/*
 * Groups the rows of `nyom` by code and picks them by how the code begins. renewGroupRows() uses
 * the same selection to decide which parts need their opening rows, and saves the table only when
 * it has changed.
 */
#include "lines.h"

#include "platform/tables/commit.h"

using namespace Qt::StringLiterals;

namespace {

bool beginsWithAny(const QString &code, const QStringList &prefixes)
{
    return std::ranges::any_of(prefixes, [&](const QString &prefix) { return code.startsWith(prefix); });
}

} // namespace

LinesByCode linesByCode(const Table &nyom)
{
    const QString column = u"cskod"_s;
    LinesByCode chapters;
    for (const Record &row : nyom)
        chapters[row.text(column)].append(row);
    return chapters;
}

QList<Record> linesOf(const LinesByCode &chapters, const QStringList &codePrefixes)
{
    QList<Record> lines;
    // The map runs through its keys in ascending order, so the order of the prefixes has no
    // effect, and a code that matches two prefixes is still taken once.
    for (const auto &[code, chapter] : chapters.asKeyValueRange()) {
        if (beginsWithAny(code, codePrefixes))
            lines += chapter;
    }
    return lines;
}

Table renewGroupRows(const Folder &pkonyv, const Edition &edition)
{
    const Table before = pkonyv.read("nyom");
    Table nyom = before;
    const auto removeGroup = [&](const QString &part) {
        // For part `1` the prefix is `10`, which catches `1001` and `1002` but leaves `1101`.
        nyom.removeIf([prefix = part + u'0'](const Record &row) { return row.text("cskod").startsWith(prefix); });
    };
    // Older data sets have group rows for the cash-management policy too.
    if (edition.hasCashPolicy)
        removeGroup("7");
    for (const QString part : {"1", "2", "3", "4"}) {
        removeGroup(part);
        // Asked after the removal, so old group rows alone do not count as content. A row `3105`
        // brings back `3001` and `3002`.
        if (!linesOf(nyom, {part}).isEmpty()) {
            nyom.append({{"cskod", part + "001"}});
            nyom.append({{"cskod", part + "002"}});
        }
    }
    if (nyom != before)
        Commit(pkonyv).put(nyom).run();
    return nyom;
}
