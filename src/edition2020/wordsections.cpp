#include "wordsections.h"

#include <stdexcept>

using namespace outline;

namespace {

/// Null for a node that holds no others.
Outline *contentOf(Node &node)
{
    const auto content = []<typename Kind>(Kind &holder) -> Outline * {
        if constexpr (std::same_as<Kind, Outline>)
            return &holder;
        else if constexpr (std::same_as<Kind, Body>)
            return &holder.items;
        else if constexpr (requires { holder.nodes.begin(); })
            return &holder.nodes;
        else
            return nullptr;
    };
    return std::visit(content, static_cast<Node::variant &>(node));
}

/// The memo's node and then those that hold it, from the inside out. Empty when it is not among these.
QList<Node *> nodesAround(Outline &nodes, const QString &field)
{
    for (Node &node : nodes) {
        if (const Memo *memo = std::get_if<Memo>(&node); memo && memo->field == field)
            return {&node};
        if (Outline *content = contentOf(node)) {
            if (QList<Node *> inner = nodesAround(*content, field); !inner.isEmpty())
                return inner << &node;
        }
    }
    return {};
}

/// A place in the policy, known by the memo that stands there.
class Place
{
public:
    Place(QList<Section> &sections, const QString &table, const QString &field)
    {
        for (Section &section : sections) {
            if (section.answerTable == table)
                m_nodes += nodesAround(section.outline, field);
        }
    }

    /// The nearest node of this kind.
    template <typename Kind>
    Kind &its() const
    {
        for (Node *node : m_nodes) {
            if (Kind *found = std::get_if<Kind>(node))
                return *found;
        }
        throw std::logic_error("A difference of the Word document no longer fits its chapter's outline");
    }

private:
    QList<Node *> m_nodes;
};

/// Gives rich text what only the print lines have among these nodes, in the place of its own.
void asInPrintLines(Outline &nodes)
{
    for (Node &node : nodes) {
        if (OnlyIn *only = std::get_if<OnlyIn>(&node))
            only->rendering = only->rendering == Rendering::Plain ? Rendering::Rich : Rendering::Plain;
        else if (const Plain *plain = std::get_if<Plain>(&node))
            node = Sentence{plain->text, 0};
    }
}

} // namespace

QList<Section> wordSections(QList<Section> sections)
{
    const auto at = [&](const QString &table, const QString &field) { return Place(sections, table, field); };

    // The valuation rules' fixed-pitch block is smaller, and takes in the text that follows it.
    at("ertsz", "szov3").its<Topic>().nodes.clear();
    at("ertsz", "szov10").its<Topic>().nodes = {
        Body{Memo{"szov10"}, Memo{"szov3"}}.in(formats::fixedPitch(9)).closedBy(0), formats::bodyAgain};

    // The headings of the accrued liabilities and of the financial income.
    asInPrintLines(at("szrend4", "szov22").its<Body>().items);
    asInPrintLines(at("szrend9", "szov13").its<Topic>().nodes);

    // The appendix is written whatever the client's report type.
    at("szrend9", "szov19").its<If>().condition = [](const Inputs &) { return true; };

    // A chapter's last text is closed like any other, and the last chapter ends its page too.
    for (const Place &last :
         {at("ertsz", "szov46"), at("szrend9", "szov18"), at("szrend9", "szov19"), at("szlelt", "szov21")}) {
        last.its<Memo>().ends = {2};
        last.its<Body>().closing = 1;
    }
    sections.append({.outline = {PageBreak{}}});
    return sections;
}
