#include "typesetter.h"

#include <QTextLayout>

namespace reports {

namespace {

/// "12345678142" in the groups "8-1-2" is "12345678-1-42".
QString grouped(const QString &text, const QString &lengths)
{
    QStringList groups;
    qsizetype start = 0;
    for (const QString &length : lengths.split(u'-')) {
        groups.append(text.mid(start, length.toUShort()));
        start += length.toUShort();
    }
    groups.removeAll(QString());
    return groups.join(u'-');
}

} // namespace

Strip stacked(const Strips &strips)
{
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
        return {};
    case Element::Rows: {
        Strips strips;
        for (const Record &each : rows)
            strips += Typesetter{rows, values, &each, width}.set(element.children);
        return strips;
    }
    case Element::When:
    case Element::Unless: {
        const bool matches = element.pattern.match(value(element.column)).hasMatch();
        return matches == (element.kind == Element::When) ? set(element.children) : Strips();
    }
    case Element::Text:
        return paragraph(element);
    case Element::Columns:
        return {columns(element.children)};
    case Element::Rule:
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
        const double indent = (width - next.naturalTextWidth()) * style.alignment;
        lines.append(line(text.mid(next.textStart(), next.textLength()), indent, style));
    }
    layout.endLayout();
    return lines;
}

Strip Typesetter::line(const QString &text, double indent, const Style &style) const
{
    // The middle of a Latin text lies about so far above its baseline.
    constexpr double middle = 0.3;
    const double size = style.font.pixelSize();

    Strip strip{.height = size * style.leading, .row = row};
    if (!text.isEmpty())
        strip.drawing.texts.append({{indent, strip.height / 2 + size * middle}, style.font, text});
    return strip;
}

Strip Typesetter::columns(const QList<Element> &cells) const
{
    double spare = width;
    int sharing = 0;
    for (const Element &cell : cells) {
        spare -= cell.size.width();
        sharing += cell.size.width() == 0;
    }

    Strip strip{.row = row};
    double left = 0;
    for (const Element &cell : cells) {
        const double cellWidth = cell.size.width() == 0 ? spare / sharing : cell.size.width();
        const Strip content = stacked(Typesetter{rows, values, row, cellWidth}.set(cell));
        strip.drawing.add(content.drawing, {left, 0});
        strip.height = std::max(strip.height, content.height);
        left += cellWidth;
    }
    return strip;
}

QString Typesetter::value(const QString &name) const
{
    const auto given = values.constFind(name);
    return given == values.cend() ? row->text(name) : *given;
}

QString Typesetter::filledIn(const QString &text) const
{
    static const QRegularExpression placeholder(R"(\{([\w.]+)(?::([\d-]+))?\})");

    QString filled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text)) {
        const QString content = value(match.captured(1));
        filled += text.sliced(done, match.capturedStart() - done);
        filled += match.hasCaptured(2) ? grouped(content, match.captured(2)) : content;
        done = match.capturedEnd();
    }
    return filled + text.sliced(done);
}

} // namespace reports
