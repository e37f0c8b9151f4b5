#pragma once

#include <QString>

/// A new word-processor document, written with the commands of WordBasic, each at the end of the text so far.
/// It is built in memory and saved as RTF, which word processors open under a `.doc` name too.
class Word
{
public:
    /// Begins the document from a template: an RTF file that has the page set-up, the fonts and the footer.
    /// The text is then left-aligned, in the template's first font, at 10 points. Throws FileError.
    static Word filenew(const QString &wordtemplate);

    /// Plain characters, never markup. A line end or a carriage return ends the paragraph; code 11 breaks the line.
    void insert(QStringView text);
    void insertpagebreak();

    // The look of the text that follows.

    /// Throws FileError when the template lacks the font.
    void font(const QString &name);
    void fontsize(int points) { m_points = points; }
    void bold(bool on) { m_bold = on; }
    void underline(bool on) { m_underline = on; }
    void italic(bool on) { m_italic = on; }

    // The alignment of the current paragraph, and of those that follow.

    void leftpara() { m_alignment = R"(\ql)"; }
    void centerpara() { m_alignment = R"(\qc)"; }
    void rightpara() { m_alignment = R"(\qr)"; }
    void justifypara() { m_alignment = R"(\qj)"; }

    /// Throws FileError, and then an older file is as it was.
    void filesaveas(const QString &path) const;

private:
    Word() = default;

    QString look() const;
    QString currentParagraph() const;
    void endParagraph();

    QString m_templatePath;
    QByteArray m_prolog; ///< the template without its closing brace
    QString m_endedParagraphs;

    QString m_runs; ///< of the current paragraph
    QString m_alignment = R"(\ql)";
    bool m_startsPage = false;

    int m_font = 0;
    int m_points = 10;
    bool m_bold = false;
    bool m_underline = false;
    bool m_italic = false;
};
