/*
 * Turns another chart or a sheet into a list of accounts and writes such a list over the client's
 * own chart. Both readers build the whole list before replaceChart() is called, so a source that
 * is refused leaves the chart alone.
 */
#include "ownchart.h"

#include "platform/tables/codepage.h"
#include "platform/tables/fileerror.h"

#include <algorithm>

namespace {

/// A cell of a sheet may hold several lines.
QString storableLine(const QString &text)
{
    QString line = storable(text);
    // Line breaks, tabs and other characters below the space become spaces, one for one, so the
    // length stays the same.
    std::ranges::replace_if(
        line, [](QChar c) { return c < u' '; }, u' ');
    return line;
}

} // namespace

QList<Account> accountsIn(const Table &source)
{
    // All three columns are checked before a row is read.
    for (const QString column : {"fokszam", "foknev", "konyvel"}) {
        if (!source.has(column))
            throw FileError(FileError::Damaged, source.name() + ".dbf", "nincs " + column + " mezője");
    }

    QList<Account> accounts;
    for (const Record &row : source)
        accounts.append({row.text("fokszam"), row.text("foknev"), row.text("konyvel")});
    return accounts;
}

std::optional<QList<Account>> accountsIn(const Sheet &sheet)
{
    enum Column { A, B, C };
    // Some row must have at least three cells. This also turns away an empty sheet, so there is a
    // title row for sliced(1) to drop.
    if (std::ranges::none_of(sheet, [](const QStringList &row) { return row.size() > C; }))
        return {};

    QList<Account> accounts;
    for (const QStringList &row : sheet.sliced(1)) {
        // Rows may be shorter than three cells, and value() gives an empty text for a missing one.
        // Once column A is known to hold text, row[A] is within range.
        if (!row.value(A).isEmpty())
            accounts.append({row[A], row.value(B), row.value(C) == u"N" ? summaryAccount : postingAccount});
    }
    return accounts;
}

void replaceChart(TableFile &fokszam, const QList<Account> &accounts)
{
    fokszam.change([&](Table &chart) {
        chart.clear();
        for (const auto &[number, name, kind] : accounts)
            chart.append(Account{storableLine(number), storableLine(name), storableLine(kind)}.cells());
    });
}
