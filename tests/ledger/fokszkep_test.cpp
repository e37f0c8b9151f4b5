/*
 * Drives the form that fills a client's chart of accounts in three ways: by typing into a grid, by
 * importing a spreadsheet, and by taking over the table of a bookkeeping program. The fixture puts
 * input files below the desktop's home folder, queues the answer to the file question, clicks, and
 * returns the message that ends the action. The tests then compare the stored chart with the grid,
 * since the two differ while a row has no number. A refused import or takeover must leave the
 * stored chart as it was.
 */
#include "ledgertest.h"
#include "platform/desktop/documents.h"
#include "support/locations.h"
#include "support/pdf.h"
#include "support/process.h"

#include <QLabel>
#include <QListWidget>

namespace {

const QString done = "Az importálás befejeződött!";
const QString notAKind = "Csak 1 vagy 2 lehet: 1: könyvelhet rá, 2: összesítő számla";

/// LibreOffice has saved each from the text of the same name:
/// soffice --headless --infilter=CSV:44,34,76,1,,1033 --convert-to xls NAME.csv
/// But for `damaged`, which a fuzzer has made out of one of them.
QByteArray sheet(const QString &name)
{
    return readFile(inSources("tests/ledger/sheets/" + name + ".xls"));
}

// Besides the chart helpers it inherits, this offers one call for each way of filling. They all
// expect the form to be open already.
class Filling : public LedgerTest
{
protected:
    void open(const QList<Account> &accounts = {}, const Cells &client = {})
    {
        // The chart is stored after entering and before the form is chosen, so that the form
        // starts on these accounts.
        enter(client);
        storeChart(accounts);
        user.choose("fokszkep");
    }

    /// Types each text, and Enter behind it.
    void enterCells(const QStringList &texts)
    {
        for (const QString &text : texts) {
            user.type(text);
            user.press(Qt::Key_Return);
        }
    }

    // Also makes the folders that lead to the file, so a test can write there at once: for "a
    // b/fokimp.xls" it makes "a b".
    QString inHome(const QString &name) const
    {
        const QString path = user.desktop.homeFolder + u'/' + name;
        QDir().mkpath(QFileInfo(path).path());
        return path;
    }

    /// Gives the message that ends it.
    QString importFile(const QString &name, const QByteArray &content)
    {
        putDocument(inHome(name), content);
        // The answer is queued before the clicks, as the question for a file comes up during them.
        user.desktop.answers = {inHome(name)};
        user.click("excel");
        user.click("importal");
        return user.acknowledge();
    }

    // Gives the closing message, which is `done` after a success and the reason after a failure.
    QString takeOver()
    {
        user.click("atvetel");
        return user.acknowledge();
    }

    // Has the script write the table to the path, takes it over and closes the form, so a caller
    // must choose the form again before a second call. When `marked` is false, the script is told
    // to leave the table unmarked.
    void expectTakenOver(const QString &path, const QString &kind, const QString &codePage, bool marked = true)
    {
        QStringList arguments{inSources("tests/ledger/writechart.py"), inHome(path), kind, codePage};
        if (!marked)
            arguments.append("unmarked");
        const Finished python = runProcess("/usr/bin/python3", arguments);
        ASSERT_EQ(python.status, 0) << python.errors.toStdString();

        EXPECT_EQ(takeOver(), done);
        // The row without a number is in the grid, but no longer in the chart that is stored when
        // the form closes. The second 381 and the empty kind do stay.
        EXPECT_EQ(currentRow(), "|szám nélkül|2");
        EXPECT_EQ(grid()->model()->headerData(0, Qt::Horizontal).toString(), "Főkönyvi számlák");
        user.click("Kilép");
        EXPECT_EQ(storedChart(), (QStringList{"381|Árvíztűrő tükörfúrógép ŐŰ|1",
                                              "12345678|" + QString(120, u'x') + "|I", "381|másodszor|"}));
    }
};
FOR_BOTH_EDITIONS(Filling);

TEST_P(Filling, AccountsAreTypedRowAfterRow)
{
    open();
    EXPECT_FALSE(user.canChoose("gyfoksz"));
    // Before "kezi" is clicked, typing in the grid has no effect, and Down adds no row.
    user.click("grid");
    user.type("5");
    user.press(Qt::Key_Down);
    EXPECT_EQ(grid()->model()->rowCount(), 1);
    EXPECT_EQ(currentRow(), "||");

    user.click("kezi");
    // The x is dropped, so 38x112345 becomes 38112345. An empty text keeps the kind that the form
    // offers, here 1 for 38112345 and 2 for 38. The third row gets a name but no number, and stops
    // at its kind.
    enterCells({"38x112345", "Kassza", "", "38", "Pénzeszközök", "", "", "Szám nélkül"});
    user.type("3");
    // A wrong kind holds the focus in its cell, whichever key or click tries to leave it. The row
    // itself keeps its 2.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Tab}) {
        user.press(key);
        EXPECT_EQ(user.acknowledge(), notAKind);
        EXPECT_EQ(user.focus(), "konyvel");
    }
    user.click(grid()->viewport(), {5, 5});
    EXPECT_EQ(user.acknowledge(), notAKind);
    EXPECT_EQ(currentRow(), "|Szám nélkül|2");

    const QStringList typed{"38112345|Kassza|1", "38|Pénzeszközök|2"};
    // The form is still open here: finished rows are stored a little behind the typing, hence the
    // wait. The row without a number is not among them.
    EXPECT_TRUE(waitUntil([&] { return storedChart() == typed; }, 3000));

    user.type("1");
    // Down on the last row opens a new one in the same column, so the 2 that follows is a kind. As
    // this is the last cell, Tab goes on to the button.
    user.press(Qt::Key_Down);
    EXPECT_EQ(currentRow(), "||");
    user.type("2");
    user.press(Qt::Key_Tab);
    EXPECT_EQ(user.focus(), "sortorol");
    user.press(Qt::SHIFT | Qt::Key_Backtab);
    EXPECT_EQ(user.focus(), "konyvel");

    // 200 pixels in lies the name of the first row, and typing replaces it whole. Closing then
    // drops the rows that never got a number.
    user.click(grid()->viewport(), {200, 5});
    user.type("Valutapénztár");
    user.press(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab);
    EXPECT_EQ(user.focus(), "excel");
    user.click("Kilép");
    EXPECT_EQ(storedChart(), (QStringList{"38112345|Valutapénztár|1", typed[1]}));
}

// The typed 2 is a number that no Enter or Tab has finished, yet it is stored, with kind 1. The
// chart is set up anew for each way, because the way before has already dropped the row without a
// number.
TEST_P(Filling, EveryWayOfClosingStoresTheLastKeyAndDropsRowsWithoutANumber)
{
    enter();
    const std::function<void()> ways[] = {[&] { user.click("Kilép"); }, [&] { user.press(Qt::Key_Escape); },
                                          [&] { user.closeWindow(); }};
    for (const auto &close : ways) {
        storeChart({{"", "Szám nélkül", "1"}, {"1", "Első", "2"}});
        user.choose("fokszkep");
        user.click("kezi");
        user.press(Qt::Key_Down);
        user.type("2");
        close();
        EXPECT_EQ(storedChart(), (QStringList{"1|Első|2", "2||1"}));
        EXPECT_TRUE(user.canChoose("gyfoksz"));
    }
}

// Numbers are ordered as texts: 1100, 12, 3. "felvitel" goes back to the stored order, which
// begins with 3. "szamrend" starts again at 1100, so Down reaches 12. After a deletion the next
// row becomes current, or the previous one when the last row is gone.
TEST_P(Filling, RowsAreOrderedAndDeleted)
{
    open({{"3", "C", "1"}, {"12", "B", "1"}, {"1100", "A", "2"}});
    EXPECT_EQ(currentRow(), "1100|A|2");
    user.click("felvitel");
    EXPECT_EQ(currentRow(), "3|C|1");
    user.click("szamrend");
    user.press(Qt::Key_Down);

    user.click("Sor törlése");
    EXPECT_EQ(user.message(), "Biztos ki akarja törölni a táblázatból a 12|főkönyvi számú sort?");
    user.click("Igen");
    EXPECT_EQ(currentRow(), "3|C|1");
    user.click("Sor törlése");
    user.click("Igen");
    EXPECT_EQ(currentRow(), "1100|A|2");

    user.click("Táblázat törlése");
    user.click("Nem");
    EXPECT_EQ(storedChart(), QStringList{"1100|A|2"});
    user.click("Táblázat törlése");
    user.click("Igen");
    EXPECT_EQ(storedChart(), QStringList());

    // The 7 is still being typed when its row is deleted, and must not survive in the cell's
    // editor either.
    user.click("kezi");
    user.type("7");
    user.click("Sor törlése");
    user.click("Igen");
    EXPECT_EQ(currentRow() + user.text("fokszam"), "||");
}

TEST_P(Filling, ASheetReplacesTheChart)
{
    open({{"1", "Régi", "1"}});
    user.click("excel");
    EXPECT_FALSE(user.control<QLabel>("minta")->pixmap().isNull());
    // Leaving the sample picture with Escape must not bring up the question for a file.
    user.press(Qt::Key_Escape);
    EXPECT_TRUE(user.desktop.asked.isEmpty());

    // The file name is accepted in capitals too. The old account is gone afterwards, while a
    // number that stands twice and an account without a name are both kept.
    EXPECT_EQ(importFile("FOKIMP.XLS", sheet("accounts")), done);
    EXPECT_EQ(storedChart(),
              (QStringList{"38|Pénzeszközök|2", "3841|Árvíztűrő tükörfúrógép|1", "12-16|Tárgyi eszközök|1", "3||1",
                           "-3|2024|2", "3841|Két sor, ?|1", "12345678|Túl hosszú|1"}));
}

TEST_P(Filling, TheImportedChartIsPrintedAndIsInThePdfWhenChosen)
{
    const QString account = "3841 Árvíztűrő tükörfúrógép";
    const auto holdsTheChart = testing::Contains(testing::Contains(account));
    open();
    importFile("fokimp.xls", sheet("accounts"));
    user.click("Kilép");

    user.choose("resznyom");
    const auto *parts = user.control<QListWidget>("fej");
    user.click(parts->viewport(), parts->visualItemRect(parts->item(4)).center());
    user.click("nyomtat_nyom1");
    // `value` gives an empty entry when nothing was printed, so the test fails here instead of
    // reading past the end.
    EXPECT_THAT(pdfPages(user.desktop.printed.value(0)), holdsTheChart);
    if (!is2024())
        return;

    user.click("kilep");
    user.choose("pdfnyom");
    // The answer is queued for each run. The second run writes to the same path, after "szlt" has
    // switched the chart off.
    const auto pagesOfThePolicy = [&] {
        user.desktop.answers = {inHome("policy.pdf")};
        user.click("document1");
        user.acknowledge();
        return pdfPages(inHome("policy.pdf"));
    };
    EXPECT_THAT(pagesOfThePolicy(), holdsTheChart);
    user.click("szlt");
    EXPECT_THAT(pagesOfThePolicy(), testing::Not(holdsTheChart));
}

TEST_P(Filling, AFailedImportChangesNothingEvenAfterAGoodOne)
{
    open();
    const QByteArray good = sheet("accounts");
    ASSERT_EQ(importFile("fokimp.xls", good), done);
    // One row is deleted so that the stored chart differs from the sheet. Otherwise a case that
    // wrongly imported the good content again would go unnoticed.
    user.click("Sor törlése");
    user.click("Igen");
    const QStringList before = storedChart();

    const QString misnamed = "Az import fájl neve   fokimp.xls   legyen!";
    const QString unreadable =
        "A " + inHome("fokimp.xls") + " fájl nem lehet megynyitni!|Használatban van, vagy nem megfelelő formátumú.";
    // The first three hold good content under a wrong name or path, and the others have the right
    // name with content that cannot be used.
    const struct
    {
        QString name;
        QByteArray content;
        QString message;
    } cases[] = {
        {"fokimp.xlsx", good, misnamed},
        {"afokimp.xls", good, misnamed},
        {"a b/fokimp.xls", good,
         "Az elérési útban nem lehet olyan mappa, ami szőközt tartalmaz!|Rossz elérési út: "
             + inHome("a b/fokimp.xls")},
        {"fokimp.xls", {}, unreadable},
        {"fokimp.xls", QByteArray("381;Pénztár;I\n").repeated(200), unreadable},
        {"fokimp.xls", good.first(good.size() / 2), unreadable},
        // Damaged so that the library that reads it crashes.
        {"fokimp.xls", sheet("damaged"), unreadable},
        {"fokimp.xls", sheet("twocolumns"), "A fokimp.xls táblát C szlopig fel kell tölteni!"},
    };
    for (const auto &[name, content, message] : cases) {
        EXPECT_EQ(importFile(name, content), message);
        EXPECT_EQ(user.formName(), "fokszkep");
        EXPECT_EQ(storedChart(), before);
    }

    // The lock lasts to the end of the test. The sheet is good, so only the lock can be the reason
    // for the refusal, and the grid must not show the new rows either.
    const Lock writing = dataSet().lock("fokszam.write", Access::Exclusive);
    EXPECT_EQ(importFile("fokimp.xls", good), "Jelenleg másik felhasználó is használja az ügyfél adatait!");
    EXPECT_EQ(grid()->model()->rowCount(), before.size());
}

TEST_P(Filling, TheChartOfADosProgramIsTakenOver)
{
    open({{"1", "Régi", "1"}}, {{"atkod", "AB"}, {"ktip", 1}, {"kmeghajt", "C:"}, {"attip", "K"}});
    // The folder ends in two digits of the year, such as AB.24 for 2024. The client's drive C: is
    // looked up below the home folder.
    const QString path = QString("DELMORA/AB.%1/FOKSZAM.DBF").arg(edition().year() % 100);
    // The DOS programs do not say which code page their tables hold.
    expectTakenOver(path, "db3", "cp852", false);
    // The first takeover has closed the form.
    user.choose("fokszkep");
    expectTakenOver(path, "db3", "cp852");
}

TEST_P(Filling, TheChartOfTheWindowsProgramIsTakenOverOnlyWhenItCanBeRead)
{
    open({{"1", "Régi", "1"}}, {{"atkod", "AB"}, {"ktip", 2}, {"utv", "C:\\KONYV\\"}});
    // Here the year has four digits, as in AB2024, and the folder comes from the client's own
    // path.
    const QString path = QString("KONYV/AB%1/fokszam.dbf").arg(edition().year());
    // No file is there yet. A missing table and an unreadable one give different messages, and
    // both leave the form open for the next attempt.
    EXPECT_EQ(takeOver(), "A könyvelőprogramban nincs meg a keresett adat.|Az átvétel sikertelen!");
    // The register is a sound table, but no chart.
    for (const QByteArray &content : {QByteArray(500, 'x'), folder.readFile("ceg.dbf")}) {
        putDocument(inHome(path), content);
        EXPECT_EQ(takeOver(), "Az állományok foglaltak, más felhasználó használja őket!|Az átvétel sikertelen!");
    }
    EXPECT_EQ(storedChart(), QStringList{"1|Régi|1"});

    expectTakenOver(path, "vfp", "cp1250");
}

TEST_P(Filling, NothingIsTakenOverWithoutTheClientsCode)
{
    // This client is stored without any fields, so the code is empty.
    open();
    EXPECT_EQ(
        takeOver(),
        "Nics megadva az ügyfélnek a könyvelőprogrambeli kódja.|Adja meg az ügyfelek karbantaró képernyőjén azt.");
}

} // namespace
