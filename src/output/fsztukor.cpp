/*
 * Lists the client's accounts in the order of their numbers, between a title and a page break. The
 * lines are computed when the outline is rendered, from the table as it then stands.
 */
#include "fsztukor.h"

#include "platform/tables/index.h"

namespace {

using namespace outline;

Outline accounts(const Inputs &in)
{
    Outline lines;
    for (const Record &account : ordered(in.table("fokszam"), {"fokszam"})) {
        // Accounts that take postings appear in normal weight, the others in bold.
        const bool postable = account.text("konyvel") == "1";
        lines.emplace_back(
            Body{Sentence{account.padded("fokszam") + u' ' + account.padded("foknev"), 1}}
                .in({.alignment = Format::Left, .points = 11, .weight = postable ? Format::Normal : Format::Bold})
                .closedBy(0));
    }
    return lines;
}

} // namespace

Section fsztukor()
{
    return {.outline = {Title{.rich = "SZÁMLATÜKÖR", .format = formats::chapter, .then = 2}, Computed{accounts},
                        PageBreak{}}};
}
