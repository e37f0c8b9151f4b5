/*
 * Builds the controls of a page from its declared elements and keeps them in step with the draft.
 * The build() overloads run once; what depends on the draft adds a function to m_bindings, and
 * refresh() runs these and then works out the key exits anew. Input goes back through the host as
 * rules, with separate calls for finished actions, typing and leaving. Controls are found again by
 * their object names, which for inputs are the field names. The handlers hold references into the
 * page, so it must outlive the view.
 */
#include "pageview.h"

#include "classes/buttons.h"
#include "classes/csop.h"
#include "classes/look.h"
#include "classes/szovegbe.h"
#include "fieldbox.h"
#include "listview.h"
#include "shell/text.h"

namespace chapter {

using namespace ui;

namespace {

constexpr int pageColumns = 170;  // characters of a caption across the page
constexpr int buttonColumns = 40; // and of a text button
// As a column count it means that a part shares its line with others: its caption is not wrapped,
// and it brings no stretch of its own.
constexpr int withinLine = 0;
constexpr int betweenTickColumns = 28;

QString fitted(const QString &caption, int columns)
{
    return columns == withinLine ? caption : wrapped(caption, columns);
}

bool isLabel(const Element &element, Label::Kind kind)
{
    const auto *label = std::get_if<Label>(&element);
    return label && label->kind == kind;
}

// A block grows as much as its texts do together: shares of 2 and 1 make 3.
int heightShare(const Elements &elements)
{
    int share = 0;
    for (const Text *text : all<Text>(elements))
        share += text->heightShare;
    return share;
}

} // namespace

PageView::PageView(const Draft &draft, const Page &page, Host host)
    : m_draft(draft)
    , m_in(draft.in())
    , m_page(page)
    , m_host(std::move(host))
{
    // The first line holds the heading and the references; the editors share what the rest leaves.
    Item heading;
    Items references, body;
    for (const Element &element : page.elements) {
        // References are gathered into the first line wherever they are declared. A heading joins
        // them only as the very first element; a later one stays in the body at its place. The
        // page must have at least one element.
        if (isLabel(element, Label::Law))
            references.append(build(element, withinLine));
        else if (isLabel(element, Label::Heading) && &element == &page.elements.front())
            heading = build(element, withinLine);
        else
            body.append(build(element, pageColumns));
    }

    if (isLabel(page.elements.front(), Label::Heading) || !references.isEmpty())
        body.prepend(Row{heading, stretch(), Row(references, 18)});
    // While no editor is shown, this keeps the rest at the top.
    auto *slack = new QWidget;
    body.append(Item(slack).growing());
    // Added after the bindings of the elements, so it runs once blocks have been shown or hidden.
    // isVisibleTo() asks about visibility within the page, which also holds while another tab is
    // in front.
    m_bindings.append([=, this] {
        const auto isShown = [this](const Szovegbe *editor) { return editor->isVisibleTo(this); };
        slack->setHidden(std::ranges::any_of(findChildren<Szovegbe *>(), isShown));
    });
    fill(this, Column(body), 12);
}

void PageView::refresh()
{
    for (const auto &update : std::as_const(m_bindings))
        update();
    // Comes last, because the exits depend on which controls the bindings have just left visible
    // and enabled.
    routeKeys();
}

// An empty or unknown name gives null. A control that is hidden or disabled is replaced by the
// next usable tab stop behind it.
QWidget *PageView::target(const QString &name) const
{
    if (name == doneButton)
        return m_host.doneButton;
    QWidget *named = name.isEmpty() ? nullptr : findChild<QWidget *>(name);
    return !named || isUsable(named) ? named : tabStopAfter(named);
}

bool PageView::isUsable(const QWidget *control) const
{
    return control->isVisibleTo(this) && control->isEnabled();
}

QWidget *PageView::tabStopAfter(const QWidget *start) const
{
    // The focus chain is a ring through the whole window, so the search stops where it leaves the
    // page or comes round to it. Boxes that take the focus by click only are passed over.
    for (QWidget *control = start->nextInFocusChain(); isAncestorOf(control) && control != this;
         control = control->nextInFocusChain()) {
        if (control->focusPolicy() & Qt::TabFocus && isUsable(control))
            return control;
    }
    return m_host.doneButton;
}

// A page's own choice comes first, then its first text. With neither, the name is empty and the
// result null.
QWidget *PageView::firstControl() const
{
    const QList<const Text *> texts = all<Text>(m_page.elements);
    return target(m_page.first.value_or(texts.isEmpty() ? QString() : texts.first()->field));
}

void PageView::routeKeys()
{
    const QList<const Text *> texts = all<Text>(m_page.elements);
    // Both ends lead to the done button: of three texts, at + 1 = 3 behind the last and at - 1 =
    // -1 before the first.
    const auto editorAt = [&](qsizetype at) { return at >= 0 && at < texts.size() ? texts[at]->field : doneButton; };
    const auto either = [this](const QString &told, const QString &usual) {
        return target(told.isEmpty() ? usual : told);
    };

    for (qsizetype at = 0; at < texts.size(); ++at) {
        const Text &text = *texts[at];
        // A target named by the text goes before its neighbour. Where the frame does not let Up
        // leave the first text, the empty name makes that exit null, unless the text names a
        // target.
        findChild<Szovegbe *>(text.field)
            ->setExits({.escape = frame().usesEscape ? either(text.escapeTarget, editorAt(at + 1)) : nullptr,
                        .up = either(text.upTarget, at > 0 || frame().upLeavesFirstText ? editorAt(at - 1) : QString()),
                        .enter = either(text.enterTarget, editorAt(at + 1))});
    }
    for (const List *list : all<List>(m_page.elements))
        findChild<ListView *>(list->table)->setExits(target(list->upTarget), target(list->enterTarget));
}

Item PageView::build(const Element &element, int columns)
{
    return std::visit([&](const auto &part) { return build(part, columns); },
                      static_cast<const Element::variant &>(element));
}

Items PageView::buildAll(const Elements &elements, int columns)
{
    Items items;
    for (const Element &element : elements)
        items.append(build(element, columns));
    return items;
}

Item PageView::build(const Label &label, int columns)
{
    // Worked out once, while the page is built; the notes beside an editor are bound instead and
    // follow the draft.
    const QString text = fitted(label.text.of(m_in), columns);
    QLabel *shown = label.kind == Label::Heading      ? cim(text)
                    : label.kind == Label::Subheading ? alcim(text)
                    : label.kind == Label::Hint       ? sszov(text)
                    : label.kind == Label::Law        ? kisszov(text)
                                                      : szov(text);
    // The fixed height leaves the spare room of the page to the editors.
    shown->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return shown;
}

Item PageView::build(const Text &text, int)
{
    auto *editor = new Szovegbe(text.field);
    editor->setFont(fixedPitchFont());
    // The editor's own height hint is ignored, so that the heights follow from the shares, down to
    // the minimum below.
    editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    editor->setMinimumHeight(58);

    // The memo as the editor last had it: so a text that nobody touches is stored back byte for byte.
    auto shown = std::make_shared<std::optional<QString>>();
    m_bindings.append([=, this, &text] {
        // Starts out empty, so the first refresh sets the memo even if it is blank. Typing updates
        // the same shared copy before it is stored, so the refresh that follows finds no
        // difference and does not set the text again under the user's caret.
        if (const QString memo = m_in.value(text.field).text(); memo != *shown)
            editor->setMemo(shown->emplace(memo));
    });
    connect(editor, &Szovegbe::edited, this, [=, this, &text] {
        m_host.performTyping([&](Draft &draft) { draft.set(text.field, shown->emplace(editor->memo())); });
    });
    connect(editor, &Szovegbe::left, this, [this] { m_host.performLeaving({}); });

    return Row{Item(editor).growing(), buttonsOf(text)}.growing(text.heightShare);
}

// Stacks the buttons and notes that stand beside an editor. Each button is named after the field,
// as in field.alap1, and its rule runs through the host.
Item PageView::buttonsOf(const Text &text)
{
    const auto button = [&](const QString &name, const QString &caption, const Rule &rule, const QString &icon = {}) {
        Button *made =
            alap(text.field + u'.' + name, wrapped(caption, buttonColumns), [=, this] { m_host.perform(rule); });
        return icon.isEmpty() ? made : made->withPicture(icon);
    };
    const auto replacing = [&text](const Proposal &proposal) -> Rule {
        return overwrites(text.field, proposal) + focuses(text.field);
    };

    const auto focusing = [](const QString &control) { return control.isEmpty() ? Rule() : focuses(control); };

    Items column;
    if (text.proposal && text.hasButton) {
        const QString &caption = text.buttonCaption.isEmpty() ? m_draft.chapter().proposalCaption : text.buttonCaption;
        // The caption, this rule and the reread are put together here, but nothing is proposed
        // until the button is pressed.
        const Rule propose = [&text](Draft &draft) { draft.propose(text.field, Draft::OnRequest); };
        const Rule reread = text.defaultKey.isEmpty() ? Rule() : m_host.rereadTemplates;
        // The templates are read again before the proposal is made, and the focus moves after it.
        column.append(
            button("alap1", caption, reread + propose + focusing(text.proposalTarget), frame().proposalPicture));
    }
    // Numbering starts at 3 because alap1 and alap2 are the proposal and the clearing button: two
    // offers become alap3 and alap4.
    for (int number = 3; const Text::Offer &offer : text.offers)
        column.append(button("alap" + QString::number(number++), offer.caption, replacing(offer.proposal)));
    if (text.hasClearButton) {
        // Clearing is a proposal of the empty text, so it goes through the same overwriting rule
        // as the offers.
        const Rule clearing = replacing([](const Inputs &) { return QString(); }) + focusing(text.clearingTarget);
        column.append(button("alap2", frame().clearCaption, clearing, frame().clearPicture));
    }
    if (!text.defaultKey.isEmpty())
        column.append(
            alap(text.field + ".save", "Alapértelmezettként elment", [this, &text] { m_host.saveAsDefault(text); }));
    for (const Wording &note : text.notes) {
        QLabel *hint = sszov({});
        m_bindings.append([=, this, &note] { hint->setText(wrapped(note.of(m_in), buttonColumns)); });
        column.append(hint);
    }
    column.append(stretch());

    QWidget *side = Column(column, 4).toWidget();
    // The same width beside each editor makes the editors of a page line up.
    side->setFixedWidth(290);
    return side;
}

QWidget *PageView::entry(const Box &box)
{
    const auto [table, column] = m_in.locate(box.field);
    const Field *stored = m_in.table(table).field(column);
    // A field that is no column of its table is treated as a text of width 0, so a shown length
    // has to come from the box itself.
    const Field field = stored ? *stored : Field::text(column, 0);

    if (box.isReadOnly) {
        auto *shown = new Leir(box.field, box.shownLength > 0 ? box.shownLength : field.width);
        m_bindings.append([=, this, &box] { shown->display(m_in.value(box.field).text()); });
        return shown;
    }

    auto *entry = new FieldBox(box.field, field, box);
    // Only a date can be without a value here. The user is told why, and the check fails.
    entry->setCheck([=, this] {
        if (!entry->value())
            m_host.refuse("Érvénytelen dátum! Adja meg év.hónap.nap alakban, vagy hagyja üresen!");
        return entry->value().has_value();
    });
    m_bindings.append([=, this, &box] { entry->display(m_in.value(box.field)); });
    connect(entry, &Entry::textEdited, this, [=, this, &box] {
        // An unfinished date is not passed on, so the draft keeps its former value until the date
        // is whole or the box is empty.
        if (const std::optional<Value> value = entry->value())
            m_host.performTyping([&](Draft &draft) { draft.type(box, *value); });
    });
    connect(entry, &Entry::left, this,
            [this, &box] { m_host.performLeaving([&](Draft &draft) { draft.leave(box); }); });
    return entry;
}

Item PageView::build(const Box &box, int)
{
    return entry(box);
}

Item PageView::build(const Choice &choice, int columns)
{
    QList<Csop::Option> options;
    for (const Choice::Option &option : choice.options) {
        // Options count from 1. The number is taken before the option is appended, so the first
        // one gets 0 + 1.
        const auto isChosen = [this, &choice, number = options.size() + 1] {
            return m_in.answer(choice.field) == number;
        };
        Items sequel;
        if (option.box) {
            QWidget *box = entry(*option.box);
            // The box of an option can be used only while that option is the answer; the free
            // boxes below stay enabled whatever is chosen.
            m_bindings.append([=] { box->setEnabled(isChosen()); });
            sequel += {box, option.sequel};
        }
        for (const auto &[box, words] : option.freeBoxes) {
            for (QWidget *part : QWidgetList{entry(box), szov(words)}) {
                m_bindings.append([=, this] { setBold(part, frame().showsAnswersInBold && isChosen()); });
                sequel.append(part);
            }
        }
        options.append({fitted(option.caption, columns), sequel.isEmpty() ? Item() : Row(sequel)});
    }

    auto *group = new Csop(choice.field, options, choice.orientation);
    if (choice.actsOnLeaving) {
        group->takingOnLeaving();
        connect(group->tx(), &Entry::textEdited, this, [this, &choice](const QString &digit) {
            // Each digit typed goes to the draft as typing, ahead of the choice itself, which the
            // group takes on being left.
            m_host.performTyping([&](Draft &draft) { draft.typeDigit(choice, digit.toInt()); });
        });
    }
    if (choice.keepsFocus)
        group->tx()->stayingWhenFull();
    if (frame().showsAnswersInBold)
        group->highlighting(setBold);
    if (frame().rangeMessage) {
        // A choice's own message replaces the frame's, but counts only where the frame has one at
        // all.
        const QString message =
            choice.rangeMessage.isEmpty() ? frame().rangeMessage(int(options.size())) : choice.rangeMessage;
        group->refusing([=, this] { m_host.refuse(message); });
    }
    m_bindings.append([=, this, &choice] {
        // Set only on a difference, so a refresh that follows the user's own choice leaves the
        // group alone.
        if (const int answer = m_in.answer(choice.field); answer != group->value())
            group->setValue(answer);
    });
    connect(group, &Csop::chosen, this,
            [this, &choice](int option) { m_host.perform([&](Draft &draft) { draft.answer(choice, option); }); });
    return group;
}

Item PageView::build(const Ticks &group, int columns)
{
    // Rounded up, and filled downwards: 7 ticks in 3 columns give (7 + 2) / 3 = 3 to a column, so
    // 3, 3 and 1.
    const qsizetype perColumn = (group.ticks.size() + group.columns - 1) / group.columns;
    QList<Items> stacks(group.columns);
    for (qsizetype at = 0; at < group.ticks.size(); ++at) {
        const Tick &tick = group.ticks[at];
        QCheckBox *box = val(tick.field, fitted(tick.caption, columns / group.columns));
        if (group.areTabStops)
            box->setFocusPolicy(Qt::StrongFocus);
        m_bindings.append([=, this, &tick] { box->setChecked(m_in.ticked(tick.field)); });
        if (tick.enabledIf) {
            // Keeps the wrapped caption from the start, since the text shown may be replaced while
            // the tick is disabled.
            m_bindings.append([=, this, &tick, caption = box->text()] {
                box->setEnabled(tick.enabledIf(m_in));
                box->setText(box->isEnabled() || tick.disabledCaption.isEmpty() ? caption : tick.disabledCaption);
            });
        }
        connect(box, &QCheckBox::clicked, this, [this, &group, &tick](bool ticked) {
            m_host.perform([&](Draft &draft) { draft.tick(group, tick, ticked); });
        });
        stacks[at / perColumn].append(box);
    }

    Items row;
    for (const Items &stack : std::as_const(stacks))
        row.append(Column(stack, 2).aligned(Qt::AlignTop));
    row.append(columns == withinLine ? Item() : stretch());
    return Row(row, betweenTickColumns);
}

Item PageView::build(const SelectAll &buttons, int columns)
{
    const auto button = [&](const QString &name, const QString &caption, bool ticked) {
        return alap(name, caption, [this, &buttons, ticked] {
            m_host.perform([&](Draft &draft) { draft.tickAll(buttons, ticked); });
        });
    };
    return Row{button("selectAll", "Összes kijelölése", true), button("selectNone", "Összes kijelölést levesz", false),
               columns == withinLine ? Item() : stretch()};
}

Item PageView::build(const List &list, int)
{
    auto *view = new ListView(m_draft, list, m_host);
    // The list has no refresh of its own for changes in the draft; it follows the page's.
    m_bindings.append([view] { view->refresh(); });
    return view;
}

Item PageView::build(const Block &block, int columns)
{
    if (block.direction == Block::Across) {
        const Items parts = buildAll(block.elements, withinLine) + Items{stretch()};
        // Groups of ticks side by side get the same gap as the columns inside one group, so they
        // read as one grid.
        const bool onlyTicks = all<Ticks>(block.elements).size() == qsizetype(block.elements.size());
        return onlyTicks ? Row(parts, betweenTickColumns) : Row(parts);
    }

    if (block.direction == Block::Tabular) {
        QList<Items> lines;
        for (const Element &line : block.elements) {
            // Each element of a tabular block must itself be a block, one for each line; std::get
            // throws on anything else.
            for (Item &part : lines.emplaceBack(buildAll(std::get<Block>(line).elements, withinLine)))
                part = part.aligned(Qt::AlignLeft);
        }
        return Grid(lines);
    }

    QWidget *shown = Column(buildAll(block.elements, columns)).toWidget();
    // The condition is asked again at each refresh, and only for blocks that run downwards.
    m_bindings.append([=, this, &block] { shown->setVisible(block.shownIf(m_in)); });
    // Passes the shares of the texts inside on to the block, which would otherwise get no part of
    // the height to give them.
    return Item(shown).growing(columns == withinLine ? 0 : heightShare(block.elements));
}

} // namespace chapter
