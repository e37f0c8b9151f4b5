/*
 * Turns one document into the XML text of a report layout, built from the inside out by small
 * functions that each return a piece of markup. Plain blocks become group elements one after
 * another. A run of stored blocks goes to store() instead, which appends the texts to the caller's
 * table and returns a rows element whose branches print them by kind. Attributes and spaces
 * without a value come back as empty strings, so the pieces are joined without tests.
 */
#include "writers.h"

#include <QStringList>

namespace documents {

namespace {

// These three are indexed with the enum values of a paragraph, a grid and a cell, so their order
// has to follow those enums. The empty first border makes the attribute vanish.
const QStringList alignments{"left", "centre", "right", "justify"};
const QStringList verticalAlignments{"top", "middle", "bottom"};
const QStringList borders{"", "top", "bottom", "all"};

/// An attribute, left out when it says nothing.
QString attribute(const QString &name, const QString &value)
{
    return value.isEmpty() ? QString() : QString(R"( %1="%2")").arg(name, value);
}

QString attribute(const QString &name, double value)
{
    return attribute(name, value > 0 ? QString::number(value) : QString());
}

QString flag(const QString &name, bool isSet)
{
    return attribute(name, isSet ? "yes" : "");
}

QString element(const QString &name, const QString &attributes, const QString &content = {})
{
    return u'<' + name + attributes + (content.isEmpty() ? "/>" : u'>' + content + "</" + name + u'>');
}

QString space(const QString &direction, double length)
{
    return length > 0 ? element("space", attribute(direction, length)) : QString();
}

/// Drawn, because the font has no sign that is large enough to tick.
QString drawnBox()
{
    constexpr double side = 3.2;
    const QString square = attribute("width", side) + attribute("height", side) + attribute("border", "all");
    return space("height", 0.6) + element("columns", {}, element("space", square));
}

QString xmlOf(const Paragraph &paragraph, double indent = 0)
{
    const QString font =
        attribute("size", paragraph.size) + flag("bold", paragraph.bold) + flag("italic", paragraph.italic);
    const QString text =
        element("text", font + attribute("align", alignments[paragraph.alignment]), paragraph.text.toHtmlEscaped());
    QString margin = space("width", indent);
    if (!paragraph.marker.isEmpty()) {
        margin += element("group", attribute("width", markerWidth),
                          paragraph.marker == tickBox ? drawnBox() : element("text", font, paragraph.marker));
    }
    return margin.isEmpty() ? text : element("columns", {}, margin + text);
}

QString xmlOf(const Grid &grid, double indent)
{
    QString xml;
    for (const Row &row : grid.rows) {
        QString cells = space("width", indent);
        for (qsizetype column = 0; column < row.cells.size(); ++column) {
            const Cell &cell = row.cells[column];
            Paragraph content = cell.content;
            // A blank prints its value, such as {nev}, and not its prompt. With an empty value the
            // group has no content, but keeps its size and border for writing by hand.
            if (cell.blank)
                content.text = cell.blank->value;
            cells += element("group",
                             attribute("width", grid.widths[column]) + attribute("height", row.height)
                                 + attribute("border", borders[cell.border]) + attribute("padding", grid.padding)
                                 + attribute("valign", verticalAlignments[grid.alignment]),
                             content.text.isEmpty() ? QString() : xmlOf(content));
        }
        // The address tells the last row from an equal one before it. The last is not kept, so the
        // grid itself does not tie it to what follows.
        xml += element("columns", flag("keep", &row != &grid.rows.last()), cells);
    }
    return xml;
}

QString xmlOf(const Block &block)
{
    const QString content =
        std::visit([&](const auto &content) { return xmlOf(content, block.indent); }, block.content);
    return element("group", flag("keep", block.keepsWithNext), space("height", block.gap) + content) + u'\n';
}

/// Appends the paragraphs to the table, and gives what prints them from there: one shape for each kind of row.
QString store(const QList<Block> &blocks, Table &rows)
{
    QStringList shapes;
    // A copy, since the text and the marker are replaced with placeholders before the shape is
    // made. Paragraphs that differ in their words alone then give the same XML and share a kind;
    // another size, gap or indent makes a new one.
    for (Block block : blocks) {
        Paragraph &paragraph = std::get<Paragraph>(block.content);
        Record &row = rows.append({{"jel", paragraph.marker}, {"szov", paragraph.text}});
        paragraph.text = "{szov}";
        if (!paragraph.marker.isEmpty() && paragraph.marker != tickBox)
            paragraph.marker = "{jel}";
        const QString shape = xmlOf(block);
        if (!shapes.contains(shape))
            shapes.append(shape);
        row.set("fajta", QString::number(shapes.indexOf(shape) + 1));
    }

    QString xml;
    // Kinds count from 1 because attribute() drops a value of 0, which would leave a branch
    // without its match.
    for (qsizetype kind = 1; kind <= shapes.size(); ++kind)
        xml += element("when", attribute("column", "fajta") + attribute("matches", kind), shapes[kind - 1]);
    return element("rows", {}, xml);
}

} // namespace

// store() fills these by name; two characters hold kinds up to 99.
QList<Field> storedFields()
{
    // The kind of the paragraph, its marker and its text.
    return {Field::text("fajta", 2), Field::text("jel", 4), Field::memo("szov")};
}

QByteArray layoutOf(const Document &document, Table &rows)
{
    QString body = xmlOf(Paragraph{.text = "{oldal}" + pageWord, .size = footerSize, .alignment = Paragraph::Centre});
    body = element("footer", {}, space("height", 5) + body) + u'\n';

    const QList<Block> &blocks = document.blocks;
    // Stored blocks are taken a whole run at a time, so that they share shapes: plain, stored,
    // stored, plain gives a group, one rows element and another group. When the block at hand is
    // not stored, the search ends where it began and that block is written alone.
    for (auto block = blocks.begin(); block != blocks.end();) {
        const auto storedEnd = std::find_if_not(block, blocks.end(), std::mem_fn(&Block::isStored));
        if (storedEnd == block)
            body += xmlOf(*block++);
        else
            body += store({std::exchange(block, storedEnd), storedEnd}, rows);
    }

    const QString margins = QString("%1 %2 %1 %3").arg(sideMargin).arg(topMargin).arg(bottomMargin);
    // The leading is that of a word processor's single spacing.
    const QString page = attribute("width", document.paper.width()) + attribute("height", document.paper.height())
                         + attribute("margins", margins) + attribute("leading", 1.15);
    return (element("layout", page, u'\n' + body) + u'\n').toUtf8();
}

} // namespace documents
