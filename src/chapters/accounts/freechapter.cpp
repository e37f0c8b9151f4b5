/*
 * Builds the pages and the outline of a chapter that the user writes alone, both from one list of
 * memo names, so that each text box is also written.
 */
#include "freechapter.h"

using namespace chapter;
using namespace outline;

namespace accounts {

namespace {

QStringList freeTexts()
{
    return szov(1, 14);
}

} // namespace

std::vector<Page> freePages(const Elements &introduction)
{
    std::vector<Page> pages;
    for (const QString &field : freeTexts()) {
        // The key is the page's position, "01" to "14", so reordering the names would attach saved
        // texts to other pages.
        const QString key = QString::number(pages.size() + 1).rightJustified(2, u'0');
        pages.push_back(Page{Text{field, stored(key)}.savableAs(key)});
    }

    const Elements notes{
        Prompt{"Bármelyik oldal szövegét elmentheti alapértelmezettként. A program ezután ugyanúgy kezeli, mint a "
               "többi képernyő javasolt szövegeit, és minden ügyfélnél felajánlja."},
        Hint{"A szövegdobozokba írható szövegek tetszőleges hosszúak - akár több nyomtatott oldal - lehetnek!"}};
    Elements &first = pages.front().elements;
    first.insert(first.begin(), notes.begin(), notes.end());
    // Inserted last, so the introduction stands ahead of the notes.
    first.insert(first.begin(), introduction.begin(), introduction.end());
    return pages;
}

Outline freeOutline(const Outline &ending)
{
    return {Plain{breaks(1)}, Topic{Body{memos(freeTexts())}, ending}};
}

} // namespace accounts
