/*
 * Turns layout elements into strips, each with its height and a drawing relative to its own top
 * left corner. set() walks the element tree and, for rows and cells, makes further Typesetters
 * with another current row or a smaller width, so the state is never changed on the way. Texts
 * pass through filledIn(), which puts in the values, before they are broken into lines.
 */
#include "typesetter.h"

#include <QTextLayout>

namespace reports {

namespace {

/// "12345678142" in the groups "8-1-2" is "12345678-1-42".
QString grouped(const QString &text, const QString &lengths)
{
    // Characters beyond the lengths are dropped. Groups that the text is too short to reach come
    // out empty and are removed, so "12345678" in "8-1-2" stays "12345678" without trailing
    // hyphens.
    QStringList groups;
    qsizetype start = 0;
    for (const QString &length : lengths.split(u'-')) {
        groups.append(text.mid(start, length.toUShort()));
        start += length.toUShort();
    }
    groups.removeAll(QString());
    return groups.join(u'-');
}

QList<QLineF> sidesOf(const QRectF &place, Qt::Edges edges)
{
    QList<QLineF> sides;
    if (edges & Qt::TopEdge)
        sides.append({place.topLeft(), place.topRight()});
    if (edges & Qt::BottomEdge)
        sides.append({place.bottomLeft(), place.bottomRight()});
    if (edges & Qt::LeftEdge)
        sides.append({place.topLeft(), place.bottomLeft()});
    if (edges & Qt::RightEdge)
        sides.append({place.topRight(), place.bottomRight()});
    return sides;
}

} // namespace

Strip stacked(const Strips &strips)
{
    // Only drawings and heights are carried over. The result is plain content without a row, and
    // the parts' kinds and keepsWithNext are lost.
    Strip whole;
    for (const Strip &strip : strips) {
        whole.drawing.add(strip.drawing, {0, whole.height});
        whole.height += strip.height;
    }
    return whole;
}

Strips Typesetter::set(const QList<Element> &elements) const
{
    Strips strips;
    for (const Element &element : elements)
        strips += set(element);
    return strips;
}

Strips Typesetter::set(const Element &element) const
{
    switch (element.kind) {
    case Element::Header:
    case Element::Footer:
        // Nothing in the body: Report::run() sets their children itself, once for each page.
        return {};
    case Element::Rows: {
        Strips strips;
        // Each row becomes the current one for the children, so their placeholders and conditions
        // read its columns.
        for (const Record &each : rows)
            strips += Typesetter{rows, values, &each, width}.set(element.children);
        return strips;
    }
    case Element::When:
    case Element::Unless: {
        // The pattern may match anywhere in the value unless it is anchored. Unless takes the
        // children exactly when When would leave them out.
        const bool matches = element.pattern.match(value(element.column)).hasMatch();
        return matches == (element.kind == Element::When) ? set(element.children) : Strips();
    }
    case Element::Text:
        return paragraph(element);
    case Element::Columns:
        return {columns(element)};
    case Element::Group:
        return set(element.children);
    case Element::Rule:
        // The strip has no height, so a rule takes no room on the page and lies on the edge
        // between its neighbours.
        return {{.drawing = {.lines = {{0, 0, width, 0}}}, .row = row}};
    case Element::Space:
        return {{Strip::Gap, element.size.height()}};
    case Element::NewPage:
        return {{Strip::NewPage}};
    }
    Q_UNREACHABLE();
}

Strips Typesetter::paragraph(const Element &element) const
{
    const Style &style = element.style;
    const QString text = filledIn(element.text);
    if (!style.wraps)
        return {line(text, 0, style)};

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, style.font);
    layout.setTextOption(option);

    Strips lines;
    layout.beginLayout();
    for (QTextLine next = layout.createLine(); next.isValid(); next = layout.createLine()) {
        next.setLineWidth(width);
        const QString words = text.mid(next.textStart(), next.textLength());
        // What is left over is shared out by the alignment: a width of 300 with words of 240
        // leaves 60, and an alignment of 0.5 indents the line by 30.
        const double spare = width - next.naturalTextWidth();
        const bool isLast = next.textStart() + next.textLength() == text.size();
        Style own = style;
        // Trimming leaves out the space at which the line was broken. With 60 to spare and 6 gaps,
        // each gap widens by 10. The last line keeps its natural spacing, and so does a single
        // word, which has no gap to divide by.
        if (const qsizetype gaps = words.trimmed().count(u' '); style.justifies && !isLast && gaps > 0)
            own.font.setWordSpacing(spare / gaps);
        lines.append(line(words, spare * style.alignment, own));
    }
    layout.endLayout();

    // Neither the first line nor the last is left alone on a page.
    if (lines.size() > 1)
        lines.first().keepsWithNext = lines[lines.size() - 2].keepsWithNext = true;
    return lines;
}

Strip Typesetter::line(const QString &text, double indent, const Style &style) const
{
    // The middle of a Latin text lies about so far above its baseline.
    constexpr double middle = 0.3;
    // The font must have its size in pixels, as pixelSize() is -1 for one set in points. A size of
    // 10 with a leading of 1.2 gives a height of 12 and a baseline at 6 + 3 = 9.
    const double size = style.font.pixelSize();

    Strip strip{.height = size * style.leading, .row = row, .keepsWithNext = style.keepsWithNext};
    if (!text.isEmpty())
        strip.drawing.texts.append({{indent, strip.height / 2 + size * middle}, style.font, text});
    return strip;
}

Strip Typesetter::columns(const Element &element) const
{
    const QList<Element> &cells = element.children;
    // Cells of width 0 share what the others leave: in a width of 500, cells of 100, 0 and 0
    // become 100, 200 and 200. The division is reached only for a cell of width 0, so `sharing` is
    // then at least 1.
    double spare = width;
    int sharing = 0;
    for (const Element &cell : cells) {
        spare -= cell.size.width();
        sharing += cell.size.width() == 0;
    }

    const auto widthOf = [&](const Element &child) {
        return child.size.width() == 0 ? spare / sharing : child.size.width();
    };

    Strip strip{.row = row, .keepsWithNext = element.style.keepsWithNext};
    Strips contents;
    for (const Element &child : cells) {
        const double padding = 2 * child.cell.padding;
        // A cell becomes a single block, and the row a single strip, so a page never ends inside a
        // cell.
        contents.append(stacked(Typesetter{rows, values, row, widthOf(child) - padding}.set(child)));
        strip.height = std::max({strip.height, contents.last().height + padding, child.size.height()});
    }

    double left = 0;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const Cell &cell = cells[i].cell;
        const QRectF place(left, 0, widthOf(cells[i]), strip.height);
        // Needs the final height, hence the second loop. In a row of 40, contents of 20 with a
        // padding of 5 leave 10; an alignment of 0.5 puts 5 of it above, and the contents start at
        // 10.
        const double above = (strip.height - contents[i].height - 2 * cell.padding) * cell.alignment;
        strip.drawing.add(contents[i].drawing, {left + cell.padding, above + cell.padding});
        strip.drawing.lines += sidesOf(place, cell.border);
        left = place.right();
    }
    return strip;
}

QString Typesetter::value(const QString &name) const
{
    const auto given = values.constFind(name);
    // A given value hides a column of the same name. For any other name there must be a current
    // row.
    return given == values.cend() ? row->text(name) : *given;
}

QString Typesetter::filledIn(const QString &text) const
{
    // A placeholder is {name} or {name:lengths}; a name is of ASCII letters, digits, '_' and '.', and lengths are of
    // digits and '-'. Scanned by hand, as every line of a document passes here.
    const auto isNameCharacter = [](char16_t c) {
        return c == u'.' || c == u'_' || (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z')
               || (c >= u'A' && c <= u'Z');
    };
    const auto isLengthCharacter = [](char16_t c) { return c == u'-' || (c >= u'0' && c <= u'9'); };
    const auto skip = [&](qsizetype from, auto belongs) {
        while (from < text.size() && belongs(text[from].unicode()))
            ++from;
        return from;
    };

    QString filled;
    qsizetype done = 0;
    // What is not a whole placeholder stays as text, and the search goes on just behind its brace:
    // in "{x{nev}" the "{x" is kept and {nev} is filled in. Only the template is searched, so
    // braces within a value are left alone.
    for (qsizetype open = text.indexOf(u'{'); open >= 0; open = text.indexOf(u'{', open + 1)) {
        const qsizetype nameEnd = skip(open + 1, isNameCharacter);
        if (nameEnd == open + 1 || nameEnd == text.size())
            continue;
        qsizetype close = nameEnd;
        if (text[nameEnd] == u':') {
            close = skip(nameEnd + 1, isLengthCharacter);
            if (close == nameEnd + 1)
                continue;
        }
        if (close == text.size() || text[close] != u'}')
            continue;

        const QString content = value(text.sliced(open + 1, nameEnd - open - 1));
        filled += QStringView(text).sliced(done, open - done);
        filled += close == nameEnd ? content : grouped(content, text.sliced(nameEnd + 1, close - nameEnd - 1));
        done = close + 1;
        open = close;
    }
    // A replacement moves `done` past at least three characters, so 0 means that there was none.
    if (done == 0)
        return text;
    return filled.append(QStringView(text).sliced(done));
}

} // namespace reports
