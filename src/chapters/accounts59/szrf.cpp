/*
 * Builds a chapter with one page and a printed outline, both working on the text field szov19: the
 * page proposes its content from template texts, and the outline prints what the field holds under
 * a heading. szrf() joins the two with the refusal message, so the field name in pages() and
 * nyszf() has to stay the same.
 */
#include "accounts59.h"
#include "chapters/accounts/accounts.h"

using namespace chapter;
using namespace outline;

namespace {

/// The introduction, the balance sheet, and the profit and loss statement.
QString contentOfTheReport(const Inputs &in)
{
    // The variants follow the client's settings: with merleg 1 the second piece is variant 2 of
    // text 18, with other values variant 3.
    return in.text("18", 1) + in.resolved("18", in.client.number("merleg") == 1 ? 2 : 3) + breaks(2)
           + in.resolved("19", in.client.number("ermod16") == 1 ? 1 : 2);
}

QString refusal(const Inputs &in)
{
    // An empty string means that the chapter is not refused.
    return in.simplifiedReport() ? "" : "A függelék csak egyszerűsített éves beszámoló esetén jelenik meg!";
}

// clang-format off
std::vector<Page> pages()
{
    return {
        Page{Heading{"Függelék"},
             Subheading{"Az egyszerűsített éves beszámoló kötelező tartalma és a kapcsolódó főkönyvi számlák"},
             Text{"szov19", contentOfTheReport}.note(accounts::longText)},
    };
}

Outline nyszf()
{
    return {
        Plain{breaks(1)},
        Topic{Title{indented(30, "F Ü G G E L É K") + breaks(2), "FÜGGELÉK", formats::chapter, 2},
              Body{Memo{"szov19", {.plain = 2, .rich = 0}}}.in(formats::fixedPitch(11)).closedBy(0),
              formats::bodyAgain,
              PageBreak{}},
    };
}
// clang-format on

} // namespace

Chapter szrf()
{
    return {
        .form = "szrf",
        .caption = "Számlarend - Függelék",
        .flags = "H",
        .code = "5301",
        .answerTable = "szrend9",
        .previewMemo = "szszr9.s200",
        .templates = "sz9",
        .next = "szlelt1",
        .refusal = refusal,
        .pages = pages(),
        .outline = nyszf(),
    };
}
