/*
 * Checks the menu of both editions from two sides. The first fixture replaces the forms with stubs
 * that log their names, so that the order of events, the lock, the hot keys and the done marks can
 * be tested without real forms. The second runs the real forms and checks that a bar brings its
 * form to the front and that the program comes back to the main window or ends. Input goes through
 * user; results are read from the window's actions, the log or the name of the form in front.
 */
#include "classes/entry.h"
#include "platform/tables/commit.h"
#include "support/shelltest.h"

#include <QMenuBar>

namespace {

class Menu : public ShellTest, public testing::WithParamInterface<int>
{
protected:
    /// Every bar has a form, which only tells that it was opened.
    void SetUp() override
    {
        Forms forms;
        for (const Pad &pad : mainMenu()) {
            // The closure keeps its own copy of the name, so it does not depend on the loop
            // variable when the form opens later.
            for (const Bar &bar : pad.bars)
                forms.insert(bar.form, [this, name = bar.form](Program &) { events << name; });
        }
        start(is2024() ? zentavir24() : zentavir20(), forms);
        QObject::connect(&program().window, &MainWindow::closingTables, [this] { events << "allbe"; });
        // Whatever the start has logged is dropped, so a test's list begins with its own first
        // action.
        events.clear();
    }
    void TearDown() override { user.stop(); }

    bool is2024() const { return GetParam() == 2024; }
    QList<QAction *> pads() const { return program().window.menuBar()->actions(); }

    /// The pad whose popup the key opens; it is closed again.
    QString openedBy(Qt::Key letter)
    {
        user.press(Qt::ALT | letter);
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // A popup left open would take the next key press, so it is closed before the name is
        // returned.
        if (popup)
            user.perform([&] { program().window.menuBar()->setActiveAction(nullptr); });
        // iconText() falls back to the action's text without the mnemonic's ampersand. An empty
        // result means that the key opened nothing.
        return popup ? popup->menuAction()->iconText() : QString();
    }

    QStringList events;
};

TEST_P(Menu, EachEditionHasItsPadsAndBars)
{
    QStringList shown;
    for (const QAction *pad : pads()) {
        QStringList bars;
        // Bars with an object name appear by it, arguments included, as in "ment A"; the editing
        // commands have none and appear by their text, ampersands and all. A pad without a menu
        // leaves just its name and the colon.
        for (const QAction *bar : pad->menu() ? pad->menu()->actions() : QList<QAction *>())
            bars << (bar->isSeparator() ? "-" : bar->objectName().isEmpty() ? bar->text() : bar->objectName());
        shown << pad->iconText() + ": " + bars.join(u' ');
    }

    QStringList expected{
        "Ugyfelek: cegvalt - tkugyf",
        is2024() ? "Előkészítés: fokszkep gymfoksz" : "Előkészítés: fokszkep gymfoksz - nyito1",
        "Számvitel: kbeszkot - kkonyvk - kertsz1 kertsz2 kertsz3 - bizrend",
        "Számlarend: szr11 szr12 - szr21 - szr31 szr32 - szr41 szr42 - szr51 - szr61 - szr81 szr82 - szr91 - szrf - "
        "gyfoksz",
        "Leltár: szlelt1 - sajat",
    };
    if (is2024()) {
        expected << "Pénzkezelési szabályzat: kerdesek - p01bevez p02szab p03szab p04fb p05szab p06szab - mellekl"
                 << "Nyomtatás: rtfnyom - pdfnyom - resznyom"
                 << "Beállítások: meret"
                 << "Karbantartás: indexel - ment A ment T - visszat - nevj";
    } else {
        expected << "Nyomtatás: resznyom - rtfnyom"
                 << "Szerkesztés: &Visszavonás Vi&sszaállítás - &Kivágás &Másolás &Beillesztés &Törlés - "
                    "M&indent kijelöl - K&eresés... &Csere..."
                 << "Beállítások: meret"
                 << "Karbantartás: indexel - ment A ment T - visszat visszatr - nevj";
    }
    EXPECT_EQ(shown, expected << "Kilépés: ");
}

TEST_P(Menu, ABarClosesTheTablesBeforeItsFormOpens)
{
    for (const QString form : {"szr11", "nevj", "kilepes"})
        user.choose(form);
    // The log shows the order as well as the exception: "allbe" precedes szr11 and kilepes, but
    // nevj opens without closing the tables.
    EXPECT_EQ(events, (QStringList{"allbe", "szr11", "nevj", "allbe", "kilepes"}));
}

TEST_P(Menu, ALockLeavesOnlyTheEditingPadAndItsKey)
{
    // The second round has a form in front of the main window, as the lock and the hot keys must
    // work the same from there.
    for (const bool fromAForm : {false, true}) {
        SCOPED_TRACE(fromAForm);
        if (fromAForm)
            show(new Entry("box", 9));
        {
            // The lock lasts until the inner block ends; the checks after the brace see the menu
            // released.
            const MenuLock lock(program().window);
            std::ignore = MenuLock(program().window); // another one, come and gone, changes nothing
            // Only the 2020 edition has the editing pad, so in the 2024 edition this expects every
            // pad to be disabled.
            for (const QAction *pad : pads())
                EXPECT_EQ(pad->isEnabled(), pad->iconText() == "Szerkesztés");
            EXPECT_EQ(openedBy(Qt::Key_K), "");
            // Two pads answer to S. Under the lock the key reaches the editing pad, because
            // Számvitel is disabled; without the lock it opens Számvitel.
            EXPECT_EQ(openedBy(Qt::Key_S), is2024() ? "" : "Szerkesztés");
        }
        EXPECT_EQ(openedBy(Qt::Key_U), "Ugyfelek");
        EXPECT_EQ(openedBy(Qt::Key_S), "Számvitel");
        EXPECT_EQ(openedBy(Qt::Key_K), "Karbantartás");
        // Qt lets shortcuts that share a key take turns, so a second press proves that K stays
        // with this pad.
        EXPECT_EQ(openedBy(Qt::Key_K), "Karbantartás");
    }
    // Opening a popup neither opens a form nor closes the tables; only choosing a bar does.
    EXPECT_EQ(events, QStringList());
}

TEST_P(Menu, FromAFormAHotKeyLeadsToThePadsFirstBar)
{
    show(new Entry("box", 9));
    // The hot key must also make the first bar current, or Return would have nothing to choose.
    user.press(Qt::ALT | Qt::Key_B);
    user.press(Qt::Key_Return);
    EXPECT_EQ(events, (QStringList{"allbe", "meret"}));
}

TEST_P(Menu, TheMarksAreThoseOfTheClientEnteredLast)
{
    // Puts a new kesz table into the folder of the client's book and has the menu read it again,
    // as entering another client would. The rows of the previous call are gone, so marks left over
    // from it would show up as failures.
    const auto enter = [&](const QList<std::pair<QString, bool>> &flags) {
        Table kesz("kesz", {Field::text("lap", 4), Field::logical("lkesz")});
        for (const auto &[lap, done] : flags)
            kesz.append({{"lap", lap}, {"lkesz", done}});
        Commit(program().pkonyv).put(kesz).run();
        menuall(program());
    };
    const auto marked = [&] {
        QStringList forms;
        // A mark is the checked state of a bar's action, so all actions of the window are
        // searched, whichever pad they are on.
        for (const QAction *bar : program().window.findChildren<QAction *>()) {
            if (bar->isChecked())
                forms << bar->objectName();
        }
        return forms.join(u' ');
    };

    // Each row's lap is the one whose lkesz sets the mark of the form beside it.
    const std::pair<QString, QString> marks[] = {
        {"100", "szr11"},    {"200", "szr12"},     {"300", "szr21"},    {"400", "szr31"},    {"500", "szr32"},
        {"600", "szr41"},    {"700", "szr42"},     {"800", "szr51"},    {"900", "szr61"},    {"C00", "szr81"},
        {"D00", "szr82"},    {"A00", "szr91"},     {"H00", "szrf"},     {"L00", "szlelt1"},  {"S00", "sajat"},
        {"B00", "kbeszkot"}, {"K00", "kkonyvk"},   {"E00", "kertsz1"},  {"F00", "kertsz2"},  {"G00", "kertsz3"},
        {"T00", "bizrend"},  {"P100", "p01bevez"}, {"P200", "p02szab"}, {"P300", "p03szab"}, {"P400", "p04fb"},
        {"P500", "p05szab"}, {"P600", "p06szab"},
    };
    for (const auto &[lap, form] : marks) {
        enter({{lap, true}});
        // The P rows belong to bars that only the 2024 edition has; in the 2020 edition they must
        // mark nothing.
        EXPECT_EQ(marked(), is2024() || !lap.startsWith(u'P') ? form : "");
    }

    // A missing row is not done, whatever follows it.
    enter({{"B00", true}, {"E01", true}, {"K00", false}, {"K01", true}});
    // Qt toggles a checkable action when it is triggered. The marks must still follow the table:
    // kbeszkot stays marked, and kkonyvk stays unmarked because K00 is false, although K01 is
    // true. E00 has no row, so E01 does not mark kertsz1.
    user.choose("kbeszkot");
    user.choose("kkonyvk");
    EXPECT_EQ(marked(), "kbeszkot");
}

FOR_BOTH_EDITIONS(Menu);

/// The programs as they are shipped, with every form that their bars open.
class MenuBars : public EditionsTest
{
protected:
    /// The bars that open something, in the order of the menu.
    QStringList offered() const
    {
        QStringList forms;
        // A bar counts only if both its pad's tag and its own admit the edition; an empty form
        // name is skipped.
        for (const Pad &pad : assembly().menu) {
            for (const Bar &bar : pad.bars) {
                if (!bar.form.isEmpty() && edition().has(pad.only) && edition().has(bar.only))
                    forms << bar.form;
            }
        }
        return forms;
    }
};

TEST_P(MenuBars, EachBarOfTheEditionOpensItsFormInFront)
{
    // Tells how the test gets away from the form it has opened, and so what state the next row
    // starts from.
    enum Closing {
        CloseBox,
        EnterAgain, ///< the client selection has no close box
        EndsTheProgram,
    };
    // The bar's name and the form it leads to can differ: "ment A" opens ment, and kilepes brings
    // up uzen22.
    struct Opens
    {
        QString bar;
        QString front;
        Closing closing = CloseBox;
        EditionTag only = BothEditions;
    };
    // The rows must stand in the order of the menu, because the names tried are compared with
    // offered() as a list. This is why rtfnyom has two rows: it comes before resznyom in the 2024
    // edition and after it in the 2020 one.
    const QList<Opens> table{
        {"cegvalt", "cegvalt", EnterAgain},
        {"tkugyf", "tkugyf"},
        {"fokszkep", "fokszkep"},
        {"gymfoksz", "gymfoksz"},
        {"nyito1", "nyito1", CloseBox, Only2020},
        {"kbeszkot", "kbeszkot"},
        {"kkonyvk", "kkonyvk"},
        {"kertsz1", "kertsz1"},
        {"kertsz2", "kertsz2"},
        {"kertsz3", "kertsz3"},
        {"bizrend", "bizrend"},
        {"szr11", "szr11"},
        {"szr12", "szr12"},
        {"szr21", "szr21"},
        {"szr31", "szr31"},
        {"szr32", "szr32"},
        {"szr41", "szr41"},
        {"szr42", "szr42"},
        {"szr51", "szr51"},
        {"szr61", "szr61"},
        {"szr81", "szr81"},
        {"szr82", "szr82"},
        {"szr91", "szr91"},
        {"szrf", "szrf"},
        {"gyfoksz", "gyfoksz"},
        {"szlelt1", "szlelt1"},
        {"sajat", "sajat"},
        {"kerdesek", "kerdesek", CloseBox, Only2024},
        {"p01bevez", "p01bevez", CloseBox, Only2024},
        {"p02szab", "p02szab", CloseBox, Only2024},
        {"p03szab", "p03szab", CloseBox, Only2024},
        {"p04fb", "p04fb", CloseBox, Only2024},
        {"p05szab", "p05szab", CloseBox, Only2024},
        {"p06szab", "p06szab", CloseBox, Only2024},
        {"mellekl", "mellekl", CloseBox, Only2024},
        {"rtfnyom", "rtfnyom", CloseBox, Only2024},
        {"pdfnyom", "pdfnyom", CloseBox, Only2024},
        {"resznyom", "resznyom"},
        {"rtfnyom", "rtfnyom", CloseBox, Only2020},
        {"meret", "meret"},
        {"indexel", "indexel"},
        {"ment A", "ment"},
        {"ment T", "ment", EndsTheProgram},
        {"visszat", "visszat"},
        {"visszatr", "visszatr", CloseBox, Only2020},
        {"nevj", "nevj"},
        {"kilepes", "uzen22", EndsTheProgram},
    };

    QStringList tried;
    enter();
    for (const Opens &row : table) {
        if (!edition().has(row.only))
            continue;
        SCOPED_TRACE(row.bar.toStdString());
        tried << row.bar;
        // A row that ended the program leaves nothing to choose from. After "ment T", for example,
        // the client is entered anew before visszat is tried.
        if (!user.isRunning())
            enter();
        ASSERT_TRUE(user.canChoose(row.bar));
        user.choose(row.bar);
        EXPECT_EQ(user.formName(), row.front) << qPrintable(user.message());

        switch (row.closing) {
        case CloseBox:
            user.closeWindow();
            break;
        case EnterAgain:
            user.enter("001", program().pev);
            break;
        case EndsTheProgram:
            user.press(Qt::Key_Escape);
            EXPECT_FALSE(user.isRunning());
            // This continues the loop over the rows, not the switch: the checks below need a
            // running program.
            continue;
        }
        ASSERT_TRUE(user.isRunning());
        EXPECT_EQ(user.formName(), "foprog") << qPrintable(user.message());
        // Opening and closing a form must not lose the client that was entered.
        EXPECT_EQ(program().pvkod, "001");
    }
    // A bar added to the menu without a row in the table fails here.
    EXPECT_EQ(tried, offered());
}

TEST_P(MenuBars, EveryFormIsWhollyOnTheScreenWhenZoomedLarge)
{
    // Only the first word of a bar is compared, so "ment" leaves out both "ment A" and "ment T".
    // The client selection is left out too, as it has no close box.
    const QStringList endTheProgram{"ment", "kilepes", "cegvalt"};
    enter();
    // This is the largest factor that the meret form accepts, and it is set before the forms open.
    program().nagyitas = 2;
    for (const QString &bar : offered()) {
        if (endTheProgram.contains(bar.section(u' ', 0, 0)))
            continue;
        SCOPED_TRACE(bar.toStdString());
        user.choose(bar);
        const QWidget *form = user.form();
        EXPECT_TRUE(form->screen()->availableGeometry().contains(form->frameGeometry()));
        user.closeWindow();
        // If a form stayed open, the following rounds would measure the wrong one, so the test
        // stops here.
        ASSERT_EQ(user.formName(), "foprog") << qPrintable(user.message());
    }
}

FOR_BOTH_EDITIONS(MenuBars);

} // namespace
