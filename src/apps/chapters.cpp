#include "chapters.h"

#include "chapters/accounting/accounting.h"
#include "chapters/editor/editor.h"

QList<ChapterEntry> policyChapters()
{
    return {
        {"kbeszkot", kbeszkot},
        {"kkonyvk", kkonyvk},
    };
}

Forms editorsOf(const QList<ChapterEntry> &chapters)
{
    Forms forms;
    for (const ChapterEntry &entry : chapters)
        forms.insert(entry.form, [declare = entry.declare](Program &program) { chapter::edit(program, declare()); });
    return forms;
}
