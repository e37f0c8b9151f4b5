/*
 * Builds the chapter on the valuation of securities, hedges, stock, receivables and provisions,
 * from questions to printed text. The flow is that of a form: a choice or box on a page triggers a
 * rule for a memo, the memo's function reads the current answers through Inputs and words the
 * paragraph, and nyert3() arranges the memos for print. Many memos have no question and start from
 * a stored template text. Phrases that appear both on a page and in a paragraph are shared
 * constants, so that the user sees the wording that will be printed.
 */
#include "accounting.h"
#include "common.h"
#include "shell/text.h"

using namespace accounting;
using namespace chapter;
using namespace outline;

namespace {

// Begins with the percent sign so that a number can stand directly before it.
const QString fallsByPercent = "%-kal csökken.";

// Serves as a prompt and as the opening of the sentence in szov39; the comma at the end belongs to
// that sentence.
const QString purchasedStock = "A vásárolt készlet bekerülési (beszerzési), illetve könyv szerinti értékét,";
const QString ownStock = "illetve a saját termelésű készlet bekerülési (előállítási) értékét";
// Has no punctuation at its end, because the list in furtherReductionOfStock() adds a comma or
// full stop and the caption adds its own.
const QString superfluous = "ha feleslegessé vált";

// These two carry the unit, and the first its article too. The client's own wording in k44 or k45
// replaces the whole phrase, so it needs the same parts: "a 200 ezer Ft-ot", not "200".
const QString usualDifference = "a 100 ezer Ft-ot";
const QString usualReceivable = "10 ezer Ft-ot";
const QString jointRating =
    "meg nem haladó követeléseknél az értékvesztés összegét a vevők, adósok együttes minősítése "
    "alapján ezen követelések nyilvántartásba vételi értékének";
const QString weDetermine = "határozzuk meg.";

// Proposals

QString impairmentOfFinancialAssets(const Inputs &in)
{
    // The parts are joined without spaces, so a gap before the number has to come from the end of
    // the template. With the usual rate the sentence ends in "10%-kal csökken."
    return in.text("35") + usualOrOwn(in, "v35", "10", "k35") + fallsByPercent;
}

std::optional<QString> hedgeType(const Inputs &in)
{
    // The order is that of the options of v27, since the answer less one is the index.
    const QStringList types{"piaci érték (valós érték)", "külföldi gazdálkodó szervezetben lévő nettó befektetés",
                            "cash-flow"};
    // value() returns an empty string for an index outside the list, so an answer such as 0,
    // giving index -1, ends in no proposal instead of a failed access. Answer 3 reads index 2,
    // "cash-flow".
    const QString type = types.value(in.answer("v27") - 1);
    if (type.isEmpty())
        return {};
    return "A gazdasági év során a cégnek " + type + " fedezeti ügylete volt." + crlf;
}

QString impairmentOfStock(const Inputs &in)
{
    // Even the usual wording comes from the template, as its middle part. k37 replaces that part
    // between the same beginning and end, and no spaces are added around it.
    return in.text("37", 1) + usualOrOwn(in, "v37", in.text("37", 2), "k37") + in.text("37", 3);
}

QString furtherReductionOfStock(const Inputs &in)
{
    // With no tick the sentence would have an opening but no case, so the text stays empty. This
    // is an empty string, not an absent proposal, as the function returns a plain QString.
    if (!in.anyTicked({"l391", "l392", "l393", "l394", "l395"}))
        return {};

    // For another case the list is left open, so that the user can write on.
    const QString cases = listOf(in, {{"l392", stored("39", 2)}, {"l393", stored("39", 3)}, {"l394", superfluous}},
                                 ", ", in.ticked("l395") ? ", " : ". ");
    // l391 is no case in the list: it widens the subject to the company's own products. With l392
    // and l394 ticked, the text ends in the stored phrase, a comma, "ha feleslegessé vált" and a
    // full stop; with l395 as well, it ends in a comma instead.
    return purchasedStock + (in.ticked("l391") ? " " + ownStock + "," + crlf : "") + in.text("39", 1) + cases;
}

QString stockGroups(const Inputs &in)
{
    // Answer 1 takes a complete template sentence. Any other value, an unanswered question
    // included, takes the form with the amount from k41, and its template continues directly after
    // "haladó" without an added space.
    return in.answer("v41") == 1 ? in.text("41", 1)
                                 : "Az egyedileg " + in.typed("k41") + " Ft-ot meg nem haladó" + in.text("41", 2);
}

QString impairmentOfReceivables(const Inputs &in)
{
    // Three answers meet in one paragraph, each with a usual wording and a box of its own. As the
    // whole text is put together anew, a change in v44, v45 or v46 must refresh the same memo,
    // szov45.
    return "Ez a különbözet jelentős összegű, ha egyedileg meghaladja " + usualOrOwn(in, "v44", usualDifference, "k44")
           + "." + breaks(2) + "Vevőként, adósonként " + usualOrOwn(in, "v45", usualReceivable, "k45") + " "
           + jointRating + " " + usualOrOwn(in, "v46", "50%-ában", "k46") + " " + weDetermine;
}

// Pages

/// A question whose second option is the client's own amount or wording.
Choice usualOr(const QString &field, const QString &usual, const Choice::Option &own, const QString &memo)
{
    // The rule covers only the choice. The box inside the second option has to bring its own,
    // naming the same memo, or an amount typed later would not reach the text.
    return Choice{field, {usual, own}, proposes(memo)}.onLeaving();
}

// clang-format off
std::vector<Page> pages()
{
    const QString amendOrDelete = "Javítson a szövegen, vagy törölje ki, ha felesleges!";

    // The hedge questions and memos 51 to 53 appear when v26 is 2, a condition repeated in
    // nyert3(); change both together, or the page and the print disagree. szov53 has no proposal
    // and is left to the user, even though its number is also a template key in kertsz2. The ticks
    // l391 to l395 are spread over several controls, yet they rebuild one memo, szov39, so a new
    // tick needs the same rule and a place in furtherReductionOfStock().
    return {
        Page{Heading{"Hitelviszonyt megtestesítő kamatozó értékpapír"}, Law{"Sztv. 50. § (3)"},
             Text{"szov33", stored("33")}},

        Page{Heading{"Részesedést jelentő befektetés bekerülési értéke"}, Law{"Sztv. 49. § (3)-(7)"}, TabUntilLeft{"2. oldal"},
             Text{"szov50", stored("50")}.note(longText)},

        Page{Heading{"Befektetett pénzügyi eszközök értékhelyesbítése"}, Law{"Sztv. 27. § (8)"}, Law{"Sztv. 54. § (1)"},
             Text{"szov34", onlyIf(revalues, stored("34"))}.esc(doneButton).enter("v35").share(1),
             Heading{"Befektetett pénzügyi eszközök értékvesztése"},
             Prompt{"...könyv szerinti érték.... (lásd lenn a szöveg)"},
             usualOr("v35", "1.  10 " + fallsByPercent, {"2.", Box{"k35"}.onLeaving(rebuilds("szov35")), fallsByPercent},
                     "szov35"),
             Text{"szov35", impairmentOfFinancialAssets}.up("v35")},

        Page{Heading{"Fedezeti ügylet"}, Law{"Sztv. 3. § (8) 10."}, First{"v26"},
             Line{Prompt{"A gazdasági év során volt fedezeti ügylete?"}, Choice{"v26", {"1.  Nem", "2.  Igen"}}.across()},
             When{is("v26", 2),
                  Prompt{"Fedezeti ügylet típusa:"},
                  Choice{"v27", {"1.  Piaci érték (valós érték) fedezeti ügylet",
                                 "2.  külföldi gazdálkodó szervezetben lévő nettó befektetés fedezeti ügylete",
                                 "3.  cash-flow fedezeti ügylet"},
                         rebuilds("szov51")},
                  Text{"szov51", hedgeType}.esc("v27").up("v27").share(1),
                  Line{Subheading{"Fedezeti hatékonyság"}, Law{"Sztv.3. § (9) 14."}},
                  Text{"szov52", stored("52")}.esc(doneButton),
                  Prompt{"A fedezeti hatékonyság mérésére választott módszer és a mérés időpontjának megadása:"},
                  Text{"szov53"}.share(1)}},

        Page{Heading{"Készletek értékvesztése"}, Law{"Sztv. 56. § (1)"},
             Text{"szov36", stored("36")}.esc("v37").enter("v37"),
             Prompt{"Ha a vásárolt készlet bekerülési, ill könyv szerinti értéke"},
             usualOr("v37", "1.  20 %-kal és 6 hónapot meghaladóan", {"2.", Box{"k37"}.onLeaving(rebuilds("szov37"))}, "szov37"),
             Prompt{"magasabb, mint a tényleges piaci érték, a készletet tényleges piaci értéken kell kimutatni."},
             Text{"szov37", impairmentOfStock}.up("v37").share(1),
             Text{"szov38", stored("38")}.note(amendOrDelete)},

        Page{Law{"Sztv. 56. § (2)"},
             Prompt{purchasedStock},
             Ticks{{{"l391", ownStock}}, rebuilds("szov39")},
             Prompt{"az előbbiekben értékvesztésként meghatározottakon túlmenően- csökkentetten kell a mérlegben szerepeltetni,"},
             Line{Ticks{{{"l392", "- ha a készlet a vonatkozó előírásoknak (szabvány, szállítási feltétel, szakmai előírás stb.), "}},
                        rebuilds("szov39")},
                  Prompt{"illetve eredeti rendeltetésének nem felel meg, ha megrongálódott"}},
             Ticks{{{"l393", "- ha felhasználása, értékesítése kétségessé vált"},
                    {"l394", "- " + superfluous + ". "},
                    {"l395", "- egyéb (a szövegbe beirhatja majd)"}},
                   rebuilds("szov39")},
             Text{"szov39", furtherReductionOfStock}
                 .note("Ha a kis négyzetbe pipát tesz, a mondat- rész szerepel a szövegben, ellenkező esetben nem.")},

        Page{Law{"Sztv. 56. § (2)"},
             Text{"szov40", stored("40")}.note(amendOrDelete)},

        Page{Law{"Sztv. 56. § (3)"}, First{"v41"},
             usualOr("v41", "1. Az egyedileg 100 Ft-ot meg nem haladó",
                     {"2.  Az egyedileg", Box{"k41"}.onLeaving(rebuilds("szov41")), "- Ft-ot meg nem haladó"}, "szov41"),
             Prompt{"készleteknél készletcsoportokat kell kialakítani."},
             Text{"szov41", stockGroups}.up("v41")},

        Page{Law{"Sztv. 76. § (2)"}, Law{"Sztv. 62. § (2)"},
             Text{"szov42", stored("42")}.note(amendOrDelete)},

        Page{Heading{"Növendék-, hízó- és egyéb állatok"}, Law{"Sztv. 28. § (3) b)"},
             Text{"szov43", onlyIf(hasAnimals, stored("43"))}},

        Page{Heading{"Értékvesztés (1)"}, Law{"Sztv. 55. § (1)"},
             Text{"szov44", stored("44")}},

        Page{Heading{"Értékvesztés (2)"}, First{"v44"},
             Prompt{"Ez a különbözet jelentős összegű, ha meghaladja"},
             usualOr("v44", "1.  " + usualDifference + ".", {"2.", Box{"k44"}.onLeaving(proposes("szov45"))}, "szov45"),
             Prompt{"Vevőnként, adósonként"},
             usualOr("v45", "1.  " + usualReceivable, {"2.", Box{"k45"}.onLeaving(proposes("szov45"))}, "szov45"),
             Prompt{jointRating},
             usualOr("v46", "1.  50 %-ában " + weDetermine, {"2.", Box{"k46"}.onLeaving(rebuilds("szov45")), weDetermine},
                     "szov45"),
             Text{"szov45", impairmentOfReceivables}.up("v46")},

        Page{Heading{"Céltartalék"},
             Text{"szov46", stored("46")}},
    };
}

// Outline

Outline nyert3()
{
    // The heading is passed twice, with a line break for the plain text and without one for the
    // title's second form.
    const auto topic = [](const QString &heading, const QStringList &fields) {
        return Topic{Title{heading + breaks(1), heading, formats::light}, Body{memos(fields)}};
    };

    // Follows the page order, so the hedge memos 51 to 53 come between 35 and 36. They are dropped
    // with their heading unless v26 is 2, whatever the memos still hold from an earlier answer.
    return {
        Plain{breaks(1)},
        Body{Memo{"szov33"}, Memo{"szov50"}, Memo{"szov34"}, Memo{"szov35"}},
        If{is("v26", 2), topic("F e d e z e t i   ü g y l e t", szov(51, 53))},
        topic("K é s z l e t e k   é r t é k v e s z t é s e", szov(36, 38)),
        Body{memos(szov(39, 46))}.closedBy(0),
        PageBreak{},
    };
}
// clang-format on

} // namespace

Chapter kertsz3()
{
    // The preview declines the focus in every edition here, while kertsz2() lets the edition
    // decide.
    return {
        .form = "kertsz3",
        .caption = "Merkavo - Értékelési szabályok 3. képernyő",
        .code = "3301",
        .answerTable = "ertsz",
        .previewMemo = "szert.e300",
        .templates = "ert",
        .previewTakesFocus = [](const Inputs &) { return false; },
        .pages = pages(),
        .outline = nyert3(),
    };
}
