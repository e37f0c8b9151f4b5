/*
 * Fills in the client form as a user would and compares the stored register row with what was
 * typed, defaulted or taken over from a bookkeeping program. The form is reached through the
 * picker, for a new client or an existing one, or from the menu for the entered client. Tests of
 * the take-over first write a cegek table into the simulated home folder. Others change the
 * register while the form is open, to see that saving respects it.
 */
#include "pickertest.h"
#include "platform/tables/xbase.h"

#include <QApplication>
#include <QPushButton>
#include <QStringEncoder>
#include <QTimer>

namespace {

QString joined(const Record &row, const QStringList &columns)
{
    QStringList values;
    for (const QString &column : columns)
        values.append(row.text(column));
    return values.join(u'|');
}

class ClientForm : public PickerTest
{
protected:
    void openNew()
    {
        pick();
        user.press(Qt::ALT | Qt::Key_U);
    }

    void open(const QString &code)
    {
        pick(code);
        user.press(Qt::ALT | Qt::Key_M);
    }

    // Paths on C: are looked up directly in this folder, those on D: under drives/D, without
    // regard to upper and lower case.
    Folder home() const { return Folder(user.desktop.home()); }

    /// A bookkeeping program's client file with client 123, its name in the given code page.
    void putCegek(const QString &path, const char *codePage, const Cells &types) const
    {
        const Cells cells =
            Cells{{"vkod", "123"},   {"vnev", "############"},   {"irszam", "9021"},           {"helyseg", "Pest"},
                  {"utca", "Arany"}, {"kozter", "utca"},         {"hazszam", " 5."},           {"epulet", ""},
                  {"ajto", "2"},     {"adoszam", "12345678208"}, {"cegjegyz", "08-09-012345"}, {"kshszam", "777"}}
            + types;
        QList<Field> fields;
        for (const auto &cell : cells)
            fields.append(Field::text(cell.first, 20));
        Table cegek("cegek", fields);
        cegek.append(cells);
        // The name has 12 characters, one byte each in these code pages, exactly like the 12
        // number signs it replaces. The record length and the place of every later field therefore
        // stay right.
        const QByteArray name = QStringEncoder(codePage)(u"Őrült Tűz Bt");
        Commit(home()).put(path, toImage(cegek).dbf.replace("############", name)).run();
    }
};

TEST_P(ClientForm, MakesAClientByKeyboard)
{
    openNew();
    EXPECT_FALSE(user.control("atvesz")->isVisible());
    user.type("7");
    // The first Return leaves the short code, which becomes 007; the second passes the next box
    // empty, and typing goes on in the name.
    user.press(Qt::Key_Return, 2);
    user.type("Új Kft.");
    user.press(Qt::Key_Return);
    // Four digits fill the postcode, so the rest of the text lands in the town box.
    user.type("1011Budapest");
    user.press(Qt::Key_Return);
    user.type("Fő u. 1.");
    user.press(Qt::Key_Return);
    // Eleven digits fill the tax number and pass the focus on, so the next ten go into cegjegy.
    // The hyphens are for display and are not stored.
    user.type("12345678142");
    user.type("0109123456");
    EXPECT_EQ(user.text("adoszam"), "12345678-1-42");
    user.press(Qt::Key_Return, 2);
    // One digit goes into each box: bmod 2, ermod16 3 and merleg 4. The older edition has ermod in
    // between, which takes the extra 2.
    user.type(is2024() ? "234" : "2234");
    EXPECT_EQ(user.focus(), "mentes");
    user.press(Qt::Key_Return);

    EXPECT_EQ(joined(stored("007"), {"unev", "irszam", "varos", "cim", "adoszam", "cegjegy", "attip", "bmod", "ermod",
                                     "ermod16", "merleg", "ktip", "kmeghajt", "utv"}),
              QString(R"(Új Kft.|1011|Budapest|Fő u. 1.|12345678142|0109123456|K|2|%1|3|4|1|C:|C:\FENTORAX\)")
                  .arg(is2024() ? "" : "2"));
    EXPECT_EQ(stored("007").number("aktev"), QDate::currentDate().year());
    EXPECT_EQ(user.focus(), "grid");
    user.press(Qt::Key_Return);
    EXPECT_EQ(picked, "007");
}

TEST_P(ClientForm, RefusesAnEmptyOrTakenCodeOnLeavingAndOnSaving)
{
    addRow("007", "Régi");
    openNew();
    for (const auto &[code, refusal] :
         {std::pair("", "Adja meg az ügyfél kódját!"), {"7", "Ilyen kódú ügyfél már van!|Adjon meg más kódot!"}}) {
        user.type(code);
        user.press(Qt::Key_Tab);
        EXPECT_EQ(user.acknowledge(), refusal);
        EXPECT_EQ(user.focus(), "ukod");

        // Tab, a click on another box and saving must all run the same check and bring the focus
        // back to the code.
        user.click("unev");
        EXPECT_EQ(user.acknowledge(), refusal);
        user.click("Mentés");
        EXPECT_EQ(user.acknowledge(), refusal);
        EXPECT_EQ(user.focus(), "ukod");
    }
    // Leaving by this button is allowed although the code in the box is still refused.
    user.click("Kilép");
    EXPECT_EQ(user.formName(), "gyugyf");
    EXPECT_EQ(folder.read("ceg").size(), 1);
}

TEST_P(ClientForm, AFailedSaveLeavesNoRowAndTheFormOpen)
{
    openNew();
    user.type("007");
    {
        // Someone else holds the write lock for the length of this block, so saving has to give up
        // with a message, and no row may appear.
        const Lock elsewhere = folder.lock("ceg.write", Access::Exclusive);
        // While the lock is tried again, the program shows that it is busy.
        std::optional<Qt::CursorShape> whileWaiting;
        QObject::connect(user.control<QPushButton>("mentes"), &QPushButton::pressed, [&] {
            QTimer::singleShot(0, [&] {
                const QCursor *cursor = QApplication::overrideCursor();
                whileWaiting = cursor ? cursor->shape() : Qt::ArrowCursor;
            });
        });
        user.click("Mentés");
        EXPECT_EQ(user.acknowledge(), "Az adatokat más felhasználó használja!");
        EXPECT_EQ(whileWaiting, Qt::WaitCursor);
        EXPECT_FALSE(QApplication::overrideCursor());
    }
    EXPECT_TRUE(folder.read("ceg").isEmpty());

    // The code was free when the form first accepted it, so saving must look again and leave the
    // other row untouched.
    addRow("007", "A másik gépről");
    user.click("Mentés");
    EXPECT_THAT(user.acknowledge(), Holds("már van"));
    EXPECT_EQ(stored("007").text("unev"), "A másik gépről");
}

TEST_P(ClientForm, SavingKeepsWhatTheUserHasNotChanged)
{
    // Adds a column that the form does not know; its content has to survive a save.
    TableFile(folder, "ceg", Access::Shared).change([](Table &ceg) { ceg.addColumn(Field::text("telefon", 12)); });
    addRow("007", "Régi",
           {{"bmod", 0}, {"merleg", 0}, {"utv", ""}, {"telefon", "123"}, {"cegjegy", "Cg.01"}, {"aktev", 2019}});
    open("007");
    EXPECT_EQ(user.focus(), "unev");
    EXPECT_FALSE(user.control("ukod")->isEnabled());
    // Changed behind the open form, which was loaded with 2019; saving must not write the old year
    // back.
    TableFile(folder, "ceg", Access::Shared).change([](Table &ceg) { ceg.record().set("aktev", 2021); });

    user.fill("ermod16", "5");
    EXPECT_EQ(user.acknowledge(), "Válasszon a megadott pontok közül!");
    EXPECT_EQ(user.focus(), "ermod16");
    user.type("2");
    user.press(Qt::Key_Escape); // not in a digit box
    user.click("Mentés");
    // The typed 2 is stored, bmod goes from 0 to 1 and the empty utv gets its closing backslash.
    // The rest stays, even merleg 0 and "Cg.01", which is not in the form's digit layout.
    EXPECT_EQ(joined(stored("007"), {"bmod", "ermod16", "merleg", "utv", "telefon", "cegjegy", "aktev"}),
              R"(1|2|0|\|123|Cg.01|2021)");
}

TEST_P(ClientForm, AltMSavesFromAnyBoxOnceTheBoxLetsGo)
{
    addRow("007", "Régi");
    open("007");
    user.fill("ermod16", "5");
    user.press(Qt::ALT | Qt::Key_M);
    // The shortcut does not go round the check of the box: 5 is refused and the form stays open.
    EXPECT_EQ(user.acknowledge(), "Válasszon a megadott pontok közül!");
    EXPECT_EQ(user.formName(), "tkugyf");

    user.type("2");
    user.fill("unev", "Új név");
    user.press(Qt::ALT | Qt::Key_M);
    EXPECT_EQ(user.formName(), "gyugyf");
    EXPECT_EQ(joined(stored("007"), {"unev", "ermod16"}), "Új név|2");
}

TEST_P(ClientForm, ANewClientOfASharedRegisterHasTheOlderTypeToo)
{
    // With the older column present, a new row must get 1 there rather than stay at 0, also in the
    // edition whose form has no box for it.
    TableFile(folder, "ceg", Access::Shared).change([](Table &ceg) { ceg.addColumn(Field::number("ermod", 1)); });
    openNew();
    user.type("007");
    user.click("Mentés");
    EXPECT_EQ(stored("007").number("ermod"), 1);
}

TEST_P(ClientForm, TakesOverFromTheDosProgram)
{
    putCegek("drives/D/delmora/CEGEK.DBF", "IBM852",
             {{"merleg", "B"}, {"erkim16", "F"}, {"merleg16", "M"}, {"erkim", "FA"}});
    openNew();
    // As with typing by hand, 007 fills the first box and 123 the second, and a filled take-over
    // code leads on to the kind of program.
    user.type("007123");
    EXPECT_EQ(user.focus(), "ktip");
    user.press(Qt::Key_Return);
    // The single letter is enough for the drive: it becomes "D:" and the focus moves on to the
    // take-over button.
    user.type("d");
    EXPECT_EQ(user.focus(), "atvesz");
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.focus(), "bmod");
    EXPECT_EQ(user.text("unev"), "Őrült Tűz Bt");
    // Taking over fills the form alone. The register has no row until saving, while the program's
    // folder already has its copy of cegek with the name correctly decoded.
    EXPECT_TRUE(folder.read("ceg").isEmpty());
    EXPECT_EQ(folder.read("cegek").record().text("vnev"), "Őrült Tűz Bt");

    user.click("Mentés");
    // The address is put together from its parts: "Arany", "utca", " 5.", an empty one and "2"
    // give "Arany utca 5. 2". The hyphens of the registration number are dropped, and the letter
    // codes become digits.
    EXPECT_EQ(
        joined(stored("007"), {"irszam", "varos", "cim", "adoszam", "cegjegy", "ksh", "ermod16", "merleg", "kmeghajt"}),
        "9021|Pest|Arany utca 5. 2|12345678208|0809012345|777|2|4|D:");
    EXPECT_EQ(stored("007").number("ermod"), is2024() ? 0 : 3);
    EXPECT_EQ(current(), "007");
    EXPECT_EQ(user.focus(), "vkeres"); // a fresh picker
    user.press(Qt::Key_Return);
    EXPECT_EQ(picked, "007");
}

TEST_P(ClientForm, TakesOverFromTheWindowsProgramOrSaysWhyNot)
{
    putCegek("konyv/cegek.dbf", "windows-1250", {{"merleg", "B"}});
    Commit(home()).put("rossz/cegek.dbf", "junk").run();
    addRow("007", "Régi", {{"attip", "E"}, {"atkod", "124"}, {"ktip", 2}, {"ksh", "1"}, {"merleg", 3}});
    open("007");
    // Down leads from the path box to the take-over button, which Return then presses.
    const auto takeOverFrom = [&](const QString &path) {
        user.fill("utv", path);
        user.press(Qt::Key_Down);
        user.press(Qt::Key_Return);
    };

    // Three different failures: no file at that path, a file that is not a table, and a readable
    // table without client 124.
    takeOverFrom(R"(C:\nincs)");
    EXPECT_EQ(user.acknowledge(), "Nincsenek könyvelési adatok a gépen!");
    takeOverFrom(R"(C:\rossz)");
    EXPECT_THAT(user.acknowledge(), Holds("Az állományok foglaltak, az átvétel sikertelen!"));
    takeOverFrom(R"(C:\KONYV)");
    EXPECT_EQ(user.acknowledge(), "Nincs 124 kódú ügyfél a könyvelésben!");
    EXPECT_EQ(user.focus(), "unev");

    // Saving adds a backslash, so 30 characters become 31 and exceed the limit.
    user.fill("utv", QString(30, u'x'));
    user.click("Mentés");
    EXPECT_THAT(user.acknowledge(), Holds("legfeljebb 30 karakter"));

    user.fill("atkod", "123");
    takeOverFrom(R"(C:\KONYV)");
    EXPECT_EQ(user.focus(), "ksh");
    user.click("Mentés");
    // The name is replaced, but ksh 1 and merleg 3 remain the row's own although the source has
    // 777 and B.
    EXPECT_EQ(joined(stored("007"), {"unev", "ksh", "merleg", "utv"}), R"(Őrült Tűz Bt|1|3|C:\KONYV\)");
}

TEST_P(ClientForm, OnlyTheEnteredClientSetsTheCaptionAndTheImportFolder)
{
    addRow("002", "Másik", {{"atkod", "999"}});
    enter({{"attip", "K"}, {"ktip", 1}, {"kmeghajt", "C:"}});
    user.choose("tkugyf");
    // The menu is blocked as long as the form is open and is released by saving.
    EXPECT_TRUE(program().window.menutilt());
    user.type("Új név");
    user.fill("atkod", "123");
    user.click("Mentés");
    EXPECT_FALSE(program().window.menutilt());
    // For the entered client the new name also goes into its open data set.
    EXPECT_EQ(dataSet().read("cegall").record().text("unev"), "Új név");

    open("002");
    user.click("Mentés");
    EXPECT_EQ(program().window.windowTitle(), "Merkavo  " + edition().pverzio + "  -  001   Új név   ");
    // Still built from code 123, as saving client 002 with its 999 must not touch the entered
    // client's folder; in the 2024 edition the path ends in 123.24.
    EXPECT_EQ(program().atkonyv, QString(R"(C:\DELMORA\123.%1\)").arg(GetParam() % 100));
    EXPECT_EQ(dataSet().read("cegall").record().text("unev"), "Új név");
}

FOR_BOTH_EDITIONS(ClientForm);

} // namespace
