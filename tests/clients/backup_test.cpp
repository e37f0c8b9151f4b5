#include "clients/backup.h"
#include "clients/dataset.h"
#include "platform/archives/formats.h"
#include "platform/archives/staging.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/documents.h"
#include "support/disk.h"
#include "support/process.h"
#include "support/programtest.h"
#include "tables/foldertest.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QThread>
#include <QTimer>

#include <archive.h>
#include <archive_entry.h>
#include <clocale>
#include <sys/resource.h>

using testing::Contains;
using testing::Not;

namespace {

const QString inUse = "Jelenleg másik felhasználó is használja az ügyfél adatait!";
const QString foreign = "A mentés nem ebből a programból készült!";
const QString finished = "Visszatöltés befejeződött.|Indítsa újra a programot";

/// As the real 7-Zip sees the archive.
Files unpackedBy7za(const QString &archive)
{
    const QTemporaryDir target;
    EXPECT_EQ(runProcess("7za", {"t", archive}).status, 0);
    runProcess("7za", {"x", "-o" + target.path(), archive});
    return filesIn(target.path());
}

/// A harmless file and then the entry, which no archiver would write.
void putHostile7z(const QString &path, const char *name, mode_t type)
{
    archive *writer = archive_write_new();
    archive_write_set_format_7zip(writer);
    archive_write_open_filename(writer, qPrintable(path));
    for (const auto &[entryName, entryType] : {std::pair("00124/kesz.dbf", mode_t(AE_IFREG)), {name, type}}) {
        archive_entry *entry = archive_entry_new();
        archive_entry_set_pathname(entry, entryName);
        archive_entry_set_mode(entry, entryType | 0755);
        archive_entry_set_symlink(entry, entryType == AE_IFLNK ? "../ceg.dbf" : nullptr);
        archive_entry_set_size(entry, entryType == AE_IFREG);
        archive_write_header(writer, entry);
        archive_write_data(writer, "x", entryType == AE_IFREG);
        archive_entry_free(entry);
    }
    archive_write_free(writer);
}

/// A RAR archive that stores the files uncompressed.
QByteArray storedRar(const Files &files)
{
    const auto crc = [](const QByteArray &bytes) {
        quint32 sum = ~0u;
        for (const char byte : bytes) {
            sum ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit)
                sum = sum >> 1 ^ (sum & 1 ? 0xEDB88320 : 0);
        }
        return ~sum;
    };
    const auto number = [](quint32 value, int width) { return QByteArray(reinterpret_cast<char *>(&value), width); };
    const auto block = [&](char type, int flags, const QByteArray &fields) {
        const QByteArray header = type + number(flags, 2) + number(7 + fields.size(), 2) + fields;
        return QByteArray(number(crc(header), 2) + header);
    };

    QByteArray rar = QByteArray("Rar!\x1A\x07", 7) + block('s', 0, QByteArray(6, 0));
    for (const auto [name, content] : files.asKeyValueRange()) {
        const QByteArray size = number(content.size(), 4);
        const QByteArray stored = name.toLatin1().replace('/', '\\');
        rar += block('t', 0x8000,
                     size + size + '\2' + number(crc(content), 4) + number(0x59000000, 4) + "\x14\x30"
                         + number(stored.size(), 2) + number(0x20, 4) + stored)
               + content;
    }
    return rar + block('{', 0, {});
}

class BackupTest : public ProgramTest
{
protected:
    BackupTest()
    {
        user.desktop.clock = QDateTime({2024, 10, 29}, {15, 30, 12});
        QDir().mkpath(backups);
    }

    QString archive(const QString &saved = "00124", const QString &end = "_2024_01.7z") const
    {
        return backups + "/VIRDA_" + saved + "_241029_153012" + end;
    }
    QStringList inBackups() const { return QDir(backups).entryList(QDir::AllEntries | QDir::Hidden).sliced(2); }
    Files files() const { return filesIn(folder.path()); }

    void backUp(const QString &form = "ment A")
    {
        user.choose(form);
        user.click("Mentés");
    }

    /// In the restore form: presses the button, says yes to everything, and gives what was shown.
    QStringList restore(const QString &path)
    {
        user.control<QLineEdit>("fajl")->setText(path);
        user.click("vissza");
        QStringList shown;
        while (user.isRunning() && !user.message().isEmpty())
            shown.append(user.acknowledge());
        return shown;
    }

    void spoil(const QString &name) const { Commit(folder).put(name, "elrontva").run(); }

    const QString backups = user.desktop.homeFolder + "/MENTQVO";
};

class BackupEditions : public BackupTest, public testing::WithParamInterface<int>
{
protected:
    Assembly assembly() const override { return GetParam() == 2024 ? zentavir24() : zentavir20(); }
    QString nameEnd() const { return GetParam() == 2024 ? "_2024_01.7z" : ".7z"; }
};
FOR_BOTH_EDITIONS(BackupEditions);

TEST_P(BackupEditions, BrowsingStartsAtTheTypedFolderOrAsNearTheUsualOneAsExists)
{
    enter();
    user.choose("ment A");
    const QString home = user.desktop.homeFolder;
    QDir().mkpath(home + "/Masik");
    const auto startFor = [this](const QString &typed) {
        user.fill("mentm", typed);
        user.click("Tallóz ...");
        return user.desktop.asked.last().path;
    };
    EXPECT_EQ(startFor(R"(C:\masik\)"), home + "/Masik");
    EXPECT_EQ(startFor(R"(C:\nincs)"), backups);
    QDir(backups).removeRecursively();
    EXPECT_EQ(startFor(R"(C:\nincs)"), home);
    EXPECT_EQ(startFor(""), home);
}

TEST_P(BackupEditions, AClientYearComesBackExactlyWithItsRowOfTheRegister)
{
    enter();
    const QString name = *dataSetName("001", GetParam());
    Files saved = files();
    saved.removeIf([&](const Files::iterator file) { return !file.key().startsWith(name); });
    Commit(dataSet()).put("jegyzet.txt", "x").run();
    const Files before = files();

    user.choose("ment A");
    EXPECT_TRUE(user.sees(QString("001 ügyfél %1 évi adatainak mentése!").arg(GetParam())));
    user.click("Mentés");
    EXPECT_EQ(user.formName(), "foprog");
    EXPECT_THAT([&] { return holdDataSet(folder, name); }, FailsAs(FileError::InUse));
    EXPECT_EQ(differences(unpackedBy7za(archive(name, nameEnd())), saved), QStringList());

    spoil(name + "/beszkot.fpt");
    Commit(dataSet()).remove("nyom.dbf").run();
    registerClient({{"unev", "Átnevezett Kft."}});
    user.choose("visszat");
    EXPECT_EQ(
        restore(archive(name, nameEnd())),
        (QStringList{
            QString("A visszatöltendő ügyfél: 001  Év: %1|Mentés időpontja: 24.10.29.  15:30:12%2|Visszatöltés "
                    "indítása?")
                .arg(GetParam())
                .arg(GetParam() == 2024 ? "      Mentés verziója: 2024.01" : ""),
            "Adatok visszatöltésének befejezéséhez nyomjon le egy billentyűt, vagy kattintson az egérrel!", finished}));
    EXPECT_FALSE(user.isRunning());
    EXPECT_EQ(differences(files(), before), QStringList(name + "/kesz.cdx"));
    start();
    user.enter("001", GetParam());
}

TEST_P(BackupEditions, TheWholeFolderComesBackExactly)
{
    enter({{"ukod", "002"}});
    enter();
    const QString other = *dataSetName("002", GetParam());
    for (const char *name : {"Minta/a.dbf", "régi/minta15/a.dbf", "régi/őrzött/A.DBF", "foxuser.dbf", ".rejtett/a.dbf"})
        spoil(name);
    const Files before = files();

    backUp("ment T");
    EXPECT_FALSE(user.isRunning());
    const QStringList packed = unpackedBy7za(archive("OSSZM", nameEnd())).keys();
    for (const QString &name :
         QStringList{"ceg.dbf", "foxuser.dbf", "régi/őrzött/A.DBF", "MINTA24/saj.fpt", other + "/lodmira.dbc"})
        EXPECT_THAT(packed, Contains(name));
    EXPECT_THAT(packed, Not(Contains(testing::AnyOf(Holds("Minta/"), Holds("minta15"), Holds("kepek")))));
    EXPECT_THAT(runProcess("7za", {"l", archive("OSSZM", nameEnd())}).output,
                Not(testing::AnyOf(Holds(".locks"), Holds(".rejtett"))));

    enter({{"unev", "Más"}});
    Commit(folder).remove(other).remove("régi/őrzött").run();
    spoil("MINTA24/saj.fpt");
    user.choose("visszat");
    const QStringList shown = restore(archive("osszm", nameEnd()));
    EXPECT_THAT(shown.value(0), Holds("ügyfél: összes  Év: összes|"));
    EXPECT_THAT(shown.value(1), Holds("|Biztosan felül akarja írni az összes ügfél"));
    EXPECT_EQ(shown.last(), finished);
    EXPECT_EQ(differences(files(), before),
              (QStringList{*dataSetName("001", GetParam()) + "/kesz.cdx", other + "/kesz.cdx"}));
}

TEST_F(BackupTest, TheFolderIsCheckedMadeAndRememberedAsTyped)
{
    enter();
    user.choose("ment A");
    EXPECT_EQ(user.text("mentm"), "C:\\MENTQVO");
    user.fill("mentpr", "4");
    EXPECT_THAT(user.acknowledge(), Holds("(1-3 számok közül választhat)"));
    EXPECT_EQ(user.focus(), "mentpr");
    user.type("1");

    const std::pair<QString, QStringList> refusals[] = {
        {" ", {"Adja meg a mentés helyét!"}},
        {"C:\\a b", {"A mentés helye ne tartalmazzon szóközt!"}},
        {"ceg.dbf\\a", {"A megadott mappa nem létezik!|Létrehozza azt?", "A mappát a program nem tudta létrehozni."}},
    };
    for (const auto &[typed, messages] : refusals) {
        user.fill("mentm", typed);
        user.click("Mentés");
        for (const QString &message : messages)
            EXPECT_EQ(user.acknowledge(), message);
        EXPECT_EQ(user.focus(), "mentm");
    }

    const QString chosen = backups + "/egy-mappa-amelynek-a-neve-harminc-betunel-hosszabb\\";
    user.desktop.answers = {chosen};
    user.click("Tallóz ...");
    user.click("Tallóz ..."); // cancelled
    user.click("Mentés");
    user.click("Igen");
    EXPECT_EQ(filesIn(chosen.chopped(1)).keys(), QStringList("VIRDA_00124_241029_153012_2024_01.7z"));
    user.choose("ment T");
    EXPECT_EQ(user.text("mentm"), chosen);
    user.press(Qt::Key_Escape);
    EXPECT_FALSE(user.isRunning());
}

TEST_F(BackupTest, AFolderThatIsNotToBeMadeIsNotMade)
{
    enter();
    user.choose("ment A");
    user.fill("mentm", "C:\\MENTQVO\\uj");
    user.click("Mentés");
    EXPECT_EQ(user.message(), "A megadott mappa nem létezik!|Létrehozza azt?");
    user.click("Nem");
    EXPECT_EQ(user.focus(), "mentm");
    EXPECT_EQ(inBackups(), QStringList());
    EXPECT_EQ(folder.read("beall").record().text("mentm"), "C:\\MENTQVO");
}

TEST_F(BackupTest, TheFormsNeedTheSettingsAndTakeAnUnknownArchiverForTheFirst)
{
    enter();
    TableFile(folder, "beall", Access::Shared).change([](Table &beall) { beall.record().set("mentpr", 7); });
    for (const QString form : {"ment A", "visszat"}) {
        user.choose(form);
        EXPECT_EQ(user.text("mentpr"), "1") << qPrintable(form);
        user.press(Qt::Key_Escape);
    }
    user.choose("visszat");
    user.fill("mentpr", "0");
    EXPECT_EQ(user.message(), "");
    EXPECT_EQ(user.focus(), "mentpr");
    user.type("2");
    EXPECT_NE(user.focus(), "mentpr");
    user.press(Qt::Key_Escape);

    const TableFile held(folder, "beall", Access::Exclusive);
    for (const QString form : {"ment A", "visszat", "ment T"}) {
        user.choose(form);
        EXPECT_EQ(user.acknowledge(), inUse) << qPrintable(form);
        EXPECT_EQ(inBackups(), QStringList());
    }
    EXPECT_FALSE(user.isRunning());
}

TEST_F(BackupTest, AFailedBackupClosesTheFormWhenTheSettingsCannotBeHadAgain)
{
    std::optional<TableFile> held;
    user.desktop.outsidePrograms = [&](const Command &) {
        held.emplace(folder, "beall", Access::Exclusive);
        return Outcome{1};
    };
    enter();
    user.choose("ment A");
    user.click("2.  Winrar");
    user.click("Mentés");
    EXPECT_THAT(user.acknowledge(), Holds("A mentés nem sikerült!"));
    EXPECT_EQ(user.acknowledge(), inUse);
    EXPECT_EQ(user.formName(), "foprog");
    EXPECT_EQ(inBackups(), QStringList());
    held.reset();
    EXPECT_EQ(folder.read("beall").record().number("mentpr"), 2);
}

TEST_F(BackupTest, AnEarlierArchiveGoesOnlyWhenTheNewOneIsSound)
{
    const QString rar = archive("00124", "_2024_01.rar");
    putDocument(rar, "korábbi");
    const auto rarThat = [](std::function<QByteArray(Files)> writes, int status = 0) {
        return [=](const Command &command) {
            putDocument(command.arguments.filter(".rar").first(), writes(filesIn(command.folder)));
            return Outcome{status};
        };
    };
    const std::pair<decltype(user.desktop.outsidePrograms), QString> failures[] = {
        {[](const Command &) { return Desktop().run({"nincs-ilyen-program"}); },
         R"(A "WinRar95.exe" program nem található!)"},
        {rarThat(storedRar, 5), "A mentés nem sikerült!|" + rar + ": nem írható (a tömörítő hibakódja: 5)"},
        {rarThat([](Files all) { return storedRar(all).chopped(20); }), "nem olvasható vissza"},
        {rarThat([](Files all) { return all.remove("00124/kesz.dbf"), storedRar(all); }), "eltér az eredetitől"},
    };

    enter();
    user.choose("ment A");
    user.click("3. Winrar95");
    user.click("Mentés");
    EXPECT_EQ(user.message(), "Törölhető a korábbi mentés?|" + rar);
    user.click("Nem");
    for (const auto &[program, message] : failures) {
        user.desktop.outsidePrograms = program;
        user.click("Mentés");
        user.click("Igen");
        EXPECT_THAT(user.acknowledge(), Holds(message));
        EXPECT_EQ(user.formName(), "ment");
        EXPECT_EQ(readFile(rar), "korábbi");
        EXPECT_EQ(inBackups().size(), 1);
    }

    user.desktop.outsidePrograms = rarThat(storedRar);
    user.click("Mentés");
    user.click("Igen");
    const Files before = files();
    spoil("00124/kesz.dbf");
    user.choose("visszat");
    const QByteArray withoutEndBlock = readFile(rar).chopped(7);
    putDocument(rar, withoutEndBlock.first(withoutEndBlock.indexOf("00124\\nyom.dbf") - 29)); // just into a header
    EXPECT_THAT(restore(rar).last(), Holds("sérült"));
    putDocument(rar, withoutEndBlock);
    EXPECT_EQ(restore(rar).last(), finished);
    EXPECT_EQ(differences(files(), before), QStringList("00124/kesz.cdx"));
}

TEST_F(BackupTest, TheWindowsLiveWhileAnOutsideProgramWorksWithoutAShell)
{
    std::atomic<bool> formWasShown = false;
    std::optional<Outcome> echoed;
    user.desktop.outsidePrograms = [&](const Command &) {
        for (const QDeadlineTimer deadline(10000); !formWasShown && !deadline.hasExpired();)
            QThread::msleep(1);
        echoed = Desktop().run({"echo", {"$HOME;a"}});
        return std::nullopt;
    };
    enter();
    user.choose("ment A");
    user.click("2.  Winrar");
    QTimer look;
    look.callOnTimeout([&] { formWasShown = formWasShown || user.formName() == u"index"; });
    look.start(50);
    user.click("Mentés");
    EXPECT_TRUE(formWasShown);
    EXPECT_EQ(echoed.value().output, "$HOME;a\n");
}

TEST_F(BackupTest, DataInUseIsNeitherPackedNorOverwritten)
{
    enter({{"ukod", "002"}});
    enter();
    user.choose("ment T");
    {
        const Lock other = holdDataSet(folder, "00224");
        user.click("Mentés");
        EXPECT_EQ(user.acknowledge(), inUse);
        EXPECT_EQ(inBackups(), QStringList());
    }
    user.click("Mentés");

    enter();
    Commit(folder).remove("00224").run();
    const Files before = files();
    user.choose("visszat");
    const std::function<Lock()> uses[] = {
        [&] { return holdDataSet(folder, "00224"); },
        [&] { return folder.lock("ceg.dbf", Access::Shared); },
        [&] { return folder.subfolder("MINTA24").lock("saj.dbf", Access::Shared); },
    };
    for (const auto &use : uses) {
        const Lock other = use();
        EXPECT_EQ(restore(archive("OSSZM")).last(), inUse);
        EXPECT_EQ(differences(files(), before), QStringList());
    }
}

TEST_F(BackupTest, TheExitsBackupTakesTheDataSetAgain)
{
    enter();
    user.choose("kilepes");
    user.click("Igen");
    {
        const Lock other = holdDataSet(folder, "00124");
        user.click("Mentés");
        EXPECT_EQ(user.acknowledge(), inUse);
    }
    user.click("Mentés");
    EXPECT_FALSE(user.isRunning());
    EXPECT_EQ(unpackedBy7za(archive()).value("00124/cegall.dbf"), dataSet().readFile("cegall.dbf"));
}

TEST_F(BackupTest, TheRestoreReadsTheName)
{
    const QString info = "A visszatöltendő ügyfél: 001  Év: 2024|Mentés időpontja: 24.10.29.  15:30:12    ";
    const QString wrongArchiver = "A mentett file nem ezzel a tömörítővel készült!";
    const std::pair<QString, QStringList> cases[] = {
        {backups + "/virda_00124_241029_153012_2024_09.7z", {foreign}},
        {archive("MINDM"), {foreign}},
        {archive("00120", ".7z"), {"nem volt pénzkezelési szabályzat.|A mentést a program korábbi verziójába"}},
        {archive("00224"),
         {"indítása?", "001 kódú ügyfél 2024 évi adatait tudja.|Mentett ügyfél: 002 mentés éve: 2024"}},
        {archive("00123"), {"indítása?", "mentés éve: 2023"}},
        {archive("00124", "_2024_00.rar"), {"2024.00|Visszatöltés indítása?", wrongArchiver}},
        {archive("00124", "_2024_03.rar"), {info + "  Mentés verziója: 2024.03", "verziója frissebb", wrongArchiver}},
        {archive("00124", "_2026_01.rar"),
         {info + "Mentés verziója: 2026.01", "2026 évi verziójában készült, jelenleg a 2024 évi", wrongArchiver}},
    };

    enter();
    user.choose("visszat");
    EXPECT_EQ(restore(user.text("fajl")), QStringList("A megadott fájl nem létezik!"));
    EXPECT_THAT(restore("C:\\a b.7z").value(0), Holds("ne tartalmazzon szóközt!"));
    user.click("Tallóz ..."); // cancelled
    EXPECT_EQ(user.desktop.asked.last().path, backups);
    EXPECT_EQ(restore(user.text("fajl")), QStringList("Adja meg a visszatöltendő fájlt!"));
    EXPECT_EQ(user.focus(), "fajl");

    for (const auto &[path, expected] : cases) {
        putDocument(path, "");
        const QStringList shown = restore(path);
        ASSERT_EQ(shown.size(), expected.size()) << qPrintable(path);
        for (qsizetype i = 0; i < shown.size(); ++i)
            EXPECT_THAT(shown[i], Holds(expected[i]));
    }
    user.click("vissza");
    user.acknowledge();
    user.click("Nem");
    EXPECT_EQ(user.formName(), "visszat");
    user.press(Qt::Key_Escape);
    EXPECT_TRUE(program().lodmira);
}

TEST_F(BackupTest, AHostileOrDamagedArchiveChangesNothing)
{
    enter();
    backUp();
    const QByteArray sound = readFile(archive());
    spoil("00124/beszkot.dbf");
    const Files before = files();
    user.choose("visszat");

    const struct
    {
        const char *name;
        mode_t type = AE_IFREG;
        QString saved = "OSSZM";
    } entries[] = {
        {"../kint.dbf"},
        {"00124\\..\\..\\kint.dbf"},
        {"/tmp/kint.dbf"},
        {"C:\\kint.dbf"},
        {"00124/.commit/a.dbf"},
        {"zentavir24"},
        {"00124/nyom.dbf", AE_IFLNK},
        {"00224/kesz.dbf", AE_IFREG, "00124"},
        {"00224", AE_IFDIR, "00124"},
        {"ceg.dbf", AE_IFREG, "00124"},
    };
    for (const auto &[name, type, saved] : entries) {
        putHostile7z(archive(saved), name, type);
        EXPECT_EQ(restore(archive(saved)).last(), foreign) << name;
    }

    QByteArray flipped = sound;
    flipped[sound.size() / 2] ^= 1;
    for (const QByteArray &damaged : {sound.first(sound.size() / 2), sound.chopped(1), flipped, QByteArray()}) {
        putDocument(archive(), damaged);
        EXPECT_EQ(restore(archive()).last(), "A visszatöltés nem sikerült!|" + archive() + ": sérült");
    }
    EXPECT_EQ(user.formName(), "visszat");
    EXPECT_EQ(differences(files(), before), QStringList());
}

TEST_F(BackupTest, AnArchiveOf7zaInUpperCaseIsRestoredPastALockedRegister)
{
    enter();
    const Staging staging;
    for (const QString &name : dataSet().entries())
        staging.put("00124/" + name.toUpper(), dataSet().readFile(name));
    ASSERT_EQ(runProcess("7za", {"a", archive(), staging.path() + "/00124"}).status, 0);
    registerClient({{"unev", "Átnevezett Kft."}});
    const Files before = files();
    spoil("00124/beszkot.fpt");

    const Lock writing = folder.lock("ceg.write", Access::Exclusive);
    user.choose("visszat");
    user.fill("fajl", "c:\\mentqvo\\" + QFileInfo(archive()).fileName());
    user.click("vissza");
    user.click("Igen");
    user.click("line");
    EXPECT_EQ(user.acknowledge(), finished);
    EXPECT_EQ(differences(files(), before), QStringList("00124/kesz.cdx"));
}

TEST_F(BackupTest, AWholeArchiveOf7zaInUpperCaseReplacesTheFilesAsTheyAreSpelt)
{
    enter({{"ukod", "002"}});
    enter();
    const Staging staging;
    for (const auto [name, content] : files().asKeyValueRange()) {
        const QString lower = name.toLower();
        if (lower.endsWith(".dbf") || lower.endsWith(".fpt") || lower.endsWith(".cdx") || lower.contains("lodmira."))
            staging.put(name.toUpper(), content);
    }
    ASSERT_EQ(runProcess("7za", {"a", archive("OSSZM"), staging.path() + "/*"}).status, 0);
    const Files before = files();
    spoil("ceg.dbf");
    spoil("MINTA24/saj.fpt");
    spoil("00224/beszkot.fpt");

    user.choose("visszat");
    EXPECT_EQ(restore(archive("OSSZM")).last(), finished);
    EXPECT_EQ(differences(files(), before), (QStringList{"00124/kesz.cdx", "00224/kesz.cdx"}));
}

TEST_F(BackupTest, ARestoreKilledMidwayLeavesTheOldDataOrTheNew)
{
    enter();
    backUp();
    user.stop();
    Files restored = files();
    restored.remove("00124/kesz.cdx");

    for (const char *moment : {".commit/20", ".commit/plan"}) {
        Commit(dataSet()).put("beszkot.dbf", "x").put("nyom.dbf", "x").put("kesz.cdx", "x").run();
        registerClient({{"unev", "Átnevezett Kft."}});
        const Files old = files();

        OtherProcess restoring([&] {
            qputenv("TMPDIR", QFile::encodeName(backups)); // where what it leaves is cleared away
            Backup{folder, "00124"}.restore(SevenZip(), archive(), edition(), [](double) {});
        });
        const auto isRestored = [&] { return !QFile::exists(folder.path() + "/00124/kesz.cdx"); };
        for (const QDeadlineTimer deadline(20000);
             !QFile::exists(folder.path() + u'/' + moment) && !isRestored() && !deadline.hasExpired();) {
        }
        restoring.kill();

        folder.entries();
        EXPECT_EQ(differences(files(), isRestored() ? restored : old), QStringList()) << moment;
    }
}

TEST_F(BackupTest, AFirmMayHaveMoreDataSetsThanAProcessStartsWithOpenFiles)
{
    Commit commit(folder);
    for (int client = 100; client < 200; ++client)
        commit.put(QString::number(client) + "24/kesz.dbf", "x");
    commit.run();

    rlimit limit = {};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = 64;
    ::setrlimit(RLIMIT_NOFILE, &limit);
    Backup{folder}.write(SevenZip(), archive("OSSZM"), {}, [](double) {});
    EXPECT_TRUE(unpackedBy7za(archive("OSSZM")).contains("19924/kesz.dbf"));
}

TEST(ArchiveNames, AccentedNamesGoInAndComeBackUnderALoginWithoutAUtf8Locale)
{
    const QByteArray locale = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C"); // where LANG is not set, Qt leaves the program in this one
    useUtf8FileNames();
    const QTemporaryDir folder;
    const QString archive = folder.path() + "/VIRDA_OSSZM.7z";
    const QStringList names{"régi/őrzött/A.DBF", "Minta/ÁRVÍZTŰRŐ tükörfúrógép.dbf"};
    QStringList unpacked;
    try {
        SevenZip().pack(
            archive,
            [&](const FileSink &sink) {
                for (const QString &name : names)
                    sink(name, "x");
            },
            [](double) {});
        SevenZip().unpack(
            archive, [](const ArchiveEntry &) { return true; },
            [&](const QString &name, const QByteArray &) { unpacked.append(name); }, [](double) {});
    } catch (const FileError &error) {
        ADD_FAILURE() << error.message().toStdString();
    }
    std::setlocale(LC_CTYPE, locale.constData());
    EXPECT_EQ(unpacked, names);
}

} // namespace
