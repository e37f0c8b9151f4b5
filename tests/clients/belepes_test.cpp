#include "clients/cegvalt.h"
#include "clients/clientchanges.h"
#include "clients/dataset.h"
#include "clients/entryrules.h"
#include "clients/rebuild.h"
#include "clients/schema.h"
#include "platform/tables/catalog.h"
#include "platform/tables/fileerror.h"
#include "shell/register.h"
#include "support/programtest.h"
#include "tables/foldertest.h"

#include <QDir>
#include <QLineEdit>

namespace {

const QString inUse = "Jelenleg másik felhasználó is használja az ügyfél adatait!";
const QString notRebuilt = "Az állományokat más felhasználó használja!|Az adatok rendezése nem történt meg.";
const QString notConverted = "Az állományok programmódosítás miatti konvertálása nem sikerült!";

class Belepes : public EditionsTest
{
protected:
    Assembly assembly() const override
    {
        Assembly assembly = EditionsTest::assembly();
        assembly.forms["cegvalt"] = [this](Program &program) { cegvalt(program, konvert); };
        assembly.forms.remove("ment A");
        assembly.forms.insert(moreForms);
        return assembly;
    }

    /// Leaves a data set that was entered and left in order, and the program at its selection form.
    void prepare()
    {
        enter();
        user.choose("kilepes");
        start();
    }

    void tryToEnter(int year = GetParam())
    {
        user.select("001", year);
        user.press(Qt::Key_Return);
    }

    void expectRefused()
    {
        EXPECT_EQ(user.formName(), "cegvalt");
        EXPECT_TRUE(program().window.menutilt());
        EXPECT_FALSE(program().lodmira);
    }

    void setCegall(const Cells &cells) const
    {
        TableFile(dataSet(), "cegall", Access::Shared).change([&](Table &cegall) { cegall.record().set(cells); });
    }
    int belep() const { return dataSet().read("cegall").record().number("belep"); }
    QString name() const { return *dataSetName("001", GetParam()); }

    /// Only a rebuild puts this right, and it is no reason for one.
    void spoilContainer() const
    {
        Commit commit(dataSet());
        putContainer(commit, containerName, {});
        commit.run();
    }
    bool wasRebuilt() const { return !containerMembers(dataSet(), containerName).value_or(QStringList()).isEmpty(); }

    void confirmRepair()
    {
        user.click("Sérült állomány helyreállítása");
        EXPECT_THAT(user.acknowledge(), Holds("Biztosan helyre akarja állítani a 001 kódú ügyfélnek a 20"));
        EXPECT_EQ(user.acknowledge(), "SENKI NEM LEHET A CÉG ADATAIBAN!!!!!||Folytatja?");
        EXPECT_THAT(user.acknowledge(), Holds("IGNORE"));
    }

    Konvert konvert;
    Forms moreForms;
};

TEST_P(Belepes, RecordsTheEntryAndTheExitTakesItBack)
{
    const int year = GetParam() + 1;
    enter({{"ukod", "012"}, {"atkod", "005"}, {"ktip", 2}, {"utv", "K/"}}, year);
    EXPECT_EQ(dataSet().path(), folder.pathOf(is2024() ? "01225" : "01221"));
    EXPECT_EQ(program().window.windowTitle(),
              QString("Merkavo  %1  -  012   Minta Kft.   %2").arg(edition().pverzio).arg(year));
    EXPECT_EQ(program().atkonyv, QString("K/005%1\\").arg(year));
    EXPECT_EQ(folder.read("ceg").record().number("aktev"), year);
    EXPECT_EQ(folder.read("beall").record().text("cegkod"), "012");
    EXPECT_EQ(dataSet().read("cegall").record().number("aktev"), year);
    EXPECT_EQ(belep(), 1);

    user.choose("kilepes");
    EXPECT_FALSE(user.isRunning());
    EXPECT_EQ(belep(), 0);

    TableFile(dataSet(), "kesz", Access::Shared).change([](Table &kesz) {
        kesz.find("lap", "B00")->set("lkesz", true);
    });
    spoilContainer();
    start();
    user.enter("012", year);
    EXPECT_FALSE(wasRebuilt());
    EXPECT_TRUE(user.bar("kbeszkot")->isChecked());
    EXPECT_FALSE(user.bar("kkonyvk")->isChecked());
}

TEST_P(Belepes, TheExitOffersTheBackupOfASetThatItHasLetGo)
{
    int backups = 0;
    moreForms["ment A"] = [&](Program &) {
        const Lock held = holdDataSet(folder, name());
        ++backups;
    };
    for (const Qt::Key answer : {Qt::Key_Escape, Qt::Key_Return}) {
        enter();
        user.choose("kilepes");
        EXPECT_EQ(user.message(), QString("001 kódú ügyfél %1 évi adatainak mentése?").arg(GetParam()));
        user.press(answer);
        EXPECT_FALSE(user.isRunning());
    }
    EXPECT_EQ(backups, 1);
}

TEST_P(Belepes, YearsThatCannotBeHad)
{
    prepare();
    const auto noData = [](int year) {
        return QString("A 001 kódú ügyfélnek nincsenek adatállományai a %1 évben!").arg(year);
    };

    const auto expectYearToRetype = [this](int year) {
        EXPECT_EQ(user.focus(), "vev");
        EXPECT_EQ(user.control<QLineEdit>("vev")->selectedText(), QString::number(year));
    };

    tryToEnter(GetParam() - 100);
    EXPECT_EQ(user.acknowledge(), noData(GetParam() - 100));
    expectYearToRetype(GetParam() - 100);
    user.click("Sérült állomány helyreállítása");
    EXPECT_THAT(user.acknowledge(), Holds("nincsenek adatai a 19"));

    tryToEnter(2026);
    EXPECT_THAT(user.message(), Holds(is2024() ? "a 2024 évi és a 2025 évi" : noData(2026) + "|Szeretné létrehozni?"));
    user.press(Qt::Key_Escape);
    if (is2024())
        expectYearToRetype(2026);
    else
        EXPECT_EQ(user.focus(), "vckod");

    tryToEnter(is2024() ? 2023 : 2017);
    user.acknowledge();
    EXPECT_THAT(user.acknowledge(), Holds("Korábbi évekre"));
    expectRefused();
    expectYearToRetype(is2024() ? 2023 : 2017);
    EXPECT_EQ(dataSetNames(folder), QStringList{name()});
}

TEST_P(Belepes, OneWorkstationAtATime)
{
    enter();
    user.choose("indexel");
    spoilContainer();
    user.press(Qt::Key_Return);
    EXPECT_TRUE(wasRebuilt());
    EXPECT_EQ(user.formName(), "foprog");
    EXPECT_THROW(std::ignore = holdDataSet(folder, name()), FileError);

    user.choose("cegvalt");
    spoilContainer();
    const Lock other = holdDataSet(folder, name());
    tryToEnter();
    EXPECT_EQ(user.acknowledge(), inUse);
    confirmRepair();
    EXPECT_EQ(user.acknowledge(), inUse);
    expectRefused();
    EXPECT_FALSE(wasRebuilt());
    EXPECT_FALSE(needsRebuild(dataSet(), edition()));
}

TEST_P(Belepes, AnotherProcessKeepsTheSetUntilItIsKilled)
{
    prepare();
    TableFile(dataSet(), "beszkot", Access::Shared).change([](Table &beszkot) {
        beszkot.record().set("szov1", "Évek munkája");
    });
    setCegall({{"belep", 1}});
    OtherProcess other([&] {
        const Lock held = holdDataSet(folder, name());
        std::raise(SIGSTOP);
    });
    ASSERT_TRUE(other.pauses());

    tryToEnter();
    EXPECT_EQ(user.acknowledge(), inUse);
    expectRefused();
    {
        TableFile ceg(folder, "ceg", Access::Shared);
        EXPECT_THROW(deleteClient(folder, ceg, "001"), FileError);
        EXPECT_THROW(renumberClient(folder, ceg, "001", "002"), FileError);
        EXPECT_THROW(deleteYear(folder, "001", GetParam()), FileError);
    }
    EXPECT_TRUE(folder.read("ceg").find("ukod", "001"));
    EXPECT_EQ(dataSetNames(folder), QStringList{name()});

    other.kill();
    spoilContainer();
    tryToEnter();
    EXPECT_EQ(user.formName(), "foprog");
    EXPECT_TRUE(wasRebuilt());
    EXPECT_EQ(belep(), 1);
    EXPECT_EQ(dataSet().read("beszkot").record().text("szov1"), "Évek munkája");
}

TEST_P(Belepes, RebuildsWhatWasLeftInDisorder)
{
    const std::function<void()> disorders[] = {
        [&] {
            setCegall({{"belep", 3}});
        },
        [&] { Commit(dataSet()).remove("lodmira.dbc").run(); },
        [&] {
            Commit commit(folder);
            indextor(commit, dataSetNames(folder));
            commit.run();
        },
    };
    for (const auto &disorder : disorders) {
        prepare();
        spoilContainer();
        disorder();
        user.enter("001", GetParam());
        EXPECT_TRUE(wasRebuilt());
        EXPECT_FALSE(needsRebuild(dataSet(), edition()));
        EXPECT_EQ(belep(), 1);
    }
}

TEST_P(Belepes, TakesAnotherProgramsFilesOverOnlyWhenItAdmitsTheSet)
{
    prepare();
    Commit(dataSet()).put("kesz.cdx", "B-tree").put("lodmira.dbc", "0x30").run();
    const QStringList names = dataSet().entries();
    for (const QString &file : names)
        QDir(dataSet().path()).rename(file, file.toUpper());

    setCegall({{"cev", "2030"}});
    tryToEnter();
    EXPECT_THAT(user.acknowledge(), Holds("ennél frissebbel"));
    EXPECT_EQ(dataSet().readFile("lodmira.dbc"), "0x30");

    setCegall({{"cev", QString::number(GetParam())}});
    user.enter("001", GetParam());
    EXPECT_FALSE(needsRebuild(dataSet(), edition()));
    EXPECT_EQ(dataSet().entries().size(), names.size());
}

TEST_P(Belepes, ASetThatIsCompletedIsCheckedToo)
{
    prepare();
    Commit(dataSet()).remove("kesz.dbf").run();
    setCegall({{"cev", "2030"}});
    tryToEnter();
    user.acknowledge();
    EXPECT_THAT(user.acknowledge(), Holds("ennél frissebbel"));
    EXPECT_FALSE(dataSet().hasTable("kesz"));

    setCegall({{"cev", QString::number(GetParam())}, {"cverzio", "434"}});
    tryToEnter();
    user.acknowledge();
    EXPECT_EQ(user.acknowledge(), notConverted);
    EXPECT_TRUE(dataSet().hasTable("kesz"));
}

TEST_P(Belepes, AFailedStepRefusesAndLetsTheSetGo)
{
    registerClient();
    start();
    const QString caption = program().window.windowTitle();
    const QString obstacle = folder.pathOf(name() + "/szsaj.fpt");
    QDir().mkpath(obstacle);
    tryToEnter();
    user.acknowledge();
    EXPECT_THAT(user.acknowledge(), Holds("létrehozása nem sikerült"));
    QDir().rmdir(obstacle);

    tryToEnter();
    {
        const TableFile held(folder, "ceg", Access::Exclusive);
        user.acknowledge();
        EXPECT_EQ(user.acknowledge(), inUse);
    }
    expectRefused();
    EXPECT_EQ(program().window.windowTitle(), caption);

    Commit(folder.subfolder(name())).remove("szbiz.dbf").remove("kesz.cdx").run();
    tryToEnter();
    EXPECT_THAT(user.acknowledge(), testing::AllOf(Holds(notRebuilt), Holds("szbiz.dbf")));
    expectRefused();
    EXPECT_NO_THROW(std::ignore = holdDataSet(folder, name()));
}

TEST_P(Belepes, ConvertsThePreviousEditionsSetOnRequest)
{
    bool diskIsFull = true;
    konvert = [&](Program &program) {
        if (diskIsFull)
            throw FileError(FileError::Unwritable, "ertsz.dbf");
        setCegall({{"cverzio", program.edition.pcver}});
    };
    prepare();
    setCegall({{"cev", is2024() ? "2020" : "2018"}, {"cverzio", "432"}});
    spoilContainer();
    const auto answer = [&](Qt::Key key) {
        tryToEnter();
        EXPECT_THAT(user.acknowledge(), Holds("verziójával készítette el."));
        EXPECT_THAT(user.message(), Holds("Folytatja a belépést"));
        user.press(key);
    };

    answer(Qt::Key_Escape);
    expectRefused();
    answer(Qt::Key_Return);
    EXPECT_THAT(user.acknowledge(), Holds(notConverted + "|ertsz.dbf"));
    expectRefused();

    diskIsFull = false;
    answer(Qt::Key_Return);
    EXPECT_TRUE(program().lodmira);
    EXPECT_TRUE(wasRebuilt());
}

TEST_P(Belepes, TheRepairRebuildsAndEndsTheProgram)
{
    prepare();
    Commit(dataSet()).put("IDEGEN.CDX", "?").put("lodmira.bak", "?").put("lodmira.dct", "?").run();
    user.fill("vckod", "");
    user.click("Sérült állomány helyreállítása");
    EXPECT_EQ(user.acknowledge(), "Agja meg a helyreállítandó ügyfél kódját!");
    user.type("001");
    user.fill("vev", "");
    user.click("Sérült állomány helyreállítása");
    EXPECT_EQ(user.acknowledge(), "Agja meg a helyreállítandó évet!");

    user.select("001", GetParam());
    confirmRepair();
    EXPECT_EQ(user.acknowledge(), "Indítsa újra a programot!");
    EXPECT_FALSE(user.isRunning());
    EXPECT_FALSE(needsRebuild(dataSet(), edition()));
    EXPECT_FALSE(dataSet().hasFile("idegen.cdx") || dataSet().hasFile("lodmira.bak"));
}

TEST_P(Belepes, TheRebuildPassesOverSharedTablesInUseButNotOverItsOwn)
{
    enter();
    const Folder &templates = program().pmkonyv;
    Commit(folder).remove("ceg.cdx").run();
    Commit(templates).remove("bkot.cdx").run();
    QList<int> shown;
    {
        const TableFile other(folder, "ceg", Access::Shared);
        rebuild(dataSet(), folder, {edition(), templates}, [&](int percent) { shown.append(percent); });
    }
    EXPECT_EQ(shown.size(), is2024() ? 30 : 21);
    EXPECT_EQ(shown.last(), is2024() ? 87 : 95);
    EXPECT_FALSE(folder.hasFile("ceg.cdx"));
    EXPECT_TRUE(hasTags(templates, "bkot", {{"bkod"}}));

    user.choose("indexel");
    for (const QString &table : {QString("nyom"), schemaOf(edition()).last().name}) {
        const TableFile other(dataSet(), table, Access::Shared);
        user.click("Rendezés");
        EXPECT_EQ(user.acknowledge(), notRebuilt);
    }
    user.click("Rendezés");
    EXPECT_TRUE(hasTags(folder, "ceg", cegTags));
}

FOR_BOTH_EDITIONS(Belepes);

TEST(Admission, FollowsTheVersionsAndTheYear)
{
    using enum Admission::Verdict;
    const Edition e24 = zentavir24().edition;
    const Edition e20 = zentavir20().edition;
    const struct
    {
        const Edition &edition;
        const char *cev; ///< null: no such column
        const char *cverzio;
        int year;
        Admission::Verdict verdict;
        const char *lastLineEnds = "";
    } cases[] = {
        {e24, "2024", "440", 2019, Admitted},
        {e24, "2024", "399", 2024, MadeByOlder, "2009. évi programot!"},
        {e24, "2012", "409", 2013, MadeByOlder, "2012. évi programot!"},
        {e24, nullptr, "410", 2016, MadeByOlder, "(zentavir15.exe) !"},
        {e24, "2016", "429", 2017, MadeByOlder, "(zentavir16.exe)  !"},
        {e24, "2018", "432", 2019, MadeByOlder, "(zentavir18.exe)! "},
        {e24, "2020", "433", 2022, MadeByOlder, "(zentavir20.exe)! "},
        {e24, "2020", "440", 2022, MadeByOlder},
        {e24, "2020", "435", 2023, Admitted},
        {e24, "2020", "435", 2024, OnRequest},
        {e24, "2018", "432", 2024, Admitted},
        {e20, "2024", "440", 2024, MadeByNewer},
        {e20, "2016", "420", 2019, MadeByOlder, "\"Merkavo 2016\" programot!"},
        {e20, "2018", "430", 2019, MadeByOlder, "ikon az asztalon)!"},
        {e20, "2018", "433", 2019, MadeByOlder},
        {e20, "2018", "432", 2021, Admitted},
    };
    for (const auto &[edition, cev, cverzio, year, verdict, lastLineEnds] : cases) {
        SCOPED_TRACE(testing::Message() << edition.year() << ' ' << cverzio << ' ' << year);
        Table cegall("cegall", {Field::text("cverzio", 3)});
        cegall.append({{"cverzio", cverzio}});
        if (cev)
            cegall.addColumn(Field::text("cev", 4), cev);
        const Admission result = admission(cegall.record(), year, edition);
        EXPECT_EQ(result.verdict, verdict);
        EXPECT_EQ(result.lines.isEmpty(), !*lastLineEnds);
        EXPECT_TRUE(result.lines.value(2, "").endsWith(QString(lastLineEnds)));
    }
}

} // namespace
