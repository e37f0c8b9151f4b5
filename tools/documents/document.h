#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

#include <optional>
#include <variant>

/// A document as every writer gets it: paragraphs and grids with all their measures, so that the writers decide nothing
/// and their results look alike. Lengths are in millimetres, sizes in points.
namespace documents {

constexpr double sideMargin = 20;
constexpr double topMargin = 16;
constexpr double bottomMargin = 18;
constexpr double markerWidth = 7;
constexpr double rulePadding = 1; ///< between a text and the rules round it
constexpr double footerSize = 9;

/// The marker of a paragraph that can be ticked.
inline const QString tickBox = "☐";
/// Follows the number at the foot of each page.
inline const QString pageWord = ". oldal";

struct Paragraph
{
    enum Alignment { Left, Centre, Right, Justified };

    bool operator==(const Paragraph &) const = default;

    QString text;
    QString marker; ///< stands out to the left of the text
    double size = 11;
    bool bold = false;
    bool italic = false;
    Alignment alignment = Left;
};

/// A place to fill in.
struct Blank
{
    QString name;
    QString prompt; ///< what a field shows until it is typed into
    QString value;  ///< what a layout prints there, with the layouts' placeholders
};

struct Cell
{
    enum Border { None, Top, Bottom, All };

    Paragraph content;
    Border border = None;
    std::optional<Blank> blank;
};

struct Row
{
    QList<Cell> cells;
    double height = 0; ///< at least
};

/// Rows of cells, which stay together on one page.
struct Grid
{
    enum Alignment { Top, Middle, Bottom };

    QList<double> widths;
    QList<Row> rows;
    Alignment alignment = Top; ///< of the texts in their cells
    double padding = 0;
};

struct Block
{
    std::variant<Paragraph, Grid> content;
    double gap = 0; ///< above it
    double indent = 0;
    bool keepsWithNext = false;
    bool isStored = false; ///< the layout takes this paragraph from a row of its table
};

struct Document
{
    QSizeF paper{210, 297};
    QList<Block> blocks;

    bool isLandscape() const { return paper.width() > paper.height(); }
};

} // namespace documents
