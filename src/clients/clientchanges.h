#pragma once

#include "platform/tables/tablefile.h"
#include "shell/edition.h"

// The changes of the register `ceg`. Each is one commit together with whatever it does to the client's data sets, so
// register and folders always agree. All throw FileError, also when a data set is in use, and then change nothing.

enum class Changed {
    Done,
    CodeTaken, ///< the register already has a client of the new code
    NoClient,  ///< another workstation has deleted or renumbered the client meanwhile
};

/// The row of a client that is not in the register yet, with the first choices made.
Record newClient(const Table &ceg);
Changed addClient(TableFile &ceg, const Record &client);
/// Stores what the edition's client form shows, and leaves the row's other fields as they are now.
Changed updateClient(TableFile &ceg, const Record &client, const Edition &edition);

// A data set into which the user has put a folder is not deleted.

/// Deletes one year of a client, who stays in the register. False when there is no such data set.
bool deleteYear(const Folder &pakonyv, const QString &code, int year);
/// Deletes a client with all its years.
Changed deleteClient(const Folder &pakonyv, TableFile &ceg, const QString &code);
/// Gives a client, and the folders of all its years, another code.
Changed renumberClient(const Folder &pakonyv, TableFile &ceg, const QString &code, const QString &newCode);
