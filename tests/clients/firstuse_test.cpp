/*
 * Walks through a first session without the mouse: a client is made in the picker, its data set is
 * created on entering, and after leaving, a second start enters it again.
 */
#include "support/programtest.h"

namespace {

using FirstUse = EditionsTest;

TEST_P(FirstUse, MakesAClientEntersLeavesAndEntersAgainByKeyboardAlone)
{
    const QString year = QString::number(GetParam());
    const QString caption = "Merkavo  " + edition().pverzio + "  -  001   Első Kft.   " + year;

    start();
    user.press(Qt::Key_F1);
    user.press(Qt::ALT | Qt::Key_U);
    user.type("001");
    user.press(Qt::Key_Return);
    user.type("Első Kft.");
    // The older edition takes one more Return to reach the save button.
    user.press(Qt::Key_Return, is2024() ? 10 : 11);
    ASSERT_EQ(user.focus(), "mentes");
    user.press(Qt::Key_Return);
    ASSERT_EQ(user.formName(), "gyugyf");
    user.press(Qt::Key_Return);

    EXPECT_EQ(user.text("vcnev"), "Első Kft.");
    user.type(year);
    user.press(Qt::Key_Return);
    EXPECT_THAT(user.acknowledge(), Holds("Szeretné létrehozni?"));
    EXPECT_EQ(program().window.windowTitle(), caption);
    // Kept now because the program has stopped by the time the set is read.
    const Folder entered = program().pkonyv;

    user.press(Qt::ALT | Qt::Key_K); // "Karbantartás", which stands before "Kilépés"
    user.press(Qt::Key_Right);
    user.press(Qt::Key_Return);
    if (!user.message().isEmpty()) // the offer of a backup
        user.press(Qt::Key_Escape);
    ASSERT_FALSE(user.isRunning());
    EXPECT_EQ(entered.read("cegall").record().number("belep"), 0);

    start();
    // Three Returns are enough, as client and year are already filled in and the set exists.
    user.press(Qt::Key_Return, 3);
    EXPECT_EQ(program().window.windowTitle(), caption);
    EXPECT_FALSE(program().window.menutilt());
}

FOR_BOTH_EDITIONS(FirstUse);

} // namespace
