/*
 * Checks spaced() against a table of headings, each with its Spacing and the exact text expected,
 * line ends included.
 */
#include "output/outline.h"
#include "shell/text.h"
#include "support/testing.h"

namespace {

using namespace outline;

TEST(Outline, AHeadingIsLetterSpacedWhereItStands)
{
    // Spaced out, "x" takes 4 characters and the 35 letters 70, and after these 74 the expected
    // texts put "z" on a second line.
    const QString long1 = "x " + QString(35, u'y'), long2 = "z";
    const QString spaced1 = "x   " + QString("y ").repeated(35), spaced2 = "z ";
    const std::tuple<QString, Spacing, QString> cases[] = {
        {" Ős fa ", {}, "Ő s   f a" + crlf},
        {"Ős fa", {.blankAtEnd = true}, "Ő s   f a " + crlf},
        {"Ős fa", {.before = 2, .indent = 3, .after = 3}, breaks(2) + "   Ő s   f a" + breaks(3)},
        // Only the first line is indented, and each line loses or keeps its last blank.
        {long1 + " " + long2, {.indent = 2}, "  " + spaced1.chopped(1) + crlf + spaced2.chopped(1) + crlf},
        {long1 + " " + long2, {.after = 2, .blankAtEnd = true}, spaced1 + crlf + spaced2 + breaks(2)},
    };
    for (const auto &[heading, spacing, plain] : cases)
        EXPECT_EQ(spaced(heading, spacing), plain) << heading.toStdString();
}

} // namespace
