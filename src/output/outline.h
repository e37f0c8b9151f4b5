#pragma once

#include "inputs.h"
#include "richtext.h"

#include <variant>
#include <vector>

/// An outline says once which text of a chapter follows which, and under what condition. It has two renderings: the
/// plain text from which the print lines are cut, and the rich text of a word-processor document. Headings and the
/// gaps round them cannot be derived from each other, so those nodes carry both forms.
namespace outline {

struct Node;
using Outline = std::vector<Node>;

namespace formats {
constexpr Format chapter{.baseStyle = true, .alignment = Format::Centred, .points = 14, .weight = Format::Bold};
constexpr Format centred{.alignment = Format::Centred, .points = 12, .weight = Format::Bold};
constexpr Format left{.alignment = Format::Left, .points = 12, .weight = Format::Bold};
constexpr Format light{.alignment = Format::Left, .points = 12, .weight = Format::Normal};
constexpr Format body{.alignment = Format::Justified, .points = 12, .weight = Format::Normal};
/// After a block in another font.
constexpr Format bodyAgain{
    .alignment = Format::Justified, .font = Format::Times, .points = 12, .weight = Format::Normal};

constexpr Format fixedPitch(int points)
{
    return {.alignment = Format::Justified, .font = Format::Courier, .points = points, .weight = Format::Normal};
}
} // namespace formats

/// How many line ends, or paragraph marks, follow something. Two leave an empty line. One number is for both
/// renderings; two are named, `{.plain = 1, .rich = 2}`.
struct Ends
{
    int plain;
    int rich = plain;
};

/// So many line ends.
QString breaks(int count);
/// The text behind so many blanks.
QString indented(int blanks, const QString &text);

// What a Body is made of.

/// A page's text; left out when it is empty.
struct Memo
{
    QString field;
    Ends ends = {2};
};

/// A page's text with no empty line after it.
struct Tight : Memo
{
    explicit Tight(const QString &field)
        : Memo{field, 1}
    {}
};

/// Words of the program's own. Its ends are written even when it is empty.
struct Sentence
{
    Wording text;
    Ends ends = {2};
};

// What stands between the bodies.

struct Title
{
    Wording plain; ///< with its indents, and with the line ends before and after it
    Wording rich;  ///< one paragraph in the format
    Format format = formats::left;
    int then = 1; ///< empty paragraphs after the rich one
};

/// Rich text only: empty paragraphs.
struct Gap
{
    int paragraphs;
};

/// Rich text only.
struct PageBreak
{
};

/// Rich text only: a bordered table, with a header row when its columns have titles.
struct RichTable
{
    struct Column
    {
        QString title;
        TableCell::Kind cells = TableCell::Centred;
    };

    QList<Column> columns;
    std::function<QList<QStringList>(const Inputs &)> rows; ///< a text for each column
    TableShape shape;
};

// A Format is a node too; the plain text passes it over.

/// Plain text only, as it stands, within a Body or without.
struct Plain
{
    Wording text;
};

// Nodes that hold others.

/// Memos and sentences. In rich text they are one run behind a format switch, written even when it is empty.
struct Body
{
    Body(std::initializer_list<Node> items);
    explicit Body(Outline items);

    /// Empty paragraphs after the rich run; one unless told otherwise.
    Body closedBy(int paragraphs) const;
    Body in(const Format &other) const;

    Outline items;
    std::optional<Format> format = formats::body;
    int closing = 1;
};

/// A Body in the format that is in force, with no empty paragraph after it.
struct TextRun : Body
{
    TextRun(std::initializer_list<Node> items);
    explicit TextRun(Outline items);
};

/// Nodes that are written only under a condition.
struct If
{
    template <typename... Nodes>
    If(Condition condition, Nodes... nodes)
        : condition(std::move(condition))
        , nodes{Node(std::move(nodes))...}
    {}
    template <typename... Nodes>
    If(EditionTag only, Nodes... nodes)
        : If([only](const Inputs &in) { return in.edition.has(only); }, std::move(nodes)...)
    {}

    Condition condition;
    Outline nodes;
};

/// Nodes, as a rule a Title and its Body, that are written only when one of the memos among them has text.
struct Topic
{
    Topic(std::initializer_list<Node> nodes);

    Outline nodes;
};

enum class Rendering { Plain, Rich };

/// Nodes that only one rendering has.
struct OnlyIn
{
    template <typename... Nodes>
    OnlyIn(Rendering rendering, Nodes... nodes)
        : rendering(rendering)
        , nodes{Node(std::move(nodes))...}
    {}

    Rendering rendering;
    Outline nodes;
};

/// Nodes whose paragraph marks an RTF file spells in another way.
struct WithMarks
{
    template <typename... Nodes>
    WithMarks(Marks spelling, Nodes... nodes)
        : spelling(spelling)
        , nodes{Node(std::move(nodes))...}
    {}

    Marks spelling;
    Outline nodes;
};

/// Nodes that follow from the inputs, such as one for each row of a list.
struct Computed
{
    std::function<Outline(const Inputs &)> nodes;
};

struct Node : std::variant<Memo, Sentence, Title, Gap, PageBreak, RichTable, Format, Plain, Body, If, Topic, OnlyIn,
                           WithMarks, Computed, Outline>
{
    using variant::variant;
};

/// A Memo for each field, in this order.
Outline memos(const QStringList &fields);
/// `szov<first>` to `szov<last>`.
QStringList szov(int first, int last);

/// The chapter's text, with CR LF between its lines, not yet justified.
QString plainText(const Outline &outline, const Inputs &in);
void writeRichText(const Outline &outline, const Inputs &in, RichWriter &writer);

} // namespace outline

/// A share of a document: an outline, and the answer table whose fields it names.
struct Section
{
    QString answerTable;
    outline::Outline outline;
};
