#pragma once

#include "ledger/ownchart.h"
#include "support/programtest.h"

#include <QTableView>

/// A test of the forms of the two charts. A row reads as its cells with `|` between them.
class LedgerTest : public EditionsTest
{
protected:
    void storeChart(const QList<Account> &accounts) const
    {
        TableFile fokszam(dataSet(), "fokszam", Access::Exclusive);
        replaceChart(fokszam, accounts);
    }

    QStringList storedChart() const
    {
        QStringList rows;
        for (const auto &[number, name, kind] : accountsIn(dataSet().read("fokszam")))
            rows.append(number + u'|' + name + u'|' + kind);
        return rows;
    }

    QTableView *grid() const { return user.control<QTableView>("grid"); }

    /// Empty when the grid stands on no row.
    QString currentRow() const
    {
        const QModelIndex current = grid()->currentIndex();
        QStringList cells;
        for (int column = 0; current.isValid() && column < grid()->model()->columnCount(); ++column)
            cells.append(current.siblingAtColumn(column).data().toString());
        return cells.join(u'|');
    }
};
