/*
 * Opens previews with previewLines and checks their keys, their printing, the place of their tools
 * and the message for a layout that cannot be used. Each test enters a client and writes print
 * lines first, because the preview shows the lines of the chapters asked for.
 */
#include "output/printing.h"
#include "outputtest.h"

#include <QLabel>

namespace {

using Preview = ProgramTest;

TEST_F(Preview, TurnsZoomsPrintsAndClosesByKeys)
{
    enter({{"unev", "Árvíztűrő Kft."}});
    writeLines(dataSet(), {"1101", "2101"}, 130);
    // This sets the number printed on the first page, not the page shown: the three pages are
    // numbered 7, 8 and 9, while the position still reads 1 to 3.
    program().oldal = 7;
    user.perform([&] { previewLines(program(), "21", true); });
    EXPECT_TRUE(user.form()->isMaximized());

    // Each step starts from where the last one ended. PageUp on the first page and PageDown on the
    // last must change nothing, and turning must keep the zoom.
    const std::pair<Qt::Key, QString> steps[] = {
        {Qt::Key_PageUp, "1 / 3 oldal 100%"},   {Qt::Key_PageDown, "2 / 3 oldal 100%"},
        {Qt::Key_Plus, "2 / 3 oldal 125%"},     {Qt::Key_End, "3 / 3 oldal 125%"},
        {Qt::Key_PageDown, "3 / 3 oldal 125%"}, {Qt::Key_Minus, "3 / 3 oldal 100%"},
        {Qt::Key_Home, "1 / 3 oldal 100%"}};
    for (const auto &[key, shown] : steps) {
        user.press(key);
        EXPECT_EQ(user.text("position") + " " + user.text("zoom"), shown);
    }

    user.press(Qt::CTRL | Qt::Key_P);
    const QList<QStringList> pages = pdfPages(user.desktop.printed.value(0));
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0].first(2), QStringList({"Számviteli politika Árvíztűrő Kft.", "2101:1"}));
    EXPECT_EQ(pages[2].last(2), QStringList({"2101:130", "2024. üzleti év 9. oldal"}));

    user.press(Qt::Key_Escape);
    EXPECT_NE(user.formName(), "preview");
}

TEST_F(Preview, EveryToolIsWholeOnTheScreenAtEachZoom)
{
    enter();
    writeLines(dataSet(), {"1101"});
    // The names follow the order on the screen, as each tool is tested for overlap only against
    // the one before it.
    const QStringList tools{"first",   "previous", "position", "next",    "last",
                            "smaller", "zoom",     "larger",   "nyomtat", "kilep"};
    for (const auto &[zoom, rows] : {std::pair{1.0, 1}, {2.0, 2}}) {
        SCOPED_TRACE(zoom);
        program().nagyitas = zoom;
        user.perform([&] { previewLines(program(), "11", true); });
        const QWidget *form = user.form();
        QSet<int> tops;
        // A null rectangle intersects nothing, so the first tool passes the overlap test.
        QRect before;
        for (const QString &name : tools) {
            const QWidget *tool = user.control(name);
            // A tool's own position is relative to its parent, so it is mapped to the form before
            // places are compared.
            const QRect place(tool->mapTo(form, QPoint()), tool->size());
            EXPECT_GE(tool->width(), tool->sizeHint().width()) << name.toStdString();
            EXPECT_TRUE(form->rect().contains(place)) << name.toStdString();
            EXPECT_FALSE(place.intersects(before)) << name.toStdString();
            tops.insert(place.top());
            before = place;
        }
        EXPECT_EQ(tops.size(), rows);
        const QList<QLabel *> labels = form->findChildren<QLabel *>();
        const QLabel *keys =
            *std::ranges::find_if(labels, [](const QLabel *label) { return label->text().startsWith("PgUp"); });
        // The text may wrap, but the height it needs at its present width must not exceed the
        // height it was given.
        EXPECT_LE(keys->heightForWidth(keys->width()), keys->height());
        user.press(Qt::Key_Escape);
    }
}

TEST_F(Preview, ALayoutThatCannotBeUsedIsNamed)
{
    enter();
    writeLines(dataSet(), {"1101"});
    // In turn: an empty file, unclosed tags, an unknown element, a layout based on itself, a size
    // of nothing, and margins that leave no room.
    for (const char *broken : {"", "<layout><text>", "<layout><tekst/></layout>", "<layout base='nyom1'/>",
                               "<layout size='0'/>", "<layout margins='9 200 9 200'/>"}) {
        Commit(folder).put("reports/nyom1.xml", broken).run();
        user.perform([&] { previewLines(program(), "11", false); });
        EXPECT_THAT(user.acknowledge(), Holds("nyom1.xml: sérült")) << broken;
        EXPECT_NE(user.formName(), "preview");
    }
}

} // namespace
