/*
 * Tests konv, which brings a client's older data set to the layout and texts of the current
 * edition. The fixture creates a set in the 2020 layout and stamps a version into cegall, since
 * that stamp decides which steps run. A test then plants texts, drops columns or damages
 * templates, and converts either directly through convert() or by entering the client in the
 * program. Marked templates make each proposed text name the row and column it came from, so a
 * wrong source shows up in the comparison.
 */
#include "apps/chapters.h"
#include "clients/createab.h"
#include "clients/dataset.h"
#include "clients/konv.h"
#include "clients/rebuild.h"
#include "clients/schema.h"
#include "datasettest.h"
#include "platform/tables/catalog.h"
#include "platform/tables/files.h"
#include "shell/register.h"
#include "support/locations.h"
#include "support/process.h"
#include "support/programtest.h"
#include "tables/faults.h"
#include "tables/foldertest.h"

#include <QDir>
#include <QTabWidget>

namespace {

const QString notConverted = "Az állományok programmódosítás miatti konvertálása nem sikerült!";

/// The columns that the 2020 layout has and version 410 had not.
const QMap<QString, QString> since410{
    {"cegall", "cev atkod attip atkod2 unev irszam varos cim telefon szvnev szamlasz adoszam cegjegy ksh aktev "
               "kmeghajt ermod merleg bmod ktip utv"},
    {"ertsz", "varf szovarf"},
    {"szbiz", "v5 v7"},
    {"szrend11", "l1412 l268 l269 l270"},
    {"szrend3", "l20 szov26..szov28 arf l121 l122"},
    {"szrend8", "l154 l155 szov142"},
    {"szrend9", "l141..l146 l151..l157 l161..l167 l181..l189 l1810..l1814 szov20 l131..l136"},
};

// What the templates of these tests give: each text names its place, and holds a placeholder.

QString stored(const QString &place)
{
    return place + " &G381&";
}

// The same text once its placeholder has been filled in: "sz3 28/1 &G381&" becomes "sz3 28/1
// 381.". Expecting one or the other shows whether a text was merely copied from its template or
// also resolved.
QString resolved(const QString &place)
{
    return place + " 381.";
}

// Copies the rows in order into a table with other fields, matching values by column name. Callers
// only leave columns out or change a width, so each wanted field still has a column to read from.
Table relaid(const Table &table, const QList<Field> &fields)
{
    Table other(table.name(), fields);
    for (const Record &from : table) {
        Record &row = other.append();
        for (const Field &field : fields)
            row.set(field.name, from.value(field.name));
    }
    return other;
}

void dropColumns(const Folder &dataSet, const QString &name, const QString &runs)
{
    change(dataSet, name, [&](Table &table) {
        QList<Field> fields = table.fields();
        for (const QString &run : runs.split(u' ')) {
            // Only the names of the expanded run are used, so the type that columns::L gives the
            // fields plays no part. Each name must match exactly one column; otherwise the
            // assertion leaves the lambda before the table is replaced.
            for (const Field &dropped : columns::L(run).fields())
                ASSERT_EQ(fields.removeIf([&](const Field &field) { return field.name == dropped.name; }), 1);
        }
        table = relaid(table, fields);
    });
}

// Holds a registered client and its set, made anew for each test. The members below are
// initialised before the constructor's body runs, so makeOlder can already use the folder there.
class Konvert : public EditionsTest
{
protected:
    Konvert()
    {
        registerClient({{"varos", "Győr"}, {"merleg", 2}, {"ermod16", 2}});
        makeOlder(older, "435");
    }

    /// In the 2020 layout, whatever the version says.
    void makeOlder(const Folder &dataSet, const QString &version) const
    {
        // Tests call this repeatedly in a loop, so files left by the previous case must go first.
        QDir(dataSet.path()).removeRecursively();
        createab(dataSet, {zentavir20().edition, folder.subfolder("MINTA20")});
        store(dataSet, "cegall", {{"cverzio", version}});
    }

    void markTemplates() const
    {
        for (const QString name : {"ert", "sz3", "sz4", "sz5", "sz8", "sz9"}) {
            change(pmkonyv, name, [&](Table &templates) {
                for (Record &row : templates) {
                    // The first column stays as it is. In sz3, the row with kod 14 gets "sz3 14/2
                    // &G381&" in the column whose name ends in 2.
                    for (const Field &field : templates.fields().sliced(1))
                        row.set(field.name, stored(name + u' ' + row.text("kod") + u'/' + field.name.back()));
                }
            });
        }
    }

    /// Without a window.
    void convert(int pev = 2023) const
    {
        // The register's record is read at each call, so changes a test made to it count. The year
        // is passed separately and need not agree with the folder's name. An error that reaches
        // the callback fails the test, so this suits only conversions that are meant to succeed.
        konv({{edition(), pmkonyv},
              folder,
              folder.read("ceg").record(),
              pev,
              Workspace(older),
              chapterProposal,
              [](const FileError &error) { ADD_FAILURE() << error.what(); }});
    }

    // Leaves any message open, for the test to acknowledge and check.
    void tryToEnter()
    {
        user.select("001", 2023);
        user.press(Qt::Key_Return);
    }

    void expectUpToDate() const
    {
        // The year in cegall becomes that of the running edition, which is also the parameter of
        // the test.
        expectCells(older, "cegall", {{"cverzio", edition().pcver}, {"cev", QString::number(GetParam())}});
        EXPECT_FALSE(needsRebuild(older, edition()));
        // A container that can't be read counts as having no members, so it fails here as a wrong
        // number.
        EXPECT_EQ(containerMembers(older, containerName).value_or(QStringList()).size(), is2024() ? 64 : 38);
        for (const TableSchema &declared : schemaOf(edition())) {
            QList<Field> fields = declared.fields(edition());
            if (declared.name == u"szrend8")
                fields.removeOne(Field::memo("szov35")); // no page edits it
            // The order of the columns is left out of account; the set of fields must match the
            // declaration exactly, so a leftover column fails as well as a lacking one.
            EXPECT_THAT(older.read(declared.name).fields(), testing::UnorderedElementsAreArray(fields))
                << qPrintable(declared.name);
        }
    }

    // The name is the client's code and the last two digits of the year: 001 and 2023 give 00123.
    // Tests that go through the program therefore enter "001" and 2023 to reach this set.
    const Folder older = folder.subfolder("00123");
    const Folder pmkonyv = folder.subfolder(edition().templateFolder);
};
FOR_BOTH_EDITIONS(Konvert);

// A suite of its own, so that its tests run with the parameter 2024 alone and not with both
// editions.
class Konvert24 : public Konvert
{
};
INSTANTIATE_TEST_SUITE_P(, Konvert24, testing::Values(2024), testing::PrintToStringParamName());

// Starts from the oldest layout these tests know, so the results of all the steps must fit
// together in one run. The draft is prepared with the usual helpers, and a script then makes from
// it the set that is converted.
TEST_P(Konvert, AnotherProgramsSetOfVersion410GoesThroughEveryStep)
{
    markTemplates();
    const Folder draft = folder.subfolder("draft");
    makeOlder(draft, "410");
    for (const QString &table : since410.keys())
        dropColumns(draft, table, since410[table]);
    store(draft, "beszkot", {{"eva", 1}, {"szov1", "Árvíztűrő\r\ntükörfúrógép"}});
    // szov14 holds a template's text unaltered, which the conversion may exchange for 14/1. The
    // text in szov23 is what makes arf 2 instead of 1.
    store(draft, "szrend3", {{"szov14", stored("sz3 14/2")}, {"szov23", "árfolyam"}, {"l19", true}});
    store(draft, "szrend9", {{"szov12", "marad"}, {"szov13", "régi"}, {"szov19", "régi"}});
    // Renaming the row leaves the set without page 915, which the conversion must add exactly
    // once.
    change(draft, "kesz", [](Table &kesz) { kesz.find("lap", "915")->set("lap", "X01"); });
    // A row too many, which must be gone when the table is compared with a newly created one.
    change(draft, "mfokszam", [](Table &chart) { chart.append({{"fkod", "0"}, {"ffok", "1"}}); });
    change(draft, "fokszam", [](Table &chart) {
        // Only the first 572 is to be renamed: 5721 merely begins with the same digits, and the
        // second 572 keeps its own name.
        for (const char *number : {"5721", "572", "572"})
            chart.append({{"fokszam", number}, {"foknev", "Saját név"}});
    });
    // The fixture has already put a set here; none of its files may mix with those of the script.
    QDir(older.path()).removeRecursively();
    const Finished python =
        runProcess("/usr/bin/python3", {inSources("tests/conversion/foreignset.py"), draft.path(), older.path()});
    ASSERT_EQ(python.status, 0) << qPrintable(python.errors);

    // Narrows a column of a register table to 25, so that the widths expected at the end can only
    // come from the conversion.
    const auto narrow = [&](const QString &name, const QString &column) {
        change(folder, name, [&](Table &table) {
            QList<Field> fields = table.fields();
            std::ranges::find(fields, column, &Field::name)->width = 25;
            table = relaid(table, fields);
        });
    };
    narrow("ceg", "varos");
    narrow("ceg", "cim");
    narrow("beall", "mentm");
    store(folder, "beall", {{"mentpr", 4}});

    start();
    user.enter("001", 2023);

    expectUpToDate();
    QStringList names = older.entries();
    // Names that differ only in case count as one here, so a table written beside its upper-case
    // original would be found as a duplicate.
    std::ranges::transform(names, names.begin(), [](const QString &name) { return name.toLower(); });
    EXPECT_EQ(names.removeDuplicates(), 0);
    EXPECT_FALSE(names.contains("ertsz.cdx"));

    expectCells(older, "beszkot", {{"eva", 2}, {"szov1", "Árvíztűrő\r\ntükörfúrógép"}});
    expectCells(older, "ertsz", {{"varf", 1}, {"szovarf", stored("ert 55/1")}});
    expectCells(older, "szbiz", {{"v5", 2}, {"v7", 1}});
    // The untouched 14/2 text has given way to 14/1. The text 29/1 reaches szov16 in both
    // editions, but only the 2024 one fills in its placeholder and proposes szov28.
    expectCells(older, "szrend3",
                {{"arf", 2},
                 {"szov14", stored("sz3 14/1")},
                 {"szov28", is2024() ? resolved("sz3 28/1") : ""},
                 {"szov16", is2024() ? resolved("sz3 29/1") : stored("sz3 29/1")}});
    // These two texts are cleared because the set lacked the columns of this step; the next test
    // shows that a set which already has them keeps its szov13.
    expectCells(older, "szrend9", {{"szov12", "marad"}, {"szov13", ""}, {"szov19", ""}});
    EXPECT_EQ(flags(older, false).count("915"), 1);
    EXPECT_TRUE(older.read("mfokszam") == schemaOf(edition(), "mfokszam").create({edition(), pmkonyv}));
    QStringList accounts;
    for (const Record &account : older.read("fokszam"))
        accounts.append(account.text("foknev"));
    EXPECT_EQ(accounts.join(u'|'), "Saját név|Terv szerinti écs. (200 e Ft alatti eszközök)|Saját név");

    EXPECT_EQ(folder.read("ceg").field("varos")->width, 40);
    EXPECT_EQ(folder.read("ceg").field("cim")->width, 50);
    EXPECT_EQ(folder.read("beall").field("mentm")->width, 150);
    expectCells(folder, "beall", {{"mentpr", 1}});
}

// Pairs of neighbouring versions mark where a step ends: eva turns from 1 to 2 at 432 but stays 1
// at 433, and szov20 is cleared at 429 but kept at 430.
TEST_P(Konvert, AStepRunsOnlyBelowItsVersionAndLeavesWhatIsThere)
{
    markTemplates();
    const struct
    {
        // The columns in lacking are dropped before the run. Where it is left out, the set has its
        // full layout despite the old version, and the values already there must survive. For
        // example, unev stays empty at 410 unless ktip and utv are missing; then the client's data
        // is filled in from the register.
        QString version, table;
        Cells before, after;
        QString lacking;
    } cases[] = {
        {"410", "cegall", {}, {{"unev", ""}}},
        {"410", "cegall", {}, {{"unev", "Minta Kft."}, {"varos", "Győr"}}, "ktip utv"},
        {"410", "ertsz", {{"varf", 3}, {"szovarf", "saját"}}, {{"varf", 3}, {"szovarf", "saját"}}},
        {"410", "szrend9", {{"szov13", "saját"}}, {{"szov13", "saját"}}},
        {"423",
         "szrend3",
         {{"szov14", stored("sz3 14/2") + "."}},
         {{"szov14", stored("sz3 14/2") + "."}, {"arf", 1}},
         "arf"},
        {"429",
         "szrend9",
         {{"szov20", "saját"}, {"l135", true}, {"l136", true}},
         {{"szov20", ""}, {"l135", false}, {"l136", true}}},
        {"430", "szrend9", {{"szov20", "saját"}, {"l135", true}}, {{"szov20", "saját"}, {"l135", true}}},
        {"432", "beszkot", {{"eva", 1}}, {{"eva", 2}}},
        {"433", "beszkot", {{"eva", 1}}, {{"eva", 1}}},
    };
    for (const auto &[version, table, before, after, lacking] : cases) {
        SCOPED_TRACE(qPrintable(version));
        makeOlder(older, version);
        // Stored before the columns are dropped, so that the texts are carried over into the
        // reduced table.
        store(older, table, before);
        if (!lacking.isEmpty())
            dropColumns(older, table, lacking);
        convert();
        expectCells(older, table, after);
    }
}

TEST_P(Konvert, OnlyTheFourthWayOfBackingUpGivesWayToTheFirst)
{
    for (const auto &[before, after] : {std::pair{2, 2}, {3, 3}, {4, 1}}) {
        SCOPED_TRACE(before);
        // A converted set carries the new version, so it must go back to 410 for the step to run
        // again. The setting itself is in the register's folder and is set separately.
        makeOlder(older, "410");
        store(folder, "beall", {{"mentpr", before}});
        convert();
        expectCells(folder, "beall", {{"mentpr", after}});
    }
}

// The columns l121 and l122 are missing here, so the conversion must derive them. A text in szov15
// sets l121; if that one is blank, a text in szov16 sets l122 and moves to szov15. With l19 set,
// szov16 then receives the text on 29/1 from 2022 on, but not in 2021. A text with RENDKÍVÜLI
// stays in 2015 and is replaced in 2016.
TEST_P(Konvert, TheAccrualsFollowTheirTextsAndTheYear)
{
    markTemplates();
    const QString grants = is2024() ? resolved("sz3 29/1") : stored("sz3 29/1");
    const struct
    {
        // The year handed to convert(), since the set's folder remains 00123 throughout.
        int pev;
        Cells before, after;
    } cases[] = {
        {2023, {{"szov15", "a"}, {"szov16", "b"}}, {{"l121", true}, {"l122", false}, {"szov15", "a"}, {"szov16", ""}}},
        {2023, {{"szov15", " "}, {"szov16", "b"}}, {{"l121", false}, {"l122", true}, {"szov15", "b"}, {"szov16", ""}}},
        {2021, {{"l19", true}}, {{"l121", false}, {"l122", false}, {"szov16", ""}}},
        {2022, {{"l19", true}, {"szov16", "b"}}, {{"szov15", "b"}, {"szov16", grants}}},
        {2015, {{"szov14", "RENDKÍVÜLI"}}, {{"szov14", "RENDKÍVÜLI"}}},
        {2016, {{"szov14", "A RENDKÍVÜLI ráfordítás"}}, {}},
    };
    for (const auto &[pev, before, after] : cases) {
        SCOPED_TRACE(pev);
        makeOlder(older, "434");
        dropColumns(older, "szrend3", "l121 l122");
        store(older, "szrend3", before);
        convert(pev);
        expectCells(older, "szrend3", after);
    }
    // Looks at the set left by the last case, the one for 2016, so that case must remain last in
    // the list.
    EXPECT_THAT(older.read("szrend3").record().text("szov14"),
                Holds(is2024() ? resolved("sz3 14/1") : "az egyéb ráfordításokkal szemben."));
}

// A blank field stays as it is, even one holding only spaces, while a filled one gets the 2024
// template's text in place of "x". The flags choose the parts of a text: l132, l134 and l136 put
// 26/2, 27/1 and 27/3 after the heading in szov20, whereas with l131 the old text stays.
TEST_P(Konvert24, TextsAreProposedAgainOnlyWhereThereAreSome)
{
    markTemplates();
    const QString revenue = "Értékesítés nettó árbevételeként kell elszámolni:\r\n";
    // In beszkot the texts move on by one field: "a", "b", "c" in szov4 to szov6 become "", "a"
    // and "b\r\nc", the last field taking two texts joined by a line break. With szov4 empty and
    // szov5 blank, "c" stays where it was.
    const struct
    {
        QString table;
        Cells before, after;
    } cases[] = {
        {"szrend3", {{"l19", true}, {"szov16", "x"}}, {{"szov28", ""}, {"szov16", "x"}}},
        {"szrend4",
         {{"szov6", "x"},
          {"szov7", "x"},
          {"szov8", "x"},
          {"szov11", "x"},
          {"szov14", "x"},
          {"szov19", "x"},
          {"szov25", "x"}},
         {{"szov6", resolved("sz4 07/3")},
          {"szov7", resolved("sz4 08/1")},
          {"szov8", "x"},
          {"szov11", resolved("sz4 11/1")},
          {"szov14", resolved("sz4 14/1")},
          {"szov19", resolved("sz4 19/1")},
          {"szov25", resolved("sz4 25/1")}}},
        {"szrend4", {{"szov6", "  "}}, {{"szov6", "  "}, {"szov7", ""}}},
        {"szrend5",
         {{"szov2", "x"}, {"l21", true}, {"l22", true}},
         {{"szov2", resolved("sz5 02/1") + stored("sz5 02/2") + stored("sz5 02/3")}}},
        {"szrend8",
         {{"szov13", "x"}, {"szov34", "x"}},
         {{"szov42", stored("sz8 03/2")}, {"szov13", resolved("sz8 13/1")}, {"szov34", resolved("sz8 35/2")}}},
        {"szrend9",
         {{"szov20", "x"}, {"l131", true}, {"szov19", "x"}},
         {{"szov20", "x"}, {"szov19", stored("sz9 18/1") + resolved("sz9 18/3") + "\r\n\r\n" + resolved("sz9 19/2")}}},
        {"szrend9",
         {{"szov20", "x"}, {"l132", true}, {"l134", true}, {"l136", true}},
         {{"szov20", revenue + stored("sz9 26/2") + ";\r\n" + stored("sz9 27/1") + ".\r\n\r\n" + stored("sz9 27/3")}}},
        {"ertsz", {{"szov11", "x"}}, {{"szov11", stored("ert 11/1")}, {"v71", 2}, {"szov71", stored("ert 58/1")}}},
        {"beszkot",
         {{"szov4", "a"}, {"szov5", "b"}, {"szov6", "c"}},
         {{"szov4", ""}, {"szov5", "a"}, {"szov6", "b\r\nc"}, {"v4", 1}, {"halasztott", 2}}},
        {"beszkot", {{"szov5", " "}, {"szov6", "c"}}, {{"szov6", "c"}}},
        {"beszkot", {}, {{"szov6", ""}}},
    };
    for (const auto &[table, before, after] : cases) {
        makeOlder(older, "435");
        store(older, table, before);
        convert();
        expectCells(older, table, after);
    }
}

TEST_P(Konvert24, NewPagesClearTheirFlagsAndASecondRunAddsNothingTwice)
{
    store(older, "beszkot", {{"szov4", "a"}, {"szov5", "b"}});
    // With each flag set beforehand, the flags found unset afterwards are exactly those the
    // conversion cleared or added.
    change(older, "kesz", [](Table &kesz) {
        for (Record &row : kesz)
            row.set("lkesz", true);
    });
    convert();

    const QStringList undone = flags(older, false);
    const Table fresh = schemaOf(edition(), "kesz").create({edition(), pmkonyv});
    // Compared in row order, so the place of these pages in the table is checked as well as their
    // presence.
    EXPECT_EQ(undone.first(10).join(u' '), "F00 F08 200 299 700 703 799 213 715 F15");
    EXPECT_EQ(undone.size(), 10 + 58);
    EXPECT_EQ(undone.last(), "P306");
    // As many rows as in a new set, so no page was added twice.
    EXPECT_EQ(older.read("kesz").size(), fresh.size());
    expectCells(older, "cegall", {{"ermod16", 1}});
    EXPECT_EQ(older.read("mfokszam").size(), 143);

    // Both changes precede the hashes. Equal hashes later mean that the second run neither brings
    // kpfel.dbf back nor overwrites the client's own text, and doesn't move the beszkot texts a
    // second time.
    Commit(older).remove("kpfel.dbf").run();
    store(older, "pszab", {{"pszem1", "saját"}});
    const auto converted = filesOf(older);
    // Without the old version the second call would have no step to run.
    store(older, "cegall", {{"cverzio", "435"}});
    convert();
    EXPECT_EQ(filesOf(older), converted);
}

// The template fails in two ways, first as an empty table and then as a missing file, and each
// message must name its cause.
TEST_P(Konvert, AMissingTemplateChangesNothingAndTheNextEntryTriesAgain)
{
    store(older, "cegall", {{"cverzio", "423"}});
    store(older, "szrend9", {{"szov19", "x"}});
    const QString name = is2024() ? "sz9" : "sz3"; // read by a chapter's proposal, and by a step itself
    // Kept to be put back later, when the same set has to convert without further help.
    const Table whole = pmkonyv.read(name);
    const auto before = filesOf(older);
    start();

    change(pmkonyv, name, [](Table &templates) { templates.clear(); });
    tryToEnter();
    EXPECT_THAT(user.acknowledge(), testing::AllOf(Holds(notConverted), Holds("hiányzó szöveg")));
    Commit(pmkonyv).remove(name + ".dbf").run();
    tryToEnter();
    EXPECT_THAT(user.acknowledge(), testing::AllOf(Holds(notConverted), Holds(name + ".dbf")));
    EXPECT_EQ(user.formName(), "cegvalt");
    // The version in cegall is covered too: had it been raised, the next entry would take the set
    // for converted.
    EXPECT_EQ(filesOf(older), before);

    Commit(pmkonyv).put(whole).run();
    user.enter("001", 2023);
    expectUpToDate();
}

TEST_P(Konvert, ARegisterInUseKeepsItsWidthsAndTheSetIsConverted)
{
    store(older, "cegall", {{"cverzio", "421"}});
    start();
    // Stays open to the end of the test, so the entry finds the register in use. That costs one
    // message, but the client is entered and the set converted all the same.
    const TableFile elsewhere(folder, "ceg", Access::Shared);
    tryToEnter();
    EXPECT_EQ(user.acknowledge(), inUse);
    EXPECT_TRUE(program().lodmira);
    expectUpToDate();
}

// Kills the conversion at call 0, 41, 82 and so on, until a run finishes before its kill is due.
// After each kill the next entry must produce the same result as an undisturbed conversion.
TEST_P(Konvert, KilledMidwayItIsWholeAfterTheNextEntry)
{
    constexpr int stride = 41;
    const QString version = is2024() ? "435" : "434";
    QSet<QString> versionsLeft;
    bool killed = true;
    // A failure ends the loop too, as further rounds would only repeat it.
    for (int call = 0; killed && !HasFailure(); call += stride) {
        SCOPED_TRACE(call);
        makeOlder(older, version);
        // Texts that move show a step that is repeated on top of its own result: a second move
        // would carry "a" beyond szov5.
        store(older, "beszkot", {{"szov4", "a"}, {"szov5", "b"}, {"szov6", "c"}});
        dropColumns(older, "szrend3", "l121 l122");
        store(older, "szrend3", {{"szov15", "a"}, {"szov16", "b"}});
        // Runs in a process of its own, so the kill ends that one and not the test.
        OtherProcess process([&] {
            inject({Fault::Kill, call});
            convert();
        });
        killed = process.isKilled();
        // Read before the next entry repairs anything, to learn on which side of the version
        // change the kill fell.
        if (killed)
            versionsLeft.insert(older.read("cegall").record().text("cverzio"));

        start();
        user.enter("001", 2023);
        user.stop();
        expectUpToDate();
        expectCells(older, "szrend3", {{"l121", true}, {"szov15", "a"}, {"szov16", ""}});
        if (is2024())
            expectCells(older, "beszkot", {{"szov4", ""}, {"szov5", "a"}, {"szov6", "b\r\nc"}});
    }
    // Kills must have hit both before and after the new version was written, and no kill may leave
    // a version in between.
    EXPECT_EQ(versionsLeft, QSet<QString>({version, edition().pcver}));
}

// Here the set is filled by the 2020 program itself instead of by createab, then opened, paged
// through and printed by the new one.
TEST_P(Konvert24, APolicyOfThe2020ProgramOpensAndPrintsWithEachTextUnderItsHeading)
{
    // Opens each chapter, pages to its last tab and closes it again. A failed assertion leaves
    // only this lambda, so the calls are wrapped to stop the test as well.
    const auto pageThrough = [&](const QList<ChapterEntry> &chapters) {
        for (const ChapterEntry &entry : chapters) {
            user.choose(entry.form);
            ASSERT_EQ(user.formName(), entry.form) << qPrintable(user.message());
            auto *tabs = user.control<QTabWidget>("lp");
            while (tabs->currentIndex() < tabs->count() - 1)
                user.click("command1");
            user.closeWindow();
            ASSERT_EQ(user.formName(), "foprog") << qPrintable(user.message());
        }
    };

    user.start(zentavir20(), folder);
    user.enter("001", 2023);
    ASSERT_NO_FATAL_FAILURE(pageThrough(policyChapters()));
    user.stop();
    // Written after the first program has stopped, in the old arrangement of the fields.
    store(older, "beszkot", {{"szov4", "ELSO"}, {"szov5", "MASODIK"}, {"szov6", "HARMADIK"}});

    start();
    user.enter("001", 2023);
    expectUpToDate();
    // The chapters that have lost their mark through the conversion and must be gone through
    // again.
    QStringList unmarked;
    for (const ChapterEntry &entry : policyChapters()) {
        if (!user.bar(entry.form)->isChecked())
            unmarked.append(entry.form);
    }
    EXPECT_EQ(unmarked.join(u' '), "kertsz2 szr12 szr42");

    // Emptied so that each row counted below was written by paging through a chapter in the new
    // program.
    change(older, "csopfej", [](Table &csopfej) { csopfej.clear(); });
    ASSERT_NO_FATAL_FAILURE(pageThrough(policyChapters() + cashChapters()));
    EXPECT_EQ(older.read("csopfej").size(), policyChapters().size() + cashChapters().size());

    QString lines;
    for (const Record &line : older.read("nyom"))
        lines += line.text("szov1").remove(u' ');
    // ELSO must follow the first heading and the other two the second, which fails if the texts
    // were moved but their headings were not.
    EXPECT_THAT(lines, Holds("MérlegELSOEredménykimutatásMASODIKHARMADIK"));

    user.choose("rtfnyom");
    // The answer for the file dialog has to be ready before the click that opens it.
    user.desktop.answers = {folder.pathOf("x.rtf")};
    user.click("document1");
    EXPECT_THAT(user.acknowledge(), Holds("Az RTF fájl elkészül!"));
    EXPECT_THAT(QString(readFile(folder.pathOf("x.rtf"))), Holds("HARMADIK"));
}

} // namespace
