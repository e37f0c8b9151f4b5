// The six accounting chapters from the first to the last, without the mouse.

#include "output/lines.h"
#include "shell/text.h"
#include "support/programtest.h"

#include <QAction>

namespace {

// flags is the letter that begins the chapter's keys in kesz, as in B01; code finds the chapter in
// csopfej and its print lines in nyom.
struct Link
{
    QString form, flags, code;
    QString focusByPage; ///< where the focus is as each page is reached, the preview last
};

class Chain : public EditionsTest
{
protected:
    // The order is the one in which the program itself opens the forms, as only the first is
    // chosen from the menu. A focus list has one entry more than the chapter has pages: kkonyvk
    // lists seven, for K01 to K06 and the preview.
    QList<Link> links() const
    {
        return {
            {"kbeszkot", "B", "1101",
             is2024()
                 ? "szov1 szov2 mdat2 v4 szov5 szov6 kulf szov7 szov8 szov9 szov10 szov11 szov12 command1"
                 : "szov1 szov2 mdat2 szov4 szov5 szov6 kulf szov7 szov8 szov9 szov10 szov11 szov12 szov13 preview"},
            {"kkonyvk", "K", "2101", "szov1 mikor egy szov4 szov5 szov6 preview"},
            {"kertsz1", "E", "3101",
             "szov1 v1 szov4 szov5 szov6 szov8 szov9 szov10 szov11 szov12 szov13 szov14 v15 varf preview"},
            {"kertsz2", "F", "3201",
             is2024() ? "szov47 v18 v19 k20 k21 v22 szov23 v71 v25 szov25 szov26 szov28 szov30 szov31 szov32 preview"
                      : "szov47 v18 v19 k20 k21 v22 szov23 v25 szov25 szov26 szov28 szov30 szov31 szov32 command1"},
            {"kertsz3", "G", "3301",
             "szov33 szov50 szov34 v26 szov36 szov39 szov40 v41 szov42 szov43 szov44 v44 szov46 command1"},
            {"bizrend", "T", "9101",
             "szov2 szov3 szov4 szov5 szov6 szov7 szov8 szov9 szov10 szov11 szov12 szov13 szov14 command1"},
        };
    }

    /// Enter leads through a page's controls to the first paging button.
    void reachPagingButton()
    {
        // Presses nothing if the focus is already there; the bound ends the loop when the button
        // is never reached. The assertion below returns only from this helper, hence
        // ASSERT_NO_FATAL_FAILURE around the calls.
        for (int presses = 0; presses < 20 && user.focus() != "command1"; ++presses)
            user.press(Qt::Key_Return);
        ASSERT_EQ(user.focus(), "command1");
    }

    // Reads the table afresh on each call, so it sees what was saved in between. The key must have
    // a row.
    bool flag(const QString &key) const
    {
        const Table kesz = dataSet().read("kesz");
        return kesz.find("lap", key)->flag("lkesz");
    }
};

TEST_P(Chain, PagingThroughLeavesFlagsMarksAndPrintLines)
{
    const QString undone = "F03";
    enter();
    user.choose("kbeszkot");

    for (const Link &link : links()) {
        SCOPED_TRACE(link.form.toStdString());
        ASSERT_EQ(user.formName(), link.form);
        EXPECT_TRUE(program().window.menutilt());

        QStringList focus{user.focus()}, pageKeys;
        // The button's caption tells a page from the preview. The key comes from the pages already
        // passed: after two in kertsz2 the next is F03.
        while (user.text("command1") == "Kész / Lapoz") {
            pageKeys.append(link.flags + QString::number(pageKeys.size() + 1).rightJustified(2, u'0'));
            ASSERT_NO_FATAL_FAILURE(reachPagingButton());
            // Tab moves on to the next button, so Return leaves this page without marking it
            // finished.
            if (pageKeys.last() == undone)
                user.press(Qt::Key_Tab);
            user.press(Qt::Key_Return);
            focus.append(user.focus());
        }
        EXPECT_EQ(focus.join(u' '), link.focusByPage);
        // Page flags are not yet stored while the preview is open; they show up after the form is
        // left below.
        EXPECT_FALSE(flag(link.flags + "01"));

        const QStringList preview = user.text("preview").replace(crlf, "\n").split(u'\n');
        ASSERT_NO_FATAL_FAILURE(reachPagingButton());
        user.press(Qt::Key_Tab);
        user.press(Qt::Key_Return);

        for (const QString &key : std::as_const(pageKeys))
            EXPECT_EQ(flag(key), key != undone) << key.toStdString();
        EXPECT_TRUE(flag(link.flags + "99"));
        // One unfinished page keeps the chapter's 00 flag and its menu mark off, though 99 is set
        // all the same.
        EXPECT_EQ(flag(link.flags + "00"), !pageKeys.contains(undone));
        EXPECT_EQ(user.bar(link.form)->isChecked(), !pageKeys.contains(undone));

        EXPECT_TRUE(dataSet().read("csopfej").find("cskod", link.code));
        const QList<Record> lines = linesOf(dataSet().read("nyom"), {link.code});
        ASSERT_GT(lines.size(), 20);
        // The split leaves one piece more than there are print lines.
        ASSERT_EQ(lines.size() + 1, preview.size());
        for (int at = 0; at < lines.size(); ++at) {
            ASSERT_EQ(lines[at].number("sor"), at + 1);
            ASSERT_EQ(lines[at].text("szov1"), memtor(preview[at]));
        }
    }
    EXPECT_EQ(user.formName(), "szr11");
}

TEST_P(Chain, AnAnswerTypedLeadsOnToWhatItBringsUp)
{
    enter();
    user.choose("kertsz2");
    user.click("2.oldal");
    EXPECT_EQ(user.focus(), "v18");
    EXPECT_FALSE(user.control("szov18")->isVisible());
    // The blank before 3 in the expected text matters: it shows that the 3 was taken apart from
    // the 4, since "43 év" would not match.
    user.type("43");
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.focus(), "szov18");
    EXPECT_THAT(user.text("szov18"), Holds(" 3 év alatt lineárisan"));

    user.click("6.oldal");
    user.fill("v22", "3");
    EXPECT_EQ(user.focus(), "szov22");

    // The 2024 edition has an extra page, the one reached at v71, before this one, so page 8
    // becomes 9 and page 11 becomes 12.
    user.click(is2024() ? "9.oldal" : "8.oldal");
    user.type("2");
    EXPECT_EQ(user.focus(), "szov48");

    user.click(is2024() ? "12.oldal" : "11.oldal");
    user.press(Qt::Key_Up);
    EXPECT_EQ(user.focus(), "szov28.alap1");
    user.closeWindow();

    user.choose("kertsz3");
    user.click("3.oldal");
    // As with 43 above, the digits are split: 15 reaches the text as the percentage, without the
    // leading 2.
    user.fill("v35", "215");
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.focus(), "szov35");
    EXPECT_THAT(user.text("szov35"), Holds(" 15%-kal csökken."));
}

FOR_BOTH_EDITIONS(Chain);

} // namespace
