/*
 * Tests the ways of filling an entered data set from elsewhere. The nyito1 form copies the
 * chapters of another client or year, while torzsat and athoz read a chart of accounts from a file
 * into fokszam. Source and target get different account numbers and texts beforehand, so each
 * check can tell whose data is there. Refusals and failures are checked by the message and by the
 * target being unchanged.
 */
#include "clients/createab.h"
#include "clients/dataset.h"
#include "clients/schema.h"
#include "clients/torzsat.h"
#include "datasettest.h"
#include "support/locations.h"
#include "support/process.h"
#include "support/programtest.h"

#include <QDir>

namespace {

QString accountsOf(const Folder &dataSet)
{
    // Joining in row order lets one comparison cover number, order and repeats; an account without
    // a number shows as two bars side by side.
    QStringList numbers;
    for (const Record &account : dataSet.read("fokszam"))
        numbers.append(account.text("fokszam"));
    return numbers.join(u'|');
}

void addAccount(const Folder &dataSet, const QString &number)
{
    change(dataSet, "fokszam", [&](Table &chart) { chart.append({{"fokszam", number}}); });
}

// Client 007 has a set for 2019, and the client entered has one for 2020. Account 381 marks the
// source's chart and 911 the target's.
class Nyito1Test : public ProgramTest
{
protected:
    Assembly assembly() const override { return zentavir20(); }

    void SetUp() override
    {
        registerClient({{"ukod", "007"}, {"unev", "Forrás Bt."}});
        enter();
        // Comes after entering, because the template folder is taken from the running program.
        createab(source, {edition(), program().pmkonyv});
        addAccount(source, "381");
        addAccount(dataSet(), "911");
        store(dataSet(), "beszkot", {{"szov1", "saját"}, {"szov2", "saját"}});
        user.choose("nyito1");
    }

    /// The message that follows, if there is one.
    QString takeOver(const QString &code, const QString &year)
    {
        // An empty result means that no message came. After a refusal the form stays open, so a
        // test can call this again and again.
        user.fill("vckod", code);
        user.fill("vev", year);
        user.click("Átvesz");
        return user.message().isEmpty() ? "" : user.acknowledge();
    }

    const Folder source = folder.subfolder("00719");
};

TEST_F(Nyito1Test, TheCodeIsLookedUpWhenItsBoxIsLeftOrPicked)
{
    EXPECT_EQ(user.text("vev"), "2020");
    user.type("7");
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.text("vckod") + user.text("vcnev"), "007Forrás Bt.");

    // Leaving the box is enough for the look-up, and a code that isn't found also clears the name.
    user.fill("vckod", "005");
    EXPECT_EQ(user.acknowledge(), "Ilyen ügyfél nincs!");
    EXPECT_EQ(user.text("vcnev"), "");
    user.click("Átvesz");
    EXPECT_EQ(user.acknowledge(), "Ilyen ügyfél nincs!");

    user.click("vckod");
    user.press(Qt::Key_F1);
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.text("vckod") + user.text("vcnev"), "007Forrás Bt.");
    EXPECT_EQ(user.focus(), "vev");

    // The menu is barred while the form is open and must be free again after Escape, with the
    // client still entered.
    EXPECT_TRUE(program().window.menutilt());
    user.press(Qt::Key_Escape);
    EXPECT_FALSE(program().window.menutilt());
    EXPECT_TRUE(program().lodmira);
}

TEST_F(Nyito1Test, ReplacesTheChaptersAndMarksThemClosedOnce)
{
    QStringList written;
    for (const TableSchema &table : schemaOf(edition())) {
        if (table.kind == TableSchema::OneRecord && source.read(table.name).has("szov1")) {
            // Each chapter gets its own table's name as text, so a text that lands in the wrong
            // table is noticed.
            store(source, table.name, {{"szov1", table.name}});
            written.append(table.name);
        }
    }
    // A source table with an unknown column and without most of the usual ones. The columns it
    // lacks must come out empty in the target, not keep the old "saját".
    Table beszkot("beszkot", {Field::memo("idegen"), Field::memo("szov1")});
    beszkot.append({{"idegen", "x"}, {"szov1", "beszkot"}});
    Commit(source).put(beszkot).run();
    change(source, "nyom", [](Table &nyom) { nyom.append({{"cskod", "1101"}, {"szov1", "sor"}}); });
    // K01 is closed in the source and B01 in the target. Only B01 stays closed afterwards, beside
    // the pages ending in 99, so the source's flags are not taken over.
    change(source, "kesz", [](Table &kesz) { kesz.find("lap", "K01")->set("lkesz", true); });
    change(dataSet(), "kesz", [](Table &kesz) { kesz.find("lap", "B01")->set("lkesz", true); });

    EXPECT_EQ(takeOver("007", "2019"), "");
    EXPECT_EQ(user.formName(), "foprog");
    EXPECT_EQ(written.size(), 16);
    for (const QString &table : std::as_const(written))
        expectCells(dataSet(), table, {{"szov1", table}});
    expectCells(dataSet(), "beszkot", {{"szov2", ""}, {"konyvv", 0}});
    expectCells(dataSet(), "nyom", {{"szov1", "sor"}});
    EXPECT_EQ(flags(dataSet(), true).join(u' '),
              "B01 B99 K99 E99 F99 G99 199 299 399 499 599 699 799 899 999 C99 D99 A99 H99 L99 P99 Q99 R99 T99 S99");
    // The chart is replaced only when vt is ticked, as the second takeover shows.
    EXPECT_EQ(accountsOf(dataSet()), "911");
    // The program must still hold the entered set, 001 of 2020, after its tables were replaced.
    EXPECT_THROW((void)holdDataSet(folder, "00120"), FileError);

    user.choose("nyito1");
    user.click("vt");
    EXPECT_EQ(takeOver("007", "2019"), "");
    EXPECT_EQ(accountsOf(dataSet()), "381");
}

// The source is damaged step by step, and each fault stays in place for the next attempt.
TEST_F(Nyito1Test, ARefusalOrAFailureChangesNothing)
{
    const auto before = filesOf(dataSet());
    user.click("Átvesz");
    EXPECT_EQ(user.acknowledge(), "Adja meg az ügyfelet, akitől át szeretne venni!");
    EXPECT_EQ(takeOver("001", "2020"), "Saját magától nem tud adatot átvenni?!");
    EXPECT_EQ(takeOver("001", "2019"), "A 001 kódú ügyfélnek nincs adata a 2019 évben!");
    // 1920 ends in the same two digits as 2020, so going by the folder name 00120 alone would find
    // the entered set itself.
    EXPECT_EQ(takeOver("001", "1920"), "A 001 kódú ügyfélnek nincs adata a 1920 évben!");
    {
        // The block releases the lock at its end, so that the next attempt meets a different
        // obstacle.
        const Lock enteredElsewhere = holdDataSet(folder, "00719");
        EXPECT_EQ(takeOver("007", "2019"), inUse);
    }
    {
        // Here the target is in use, not the source, and a second message follows the one that
        // takeOver returns.
        const TableFile open(dataSet(), "szsaj", Access::Shared);
        EXPECT_EQ(takeOver("007", "2019"), inUse);
        EXPECT_THAT(user.acknowledge(), Holds("kizárólagos használata szüséges!"));
    }
    change(source, "szsaj", [](Table &szsaj) { szsaj.clear(); });
    EXPECT_THAT(takeOver("007", "2019"), Holds("hiányzik a rekordja"));
    Commit(source).remove("szsaj.dbf").run();
    EXPECT_THAT(takeOver("007", "2019"), testing::AllOf(Holds(inUse), Holds("szsaj.dbf")));
    // The szsaj table is still missing, yet the message is about the newer year, so that is
    // checked before the chapters are read.
    store(source, "cegall", {{"cev", "2024"}});
    EXPECT_THAT(takeOver("007", "2019"), Holds("egy ennél frissebbel"));

    EXPECT_EQ(user.formName(), "nyito1");
    EXPECT_EQ(filesOf(dataSet()), before);
}

const QString chartIsMissing = "A könyvelőprogramban levő adatok hiányoznak a főkönyvi számlákról!|";

class ChartTakeOver : public ProgramTest
{
protected:
    // The script gets a path in a folder that may not exist yet, so the folder is made first.
    static void writeChart(const QString &path)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_EQ(
            runProcess("/usr/bin/python3", {inSources("tests/ledger/writechart.py"), path, "vfp", "cp1250"}).status, 0);
    }

    // One account has no number and 381 occurs twice; both must arrive just as they are in the
    // file.
    const QString writtenAccounts = "381|12345678||381";
};

TEST_F(ChartTakeOver, TorzsatReadsTheBookkeepingProgramsChartWhenItIsTicked)
{
    enter({{"atkod", "005"}, {"ktip", 2}, {"utv", "K\\"}});
    addAccount(dataSet(), "911");
    // Built from the client's utv and atkod and the four-digit year: "K\", 005 and 2024 give
    // K/0052024.
    const QString path = folder.pathOf("K/0052024/fokszam.dbf");
    const auto open = [&] { user.perform([&] { torzsat(program()); }); };

    open();
    user.click("Átvesz");
    EXPECT_EQ(user.acknowledge(), chartIsMissing + path);
    // A file that is there but unreadable must give another message than a missing one.
    Commit(folder).put("K/0052024/fokszam.dbf", "sérült").run();
    user.click("Átvesz");
    EXPECT_THAT(user.acknowledge(), Holds("Az átvétel sikertelen!"));

    writeChart(path);
    // This click takes the tick away, so the takeover succeeds and leaves 911 alone. The form
    // opened next has it ticked again.
    user.click("fokszam");
    user.click("Átvesz");
    EXPECT_EQ(user.formName(), "foprog");
    EXPECT_EQ(accountsOf(dataSet()), "911");
    open();
    user.click("Átvesz");
    EXPECT_EQ(accountsOf(dataSet()), writtenAccounts);

    // Without this path nothing can be taken over, so only the button for going on without it is
    // left.
    program().atkonyv.clear();
    open();
    EXPECT_FALSE(user.control("atvesz")->isEnabled() || user.control("fokszam")->isEnabled());
    user.click("Tovább átvétel nélkül");
    EXPECT_EQ(user.formName(), "foprog");
}

TEST_F(ChartTakeOver, AthozReadsTheModelChartOfTheTemplateFolder)
{
    enter();
    addAccount(dataSet(), "911");
    // athoz works on a table its caller has already opened, and the same one serves both calls.
    // The first finds no file and must leave the chart as it was.
    TableFile fokszam(dataSet(), "fokszam", Access::Exclusive);
    const QString path = program().pmkonyv.pathOf("fokszam2.dbf");

    user.perform([&] { athoz(program(), fokszam); });
    EXPECT_EQ(user.acknowledge(), chartIsMissing + path);
    EXPECT_EQ(accountsOf(dataSet()), "911");

    writeChart(path);
    user.perform([&] { athoz(program(), fokszam); });
    EXPECT_EQ(accountsOf(dataSet()), writtenAccounts);
}

} // namespace
