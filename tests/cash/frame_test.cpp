// The chapter editor as the cash-management policy has it, and its lists.

#include "platform/tables/files.h"
#include "platform/tables/workspace.h"
#include "support/programtest.h"

#include <QAction>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Drives the forms as a user does, by names, captions and keys, and then reads the saved tables to
// see what was kept.
class CashFrame : public ProgramTest
{
protected:
    // Enters the program before it chooses the form. Without a tab the form stays on the page it
    // opens with.
    void open(const QString &form, const QString &tab = {})
    {
        enter();
        user.choose(form);
        if (!tab.isEmpty())
            user.click(tab);
    }
    QTabBar *tabs() const { return user.form()->findChild<QTabBar *>(); }
    Record stored(const QString &table) const { return dataSet().read(table).record(); }

    /// The stored rows, with `|` between the columns and `;` behind each row.
    QString rows(const QString &table, const QStringList &columns) const
    {
        QString text;
        for (const Record &row : dataSet().read(table)) {
            QStringList cells;
            for (const QString &column : columns)
                cells.append(row.flag(column) ? "x" : row.text(column));
            // A set flag shows as x, a cleared one as its column's text, which the tests expect to
            // be empty: a site B with its flag set gives "B|x;", a site H without it "H|;".
            text += cells.join(u'|') + u';';
        }
        return text;
    }
};

TEST_F(CashFrame, RefusesAWrongDigitIgnoresEscAndChainsWithoutAnOpenedOnceRow)
{
    open("p01bevez");
    EXPECT_TRUE(program().window.menutilt());
    EXPECT_EQ(user.focus(), "kerd.telhely");
    // The digit alone answers the question. 4 is refused with a message, while 2 is taken at once
    // and moves the focus on without Enter.
    user.type("4");
    EXPECT_EQ(user.acknowledge(), "Válasszon a megadott pontok közül ( 1,2,3 ) !");
    user.type("2");
    EXPECT_EQ(user.focus(), "kerd.egytel");
    EXPECT_TRUE(user.control<QRadioButton>("kerd.telhely.cs2")->font().bold());
    EXPECT_FALSE(user.control<QRadioButton>("kerd.telhely.cs1")->font().bold());

    // Each round turns one page and then presses Esc, which must change nothing. The names are the
    // controls that get the focus on pages two to six and on the preview.
    for (const QString first : {"bevezet.kartyao", "bankok.1.nev", "kerd.valutap", "kerd.boltip", "bev", "preview"}) {
        user.click("Kész / Lapoz");
        user.press(Qt::Key_Escape);
        EXPECT_EQ(user.focus(), first);
    }
    user.press(Qt::Key_Return);
    user.press(Qt::Key_Escape);
    // The two captions are joined, so one comparison covers the sixth page and the preview.
    EXPECT_EQ(tabs()->tabText(5) + tabs()->tabText(6), "6.o. KNyomt.kép");

    user.click("Következő képernyő");
    EXPECT_EQ(user.formName(), "p02szab");
    EXPECT_TRUE(user.bar("p01bevez")->isChecked());
    // Going on to the next form ticks this one in the bar, but must leave no row P199 in kesz.
    EXPECT_FALSE(dataSet().read("kesz").find("lap", "P199"));
    EXPECT_EQ(tabs()->tabTextColor(11), QColor(0, 128, 255));
}

TEST_F(CashFrame, EachChapterOpensTheOneAfterItAndTheLastNone)
{
    // The caption of command1 tells when to stop, so the test need not know how many pages each
    // form has.
    const auto toPreview = [this] {
        while (user.text("command1") == "Kész / Lapoz")
            user.click("command1");
    };
    open("p01bevez");
    for (const char *next : {"p02szab", "p03szab", "p04fb", "p05szab", "p06szab"}) {
        toPreview();
        user.click("Következő képernyő");
        // An assertion and not an expectation, because the rest of the loop would otherwise drive
        // the wrong form. The message on display is printed as the likely reason.
        ASSERT_EQ(user.formName(), next) << qPrintable(user.message());
    }
    toPreview();
    EXPECT_EQ(user.text("command2"), "Vége a szövegnek");
}

TEST_F(CashFrame, AClickedTabPutsTheFocusOnThePagesFirstControl)
{
    open("p01bevez", "4.oldal");
    EXPECT_EQ(user.focus(), "kerd.valutap");
    user.click("2.oldal");
    EXPECT_EQ(user.focus(), "bevezet.kartyao");
}

TEST_F(CashFrame, AListIsFilledByKeyboardAndLosesItsRowsWithoutAKey)
{
    open("p01bevez", "2.oldal");
    user.click("Kész / Lapoz");
    user.type("Első Bank");
    user.press(Qt::Key_Return);
    // Letters become capitals and what does not fit the pattern is dropped, so "hux42" is stored
    // as HU42.
    user.type("hux42");
    user.press(Qt::Key_Return);
    // The x is dropped, the hyphens are set by the field, and the closing 4 is a 25th digit for
    // which there is no room after three groups of eight.
    user.type("11111111-2222x2222333333334");
    EXPECT_EQ(user.text("bankok.1.szszam"), "11111111-22222222-33333333");
    user.press(Qt::Key_Return);
    // This second row gets a name but neither an iban nor a number, so it must be gone from the
    // table after the window is closed.
    user.type("Számla nélkül");
    EXPECT_EQ(user.focus(), "bankok.2.nev");

    // Up and then Return leave the list for the next one, although its last row is unfinished. Up
    // from there comes back to the first row.
    user.press(Qt::Key_Up);
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.focus(), "bankkulf.1.nev");
    user.press(Qt::Key_Up);
    EXPECT_EQ(user.focus(), "bankok.1.nev");

    user.closeWindow();
    // The number is stored without the hyphens that the field shows.
    EXPECT_EQ(rows("bankok", {"nev", "iban", "szszam"}), "Első Bank|HU42|111111112222222233333333;");
    EXPECT_EQ(rows("bankkulf", {"nev"}), "");
}

TEST_F(CashFrame, ALongListScrollsUnderTheKeys)
{
    open("p01bevez");
    // Two answers, 3 and 3, each of which moves the focus on. The second leads into the list of
    // sites.
    user.type("33");
    for (const QChar site : QString("ABCDEFGHIJKL")) {
        user.type(site);
        user.press(Qt::Key_Down);
    }
    // The last Down went to a blank thirteenth row, so twelve steps lead back to the first. The 1
    // lands in front of its text and makes "1A", and one more Up leaves the list for the question
    // above it.
    user.press(Qt::Key_Up, 12);
    user.type("1");
    user.press(Qt::Key_Up);
    EXPECT_EQ(user.focus(), "kerd.tobbtel");

    user.click("Kész / Lapoz");
    // Eight Tabs end on the tick of the eighth site, H, and Space clears it, as the row "H|;"
    // shows. The blank thirteenth row is not stored.
    user.press(Qt::Key_Tab, 8);
    user.press(Qt::Key_Space);
    EXPECT_EQ(rows("telhely", {"cim", "alpenzt"}), "1A|;B|x;C|x;D|x;E|x;F|x;G|x;H|;I|x;J|x;K|x;L|x;");
}

TEST_F(CashFrame, TheIntroductionKeepsToALaptopsScreenWithAllItsPartsShown)
{
    enter();
    Workspace tables(dataSet());
    tables.table("kerd").record().set(
        {{"telhely", 3}, {"tobbtel", 3}, {"valutap", 2}, {"bankkartya", 2}, {"boltip", 2}, {"boltforg", 5}});
    tables.table("bevezet").record().set({{"kartyao", 2}, {"kartyaom", "Egy leolvasó a főpénztárban."}});
    for (const QString site : {"Eger", "Pécs", "Győr"})
        tables.table("telhely").append({{"cim", site}, {"alpenzt", site != "Pécs"}});
    tables.table("bankok").append({{"nev", "Első Bank"}, {"iban", "HU42"}, {"szszam", "111111112222222233333333"}});
    tables.table("bankkulf").append({{"nev", "Külső Bank"}, {"iban", "AT61"}, {"szszam", "1904300234573201"}});
    tables.table("valutap").append({{"vnem", "EUR"}, {"cim", "Eger"}});
    // Saved before the form is chosen, so that the form opens with these answers and rows.
    tables.save();
    user.choose("p01bevez");

    // Each page with the most that its answers bring up: a list, a text, or both.
    const auto *pages = user.control<QTabWidget>("lp");
    // One control for each of the six pages, in page order. It proves that the answers brought up
    // the large variant of the page before its size is judged.
    for (const QString shown :
         {"telhely.3.cim", "telhely.3.alpenzt", "bankkulf.1.nev", "valutap.1.vnem", "boltok", "penzkez"}) {
        SCOPED_TRACE(pages->currentIndex() + 1);
        ASSERT_TRUE(user.control<QWidget>(shown)->isVisible()) << shown.toStdString();
        const QSize window = user.form()->size();
        EXPECT_EQ(window, QSize(1290, 680)) << window.width() << "x" << window.height();
        const QWidget *page = pages->currentWidget();
        for (const QWidget *part : page->findChildren<QWidget *>()) {
            // The search also finds nested widgets, whose positions are relative to their own
            // parents, so each is mapped onto the page first. Hidden ones may lie anywhere.
            const QRect place(part->mapTo(page, QPoint()), part->size());
            EXPECT_TRUE(!part->isVisible() || page->rect().contains(place))
                << part->metaObject()->className() << " " << part->objectName().toStdString();
        }
        user.click("Kész / Lapoz");
    }
}

TEST_F(CashFrame, AnInvalidDateKeepsTheFocusAndOnlyAChangedOneRewritesTheText)
{
    open("p01bevez", "6.oldal");
    user.fill("bev", "Saját");
    user.click("hatdat");
    // The date is visited but not changed, so the user's own text must survive.
    user.press(Qt::Key_Tab);
    EXPECT_EQ(user.focus(), "bev");
    EXPECT_EQ(user.text("bev"), "Saját");

    // 2024 is a leap year: 30 February is refused and holds the focus, while 29 February is taken
    // and rewrites the text.
    user.fill("moddat", "20240230");
    EXPECT_THAT(user.acknowledge(), Holds("dátum"));
    EXPECT_EQ(user.focus(), "moddat");
    user.fill("moddat", "2024.02.29");
    EXPECT_THAT(user.text("bev"), Holds("A módosítás hatályba lépésének dátuma 2024.02.29."));

    // An unfinished date is not stored. Closing the window leaves the date that the data set had
    // before.
    user.fill("hatdat", "2024");
    user.closeWindow();
    EXPECT_EQ(stored("bevezet").date("hatdat"), QDate(2007, 2, 15));
}

TEST_F(CashFrame, AnAmountTakesEightDigitsAndGroupsThem)
{
    open("p02szab", "8.oldal");
    EXPECT_EQ(user.text("efosz"), "1.000.000");
    user.fill("efosz", "25x0000");
    EXPECT_EQ(user.text("efosz"), "250.000");
    // The field holds 250000, six digits, so of the four typed in front of it two find room: 12
    // and 250000 make 12250000.
    user.press(Qt::Key_Home);
    user.type("1234");
    user.click("Kilép");
    EXPECT_EQ(stored("pszab").number("efosz"), 12'250'000);
}

TEST_F(CashFrame, WhatIsTypedIntoAListReachesTheDocument)
{
    open("p02szab", "4.oldal");
    user.fill("pkez.2.nev", "Kis {Anna}");
    user.click("Kilép");

    // The form has been left by now, so its list is stored. The braces in the name would be markup
    // in RTF and must come out with a backslash before each.
    const QString file = folder.pathOf("RTF_DOK/x.rtf");
    user.choose("rtfnyom");
    // The answer to the question for a file name is laid ready before the click that asks it.
    user.desktop.answers = {file};
    user.click("document2");
    user.acknowledge();
    EXPECT_THAT(QString(readFile(file)), Holds(R"(\intbl{Kis \{Anna\}}\cell)"));
}

} // namespace
