/*
 * Writes a list of documents as one RTF file, each as a section: first the paper, margins and
 * footer, then the blocks, then a spacer that closes it. Lengths pass through word(), which turns
 * millimetres into twips, and texts through encoded(), because the file is finally written as
 * Latin-1.
 */
#include "writers.h"

#include "platform/reports/rtfescape.h"

#include <QStringList>

namespace documents {

namespace {

const QStringList alignments{R"(\ql)", R"(\qc)", R"(\qr)", R"(\qj)"};
const QStringList verticalAlignments{R"(\clvertalt)", R"(\clvertalc)", R"(\clvertalb)"};
const QStringList borderSides{"", "t", "b", "tlbr"};

// A length of 25.4 under the name li gives \li1440. No blank follows, so the next piece has to
// begin with something that cannot continue the number.
QString word(const QString &name, double length)
{
    return u'\\' + name + QString::number(twips(length));
}

QString encoded(const QString &text)
{
    return rtfOf(text, RtfText::Literal);
}

/// Without the word that ends it, which differs in a cell.
QString paragraphOf(const Paragraph &paragraph, const Block &place, const QString &where = {})
{
    const double hanging = paragraph.marker.isEmpty() ? 0 : markerWidth;
    // The left indent grows by the marker's width and the first line goes back by it, so the
    // marker starts at the block's indent and the tab leads to where the further lines begin. RTF
    // counts font sizes in half points, hence the doubling.
    QString rtf = R"(\pard\plain\lang1038)" + where + (place.keepsWithNext ? R"(\keep\keepn)" : "")
                  + alignments[paragraph.alignment] + word("sb", place.gap) + word("li", place.indent + hanging)
                  + word("fi", -hanging) + (paragraph.bold ? R"(\b)" : "") + (paragraph.italic ? R"(\i)" : "")
                  + QString(R"(\f0\fs%1 )").arg(2 * paragraph.size);
    if (hanging > 0)
        rtf += QString(R"({\f%1 %2}\tab )").arg(int(paragraph.marker == tickBox)).arg(encoded(paragraph.marker));
    return rtf + encoded(paragraph.text);
}

QString spacer(double height, const QString &end)
{
    return R"(\pard\plain\fs2)" + word("sl", -height) + R"(\slmult0)" + end + "\r\n";
}

QString rtfOf(const Paragraph &paragraph, const Block &place)
{
    return paragraphOf(paragraph, place) + "\\par\r\n";
}

QString rtfOf(const Grid &grid, const Block &place)
{
    // A table row has no space before it, so the gap is a paragraph of its own, kept with the
    // first row.
    QString rtf = spacer(place.gap, R"(\keepn\par)");
    for (const Row &row : grid.rows) {
        const Block inCell{.keepsWithNext = place.keepsWithNext || &row != &grid.rows.last()};
        rtf +=
            R"(\trowd\trkeep)" + word("trgaph", grid.padding) + word("trleft", place.indent) + word("trrh", row.height);
        // RTF wants the cell definitions of a row before its contents, so the two are collected
        // apart.
        QString contents;
        double right = place.indent;
        for (qsizetype column = 0; column < row.cells.size(); ++column) {
            const Cell &cell = row.cells[column];
            rtf += verticalAlignments[grid.alignment];
            for (const QChar side : borderSides[cell.border])
                rtf += QString(R"(\clbrdr%1\brdrs\brdrw10)").arg(side);
            // The word cellx takes a cell's right edge, not its width: widths of 66 and 94 without
            // an indent give edges at 66 and 160.
            rtf += word("cellx", right += grid.widths[column]);
            contents += paragraphOf(cell.content, inCell, R"(\intbl)") + "\\cell\r\n";
        }
        rtf += "\r\n" + contents + "\\row\r\n";
    }
    return rtf;
}

QString sectionOf(const Document &document)
{
    const Paragraph number{.size = footerSize, .alignment = Paragraph::Centre};
    return R"(\sectd\sbkpage\pgnrestart\pgnstarts1)" + QString(document.isLandscape() ? R"(\lndscpsxn)" : "")
           + word("pgwsxn", document.paper.width()) + word("pghsxn", document.paper.height())
           + word("marglsxn", sideMargin) + word("margrsxn", sideMargin) + word("margtsxn", topMargin)
           + word("margbsxn", bottomMargin) + word("footery", footerDistance) + R"({\footer)" + paragraphOf(number, {})
           + R"({\field{\*\fldinst PAGE}{\fldrslt 1}})" + encoded(pageWord) + "\\par}\r\n";
}

} // namespace

QByteArray rtfOf(const QList<Document> &documents)
{
    QString rtf = R"({\rtf1\ansi\ansicpg1250\uc1\deff0\deflang1038)"
                  R"({\fonttbl{\f0\froman\fcharset238 Times New Roman;}{\f1\fnil MS Gothic;}}\widowctrl)"
                  "\r\n";
    for (const Document &document : documents) {
        rtf += sectionOf(document);
        for (const Block &block : document.blocks)
            rtf += std::visit([&](const auto &content) { return rtfOf(content, block); }, block.content);
        // The last document gets no \sect, as that would begin another, empty section.
        rtf += spacer(1, &document == &documents.last() ? R"(\par)" : R"(\par\sect)");
    }
    return (rtf + u'}').toLatin1();
}

} // namespace documents
