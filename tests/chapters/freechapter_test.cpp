/*
 * Covers chapters that print the user's own texts with no headings around them, and whose
 * proposals can be saved as defaults for other clients too. The first tests check the rendering
 * and the printed lines through the draft. The others work in the window and read the template
 * tables beside it, so that a default saved there, or changed by another workstation, can be
 * followed both ways.
 */
#include "chapters/accounts59/accounts59.h"
#include "chapters/inventory/inventory.h"
#include "output/lines.h"
#include "platform/tables/tablefile.h"
#include "shell/templates.h"
#include "support/drafttest.h"

namespace {

class FreeChapter : public DraftTest
{
protected:
    TableFile templates(const QString &name) const { return {program().pmkonyv, name, Access::Shared}; }
    // Opens the file anew at each call, so it sees a default as soon as it is saved.
    QString savedDefault(const QString &name, const QString &key) const
    {
        return templateText(templates(name).table(), key, 1);
    }
    void saveAsDefault(const QString &reply)
    {
        user.click("Alapértelmezettként elment");
        EXPECT_EQ(user.message(), "Biztosan felül akarja irni az eddigi alapértelmezett szöveget?");
        user.click(reply);
    }
};

TEST_P(FreeChapter, IsItsPagesAndNothingElse)
{
    for (const auto &[chapter, ending] : {std::pair{szr61(), ""}, std::pair{sajat(), "<page>"}}) {
        open(chapter);
        EXPECT_EQ(plain() + rich(), "¶");
        draft().set("szov2", "\r\negy \r\n");
        // The fields between szov2 and szov14 stay blank and leave no gap, and the space after egy
        // is dropped.
        draft().set("szov14", "kettő");
        EXPECT_EQ(plain(), "¶¶egy¶¶kettő¶¶");
        EXPECT_EQ(rich(), QString("[justified 12 normal]{¶egy¶¶kettő¶¶}¶") + ending);
    }
}

TEST_P(FreeChapter, KeepsMoreLinesInOrderThanTheirNumbersCanCount)
{
    QStringList written;
    for (int number = 1; number <= 10'050; ++number)
        written.append(QString::number(number));
    open(sajat()).set("szov1", written.join("\r\n"));
    draft().close();

    QStringList printed;
    for (const Record &line : linesOf(data.read("nyom"), {"81"}))
        printed.append(line.text("szov1"));
    // EXPECT_TRUE on the comparison keeps a failure from printing two lists of over 10,000 lines.
    // An empty line comes before the written ones.
    EXPECT_TRUE(printed == QStringList{""} + written);
}

TEST_P(FreeChapter, ASavedDefaultIsProposedToEveryClient)
{
    enter();
    user.choose("szr61");
    user.click("3.oldal");
    user.fill("szov3", "&G381& szöveg ");
    saveAsDefault("Nem");
    EXPECT_EQ(savedDefault("sz6", "03") + user.focus(), "szov3");
    saveAsDefault("Igen");
    EXPECT_EQ(user.message() + user.focus(), "szov3");
    user.stop();

    enter({{"ukod", "002"}});
    user.choose("szr61");
    user.click("3.oldal");
    EXPECT_EQ(user.text("szov3"), "&G381& szöveg ");
}

TEST_P(FreeChapter, SharesItsDefaultsWithOtherWorkstationsWhileItIsOpen)
{
    enter();
    user.choose("sajat");
    templates("saj").change([](Table &saj) {
        saj.removeIf([](const Record &row) { return row.text("kod") == "01"; });
        setTemplateText(saj, "02", "másiké");
    });

    user.fill("szov1", "enyém");
    user.click("szov1.alap1");
    EXPECT_EQ(user.text("szov1"), "enyém");
    {
        // The lock lives until the end of this block. While it is held the saving is refused and
        // writes nothing; the same request succeeds right after.
        const Lock otherWriter = program().pmkonyv.lock("saj.write", Access::Exclusive);
        saveAsDefault("Igen");
        EXPECT_EQ(user.acknowledge(), "Az állomány foglalt!");
        EXPECT_EQ(user.focus(), "szov1");
        EXPECT_FALSE(templates("saj").table().find("kod", "01"));
    }
    saveAsDefault("Igen");
    // Saving 01 must not write back the table as it was when the form opened, or the other
    // workstation's text for 02 would be lost.
    EXPECT_EQ(savedDefault("saj", "01") + savedDefault("saj", "02"), "enyémmásiké");

    user.click("2.oldal");
    user.click("szov2.alap1");
    EXPECT_EQ(user.text("szov2"), "másiké");

    const int pagingButtonAt = user.control("command1")->x();
    user.click("Nykép");
    EXPECT_FALSE(user.sees("Következő képernyő"));
    EXPECT_EQ(user.text("command1"), "Visszalép");
    EXPECT_EQ(user.control("command1")->x(), pagingButtonAt);
}

FOR_BOTH_EDITIONS(FreeChapter);

} // namespace
