/*
 * Lists the cash-management chapters, chained in the order given, from `p01bevez` to `p06szab`.
 */
#include "chapters.h"

#include "chapters/cash/cash.h"

QList<ChapterEntry> cashChapters()
{
    return chained({
        {"p01bevez", "P1", p01bevez},
        {"p02szab", "P2", p02szab},
        {"p03szab", "P3", p03szab},
        {"p04fb", "P4", p04fb},
        {"p05szab", "P5", p05szab},
        {"p06szab", "P6", p06szab},
    });
}
