#include "tolkesz.h"

namespace {

/// A chapter's rows: 00 is "all done", then come its pages, and 99 is "closed once".
struct Flags
{
    const char *prefix;
    int lastPage;
    EditionTag only = BothEditions;
};

// The rows as the firms' data sets have them, so they are written out rather than derived from the chapters: the
// document order and the own chapter come last, the 2020 edition keeps rows that no chapter of its reads (P, Q, R),
// and some chapters have a row beyond their last page (B14, 915, D14).
// clang-format off
constexpr Flags policyChapters[] = {
    {"B", 14}, {"K", 6}, {"E", 14}, {"F", 15, Only2024}, {"F", 14, Only2020}, {"G", 13},
    {"1", 14}, {"2", 13, Only2024}, {"2", 12, Only2020}, {"3", 13}, {"4", 14}, {"5", 6},
    {"6", 14}, {"7", 15, Only2024}, {"7", 14, Only2020}, {"8", 14}, {"9", 15},
    {"C", 13}, {"D", 14}, {"A", 15}, {"H", 1}, {"L", 17},
    {"P", 14, Only2020}, {"Q", 5, Only2020}, {"R", 3, Only2020},
};
// clang-format on

/// They have no row 99: their texts are proposed when the data set is made.
constexpr Flags cashChapters[] = {{"P1", 6}, {"P2", 11}, {"P3", 10}, {"P4", 10}, {"P5", 9}, {"P6", 5}};

void addPages(Table &kesz, const Flags &chapter)
{
    for (int page = 0; page <= chapter.lastPage; ++page)
        kesz.append({{"lap", chapter.prefix + QString::number(page).rightJustified(2, u'0')}});
}

void addPolicyChapter(Table &kesz, const Flags &chapter)
{
    addPages(kesz, chapter);
    kesz.append({{"lap", chapter.prefix + QString("99")}});
}

} // namespace

void tolkesz(Table &kesz, const Edition &edition)
{
    for (const Flags &chapter : policyChapters) {
        if (edition.has(chapter.only))
            addPolicyChapter(kesz, chapter);
    }
    seg(kesz);

    if (edition.has(Only2024)) {
        for (const Flags &chapter : cashChapters)
            addPages(kesz, chapter);
        // The firms' data sets all hold this row twice, so flags are found by their key and never by stepping.
        kesz.append({{"lap", "P306"}});
    }
}

void seg(Table &kesz)
{
    addPolicyChapter(kesz, {"T", 13});
    addPolicyChapter(kesz, {"S", 14});
}
