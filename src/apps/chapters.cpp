#include "chapters.h"

#include "chapters/accounting/accounting.h"
#include "chapters/accounts14/accounts14.h"
#include "chapters/accounts59/accounts59.h"
#include "chapters/editor/editor.h"
#include "chapters/inventory/inventory.h"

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
