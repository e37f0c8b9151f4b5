/*
 * Builds an RTF document as one growing string. The constructor opens the document's outer group
 * and writes the prolog, the cover, and the header and footer, in that order; the calls of
 * RichWriter then append text, marks, page breaks and table rows, and document() closes the group
 * on a copy. Formatting is a running state: what one call sets holds for what follows until
 * something sets it anew. The markup is plain ASCII, and given texts pass through rtfescape.h.
 */
#include "rtfwriter.h"

#include "platform/reports/rtfescape.h"
#include "shell/text.h"

namespace {

const QString par = R"(\par)";

// Spaced puts a blank behind each mark, Joined one behind the last, and none where there are no
// marks. The blank ends the control word, and a reader does not print it.
QString marksAfter(const Piece &piece)
{
    if (piece.spelling == Marks::Spaced)
        return QString(par + u' ').repeated(piece.marks);
    return par.repeated(piece.marks) + (piece.spelling == Marks::Joined && piece.marks > 0 ? " " : "");
}

QString trimmed(const Record &client, const QString &column)
{
    return withoutEdgeBlanks(client.text(column));
}

} // namespace

QString rtf_karkod(const QString &szoveg)
{
    return rtfOf(szoveg, RtfText::Controls);
}

QString rtfLiteral(const QString &text)
{
    return rtfOf(text, RtfText::Literal);
}

// Cuts the groups one after another, so {8, 1, 2} turns 12345678142 into 12345678-1-42. A group
// past the end of the number becomes blanks of its length, and characters beyond the sum of the
// lengths are dropped.
QString hyphenated(const QString &number, std::initializer_list<int> lengths)
{
    QStringList groups;
    int start = 0;
    for (const int length : lengths) {
        groups.append(number.mid(start, length).leftJustified(length));
        start += length;
    }
    return groups.join(u'-');
}

RtfWriter::RtfWriter(const DocumentFrame &frame)
{
    beall();
    fedolap(frame);
    fejlab(frame);
}

QByteArray RtfWriter::document() const
{
    return m_file.toLatin1() + "}\r\n";
}

void RtfWriter::line(const QString &text)
{
    m_file.append(text).append(crlf);
}

// Paragraphs

void RtfWriter::valtforma(const Format &format)
{
    // The values of Format's enums index these lists, so the order of both must match. The first
    // entry is empty: such an attribute keeps what was set before.
    static const QStringList alignments{"", R"(\ql)", R"(\qc)", R"(\qr)", R"(\qj)"};
    static const QStringList fonts{"", R"(\f0)", R"(\f2)"};
    static const QStringList weights{"", R"(\b0)", R"(\b)"};

    const QString style = format.baseStyle ? R"(\s0)" : "";
    // RTF counts sizes in half points, so 12 becomes \fs24; 0 writes no size.
    const QString size = format.points ? R"(\fs)" + QString::number(2 * format.points) : "";
    line(style + alignments[format.alignment] + fonts[format.font] + size + weights[format.weight] + u' ');
}

void RtfWriter::szovegny(const QList<Piece> &run)
{
    m_file += u'{';
    for (const Piece &piece : run) {
        appendRtf(m_file, piece.text, RtfText::Memo);
        m_file.append(marksAfter(piece));
    }
    m_file += u'}';
}

void RtfWriter::usor(int count)
{
    if (count > 0)
        line(par.repeated(count));
}

void RtfWriter::oldaltores()
{
    line(R"(\page \par )");
}

// Tables

void RtfWriter::tableRow(const TableShape &shape, const QList<TableCell> &cells)
{
    tcimsor(shape, int(cells.size()));
    for (const TableCell &cell : cells)
        tcella(cell);
    tsorveg();
}

void RtfWriter::tcimsor(const TableShape &shape, int columns)
{
    // Cells without an edge of their own share the width: 9638 over 3 columns is 3213 less 1, with
    // edges at 3212, 6424 and 9636. There must be at least one column, since the width is divided
    // by their number.
    const int equalWidth = qRound(double(shape.width) / columns) - 1;
    tujsor(shape.indent);
    for (int column = 1; column <= columns; ++column)
        tszegely(shape.edges.value(column - 1, column * equalWidth), column == columns);
}

void RtfWriter::tujsor(int indent)
{
    line(R"(\trowd\trql\ltrrow\trpaddft3\trpaddt0\trpaddfl3\trpaddl0\trpaddfb3\trpaddb0\trpaddfr3\trpaddr0\trleft)"
         + QString::number(indent));
}

void RtfWriter::tszegely(int rightEdge, bool isLast)
{
    // Between two cells stands the left line of the second.
    const QString single = R"(\brdrs\brdrw10\brdrcf1)";
    const QString none = R"(\brdrtbl\brdrcf1)";
    line(R"(\clbrdrl)" + single + R"(\clbrdrr)" + (isLast ? single : none) + R"(\clbrdrt)" + single + R"(\clbrdrb)"
         + single + R"(\cellx)" + QString::number(rightEdge) + u' ');
}

void RtfWriter::tcella(const TableCell &cell)
{
    // The kinds of TableCell index this list, so the order of both must match. Each cell starts
    // from \plain, so a look without a weight is not bold.
    static const QStringList looks{R"(\qc\b)", R"(\ql\b0)", R"(\qc)", R"(\qr\b0)"};
    line(R"(\pard\plain\li50\ri50)" + looks[cell.kind] + R"(\f0\fs24\intbl{)" + rtfLiteral(cell.text) + R"(}\cell)");
}

void RtfWriter::tsorveg()
{
    // The cells have replaced the paragraph and character settings, so the normal ones are set
    // again here. A caller that wants another format must set it after the row.
    line(R"(\row\pard)");
    valtforma({.baseStyle = true, .alignment = Format::Justified, .points = 12, .weight = Format::Normal});
}

// The frame

void RtfWriter::fedolap(const DocumentFrame &frame)
{
    const Record &client = frame.client;
    // Writes the text as a group and ends it with marks: 4 of them close the paragraph and leave
    // three empty ones below.
    const auto paragraph = [this](const QString &text, int marks) {
        szovegny({{text}});
        usor(marks);
    };

    line(R"(\s1\ql\fs40\b )");
    paragraph(trimmed(client, "unev"), 1);
    valtforma({.points = 14});
    paragraph(client.padded("irszam") + u' ' + trimmed(client, "varos") + ", " + trimmed(client, "cim"), 4);
    paragraph("Adószám: " + hyphenated(client.text("adoszam"), {8, 1, 2}), 1);
    paragraph("Cégjegyzékszám: " + hyphenated(client.text("cegjegy"), {2, 2, 11}), 1);
    paragraph("KSH-szám: " + hyphenated(client.text("ksh"), {8, 4, 3, 2}), 9);
    valtforma({.alignment = Format::Centred, .points = 26});
    paragraph(frame.coverTitle, 8);
    valtforma({.alignment = Format::Left, .points = 12});
    paragraph(frame.date.toString("yyyy.MM.dd."), 4);
    valtforma({.alignment = Format::Right});
    paragraph(QString(26, u'_'), 6);
    valtforma({.alignment = Format::Left, .points = 9});
    paragraph(makerLine, 0);
    oldaltores();
    line(R"(\s0\pard)");
}

// clang-format off
void RtfWriter::beall()
{
    line(R"({\rtf1\ansi\deff0)");
    line(R"({\fonttbl {\f0 Times New Roman;}{\f1 Arial;}{\f2 Courier New;}{\f3 Symbol;}{\f4 Wingdings;}})");
    line(R"({\colortbl;\red0\green0\blue0;\red190\green190\blue190;\red255\green255\blue255;\red255\green0\blue0;)"
         R"(\red235\green235\blue235;\red128\green128\blue128;})");
    line(R"({\stylesheet)");
    line(R"({\s0\snext0\nowidctlpar\cf0\dbch\qj\f0\fs24\lang1038 Normal;})");
    line(R"({\s1\sbasedon0\snext0\sa0\sb0\keep\dbch\f0\fs30\qc\b Cimsor;})");
    line(R"({\s2\sbasedon0\ql\b\i\f0\fs24\widctlpar\tqc\tx4536\tqr\tx9072\lang1038\snext0\li100\ri100 Fejlec;})");
    line(R"({\s3\sbasedon0\snext0\sb0\sa120 Szovegtorzs;}})");
    // The page is A4 in twips, 1440 to the inch. Its width less both margins, 11906 - 2 * 1134, is
    // the 9638 at which the tables of fejlab() end.
    line(R"(\paperh16838\paperw11906\margl1134\margr1134\margt1693\margb1693)");
    line(R"(\pgwsxn11906\pghsxn16838\marglsxn1134\margrsxn1134\margtsxn1693\margbsxn1693)");
    // \titlepg gives the first page a header and footer of its own, and as none are defined for
    // it, the cover shows neither.
    line(R"(\ltrpar\headery708\footery708\titlepg\sectlinegrid360\sectdefaultcl)");
}

void RtfWriter::fejlab(const DocumentFrame &frame)
{
    const QString none = R"(\brdrnone\brdrw0\brdrcf1)";
    const QString hair = R"(\brdrhair\brdrw1\brdrcf1)";
    // Both cells share their top and bottom lines. The first ends at the divide, the second at the
    // right margin: 3800 leaves 5838 for the client's name.
    const auto twoCells = [&](const QString &top, const QString &bottom, int divide) {
        const QString borders = R"(\clbrdrt)" + top + R"(\clbrdrl)" + none + R"(\clbrdrb)" + bottom;
        line(borders + R"(\cellx)" + QString::number(divide));
        line(borders + R"(\clbrdrr)" + none + R"(\cellx9638)");
    };

    line(R"({\headerr\pard\plain\s2{)");
    line(R"(\trowd\trql\ltrrow\trpaddft3\trpaddt10\trpaddfl3\trpaddl0\trpaddfb3\trpaddb0\trpaddfr3\trpaddr0)");
    twoCells(none, hair, 3800);
    line(R"(\intbl\sa50{)" + rtfLiteral(frame.title) + u'}');
    line(R"(\cell\intbl\f1\qr\sa50{)" + rtfLiteral(trimmed(frame.client, "unev")) + u'}');
    line(R"(\cell\row }})");

    const auto &[name, town] = frame.preparer;
    const QString preparer = name.isEmpty() && town.isEmpty() ? "" : "Készítette: " + name + ", " + town;

    line(R"({\footerr\pard\plain\s2{)");
    line(R"(\trowd\trql\ltrrow\trpaddft3\trpaddt0\trpaddfl3\trpaddl0\trpaddfb3\trpaddb0\trpaddfr3\trpaddr0)");
    twoCells(hair, none, 9000);
    line(R"(\intbl\sb100{)" + rtfLiteral(preparer) + u'}');
    line(R"(\cell\intbl\f1\qr\sb100 {\field{\*\fldinst { PAGE  }}{\fldrslt}})");
    line(R"(\cell\row }})");
}
// clang-format on
