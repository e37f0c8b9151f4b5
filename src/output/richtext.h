#pragma once

#include <QList>
#include <QString>

/// A switch of format in a word-processor document. What it leaves out stays as it was.
struct Format
{
    enum Alignment { SameAlignment, Left, Centred, Right, Justified };
    enum Font { SameFont, Times, Courier };
    enum Weight { SameWeight, Normal, Bold };

    bool baseStyle = false; ///< back to the document's first paragraph style
    Alignment alignment = SameAlignment;
    Font font = SameFont;
    int points = 0;
    Weight weight = SameWeight;
};

/// Where an RTF file has blanks behind the paragraph marks within a run. The page looks the same with each.
enum class Marks {
    Spaced, ///< behind each
    Joined, ///< behind the last of those that stand together
    Bare,   ///< behind none; only for the end of a run
};

/// A piece of a text run: plain characters, never markup. A CR LF inside it ends a paragraph.
struct Piece
{
    QString text;
    int marks = 0; ///< so many paragraph marks follow it
    Marks spelling = Marks::Spaced;
};

/// The width of a table that fills the page, in twips.
constexpr int lapszel = 9600;

/// Where a table's columns stand, in twips from the left margin.
struct TableShape
{
    int width = lapszel; ///< shared equally by the columns, unless their edges are given
    int indent = 0;
    QList<int> edges; ///< the right edge of each column
};

struct TableCell
{
    enum Kind { Header, Left, Centred, Right };

    QString text; ///< plain characters
    Kind kind;
};

/// What an outline is written through into a word-processor document.
class RichWriter
{
public:
    virtual ~RichWriter() = default;

    /// Switches the format of all that follows.
    virtual void valtforma(const Format &format) = 0;
    /// Writes one text run.
    virtual void szovegny(const QList<Piece> &run) = 0;
    /// Writes so many paragraph marks.
    virtual void usor(int count) = 0;
    /// Breaks the page.
    virtual void oldaltores() = 0;
    /// Writes one bordered row of a table. What follows it is in the base style: justified, 12 points, not bold.
    virtual void tableRow(const TableShape &shape, const QList<TableCell> &cells) = 0;
};
