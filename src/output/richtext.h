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

/// A piece of a text run: plain characters, never markup. A CR LF inside it ends a paragraph.
struct Piece
{
    QString text;
    int marks = 0; ///< so many paragraph marks follow it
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
};
