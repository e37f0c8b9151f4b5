/*
 * Holds one chapter's state while it is edited and turns each step of the user into stored values
 * and rule runs. A step writes through set(), then run() executes the rule, which may call back
 * into the draft, and recomputes the tabs of pages not needed. Work that waits for a box to be
 * left is parked in m_onLeaving, which turnTo() and close() flush first. open() must come before
 * any other step, since it fills m_done and the baseline for later proposals. Changes stay in the
 * workspace until a save commits them.
 */
#include "draft.h"

#include "shell/templates.h"
#include "shell/text.h"

#include <QScopeGuard>

namespace chapter {

namespace {

// Both share the two-digit key space of the pages: flagKey makes them 00 and 99, so page numbers
// must stay between 1 and 98.
constexpr int wholeChapter = 0;
constexpr int closedOnce = 99;

bool shows(const List &list, const Record &row)
{
    return list.filter.isEmpty() || row.flag(list.filter);
}

} // namespace

Draft::Draft(const Chapter &declaration, const Edition &edition, Record client, int pev, const Folder &dataSet,
             Table templates)
    : m_chapter(forEdition(declaration, edition))
    , m_templates(std::move(templates))
    , m_data(dataSet)
    , m_inputs(edition, std::move(client), pev, m_data, m_chapter.answerTable, &m_templates)
{
    // The stored pointers lead into m_chapter, which is const and lives as long as the draft.
    for (const Page &page : m_chapter.pages) {
        for (const Text *text : all<Text>(page.elements))
            m_texts.insert(text->field, text);
    }
    // The mere presence of a key here makes set() keep the field out of the tables.
    for (const QString &field : m_chapter.unstored)
        m_inputs.unstored.insert(field, {});
}

void Draft::open()
{
    // A table that closing would fail on must refuse the form now, before there is any work to lose.
    for (const QString &field : m_texts.keys() + QStringList{m_chapter.previewMemo})
        set(field, m_inputs.value(field));
    for (const Page &page : m_chapter.pages) {
        for (const List *list : all<List>(page.elements)) {
            // The trial row goes into a copy of the table, so the check leaves no row behind.
            Record trial = Table(m_data.table(list->table)).append();
            for (const List::Column &column : list->columns)
                trial.set(column.box.field, {});
        }
    }
    m_data.table("csopfej");
    m_data.table("nyom");
    // The result is dropped; composing the text once brings out a failure here instead of at
    // closing.
    plainText();

    kesze();
    const bool proposes = m_chapter.frame.proposesAtOpening && !m_closedBefore;
    // An answer that it gives in place of a missing one is what a later proposal is measured against.
    if (proposes)
        run(m_chapter.beforeProposals);
    // With this baseline an unchanged proposal does not count as new, so propose() then fills only
    // a blank text unless it was requested.
    for (const Text *text : std::as_const(m_texts))
        m_lastProposed.insert(text->field, evaluate(text->proposal));
    if (proposes)
        nyit();
    run(m_chapter.atOpening);
    turnTo(1);
}

// Runs once per draft, because it appends to m_done. A page without a row in the table counts as
// not done.
void Draft::kesze()
{
    const auto isSet = [&kesz = std::as_const(m_data.table("kesz")), this](int page) {
        const Record *row = kesz.find("lap", flagKey(page));
        return row && row->flag("lkesz");
    };
    m_closedBefore = isSet(closedOnce);
    for (int number = 1; number <= pageCount(); ++number) {
        m_done.append(isSet(number));
        if (!isDone(number))
            m_tabsUntilLeft.insert(number, page(number).tabUntilLeft);
    }
}

void Draft::nyit()
{
    for (int number = 1; number <= pageCount(); ++number) {
        for (const Text *text : all<Text>(page(number).elements)) {
            if (text->proposedAtOpening && !isDone(number))
                run(fills(text->field));
        }
    }
    // Comes after the rules above so that it replaces any focus they asked for.
    if (const QList<const Text *> texts = all<Text>(page(1).elements); !texts.isEmpty())
        focus(texts.first()->field);
}

QString Draft::flagKey(int page) const
{
    return m_chapter.flags + QString::number(page).rightJustified(2, u'0');
}

bool Draft::isNeeded(int number) const
{
    // The preview is tested first because page() has no entry for it. Being always needed, it also
    // ends the search in turnOn().
    return number == previewPage() || !page(number).neededIf || page(number).neededIf(m_inputs);
}

bool Draft::isComplete() const
{
    for (int page = 1; page <= pageCount(); ++page) {
        if (isNeeded(page) && !isDone(page))
            return false;
    }
    return true;
}

QString Draft::tabCaption(int number) const
{
    if (number == previewPage())
        return m_chapter.frame.previewTab;
    if (!isNeeded(number))
        return "Nem kell";
    // This caption wins over the done mark until turnTo() leaves the page. Without it page 3 reads
    // "3.oldal", or "3.o. K" once done.
    if (const QString untilLeft = m_tabsUntilLeft.value(number); !untilLeft.isEmpty())
        return untilLeft;
    return QString::number(number) + (isDone(number) ? ".o. K" : ".oldal");
}

void Draft::turnTo(int number)
{
    finishTyping();
    if (number != m_current)
        m_tabsUntilLeft.remove(m_current);
    // Must precede the change of m_current, which decides whose lists are tidied. Seeding comes
    // last, so that it sees rows that the page's rule has added.
    tidyLists();
    m_current = number;
    if (number == previewPage())
        set(m_chapter.previewMemo, sorkizar(plainText()));
    else
        run(page(number).whenShown);
    seedLists();
}

void Draft::turnOn(bool done)
{
    // Valid only on a real page, as the preview has no entry in m_done. From page 2 of 4, with 3
    // not needed, the loop below gives 4; with 4 not needed either, the preview, 5.
    m_done[m_current - 1] = done;
    int next = m_current + 1;
    while (!isNeeded(next))
        ++next;
    turnTo(next);
}

void Draft::turnBack()
{
    int last = pageCount();
    while (last > 1 && !isNeeded(last))
        --last;
    turnTo(last);
}

void Draft::answer(const Choice &choice, int option)
{
    // Dropped even if the answer is unchanged, so a digit still pending cannot act later over this
    // choice.
    m_onLeaving = {};
    if (m_inputs.answer(choice.field) == option)
        return;
    set(choice.field, option);
    for (int other = 1; other <= choice.options.size(); ++other) {
        const std::optional<Box> &box = choice.options[other - 1].box;
        // Options count from 1: choosing 2 of 3 empties the boxes of 1 and 3, except those that
        // keep their content.
        if (other != option && box && !box->keepsContent)
            set(box->field, {});
    }
    run(choice.rule);
}

void Draft::tick(const Ticks &group, const Tick &tick, bool ticked)
{
    if (ticked && group.isExclusive) {
        for (const Tick &other : group.ticks)
            set(other.field, false);
    }
    set(tick.field, ticked);
    run(tick.rule + group.rule);
}

void Draft::tickAll(const SelectAll &buttons, bool ticked)
{
    // Writes the fields directly, so the rules of the single ticks and groups do not run, only
    // that of the buttons.
    for (const Ticks *group : all<Ticks>(page(m_current).elements)) {
        for (const Tick &tick : group->ticks)
            set(tick.field, ticked);
    }
    run(buttons.rule);
}

void Draft::type(const Box &box, const Value &value)
{
    set(box.field, value);
    // Parked in case the page is turned before leave() is called; leave() drops it, so that the
    // rule does not run twice.
    m_onLeaving = box.leavingRule;
    run(box.keyRule);
}

void Draft::leave(const Box &box)
{
    m_onLeaving = {};
    run(box.leavingRule);
}

void Draft::typeDigit(const Choice &choice, int digit)
{
    m_onLeaving = {};
    // A digit outside the options leaves nothing pending. The choice is captured by reference and
    // must outlive the wait.
    if (digit >= 1 && digit <= choice.options.size())
        m_onLeaving = [&choice, digit](Draft &draft) { draft.answer(choice, digit); };
}

void Draft::run(const Rule &rule)
{
    // An empty rule is valid and still brings the tabs up to date.
    if (rule)
        rule(*this);

    // What the tab of a disabled page will read once an answer has made the page needed again.
    for (int number = 1; number <= pageCount(); ++number) {
        if (!isNeeded(number))
            m_tabsUntilLeft.insert(number, QString(m_chapter.frame.reopenedTab).replace("%1", QString::number(number)));
    }
}

void Draft::replace(const QString &memo, const Proposal &proposal)
{
    if (const std::optional<QString> text = evaluate(proposal))
        set(memo, *text);
}

QList<Record> Draft::rows(const List &list) const
{
    QList<Record> shown;
    std::ranges::copy_if(m_inputs.table(list.table), std::back_inserter(shown),
                         [&](const Record &row) { return shows(list, row); });
    return shown;
}

void Draft::addRow(const List &list)
{
    if (!list.isFixed)
        table(list.table).append(list.newRow);
}

void Draft::setCell(const List &list, int row, const QString &column, const Value &value)
{
    for (Record &record : table(list.table)) {
        // The count falls only on rows the list shows. With row 1 and the second table row hidden,
        // the third is changed. A row number past the end changes nothing.
        if (shows(list, record) && row-- == 0)
            record.set(column, value);
    }
}

QList<const List *> Draft::currentLists() const
{
    return m_current == previewPage() ? QList<const List *>() : all<List>(page(m_current).elements);
}

/// Gives each empty list of the current page a row to type in.
void Draft::seedLists()
{
    for (const List *list : currentLists()) {
        if (table(list->table).isEmpty())
            addRow(*list);
    }
}

/// Drops the rows without a key from the lists of the current page.
void Draft::tidyLists()
{
    for (const List *list : currentLists()) {
        // Rows of a fixed list stay even without a key, since addRow() could not replace them.
        if (!list->isFixed)
            table(list->table).removeIf([list](const Record &row) { return isBlank(row.text(list->key)); });
    }
}

void Draft::propose(const QString &memo, Manner manner)
{
    // A rule that both editions share may name a text that only one has.
    const Text *text = m_texts.value(memo);
    if (!text)
        return;

    const std::optional<QString> proposal = evaluate(text->proposal);
    // The new proposal is remembered even when it is not written. If the last was "A" and the user
    // has edited the text, another "A" leaves the edit alone, while "B" overwrites it.
    const bool hasChanged = proposal != std::exchange(m_lastProposed[memo], proposal);
    if (proposal && (manner == OnRequest || hasChanged || isBlank(m_inputs.value(memo).text())))
        set(memo, *proposal);

    if (manner != Silently) {
        focus(memo);
        if (proposal && proposal->isEmpty() && m_inputs.value(memo).text().isEmpty())
            m_requests.notice = text->emptyNotice;
    }
}

std::optional<QString> Draft::evaluate(const Proposal &proposal) const
{
    try {
        return proposal ? proposal(m_inputs) : std::nullopt;
    } catch (const MissingTemplate &) {
        // No value means that the text is left as it is, unlike an empty string, which propose()
        // may write over it.
        return {};
    }
}

void Draft::set(const QString &field, const Value &value)
{
    const auto [table, column] = m_inputs.locate(field);
    if (m_inputs.unstored.contains(field))
        m_inputs.unstored[field] = value;
    else
        m_data.table(table).record().set(column, value);
}

void Draft::print()
{
    writePrintLines(plainText());
    save();
}

void Draft::close()
{
    finishTyping();
    tidyLists();
    // Taken after the pending rule and the tidying, so that the text reflects both.
    const QString text = plainText();
    const Chapter::LeftInPreview left = m_chapter.leftInPreview;
    const Value shownPreview = m_inputs.value(m_chapter.previewMemo);
    Table &kesz = m_data.table("kesz");

    // A closing that fails has not happened: the next save must not write its flags.
    auto undo = qScopeGuard([&, flags = kesz] {
        kesz = flags;
        set(m_chapter.previewMemo, shownPreview);
        // Tidying may have emptied a list that the user goes on editing, so it gets its typing row
        // back.
        seedLists();
    });
    keszv(kesz);
    set(m_chapter.previewMemo, left == Chapter::PlainText       ? text
                               : left == Chapter::JustifiedText ? sorkizar(text)
                                                                : "");
    writePrintLines(text);
    save();
    undo.dismiss();
}

/// Writes the flags.
void Draft::keszv(Table &kesz) const
{
    const auto write = [&](int page, bool flag) {
        Record *row = kesz.find("lap", flagKey(page));
        (row ? *row : kesz.append({{"lap", flagKey(page)}})).set("lkesz", flag);
    };
    // kesze() reads this row at the next opening, and open() then makes no more opening proposals.
    if (m_chapter.frame.proposesAtOpening)
        write(closedOnce, true);
    for (int page = 1; page <= pageCount(); ++page)
        write(page, isDone(page));
    write(wholeChapter, isComplete());
}

void Draft::writePrintLines(const QString &text)
{
    const auto isOurs = [prefix = codePrefix()](const Record &row) { return row.text("cskod").startsWith(prefix); };

    Table &csopfej = m_data.table("csopfej");
    // Matches by the two-character prefix, so rows under another code with the same prefix go too,
    // and repeated printing does not pile up lines.
    csopfej.removeIf(isOurs);
    csopfej.append({{"cskod", m_chapter.code}});

    // Lines are read in the order written, so it does no harm that the numbering stops at what its column holds.
    constexpr int highestNumber = 9999;
    Table &nyom = m_data.table("nyom");
    nyom.removeIf(isOurs);
    int number = 0;
    for (const QString &line : justifiedLines(text))
        nyom.append({{"cskod", m_chapter.code}, {"sor", std::min(++number, highestNumber)}, {"szov1", line}});
}

} // namespace chapter
