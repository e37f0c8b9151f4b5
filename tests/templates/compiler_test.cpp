/*
 * Runs the template compiler as a program of its own on a short source, then checks the tables it
 * wrote or the mistake it reported. compile stores the source and returns the finished run, and
 * rows reads one edition's table back as one string for each row. The folder lasts for a whole
 * test, so a second compile meets the results of the first.
 */
#include "platform/tables/catalog.h"
#include "support/locations.h"
#include "support/process.h"
#include "support/testing.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

class TemplateCompiler : public testing::Test
{
protected:
    Finished compile(const QByteArray &source) const
    {
        Commit(folder).put("minta.toml", source).run();
        // The first argument is the folder that receives the editions, the second the source to
        // read.
        return runProcess(inBuild("tools/compile_templates"), {folder.path(), folder.pathOf("minta.toml")});
    }

    QStringList rows(const QString &templateFolder) const
    {
        QStringList rows;
        for (const Record &row : folder.subfolder(templateFolder).read("minta")) {
            QStringList cells;
            for (const Value &value : row.values())
                cells.append(value.text());
            // An empty cell shows as nothing between two bars: "01||b" has an empty second cell.
            rows.append(cells.join(u'|'));
        }
        return rows;
    }

    QTemporaryDir temporary;
    const Folder folder{temporary.path()};
};

TEST_F(TemplateCompiler, GivesEachEditionItsRowsAndCells)
{
    const Finished run = compile(R"(key = "bkod"
[02]
only = 2024
sz1 = "·"
[01]
sz1 = """
¶·Első \
   sor

„ő” – §¶¶"""
sz2 = "régi"
sz3 = "elmarad"
[01.2020]
sz2 = "új"
sz3 = ""
sz4 = "több"
)");
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    // Hidden entries are listed too, so a file left behind by the writing would be noticed.
    EXPECT_THAT(QDir(folder.pathOf("MINTA24")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                testing::ElementsAre("minta.cdx", "minta.dbf", "minta.fpt"));

    // A · became a space and a ¶ a line break, while the backslash joined its line with the next.
    const QString first = "01|\r\n Első sor\r\n\r\n„ő” – §\r\n\r\n";
    // Row 02 comes first in the source but second here. The last cell is empty: sz4 has a text
    // only for 2020, yet the column exists in both editions.
    EXPECT_THAT(rows("MINTA24"), testing::ElementsAre(first + "|régi|elmarad|", "02| |||"));
    // The section [01.2020] replaces single cells of row 01: sz2 changes, sz3 is emptied and sz1
    // stays. Row 02 is missing because of its only = 2024.
    EXPECT_THAT(rows("MINTA20"), testing::ElementsAre(first + "|új||több"));
    EXPECT_TRUE(hasTags(folder.subfolder("MINTA20"), "minta", {Tag{"bkod"}}));
}

TEST_F(TemplateCompiler, TakesATableOutOfAnEdition)
{
    // This source is meant for both editions, so the next one must also remove the table already
    // written to MINTA20.
    compile("[01]");
    compile("only = 2024\nalternatives = 2\n[01]\nsz2 = 'b'");
    EXPECT_THAT(rows("MINTA24"), testing::ElementsAre("01||b"));
    EXPECT_THAT(folder.subfolder("MINTA20").entries(), testing::IsEmpty());
}

TEST_F(TemplateCompiler, RefusesAMistakeAndSaysWhereItIs)
{
    const std::pair<const char *, const char *> mistakes[] = {
        {"[01]\nsz1 = ' a'", ":2: row 01, sz1: begins or ends"},
        {"[01]\nsz2 = '''a\n'''", ":2: row 01, sz2: begins or ends"},
        {"[01.2020]\nsz3 = 'a ≤ b'", ":2: row 01.2020, sz3: code page 1250 lacks ≤"},
        {"[01]\nsz1 = 'a\tb'", ":2: row 01, sz1: holds a tab"},
        {"[01]\nsz1 = 'a¶b'", ":2: row 01, sz1: · and ¶"},
        {"[01]\nsz1 = 5", ":2: row 01, sz1: must be a text"},
        {"[01]\nsz5 = 'a'", ":2: row 01, sz5: unknown"},
        {"[01]\nkod = '02'", ":2: row 01, kod: unknown"},
        {"[01.2021]\nsz1 = 'a'", ":1: row 01, 2021: unknown"},
        {"[01]\nonly = 2023", ":2: row 01, only: must be the year"},
        {"[001]", ":1: row 001: "},
        {"onyl = 2024", ":1: onyl: unknown"},
        {"alternatives = 0", ":1: alternatives: "},
        {"[01]\n[01]", ":2: "},
    };
    for (const auto &[source, message] : mistakes) {
        const Finished run = compile(source);
        EXPECT_EQ(run.status, 1) << source;
        EXPECT_THAT(run.errors, Holds(QString("minta.toml") + message));
    }
}

} // namespace
