/*
 * Sets memo texts into justified lines and formats headings, amounts and names for printing.
 * justifiedLines cleans the end of a memo, splits it into paragraphs and lets appendParagraph wrap
 * each one. The helpers pass views into the caller's string, which must outlive them; the public
 * functions return copies.
 */
#include "text.h"

#include <cmath>

namespace {

QStringView withoutEnding(QStringView text, QStringView characters)
{
    while (!text.isEmpty() && characters.contains(text.back()))
        text.chop(1);
    return text;
}

QStringView withoutLeadingBlanks(QStringView text)
{
    while (text.startsWith(u' '))
        text = text.sliced(1);
    return text;
}

// Spreads the missing blanks over the gaps, the leftover ones going to the first gaps. Five words
// of 66 letters leave 10 blanks for 4 gaps, which become 3, 3, 2 and 2 wide. A single word has no
// gap, so it is never divided by and stays unpadded.
QString justified(QStringView line)
{
    const QList<QStringView> words = line.split(u' ', Qt::SkipEmptyParts);
    const qsizetype gaps = words.size() - 1;
    qsizetype blanks = lapsz;
    for (const QStringView word : words)
        blanks -= word.size();

    QString result;
    result.reserve(lapsz);
    for (qsizetype i = 0; i < words.size(); ++i) {
        result += words[i];
        if (i < gaps)
            result.resize(result.size() + blanks / gaps + (i < blanks % gaps ? 1 : 0), u' ');
    }
    return result;
}

void appendParagraph(QStringView rest, QStringList &lines)
{
    // Blanks at the end never cause a wrap.
    while (withoutEnding(rest, u" ").size() > lapsz) {
        // The search starts at index 76, one past the line's last column, so that a word ending
        // exactly in that column still fits.
        const qsizetype blank = rest.lastIndexOf(u' ', lapsz);
        const bool endsAWord = blank > 0 && !withoutLeadingBlanks(rest.first(blank)).isEmpty();
        if (!endsAWord && rest.startsWith(u' ')) { // an indent that leaves no room for the first word
            rest = withoutLeadingBlanks(rest);
            continue;
        }
        // A word longer than the line is cut at 76 characters; each pass thus shortens the rest
        // and the loop ends.
        const qsizetype end = endsAWord ? blank : lapsz;
        lines.append(justified(rest.first(end)));
        rest = withoutLeadingBlanks(rest.sliced(end));
    }
    // Only blanks can lie beyond the width here. An empty paragraph gives an empty line.
    lines.append(rest.left(lapsz).toString());
}

QString spaced(QStringView text)
{
    QString result;
    for (const QChar character : text)
        result.append(character).append(u' ');
    return result;
}

} // namespace

QStringList justifiedLines(const QString &memo)
{
    // Another program may have left a lone CR or LF in a memo; each is a break.
    const QString text = memtor(memo).replace(crlf, "\r").replace(u'\n', u'\r');
    QStringList lines;
    // Splitting an empty text would give one empty paragraph, and so a line too many.
    if (!text.isEmpty()) {
        for (const QStringView paragraph : QStringView(text).split(u'\r'))
            appendParagraph(paragraph, lines);
    }
    return lines;
}

QString sorkizar(const QString &memo)
{
    const QStringList lines = justifiedLines(memo);
    return lines.isEmpty() ? QString() : lines.join(crlf) + crlf;
}

QString memtor(const QString &memo)
{
    return withoutEnding(memo, u" \r\n").toString();
}

QString ritkit(const QString &heading)
{
    const QString text = withoutEdgeBlanks(heading);
    // Spacing doubles the length, so up to 37 characters stay on one line. A longer heading breaks
    // at the last blank up to index 37; without one it stays whole.
    const qsizetype blank = 2 * text.size() < lapsz ? -1 : text.lastIndexOf(u' ', lapsz / 2 - 1);
    if (blank < 0)
        return spaced(text) + crlf;
    return spaced(text.first(blank)) + crlf + spaced(text.sliced(blank + 1)) + crlf;
}

QString deci(double amount, int width)
{
    QString digits = QString::number(std::round(std::abs(amount)), 'f', 0);
    // Works from the right so that earlier positions stay valid: 1234567 becomes 1234.567, then
    // 1.234.567.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u'.');
    return (amount < 0 ? u'-' + digits : digits).rightJustified(width);
}

QString torol(const QString &name)
{
    return QString(name).remove(u'"').remove(u'<').remove(u'>');
}

QString withoutEdgeBlanks(const QString &text)
{
    return withoutLeadingBlanks(withoutEnding(text, u" ")).toString();
}

bool isBlank(const QString &text)
{
    return withoutLeadingBlanks(text).isEmpty();
}
