/*
 * Works the client picker by keyboard and mouse: opening position, search by name and by code,
 * deletion and renumbering. The tests fill the register and lay out year folders named by client
 * code and two-digit year, so 00524 is client 005 in 2024. They then compare both with what the
 * picker reports. A refused operation must leave register and folders as they were.
 */
#include "classes/look.h"
#include "clients/dataset.h"
#include "pickertest.h"

#include <QDir>

namespace {

const QString inUse = "Jelenleg másik felhasználó is használja az ügyfél adatait!";
const QString deleted = "Az adatok törlése sikeresen befejeződött!";

class Picker : public PickerTest
{
protected:
    void addClients() const
    {
        // The rows are added out of order on purpose of the two sortings: by code they run 002,
        // 005, 010, 020, by name Ábel, kefe, Kovács, Zebra.
        addRow("010", "Kovács Bt.");
        addRow("002", "Zebra Kft.");
        addRow("005", "Ábel és Társa");
        addRow("020", "kefe Zrt.");
    }

    void addFolders(const QStringList &names) const
    {
        // Each folder gets a cegall.dbf that holds the folder's own original name instead of a
        // table, so a test can tell after a move where the file came from.
        Commit commit(folder);
        for (const QString &name : names)
            commit.put(name + "/cegall.dbf", name.toUtf8());
        commit.run();
    }

    // The pattern leaves out the program's own tables, and the list comes sorted by name.
    QStringList folders() const { return QDir(folder.path()).entryList({"0*"}); }

    /// From the deletion form: the question and the answer to "Igen".
    QString deleteTyped(const QString &year)
    {
        // An empty year asks for all data of the client together with its row in the register.
        user.fill("ev", year);
        user.click("Törlés");
        const QString question = user.acknowledge();
        return question + " " + user.acknowledge();
    }

    QString renumberTo(const QString &code)
    {
        user.fill("ujkod", code);
        user.click("Átsorszámoz");
        return user.acknowledge();
    }
};

TEST_P(Picker, OpensOnTheCodeOrTheNextAndGivesOnlyWhatIsChosen)
{
    addClients();
    // No code opens on the first row, 005 on itself, 006 on the next higher code, and 999, beyond
    // the end, on the last row.
    for (const auto &[code, expected] : {std::pair("", "002"), {"005", "005"}, {"006", "010"}, {"999", "020"}}) {
        pick(code);
        EXPECT_EQ(user.focus(), "vkeres");
        EXPECT_EQ(user.text("vkeres"), "");
        user.press(Qt::Key_Return);
        EXPECT_EQ(picked, expected);
    }
    pick();
    user.press(Qt::Key_Escape);
    EXPECT_EQ(picked, std::nullopt);

    pick();
    auto *grid = user.control<QTableView>("grid");
    // Row 2 counts from zero, so in code order this is the third client, 010.
    user.doubleClick(grid->viewport(), grid->visualRect(grid->model()->index(2, 1)).center());
    EXPECT_EQ(picked, "010");
}

TEST_P(Picker, FindsByNameAsItIsTyped)
{
    addClients();
    pick();
    // Looked up anew at every call, as the colour changes when the focus moves into the grid.
    const auto marking = [this] { return user.control<QTableView>("grid")->palette().highlight().color(); };
    EXPECT_EQ(marking(), colours::navy);
    user.press(Qt::Key_Down);
    EXPECT_EQ(user.text("vkeres"), "ÁBEL ÉS TÁRSA"); // still in code order
    EXPECT_EQ(user.text("vkeres2"), "ÁBEL ÉS TÁRSA");

    user.press(Qt::Key_Tab);
    EXPECT_EQ(user.focus(), "grid");
    EXPECT_EQ(marking().alpha(), 0);
    user.type("k");
    // From here the list is in name order: "k" stops at kefe, "ko" at Kovács, and an emptied
    // search goes back to Ábel, the first name, above which Up cannot go.
    EXPECT_EQ(current(), "020");
    user.type("o");
    EXPECT_EQ(user.text("vkeres"), "KO");
    EXPECT_EQ(current(), "010");
    user.press(Qt::Key_Backspace, 2);
    EXPECT_EQ(current(), "005");
    user.press(Qt::Key_Up);
    EXPECT_EQ(current(), "005");
    // No name begins with "zs", and the list stands on Zebra, the last one by name.
    user.fill("vkeres", "zs");
    EXPECT_EQ(current(), "002");

    user.press(Qt::Key_Tab);
    user.press(Qt::Key_Up);
    EXPECT_EQ(user.text("vkeres"), "KOVÁCS BT.");
    user.press(Qt::Key_Tab);
    EXPECT_EQ(user.focus(), "vkeres");
    EXPECT_EQ(user.text("vkeres"), "");
    // Returning to the search box empties it but does not move the current row.
    EXPECT_EQ(current(), "010");
}

TEST_P(Picker, FindsByCodeAndMayEndPastTheLastRow)
{
    addClients();
    pick();
    user.type("z");
    for (const auto &[typed, expected] : {std::pair(" 006", "010"), {"021", ""}}) {
        user.press(Qt::ALT | Qt::Key_K);
        EXPECT_TRUE(user.sees("Ügyfélkód:"));
        user.type(typed);
        user.press(Qt::Key_Return, 2);
        // After 021 there is no current row at all, unlike opening with 999, which falls back to
        // 020. Changing is therefore refused, and Up leads back to the last client.
        EXPECT_EQ(current(), expected);
        EXPECT_EQ(user.focus(), "grid");
    }
    user.press(Qt::ALT | Qt::Key_M);
    EXPECT_EQ(user.acknowledge(), "Válassza ki a módosítandó ügyfelet!");
    user.press(Qt::Key_Up);
    EXPECT_EQ(current(), "020");
}

TEST_P(Picker, WithoutClientsNothingCanBeChosenOrChanged)
{
    pick();
    user.press(Qt::Key_Down);
    user.type("a");
    user.press(Qt::ALT | Qt::Key_T);
    EXPECT_EQ(user.acknowledge(), "Válassza ki a törlendő ügyfelet!");
    user.click("Átsorszámozás");
    EXPECT_EQ(user.acknowledge(), "Válassza ki az átsorszámozandó ügyfelet!");
    user.click("vkeres");
    // A marker, so that the empty result below proves that Return closed the picker with nothing
    // chosen.
    picked = "not yet";
    user.press(Qt::Key_Return);
    EXPECT_EQ(picked, std::nullopt);
}

TEST_P(Picker, DeletesOneYearAndNoOtherCenturys)
{
    addClients();
    addFolders({"00523", "00524"});
    QDir(folder.path()).mkdir("00522");
    pick("005");
    user.press(Qt::ALT | Qt::Key_T);

    // 1924 and 2124 end in the same two digits as the existing 00524 and must not reach it. 2022
    // has a folder, but one without cegall.dbf, and 2025 has none.
    for (const char *year : {"1924", "2124", "24", "0", "2022", "2025"})
        EXPECT_THAT(deleteTyped(year), Holds("Nincs ilyen adat!")) << year;
    {
        const Lock elsewhere = holdDataSet(folder, "00524");
        EXPECT_THAT(deleteTyped("2024"), Holds(inUse));
    }
    EXPECT_EQ(folders(), QStringList({"00522", "00523", "00524"}));

    EXPECT_EQ(deleteTyped("2024"), "Biztosan törölni akarja a 005 kódú ügyfél 2024 évi adatait? " + deleted);
    EXPECT_EQ(folders(), QStringList({"00522", "00523"}));
    user.click("Kilép");
    EXPECT_EQ(current(), "005");
}

TEST_P(Picker, DeletesAClientWithExactlyItsFoldersOrNothing)
{
    addClients();
    addFolders({"00523", "00524", "005ab", "0052", "005241", "01024"});
    // One link looks like a year folder of client 005, the other lies inside a real one. The first
    // must stay, the second goes with its folder, and in both cases the target 01024 keeps its
    // file.
    QFile::link(folder.pathOf("01024"), folder.pathOf("00525"));
    QFile::link(folder.pathOf("01024"), folder.pathOf("00524/link"));
    const QStringList before = folders();
    pick("005");
    user.press(Qt::ALT | Qt::Key_T);

    user.click("Törlés");
    user.click("Nem");
    {
        // One year in use elsewhere blocks the whole deletion, so 00523 has to survive as well.
        const Lock elsewhere = holdDataSet(folder, "00524");
        EXPECT_THAT(deleteTyped(""), Holds(inUse));
    }
    EXPECT_EQ(folders(), before);
    EXPECT_EQ(stored("005").text("unev"), "Ábel és Társa");

    EXPECT_EQ(deleteTyped(""), "Biztosan törölni akarja a 005 kódú ügyfél összes adatát? " + deleted);
    EXPECT_EQ(folders(), QStringList({"0052", "005241", "00525", "005ab", "01024"}));
    EXPECT_TRUE(folder.hasFile("01024/cegall.dbf"));
    EXPECT_EQ(folder.read("ceg").size(), 3);
    EXPECT_EQ(current(), "002");
    EXPECT_EQ(user.focus(), "grid");
}

TEST_P(Picker, KeepsADataSetThatHoldsAFolderOfTheUsers)
{
    addClients();
    addFolders({"00523", "00524", "00524/iratok"});
    pick("005");
    user.press(Qt::ALT | Qt::Key_T);

    // The refusal names the inner folder, and it holds for the single year and for the whole
    // client; in the latter case 00523 stays too.
    for (const char *year : {"2024", ""})
        EXPECT_THAT(deleteTyped(year), Holds("00524/iratok")) << year;
    EXPECT_EQ(folders(), QStringList({"00523", "00524"}));
    EXPECT_TRUE(folder.hasFile("00524/iratok/cegall.dbf"));
    EXPECT_EQ(stored("005").text("unev"), "Ábel és Társa");
}

TEST_P(Picker, RenumbersTheRowAndTheFoldersTogetherOrNotAtAll)
{
    addClients();
    addFolders({"00523", "00524", "005ab", "00824"});
    const QStringList before = folders();
    pick("005");
    user.click("Átsorszámozás");

    EXPECT_EQ(renumberTo(""), "Adja meg az ügyfél kódját!");
    // Codes are padded before the comparison, so 5 is the client's own 005 and 10 is 010.
    EXPECT_EQ(renumberTo("5"), "Ilyen kódú ügyfél már van!");
    EXPECT_EQ(renumberTo("10"), "Ilyen kódú ügyfél már van!");
    // No client has code 008, but the folder 00824 would be in the way of 00524.
    EXPECT_THAT(renumberTo("8"), Holds("00824"));
    // The first name is a folder to be moved, the second its destination, which does not exist yet
    // but can be held already.
    for (const char *name : {"00524", "00724"}) {
        const Lock elsewhere = holdDataSet(folder, name);
        EXPECT_EQ(renumberTo("7"), inUse);
    }
    EXPECT_EQ(folders(), before);
    EXPECT_EQ(stored("005").text("unev"), "Ábel és Társa");

    EXPECT_EQ(renumberTo("7"), "Az ügyfél átsorszámozása sikeresen befejeződött!");
    EXPECT_EQ(folders(), QStringList({"005ab", "00723", "00724", "00824"}));
    // The old name inside shows that this is the former 00523, moved with its contents.
    EXPECT_EQ(folder.readFile("00723/cegall.dbf"), "00523");
    EXPECT_EQ(stored("007").text("unev"), "Ábel és Társa");
    EXPECT_EQ(current(), "007");
}

TEST_P(Picker, TheEnteredClientIsNeitherDeletedNorRenumbered)
{
    enter();
    pick("001");
    user.press(Qt::ALT | Qt::Key_T);
    EXPECT_EQ(user.acknowledge(), "A megnyitott ügyfél adatai nem törölhetők!");
    user.click("Átsorszámozás");
    EXPECT_EQ(user.acknowledge(), "A megnyitott ügyfél nem sorszámozható át!");
    EXPECT_EQ(user.formName(), "gyugyf");
}

FOR_BOTH_EDITIONS(Picker);

} // namespace
