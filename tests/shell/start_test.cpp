/*
 * Tests what a start does to the tables of its folder: it makes missing ones, rebuilds index
 * files, brings old versions up step by step, reads the settings, and goes on or ends when
 * something is in use, damaged or missing. The tests prepare the folder through store(),
 * putOldTables() or a Commit, start the program and read the tables back. A TableFile held open
 * during the start plays the other user.
 */
#include "platform/tables/catalog.h"
#include "settingstest.h"

namespace {

class Start : public SettingsTest
{
protected:
    /// The tables as the oldest release left them, but stamped with this version.
    void putOldTables(const QString &verzio) const
    {
        Table ceg("ceg", {Field::text("ukod", 3), Field::text("unev", 60), Field::text("varos", 25),
                          Field::text("cim", 25), Field::number("ermod", 1)});
        // One row for each ermod from 1 to 4, so that the conversion to ermod16 can be checked for
        // all four.
        for (int ermod = 1; ermod <= 4; ++ermod)
            ceg.append({{"ukod", "00" + QString::number(ermod)}, {"varos", "Győr"}, {"ermod", ermod}});
        Table settings("beall", {Field::text("verzio", 3), Field::logical("modkell"), Field::text("cegkod", 3)});
        settings.append({{"verzio", verzio}});
        Commit(folder).put(ceg).put(settings).run();
    }

    /// Those of the ladder's changes that have been made.
    QString upgraded() const
    {
        const Table ceg = folder.read("ceg");
        QStringList made{"ktip", "utv", "novel", "ermod16", "figyel"};
        // A column counts as made if either table has it. The names keep the order of this list,
        // not the order in which the steps ran.
        made.removeIf([&](const QString &column) { return !ceg.has(column) && !beall().has(column); });
        // Both columns were 25 wide in the old table.
        if (ceg.field("varos")->width == 40 && ceg.field("cim")->width == 50)
            made.append("wide");
        return made.join(u' ');
    }
};

TEST_P(Start, MakesTheTablesOfANewFolder)
{
    start();
    EXPECT_EQ(user.formName(), "foprog");
    // The values are compared in the order of the fields, so an added or moved column fails here
    // too.
    const QList<Value> expected{"A:", edition().pcver, false, "C:\\MENTQVO", 1, "", 1, true};
    EXPECT_EQ(beall().values(), expected);
    EXPECT_EQ(folder.read("ceg").fields().size(), is2024() ? 18 : 22);
    EXPECT_TRUE(hasTags(folder, "ceg", cegTags));
}

TEST_P(Start, KeepsTheMenuLockedUntilTheClientSelectionIsOpen)
{
    Assembly withSelection = assembly();
    bool locked = false;
    withSelection.forms["cegvalt"] = [&](Program &program) { locked = program.window.menutilt(); };
    user.start(withSelection, folder);
    EXPECT_TRUE(locked);
    EXPECT_TRUE(user.canChoose("nevj"));
}

TEST_P(Start, RebuildsAMissingOrForeignIndexFile)
{
    store({});
    // The rebuilding must work even while another user has the table open.
    const TableFile elsewhere(folder, "ceg", Access::Shared);
    // The two cases run one after the other: first no index file at all, then one with contents
    // that are no index.
    for (Commit damage : {Commit(folder).remove("ceg.cdx"), Commit(folder).put("ceg.cdx", "foreign")}) {
        damage.run();
        start();
        EXPECT_TRUE(hasTags(folder, "ceg", cegTags));
    }
}

TEST_P(Start, OnlyThe2020EditionMakesTheUsersMissingTemplates)
{
    const Folder templates = folder.subfolder(edition().templateFolder);
    Table own("saj", {Field::text("kod", 2), Field::memo("sz1")});
    own.append({{"kod", "01"}, {"sz1", "Saját szöveg"}});
    Commit(templates).remove("sz6.dbf").remove("sz6.fpt").remove("sz6.cdx").put(own).run();

    start();
    // A table the user already has must come through untouched in both editions; only the missing
    // sz6 may be made.
    EXPECT_EQ(templates.read("saj"), own);
    ASSERT_EQ(templates.hasTable("sz6"), !is2024());
    if (!is2024()) {
        const Table sz6 = templates.read("sz6");
        EXPECT_EQ(sz6.fields(), own.fields());
        ASSERT_EQ(sz6.size(), 14);
        // The codes run from "01" in the first row to "14" in the last, joined here into one
        // string.
        EXPECT_EQ(sz6[0].text("kod") + sz6[13].text("kod"), "0114");
    }
}

TEST_P(Start, SharesAFolderThatThe2024EditionMade)
{
    createbe(folder, zentavir24().edition);
    TableFile elsewhere(folder, "ceg", Access::Shared);
    elsewhere.change([](Table &ceg) { ceg.append({{"ukod", "001"}, {"unev", "Minta Kft."}}); });

    start();
    EXPECT_EQ(user.formName(), "foprog");
    // The 2020 edition's own version is 435, but it must not lower the 440 that it finds.
    EXPECT_EQ(beall().text("verzio"), "440");
    const Record client = folder.read("ceg").record();
    // The 2020 edition widens the client table from 18 fields to its own 22 and gives ermod the
    // value 1, while the client's name is kept.
    EXPECT_EQ(client.fields().size(), is2024() ? 18 : 22);
    EXPECT_EQ(client.number("ermod"), is2024() ? 0 : 1);
    EXPECT_EQ(client.text("unev"), "Minta Kft.");
}

TEST_P(Start, RunsTheStepsAboveTheStoredVersion)
{
    // A step runs when its number is above the stored version. The neighbouring cases pin the
    // numbers down: novel comes at 301, since 300 still gets it and 301 does not, and the widening
    // at 422. An empty version runs the whole ladder.
    const std::pair<QString, QString> cases[] = {
        {"422", ""},
        {"421", "wide"},
        {"301", "ermod16 figyel wide"},
        {"300", "novel ermod16 figyel wide"},
        {"108", "novel ermod16 figyel wide"},
        {"", "ktip utv novel ermod16 figyel wide"},
    };
    for (const auto &[verzio, expected] : cases) {
        putOldTables(verzio);
        start();
        user.click("Kilépés");
        EXPECT_EQ(upgraded(), expected);
        EXPECT_EQ(beall().text("verzio"), edition().pcver);
    }

    QStringList clients;
    // The last case had an empty version, so these tables have been through every step.
    for (const Record &row : folder.read("ceg"))
        clients.append(row.text("varos") + row.text("ktip") + row.text("utv") + row.text("ermod16"));
    const QString same = "Győr1C:\\FENTORAX\\";
    // An ermod of 1 or 2 becomes 1 in ermod16, and 3 or 4 becomes 2.
    EXPECT_EQ(clients, QStringList({same + "1", same + "1", same + "2", same + "2"}));
    EXPECT_EQ(beall().real("novel"), 1);
    EXPECT_TRUE(beall().flag("figyel"));
}

TEST_P(Start, RaisesTheVersionOnlyAfterTheLastStep)
{
    putOldTables("420");
    {
        // With ceg in use its steps cannot be made, while the one in beall can. The version must
        // stay at 420, or the next start would skip what is still to do.
        const TableFile elsewhere(folder, "ceg", Access::Shared);
        start();
        EXPECT_EQ(beall().text("verzio"), "420");
        user.click("Kilépés a szöveg törlésével");
        EXPECT_EQ(user.formName(), "foprog");
        EXPECT_EQ(upgraded(), "figyel");
        EXPECT_EQ(beall().text("verzio"), "420");
    }
    // The ladder starts from 420 again, so it meets figyel already in place and must cope with
    // that.
    start();
    user.click("Kilépés");
    EXPECT_EQ(upgraded(), "ermod16 figyel wide");
    EXPECT_EQ(beall().text("verzio"), edition().pcver);
}

TEST_P(Start, ShowsTheChangesUntilTheyAreDismissed)
{
    // 434 is below the version of both editions, so both have changes to show.
    store({{"verzio", "434"}});
    start();
    EXPECT_EQ(user.form()->windowTitle(), is2024() ? "Merkavo   -  Módosítások" : "Módosítások");
    EXPECT_THAT(user.text("changes"), Holds(is2024() ? "2024.01 (2024.10.31):\n" : "\n\n2020.03 (2024.10.31):\n"));
    user.click("Kilépés");

    // Closing the form by its exit button or by Escape only puts it off; the next start shows the
    // changes again until the text is deleted.
    start();
    user.click("changes");
    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.formName(), "foprog");

    start();
    user.click("Kilépés a szöveg törlésével");
    start();
    EXPECT_EQ(user.formName(), "foprog");
}

TEST_P(Start, TakesTheStoredZoomWhenItIsInRange)
{
    // Both ends of the range, 0.8 and 2, are accepted; anything outside it gives 1. The first pair
    // fixes the type for the others.
    for (const auto &[novel, nagyitas] : {std::pair{0.8, 0.8}, {2, 2}, {0, 1}, {0.79, 1}, {9.99, 1}}) {
        store({{"novel", novel}});
        start();
        EXPECT_EQ(program().nagyitas, nagyitas);
    }
}

TEST_P(Start, GoesOnWithoutSettingsThatAreInUse)
{
    store({{"verzio", "420"}, {"novel", 1.5}});
    // The program tells that the table is in use and then runs with the default factor, not the
    // stored 1.5. The old version stays too, so the steps remain for a later start.
    const TableFile elsewhere(folder, "beall", Access::Shared);
    start();
    EXPECT_EQ(user.acknowledge(), dataInUse);
    EXPECT_TRUE(user.canChoose("nevj"));
    EXPECT_EQ(program().nagyitas, 1);
    EXPECT_EQ(beall().text("verzio"), "420");
}

TEST_P(Start, EndsOverADamagedTableAndLeavesItAlone)
{
    // Each file is removed at the end of its round, so the next round has only its own damage to
    // report.
    for (const QString file : {"ceg.dbf", "beall.dbf"}) {
        Commit(folder).put(file, "junk").run();
        start();
        EXPECT_THAT(user.acknowledge(), Holds(file + ": sérült"));
        EXPECT_FALSE(user.isRunning());
        EXPECT_EQ(user.exitStatus(), EXIT_FAILURE);
        // The damaged file must not be replaced by a new table, as its contents may still be
        // wanted.
        EXPECT_EQ(folder.readFile(file), "junk");
        Commit(folder).remove(file).run();
    }
}

TEST_P(Start, NamesTheMissingTemplateFolder)
{
    // The folder has to be gone before the start, which names its full path in the message and
    // then ends.
    Commit(folder).remove(edition().templateFolder).run();
    start();
    EXPECT_EQ(user.acknowledge(),
              "Hiányzik a mintaszövegeket tartalmazó mappa:|" + folder.path() + (is2024() ? "/MINTA24/" : "/MINTA20/"));
    EXPECT_FALSE(user.isRunning());
}

FOR_BOTH_EDITIONS(Start);

} // namespace
