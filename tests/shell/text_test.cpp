/*
 * Checks the functions that lay out text for a print line of 76 columns, and those that trim,
 * space out, group and clean strings. Tables of cases pair an input with the exact output, blanks
 * included, so a changed break or gap shows as a failed comparison.
 */
#include "shell/text.h"
#include "support/testing.h"

namespace {

QString run(int length, char character = 'x')
{
    return QString(length, QChar(character));
}

TEST(Text, ParagraphsAreSetInABlock)
{
    // With single blanks this is 70 columns: 61 letters and 9 gaps. Filling 76 takes 15 blanks, so
    // the first 6 gaps get two and the other 3 keep one.
    const QString gaps9 = "aaaaaa bbbbbb cccccc dddddd eeeeee ffffff gggggg hhhhhh iiiiii jjjjjjj";
    // Here 53 letters leave 23 blanks for 7 gaps: three for each, and a fourth for the first two.
    const QString gaps7 = "aaaaaa bbbbbb cccccc dddddd eeeeee ffffff gggggg hhhhhhhhhhh";
    const struct
    {
        QString text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {" \r\n \r\n", {}},
        {"\r\n   Egy  cím\r\n\r\nkettő \r\n\r\n", {"", "   Egy  cím", "", "kettő"}},
        {"egy\rkettő\nhárom", {"egy", "kettő", "három"}},
        {gaps9 + " utolsó  sor",
         {"aaaaaa  bbbbbb  cccccc  dddddd  eeeeee  ffffff  gggggg hhhhhh iiiiii jjjjjjj", "utolsó  sor"}},
        {gaps7 + " " + run(16),
         {"aaaaaa    bbbbbb    cccccc   dddddd   eeeeee   ffffff   gggggg   hhhhhhhhhhh", run(16)}},
        {"  a    b c " + run(70), {"a" + run(37, ' ') + "b" + run(36, ' ') + "c", run(70)}},
        {"a " + run(74), {"a " + run(74)}},
        {"a " + run(74) + " b", {"a " + run(74), "b"}},
        {"a " + run(75), {"a", run(75)}},
        {"a " + run(74) + "   \r\nb", {"a " + run(74), "b"}},
        {run(80, ' ') + "\r\nb", {run(76, ' '), "b"}},
        {"a " + run(160) + " b", {"a", run(76), run(76), run(8) + " b"}},
        {run(10, ' ') + run(70), {run(70)}},
    };
    // A paragraph's last line is not stretched and keeps its own double blanks; a word longer than
    // 76 is cut, 160 into 76, 76 and 8.
    for (const auto &[text, lines] : cases)
        EXPECT_EQ(justifiedLines(text), lines) << text.toStdString();

    EXPECT_EQ(sorkizar("a\r\n\r\nb"), "a\r\n\r\nb\r\n");
    EXPECT_EQ(sorkizar(" \r\n"), "");
}

TEST(Text, OnlyTheEndOfAMemoIsTrimmed)
{
    // Blanks and line ends go from the end, but a tab stops the trimming.
    EXPECT_EQ(memtor(" \r\na \r\nb\t \r\n \r\n"), " \r\na \r\nb\t");
}

TEST(Text, ALongHeadingIsSpacedOnTwoLines)
{
    const auto spaced = [](int length) { return QString("x ").repeated(length); };
    // Each character takes two columns. 37 characters make 74 and stay on one line, 38 make 76 and
    // are broken at a blank; a first word of 38 offers no blank in time, so that heading stays
    // whole.
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"  Ős fa ", "Ő s   f a "},
        {run(18) + " " + run(18), spaced(18) + "  " + spaced(18)},
        {run(19) + " " + run(18), spaced(19) + crlf + spaced(18)},
        {"x " + run(35) + " x", "x   " + spaced(35) + crlf + "x "},
        {run(38) + " x", spaced(38) + "  x "},
    };
    for (const auto &[heading, lines] : cases)
        EXPECT_EQ(ritkit(heading), lines + crlf);
}

TEST(Text, AmountsAreGroupedByThousands)
{
    // Halves round away from zero, and the width only pads: a longer amount is not cut.
    const std::tuple<double, int, QString> cases[] = {
        {3000000, 10, " 3.000.000"}, {999, 10, "       999"},
        {-2000, 10, "    -2.000"},   {0, 2, " 0"},
        {999.5, 5, "1.000"},         {-2.5, 2, "-3"},
        {-100, 4, "-100"},           {12345678901, 10, "12.345.678.901"},
    };
    for (const auto &[amount, width, text] : cases)
        EXPECT_EQ(deci(amount, width), text);
}

TEST(Text, ANameLosesItsQuotesAndAngleBrackets)
{
    EXPECT_EQ(torol("\"A\" <b>/c:"), "A b/c:");
}

} // namespace
