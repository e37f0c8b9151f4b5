#pragma once

#include "platform/tables/folder.h"
#include "shell/edition.h"

#include <optional>

// A data set is the folder that holds one business year of one client.

/// The container that lists its tables.
inline const QString containerName = "lodmira";

/// Five digits.
bool isDataSetName(const QString &name);
/// The three digits of the client and the last two of the year. Only the years 2000 to 2099 have a folder: any other
/// would share its name with one of them.
std::optional<QString> dataSetName(const QString &code, int year);

/// The data sets of the program folder, in order: its folders named with five digits. A link is none.
QStringList dataSetNames(const Folder &pakonyv);
/// Those of one client.
QStringList dataSetNames(const Folder &pakonyv, const QString &code);

/// Takes a data set, which need not exist yet, for this workstation alone. Throws FileError at once when it is taken.
[[nodiscard]] Lock holdDataSet(const Folder &pakonyv, const QString &name);

/// Copies the client's fields between its row of the register and a data set's `cegall`, in either direction.
/// `cegall` holds town and street cut short; copying them back leaves the whole ones that they were cut from.
void cegadat(const Record &from, Record &to, const Edition &edition);

/// The main window's caption for a client of the register, as the client form leaves it.
QString clientCaption(const Edition &edition, const Record &client);
/// The same with the year, as entering the client leaves it.
QString enteredCaption(const Edition &edition, const Record &client, int year);

/// Where the bookkeeping program keeps this year of the client, as a stored path; empty when it does not keep it.
QString atkonyv(const Record &client, int year);
