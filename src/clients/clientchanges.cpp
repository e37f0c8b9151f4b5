/*
 * Changes the client register and the data set folders that belong to it. updateClient,
 * deleteClient and renumberClient run inside changeClient, which finds the client first and
 * supplies the commit and the list of locks. addClient touches only the register, deleteYear only
 * a folder. An exception from any step leaves before the commit is run.
 */
#include "clientchanges.h"

#include "dataset.h"
#include "platform/desktop/paths.h"
#include "platform/tables/fileerror.h"

#include <QDir>

#include <vector>

namespace {

/// Lets `edit` change the register if the client is still in it. The data sets that it holds stay held until the
/// commit has run.
Changed changeClient(TableFile &ceg, const QString &code,
                     const std::function<Changed(Table &, Commit &, std::vector<Lock> &held)> &edit)
{
    std::vector<Lock> held;
    // Stays so when the client is not found, and `edit` is then not called.
    Changed outcome = Changed::NoClient;
    ceg.change([&](Table &clients, Commit &commit) {
        if (clients.find("ukod", code))
            outcome = edit(clients, commit, held);
    });
    return outcome;
}

/// A data set has no folders of its own: one that is in it holds the user's documents, which no question has mentioned.
void removeDataSet(const Folder &pakonyv, const QString &name, Commit &commit)
{
    // Symbolic links are not counted as folders here. The check comes before the removal is put
    // into the commit, so one such folder stops the deletion of all the client's years.
    const QFileInfoList kept =
        QDir(pakonyv.pathOf(name)).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    if (!kept.isEmpty())
        throw FileError(FileError::Unwritable, kept.first().filePath(), "almappát a program nem töröl");
    commit.remove(name);
}

} // namespace

// The row is made in a temporary table with the register's fields and copied out, so the register
// itself gets no row until addClient.
Record newClient(const Table &ceg)
{
    Record client = Table(ceg.name(), ceg.fields())
                        .append({{"attip", "K"},
                                 {"bmod", 1},
                                 {"ermod16", 1},
                                 {"merleg", 1},
                                 {"ktip", 1},
                                 {"kmeghajt", currentDrive},
                                 {"utv", currentDrive + "\\FENTORAX\\"},
                                 {"aktev", QDate::currentDate().year()}});
    // Whichever edition makes the client, the 2020 one may read it from a register that they share.
    if (client.has("ermod"))
        client.set("ermod", 1);
    return client;
}

Changed addClient(TableFile &ceg, const Record &client)
{
    // The answer unless the append below is reached; a code already present leaves the register as
    // it is.
    Changed outcome = Changed::CodeTaken;
    ceg.change([&](Table &clients) {
        if (clients.find("ukod", client.text("ukod")))
            return;
        Record &row = clients.append();
        for (const Field &field : client.fields())
            row.set(field.name, client.value(field.name));
        outcome = Changed::Done;
    });
    return outcome;
}

Changed updateClient(TableFile &ceg, const Record &client, const Edition &edition)
{
    // Neither ukod nor aktev is listed: the code changes only through renumberClient, and the row
    // keeps its stored aktev even if `client` carries an older one.
    QStringList columns{"atkod",   "attip", "kmeghajt", "unev", "irszam", "varos", "cim",    "adoszam",
                        "cegjegy", "ksh",   "merleg",   "bmod", "ktip",   "utv",   "ermod16"};
    if (edition.asksOlderProfitAndLoss)
        columns.append("ermod");

    const QString code = client.text("ukod");
    return changeClient(ceg, code, [&](Table &clients, Commit &, std::vector<Lock> &) {
        // Cannot be null, since changeClient has just found this code.
        Record *row = clients.find("ukod", code);
        for (const QString &column : std::as_const(columns))
            row->set(column, client.value(column));
        return Changed::Done;
    });
}

bool deleteYear(const Folder &pakonyv, const QString &code, int year)
{
    const std::optional<QString> name = dataSetName(code, year);
    if (!name || !dataSetNames(pakonyv).contains(*name))
        return false;

    // Held before looking inside, so that the check for cegall and the removal concern the same
    // state. A folder without that table is not treated as a data set and stays.
    const Lock held = holdDataSet(pakonyv, *name);
    if (!pakonyv.subfolder(*name).hasTable("cegall"))
        return false;
    Commit commit(pakonyv);
    removeDataSet(pakonyv, *name, commit);
    commit.run();
    return true;
}

Changed deleteClient(const Folder &pakonyv, TableFile &ceg, const QString &code)
{
    return changeClient(ceg, code, [&](Table &clients, Commit &commit, std::vector<Lock> &held) {
        for (const QString &name : dataSetNames(pakonyv, code)) {
            // Each data set is held before its removal is planned. If one is in use, the exception
            // also prevents the row from being removed.
            held.push_back(holdDataSet(pakonyv, name));
            removeDataSet(pakonyv, name, commit);
        }
        clients.removeIf([&](const Record &client) { return client.text("ukod") == code; });
        return Changed::Done;
    });
}

Changed renumberClient(const Folder &pakonyv, TableFile &ceg, const QString &code, const QString &newCode)
{
    return changeClient(ceg, code, [&](Table &clients, Commit &commit, std::vector<Lock> &held) {
        // Also refuses the client's present code, which finds its own row.
        if (clients.find("ukod", newCode))
            return Changed::CodeTaken;

        for (const QString &name : dataSetNames(pakonyv, code)) {
            // The last two characters are kept: with the new code 015, a name ending in 24 becomes
            // 01524. Both names are held, so neither the old folder nor the new one can be taken
            // meanwhile.
            const QString newName = newCode + name.last(2);
            held.push_back(holdDataSet(pakonyv, name));
            held.push_back(holdDataSet(pakonyv, newName));
            commit.move(name, newName);
        }
        clients.find("ukod", code)->set("ukod", newCode);
        return Changed::Done;
    });
}
