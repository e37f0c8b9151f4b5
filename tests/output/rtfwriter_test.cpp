/*
 * Compares the RTF produced for small inputs with the exact text expected. rtf_karkod is called
 * directly, while the paragraph and table tests go through written(), which sends an outline
 * through writeRichText into a new RtfWriter and cuts out what was added. The cover test takes a
 * whole document instead and picks out its lines.
 */
#include "output/outline.h"
#include "output/rtfwriter.h"
#include "shell/register.h"
#include "support/programtest.h"

namespace {

using namespace outline;

class Rtf : public ProgramTest
{
protected:
    // The date is fixed so that the cover's text is the same on any day, and fields not given in
    // client stay empty.
    DocumentFrame frame(const Cells &client = {}) const
    {
        Table ceg("ceg", cegFields(edition()));
        return {"Merkavo", "POLITIKA", ceg.append(client), QDate(2024, 10, 29)};
    }

    /// What the outline adds to the file, with a line feed for each line end.
    QString written(const Outline &outline) const
    {
        RtfWriter writer(frame());
        // The document ends in three closing characters that follow whatever is written. They are
        // left out of the count here and cut off again below, so that only the addition remains.
        const qsizetype before = writer.document().size() - 3;
        Workspace data(folder);
        writeRichText(outline, Inputs(edition(), {}, 2024, data, {}), writer);
        return QString(writer.document().sliced(before).chopped(3)).replace("\r\n", "\n");
    }
};

TEST_F(Rtf, EveryCharacterBeyondAsciiIsEscapedAndMarkupPasses)
{
    EXPECT_EQ(rtf_karkod("Árvíztűrő"), R"(\u193\'c1rv\u237\'edzt\u369\'71r\u337\'51)");
    EXPECT_EQ(rtf_karkod("ŐŰ§ 1 – ą"), R"(\u336\'50\u368\'70\u167\'a7 1 \u8211\'13 \u261\'05)");
    // Braces and backslashes pass because the function gets finished markup; those in a user's
    // text are escaped earlier, as the TextRun cases below show.
    EXPECT_EQ(rtf_karkod(R"({\par })"), R"({\par })");
    // Beyond U+7FFF the number is negative; a lone surrogate is escaped as it stands.
    EXPECT_EQ(rtf_karkod(u'a' + QChar(0xfffd) + u'b' + QChar(0xd83d) + u'z'), R"(a\u-3\'fdb\u-10179\'3dz)");
}

TEST_F(Rtf, ParagraphsAreSpelledAsTheirNodesSay)
{
    // A sentence's number is the count of \par after it, two when none is given, and the marks
    // decide on the blanks between. In a text, \r\n adds a \par but a lone \n does not. The pair
    // does not count when it is split between two sentences, so "y\r" followed by "\n\" gets no
    // \par.
    const std::pair<Outline, QString> cases[] = {
        {{Title{"", "A", formats::chapter, 2}, PageBreak{}},
         "\\s0\\qc\\fs28\\b \n{A\\par }\\par\\par\n\\page \\par \n"},
        {{Body{}.in(formats::fixedPitch(10)).closedBy(0), Format{}}, "\\qj\\f2\\fs20\\b0 \n{} \n"},
        {{TextRun{Sentence{"\r\na\nb\r\nc ", 0}}}, "{\n\\par a\nb\n\\par c }"},
        {{TextRun{Sentence{R"(}{\par é\)", 0}}}, R"({\}\{\\par \u233\'e9\\})"},
        {{TextRun{Sentence{"x\r\r\ny\r", 0}, Sentence{"\n\\", 0}}}, "{x\r\n\\par y\n\\\\}"},
        {{WithMarks{Marks::Joined, TextRun{Sentence{"a", 0}, Sentence{"b"}}},
          WithMarks{Marks::Bare, TextRun{Sentence{"c", 1}}}, TextRun{Sentence{"d"}}},
         R"({ab\par\par }{c\par}{d\par \par })"},
    };
    for (const auto &[outline, expected] : cases)
        EXPECT_EQ(written(outline), expected);
}

TEST_F(Rtf, ATableHasItsBordersEdgesAndAlignments)
{
    const auto rows = [](const Inputs &) { return QList<QStringList>{{"{é", "", "3"}}; };
    // The three columns are each 2332 wide and end at 2332, 4664 and 6996. Only the last cell
    // draws its right edge, since the line between two cells is the left edge of the second. The
    // cell without an alignment is centred.
    EXPECT_EQ(written({RichTable{{{"", TableCell::Left}, {}, {"", TableCell::Right}}, rows, {7000}}}),
              R"(\trowd\trql\ltrrow\trpaddft3\trpaddt0\trpaddfl3\trpaddl0\trpaddfb3\trpaddb0\trpaddfr3\trpaddr0\trleft0
\clbrdrl\brdrs\brdrw10\brdrcf1\clbrdrr\brdrtbl\brdrcf1\clbrdrt\brdrs\brdrw10\brdrcf1\clbrdrb\brdrs\brdrw10\brdrcf1\cellx2332 )"
              R"(
\clbrdrl\brdrs\brdrw10\brdrcf1\clbrdrr\brdrtbl\brdrcf1\clbrdrt\brdrs\brdrw10\brdrcf1\clbrdrb\brdrs\brdrw10\brdrcf1\cellx4664 )"
              R"(
\clbrdrl\brdrs\brdrw10\brdrcf1\clbrdrr\brdrs\brdrw10\brdrcf1\clbrdrt\brdrs\brdrw10\brdrcf1\clbrdrb\brdrs\brdrw10\brdrcf1\cellx6996 )"
              R"(
\pard\plain\li50\ri50\ql\b0\f0\fs24\intbl{\{\u233\'e9}\cell
\pard\plain\li50\ri50\qc\f0\fs24\intbl{}\cell
\pard\plain\li50\ri50\qr\b0\f0\fs24\intbl{3}\cell
\row\pard
\s0\qj\fs24\b0 )"
              "\n");

    // Here the left edge and the column ends are given outright. The edge must occur twice, once
    // for the row of titles and once for the row of data.
    const QString titled = written({RichTable{{{"A"}, {"B"}}, rows, {7000, 1000, {6000, 8000}}}});
    EXPECT_EQ(titled.count(R"(\trleft1000)"), 2);
    EXPECT_THAT(titled,
                testing::AllOf(Holds(R"(\cellx6000 )"), Holds(R"(\cellx8000 )"), Holds(R"(\qc\b\f0\fs24\intbl{B})")));
}

TEST_F(Rtf, TheCoverKeepsThePlacesOfMissingDigits)
{
    // Parts that are not given keep their width in blanks, so the dashes stay in place: the tax
    // number shows eight blanks, a dash, one blank, a dash and two blanks.
    const QString file =
        RtfWriter(frame({{"unev", " A}B "}, {"varos", " V"}, {"cim", "U 1"}, {"cegjegy", "0109123456"}})).document();
    const QStringList cover{R"(\s1\ql\fs40\b )",
                            R"({A\}B}\par)",
                            R"(\fs28 )",
                            R"({     V, U 1}\par\par\par\par)",
                            R"({Adószám:         - -  }\par)",
                            R"({Cégjegyzékszám: 01-09-123456     }\par)",
                            R"({KSH-szám:         -    -   -  }\par\par\par\par\par\par\par\par\par)",
                            R"(\qc\fs52 )",
                            R"({POLITIKA}\par\par\par\par\par\par\par\par)",
                            R"(\ql\fs24 )",
                            R"({2024.10.29.}\par\par\par\par)",
                            R"(\qr )",
                            R"({__________________________}\par\par\par\par\par\par)",
                            R"(\ql\fs18 )",
                            R"({Készült a Tevlori Kft. "Merkavo" szerkesztő programjával}\page \par )",
                            R"(\s0\pard)"};
    const QStringList lines = file.split("\r\n");
    // The first eleven lines come before the cover and are not compared here.
    EXPECT_EQ(lines.mid(11, cover.size()).join(u'\n'), rtf_karkod(cover.join(u'\n')));
    // The number of lines after the cover is fixed too. Among them are the cell with the client's
    // name, its brace escaped, and a cell whose text is empty.
    EXPECT_THAT(lines.mid(11 + cover.size()),
                testing::AllOf(testing::SizeIs(14 + 2), testing::Contains(R"(\cell\intbl\f1\qr\sa50{A\}B})"),
                               testing::Contains(R"(\intbl\sb100{})")));
}

} // namespace
