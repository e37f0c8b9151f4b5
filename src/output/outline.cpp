/*
 * Renders an outline as plain or rich text by walking its tree of nodes. Walk settles the
 * conditions and descends into nested nodes; PlainRendering collects one string, while
 * RichRendering gathers the words of a Body into a run and passes it to the RichWriter. A Topic is
 * walked by a MemoSearch first, to learn whether it is to be written. The functions at the end
 * build nodes, spacing and field names.
 */
#include "outline.h"

#include "shell/text.h"

namespace outline {

namespace {

/// Settles every condition, and hands a rendering the nodes that remain.
class Walk
{
public:
    Walk(const Inputs &in, Rendering rendering)
        : in(in)
        , m_rendering(rendering)
    {}
    virtual ~Walk() = default;

    void operator()(const Outline &nodes)
    {
        // The visit picks the overload by the type of the node, and the virtual ones lead on to
        // the derived rendering. An Outline inside a Node comes back to this function.
        for (const Node &node : nodes)
            std::visit(*this, static_cast<const Node::variant &>(node));
    }

    void operator()(const If &node)
    {
        if (node.condition(in))
            (*this)(node.nodes);
    }
    void operator()(const OnlyIn &node)
    {
        if (node.rendering == m_rendering)
            (*this)(node.nodes);
    }
    // The function runs anew on each walk. Inside a Topic that is written it runs for the search
    // and again for the writing, so it has to give the same nodes both times.
    void operator()(const Computed &node) { (*this)(node.nodes(in)); }
    void operator()(const Topic &node);

    void operator()(const Memo &node)
    {
        // An empty text is dropped here together with its line ends, so memo() is called only with
        // text.
        if (const QString text = in.memo(node.field); !text.isEmpty())
            memo(text, node.ends);
    }
    void operator()(const Sentence &node) { words(node.text.of(in), node.ends); }

    virtual void operator()(const Body &node) { (*this)(node.items); }
    virtual void operator()(const WithMarks &node) { (*this)(node.nodes); }
    virtual void operator()(const Title &) {}
    virtual void operator()(const RichTable &) {}
    virtual void operator()(const Gap &) {}
    virtual void operator()(const PageBreak &) {}
    virtual void operator()(const Format &) {}
    virtual void operator()(const Plain &) {}

protected:
    // Memos have a hook of their own so that MemoSearch can tell them from sentences. In the two
    // renderings both end up in words().
    virtual void memo(const QString &text, Ends ends) { words(text, ends); }
    virtual void words(const QString &, Ends) {}

    const Inputs &in;

private:
    Rendering m_rendering;
};

struct MemoSearch : Walk
{
    using Walk::Walk;

    // Sentences and titles leave `found` alone, so a Topic that has only those is not written.
    void memo(const QString &, Ends) override { found = true; }

    bool found = false;
};

// Stands outside the class because it needs the complete MemoSearch, which itself derives from
// Walk. The search gets the same rendering, so a memo within an OnlyIn for the other one does not
// count.
void Walk::operator()(const Topic &node)
{
    MemoSearch search(in, m_rendering);
    search(node.nodes);
    if (search.found)
        (*this)(node.nodes);
}

// The overrides below would hide the other overloads of the call operator. The using-declaration
// keeps the one for an Outline visible, which plainText() calls.
struct PlainRendering : Walk
{
    using Walk::operator();

    explicit PlainRendering(const Inputs &in)
        : Walk(in, Rendering::Plain)
    {}

    // With ends of 2, `Abc` is followed by two CR LF, which leaves an empty line.
    void words(const QString &words, Ends ends) override { text += words + breaks(ends.plain); }
    void operator()(const Title &node) override { text += node.plain.of(in); }
    void operator()(const Plain &node) override { text += node.text.of(in); }

    QString text;
};

class RichRendering : public Walk
{
public:
    using Walk::operator();

    RichRendering(const Inputs &in, RichWriter &writer)
        : Walk(in, Rendering::Rich)
        , m_writer(writer)
    {}

    void operator()(const Body &node) override
    {
        // The items refill m_run through words(), and write() then sends it off. There is one run
        // at a time, so a Body must not hold another Body, and words outside a Body do not reach
        // the writer.
        m_run.clear();
        (*this)(node.items);
        write(node.format, m_run, node.closing);
    }
    void operator()(const WithMarks &node) override
    {
        // The outer spelling is put back afterwards, so these nodes can be nested. Each piece
        // keeps the spelling that was in force when it was added.
        const Marks outer = std::exchange(m_spelling, node.spelling);
        (*this)(node.nodes);
        m_spelling = outer;
    }
    void operator()(const RichTable &node) override
    {
        QList<TableCell> cells;
        for (const RichTable::Column &column : node.columns)
            cells.append({column.title, TableCell::Header});
        // One titled column is enough for the header row; the others then get an empty cell.
        if (std::ranges::any_of(cells, [](const TableCell &cell) { return !cell.text.isEmpty(); }))
            m_writer.tableRow(node.shape, cells);

        for (const QStringList &texts : node.rows(in)) {
            // The columns fix the width of each row: value() gives an empty text where a row is
            // too short, and surplus texts are passed over.
            for (qsizetype i = 0; i < cells.size(); ++i)
                cells[i] = {texts.value(i), node.columns[i].cells};
            m_writer.tableRow(node.shape, cells);
        }
    }
    void operator()(const Title &node) override { write(node.format, {{node.rich.of(in), 1, m_spelling}}, node.then); }
    void operator()(const Gap &node) override { m_writer.usor(node.paragraphs); }
    void operator()(const PageBreak &) override { m_writer.oldaltores(); }
    void operator()(const Format &format) override { m_writer.valtforma(format); }

private:
    void words(const QString &text, Ends ends) override { m_run.append({text, ends.rich, m_spelling}); }

    void write(const std::optional<Format> &format, const QList<Piece> &run, int paragraphsAfter)
    {
        // A TextRun has no format, so the one set before it stays in force. Otherwise the switch
        // has to precede the text it applies to.
        if (format)
            m_writer.valtforma(*format);
        m_writer.szovegny(run);
        m_writer.usor(paragraphsAfter);
    }

    RichWriter &m_writer;
    QList<Piece> m_run;
    Marks m_spelling = Marks::Spaced;
};

} // namespace

QString breaks(int count)
{
    // A count of zero or less gives an empty string, so spaced() can pass `after - 1` even when
    // `after` is 0.
    return crlf.repeated(count);
}

QString indented(int blanks, const QString &text)
{
    return QString(blanks, u' ') + text;
}

QString spaced(const QString &heading, const Spacing &spacing)
{
    // The indent goes before the first line only. With `after` at 3, two line ends are added
    // behind what ritkit() gives.
    QString lines = ritkit(heading);
    if (!spacing.blankAtEnd)
        lines.replace(" " + crlf, crlf);
    return breaks(spacing.before) + indented(spacing.indent, lines) + breaks(spacing.after - 1);
}

Title spacedTitle(const QString &heading, const Spacing &spacing, const Format &format, int then)
{
    // Only the plain form is spaced out; the rich one keeps the heading as given and takes its
    // look from the format.
    return {spaced(heading, spacing), heading, format, then};
}

Body::Body(std::initializer_list<Node> items)
    : items(items)
{}

Body::Body(Outline items)
    : items(std::move(items))
{}

Body Body::closedBy(int paragraphs) const
{
    // Works on a copy, so a shared Body keeps its settings and calls can be chained, as in
    // `.in(format).closedBy(0)`.
    Body body = *this;
    body.closing = paragraphs;
    return body;
}

Body Body::in(const Format &other) const
{
    Body body = *this;
    body.format = other;
    return body;
}

TextRun::TextRun(std::initializer_list<Node> items)
    : TextRun(Outline(items))
{}

TextRun::TextRun(Outline items)
    : Body(std::move(items))
{
    format.reset();
    closing = 0;
}

Topic::Topic(std::initializer_list<Node> nodes)
    : nodes(nodes)
{}

Outline memos(const QStringList &fields)
{
    Outline nodes;
    for (const QString &field : fields)
        nodes.emplace_back(Memo{field});
    return nodes;
}

QStringList szov(int first, int last)
{
    // szov(3, 5) gives `szov3`, `szov4` and `szov5`; a first number above the last gives an empty
    // list.
    QStringList fields;
    for (int number = first; number <= last; ++number)
        fields.append("szov" + QString::number(number));
    return fields;
}

QString plainText(const Outline &outline, const Inputs &in)
{
    PlainRendering rendering(in);
    rendering(outline);
    return rendering.text;
}

void writeRichText(const Outline &outline, const Inputs &in, RichWriter &writer)
{
    // A new rendering starts with an empty run and the Spaced marks, so neither carries over from
    // an outline written earlier to the same writer.
    RichRendering rendering(in, writer);
    rendering(outline);
}

} // namespace outline
