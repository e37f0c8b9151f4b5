/*
 * Reads a layout from XML into a tree of elements whose styles are already worked out. A Reader
 * handles one file; for a layout with a base it runs a second Reader first and then changes that
 * result. Styles pass down from the layout to its elements and from an element to its children,
 * with attributes replacing single values on the way. Anything that cannot be understood goes to
 * refuse(), which throws with the file and line, so a returned layout has passed all of these
 * checks.
 */
#include "layout.h"

#include "platform/tables/fileerror.h"
#include "platform/tables/files.h"

#include <QXmlStreamReader>

namespace reports {

namespace {

template <typename T>
using Words = QHash<QString, T>;

const Words<Element::Kind> kinds{{"header", Element::Header}, {"footer", Element::Footer},   {"rows", Element::Rows},
                                 {"when", Element::When},     {"unless", Element::Unless},   {"text", Element::Text},
                                 {"rule", Element::Rule},     {"columns", Element::Columns}, {"space", Element::Space},
                                 {"page", Element::NewPage},  {"group", Element::Group}};
const Words<bool> answers{{"yes", true}, {"no", false}};
// "justify" shares its number with "left"; style() records the difference in `justifies`.
const Words<double> alignments{{"left", 0}, {"centre", 0.5}, {"right", 1}, {"justify", 0}};
const Words<double> verticalAlignments{{"top", 0}, {"middle", 0.5}, {"bottom", 1}};
const Words<Qt::Edges> borders{{"top", Qt::TopEdge},
                               {"bottom", Qt::BottomEdge},
                               {"all", Qt::TopEdge | Qt::BottomEdge | Qt::LeftEdge | Qt::RightEdge}};

// The font that a layout without a base starts from: 12 points, which are 120 of the units used
// for lengths.
QFont plainFont()
{
    QFont font("Liberation Serif");
    font.setPixelSize(12 * point);
    // Letters must be as wide on every device, and stay letters of their own for whoever searches a PDF file.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Goes through one file once, forwards. Attributes belong to the element that the XML reader
// stands on, so they must be taken before moving on to its text or children.
class Reader
{
public:
    /// `derived` are the layouts that have led here through their bases.
    Reader(const QString &folder, const QString &name, const QStringList &derived = {})
        : m_folder(folder)
        , m_path(pathInAnyCase(folder, name + ".xml"))
        , m_lineage(derived + QStringList{name})
        , m_xml(readFile(m_path))
    {}

    Layout layout()
    {
        if (!m_xml.readNextStartElement() || m_xml.name() != u"layout")
            refuse("layout");
        const QString base = attribute("base");
        // Stops bases that run in a circle: if A names B and B names A, the Reader for B has the
        // lineage A, B and refuses A. A layout that names itself is refused as well.
        if (m_lineage.contains(base))
            refuse(base);

        // What the base sets serves as the default for each line below.
        Layout layout = base.isEmpty() ? Layout{.style = {plainFont()}} : Reader(m_folder, base, m_lineage).layout();
        layout.size = size(layout.size);
        layout.margins = margins(layout.margins);
        layout.counted = choice("counted", answers, layout.counted);
        layout.style = style(layout.style);
        // Margins of 110 on both sides of a page 210 wide would leave no room for content.
        if (layout.size.shrunkBy(layout.margins).isEmpty())
            refuse("margins");
        // The base's elements come first and keep the styles they were read with; a style set in
        // this layout reaches its own elements alone.
        layout.elements += children(layout.style);
        // Malformed XML merely ends the loops in children() early, so without this check half a
        // layout would pass for a whole one.
        if (m_xml.hasError())
            refuse("XML");
        return layout;
    }

private:
    QList<Element> children(const Style &inherited)
    {
        QList<Element> elements;
        while (m_xml.readNextStartElement()) {
            // All attributes are read here, while the reader still stands on the start tag. Size
            // and cell begin afresh for each element; the style alone is inherited.
            Element element{.kind = meaning(kinds, m_xml.name().toString()),
                            .style = style(inherited),
                            .size = size({0, 0}),
                            .cell = cell(),
                            .column = attribute("column"),
                            .pattern = QRegularExpression(QRegularExpression::anchoredPattern(attribute("matches")))};
            // The pattern is anchored, so it has to fit the whole value: `A` fits "A" but not
            // "AB".
            if (!element.pattern.isValid())
                refuse(attribute("matches"));
            if (element.kind == Element::Text)
                element.text = m_xml.readElementText().simplified();
            else
                element.children = children(element.style);
            elements.append(element);
        }
        return elements;
    }

    // Takes a copy of the inherited style and returns it with the changes, so siblings do not
    // affect each other.
    Style style(Style style) const
    {
        if (has("font"))
            style.font.setFamily(attribute("font"));
        if (has("size"))
            style.font.setPixelSize(qRound(number(attribute("size")) * point));
        if (has("leading"))
            style.leading = number(attribute("leading"));
        style.font.setBold(choice("bold", answers, style.font.bold()));
        style.font.setItalic(choice("italic", answers, style.font.italic()));
        style.alignment = choice("align", alignments, style.alignment);
        // Touched only when the attribute is there: an element without it stays justified within a
        // justified one, while align="left" ends that.
        if (has("align"))
            style.justifies = attribute("align") == u"justify";
        style.wraps = choice("wrap", answers, style.wraps);
        style.keepsWithNext = choice("keep", answers, style.keepsWithNext);
        return style;
    }

    Cell cell() const
    {
        return {.border = choice("border", borders, {}),
                .padding = has("padding") ? length(attribute("padding")) : 0,
                .alignment = choice("valign", verticalAlignments, 0.0)};
    }

    // For the layout the fallback is the size of the base or the standard page; for elements it is
    // zero, which marks a side as not given.
    QSizeF size(QSizeF inherited) const
    {
        return {has("width") ? length(attribute("width")) : inherited.width(),
                has("height") ? length(attribute("height")) : inherited.height()};
    }

    QMarginsF margins(const QMarginsF &inherited) const
    {
        // All four sides are given together or all are inherited.
        if (!has("margins"))
            return inherited;
        const QStringList sides = attribute("margins").split(u' ', Qt::SkipEmptyParts);
        if (sides.size() != 4)
            refuse("margins");
        return {length(sides[0]), length(sides[1]), length(sides[2]), length(sides[3])};
    }

    bool has(const QString &name) const { return m_xml.attributes().hasAttribute(name); }
    QString attribute(const QString &name) const { return m_xml.attributes().value(name).toString(); }
    double length(const QString &text) const { return number(text) * millimetre; }

    double number(const QString &text) const
    {
        constexpr double largest = 2000;
        const double value = text.toDouble();
        if (!(value > 0 && value <= largest))
            refuse(text);
        return value;
    }

    template <typename T>
    T meaning(const Words<T> &words, const QString &word) const
    {
        if (!words.contains(word))
            refuse(word);
        return words[word];
    }

    // An absent attribute keeps the inherited value, but one with an unknown word is refused
    // rather than ignored.
    template <typename T>
    T choice(const QString &name, const Words<T> &words, T inherited) const
    {
        return has(name) ? meaning(words, attribute(name)) : inherited;
    }

    [[noreturn]] void refuse(const QString &what) const
    {
        throw FileError(FileError::Damaged, m_path, QString("%1. sor: %2").arg(m_xml.lineNumber()).arg(what));
    }

    QString m_folder;
    // Must stay ahead of `m_xml`: members are initialised in the order of declaration, and that
    // one reads the file at this path.
    QString m_path;
    QStringList m_lineage;
    QXmlStreamReader m_xml;
};

} // namespace

Layout readLayout(const QString &folder, const QString &name)
{
    return Reader(folder, name).layout();
}

} // namespace reports
