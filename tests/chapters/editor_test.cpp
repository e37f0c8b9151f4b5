/*
 * Works the chapter editor as a user does, by keys, clicks, typing and the clipboard, and compares
 * what the window shows with what the tables hold. The fixture enters the program and chooses a
 * form; stored() then reads a table's record anew, so that a check sees what was really written.
 * Tests that close the window straight after an input show that closing stores work still pending.
 * Paints listens to the whole application and serves the two tests about repainting.
 */
#include "classes/look.h"
#include "platform/tables/commit.h"
#include "support/programtest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>

namespace {

/// The widgets of a window that are painted while it lives, by class and name; paints within `within` do not count.
class Paints : public QObject
{
public:
    explicit Paints(const QWidget *window, const QWidget *within = nullptr)
        : m_window(window)
        , m_within(within)
    {
        // Paint events go to each child widget, so a filter on the window alone would miss them.
        // The filter uses both pointers, so the window and the inner widget have to outlive this
        // object.
        qApp->installEventFilter(this);
    }
    // Removed here because the members are already gone when the base class's destructor runs.
    ~Paints() override { qApp->removeEventFilter(this); }

    QStringList widgets() const { return m_widgets; }

private:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        const auto *widget = qobject_cast<const QWidget *>(object);
        if (event->type() != QEvent::Paint || !widget || widget->window() != m_window)
            return false;
        // Worked out anew at each paint, as the inner widget may have moved. Without one the
        // rectangle is empty and takes nothing away, so each painted widget of the window counts.
        const QRect within = m_within ? QRect(m_within->mapTo(m_window, QPoint()), m_within->size()) : QRect();
        // A paint region is in the widget's own coordinates. Both areas are brought into the
        // window's before one is subtracted from the other.
        const QRegion painted =
            static_cast<QPaintEvent *>(event)->region().translated(widget->mapTo(m_window, QPoint()));
        if (!painted.subtracted(within).isEmpty())
            m_widgets.append(widget->metaObject()->className() + (u' ' + widget->objectName()));
        return false;
    }

    const QWidget *m_window;
    const QWidget *m_within;
    QStringList m_widgets;
};

class Editor : public EditionsTest
{
protected:
    void open(const QString &form)
    {
        enter();
        user.choose(form);
    }
    QTabBar *tabs() const { return user.form()->findChild<QTabBar *>(); }
    Record stored(const QString &table) const { return dataSet().read(table).record(); }
};

TEST_P(Editor, PagesByKeyboardAndHandsOverToTheNextChapter)
{
    open("kbeszkot");
    EXPECT_TRUE(program().window.menutilt());
    EXPECT_EQ(user.focus(), "szov1");

    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.focus(), "konyvv");
    user.press(Qt::Key_Escape);
    // The box takes no 4, so Tab cannot leave it. A 2 is accepted, passes the focus on by itself
    // and is stored at once.
    user.type("4");
    user.press(Qt::Key_Tab);
    EXPECT_EQ(user.focus(), "konyvv");
    user.type("2");
    EXPECT_EQ(user.focus(), "command1");
    EXPECT_EQ(stored("beszkot").number("konyvv"), 2);

    user.press(Qt::Key_Return);
    EXPECT_EQ(user.focus(), "szov2");
    // Two labels joined: a finished page shows the short form 1.o. K, the next one still 2.oldal.
    EXPECT_EQ(tabs()->tabText(0) + tabs()->tabText(1), "1.o. K2.oldal");
    EXPECT_EQ(tabs()->tabTextColor(0), colours::navy);
    EXPECT_EQ(tabs()->tabTextColor(1), colours::red);

    user.press(Qt::Key_Return);
    user.type("2");
    EXPECT_EQ(user.focus(), "dat12");
    user.type("június 30-i");
    user.press(Qt::Key_Return, 3);
    EXPECT_EQ(user.focus(), "mdat2");

    user.click("Nykép");
    EXPECT_THAT(user.text("preview"), Holds("június 30-i"));
    user.click("Visszalép");
    EXPECT_EQ(tabs()->currentIndex(), is2024() ? 12 : 13);
    user.click("Nincs kész / Lapoz");
    EXPECT_EQ(user.focus(), is2024() ? "command2" : "preview");

    user.click("Következő képernyő");
    EXPECT_EQ(user.formName(), "kkonyvk");
    EXPECT_TRUE(program().window.menutilt());
    EXPECT_FALSE(user.bar("kbeszkot")->isChecked());
    EXPECT_TRUE(dataSet().read("kesz").find("lap", "B02")->flag("lkesz"));

    user.press(Qt::Key_Escape, 2);
    EXPECT_EQ(user.formName(), "foprog");
    EXPECT_FALSE(program().window.menutilt());
}

TEST_P(Editor, TypedTextIsSavedWithinASecondAndByTheCloseBox)
{
    open("kkonyvk");
    user.fill("szov1", "Első");
    EXPECT_TRUE(waitUntil([&] { return stored("konyvkot").text("szov1") == "Első"; }, 1000));

    user.press(Qt::Key_Return);
    user.type("ñ");
    user.closeWindow();
    // The line break is stored as two characters and ñ as a plain n.
    EXPECT_EQ(stored("konyvkot").text("szov1"), "Első\r\nn");
    EXPECT_EQ(user.formName(), "foprog");
}

TEST_P(Editor, ThePreviewsTextIsSavedWithinASecondAndByTheCloseBox)
{
    open("kbeszkot");
    user.click("Nykép");
    EXPECT_TRUE(waitUntil([&] { return stored("szbkot").text("b100").contains("B E S Z"); }, 1000));

    user.click("1.oldal");
    user.click("Nykép");
    user.closeWindow();
    EXPECT_TRUE(stored("szbkot").text("b100").contains("B E S Z"));
}

TEST_P(Editor, WhatALeftTextHoldsIsSavedWithoutWaiting)
{
    open("kbeszkot");
    user.fill("szov1", "Első");
    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.focus(), "konyvv");
    // Read without waitUntil(), unlike the tests above: leaving the text must have written it
    // already.
    EXPECT_EQ(stored("beszkot").text("szov1"), "Első");
}

TEST_P(Editor, AnOptionsBoxRebuildsTheTextWhenItIsLeft)
{
    open("kkonyvk");
    user.click("2.oldal");
    EXPECT_FALSE(user.control("mikorsz")->isEnabled());
    user.click("mikor.cs2");
    EXPECT_EQ(user.focus(), "szov2");

    user.fill("mikorsz", "minden nap");
    user.press(Qt::Key_Tab);
    EXPECT_EQ(user.focus(), "szov2");
    EXPECT_TRUE(user.text("szov2").endsWith(" minden nap"));

    user.click("mikor.cs1");
    EXPECT_EQ(user.text("mikorsz"), "");
    user.click("Szöveg törlése");
    // One comparison covers both halves: the joined string is szov2 when the text is empty and the
    // focus is on szov2.
    EXPECT_EQ(user.text("szov2") + user.focus(), "szov2");
}

TEST_P(Editor, WhatIsTypedActsHoweverItsBoxIsLeft)
{
    open("kertsz3");
    const auto impairment = [this] { return stored("ertsz").text("szov35"); };
    user.click("3.oldal");
    user.click("v35.cs2");
    user.fill("k35", "15");
    // The click leaves k35 without Tab or Return, and its 15 must still reach the text before the
    // preview is built.
    user.click("Nykép");
    EXPECT_THAT(user.text("preview"), Holds("15%-kal"));

    user.click("3.oldal");
    user.fill("k35", "25");
    user.closeWindow();
    EXPECT_THAT(impairment(), Holds(" 25%-kal"));

    // Pasted, a digit does not hand the focus on.
    user.choose("kertsz3");
    user.click("3.oldal");
    user.fill("v35", "");
    QGuiApplication::clipboard()->setText("1");
    user.press(Qt::CTRL | Qt::Key_V);
    user.closeWindow();
    EXPECT_THAT(impairment(), Holds(" 10%-kal"));
}

TEST_P(Editor, TurningByTabsKeepsTheKeyboardAndTheDigitCheck)
{
    open("kkonyvk");
    user.click("2.oldal");
    EXPECT_EQ(user.focus(), "mikor");

    user.type("7");
    user.press(Qt::CTRL | Qt::Key_Tab);
    EXPECT_EQ(user.focus(), "mikor");

    user.type("1");
    // The 7 above held the page; after a valid 1, two turns lead from index 1 to 3. Return then
    // reaching command1 shows that the keyboard went along to the page.
    user.press(Qt::CTRL | Qt::Key_Tab, 2);
    EXPECT_EQ(tabs()->currentIndex(), 3);
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.focus(), "command1");
}

TEST_P(Editor, PagesThatAreNotNeededLookDisabled)
{
    open(is2024() ? "p04fb" : "szr82");
    const int tab = is2024() ? 1 : 11;
    EXPECT_EQ(tabs()->tabText(tab), "Nem kell");
    EXPECT_FALSE(tabs()->isTabEnabled(tab));
    EXPECT_EQ(tabs()->tabTextColor(tab), faded(colours::black));
    EXPECT_EQ(tabs()->tabTextColor(is2024() ? 4 : 10), colours::black);
}

TEST_P(Editor, PastedTextBringsNoControlCharacters)
{
    open("kkonyvk");
    user.fill("szov1", "");
    // The vertical tab and the form feed each become a line break, the 0x1A character is dropped,
    // and the pair of carriage return and line feed stays a single break.
    QGuiApplication::clipboard()->setText("egy\vkettő\fhárom\x1a\r\nnégy");
    user.press(Qt::CTRL | Qt::Key_V);
    user.closeWindow();
    EXPECT_EQ(stored("konyvkot").text("szov1"), "egy\r\nkettő\r\nhárom\r\nnégy");
}

TEST_P(Editor, WorkInATextRepaintsNothingElse)
{
    open("kkonyvk");
    user.fill("szov1", "");
    const auto *editor = user.control<QPlainTextEdit>("szov1");
    const Paints painted(user.form(), editor);

    // The text outgrows its box, which brings up a scroll bar.
    QGuiApplication::clipboard()->setText(QString("Sor.\n").repeated(60));
    user.press(Qt::CTRL | Qt::Key_V);
    user.type("Vége.");
    user.press(Qt::Key_Backspace);
    EXPECT_TRUE(editor->verticalScrollBar()->isVisible());
    // Comparing with an empty list rather than a count lets a failure name the widget that was
    // painted.
    EXPECT_EQ(painted.widgets(), QStringList());
}

TEST_P(Editor, ATurnPaintsTheTabsOnce)
{
    open("kbeszkot");
    user.click("7.oldal");
    const Paints painted(user.form());
    // The next page holds a long text, which brings up its scroll bar once it is shown.
    user.click("Kész / Lapoz");
    user.click("Kész / Lapoz");
    EXPECT_EQ(painted.widgets().count("QTabBar "), 2);
}

TEST_P(Editor, AnEmptyProposalIsExplainedOnlyWhenAskedFor)
{
    open("kbeszkot");
    user.click("11.oldal");
    user.fill("szov10", "x");
    user.click("Eredeti szöveg visszaállítása");
    EXPECT_EQ(user.acknowledge(), "Csak éves beszámoló esetén jelenik meg szöveg.");
    EXPECT_EQ(user.text("szov10"), "");
}

TEST_P(Editor, ThePrintPreviewWritesLinesButNoFlags)
{
    open("kkonyvk");
    user.click("Nyomtatási kép");
    EXPECT_NE(user.formName(), "kkonyvk");
    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.formName(), "kkonyvk");
    // The lines stand in nyom already while the form is still open, but K99 waits for the closing.
    EXPECT_TRUE(dataSet().read("nyom").find("cskod", "2101"));
    EXPECT_FALSE(dataSet().read("kesz").find("lap", "K99")->flag("lkesz"));
}

TEST_P(Editor, AFailedClosingKeepsTheFormOpen)
{
    open("kkonyvk");
    const QString kesz = dataSet().pathOf("kesz.dbf");
    // Done after the form has opened, so that it is the closing that meets the folder. When the
    // folder is gone there is no kesz.dbf at all, and leaving by kilep writes it again.
    QDir().remove(kesz);
    QDir().mkdir(kesz);
    user.click("Nykép");
    user.click("Következő képernyő");
    EXPECT_THAT(user.acknowledge(), Holds("kesz.dbf: nem írható"));
    EXPECT_EQ(user.formName(), "kkonyvk");

    QDir().rmdir(kesz);
    user.click("kilep");
    EXPECT_TRUE(dataSet().read("kesz").find("lap", "K99")->flag("lkesz"));
}

TEST_P(Editor, WithoutItsTemplatesItDoesNotOpen)
{
    enter();
    // The table goes only after enter(), so the program itself starts with it in place. The entry
    // must stay available after the message.
    Commit(program().pmkonyv).remove("kkot.dbf").run();
    user.choose("kkonyvk");
    EXPECT_THAT(user.acknowledge(), Holds("kkot.dbf: hiányzik"));
    EXPECT_TRUE(user.canChoose("kkonyvk"));
}

TEST_P(Editor, IsWhollyOnTheScreenWhenZoomedLarge)
{
    enter();
    program().nagyitas = 2;
    // The cash policy's introduction grows on its third page, the valuation rules of single assets on later pages,
    // and the text keeps its size from page to page; each chapter with the least factor that it is enlarged by.
    QList<std::pair<QString, double>> chapters{{"kbeszkot", 1.25}, {"kertsz2", 1.1}};
    if (is2024())
        chapters.append({"p01bevez", 1.25});
    for (const auto &[chapter, enlarged] : chapters) {
        SCOPED_TRACE(chapter.toStdString());
        user.choose(chapter);
        ASSERT_EQ(user.formName(), chapter) << user.message().toStdString();
        const QWidget *form = user.form();
        const QRect screen = form->screen()->availableGeometry();
        const int opened = user.control("kilep")->font().pointSize();
        // pointSize() is a whole number, so the bound rounds up: 1.25 on a font of 10 points asks
        // for 12.5 and thus for at least 13.
        EXPECT_GE(opened, QApplication::font().pointSize() * enlarged);
        for (int page = 0; page < tabs()->count(); ++page) {
            user.click(tabs(), tabs()->tabRect(page).center());
            EXPECT_EQ(tabs()->currentIndex(), page);
            EXPECT_TRUE(screen.contains(form->frameGeometry())) << page;
            EXPECT_EQ(user.control("kilep")->font().pointSize(), opened) << page;
        }
        user.click("kilep");
    }
}

FOR_BOTH_EDITIONS(Editor);

} // namespace
