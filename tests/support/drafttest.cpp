/*
 * Drives a chapter's draft as a user would, and turns its results into short strings that a test
 * can compare. store() creates the data set on its first call; open() relies on that, then builds
 * the draft from a client row and the templates. The other methods work on that draft, so open()
 * must come before them. They find controls by field name, and throw when the chapter has no such
 * field. Rich text is read through a writer that notes each call it receives.
 */
#include "drafttest.h"

#include "apps/chapters.h"
#include "clients/createab.h"
#include "shell/register.h"
#include "shell/templates.h"
#include "shell/text.h"

using namespace chapter;

namespace {

QString visible(QString text)
{
    return text.replace(crlf, "¶");
}

/// A cell that is not shipped stays empty, so a proposal that reads the wrong one shows.
Table asMarkers(Table templates)
{
    for (Record &row : templates) {
        for (const Field &field : row.fields()) {
            // The last character of the field's name is all that tells the memos of one row apart.
            if (field.type == Field::Memo && !row.text(field.name).isEmpty())
                row.set(field.name, "<" + row.text(templateKeyColumn(templates)) + "." + field.name.back() + ">");
        }
    }
    return templates;
}

Table withGapsShown(Table templates)
{
    for (Record &row : templates) {
        for (const Field &field : row.fields()) {
            if (field.type == Field::Memo && row.text(field.name).isEmpty())
                row.set(field.name, "<gap " + row.text(templateKeyColumn(templates)) + "." + field.name.back() + ">");
        }
    }
    return templates;
}

// Writes down the calls of the rich text writer in the order they come, so that text and
// formatting are compared as one string.
struct Notation : RichWriter
{
    void valtforma(const Format &format) override
    {
        // The enumerators serve as indexes into these lists, so the words must stand in the order
        // of the enumerators. What is not set gives an empty word and is dropped below: centred,
        // 14 points and bold give "[centred 14 bold]".
        QStringList words{
            format.baseStyle ? "s0" : "", QStringList{"", "left", "centred", "right", "justified"}.at(format.alignment),
            QStringList{"", "times", "courier"}.at(format.font), format.points ? QString::number(format.points) : "",
            QStringList{"", "normal", "bold"}.at(format.weight)};
        words.removeAll("");
        text += "[" + words.join(u' ') + "]";
    }
    void szovegny(const QList<Piece> &run) override
    {
        text += u'{';
        for (const Piece &piece : run)
            text += piece.text + outline::breaks(piece.marks);
        text += u'}';
    }
    void usor(int count) override { text += outline::breaks(count); }
    void oldaltores() override { text += "<page>"; }
    void tableRow(const TableShape &shape, const QList<TableCell> &cells) override
    {
        text += "<row";
        // Only what departs from the full page width, no indent and no edges is written, which
        // keeps the usual row short.
        if (shape.width != lapszel)
            text += " " + QString::number(shape.width);
        if (shape.indent)
            text += " +" + QString::number(shape.indent);
        for (const int edge : shape.edges)
            text += " @" + QString::number(edge);
        for (const TableCell &cell : cells)
            text += "|" + QStringList{"head:", "left:", "", "right:"}.at(cell.kind) + cell.text;
        text += u'>';
    }

    QString text;
};

template <typename Kind>
const Kind &named(const QList<const Kind *> &elements, const QString &field)
{
    // The end is checked before the pointer is followed, so a mistyped field fails the test with
    // its name.
    const auto found = std::ranges::find(elements, field, &Kind::field);
    if (found == elements.end())
        throw std::runtime_error("the chapter has no " + field.toStdString());
    return **found;
}

/// A chapter declared by itself, with the prefix of its rows that its place in the chain gives it.
Chapter inChain(Chapter chapter)
{
    const QList<ChapterEntry> chapters = policyChapters() + cashChapters();
    const auto entry = std::ranges::find(chapters, chapter.form, &ChapterEntry::form);
    // Flags that the chapter brings itself are kept, and a form that is in neither chain stays
    // without.
    if (chapter.flags.isEmpty() && entry != chapters.end())
        chapter.flags = entry->flags;
    return chapter;
}

} // namespace

QList<const Box *> boxesOf(const Chapter &declaration)
{
    QList<const Box *> boxes = allOf<Box>(declaration);
    for (const Choice *choice : allOf<Choice>(declaration)) {
        for (const Choice::Option &option : choice->options) {
            if (option.box)
                boxes.append(&*option.box);
            // Bound by reference, because the address is kept: the list points into the
            // declaration, which must outlive it.
            for (const auto &[box, words] : option.freeBoxes)
                boxes.append(&box);
        }
    }
    return boxes;
}

DraftTest::DraftTest()
    : data(folder.subfolder("00100"))
{}

Draft &DraftTest::open(const Chapter &chapter, const Cells &client, Templates templates)
{
    // Changes nothing in the table, but makes sure that `m_edition` is set and the data set exists
    // before both are used below.
    store("kesz", {});
    // The 2020 fields serve both editions, since the row sets `ermod`, which only that register
    // has.
    Table ceg("ceg", cegFields(zentavir20().edition));
    ceg.append(Cells{{"bmod", 1}, {"merleg", 1}, {"ermod16", 1}, {"ermod", 1}} + client);

    const Table shipped = folder.subfolder(m_edition->templateFolder).read(chapter.templates);
    // A second open() replaces the draft, so a reference returned by an earlier one must not be
    // used after it.
    m_draft = std::make_unique<Draft>(inChain(chapter), *m_edition, ceg.record(), pev, data,
                                      templates == Markers        ? asMarkers(shipped)
                                      : templates == ShippedOrGap ? withGapsShown(shipped)
                                                                  : shipped);
    m_draft->open();
    return *m_draft;
}

void DraftTest::store(const QString &table, const Cells &cells)
{
    // Runs once for each test. Later calls find the edition set and keep what earlier ones have
    // stored.
    if (!m_edition) {
        m_edition = edition();
        createab(data, {*m_edition, folder.subfolder(m_edition->templateFolder)});
    }
    Workspace tables(data);
    tables.table(table).record().set(cells);
    // Without this the change would stay in the workspace and not reach the disk, where the draft
    // is to find it.
    tables.save();
}

void DraftTest::answer(const QString &field, int option)
{
    m_draft->answer(named(allOf<Choice>(m_draft->chapter()), field), option);
}

void DraftTest::tick(const QString &field, bool ticked)
{
    for (const Ticks *group : allOf<Ticks>(m_draft->chapter())) {
        // The field is looked for in one group after another, and the first match ends the search;
        // the error below is reached only when no group has it.
        if (const auto found = std::ranges::find(group->ticks, field, &Tick::field); found != group->ticks.end())
            return m_draft->tick(*group, *found, ticked);
    }
    throw std::runtime_error("the chapter has no " + field.toStdString());
}

void DraftTest::tickAll(int page, bool ticked)
{
    const QList<const SelectAll *> buttons = all<SelectAll>(m_draft->page(page).elements);
    if (buttons.isEmpty())
        throw std::runtime_error("the page cannot tick all its boxes");
    // The page is turned to before its button is pressed, as a user has to do.
    m_draft->turnTo(page);
    m_draft->tickAll(*buttons.first(), ticked);
}

// Questions are varied one after another, not in combination: with 3 and 2 options the check runs
// once at the start and then 5 times, and the first question stays at its third option meanwhile.
void DraftTest::varyAnswers(const std::function<void()> &check)
{
    check();
    for (const Choice *choice : allOf<Choice>(draft().chapter())) {
        // Options count from 1, so the last one is the size itself.
        for (int option = 1; option <= choice->options.size(); ++option) {
            answer(choice->field, option);
            check();
        }
    }
    // The first round unticks each box after its check, the second leaves it ticked. Boxes a, b, c
    // that start unticked are seen as a, b, c and then as a, ab, abc.
    for (const bool keep : {false, true}) {
        for (const Ticks *group : allOf<Ticks>(draft().chapter())) {
            for (const Tick &box : group->ticks) {
                tick(box.field);
                check();
                tick(box.field, keep);
            }
        }
    }
}

void DraftTest::type(const QString &field, const Value &value)
{
    const Box &box = named(boxesOf(m_draft->chapter()), field);
    m_draft->type(box, value);
    // Typing alone is only half of the entry; what the draft does when a box is left happens here.
    m_draft->leave(box);
}

QString DraftTest::memo(const QString &field) const
{
    return visible(m_draft->in().value(field).text());
}

QString DraftTest::texts(const QStringList &fields) const
{
    QStringList found;
    for (const QString &field : fields)
        found.append(memo(field));
    return found.join(u'|');
}

void DraftTest::nameEveryText()
{
    // With each field holding its own name, the chapter's text shows where which field is put.
    for (const Text *text : allOf<Text>(m_draft->chapter()))
        m_draft->set(text->field, text->field);
}

QString DraftTest::plain() const
{
    return visible(outline::plainText(m_draft->chapter().outline, m_draft->in()));
}

QString DraftTest::rich() const
{
    Notation notation;
    // The outline calls the notation's overrides one by one, and the string is complete only when
    // this returns.
    outline::writeRichText(m_draft->chapter().outline, m_draft->in(), notation);
    return visible(notation.text);
}
