/*
 * Drives the resznyom form in both editions, where a list row chooses the chapters and buttons
 * print or preview them. chooseRow() selects a row by its number in the 2024 edition, and
 * printed() clicks a button and reads back the pages of the first job. With no row chosen, the
 * preview button leads to the form for covers, fedo, which the last test goes through.
 */
#include "outputtest.h"

#include <QListWidget>

namespace {

class PartPrinting : public EditionsTest
{
protected:
    /// From 1, as the 2024 edition counts: the 2020 one lacks row 7.
    void chooseRow(int row)
    {
        const auto *list = user.control<QListWidget>("fej");
        // Row 8 is at index 7 in the 2024 edition but at index 6 in the 2020 one, where row 7
        // leaves no gap.
        const int index = is2024() || row < 7 ? row - 1 : row - 2;
        user.click(list->viewport(), list->visualItemRect(list->item(index)).center());
    }

    /// The pages that the button prints.
    QList<QStringList> printed(const QString &button = "nyomtat_nyom1")
    {
        // Earlier jobs are dropped so that they cannot be taken for this one. When the click
        // prints nothing, the result is an empty list, which bodies() turns into "".
        user.desktop.printed.clear();
        user.click(button);
        return user.desktop.printed.isEmpty() ? QList<QStringList>() : pdfPages(user.desktop.printed.first());
    }

    QStringList codes() const
    {
        QStringList codes;
        for (const Record &row : dataSet().read("nyom"))
            codes.append(row.text("cskod"));
        // Sorting makes the comparison independent of the order in which the table holds its rows.
        codes.sort();
        return codes;
    }
};

TEST_P(PartPrinting, EveryRowPrintsItsOwnLines)
{
    enter({{"bmod", 2}});
    writeEverything(dataSet());
    user.choose("resznyom");
    EXPECT_EQ(user.control<QListWidget>("fej")->count(), is2024() ? 21 : 20);

    // A chapter can belong to several rows: 1101 is printed by rows 2 and 9. Row 1 is not listed,
    // and row 8 has nothing to print.
    const std::pair<int, QString> rows[] = {
        {2, "1101|2101|3101 3201 3301"},
        {3, "9101"},
        {4, szamlarend + " 4101 4201 4301 4401 4501 4601 4701 4801 4901 5001 5101 5201 5301"},
        {5, chart},
        {6, "6101"},
        {7, "7101 7601"},
        {8, ""},
        {9, "1101"},
        {10, "2101"},
        {11, "3101 3201 3301"},
        {12, "4101 4201"},
        {13, "4301"},
        {14, "4401 4501"},
        {15, "4601 4701"},
        {16, "4801"},
        {17, "4901"},
        {18, "5001 5101"},
        {19, "5201"},
        {20, "5301"},
        {21, "8101"}};
    for (const auto &[row, expected] : rows) {
        // In the 2020 edition chooseRow(7) would give index 5, which is row 6, so the row is
        // passed over.
        if (row == 7 && !is2024())
            continue;
        chooseRow(row);
        EXPECT_EQ(bodies(printed()), expected) << row;
    }
    // Of the 20 rows listed, row 8 prints nothing and so asks for no printer, which leaves 19. The
    // 2020 edition lacks row 7 as well.
    EXPECT_EQ(user.desktop.printerDialogs, is2024() ? 19 : 18);
}

TEST_P(PartPrinting, GroupRowsAreRenewedForThePartsThatHaveLines)
{
    enter();
    // Only 2101 has a line in the part of 2001, so 2001 is kept and 2002 added, while 1001, with
    // no other line in its part, goes. 7001 goes in the 2024 edition only.
    writeLines(dataSet(), {"1001", "2001", "2101", "5001", "7001", "9101"});
    // The second opening must give the same codes, so renewing may not double the group rows.
    for (int opening = 0; opening < 2; ++opening) {
        user.choose("resznyom");
        EXPECT_FALSE(user.canChoose("resznyom"));
        EXPECT_EQ(codes().join(u' '), is2024() ? "2001 2002 2101 5001 9101" : "2001 2002 2101 5001 7001 9101");
        user.press(Qt::Key_Escape);
    }
}

TEST_P(PartPrinting, TheFirstTenRowsSetTheStartPageBack)
{
    enter();
    writeEverything(dataSet());
    user.choose("resznyom");
    // Both numbers stand for the tenth place in the list: row 11 of the 2020 edition is at index
    // 9, like row 10 of the 2024 one.
    const int tenth = is2024() ? 10 : 11;

    user.fill("oldal", "12");
    chooseRow(tenth + 1);
    EXPECT_THAT(printed().value(0).join(u' '), Holds(" 12. oldal"));
    chooseRow(tenth);
    EXPECT_THAT(printed().value(0).join(u' '), Holds(" 1. oldal"));

    // The tenth row is still chosen, so closing the form has to leave 1 as the start page although
    // 12 was typed.
    user.fill("oldal", "12");
    user.click("kilep");
    EXPECT_EQ(program().oldal, 1);
}

TEST_P(PartPrinting, PreviewsCancelsAndReportsAFailingPrinter)
{
    enter();
    writeLines(dataSet(), {"1101"});
    user.choose("resznyom");
    // Only 1101 has lines, so this row has nothing to show and the form must stay in front.
    chooseRow(3);
    user.click("nykep_nyom1");
    EXPECT_EQ(user.formName(), "resznyom");

    chooseRow(2);
    user.click("nykep_nyom1");
    EXPECT_EQ(user.formName(), "preview");
    user.press(Qt::Key_Escape);

    if (!is2024()) {
        EXPECT_EQ(bodies(printed("nyomtat_nyom2")), "1101");
        // 864 points are 12 inches, a taller sheet than A4 with its 842 points.
        EXPECT_THAT(pdfInfo(user.desktop.printed.value(0)), Holds("size: 595 x 864 pts"));
    }

    user.desktop.acceptsPrinterDialog = false;
    // Declining the printer dialog is no failure: nothing is printed and nothing is said.
    EXPECT_THAT(printed(), testing::IsEmpty());
    EXPECT_EQ(user.message(), "");

    user.desktop.acceptsPrinterDialog = true;
    // The home folder now names a folder that does not exist, which makes the next print job fail.
    user.desktop.homeFolder += "/missing";
    user.click("nyomtat_nyom1");
    EXPECT_THAT(user.acknowledge(), Holds("A nyomtatás nem sikerült!"));
}

TEST_P(PartPrinting, DoesNotOpenWhileItsTablesAreTaken)
{
    enter();
    for (const char *table : {"ceg", "beall"}) {
        // The exclusive hold ends with each pass of the loop, so either table on its own must keep
        // the form from opening.
        const TableFile held(folder, table, Access::Exclusive);
        user.choose("resznyom");
        EXPECT_EQ(user.acknowledge(), "Jelenleg másik felhasználó is használja az ügyfél adatait!");
        EXPECT_TRUE(user.canChoose("resznyom"));
    }
}

TEST_P(PartPrinting, CoversComeInTheirOrderWithTheWholeAddress)
{
    const QString town = "Jászalsószentgyörgy-Nagykertváros";
    const QString street = "Csokonai Vitéz Mihály körút 128. II/14.";
    enter({{"irszam", "5054"}, {"varos", town}, {"cim", street}, {"adoszam", "12345678142"}});
    user.choose("resznyom");
    user.click("nykep_nyom1");
    ASSERT_EQ(user.formName(), "fedo");
    EXPECT_EQ(user.text("datum"), QString("%1.01.01").arg(edition().year()));
    EXPECT_EQ(user.sees("PÉNZKEZELÉSI SZABÁLYZAT"), is2024());
    EXPECT_THAT(printed("nyomtat"), testing::IsEmpty());

    // The boxes are ticked in another order than the covers are expected in, so the order of the
    // clicks must not count.
    for (const char *box : {"egyeb", "LELTÁROZÁSI SZABÁLYZAT", "SZÁMVITELI POLITIKA"})
        user.click(box);
    // The braces have to reach the cover as typed, for this title is text and not a layout with
    // placeholders.
    user.fill("cim", "Önköltség {unev}");
    // 2024 is a leap year, so February 29 is accepted and February 30 is not.
    user.fill("datum", "20240230");
    EXPECT_EQ(user.acknowledge(), "Érvénytelen dátum!");
    user.fill("datum", "20240229");

    const QList<QStringList> covers = printed("nyomtat");
    const QStringList titles{"SZÁMVITELI POLITIKA", "LELTÁROZÁSI SZABÁLYZAT", "Önköltség {unev}"};
    ASSERT_EQ(covers.size(), titles.size());
    for (int i = 0; i < titles.size(); ++i) {
        EXPECT_THAT(covers[i], testing::IsSupersetOf({titles[i], QString("2024.02.29.")}));
        EXPECT_THAT(covers[i].join(u' '), Holds("Minta Kft. 5054 " + town + ", " + street + " Adószám: 12345678-1-42"));
    }
    // With a default printer the covers are printed without a dialog, and without one the dialog
    // has to come up.
    EXPECT_EQ(user.desktop.printerDialogs, 0);
    user.desktop.hasDefaultPrinter = false;
    user.click("nyomtat");
    EXPECT_EQ(user.desktop.printerDialogs, 1);

    // The three previews come one after another: each Escape brings the next, and the last leads
    // back to the form.
    user.click("nykep");
    for (int i = 0; i < titles.size(); ++i) {
        EXPECT_EQ(user.formName(), "preview");
        user.press(Qt::Key_Escape);
    }
    EXPECT_EQ(user.formName(), "fedo");
}

FOR_BOTH_EDITIONS(PartPrinting);

} // namespace
