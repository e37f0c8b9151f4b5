#include "chapters.h"

#include "chapters/accounting/accounting.h"
#include "chapters/accounts14/accounts14.h"
#include "chapters/accounts59/accounts59.h"
#include "chapters/editor/editor.h"
#include "chapters/inventory/inventory.h"
#include "clients/conversion.h"

QList<ChapterEntry> policyChapters()
{
    return {
        {"kbeszkot", kbeszkot}, {"kkonyvk", kkonyvk}, {"kertsz1", kertsz1}, {"kertsz2", kertsz2}, {"kertsz3", kertsz3},
        {"bizrend", bizrend},   {"szr11", szr11},     {"szr12", szr12},     {"szr21", szr21},     {"szr31", szr31},
        {"szr32", szr32},       {"szr41", szr41},     {"szr42", szr42},     {"szr51", szr51},     {"szr61", szr61},
        {"szr81", szr81},       {"szr82", szr82},     {"szr91", szr91},     {"szrf", szrf},       {"szlelt1", szlelt1},
        {"sajat", sajat},
    };
}

Forms editorsOf(const QList<ChapterEntry> &chapters)
{
    Forms forms;
    for (const ChapterEntry &entry : chapters)
        forms.insert(entry.form, [declare = entry.declare](Program &program) { chapter::edit(program, declare()); });
    return forms;
}

QString chapterProposal(Conversion &conversion, const QString &form, const QString &memo)
{
    using namespace chapter;

    const QList<ChapterEntry> entries = policyChapters();
    const auto entry = std::ranges::find(entries, form, &ChapterEntry::form);
    if (entry == entries.end())
        qFatal("No chapter is declared as %s", qPrintable(form));

    const Edition &edition = conversion.origin.edition;
    const Chapter declared = forEdition(entry->declare(), edition);
    const Table templates = conversion.templates(declared.templates);
    const Inputs in(edition, conversion.client, conversion.pev, conversion.data, declared.answerTable, &templates);
    for (const Page &page : declared.pages) {
        for (const Text *text : all<Text>(page.elements)) {
            if (text->field == memo)
                return text->proposal(in).value_or(in.value(memo).text());
        }
    }
    qFatal("No text is declared as %s in %s", qPrintable(memo), qPrintable(form));
}
