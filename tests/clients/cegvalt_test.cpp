/*
 * Plays a user at the client selection form, in both editions, and checks what that user would
 * see: box texts, focus, messages and whether the program still runs. Clients go into the register
 * before start(), so that the form finds them when it opens. Steps within a test build on the
 * state left by earlier ones, so their order matters.
 */
#include "shell/register.h"
#include "support/programtest.h"

#include <QWindow>

namespace {

const QString noSuchClient = "Ilyen kódú ügyfél nincs!";

class SelectionForm : public EditionsTest
{
protected:
    bool canEnter() const { return user.control("belep")->isEnabled(); }
};

TEST_P(SelectionForm, LooksTheCodeUpAsTheBoxIsLeft)
{
    registerClient({{"ukod", "007"}, {"unev", "Hetedik Bt."}, {"aktev", 2021}});
    start();
    EXPECT_EQ(user.form()->windowTitle(), is2024() ? "Merkavo" : "Merkavo  2018");
    EXPECT_EQ(user.text("vckod") + "|" + user.text("vev"), "|" + QString::number(QDate::currentDate().year()));
    EXPECT_FALSE(canEnter());
    EXPECT_FALSE(user.canChoose("indexel"));

    user.press(Qt::Key_Tab);
    EXPECT_EQ(user.acknowledge(), "Adja meg az ügyfél kódját!");
    // The third digit fills the box and leaves it, so the lookup runs without a key; the lone 7
    // below needs Return and is padded to 007.
    user.type("123");
    EXPECT_EQ(user.acknowledge(), noSuchClient);
    EXPECT_EQ(user.focus(), "vckod");
    EXPECT_TRUE(user.sees("- Ügyfelek"));

    user.type("7");
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.text("vckod") + user.text("vcnev") + user.text("vev"), "007Hetedik Bt.2021");
    EXPECT_EQ(user.focus(), "vev");
    EXPECT_FALSE(user.sees("- Ügyfelek"));
    user.type("2024");
    EXPECT_EQ(user.focus(), "belep");
    user.press(Qt::Key_Tab, 2);
    EXPECT_EQ(user.focus(), "vckod");
}

TEST_P(SelectionForm, TheMouseDoesNotGetPastAnUncheckedCode)
{
    registerClient();
    start();
    EXPECT_EQ(user.text("vckod") + user.text("vcnev"), "001Minta Kft.");
    user.type("9");
    user.click("belep");
    EXPECT_EQ(user.acknowledge(), noSuchClient);
    EXPECT_EQ(user.focus(), "vckod");
    user.click("vev");
    EXPECT_EQ(user.acknowledge(), noSuchClient);
    // The joined text also proves that the name box is empty, since a leftover "Minta Kft." would
    // follow "vckod".
    EXPECT_EQ(user.focus() + user.text("vcnev"), "vckod");

    user.type("001");
    user.click("vckod");
    user.press(Qt::Key_Left);
    // With Left as the last key, the click does not get out of the code box although 001 is
    // registered, and entering stays disabled until Down.
    user.click("vev");
    EXPECT_EQ(user.focus(), "vckod");
    EXPECT_FALSE(canEnter());
    user.press(Qt::Key_Down);
    EXPECT_TRUE(canEnter());
}

TEST_P(SelectionForm, F1TakesTheClientFromThePicker)
{
    registerClient();
    registerClient({{"ukod", "020"}, {"unev", "Huszadik Zrt."}, {"aktev", 2019}});
    start();
    user.type("9");
    user.press(Qt::Key_F1);
    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.focus() + user.text("vcnev"), "vckodMinta Kft.");

    user.press(Qt::Key_F1);
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.text("vckod") + user.text("vcnev") + user.text("vev"), "020Huszadik Zrt.2019");
    user.type("2024");
    EXPECT_EQ(user.text("vev") + user.focus(), "2024belep");
}

TEST_P(SelectionForm, AFreshPickerStillGivesTheKeyboardBackToIt)
{
    start();
    const QWindow *selection = user.form()->windowHandle();
    user.press(Qt::Key_F1);
    user.press(Qt::ALT | Qt::Key_U);
    // Six digits serve two boxes: 077 fills the code, and 123 goes on into the next one.
    user.type("077123");
    user.click("atvesz");
    user.acknowledge();
    user.click("kilep");
    ASSERT_EQ(user.formName(), "gyugyf");
    EXPECT_EQ(user.form()->windowHandle()->transientParent(), selection);
}

TEST_P(SelectionForm, LeavingItOrFailingToOpenItEndsTheProgram)
{
    start();
    user.press(Qt::Key_Escape);
    EXPECT_FALSE(user.isRunning());

    enter();
    // Held until the test ends, so the form cannot open the register and the program has to stop
    // after its message.
    const TableFile held(folder, "ceg", Access::Exclusive);
    user.choose("cegvalt");
    EXPECT_THAT(user.acknowledge(), Holds("másik felhasználó"));
    EXPECT_FALSE(user.isRunning());
}

TEST_P(SelectionForm, SwitchesTheReleaseCheck)
{
    start();
    user.click("Frissítések keresésének kikapcsolása");
    // The caption names the action on offer, so the second start shows the opposite one, taken
    // from the stored flag.
    EXPECT_FALSE(folder.read("beall").record().flag("figyel"));
    start();
    user.click("Frissítések keresésének bekapcsolása");
    EXPECT_TRUE(folder.read("beall").record().flag("figyel"));
    EXPECT_TRUE(user.sees("Frissítések keresésének kikapcsolása"));
}

FOR_BOTH_EDITIONS(SelectionForm);

} // namespace
