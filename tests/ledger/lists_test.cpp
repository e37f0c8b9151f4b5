/*
 * Drives the two lists of accounts, the client's own chart and the mapping of the sample's
 * accounts to it, with the forms that change a row of either. Each test starts from the same five
 * accounts, works by keys and clicks, and then reads the stored tables. The mapping form can open
 * the chart's list as a picker, which gives back a number or a name. Locks held by a test stand
 * for another user.
 */
#include "ledgertest.h"

namespace {

class AccountLists : public LedgerTest
{
protected:
    void SetUp() override
    {
        enter();
        // The stored order differs from the text order, 1100, 12, 3811, 454, 454, that the list
        // shows. Tests count on it: row 2 is 1100, rows 3 and 4 are the two 454, and a new account
        // lands at 5.
        storeChart({{"3811", "Kassza", "1"},
                    {"12", "Ingatlanok", "2"},
                    {"1100", "Jogok", "1"},
                    {"454", "Szállítók", "1"},
                    {"454", "Másodszor", ""}});
    }

    // The key must be in the table, as the result of the search is used unchecked. An account
    // without a mapping reads as "|".
    QString mappingOf(const QString &key) const
    {
        const Record account = *dataSet().read("mfokszam").find("fkod", key);
        return account.text("ffok") + u'|' + account.text("ffoknev");
    }
};
FOR_BOTH_EDITIONS(AccountLists);

TEST_P(AccountLists, TypingSearchesInTextOrder)
{
    user.choose("gyfoksz");
    EXPECT_EQ(currentRow(), "1100|Jogok");
    EXPECT_FALSE(user.sees("Kiválaszt (Enter)"));
    // As text, 2 comes after 12 and before 3811, so the search stops at 3811. The 9 further down
    // comes after every number and stops at the last row.
    user.type("2");
    EXPECT_EQ(currentRow(), "3811|Kassza");
    user.press(Qt::Key_Up);
    EXPECT_EQ(user.focus(), "grid");
    user.type("0.");
    EXPECT_EQ(user.text("vkeres"), "12");
    user.type("9");
    EXPECT_EQ(currentRow(), "454|Másodszor");

    // None of the five numbers has a 9 in it, so there is no row left to change or delete.
    user.press(Qt::ALT | Qt::Key_K);
    user.type("9");
    user.click("OK");
    user.press(Qt::ALT | Qt::Key_M);
    EXPECT_EQ(user.acknowledge(), "Válassza ki a módosítandó főkönyvi számot!");
    user.press(Qt::ALT | Qt::Key_T);
    EXPECT_EQ(user.acknowledge(), "Válassza ki a törlendő adatot!");
}

// Both rows have the number 454, so the number cannot tell which one is meant. The 9 leads to the
// second, and only that one may change or vanish. Its empty kind is shown as the summary kind and
// saved as 2.
TEST_P(AccountLists, ANumberThatStandsTwiceIsChangedAndDeletedByRow)
{
    user.choose("gyfoksz");
    user.type("9");
    user.press(Qt::Key_Return);
    EXPECT_FALSE(user.control("vcskod")->isEnabled());
    EXPECT_EQ(user.focus(), "vcsnev");
    EXPECT_EQ(user.text("vmnev"), "Összesítő számla");
    user.type("Külföldi");
    user.click("Mentés");
    EXPECT_EQ(user.focus(), "grid");
    EXPECT_EQ(storedChart().mid(3), (QStringList{"454|Szállítók|1", "454|Külföldi|2"}));

    user.press(Qt::ALT | Qt::Key_T);
    EXPECT_EQ(user.message(), "Biztosan törölni szeretné a 454 kódú adatot?");
    user.click("Nem");
    user.press(Qt::ALT | Qt::Key_T);
    user.click("Igen");
    EXPECT_EQ(currentRow(), "454|Szállítók");
    EXPECT_EQ(storedChart().mid(3), QStringList{"454|Szállítók|1"});
}

TEST_P(AccountLists, ANewAccountNeedsANumberOfItsOwnWhichIsStoredTrimmed)
{
    user.choose("gyfoksz");
    user.press(Qt::ALT | Qt::Key_U);
    // A missing number is told on leaving the cell, but the focus still moves on. Only saving
    // insists on it.
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.acknowledge(), "Adja meg a főkönyvi számot!");
    EXPECT_EQ(user.focus(), "vcsnev");
    user.click("Mentés");
    EXPECT_EQ(user.acknowledge(), "Főkönyvi szám nélkül nem lehet menteni!");

    // The leading space does not hide that 12 is taken. Leaving the cell only warns, while saving
    // refuses and returns to the number.
    user.type(" 12");
    user.press(Qt::Key_Tab);
    EXPECT_EQ(user.acknowledge(), "Ilyen főkönyvi szám már van!");
    EXPECT_EQ(user.focus(), "vcsnev");
    user.type("Pénztár");
    user.click("Mentés");
    EXPECT_EQ(user.acknowledge(), "Ilyen főkönyvi szám már van!");
    EXPECT_EQ(user.focus(), "vcskod");

    user.fill("vcskod", " 381");
    user.click("Mentés");
    EXPECT_EQ(currentRow(), "381|Pénztár");
    // Stored without its space, and with kind 1, although none was typed.
    EXPECT_EQ(storedChart().mid(5), QStringList{"381|Pénztár|1"});
}

TEST_P(AccountLists, TheKindIsTypedOrTakenFromItsList)
{
    user.choose("gyfoksz");
    user.press(Qt::Key_Return);
    user.click("vszmod");
    user.type("2");
    EXPECT_EQ(user.text("vmnev"), "Összesítő számla");

    // F1 opens the list with the 2 that is there, while a wrong digit or Tab opens it with 1. Down
    // ends on 2 in each case, and Escape takes the choice over just as Enter and Tab do.
    const struct
    {
        Qt::Key opening;
        QString kindThen;
        Qt::Key leaving;
    } cases[] = {{Qt::Key_F1, "2", Qt::Key_Return}, {Qt::Key_3, "1", Qt::Key_Escape}, {Qt::Key_Tab, "1", Qt::Key_Tab}};
    for (const auto &[opening, kindThen, leaving] : cases) {
        user.click("vszmod");
        user.press(opening);
        EXPECT_EQ(user.focus(), "lista");
        EXPECT_EQ(user.text("vszmod"), kindThen);
        user.press(Qt::Key_Down);
        user.press(leaving);
        EXPECT_EQ(user.focus(), "mentes");
        EXPECT_EQ(user.text("vszmod") + user.text("vmnev"), "2Összesítő számla");
        EXPECT_FALSE(user.control("lista")->isVisible());
    }

    // Outside the list Escape gives up the whole change, so the stored kind is still 1.
    user.click("vszmod");
    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.formName(), "gyfoksz");
    EXPECT_EQ(storedChart()[2], "1100|Jogok|1");
}

TEST_P(AccountLists, ALockedChartIsToldAndLeftAlone)
{
    for (const auto &[chart, form] :
         {std::pair("fokszam", "gyfoksz"), std::pair("fokszam", "fokszkep"), std::pair("mfokszam", "gymfoksz")}) {
        // The table is held for one round only, so that the next form meets just its own lock.
        const TableFile held(dataSet(), chart, Access::Exclusive);
        user.choose(form);
        EXPECT_EQ(user.acknowledge(), "Jelenleg másik felhasználó is használja az ügyfél adatait!");
    }
    user.choose("gyfoksz");
    user.press(Qt::Key_Return);
    user.type("Más");
    {
        // The form is open before the lock is taken, so only the saving fails. The form stays open
        // with what was typed.
        const Lock writing = dataSet().lock("fokszam.write", Access::Exclusive);
        user.click("Mentés");
        EXPECT_EQ(user.acknowledge(), "Az adatot más felhasználó használja!");
        EXPECT_EQ(user.formName(), "tkfok");
        EXPECT_EQ(storedChart()[2], "1100|Jogok|1");
    }

    // One Escape for the changed account and one for the list.
    user.press(Qt::Key_Escape, 2);
    user.choose("gymfoksz");
    user.type("381");
    user.press(Qt::Key_Return);
    user.type("3811");
    // Taken only now, because the list and the form must open first.
    const Lock writing = dataSet().lock("mfokszam.write", Access::Exclusive);
    user.click("Mentés");
    EXPECT_EQ(user.acknowledge(), "Az adatot más felhasználó használja!");
    EXPECT_EQ(user.formName(), "tkmfok");
    EXPECT_EQ(mappingOf("381"), "|");
}

TEST_P(AccountLists, AMappingIsPickedSavedAndCleared)
{
    user.choose("gymfoksz");
    user.type("381");
    user.press(Qt::Key_Return);
    user.press(Qt::Key_F1);
    // The picker opens at the first number that does not come before 381 in text order. Deleting
    // is not possible in it: the key brings up no question.
    EXPECT_EQ(currentRow(), "3811|Kassza");
    user.press(Qt::ALT | Qt::Key_T);
    EXPECT_EQ(user.formName(), "gyfoksz");
    user.press(Qt::Key_Return);
    // The picker fills only the cell it was opened from. From the number it gives 3811 and no
    // name, and from the name it gives "Másodszor" without touching the number, so the mapping can
    // join two accounts.
    EXPECT_EQ(user.text("vffok") + user.text("vfnev"), "3811");
    EXPECT_EQ(user.focus(), "vfnev");

    user.press(Qt::Key_F1);
    user.type("9");
    user.click("Kiválaszt (Enter)");
    EXPECT_EQ(user.focus(), "mentes");
    user.press(Qt::Key_Return);
    EXPECT_EQ(currentRow(), "381|Pénztár|3811|Másodszor");
    EXPECT_EQ(mappingOf("381"), "3811|Másodszor");

    // Leaving comes first, while there is still a mapping that it could wrongly clear. Saving the
    // same empty cells then clears it.
    for (const auto &[button, mapping] : {std::pair("Kilép", "3811|Másodszor"), std::pair("Mentés", "|")}) {
        user.press(Qt::ALT | Qt::Key_M);
        user.fill("vffok", "");
        user.fill("vfnev", "");
        user.click(button);
        EXPECT_EQ(mappingOf("381"), mapping);
    }
}

TEST_P(AccountLists, ThePickerGivesOnlyARealAccountWhichMayBeNew)
{
    storeChart({});
    user.choose("gymfoksz");
    user.press(Qt::Key_Return);
    user.type("7");
    // The chart is empty, so Enter has no row to give and must keep the typed 7, as Escape does.
    for (const Qt::Key leaving : {Qt::Key_Escape, Qt::Key_Return}) {
        user.press(Qt::Key_F1);
        user.press(leaving);
        EXPECT_EQ(user.text("vffok"), "7");
    }

    // An account added within the picker becomes its current row, so Enter can give it at once.
    user.press(Qt::Key_F1);
    user.press(Qt::ALT | Qt::Key_U);
    user.type("111");
    user.click("Mentés");
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.text("vffok"), "111");
}

} // namespace
