#pragma once

#include "platform/tables/tablefile.h"
#include "sheet.h"

#include <optional>

// Filling the client's own chart of accounts, `fokszam`, from outside. A source is read whole before the chart is
// touched:
//
//     replaceChart(fokszam, accountsIn(source));

/// The two values of `konyvel`.
inline const QString postingAccount = "1";
inline const QString summaryAccount = "2";

struct Account
{
    QString fokszam; ///< its number
    QString foknev;  ///< its name
    QString konyvel; ///< its kind

    Cells cells() const { return {{"fokszam", fokszam}, {"foknev", foknev}, {"konyvel", konyvel}}; }
};

/// The rows of another chart, as they come. Throws FileError when it lacks one of the three columns.
QList<Account> accountsIn(const Table &source);

/// The rows under a sheet's titles that have a number; nothing when the sheet does not reach column C.
std::optional<QList<Account>> accountsIn(const Sheet &sheet);

/// Puts the accounts in the place of all that the chart holds, in one commit, with as much of each text as the chart
/// can store. Throws FileError, and then the chart is as it was.
void replaceChart(TableFile &fokszam, const QList<Account> &accounts);
