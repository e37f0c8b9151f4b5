#pragma once

#include "keszito.h"
#include "platform/tables/table.h"
#include "richtext.h"

/// The text in ASCII, with every other character as a Unicode escape. Control words and braces pass unchanged.
QString rtf_karkod(const QString &szoveg);
/// Characters that are to be seen as they stand.
QString rtfLiteral(const QString &text);

/// A number in groups of these lengths with hyphens between them. What it lacks is left blank.
QString hyphenated(const QString &number, std::initializer_list<int> lengths);

/// The last line of a cover.
inline const QString makerLine = "Készült a Tevlori Kft. \"Merkavo\" szerkesztő programjával";

/// What the cover, the header and the footer of a document tell.
struct DocumentFrame
{
    QString title; ///< in the header
    QString coverTitle;
    Record client; ///< its row of the register
    QDate date;
    Keszito preparer;
};

/// Makes an RTF document in memory. No text that it is given can become markup.
///
/// Final, since its constructor writes the cover with its own calls.
class RtfWriter final : public RichWriter
{
public:
    /// Begins the document with its prolog, its cover page, and the header and footer of the other pages.
    explicit RtfWriter(const DocumentFrame &frame);

    void valtforma(const Format &format) override;
    void szovegny(const QList<Piece> &run) override;
    void usor(int count) override;
    void oldaltores() override;
    void tableRow(const TableShape &shape, const QList<TableCell> &cells) override;

    /// The whole file, closed.
    QByteArray document() const;

private:
    /// The prolog: fonts, colours, styles and the page.
    void beall();
    /// The cover page.
    void fedolap(const DocumentFrame &frame);
    /// The header and the footer.
    void fejlab(const DocumentFrame &frame);

    /// Begins a row and defines its cells, for a header row and a body row (`tkozsor`) alike.
    void tcimsor(const TableShape &shape, int columns);
    /// The start of a row.
    void tujsor(int indent);
    /// The borders and the right edge of a cell.
    void tszegely(int rightEdge, bool isLast);
    /// The content of a cell.
    void tcella(const TableCell &cell);
    /// The end of a row, and the way back to normal text.
    void tsorveg();

    void line(const QString &text);

    QString m_file;
};
