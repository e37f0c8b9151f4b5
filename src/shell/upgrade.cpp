/*
 * Brings the register `ceg` and the settings `beall` up to the edition's data version, stored in
 * `verzio`. Each ladder pairs a version with a change to one table. markChangesDue has to run
 * before upgrade, since upgrade may raise the version that it compares. completeCeg does not look
 * at the version, but at the columns and tags themselves.
 */
#include "upgrade.h"

#include "ladder.h"
#include "platform/tables/catalog.h"
#include "platform/tables/fileerror.h"
#include "register.h"

namespace {

void addErmod16(Table &ceg)
{
    // Where the column already exists its values are kept, and not derived again from `ermod`.
    if (!ceg.addColumn(Field::number("ermod16", 1)))
        return;
    for (Record &client : ceg) {
        // Types 1 and 2 become 1; everything else becomes 2.
        const int ermod = client.number("ermod");
        client.set("ermod16", ermod == 1 || ermod == 2 ? 1 : 2);
    }
}

const Ladder<Table> cegLadder{
    {"108", [](Table &ceg) { ceg.addColumn(Field::number("ktip", 1), 1); }},
    {"108", [](Table &ceg) { ceg.addColumn(Field::text("utv", 30), "C:\\FENTORAX\\"); }},
    {"421", addErmod16},
    {"422", [](Table &ceg) { ceg.widen("varos", 40); }},
    {"422", [](Table &ceg) { ceg.widen("cim", 50); }},
};

const Ladder<Table> beallLadder{
    {"301", [](Table &beall) { beall.addColumn(Field::number("novel", 4, 2), 1); }},
    {"421", [](Table &beall) { beall.addColumn(Field::logical("figyel"), true); }},
};

/// False when the register is in use.
bool upgradeCeg(const Folder &pakonyv, const QString &bver, const Edition &edition)
{
    // Without a due step the register need not be free, so the exclusive opening is spared.
    if (!cegLadder.isDue(bver, edition))
        return true;
    try {
        TableFile(pakonyv, "ceg", Access::Exclusive).change([&](Table &ceg) { cegLadder.climb(bver, edition, ceg); });
        return true;
    } catch (const FileError &error) {
        // Only a register in use is put off until later; any other failure stops the upgrade
        // before the version is raised.
        if (error.cause() != FileError::InUse)
            throw;
        return false;
    }
}

/// True when any was missing.
bool addOwnColumns(Table &ceg, const Edition &edition)
{
    bool added = false;
    // The |= evaluates its right side each time, so that every column is added and not just the
    // first missing one.
    for (const Field &field : ownCegFields(edition))
        added |= ceg.addColumn(field, field.name == "ermod" ? Value(1) : Value());
    return added;
}

} // namespace

void completeCeg(const Folder &pakonyv, const Edition &edition)
{
    // The columns are first tried on a copy read into memory, and the file is opened for a change
    // only when one was missing.
    if (Table trial = pakonyv.read("ceg"); addOwnColumns(trial, edition))
        TableFile(pakonyv, "ceg", Access::Shared).change([&](Table &ceg) { addOwnColumns(ceg, edition); });

    if (!hasTags(pakonyv, "ceg", cegTags)) {
        Commit commit(pakonyv);
        putTags(commit, "ceg", cegTags);
        commit.run();
    }
}

void markChangesDue(TableFile &beall, const Edition &edition)
{
    if (beall.table().record().text("verzio") < edition.pcver)
        beall.change([](Table &settings) { settings.record().set("modkell", true); });
}

void upgrade(const Folder &pakonyv, TableFile &beall, const Edition &edition)
{
    const QString bver = beall.table().record().text("verzio");
    if (bver >= edition.pcver)
        return;

    const bool complete = upgradeCeg(pakonyv, bver, edition);
    // The settings climb even when the register was in use. The version then stays, so the next
    // start meets the same steps again.
    beall.change([&](Table &settings) {
        beallLadder.climb(bver, edition, settings);
        if (complete)
            settings.record().set("verzio", edition.pcver);
    });
}
