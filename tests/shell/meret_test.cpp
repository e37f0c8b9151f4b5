/*
 * Tests the form that edits the zoom factor, kept as novel in the beall table and as nagyitas in
 * the running program. The tests start with 1.5 stored, work the form through user and then
 * compare both places. Much depends on who holds beall: the form keeps it open, must let go when
 * the tables are closed, and must not save over settings that it could not read.
 */
#include "platform/tables/fileerror.h"
#include "settingstest.h"

namespace {

class Meret : public SettingsTest
{
protected:
    void SetUp() override
    {
        // The factor is stored before the start, which reads it. Being different from the default
        // of 1, it shows whether a value was really read.
        store({{"novel", 1.5}});
        start();
    }

    bool beallIsHeld() const
    {
        try {
            // The temporary closes the table again at once, so asking leaves nothing held. Any
            // FileError counts as held, which is why the table must exist; store() sees to that.
            TableFile(folder, "beall", Access::Shared, Folder::AtOnce);
            return false;
        } catch (const FileError &) {
            return true;
        }
    }

    const QString save = "Nagyítás értékének mentése";
    const QString saveDefault = "Alapértelmezett méret visszaállítása";
};

TEST_P(Meret, SavesTheFactorOrTheDefault)
{
    user.choose("meret");
    EXPECT_TRUE(beallIsHeld());
    EXPECT_EQ(user.text("vnovel"), "1,50");
    user.type("1.2");
    user.click(save);
    EXPECT_EQ(user.formName(), "foprog");
    EXPECT_FALSE(beallIsHeld());
    EXPECT_EQ(beall().real("novel"), 1.2);
    EXPECT_EQ(program().nagyitas, 1.2);

    user.choose("meret");
    user.click(saveDefault);
    EXPECT_EQ(user.text("vnovel"), "1,00");
    // The default was saved by the click above. This value is only typed, and leaving by the exit
    // button must discard it.
    user.fill("vnovel", "2");
    user.click("Kilépés");
    EXPECT_EQ(beall().real("novel"), 1);
    EXPECT_EQ(program().nagyitas, 1);
}

TEST_P(Meret, StepsWithinTheRangeAndRefusesWhatIsOutsideIt)
{
    user.choose("meret");
    // Six steps of 0.1 from 1.5 would reach 2.1; the field stops at 2.
    user.press(Qt::Key_Up, 6);
    EXPECT_EQ(user.text("vnovel"), "2,00");
    user.click("down");
    EXPECT_EQ(user.text("vnovel"), "1,90");
    // Twelve steps down from 1.9 would reach 0.7; the field stops at 0.8.
    user.press(Qt::Key_Down, 12);
    EXPECT_EQ(user.text("vnovel"), "0,80");

    // The first two lie just outside the range, one with a comma and one with a point. "nan"
    // matters because a NaN is neither below 0.8 nor above 2.
    for (const QString wrong : {"0,7", "2.1", "", "nan"}) {
        user.fill("vnovel", wrong);
        user.click(save);
        EXPECT_EQ(user.form()->windowTitle(), "Hibás adat!");
        EXPECT_EQ(user.acknowledge(), "A nagyítás (kicsinyítés) mértéke 0.8 és 2 között lehet!");
        EXPECT_EQ(user.focus(), "vnovel");
    }
    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.formName(), "foprog");
    EXPECT_EQ(beall().real("novel"), 1.5);
}

TEST_P(Meret, PreviewsOnItselfAndComesBack)
{
    user.choose("meret");
    const QSize designed = user.form()->size();
    EXPECT_EQ(user.form()->font().pointSize(), 10);
    user.fill("vnovel", "2");
    user.click("Megtekintés");
    // The preview doubles the form's own font, from 10 to 20 points, and leaves the program's
    // nagyitas alone, as the last check shows.
    EXPECT_EQ(user.form()->font().pointSize(), 20);
    EXPECT_EQ(user.text("vnovel2"), "2,00");
    EXPECT_FALSE(user.control("vnovel")->isEnabled());
    EXPECT_FALSE(user.sees("Megtekintés") || user.sees(saveDefault));

    user.press(Qt::Key_Return);
    EXPECT_EQ(user.form()->size(), designed);
    EXPECT_EQ(user.text("vnovel2"), "1,00");
    EXPECT_FALSE(user.sees("Nézet visszaállítása"));
    EXPECT_EQ(program().nagyitas, 1.5);
}

TEST_P(Meret, SavesNothingWhenItOpenedWithoutTheSettings)
{
    {
        // Even a shared opening elsewhere keeps the form from getting the table.
        const TableFile elsewhere(folder, "beall", Access::Shared);
        user.choose("meret");
        EXPECT_EQ(user.acknowledge(), dataInUse);
    }
    EXPECT_EQ(user.text("vnovel"), "1,00");
    // The table is free again by now, but the 1,00 shown was never read from it, so both buttons
    // must still refuse.
    for (const QString &button : {save, saveDefault}) {
        user.click(button);
        EXPECT_EQ(user.acknowledge(), "Az állomány foglalt!");
        EXPECT_EQ(user.formName(), "meret");
    }
    EXPECT_EQ(beall().real("novel"), 1.5);
    EXPECT_EQ(program().nagyitas, 1.5);
}

TEST_P(Meret, LetsGoOfTheSettingsForTheNextFormAndStillSaves)
{
    user.choose("meret");
    // The form's second opening must not be blocked by the hold of its first; it reads 1,50 again.
    user.choose("meret");
    EXPECT_EQ(user.text("vnovel"), "1,50");

    user.perform([&] { program().window.allbe(); });
    EXPECT_FALSE(beallIsHeld());
    // Another field changes while the form is open without the table. Saving must then write novel
    // alone and keep this "007".
    store({{"cegkod", "007"}});
    user.click(saveDefault);
    EXPECT_FALSE(beallIsHeld());
    EXPECT_EQ(beall().real("novel"), 1);
    EXPECT_EQ(beall().text("cegkod"), "007");
}

FOR_BOTH_EDITIONS(Meret);

} // namespace
