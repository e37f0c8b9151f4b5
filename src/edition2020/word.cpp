/*
 * Builds an RTF document in memory from three strings: the template's text without its last brace,
 * the paragraphs that have ended, and the runs of the current one. Inserted text becomes runs that
 * carry their own look, and a paragraph's end moves those runs into the ended paragraphs. Saving
 * joins the parts and puts the brace back.
 */
#include "word.h"

#include "output/rtfwriter.h"
#include "platform/desktop/documents.h"
#include "platform/tables/fileerror.h"
#include "platform/tables/files.h"
#include "shell/text.h"

#include <QRegularExpression>

Word Word::filenew(const QString &wordtemplate)
{
    const QByteArray content = readFile(wordtemplate).trimmed();
    if (!content.startsWith(R"({\rtf)") || !content.endsWith('}'))
        throw FileError(FileError::Damaged, wordtemplate, "nem RTF formátumú");

    Word word;
    word.m_templatePath = wordtemplate;
    word.m_prolog = content.chopped(1);
    return word;
}

void Word::font(const QString &name)
{
    // `[^;]*?` stays within one font entry: in `{\f2\fmodern Courier New;` the number is 2.
    const QRegularExpression entry(R"(\{\\f(\d+)[^;]*?)" + QRegularExpression::escape(name) + u';');
    const QRegularExpressionMatch match = entry.match(QString::fromLatin1(m_prolog));
    if (!match.hasMatch())
        throw FileError(FileError::Damaged, m_templatePath, "hiányzó betűtípus: " + name);
    m_font = match.captured(1).toInt();
}

void Word::insert(QStringView text)
{
    // CRLF is replaced first, since it would otherwise end two paragraphs.
    const QStringList paragraphs = text.toString().replace(crlf, "\r").replace(u'\n', u'\r').split(u'\r');
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            endParagraph();
        if (!paragraphs[i].isEmpty()) {
            const QString run = rtfLiteral(paragraphs[i]).replace(u'\v', R"(\line )").replace(u'\t', R"(\tab )");
            m_runs += u'{' + look() + u' ' + run + u'}';
        }
    }
}

void Word::insertpagebreak()
{
    // A second break with nothing in between still ends the paragraph, and so leaves an empty
    // page.
    if (!m_runs.isEmpty() || m_startsPage)
        endParagraph();
    m_startsPage = true;
}

void Word::filesaveas(const QString &path) const
{
    // The current paragraph is added to a copy, so text can still follow after saving.
    putDocument(path, m_prolog + QString(m_endedParagraphs + currentParagraph() + u'}' + crlf).toLatin1());
}

QString Word::look() const
{
    // RTF counts sizes in half-points: 10 points give `\fs20`.
    return QString(R"(\f%1\fs%2)").arg(m_font).arg(2 * m_points) + (m_bold ? R"(\b)" : "")
           + (m_underline ? R"(\ul)" : "") + (m_italic ? R"(\i)" : "");
}

QString Word::currentParagraph() const
{
    // The mark's own look sets the height of an empty paragraph.
    return R"(\pard\plain)" + m_alignment + (m_startsPage ? R"(\pagebb)" : "") + m_runs + look() + R"(\par)" + crlf;
}

void Word::endParagraph()
{
    m_endedParagraphs += currentParagraph();
    m_runs.clear();
    m_startsPage = false;
}
