#pragma once

#include "frame.h"
#include "output/outline.h"
#include "rules.h"

/// The words in which a chapter is declared: its pages, their questions and texts, and its outline. A declaration
/// holds no widget and no state; Draft is a chapter being worked on, and the editor is the window over a Draft.
///
/// A control is named after its field. A text's buttons are "<field>.alap1" (the proposal) and "<field>.alap2" (clear).
namespace chapter {

/// The name of "Kész / Lapoz", as a target of the focus.
inline const QString doneButton = "command1";

/// Lets `Text{...}.up("v1").notAtOpening()` give changed copies.
template <typename Self>
struct Declaration
{
protected:
    template <typename Member, typename NewValue>
    Self with(Member Self::*member, NewValue value) const
    {
        Self changed = static_cast<const Self &>(*this);
        changed.*member = std::move(value);
        return changed;
    }
};

// Words on a page.

struct Label
{
    enum Kind { Heading, Subheading, Prompt, Hint, Law };

    Kind kind;
    Wording text; ///< read once, when its page is first shown
};

template <Label::Kind labelKind>
struct LabelOf : Label
{
    explicit LabelOf(const Wording &text)
        : Label{labelKind, text}
    {}
};

using Heading = LabelOf<Label::Heading>;
using Subheading = LabelOf<Label::Subheading>;
/// A question, or part of a sentence that the controls complete. It wraps unless it stands in a Line.
using Prompt = LabelOf<Label::Prompt>;
using Hint = LabelOf<Label::Hint>;
/// A reference to the statute. Those that stand directly on a page are gathered at its top right.
using Law = LabelOf<Label::Law>;

// Controls.

/// The editor of a memo, with its buttons. Without a proposal it has only the one that clears it.
struct Text : Declaration<Text>
{
    /// A further button with a proposal of its own.
    struct Offer
    {
        QString caption;
        Proposal proposal;
    };

    Text(QString field, Proposal proposal = {})
        : field(std::move(field))
        , proposal(std::move(proposal))
    {}

    /// Where Esc leads, and Enter and Up with the caret at the start. Unless told, Esc and Enter lead to the page's
    /// next editor and Up to the previous one, or else to "Kész / Lapoz".
    Text esc(const QString &control) const { return with(&Text::escapeTarget, control); }
    Text enter(const QString &control) const { return with(&Text::enterTarget, control); }
    Text up(const QString &control) const { return with(&Text::upTarget, control); }

    Text notAtOpening() const { return with(&Text::proposedAtOpening, false); }
    /// Only rules propose it.
    Text withoutButton() const { return with(&Text::hasButton, false); }
    /// Not even the one that clears it.
    Text withoutAnyButton() const { return withoutButton().with(&Text::hasClearButton, false); }
    /// Where its two buttons put the focus, when not into this editor.
    Text afterProposal(const QString &control) const { return with(&Text::proposalTarget, control); }
    Text afterClearing(const QString &control) const { return with(&Text::clearingTarget, control); }
    Text captioned(const QString &caption) const { return with(&Text::buttonCaption, caption); }
    Text offering(const QString &caption, Proposal other) const
    {
        return with(&Text::offers, offers + QList<Offer>{{caption, other}});
    }
    /// A further button, "<field>.save", stores the text in this row of the template table, for every client.
    Text savableAs(const QString &key) const { return with(&Text::defaultKey, key); }
    /// The message, of one line or two, that explains an empty proposal to a user who has asked for it.
    Text notice(const QStringList &lines) const { return with(&Text::emptyNotice, lines); }
    /// A hint that stands beside this editor.
    Text note(const Wording &hint) const { return with(&Text::notes, notes + QList<Wording>{hint}); }
    /// Its share of the height, against the page's other editors, which have 2 unless told.
    Text share(int parts) const { return with(&Text::heightShare, parts); }

    QString field;
    Proposal proposal;
    QString escapeTarget, enterTarget, upTarget, proposalTarget, clearingTarget;
    bool proposedAtOpening = true;
    bool hasButton = true;
    bool hasClearButton = true;
    QString buttonCaption;
    QList<Offer> offers;
    QString defaultKey;
    QStringList emptyNotice;
    QList<Wording> notes;
    int heightShare = 2;
};

/// An entry box, as long as its field. The type of the field makes it one for a text, an amount or a date.
struct Box : Declaration<Box>
{
    explicit Box(QString field)
        : field(std::move(field))
    {}

    Box onLeaving(Rule rule) const { return with(&Box::leavingRule, rule); }
    Box onEachKey(Rule rule) const { return with(&Box::keyRule, rule); }
    Box outOfTabOrder() const { return with(&Box::isTabStop, false); }
    /// Narrower than its field.
    Box showing(int characters) const { return with(&Box::shownLength, characters); }
    /// Within an option: choosing another option does not empty it.
    Box keeping() const { return with(&Box::keepsContent, true); }
    Box capitals() const { return with(&Box::inCapitals, true); }
    /// 9 takes a digit and ! any character, in capitals; a hyphen is shown but not stored.
    Box patterned(const QString &places) const { return with(&Box::pattern, places); }
    Box readOnly() const { return with(&Box::isReadOnly, true); }
    /// Within a list, where the caret otherwise comes to stand before a text.
    Box selectedOnEntry() const { return with(&Box::selectsOnEntry, true); }

    QString field;
    Rule leavingRule, keyRule;
    bool isTabStop = true;
    int shownLength = 0;
    bool keepsContent = false;
    bool inCapitals = false;
    QString pattern;
    bool isReadOnly = false;
    bool selectsOnEntry = false;
};

/// A question with numbered options.
struct Choice : Declaration<Choice>
{
    /// A box within an option is enabled only while that option is chosen, and emptied when another one is.
    struct Option
    {
        Option(const char *caption)
            : caption(caption)
        {}
        Option(QString caption, std::optional<Box> box = {}, QString sequel = {})
            : caption(std::move(caption))
            , box(std::move(box))
            , sequel(std::move(sequel))
        {}

        /// Goes on with a box that does not depend on the answer, and the words behind it.
        Option then(const Box &free, const QString &words) const
        {
            Option longer = *this;
            longer.freeBoxes.append({free, words});
            return longer;
        }

        QString caption;
        std::optional<Box> box;
        QString sequel;
        QList<std::pair<Box, QString>> freeBoxes;
    };

    /// The rule runs when the answer has changed.
    Choice(QString field, QList<Option> options, Rule rule = {})
        : field(std::move(field))
        , options(std::move(options))
        , rule(std::move(rule))
    {}

    /// A typed digit acts when its box is left; a click always acts at once.
    Choice onLeaving() const { return with(&Choice::actsOnLeaving, true); }
    /// A typed digit does not hand the focus on.
    Choice keepingFocus() const { return with(&Choice::keepsFocus, true); }
    /// The options stand side by side.
    Choice across() const { return with(&Choice::orientation, Qt::Horizontal); }
    /// In the place of the frame's message for a digit that is no option.
    Choice refusing(const QString &message) const { return with(&Choice::rangeMessage, message); }

    QString field;
    QList<Option> options;
    Rule rule;
    bool actsOnLeaving = false;
    bool keepsFocus = false;
    Qt::Orientation orientation = Qt::Vertical;
    QString rangeMessage;
};

/// A check box. Its rule runs at every click, and before that of its group.
struct Tick
{
    QString field;
    QString caption;
    Rule rule;
    EditionTag only = BothEditions;
    Condition enabledIf;
    QString disabledCaption;
};

/// Check boxes that share a rule.
struct Ticks : Declaration<Ticks>
{
    Ticks(QList<Tick> ticks, Rule rule = {})
        : ticks(std::move(ticks))
        , rule(std::move(rule))
    {}

    /// Filled from top to bottom, one after the other.
    Ticks inColumns(int count) const { return with(&Ticks::columns, count); }
    /// Ticking one clears the others.
    Ticks exclusive() const { return with(&Ticks::isExclusive, true); }
    Ticks inTabOrder() const { return with(&Ticks::areTabStops, true); }

    QList<Tick> ticks;
    Rule rule;
    int columns = 1;
    bool isExclusive = false;
    bool areTabStops = false;
};

/// Two buttons: "selectAll" ticks every box of the page and "selectNone" clears them. Then only this rule runs.
struct SelectAll
{
    Rule rule;
};

/// The rows of a table, named after it. While its page is shown it has at least one row to type in; when the page is
/// left, the rows whose key column is blank are dropped. A logical column is one of check boxes.
struct List : Declaration<List>
{
    struct Column
    {
        QString heading;
        Box box;
    };

    List(QString table, QList<Column> columns)
        : table(std::move(table))
        , columns(std::move(columns))
        , key(this->columns.first().box.field)
    {}

    /// The key column, when it is not the first.
    List keyedBy(const QString &column) const { return with(&List::key, column); }
    /// What a new row holds.
    List startingWith(const Cells &cells) const { return with(&List::newRow, cells); }
    /// Its rows are made on another page: here none is added or dropped.
    List fixed() const { return with(&List::isFixed, true); }
    /// Only the rows in which this logical column is true.
    List where(const QString &column) const { return with(&List::filter, column); }
    /// So many rows are seen at a time.
    List showing(int rows) const { return with(&List::lines, rows); }
    /// Where Up leads from the first cell, and Enter with the caret at its start. Unless told, Up stays and Enter
    /// leads to "Kész / Lapoz".
    List up(const QString &control) const { return with(&List::upTarget, control); }
    List enter(const QString &control) const { return with(&List::enterTarget, control); }

    QString table;
    QList<Column> columns;
    QString key;
    Cells newRow;
    bool isFixed = false;
    QString filter;
    int lines = 6;
    QString upTarget, enterTarget = doneButton;
};

// Arrangement.

struct Element;
using Elements = std::vector<Element>;

/// Elements that belong together; write it as one of the four below.
struct Block
{
    enum Direction { Down, Across, Tabular };

    Direction direction;
    Elements elements;
    Condition shownIf;
    EditionTag only = BothEditions;
};

struct Element : std::variant<Label, Text, Box, Choice, Ticks, SelectAll, List, Block>
{
    using variant::variant;
};

/// Side by side, as the parts of a sentence.
struct Line : Block
{
    Line(std::initializer_list<Element> elements)
        : Block{Across, elements}
    {}
};

/// Lines whose parts stand under each other.
struct Aligned : Block
{
    Aligned(std::initializer_list<Element> lines)
        : Block{Tabular, lines}
    {}
};

/// Shown only while the condition holds.
struct When : Block
{
    template <typename... Parts>
    When(Condition condition, Parts... parts)
        : Block{Down, {Element(std::move(parts))...}, std::move(condition)}
    {}
};

/// What only one edition has.
struct In : Block
{
    template <typename... Parts>
    In(EditionTag only, Parts... parts)
        : Block{Down, {Element(std::move(parts))...}, {}, only}
    {}
};

// A page, and what can be said of it besides its elements.

/// Where the paging buttons put the focus, when it is not the first editor. With no name they leave it alone.
struct First
{
    QString control;
};

/// Runs each time the page is turned to.
struct WhenShown
{
    Rule rule;
};

/// While the condition does not hold the page is disabled: it is skipped, and counts as done.
struct NeededIf
{
    Condition condition;
};

/// What its tab reads until the page has been left once, unless it is done.
struct TabUntilLeft
{
    QString caption;
};

/// Its number, its flag's key and its tab follow from its place among the edition's pages.
struct Page
{
    template <typename... Parts>
    requires(!(std::same_as<Parts, Page> || ...)) Page(Parts... parts) { (add(std::move(parts)), ...); }

    Elements elements;
    EditionTag only = BothEditions;
    std::optional<QString> first;
    Rule whenShown;
    Condition neededIf;
    QString tabUntilLeft;

private:
    void add(Element element) { elements.push_back(std::move(element)); }
    void add(EditionTag tag) { only = tag; }
    void add(First control) { first = control.control; }
    void add(WhenShown shown) { whenShown = whenShown + shown.rule; }
    void add(NeededIf needed) { neededIf = needed.condition; }
    void add(TabUntilLeft tab) { tabUntilLeft = tab.caption; }
};

struct Chapter
{
    /// What the preview memo holds once the form is closed.
    enum LeftInPreview { PlainText, JustifiedText, Nothing };

    QString form;    ///< its name
    QString caption; ///< its window's title
    QString flags;   ///< the prefix of its rows in `kesz`, which its place in the chain gives
    QString code;    ///< `cskod` of its print lines
    QString answerTable;
    QString previewMemo; ///< as "szbkot.b100"
    QString templates;   ///< the template table

    Wording next;    ///< the form that "Következő képernyő" opens; unless told, the one after it in the chain
    Wording refusal; ///< when it is not empty the user is told so, and the form does not open

    Frame frame;
    QString proposalCaption = "Javasolt szöveg beírása, visszaállítása";
    Condition previewTakesFocus; ///< when it is reached by a paging button; always, unless told
    LeftInPreview leftInPreview = PlainText;
    Rule beforeProposals; ///< runs ahead of the opening proposals
    Rule atOpening;       ///< runs every time, behind them
    QStringList unstored; ///< fields of no table, which are empty whenever the form opens

    std::vector<Page> pages;
    outline::Outline outline;

    Section section() const { return {answerTable, outline}; }
};

/// The chapter without the pages, blocks and ticks that the edition does not have.
Chapter forEdition(Chapter chapter, const Edition &edition);

/// All the elements of one kind, those within blocks too, in their order.
template <typename Kind>
QList<const Kind *> all(const Elements &elements)
{
    QList<const Kind *> found;
    for (const Element &element : elements) {
        if (const auto *wanted = std::get_if<Kind>(&element))
            found.append(wanted);
        else if (const auto *block = std::get_if<Block>(&element))
            found += all<Kind>(block->elements);
    }
    return found;
}

} // namespace chapter
