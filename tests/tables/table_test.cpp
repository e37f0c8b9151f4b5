/*
 * Tests tables in memory and on disk: the order and search of their rows, changes to their
 * columns, the conversion of texts and numbers, and the way to folders typed in another system's
 * manner. tableOf builds the small tables of one text column that several tests share. Where files
 * matter, a Commit writes them into the fixture's folder and the test reads the result back from
 * there.
 */
#include "foldertest.h"
#include "platform/desktop/paths.h"
#include "platform/tables/codepage.h"
#include "platform/tables/index.h"

namespace {

// Rows keep the order of the names, so a test can refer to a row by its place in the list.
Table tableOf(const QStringList &names)
{
    Table table("ceg", {Field::text("unev", 8)});
    for (const QString &name : names)
        table.append({{"unev", name}});
    return table;
}

TEST(Tags, OrderAsTheHungarianAlphabetDoes)
{
    // "010" precedes "02" because digits are compared as characters. "cukor" precedes "Csaba",
    // "Suba" precedes "Szabó" and "Zúzmara" precedes "Zsolt" because cs, sz and zs are letters of
    // their own. A and Á count alike until the rest is equal, so "Ábel" precedes "Adó", while Ö
    // and Ő follow O.
    const QStringList inOrder{"",      "010",   "02",    "Ábel", "Adó",   "cukor",   "Csaba",
                              "Ozora", "Őrség", "Ötvös", "Suba", "Szabó", "Zúzmara", "Zsolt"};
    QStringList names;
    // The rows go in backwards, so the expected order cannot come from the table itself.
    for (const Record &row : ordered(tableOf({inOrder.rbegin(), inOrder.rend()}), {"unev"}))
        names.append(row.text("unev"));
    EXPECT_EQ(names, inOrder);
}

TEST(Tags, FindAKeyOrTheNextOne)
{
    const Table table = tableOf({"Kovács", "Éva", "KOVÁCS", "Bakó"});
    // In capitals the keys are BAKÓ, ÉVA, KOVÁCS, KOVÁCS, at positions 0 to 3, and belong to rows
    // 3, 1, 0 and 2.
    const Index index(table, {.name = "unev", .upperCase = true});
    const struct
    {
        const char *key;
        qsizetype near;
        // near is the first position whose key is not before the one sought, so "Z" gives 4, one
        // behind the last. "kovács" finds the first of its two equals, and spaces at the end of
        // "bakó" do not matter.
        bool exact;
    } searches[] = {{"", 0, false},    {"bakó  ", 0, true}, {"Bako", 0, false}, {"e", 1, false},
                    {"Kov", 2, false}, {"kovács", 2, true}, {"Z", 4, false}};
    for (const auto &[key, near, exact] : searches) {
        EXPECT_EQ(index.near(key), near) << key;
        EXPECT_EQ(index.exact(key), exact ? std::optional(near) : std::nullopt) << key;
    }
    EXPECT_EQ(index.rowAt(2), 0) << "equal keys stay in the order of their rows";
    EXPECT_EQ(index.positionOf(2), 3);
    // With a length of 2 the key sought is cut as well: "Évike" becomes "Év" and meets the "Év" of
    // "Éva" at position 1.
    EXPECT_EQ(Index(table, {.name = "unev", .length = 2}).exact("Évike"), 1);
}

using Columns = FolderTest;

TEST_F(Columns, AreAddedAndWidenedWithoutLoss)
{
    const Table before = tableOf({"Első Kft", "Más Bt."});
    Table table = before;
    EXPECT_TRUE(table.addColumn(Field::number("ermod", 1), 1));
    // A column that exists is refused and its values stay: the rows read below still hold 1, not
    // 2.
    EXPECT_FALSE(table.addColumn(Field::number("ermod", 1), 2));
    EXPECT_TRUE(table.addColumn(Field::memo("szov"), "szöveg"));
    table.widen("unev", 12);
    // A smaller width changes nothing, so the column stays 12 wide and the long name is cut to
    // "Második Beté".
    table.widen("unev", 3);
    table[1].set("unev", "Második Betéti Társaság");
    Commit(folder).put(table).run();

    const Table read = folder.read("ceg");
    EXPECT_EQ(read[0].values(), (QList<Value>{"Első Kft", 1, "szöveg"}));
    EXPECT_EQ(read[1].values(), (QList<Value>{"Második Beté", 1, "szöveg"}));
    EXPECT_TRUE(before == tableOf({"Első Kft", "Más Bt."})) << "a copy is independent";
}

TEST_F(Columns, RefuseWhatTheyCannotHold)
{
    Table table("beall", {Field::number("novel", 4, 2)});
    Record &row = table.append({{"novel", 1.199}});
    // Four characters with two decimals hold at most 9.99. 9.999 would round to 10.00 and -1 needs
    // -1.00, both five characters long. A refused number leaves the 1.2 in place, as is checked
    // below.
    for (const double number : {9.999, -1.0, qInf(), qQNaN()})
        EXPECT_THROW(row.set("novel", number), FileError) << number;
    EXPECT_THROW(row.set("nincs", 1), FileError);
    EXPECT_THROW(table.addColumn(Field::number("ev", 2), 2024), FileError);
    EXPECT_EQ(row.values(), QList<Value>{1.2});
    EXPECT_EQ(row.text("nincs"), "");
}

TEST(Storable, ReplacesOnlyWhatTheCodePageLacks)
{
    const QString fits = "Árvíztűrő „§” – 5 €\r\n\t";
    // Look-alikes become the Hungarian letters, and a letter with a separate accent becomes one
    // character. The zero-width space vanishes and the line separator turns into a line break. The
    // emoji takes two UTF-16 units but gives a single question mark.
    const std::pair<QString, QString> cases[] = {
        {fits, fits}, {"tûrõ", "tűrő"},   {"o\u030B", "ő"},         {"à ﬁ ½", "a fi 1/2"}, {"a\u200Bb\u2028", "ab\n"},
        {"−5", "-5"}, {"≤ ≠ 😀", "? ? ?"}, {QString(QChar(0)), "?"},
    };
    for (const auto &[typed, stored] : cases) {
        EXPECT_EQ(storable(typed), stored);
        EXPECT_EQ(decode(encode(stored), CodePage::Windows1250), stored);
    }
}

TEST(Values, ANumberReadsAsTextInAtMostFifteenDigits)
{
    // 999999999999999 has fifteen digits and is written out; one more needs sixteen and turns to
    // the exponent form. Negative zero loses its sign.
    const std::pair<double, QString> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {42, "42"},
        {-7, "-7"},
        {1e14, "100000000000000"},
        {1e15 - 1, "999999999999999"},
        {1e15, "1e+15"},
        {-1e15, "-1e+15"},
        {2.5, "2.5"},
        {-0.125, "-0.125"},
        {123456789.123, "123456789.123"},
        {1e-5, "1e-05"},
    };
    for (const auto &[number, text] : cases)
        EXPECT_EQ(Value(number).text(), text) << number;
}

using Paths = FolderTest;

TEST_F(Paths, StoredAndTypedOnesLeadToThisSystemsFolders)
{
    // The empty files are there only for the sake of their folders.
    Commit(folder).put("Mentés/Régi/a.7z", "").put("drives/D/Adat/b", "").put("Merkavo/RTF_DOK/c", "").run();
    // C: stands for the root folder and other letters for folders below drives. A path without a
    // drive or a leading backslash starts from Merkavo. Existing folders are found in any case,
    // while a missing part such as "Új" stays as typed.
    const std::pair<QString, QString> cases[] = {
        {"C:\\MENTÉS\\régi\\", "/Mentés/Régi"},
        {" c:/mentés/Új ", "/Mentés/Új"},
        {"C:", ""},
        {"\\mentés", "/Mentés"},
        {"d:\\ADAT", "/drives/D/Adat"},
        {"A:", "/drives/A"},
        {"rtf_dok\\C", "/Merkavo/RTF_DOK/c"},
        {"..\\mentés", "/Mentés"},
        {"", "/Merkavo"},
        {folder.path() + "/MERKAVO/", "/Merkavo"},
    };
    for (const auto &[typed, path] : cases)
        EXPECT_EQ(resolvePath(typed, folder.path(), folder.pathOf("Merkavo")), folder.path() + path);
}

} // namespace
