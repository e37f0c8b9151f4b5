#include "chapters.h"

#include "chapters/accounting/accounting.h"
#include "chapters/accounts14/accounts14.h"
#include "chapters/editor/editor.h"

QList<ChapterEntry> policyChapters()
{
    return {
        {"kbeszkot", kbeszkot}, {"kkonyvk", kkonyvk}, {"szr11", szr11}, {"szr12", szr12}, {"szr21", szr21},
        {"szr31", szr31},       {"szr32", szr32},     {"szr41", szr41}, {"szr42", szr42},
    };
}

Forms editorsOf(const QList<ChapterEntry> &chapters)
{
    Forms forms;
    for (const ChapterEntry &entry : chapters)
        forms.insert(entry.form, [declare = entry.declare](Program &program) { chapter::edit(program, declare()); });
    return forms;
}
