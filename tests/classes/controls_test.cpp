/*
 * Puts small forms on the screen and works them by keys, clicks and pasting, then checks focus,
 * contents, signals and colours. Keys go to whichever control has the focus, so each step starts
 * where the one before it ended and the steps of a test cannot be reordered freely. Text boxes,
 * numbered answers, memo editors and buttons are covered, and the pictures as well.
 */
#include "classes/buttons.h"
#include "classes/csop.h"
#include "classes/keys.h"
#include "classes/look.h"
#include "classes/szovegbe.h"
#include "support/shelltest.h"

#include <QSignalSpy>

namespace {

using namespace ui;
// Uses one string as name and caption and does nothing when pressed, so a test can tell by name
// where the focus went.
Button *idleButton(const QString &name)
{
    return ures(name, name, [] {});
}

class Controls : public ShellTest
{
protected:
    /// An editor that is left to the buttons "escape", "up" and "enter".
    Szovegbe *showEditorWithExits()
    {
        auto *editor = new Szovegbe("editor");
        const Szovegbe::Exits exits{idleButton("escape"), idleButton("up"), idleButton("enter")};
        show(Column{editor, exits.escape, exits.up, exits.enter});
        editor->setExits(exits);
        return editor;
    }
};

TEST_F(Controls, ABoxTypedFullHandsTheFocusOn)
{
    show(Column{new Entry("code", 3, Entry::Digits), new Entry("name", 9, Entry::UpperCase), idleButton("ok")});
    // The x is refused, so the box holds two of its three digits and keeps the focus.
    user.type("1x2");
    EXPECT_EQ(user.focus(), "code");
    // The 3 fills the box, so the rest of the same typing lands in the next one and is turned into
    // capitals there.
    user.type("3ős");
    EXPECT_EQ(user.text("code"), "123");
    EXPECT_EQ(user.text("name"), "ŐS");

    user.press(Qt::Key_Up);
    user.type("x"); // refused, though the box is full
    EXPECT_EQ(user.focus(), "code");
    // The first accepted key replaces the whole "123", whereas the refused x left it alone.
    user.type("7");
    EXPECT_EQ(user.text("code"), "7");
    user.press(Qt::Key_Down);
    user.press(Qt::Key_Enter);
    EXPECT_EQ(user.focus(), "ok");
}

TEST_F(Controls, ABoxIsCheckedHoweverTheUserLeavesIt)
{
    int checks = 0;
    int presses = 0;
    auto *box = new Entry("box", 2);
    // The comma counts the call first and then gives the verdict, so refused attempts are counted
    // as well.
    box->setCheck([&] { return ++checks, box->text() == "jó"; });
    QLabel *caption = szov("Felirat");
    Button *ok = ures("ok", "OK", [&] { ++presses; });
    show(Column{caption, box, ok});

    user.click(caption, {2, 2});
    user.click("box");
    // Clicking a caption, or the box itself, is not leaving, so nothing has been checked yet.
    EXPECT_EQ(checks, 0);
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Up, Qt::Key_Down})
        user.press(key);
    user.type("no");
    user.click("ok");
    // Five keys make five checks, the second letter of "no" fills the box and makes the sixth, and
    // the click on the button makes the seventh.
    EXPECT_EQ(checks, 7);
    // Even a double click must not get through to the button while the check fails.
    user.doubleClick(ok, {8, 8});
    EXPECT_EQ(user.focus(), "box");
    EXPECT_EQ(presses, 0);

    box->setText("jó");
    user.click("ok");
    EXPECT_EQ(presses, 1);
}

TEST_F(Controls, WhatATableCannotStoreIsReplacedAsItComesIn)
{
    auto *box = new Entry("box", 12);
    auto *editor = new Szovegbe("editor");
    const QSignalSpy edits(box, &Entry::textEdited);
    show(Column{box, editor});

    for (const QString control : {"box", "editor"}) {
        user.click(control);
        user.type("õñЖ");
        // This character takes two UTF-16 units but must give a single question mark.
        strike("😀");
        paste("û½e\u0301\u200b");
        // Close letters are exchanged (õ to ő, ñ to n), unknown ones become question marks, ½ is
        // spelled out, the combining accent joins its letter and the zero-width space vanishes.
        EXPECT_EQ(user.text(control), "őn??ű1/2é") << control.toStdString();
    }
    // The signal has to carry the replaced text, not what was typed or pasted.
    EXPECT_EQ(edits.last().first().toString(), box->text());

    user.fill("box", "");
    // The pasted 11 characters would fit, but the limit of 12 applies after ½ has grown to three,
    // so the text is cut behind the second "1/2 ".
    paste("a\tb ½ ½ ½ ½");
    EXPECT_EQ(box->text(), "a b 1/2 1/2 ");
}

TEST_F(Controls, AnAnswerIsTypedOrClicked)
{
    auto *answer = new Csop("v1", {"1.  igen", {"2.  más:", new Entry("own", 9)}});
    const QSignalSpy chosen(answer, &Csop::chosen);
    show(Column{answer, idleButton("ok")});

    // 3 lies beyond the two options, 0 before them, and x is no number. After each one the focus
    // cannot leave by key or click, and the value stays 1.
    for (const QString refused : {"3", "0", "x"}) {
        user.type(refused);
        user.press(Qt::Key_Tab);
        user.click("ok");
        user.click("own");
        EXPECT_EQ(user.focus(), "v1");
        EXPECT_EQ(answer->value(), 1);
    }
    // By default a refusal is silent, with neither a message nor a signal.
    EXPECT_EQ(user.message(), "");
    EXPECT_TRUE(chosen.isEmpty());

    // A valid number is taken at once, and the focus goes into the box belonging to that option.
    user.type("2");
    EXPECT_EQ(user.focus(), "own");
    EXPECT_TRUE(answer->option(2)->isChecked());
    EXPECT_FALSE(answer->option(1)->isChecked());

    user.fill("v1", "9");
    user.click("v1.cs1");
    user.click("v1.cs1");
    EXPECT_EQ(user.text("v1"), "1");
    EXPECT_EQ(user.focus(), "v1");
    EXPECT_TRUE(answer->option(1)->isChecked());
    // The second click on the same option is reported again, while the refused 9 leaves no trace.
    EXPECT_EQ(chosen, (QList<QVariantList>{{2}, {1}, {1}}));
}

TEST_F(Controls, AnAnswerMayBeTakenOnLeavingAndRefusedAloud)
{
    int refusals = 0;
    Csop *answer = (new Csop("v1", {"a", "b", "c"}))->takingOnLeaving()->refusing([&] { ++refusals; });
    const QSignalSpy chosen(answer, &Csop::chosen);
    show(Column{answer, idleButton("ok")});

    // Leaving without typing takes the answer already shown, which gives the first signal.
    user.press(Qt::Key_Tab);
    // The 4 exceeds the three options and is refused aloud; the 3 after it is taken and moves the
    // focus on.
    user.fill("v1", "43");
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(chosen, (QList<QVariantList>{{1}, {3}}));
    EXPECT_EQ(user.focus(), "ok");
}

TEST_F(Controls, AnEditorIsLeftByEscAndFromItsStartByUpAndEnter)
{
    auto *editor = showEditorWithExits();

    const struct
    {
        int caret;
        Qt::Key key;
        QString focus;
        // The default applies to every case that must leave the memo alone; only Return in the
        // middle of the text gives another.
        QString memo = "ab";
    } cases[] = {
        {0, Qt::Key_Escape, "escape"}, {1, Qt::Key_Escape, "escape"},
        {0, Qt::Key_Up, "up"},         {1, Qt::Key_Up, "editor"},
        {0, Qt::Key_Return, "enter"},  {0, Qt::Key_Enter, "enter"},
        {0, Qt::Key_Down, "editor"},   {1, Qt::Key_Return, "editor", "a\r\nb"},
    };
    for (const auto &[caret, key, focus, memo] : cases) {
        // The case before may have moved the focus to a button, so the editor needs it back before
        // the caret is placed.
        user.click("editor");
        editor->setMemo("ab");
        user.press(Qt::Key_Right, caret);
        user.press(key);
        EXPECT_EQ(user.focus(), focus) << key;
        EXPECT_EQ(editor->memo(), memo) << key;
    }

    // Without exits, Esc has nowhere to go and the focus stays.
    editor->setExits({});
    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.focus(), "editor");
}

TEST_F(Controls, AnEditorFilledByTypingKeepsItsLineBreaks)
{
    auto *editor = showEditorWithExits();

    const struct
    {
        QString typed;
        QString memo;
    } cases[] = {
        {"egy\n\nkettő", "egy\r\n\r\nkettő"},
        {"\nhárom\n", "\r\nhárom\r\n"},
    };
    for (const auto &[typed, memo] : cases) {
        // The old text must be replaced entirely. In the second case the typing begins with a line
        // break, which must be kept and not leave the editor through its Enter exit.
        editor->setMemo("régi szöveg");
        user.fill("editor", typed);
        EXPECT_EQ(user.focus(), "editor") << typed.toStdString();
        EXPECT_EQ(editor->memo(), memo) << typed.toStdString();
    }
}

TEST_F(Controls, AnEditorKeepsAMemoAsItIsAndBreaksLinesWithCrLf)
{
    auto *editor = new Szovegbe("editor");
    const QSignalSpy edits(editor, &Szovegbe::edited);
    show(editor);

    const QString memo = "  egy\u00a0§\t \r\n\r\nkettő\r\n";
    editor->setMemo(memo);
    // Undo must not take back a memo set by the program, and setting it does not count as an edit.
    user.press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(editor->memo(), memo);
    EXPECT_TRUE(edits.isEmpty());

    editor->setMemo({});
    // Four kinds of line break go in and all come out as CR LF; Shift+Return adds the last one.
    paste("a\r\nb\nc\rd\u2028e");
    user.press(Qt::SHIFT | Qt::Key_Return);
    EXPECT_EQ(editor->memo(), "a\r\nb\r\nc\r\nd\r\ne\r\n");
    EXPECT_FALSE(edits.isEmpty());
}

TEST_F(Controls, TheFocusedButtonIsRedAndEscClosesItsForm)
{
    int saves = 0;
    Button *deaf = idleButton("deaf");
    // An own handler that does nothing swallows Esc, so the form stays open while this button has
    // the focus.
    onKey(deaf, Qt::Key_Escape, [] {});
    // The pointer turns null when the form is destroyed, which is how the closing is noticed at
    // the end.
    const QPointer form =
        show(Row{mentes([&] { ++saves; }), alap("alap", "Alap", [] {}), val("val", "Igen"), deaf, kilep([] {})});
    const auto colour = [&](const QString &name) { return user.control(name)->palette().buttonText().color(); };

    EXPECT_EQ(colour("mentes"), colours::red);
    user.press(Qt::Key_Return);
    user.press(Qt::Key_Space);
    EXPECT_EQ(saves, 2);

    // One Tab passes over alap and val and reaches deaf.
    user.press(Qt::Key_Tab);
    EXPECT_EQ(colour("mentes"), colours::black);
    EXPECT_EQ(colour("deaf"), colours::red);
    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.focus(), "deaf");
    user.press(Qt::Key_Tab);
    user.press(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !form; }));
}

TEST_F(Controls, TheSeparatorIsTwoLines)
{
    // The separator is never put on a form, so the test has to own and delete it.
    const std::unique_ptr<Container> separator(vonal());
    const QList<QFrame *> lines = separator->findChildren<QFrame *>();
    EXPECT_EQ(std::ranges::count(lines, QFrame::HLine, &QFrame::frameShape), 2);
}

TEST_F(Controls, ThePicturesAreTransparentAndSharpAtTheLargestZoom)
{
    start();
    const struct
    {
        QIcon icon;
        int side;
    } cases[] = {{picture("close.bmp"), 32}, {picture("save.bmp"), 32},   {picture("preview.bmp"), 32},
                 {picture("print.bmp"), 32}, {picture("misc02.ico"), 64}, {picture("kerd.ico"), 64},
                 {qApp->windowIcon(), 16},   {qApp->windowIcon(), 128}};
    for (const auto &[icon, side] : cases) {
        const QImage image = icon.pixmap(side).toImage();
        // QIcon does not enlarge a picture beyond its largest size, so a full width shows that
        // this size is really there.
        ASSERT_EQ(image.width(), side);
        EXPECT_LT(image.pixelColor(0, 0).alpha(), 64);
        EXPECT_EQ(image.pixelColor(side / 2, side / 2).alpha(), 255);
    }
}

} // namespace
