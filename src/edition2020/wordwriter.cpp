/*
 * Turns the policy's cover and outlines into calls on the Word document. Formats change the
 * writer's remembered size and weight, or go straight to the document when they concern font or
 * alignment. Runs are joined into one text, which is inserted whole or in blocks according to its
 * number of lines, and the look then falls back to plain 10 points.
 */
#include "wordwriter.h"

#include "output/outline.h"
#include "output/rtfwriter.h"
#include "shell/text.h"

namespace {

const QString times = "Times New Roman";

/// The text's lines, broken where the print lines are, but not widened.
QStringList memoLines(QString text)
{
    // The closing line end would make the split give an empty last line.
    if (text.endsWith(crlf))
        text.chop(crlf.size());

    QStringList lines;
    for (const QString &paragraph : text.split(crlf)) {
        const QStringList broken = justifiedLines(paragraph);
        // A paragraph that fits on one line keeps its own spacing; the lines of a broken one lose
        // the blanks that widened them.
        if (broken.size() < 2)
            lines.append(paragraph);
        else
            std::ranges::transform(broken, std::back_inserter(lines),
                                   [](const QString &line) { return line.simplified(); });
    }
    return lines;
}

} // namespace

WordWriter::WordWriter(Word &word, WaitingNote note)
    : m_word(word)
    , m_note(std::move(note))
{}

void WordWriter::fedolap(const Record &client, QDate date)
{
    // The look is already back to plain 10 points when the marks are inserted, so blank paragraphs
    // have that height whatever the size of the text.
    const auto line = [this](const QString &text, int points, int marks) {
        szovegny(text, "b", points);
        usor(marks);
    };
    const auto trimmed = [&](const QString &column) { return withoutEdgeBlanks(client.text(column)); };

    m_word.font(times);
    usor(2);
    line(client.padded("unev"), 20, 2);
    line(client.padded("irszam") + u' ' + trimmed("varos") + u' ' + trimmed("cim"), 14, 8);
    line("Adószám: " + hyphenated(client.text("adoszam"), {8, 1, 2}), 14, 1);
    line(" ", 10, 1);
    line("Cégjegyzékszám: " + hyphenated(client.text("cegjegy"), {2, 2, 11}), 14, 1);
    line(" ", 10, 1);
    line("KSH: " + client.padded("ksh"), 14, 8);
    m_word.centerpara();
    line("SZÁMVITELI POLITIKA", 26, 14);
    m_word.leftpara();
    line(date.toString("yyyy.MM.dd."), 12, 4);
    m_word.rightpara();
    line(QString(26, u'_'), 12, 8);
    m_word.leftpara();
    line(makerLine, 9, 0);
    m_word.insertpagebreak();
}

void WordWriter::szovegny(const QString &text, const QString &format, int points)
{
    const auto setLook = [this](const QString &letters, int size) {
        m_word.bold(letters.contains(u'b'));
        m_word.underline(letters.contains(u'u'));
        m_word.italic(letters.contains(u'i'));
        m_word.fontsize(size);
    };

    setLook(format, points);
    // Below 700 lines the text goes in as it is, and the word processor breaks it. From 700 on,
    // the lines that were counted are inserted themselves, so the breaks are fixed.
    if (const QStringList lines = memoLines(text); lines.size() < maxkodsor)
        m_word.insert(text);
    else
        insertInBlocks(lines);
    setLook({}, alapbetumeret);
}

void WordWriter::insertInBlocks(const QStringList &lines)
{
    // With 1500 lines the blocks have 700, 700 and 100. The return after the last line stands for
    // the line end that memoLines dropped.
    QString block;
    for (qsizetype number = 1; number <= lines.size(); ++number) {
        m_note(QString("Outputting Line %1 of %2").arg(number).arg(lines.size()));
        block += lines[number - 1] + u'\r';
        if (number % maxkodsor == 0 || number == lines.size())
            m_word.insert(std::exchange(block, {}));
    }
}

void WordWriter::valtforma(const Format &format)
{
    // Indexed by the format's alignment, so the order here must be that of its values.
    constexpr void (Word::*alignments[])() = {nullptr, &Word::leftpara, &Word::centerpara, &Word::rightpara,
                                              &Word::justifypara};
    if (format.alignment != Format::SameAlignment)
        (m_word.*alignments[format.alignment])();
    if (format.font != Format::SameFont)
        m_word.font(format.font == Format::Times ? times : "Courier New");
    // Size and weight are only remembered, because szovegny sets them anew for each text; font and
    // alignment stay in force in the document itself.
    if (format.points > 0)
        m_points = format.points;
    if (format.weight != Format::SameWeight)
        m_bold = format.weight == Format::Bold;
}

void WordWriter::szovegny(const QList<Piece> &run)
{
    QString text;
    for (const Piece &piece : run)
        text += piece.text + outline::breaks(piece.marks);
    szovegny(text, m_bold ? "b" : "", m_points);
}

void WordWriter::usor(int count)
{
    // The first return ends the paragraph that is being written, so after a text two returns leave
    // one blank paragraph.
    m_word.insert(QString(count, u'\r'));
}

void WordWriter::oldaltores()
{
    m_word.insertpagebreak();
}

void WordWriter::tableRow(const TableShape &, const QList<TableCell> &cells)
{
    QStringList texts;
    for (const TableCell &cell : cells)
        texts.append(cell.text);
    // The body format stays in force after the row.
    valtforma(outline::formats::body);
    szovegny({Piece{texts.join(u'\t'), 1}});
}
