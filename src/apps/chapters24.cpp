#include "chapters.h"

#include "chapters/cash/cash.h"

QList<ChapterEntry> cashChapters()
{
    return {
        {"p01bevez", p01bevez}, {"p02szab", p02szab}, {"p03szab", p03szab},
        {"p04fb", p04fb},       {"p05szab", p05szab}, {"p06szab", p06szab},
    };
}
