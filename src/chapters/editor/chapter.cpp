/*
 * Cuts a declared chapter down to one edition, dropping pages first and then filtering the
 * elements of those left, block within block. It works on copies, so the declaration can serve
 * another edition.
 */
#include "chapter.h"

namespace chapter {

namespace {

Elements forEdition(const Elements &elements, const Edition &edition)
{
    Elements kept;
    // Taken by value because its ticks and inner elements are changed below.
    for (Element element : elements) {
        if (auto *group = std::get_if<Ticks>(&element))
            group->ticks.removeIf([&](const Tick &tick) { return !edition.has(tick.only); });

        auto *block = std::get_if<Block>(&element);
        if (block)
            block->elements = forEdition(block->elements, edition);

        // An edition's own elements stand as if they had been declared without their block.
        if (!block || block->only == BothEditions)
            kept.push_back(std::move(element));
        else if (edition.has(block->only))
            kept.insert(kept.end(), block->elements.begin(), block->elements.end());
    }
    return kept;
}

} // namespace

Chapter forEdition(Chapter chapter, const Edition &edition)
{
    std::erase_if(chapter.pages, [&](const Page &page) { return !edition.has(page.only); });
    for (Page &page : chapter.pages)
        page.elements = forEdition(page.elements, edition);
    return chapter;
}

} // namespace chapter
