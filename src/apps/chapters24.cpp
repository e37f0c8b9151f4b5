#include "chapters.h"

#include "chapters/cash/cash.h"

QList<ChapterEntry> cashChapters()
{
    return {
        {"p01bevez", p01bevez},
        {"p02szab", p02szab},
    };
}
