/*
 * Keeps the accounting policy's chapters as a list of light entries and builds a full chapter from
 * an entry when one is needed. The order of the list makes the chain, which `chained` writes into
 * the entries and `declare` hands on to the chapter. The same entries give the editors by form
 * name, the marks in the menu, and the text that a conversion proposes for a single memo.
 */
#include "chapters.h"

#include "chapters/accounting/accounting.h"
#include "chapters/accounts14/accounts14.h"
#include "chapters/accounts59/accounts59.h"
#include "chapters/editor/editor.h"
#include "chapters/inventory/inventory.h"
#include "clients/conversion.h"

chapter::Chapter ChapterEntry::declare() const
{
    chapter::Chapter declared = declaration();
    declared.flags = flags;
    // The flags are taken from the list in any case, but a chapter that names its own successor
    // keeps it.
    if (!declared.next.isGiven())
        declared.next = next;
    return declared;
}

QList<ChapterEntry> policyChapters()
{
    return chained({
        {"kbeszkot", "B", kbeszkot}, {"kkonyvk", "K", kkonyvk}, {"kertsz1", "E", kertsz1}, {"kertsz2", "F", kertsz2},
        {"kertsz3", "G", kertsz3},   {"bizrend", "T", bizrend}, {"szr11", "1", szr11},     {"szr12", "2", szr12},
        {"szr21", "3", szr21},       {"szr31", "4", szr31},     {"szr32", "5", szr32},     {"szr41", "6", szr41},
        {"szr42", "7", szr42},       {"szr51", "8", szr51},     {"szr61", "9", szr61},     {"szr81", "C", szr81},
        {"szr82", "D", szr82},       {"szr91", "A", szr91},     {"szrf", "H", szrf},       {"szlelt1", "L", szlelt1},
        {"sajat", "S", sajat},
    });
}

QList<ChapterEntry> chained(QList<ChapterEntry> chapters)
{
    // The last entry keeps its `next` as it was. Comparing `at + 1` with the size lets an empty
    // list pass untouched.
    for (qsizetype at = 0; at + 1 < chapters.size(); ++at)
        chapters[at].next = chapters[at + 1].form;
    return chapters;
}

Forms editorsOf(const QList<ChapterEntry> &chapters)
{
    Forms forms;
    // The entry is captured by value, because the list may be gone when the form is opened. The
    // chapter is declared anew at each opening.
    for (const ChapterEntry &entry : chapters)
        forms.insert(entry.form, [entry](Program &program) { chapter::edit(program, entry.declare()); });
    return forms;
}

QList<Pad> withMarks(QList<Pad> menu, const QList<ChapterEntry> &chapters)
{
    for (Pad &pad : menu) {
        for (Bar &bar : pad.bars) {
            const auto entry = std::ranges::find(chapters, bar.form, &ChapterEntry::form);
            // The bar of `kbeszkot`, whose flags are B, gets B00; bars that open no chapter stay
            // as they are.
            if (entry != chapters.end())
                bar.lap = entry->flags + "00";
        }
    }
    return menu;
}

QString chapterProposal(Conversion &conversion, const QString &form, const QString &memo)
{
    using namespace chapter;

    const QList<ChapterEntry> entries = policyChapters();
    const auto entry = std::ranges::find(entries, form, &ChapterEntry::form);
    if (entry == entries.end())
        qFatal("No chapter is declared as %s", qPrintable(form));

    // The edition of the data being converted decides, so a page or text is looked for as that
    // edition has it.
    const Edition &edition = conversion.origin.edition;
    const Chapter declared = forEdition(entry->declare(), edition);
    const Table templates = conversion.templates(declared.templates);
    const Inputs in(edition, conversion.client, conversion.pev, conversion.data, declared.answerTable, &templates);
    for (const Page &page : declared.pages) {
        for (const Text *text : all<Text>(page.elements)) {
            // A text without a proposal falls back on what the data already holds for the memo.
            if (text->field == memo)
                return text->proposal(in).value_or(in.value(memo).text());
        }
    }
    qFatal("No text is declared as %s in %s", qPrintable(memo), qPrintable(form));
}
