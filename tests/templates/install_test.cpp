/*
 * Installs the build into a temporary folder by means of CMake and compares the result with what
 * was built. One test starts from nothing, the other from a folder that already holds a user's
 * files, and both call install() before they look. The build must be complete beforehand, since
 * its program folder is the measure.
 */
#include "platform/tables/commit.h"
#include "support/locations.h"
#include "support/process.h"
#include "support/testing.h"

#include <QDirIterator>
#include <QTemporaryDir>

namespace {

class Install : public testing::Test
{
protected:
    // Has to return void, because ASSERT_EQ leaves the function with a plain return.
    void install() const
    {
        const Finished run = runProcess(CMAKE_PROGRAM, {"--install", inBuild(""), "--prefix", folder.path()});
        ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    }

    QTemporaryDir temporary;
    // The accented letters, the space and the brackets make this a hard path: in a CMake glob,
    // brackets stand for a set of characters.
    const Folder folder{temporary.filePath("Könyvelő [iroda]")};
};

TEST_F(Install, MakesAWholeProgramFolder)
{
    install();
    EXPECT_TRUE(QFileInfo(folder.pathOf("zentavir24")).isExecutable());
    EXPECT_TRUE(QFileInfo(folder.pathOf("zentavir20")).isExecutable());
    const QDir built(inBuild("program"));
    // Looks only for what was built, so files that the installation adds by itself do not disturb
    // it. Two of those are checked below.
    for (QDirIterator files(built.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString name = built.relativeFilePath(files.next());
        EXPECT_TRUE(folder.readFile(name) == readFile(files.filePath())) << name.toStdString();
    }

    for (const char *name : {"sz6", "saj"}) {
        Table empty(name, {Field::text("kod", 2), Field::memo("sz1")});
        // Keys have two digits, from "01" to "14", and the memo stays empty.
        for (int page = 1; page <= 14; ++page)
            empty.append({{"kod", QString::number(page).rightJustified(2, u'0')}});
        EXPECT_TRUE(folder.subfolder("MINTA24").read(name) == empty);
        EXPECT_TRUE(folder.subfolder("MINTA20").read(name) == empty);
    }
}

TEST_F(Install, RenewsTheShippedTextsAndKeepsTheUsers)
{
    // The spellings differ on purpose: a user's file must be recognised whatever the case of its
    // name or folder.
    const QStringList own{"ceg.dbf",         "00124/kesz.dbf",  "MINTA24/sz6.dbf", "MINTA24/sz6.fpt",
                          "MINTA24/SAJ.DBF", "minta20/Sz6.Dbf", "minta20/Sz6.Fpt"};
    Commit commit(folder);
    for (const QString &name : own)
        commit.put(name, "saját");
    commit.put("minta20/BKOT.DBF", "régi").run();

    install();
    for (const QString &name : own)
        EXPECT_EQ(folder.readFile(name.toLower()), "saját") << name.toStdString();
    EXPECT_FALSE(folder.hasFile("MINTA24/saj.fpt")) << "our memos do not belong to their table";
    // The texts must go into the existing minta20, not into a second folder beside it.
    EXPECT_THAT(folder.entries(), testing::Not(testing::Contains("MINTA20")));
    // The user had no saj table in this folder, so the empty one with 14 rows is added.
    EXPECT_EQ(folder.subfolder("MINTA20").read("saj").size(), 14);
    // A shipped table is renewed even if its old file has another spelling.
    EXPECT_TRUE(folder.readFile("minta20/BKOT.DBF") == readFile(inBuild("program/MINTA20/bkot.dbf")));
}

} // namespace
