/*
 * Tests the Edit menu and the find and replace forms on a multi-line editor and a box for six
 * digits. The menu's commands go to the control that had the focus before the menu took it, so
 * each test first places the focus and then reads that control's text, selection and focus. The
 * find and replace forms work on the same control and leave it focused when they close.
 */
#include "classes/buttons.h"
#include "classes/entry.h"
#include "classes/szovegbe.h"
#include "support/shelltest.h"

#include <QMenuBar>

namespace {

// Compares the text without the mnemonic's ampersand and without closing dots. If nothing matches,
// the index is one past the end and the result is null.
QAction *named(const QString &caption, const QList<QAction *> &actions)
{
    return actions.value(std::ranges::find(actions, caption, &QAction::iconText) - actions.begin());
}

class EditingPad : public ShellTest
{
protected:
    void SetUp() override
    {
        start(zentavir20());
        // The window exists only after the start, which is why the lock is made here and not with
        // the fixture.
        m_lock.emplace(program().window);
        form = show(ui::Column{editor, box, kilep([] {})});
        // Without regard to case, "ár" stands at 3, 12 and 20 in this text: the line break counts
        // as one position, as does the no-break space.
        editor->setMemo("Az Ár és az ár.\r\nMás\u00a0ár");
    }

    /// Opens the popup as a click does, which takes the focus from the form, and chooses the bar if it is enabled.
    bool choose(const QString &caption)
    {
        QMenuBar *menuBar = program().window.menuBar();
        QAction *pad = named("Szerkesztés", menuBar->actions());
        act([&] { program().window.activateWindow(); });
        act([&] { menuBar->setActiveAction(pad); });
        QAction *bar = named(caption, pad->menu()->actions());
        // Read while the popup is open, because the state of the commands belongs to that moment.
        // The popup is closed before the command runs, so that the focus is back on the control.
        const bool enabled = bar->isEnabled();
        act([&] {
            menuBar->setActiveAction(nullptr);
            if (enabled)
                bar->trigger();
        });
        return enabled;
    }

    Szovegbe *editor = new Szovegbe("editor");
    Entry *box = new Entry("box", 6, Entry::Digits);
    Form *form = nullptr;

private:
    std::optional<MenuLock> m_lock;
};

TEST_F(EditingPad, TheBarsActOnTheControlThatHadTheFocusAndGiveItBack)
{
    for (const QString control : {"editor", "box"}) {
        user.fill(control, "12");
        // With text but no selection there is nothing to cut.
        EXPECT_FALSE(choose("Kivágás"));
        // Each step starts from what the one before it left. Cut fills the clipboard for the first
        // paste, and copy fills it for the second.
        const std::pair<QString, QString> steps[] = {
            {"Mindent kijelöl", "12"}, {"Kivágás", ""},       {"Visszavonás", "12"},
            {"Visszaállítás", ""},     {"Beillesztés", "12"}, {"Mindent kijelöl", "12"},
            {"Másolás", "12"},         {"Törlés", ""},        {"Beillesztés", "12"},
        };
        for (const auto &[bar, text] : steps) {
            EXPECT_TRUE(choose(bar)) << bar.toStdString();
            EXPECT_EQ(user.text(control), text) << bar.toStdString();
            EXPECT_EQ(QApplication::focusWidget(), user.control(control));
        }
        user.press(Qt::CTRL | Qt::Key_Z);
        EXPECT_EQ(user.text(control), "");
        user.press(Qt::CTRL | Qt::Key_Y);
        EXPECT_EQ(user.text(control), "12");
    }
}

TEST_F(EditingPad, NothingIsChangedWhereNothingCanBeTyped)
{
    editor->setReadOnly(true);
    EXPECT_TRUE(choose("Mindent kijelöl"));
    // Everything is selected at this point, so it is the read-only state alone that disables the
    // command.
    EXPECT_FALSE(choose("Törlés"));
    user.press(Qt::CTRL | Qt::Key_H);
    EXPECT_EQ(user.form(), form);

    // The button takes the focus, and a button has no text to search in.
    user.click("kilep");
    EXPECT_FALSE(choose("Keresés"));
    user.press(Qt::Key_Escape);
    EXPECT_FALSE(choose("Keresés"));
}

TEST_F(EditingPad, TheFindAndReplaceBarsOpenTheirFormsInFront)
{
    for (const auto &[bar, opened] : {std::pair{"Keresés", "find"}, {"Csere", "replace"}}) {
        user.click("editor");
        EXPECT_TRUE(choose(bar)) << bar;
        EXPECT_EQ(user.formName(), opened);
        user.press(Qt::Key_Escape);
        EXPECT_EQ(user.formName(), "sample");
        EXPECT_EQ(user.focus(), "editor");
    }
}

TEST_F(EditingPad, FindingGoesRoundTheText)
{
    user.press(Qt::CTRL | Qt::Key_I);
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.text("answer"), "Adja meg a keresett szöveget!");
    user.type("ár");
    // The third match is followed by the first again. The search ignores case here, since position
    // 3 holds "Ár".
    for (const int start : {3, 12, 20, 3}) {
        user.press(Qt::Key_Return);
        EXPECT_EQ(editor->textCursor().selectionStart(), start);
        // The form must not cover the place that it has just found.
        EXPECT_FALSE(user.form()->geometry().contains(editor->mapToGlobal(editor->cursorRect().center())));
    }
    user.click("matchCase");
    user.fill("what", "ÁR");
    user.click("next");
    EXPECT_EQ(user.text("answer"), "A keresett szöveg nem található.");
    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.focus(), "editor");
    // The failed search for "ÁR" leaves the selection of the last successful one.
    EXPECT_EQ(editor->textCursor().selectedText(), "Ár");
}

TEST_F(EditingPad, ReplacingStoresOnlyWhatATableCanAndIsUndoneAtOnce)
{
    user.press(Qt::CTRL | Qt::Key_H);
    user.fill("what", "ár");
    // The letter õ cannot be stored in a table, so it is replaced by ő on the way in.
    user.fill("with", "õrár");
    user.click("replaceOne"); // shows the first
    user.click("replaceOne");
    const QString afterOne = "Az őrár és az ár.\r\nMás\u00a0ár";
    EXPECT_EQ(editor->memo(), afterOne);

    user.click("replaceAll");
    // The word replaced before holds "ár" again and is counted once more, which makes three. Text
    // that was just put in is not searched, or the replacing would never end.
    EXPECT_EQ(user.text("answer"), "3 csere történt.");
    EXPECT_EQ(editor->memo(), "Az őrőrár és az őrár.\r\nMás\u00a0őrár");
    user.click("kilep");
    // One undo takes back all three replacements together.
    user.press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(editor->memo(), afterOne);
}

TEST_F(EditingPad, ABoxRefusesAReplacementThatItCannotHold)
{
    user.fill("box", "1213");
    user.press(Qt::CTRL | Qt::Key_H);
    user.fill("what", "1");
    // "x" is no digit, and "777" would make "77727773", eight characters in a box for six. "77"
    // makes "772773", which just fits.
    for (const auto &[with, text] : {std::pair{"x", "1213"}, {"777", "1213"}, {"77", "772773"}}) {
        user.fill("with", with);
        user.click("replaceAll");
        EXPECT_EQ(box->text(), text);
        // The number of replacements may be announced only if the text has really changed.
        EXPECT_EQ(user.text("answer") == "2 csere történt.", box->text() != "1213");
    }
}

} // namespace
