/*
 * Copies chapter tables from one data set into another. The constructor opens the own tables, and
 * `from` prepares every replacement before its single commit runs, so a source that cannot be read
 * leaves the own set as it was.
 */
#include "takeover.h"

#include "platform/tables/fileerror.h"
#include "schema.h"

namespace {

/// The table's own columns, with the rows of the other one.
Table refilled(Table table, const Table &source)
{
    // Works on the by-value parameter; the columns remain and decide what is taken from each
    // source row.
    table.clear();
    for (const Record &from : source) {
        Record &row = table.append();
        for (const Field &field : table.fields())
            row.set(field.name, from.value(field.name));
    }
    return table;
}

void markClosedOnce(Table &kesz)
{
    // The page key is the chapter's character and 99, so chapter 1 has "199". A chapter without
    // such a row is passed over.
    for (const QChar chapter : QStringView(u"123456789CDAHLPQRBKEFGTS")) {
        if (Record *row = kesz.find("lap", chapter + QString("99")))
            row->set("lkesz", true);
    }
}

} // namespace

TakeOver::TakeOver(const Folder &dataSet, const Edition &edition, bool withChart)
    : m_dataSet(dataSet)
    , m_edition(edition)
{
    QStringList names{"csopfej",  "nyom",    "beszkot", "konyvkot", "ertsz",   "szbiz",
                      "szrend11", "szrend2", "szrend3", "szrend4",  "szrend5", "szrend6",
                      "szrend8",  "szrend9", "szlelt",  "szpenz",   "szpenz2", "szsaj"};
    if (withChart)
        names.append("fokszam");
    // If one cannot be opened, the constructor throws and no `TakeOver` exists.
    for (const QString &name : std::as_const(names))
        m_replaced.emplace_back(dataSet, name, Access::Exclusive, Folder::AtOnce);
}

void TakeOver::from(const Folder &source)
{
    Commit commit(m_dataSet);
    for (const TableFile &own : m_replaced) {
        const QString &name = own.table().name();
        const Table copy = refilled(own.table(), TableFile(source, name, Access::Shared, Folder::AtOnce).table());
        // A chapter could not open without its record.
        if (copy.isEmpty() && schemaOf(m_edition, name).kind == TableSchema::OneRecord)
            throw FileError(FileError::Damaged, source.pathOf(name + ".dbf"), "hiányzik a rekordja");
        // Only collected here; nothing is written before `run`.
        commit.put(copy);
    }

    // Read from the own set, not the source, so the flags of its other pages stay as they are.
    Table kesz = m_dataSet.read("kesz");
    markClosedOnce(kesz);
    commit.put(kesz).run();
}
