/*
 * Checks the table files against a second implementation, the script judge.py, which reads what we
 * write and writes what we must read. The other tests cover names in upper case, a file without a
 * code page mark, missing files, columns that do not fit, and index and container files. Each test
 * has an empty folder of its own, which it fills through a Commit or through the script. sample()
 * is the content that both sides agree on, so a change to it has to be made in the script too.
 */
#include "foldertest.h"
#include "platform/tables/catalog.h"
#include "platform/tables/xbase.h"
#include "support/locations.h"
#include "support/process.h"

namespace {

using Format = FolderTest;

// Returns the script's output line by line, without empty lines. A failed run marks the test as
// failed but does not end it, so the callers must bear a short list.
QStringList judge(const QStringList &arguments)
{
    const Finished run = runProcess("/usr/bin/python3", QStringList(inSources("tests/tables/judge.py")) + arguments);
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    return run.output.split(u'\n', Qt::SkipEmptyParts);
}

/// What judge.py writes, without the deleted row and the columns of types that we do not use.
Table sample()
{
    Table table("minta", {Field::text("nev", 30), Field::number("ar", 9, 2), Field::logical("kesz"), Field::date("nap"),
                          Field::memo("szov")});
    table.append({{"nev", "Árvíztűrő tükörfúrógép"},
                  {"ar", -1234.5},
                  {"kesz", true},
                  {"nap", QDate(2024, 2, 29)},
                  {"szov", QString("ŐŰ §\r\n").repeated(200)}});
    // A row with nothing set, between two that have memos, shows how each type reads when blank.
    table.append();
    table.append({{"szov", "utolsó"}});
    return table;
}

TEST_F(Format, AnotherReaderReadsOursValueForValue)
{
    Table table = sample();
    // Seven characters, 48 and one make 56 bytes in cp1250, and with the 8 bytes before a memo's
    // text they fill a block of 64 exactly. The spaces at both ends would show any trimming.
    const QString wholeBlock = " „ő” – " + QString(48, u'x') + u' ';
    // The name is 31 characters for a column of 30, so the expected line has the space and only 29
    // letters.
    table[2].set({{"nev", u' ' + QString(30, u'ű')}, {"ar", 999999.99}, {"szov", wholeBlock}});
    table.addColumn(Field::number("osszeg", 12), 123456789012.0);
    Commit(folder).put(table).run();

    // The first line is the version, code page and number of rows, the second the columns, and
    // then comes a line for each row. The script prints texts with their line ends escaped, hence
    // the doubled backslashes.
    EXPECT_THAT(
        judge({"read", folder.pathOf("minta.dbf")}),
        testing::ElementsAre("0x30 cp1250 3", "NEV:C30.0 AR:N9.2 KESZ:L1.0 NAP:D8.0 SZOV:M4.0 OSSZEG:N12.0",
                             "'Árvíztűrő tükörfúrógép' -1234.5 True datetime.date(2024, 2, 29) '"
                                 + QString("ŐŰ §\\r\\n").repeated(200) + "' 123456789012",
                             "'' 0.0 False None None 123456789012",
                             "' " + QString(29, u'ű') + "' 999999.99 False None '" + wholeBlock + "' 123456789012"));
    EXPECT_TRUE(folder.read("minta") == table);
}

TEST_F(Format, WeReadAnotherWritersThreeKindsInBothCodePages)
{
    for (const auto &[kind, version] : {std::pair("db3", '\x83'), {"fp", '\xF5'}, {"vfp", '\x30'}}) {
        for (const QString codePage : {"cp1250", "cp852"}) {
            const QString name = kind + codePage;
            SCOPED_TRACE(name.toStdString());
            judge({"write", folder.pathOf(name + ".dbf"), kind, codePage});
            // Makes sure that the script wrote the kind asked for, as the content is the same for
            // all six files.
            EXPECT_EQ(folder.readFile(name + ".dbf").at(0), version);
            EXPECT_TRUE(folder.read(name) == sample());
        }
    }
}

TEST_F(Format, AContainersTableInUpperCaseIsReadAndReplacedUnderItsName)
{
    judge({"write", folder.pathOf("made.dbf"), "vfp", "cp852"});
    QByteArray dbf = folder.readFile("made.dbf");
    const QByteArray backlink = "lodmira.dbc";
    // Skips the header of 32 bytes, nine column descriptors of 32 and the byte that ends them, to
    // byte 321, where the container's name belongs. The script's table has more columns than the
    // five of sample(). The name overwrites as many bytes as it has, so nothing after it moves.
    dbf.replace(32 + 9 * 32 + 1, backlink.size(), backlink);
    Commit(folder).remove("made.dbf").put("MINTA.DBF", dbf).move("made.fpt", "MINTA.FPT").run();

    TableFile file(folder, "minta", Access::Exclusive);
    EXPECT_TRUE(file.table() == sample());
    file.change([](Table &table) { table.removeAt(1); });
    EXPECT_THAT(folder.entries(), testing::ElementsAre("MINTA.DBF", "MINTA.FPT"));
    // The table came in cp852 with three rows; saving it has turned it into cp1250, with the blank
    // row gone.
    EXPECT_THAT(judge({"read", folder.pathOf("minta.dbf")}).value(0), "0x30 cp1250 2");
}

TEST_F(Format, AnUnmarkedDosTableIsReadInTheCodePageGiven)
{
    Table table("dos", {Field::text("nev", 2)});
    // In cp852 these two bytes are "őű". Decoding them as Windows-1250 gives the text that
    // toImage() turns back into the same bytes.
    table.append({{"nev", decode("\x8B\xFB", CodePage::Windows1250)}});
    QByteArray dbf = toImage(table).dbf;
    dbf[0] = 0x03;
    // Byte 29 of the header holds the code page mark; with 0 there, the reader has to use the one
    // it is given.
    dbf[29] = 0;
    Commit(folder).put("dos.dbf", dbf).run();
    EXPECT_EQ(readTable(folder.pathOf("dos.dbf"), CodePage::Dos852).record().text("nev"), "őű");
}

TEST_F(Format, AMissingFileIsNamed)
{
    Commit(folder).put(sample()).remove("minta.fpt").run();
    EXPECT_THAT([&] { folder.read("minta"); },
                testing::ThrowsMessage<FileError>(testing::EndsWith("minta.fpt: hiányzik")));
    EXPECT_THAT([&] { folder.subfolder("nincs").read("ceg"); }, FailsAs(FileError::Missing));
}

TEST_F(Format, AColumnThatTheFileCannotHoldIsRefused)
{
    // A width of 256 does not fit into one byte, the second name has 12 letters where the format
    // has room for 10, and the third has a capital. The refusal comes before any run().
    for (const Field &field : {Field::text("nev", 256), Field::memo("tizenegybetu"), Field::logical("Kesz")})
        EXPECT_THROW(Commit(folder).put(Table("minta", {field})), FileError) << field.name.toStdString();
}

TEST_F(Format, TagsAndContainersCountOnlyWhenTheyAreOurs)
{
    const QList<Tag> tags{{"ukod"}, {.name = "unev", .upperCase = true, .length = 20}};
    const QByteArray foreign(1024, '\0');
    EXPECT_FALSE(hasTags(folder, "ceg", tags));
    EXPECT_FALSE(containerMembers(folder, "lodmira"));

    Commit commit(folder);
    putTags(commit, "ceg", tags);
    putContainer(commit, "lodmira", {"kesz", "nyom"});
    commit.run();
    EXPECT_TRUE(hasTags(folder, "CEG", tags));
    // The names alone are not enough: here "unev" lacks its upper case and its length.
    EXPECT_FALSE(hasTags(folder, "ceg", {{"ukod"}, {"unev"}}));
    EXPECT_EQ(containerMembers(folder, "lodmira"), (QStringList{"kesz", "nyom"}));

    Commit(folder).put("ceg.cdx", foreign).put("lodmira.dct", foreign).run();
    EXPECT_FALSE(hasTags(folder, "ceg", tags));
    EXPECT_FALSE(containerMembers(folder, "lodmira"));
}

} // namespace
