/*
 * Reads a document source into a Document. The file and its includes are first flattened into
 * logical lines that remember where they came from; the parser then takes each line as a
 * directive, a labelled field, a row of options or a plain paragraph. The handlers append blocks
 * through add(), which applies what earlier lines have set: whether a question is open, whether
 * paragraphs are being stored and what the last block was. The order of the lines therefore
 * matters, and a mistake throws a FileError.
 */
#include "source.h"

#include "platform/tables/fileerror.h"
#include "platform/tables/files.h"

#include <QDir>
#include <QRegularExpression>

#include <numeric>

namespace documents {

namespace {

constexpr double labelWidth = 66;
constexpr double writingHeight = 7; ///< of a line that is filled in by hand
constexpr double smallSize = 9;

struct Line
{
    QString path;
    qsizetype number;
    QString text;
};

/// Without comments and empty lines, with each indented line joined to the one before and the includes in place.
QList<Line> linesOf(const QString &path)
{
    static const QString include = "@include ";

    QList<Line> lines;
    // Counts the lines of the file, skipped and joined ones too, so that a message names the line
    // where an entry began.
    qsizetype number = 0;
    for (const QString &text : QString::fromUtf8(readFile(path)).split(u'\n')) {
        ++number;
        if (text.trimmed().isEmpty() || text.startsWith(u'%'))
            continue;
        // The path is taken from the folder of the including file. The lines that come in keep
        // their own path and number, and an indented line after the include joins the last line
        // gathered so far.
        if (text.startsWith(include))
            lines += linesOf(QFileInfo(path).dir().filePath(text.sliced(include.size())));
        else if (text.startsWith(u' ') && !lines.isEmpty())
            lines.last().text += u' ' + text.trimmed();
        else
            lines.append({path, number, text.trimmed()});
    }
    return lines;
}

QStringList columnsOf(const QString &text)
{
    QStringList columns = text.split(u'|');
    for (QString &column : columns)
        column = column.trimmed();
    return columns;
}

/// The text with the dash, the number or the tick box that it begins with as its marker.
Paragraph marked(const QString &text)
{
    // A blank must follow the sign: "12. Cím" has the marker "12.", while "-5" is plain text.
    static const QRegularExpression marker(R"(^(-|\d+\.|\[ \]) (.*))");
    static const QHash<QString, QString> signs{{"-", "–"}, {"[ ]", tickBox}};

    const QRegularExpressionMatch match = marker.match(text);
    if (!match.hasMatch())
        return {text};
    return {match.captured(2), signs.value(match.captured(1), match.captured(1))};
}

Cell ruledBlank(const QString &name, const QString &value = {})
{
    return {.border = Cell::Bottom, .blank = Blank{name, u'[' + name + u']', value}};
}

class Parser
{
public:
    Document parse(const QList<Line> &lines)
    {
        static const QRegularExpression directive(R"(^(@\w+|##|\?|\|) ?(.*))");
        // The value is empty for "Név: ___" and "{nev}" for "Név: {nev}".
        static const QRegularExpression field(R"(^(.+): (?:___|(\{.*\}))$)");
        static const QHash<QString, void (Parser::*)(const QString &)> directives{
            {"@landscape", &Parser::landscape}, {"@label", &Parser::label},
            {"@title", &Parser::title},         {"@subtitle", &Parser::subtitle},
            {"##", &Parser::heading},           {"?", &Parser::question},
            {"@note", &Parser::note},           {"@lines", &Parser::rules},
            {"@table", &Parser::table},         {"|", &Parser::row},
            {"@rows", &Parser::emptyRows},      {"@date", &Parser::date},
            {"@sign", &Parser::signatures},     {"@stored", &Parser::stored}};

        for (const Line &line : lines) {
            // Set before anything is handled, since require() takes the place of a mistake from
            // here.
            m_line = line;
            // The order decides: "[ ] Egyéb: ___" is caught as a field, so its tick box becomes
            // the marker of a label and the line is not an option.
            if (const auto match = directive.match(line.text); match.hasMatch()) {
                require(directives.contains(match.captured(1)), "no such directive");
                (this->*directives[match.captured(1)])(match.captured(2));
            } else if (const auto match = field.match(line.text); match.hasMatch()) {
                particular(marked(match.captured(1)), match.captured(2));
            } else if (line.text.startsWith(u"[ ]")) {
                options(columnsOf(line.text));
            } else {
                paragraph(marked(line.text));
            }
        }
        return m_document;
    }

private:
    /// The last block, as far as it matters to the next line.
    enum Kind { Other, Particulars, Options, Table };

    void landscape(const QString &)
    {
        // Widths are worked out from the paper as blocks are added, so a later turn would leave
        // earlier ones measured for the upright sheet.
        require(m_document.blocks.isEmpty(), "must come first");
        m_document.paper.transpose();
    }

    void label(const QString &text)
    {
        add({Paragraph{.text = text, .size = 10, .italic = true, .alignment = Paragraph::Right}});
    }

    void title(const QString &text)
    {
        add({Paragraph{.text = text.toUpper(), .size = 15, .bold = true, .alignment = Paragraph::Centre}, 6});
    }

    void subtitle(const QString &text)
    {
        add({Paragraph{.text = text, .size = 12, .bold = true, .alignment = Paragraph::Centre}, 0.5});
    }

    void heading(const QString &text)
    {
        m_isInQuestion = false;
        add({.content = Paragraph{.text = text, .size = 12, .bold = true}, .gap = 4, .keepsWithNext = true});
    }

    void question(const QString &text)
    {
        m_isInQuestion = false;
        // The flag is off while the question itself is added, so that it is not indented; its
        // marker takes that width, and what follows lines up with its text. Headings do not
        // restart the numbers.
        add({Paragraph{.text = text, .marker = QString("%1.").arg(++m_questions)}, 3.5});
        m_isInQuestion = true;
    }

    void note(const QString &text)
    {
        keepLast();
        add({Paragraph{.text = text, .size = smallSize, .italic = true, .alignment = Paragraph::Justified}, 2});
    }

    void paragraph(Paragraph paragraph)
    {
        // Text that has a blank but did not match as a field would otherwise be printed as it
        // stands.
        require(!paragraph.text.contains(u"___") && !paragraph.text.contains(u'{'),
                "a blank needs a label and a colon");
        paragraph.alignment = Paragraph::Justified;
        const double gap = !paragraph.marker.isEmpty() ? 1 : m_last == Particulars ? 4.5 : 2.5;
        add({.content = paragraph, .gap = gap, .keepsWithNext = paragraph.text.endsWith(u':')});
    }

    void options(const QStringList &texts)
    {
        const double gap = m_last == Options ? 0.5 : 1.2;
        if (texts.size() == 1)
            return add({marked(texts.first()), gap}, Options);

        Row row;
        for (const QString &text : texts)
            row.cells.append({marked(text)});
        // Round brackets make a list of that many equal widths, so three options in a room of 150
        // get 50 each; braces would make a list of two numbers.
        add({Grid{QList<double>(texts.size(), room() / texts.size()), {row}}, gap}, Options);
    }

    void particular(Paragraph label, const QString &value)
    {
        // Particulars in a row share one grid; any other block between them starts a new one.
        if (m_last != Particulars) {
            const double gap = m_isInQuestion ? 0.2 : 1;
            add({Grid{.widths = {labelWidth, room() - labelWidth}, .alignment = Grid::Bottom}, gap}, Particulars);
        }
        // Taken before the colon is added, so the blank's name is the bare label.
        const Cell blank = ruledBlank(label.text, value);
        label.text += u':';
        lastGrid().rows.append({{{label}, blank}, value.isEmpty() ? writingHeight : writingHeight - 1});
    }

    void rules(const QString &count)
    {
        keepLast();
        const Row line{{ruledBlank("Szöveg")}, writingHeight};
        add({Grid{{room()}, QList<Row>(positive(count), line), Grid::Bottom}, 0.2});
    }

    /// The numbers are the columns' shares of the width.
    void table(const QString &shares)
    {
        QList<double> widths;
        for (const QString &share : shares.split(u' ', Qt::SkipEmptyParts))
            widths.append(positive(share));
        // The shares 1 2 1 in a room of 160 give widths of 40, 80 and 40.
        const double sum = std::accumulate(widths.begin(), widths.end(), 0.0);
        for (double &width : widths)
            width *= room() / sum;
        add({Grid{.widths = widths, .alignment = Grid::Middle, .padding = rulePadding}, 2.5}, Table);
    }

    void row(const QString &text)
    {
        const QStringList texts = columnsOf(text);
        // The kind is tested first, since lastGrid() needs a last block that holds a grid.
        require(m_last == Table && texts.size() <= lastGrid().widths.size(), "the row does not fit a table");
        Grid &grid = lastGrid();
        // The first row is the head, and its texts name the blanks of the empty cells below.
        const bool isHead = grid.rows.isEmpty();

        Row row{.height = isHead ? writingHeight + 2 : writingHeight - 1};
        for (qsizetype column = 0; column < grid.widths.size(); ++column) {
            // Past the end value() gives an empty text, so a short row is filled up to the table's
            // width.
            Cell cell{{.text = texts.value(column), .size = isHead ? smallSize : 10, .bold = isHead}, Cell::All};
            if (isHead) {
                cell.content.alignment = Paragraph::Centre;
            } else if (cell.content.text.isEmpty()) {
                // Nobody types a signature.
                const QString name = grid.rows.first().cells[column].content.text;
                if (!name.contains(u"aláírás", Qt::CaseInsensitive))
                    cell.blank = Blank{name, "…"};
            } else if (cell.content.text.front().isDigit()) {
                cell.content.alignment = Paragraph::Right;
            }
            row.cells.append(cell);
        }
        grid.rows.append(row);
    }

    void emptyRows(const QString &count)
    {
        // Rows below the head get a height of 6 from row(), raised here to 8 for writing by hand.
        for (int left = positive(count); left > 0; --left) {
            row({});
            lastGrid().rows.last().height = writingHeight + 1;
        }
    }

    void date(const QString &)
    {
        // Storing has to end before add(), which refuses a grid among stored blocks.
        m_isInQuestion = m_isStoring = false;
        keepLast();
        add({Grid{{11, 75}, {{{{{"Kelt:"}}, ruledBlank("Hely, dátum")}, writingHeight}}, Grid::Bottom}, 2});
    }

    void signatures(const QString &text)
    {
        constexpr double longest = 65;
        constexpr double leastGap = 8;
        const QStringList signers = columnsOf(text);
        const double count = signers.size();
        // In a room of 170, two signers would get 81 each and are cut to 65, while three get about
        // 51.
        const double line = std::min(longest, (room() - leastGap * (count - 1)) / count);

        Grid grid{.rows = {Row()}, .padding = rulePadding / 2};
        for (const QString &signer : signers) {
            // A single signature stands on the right.
            if (count == 1 || !grid.widths.isEmpty()) {
                // What the lines leave is shared among the gaps: in a room of 170 two signers have
                // 40 between them, and a single one has 105 before it. The 1.0 avoids a division
                // by zero for that one.
                grid.widths.append((room() - line * count) / std::max(count - 1, 1.0));
                grid.rows.first().cells.emplace_back();
            }
            grid.widths.append(line);
            grid.rows.first().cells.append({{.text = signer, .size = 10, .alignment = Paragraph::Centre}, Cell::Top});
        }
        keepLast();
        add({grid, 13});
    }

    void stored(const QString &) { m_isStoring = true; }

    void add(Block block, Kind kind = Other)
    {
        // Each block of a question ties the one before to itself, so the whole question stays
        // together.
        if (m_isInQuestion) {
            keepLast();
            block.indent = markerWidth;
        }
        block.isStored = m_isStoring;
        // The layout writer's store() takes stored blocks for paragraphs without asking.
        require(!m_isStoring || std::holds_alternative<Paragraph>(block.content), "only paragraphs can be stored");
        m_document.blocks.append(block);
        m_last = kind;
    }

    void keepLast()
    {
        require(!m_document.blocks.isEmpty(), "cannot come first");
        m_document.blocks.last().keepsWithNext = true;
    }

    Grid &lastGrid() { return std::get<Grid>(m_document.blocks.last().content); }
    double room() const { return m_document.paper.width() - 2 * sideMargin - (m_isInQuestion ? markerWidth : 0); }

    int positive(const QString &text) const
    {
        // For a text that is no number toInt() gives 0, so this refuses words as well.
        require(text.toInt() > 0, "a positive number is needed");
        return text.toInt();
    }

    void require(bool condition, const QString &mistake) const
    {
        if (!condition)
            throw FileError(FileError::Damaged, m_line.path, QString("line %1: %2").arg(m_line.number).arg(mistake));
    }

    Document m_document;
    Line m_line;
    Kind m_last = Other;
    int m_questions = 0;
    bool m_isInQuestion = false;
    bool m_isStoring = false;
};

} // namespace

Document readSource(const QString &path)
{
    return Parser().parse(linesOf(path));
}

} // namespace documents
