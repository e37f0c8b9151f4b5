/*
 * Tests the older backup and restore forms against real archives. The fixture enters a client-year
 * and fixes the clock; backUp() and restore() fill in the forms, confirm each message and return
 * the texts shown. A backup consists of an archive and the marker file MENTES.PAR, which tells the
 * restore what the archive holds. Tests of refusals and failures compare the files before and
 * after. By default the packers are real programs; some tests replace them through the fake
 * desktop's outsidePrograms.
 */
#include "classes/csop.h"
#include "clients/backup.h"
#include "edition2020/olderforms.h"
#include "editiontest.h"
#include "platform/archives/staging.h"
#include "platform/desktop/documents.h"
#include "platform/tables/tablefile.h"
#include "support/disk.h"
#include "support/process.h"

using testing::Not;

namespace {

const QString foreign = "A mentés nem ebből a programból készült!";
const QString finished = "Visszatöltés befejeződött.|Indítsa újra a programot";
const QString stored = "C:\\MENTQVO";

class OlderBackup : public Edition2020Test
{
protected:
    OlderBackup()
    {
        user.desktop.clock = QDateTime({2019, 5, 3}, {12, 0});
        QDir().mkpath(backups);
        enter();
    }

    void put(const QString &name, const QByteArray &content) const { putDocument(backups + u'/' + name, content); }
    Files files() const { return filesIn(folder.path()); }
    QString clientName(const QString &code) const { return folder.read("ceg").find("ukod", code)->text("unev"); }

    /// Says yes to everything, and gives what was shown.
    QStringList agree()
    {
        QStringList shown;
        // One message is confirmed per round. A completed restore ends the program, so that is
        // checked before the next message is looked for.
        while (user.isRunning() && !user.message().isEmpty())
            shown.append(user.acknowledge());
        return shown;
    }

    QStringList backUp(const QString &form = "mentr A", int archiver = 2)
    {
        open(form);
        user.fill("mentm", stored + u'\\');
        user.fill("mentpr", QString::number(archiver));
        user.click("Mentés");
        return agree();
    }

    QStringList restore(int archiver)
    {
        // A refused restore leaves its form in front, so several attempts can follow each other
        // and the folder typed earlier is still there.
        if (user.formName() != u"visszatr")
            user.choose("visszatr");
        user.fill("mentpr", QString::number(archiver));
        user.click("vissza");
        return agree();
    }

    /// Has the real program pack these files of a folder.
    void packWithArj(const QString &from, const QStringList &names) const
    {
        // The `a` command adds to an existing archive, so entries of an earlier round would
        // otherwise remain in it.
        QFile::remove(backups + "/00120.arj");
        const Command arj{"arj", QStringList{"a", "-a1", "-y", backups + "/00120.arj"} + names, from};
        // Uses a plain Desktop, not the fake one, so this run is not seen by a test that replaces
        // or counts outside programs.
        ASSERT_EQ(Desktop().run(arj).value().status, 0);
    }

    // The same folder as the disk has it: what is typed as a path on drive C ends up below the
    // fake home folder.
    const QString backups = user.desktop.homeFolder + "/MENTQVO";
};

TEST_F(OlderBackup, AClientYearComesBackFromSevenZip)
{
    store("szsaj", {{"szov1", "mentett"}});
    EXPECT_EQ(backUp(), QStringList());
    EXPECT_EQ(user.formName(), "foprog");
    EXPECT_EQ(filesIn(backups).keys(), (QStringList{"00120.7z", "MENTES.PAR"}));
    // The marker begins with client 001 and year 20 and ends with the date from the fixed clock,
    // its month and day padded with blanks. The question shown at the restore is built from it.
    EXPECT_EQ(filesIn(backups)["MENTES.PAR"], "00120MV2019 5 3");
    const QString listing = runProcess("7za", {"l", backups + "/00120.7z"}).output;
    EXPECT_THAT(listing, testing::AllOf(Holds("00120/lodmira.dbc"), Holds("00120/szsaj.fpt"), Not(Holds(".cdx"))));
    const Record beall = folder.read("beall").record();
    // The form's choices are kept for the next time, the folder with its closing backslash and the
    // packer's digit among them.
    EXPECT_EQ(beall.text("meghajt") + beall.text("mentm") + beall.text("mentpr"), "AC:\\MENTQVO\\2");

    // Both the year's data and the client's row are changed after the backup, so the checks at the
    // end can only pass if both came out of the archive.
    store("szsaj", {{"szov1", "elrontva"}});
    registerClient({{"unev", "Átnevezett Kft."}});
    // Digit 1 looks for an ARJ file, but the backup was made with 7-Zip. The refusal leaves the
    // form open for the attempt with digit 2.
    EXPECT_EQ(restore(1).last(), "Nincs mentett file, vagy nem ezzel a tömörítővel lett a file mentve!");
    const QStringList shown = restore(2);
    // Stops here on another count, because the lines below index into the list.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], "A visszatöltendő ügyfél: 001 Év: 20|Program: Merkavo  Mentés időpontja: 2019. 5. 3.|"
                        "Visszatöltés indítása?");
    EXPECT_THAT(shown[1], Holds("nyomjon le egy billentyűt"));
    EXPECT_EQ(shown[2], finished);
    EXPECT_FALSE(user.isRunning());
    EXPECT_EQ(dataSet().read("szsaj").record().text("szov1"), "mentett");
    EXPECT_EQ(clientName("001"), "Minta Kft.");
}

TEST_F(OlderBackup, TheWholeFolderComesBackWithoutAWait)
{
    // This folder must stay out of the archive, even though the whole program folder is saved.
    Commit(folder).put("minta11/regi.dbf", "x").run();
    backUp("mentr T");
    // Five asterisks take the place of the client and year, and the question at the restore then
    // says `összes` for both.
    EXPECT_EQ(filesIn(backups)["MENTES.PAR"], "*****MV2019 5 3");
    EXPECT_THAT(runProcess("7za", {"l", backups + "/MINDMIND.7z"}).output, Not(Holds("minta11")));

    registerClient({{"unev", "Átnevezett Kft."}});
    EXPECT_THAT(restore(2), testing::ElementsAre(Holds("ügyfél: összes Év: összes|"), finished));
    EXPECT_EQ(clientName("001"), "Minta Kft.");
}

TEST_F(OlderBackup, AnotherClientsArjRefreshesThatClientsRowUnlessItIsTooOld)
{
    // The archive holds the name `Másik Bt.`, and the row is renamed before the restore. Version
    // 409 leaves the renamed row alone, while 410 brings the archived name back.
    for (const auto &[version, name] : {std::pair("409", "Átnevezett Kft."), {"410", "Másik Bt."}}) {
        user.stop();
        enter({{"ukod", "002"}, {"unev", "Másik Bt."}});
        // Kept now, because dataSet() follows the entered client-year and another client is
        // entered before the check.
        const Folder other = dataSet();
        store("cegall", {{"cverzio", version}});
        store("szsaj", {{"szov1", "mentett"}});
        // The form has long since stopped offering ARJ.
        const ArchiverChoice arj = olderArchiver(1, user.desktop);
        // The upper-case suffix here and the lower-case marker name below show that the restore
        // finds both whatever their case.
        Backup{folder, "00220", "00220"}.write(*arj.format, backups + "/00220.ARJ", arj.leftOut, [](double) {});
        put("mentes.par", "00220MV20191231");
        user.stop();
        // With the folder gone, the text found later can only come from the archive.
        Commit(folder).remove("00220").run();

        registerClient({{"ukod", "002"}, {"unev", "Átnevezett Kft."}});
        enter({{"unev", "Jelenlegi Kft."}});
        EXPECT_EQ(restore(1).last(), finished);
        EXPECT_EQ(other.read("szsaj").record().text("szov1"), "mentett");
        EXPECT_EQ(clientName("002"), name);
        EXPECT_EQ(clientName("001"), "Jelenlegi Kft.");
        Commit(folder).remove("00220").run();
    }
}

TEST_F(OlderBackup, ABadFolderOrMarkerIsRefused)
{
    const Files before = files();
    user.choose("visszatr");
    for (const auto &[typed, refusal] : {std::pair("  ", "Adja meg a visszatöltendő mentés helyét!"),
                                         {"a b", "A visszatöltendő adatok helye ne tartalmazzon szóközt!"},
                                         {"nincs", "A megadott mappa nem létezik!"},
                                         {"c:\\mentqvo", "A megadott helyen nincs mentett adat!"}}) {
        user.fill("mentm", typed);
        EXPECT_EQ(restore(2), QStringList(refusal));
    }
    // An empty marker, one that is cut short, one with other letters after the code, and three
    // whose code is not made of digits alone.
    for (const char *marker :
         {"", "00120M", "00120XX2019 5 3", "../..MV2019 5 3", "001;xMV2019 5 3", "0*120MV2019 5 3"}) {
        put("MENTES.PAR", marker);
        EXPECT_EQ(restore(2), QStringList(foreign)) << marker;
    }
    put("MENTES.PAR", "00120BR2019 5 3");
    EXPECT_EQ(restore(2), QStringList("A visszatöltendő ügyfél: 001 Év: 20  Program: Bérszámfejtés  Mentés időpontja: "
                                      "2019. 5. 3.|A mentés nem ebből a programból készült, nem lehet visszatölteni!"));
    // The digit is refused as soon as it is typed, before any button is pressed.
    user.fill("mentpr", "5");
    EXPECT_EQ(user.acknowledge(), "Válasszon a felsoroltak közül (1-4)");
    EXPECT_EQ(differences(files(), before), QStringList());
}

TEST_F(OlderBackup, AHostileOrDamagedArchiveChangesNothing)
{
    const Staging source;
    for (const char *name : {"00120/kesz.dbf", "00120/run.sh", "00220/kesz.dbf", "ceg.dbf"})
        source.put(name, QByteArray(300, 'x'));
    // The name ends in `.dbf` like a proper table, so only its being a link can give it away.
    QFile::link("/etc/passwd", source.path() + "/00120/link.dbf");
    put("MENTES.PAR", "00120MV2019 5 3");
    const Files before = files();

    int runs = 0;
    // Counts the programs asked for and answers that none was found.
    user.desktop.outsidePrograms = [&](const Command &) { return ++runs, std::nullopt; };
    // Each archive pairs a proper table with one entry that does not belong: a foreign suffix,
    // another client's folder, no folder, a link, or a path that climbs out.
    for (const char *entry : {"00120/run.sh", "00220/kesz.dbf", "ceg.dbf", "00120/link.dbf", "00120/../ceg.dbf"}) {
        packWithArj(source.path(), {"00120/kesz.dbf", entry});
        EXPECT_EQ(restore(1).last(), foreign) << entry;
    }
    // The entries were refused before any unpacking program was asked for.
    EXPECT_EQ(runs, 0);

    packWithArj(source.path(), {"00120/kesz.dbf"});
    // A proper archive does get as far as the program, which the fake then reports as missing.
    EXPECT_EQ(restore(1).last(), "A \"arj.exe\" program nem található!");
    // Without the replacement the real program runs again, as the damaged archives below need.
    user.desktop.outsidePrograms = {};

    const QByteArray sound = readFile(backups + "/00120.arj");
    const QByteArray badData = QByteArray(sound).replace(sound.size() - 8, 2, "??");
    // One archive lacks its last six bytes, one has two bytes overwritten near the end, and one
    // has its entry's name altered in place.
    for (const QByteArray &damaged : {sound.chopped(6), badData, QByteArray(sound).replace("kesz", "nyom")}) {
        put("00120.arj", damaged);
        EXPECT_THAT(restore(1).last(), Holds("Olvasási hiba!|"));
    }
    put("00120.7z", "nem archívum");
    EXPECT_THAT(restore(2).last(), Holds("Olvasási hiba!|"));

    EXPECT_EQ(user.formName(), "visszatr");
    EXPECT_EQ(differences(files(), before), QStringList());
}

TEST_F(OlderBackup, AsksBeforeItReplacesABackup)
{
    // This marker belongs to client 002 and year 19, so the form first asks about that backup and
    // then about the old archive of the same name.
    put("mentes.par", "00219MV20181231");
    put("00219.7z", "másik");
    put("00120.7Z", "régi");
    EXPECT_EQ(backUp(), (QStringList{"A mentés helyén a 002 sorszámú ügyfél 19 évi adatainak mentése található.|"
                                     "Program: Merkavo Mentés időpontja: 2018.12.31.|"
                                     "Folytatja az adatok mentését a (C:\\MENTQVO) mappába?",
                                     "Törölhető a korábbi mentés?|" + backups + "/00120.7Z"}));
    // The new backup takes over the existing files, whose spelling stays; no second `00120.7z` or
    // `MENTES.PAR` appears beside them.
    EXPECT_EQ(filesIn(backups).keys(), (QStringList{"00120.7Z", "00219.7z", "mentes.par"}));
    // By now the marker describes this very client-year, so a single question is enough.
    EXPECT_THAT(backUp(), testing::ElementsAre(Holds("|Felülírható a megadott helyen (C:\\MENTQVO) lévő mentés?")));
}

TEST_F(OlderBackup, AFailedPackingLeavesTheOldArchiveAndMarker)
{
    put("MENTES.PAR", "00120MV20181231");
    put("00120.rar", "régi");
    const Files before = filesIn(backups);

    // No result means that the program was not found; Outcome{2} below means that it ran and
    // failed.
    user.desktop.outsidePrograms = [](const Command &) { return std::nullopt; };
    EXPECT_EQ(backUp("mentr A", 4).last(), "A \"WinRar95.exe\" program nem található!");
    user.desktop.outsidePrograms = [](const Command &) { return Outcome{2}; };
    EXPECT_THAT(backUp("mentr A", 3).last(), Holds("A mentés nem sikerült!"));
    EXPECT_EQ(user.formName(), "foprog");
    // The questions were all answered with yes, and still the old archive and marker keep their
    // content.
    EXPECT_EQ(filesIn(backups), before);
}

TEST_F(OlderBackup, ArjCannotBeChosenAndOnlyTypingIsLimited)
{
    // Plants the digit of the packer that is no longer offered; the form has to fall back to 2.
    TableFile(folder, "beall", Access::Shared).change([](Table &beall) { beall.record().set("mentpr", 1); });
    open("mentr A");
    EXPECT_EQ(user.text("mentpr"), "2");

    const QString longPath = "/" + QString(60, u'a');
    user.desktop.answers = {longPath};
    user.click("talloz");
    // The 61 characters from the folder dialog are kept whole, although typing stops at 30.
    EXPECT_EQ(user.text("mentm"), longPath);
    // Thirty letters fill the box and the focus moves on, so the `1` lands in the packer's box,
    // where only 2 to 4 are accepted.
    user.fill("mentm", QString(30, u'b') + "1");
    EXPECT_EQ(user.acknowledge(), "Adja meg a kiválasztott sor sorszámát! (2-4 számok közül választhat)");
    EXPECT_EQ(user.focus(), "mentpr");
    EXPECT_EQ(user.text("mentm"), QString(30, u'b'));
}

TEST_F(OlderBackup, EscClosesTheFormFromTheFolderTheDigitAndTheButtons)
{
    for (const auto &[form, start] : {std::pair<QString, QString>("visszatr", "vissza"), {"mentr A", "mentes"}}) {
        for (const QString &control : QStringList{"mentm", "mentpr", "kilep", start}) {
            SCOPED_TRACE(qPrintable(form + u' ' + control));
            open(form);
            // The focus is set directly, since a click on one of the buttons would also press it.
            user.control(control)->setFocus();
            if (control == u"mentpr") {
                user.type("7"); // refused, and the box keeps the focus and the digit
                user.acknowledge();
                ASSERT_EQ(user.focus(), "mentpr");
            }
            user.press(Qt::Key_Escape);
            EXPECT_EQ(user.formName(), "foprog");
            EXPECT_EQ(user.message(), "");
        }
    }
    // None of the eight rounds has written anything.
    EXPECT_EQ(filesIn(backups), Files());
}

} // namespace
