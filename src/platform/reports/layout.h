#pragma once

#include "page.h"

#include <QMarginsF>
#include <QRegularExpression>

/// A layout is an XML file that says what a report's pages show. Lengths are in millimetres.
///
///     <layout width="210" height="297" margins="left top right bottom">
///         base="NAME" starts from another layout's page, style and content; counted="no" takes no page number
///     <header>, <footer>   on every page, in the top and the bottom margin
///     <rows>               its content once for each row; outside it the first row is the current one
///     <when column="C" matches="PATTERN">, <unless ...>   its content if the whole value matches, or does not
///     <text>               a paragraph; {name} is a value, {name:8-1-2} the same in groups of so many characters,
///                          {oldal} in a header or footer the page number
///     <columns>            its children side by side; those without a width="..." share what is left. Each may have
///                          a least height, a padding, a border (top, bottom, all) and a valign (top, middle, bottom)
///     <group>              its content, as one child or under one style
///     <rule/>, <space height="..."/>, <page/>   a line, a gap, a new page unless one has just begun
///
/// Any element may set the style of all that it holds: font, size (in points), bold, italic, align (left, centre,
/// right, justify), leading (the distance of lines, in sizes), wrap="no" for lines that are set as they are given, and
/// keep="yes" for what must stand on one page with what follows it.
namespace reports {

struct Style
{
    QFont font;
    double alignment = 0; ///< the share of a line's spare room that lies to its left
    double leading = 1.2;
    bool justifies = false;
    bool wraps = true;
    bool keepsWithNext = false;
};

/// How a child of <columns> stands in its place, which is as high as the highest of them.
struct Cell
{
    Qt::Edges border;
    double padding = 0;
    double alignment = 0; ///< the share of the spare height that lies above it
};

struct Element
{
    enum Kind { Header, Footer, Rows, When, Unless, Text, Columns, Group, Rule, Space, NewPage };

    Kind kind;
    Style style;
    QSizeF size;
    Cell cell;
    QString text;
    QString column;
    QRegularExpression pattern;
    QList<Element> children;
};

struct Layout
{
    QSizeF size{210 * millimetre, 297 * millimetre};
    QMarginsF margins;
    bool counted = true;
    Style style;
    QList<Element> elements;
};

/// Reads the file NAME.xml of the folder. Throws FileError.
Layout readLayout(const QString &folder, const QString &name);

} // namespace reports
