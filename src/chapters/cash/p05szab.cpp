/*
 * Builds a chapter on advances paid from the till, on the movements that change the cash in hand,
 * and on the inspection of the till. Each checklist yields both the controls of a page and the
 * lines of the text, so its fields are named in one place. The answer on whether advances are paid
 * governs several pages and the whole first part of the text. Print lines and rich text put their
 * own headings around the same three shared outlines.
 */
#include "cash.h"

#include "common.h"

using namespace cash;
using namespace chapter;
using namespace outline;

namespace {

// What the pages and the text both say

const QString advancesHeading = "Elszámolásra kiadott pénzeszközök kezelése";
const QString inspectionHeading = "A házipénztári pénzkezelés ellenőrzése";
const QString increasesComeFrom = "A készpénzállományt növelő pénzmozgások eredhetnek";
const QString withdrawalsAreFor = "A banki készpénzfelvétel jogcímei a következők lehetnek";

// This sentence and those below serve both as the caption of an answer and as the sentence in the
// text, so an edit changes both. The page adds the numbers "1. " and "2. " itself; they must not
// be put in here.
const QString titleRequired = "A pénztárjelentésben a készpénz felvétel jogcímét meg kell adni.";
const QString titleOnStub = "A pénztárjelentésben a készpénzfelvétel jogcímét nem feltétlenül kell feltüntetni, "
                            "elég ha a készpénzfelvételi csekk tőpéldányán rögzítették azt.";
const QString inspectedWithin = "A házipénztár pénzkezelését rendszeresen ellenőrizni kell.";
const QString inspectedByAgent = "A házipénztári pénzkezelést rendszeresen külső megbízottal ellenőriztetni kell.";
const QString inspectedMonthly = "A pénztárellenőrzést legalább havonta – dokumentáltan – el kell végezni.";
const QString provedBySignature = "A pénztárellenőrzés igazolása megvalósul a pénztárjelentés hó végi aláírásával.";

// Decides whether the follow-up pages about advances are needed and whether both renderings
// contain that part, which keeps page and text in agreement.
const Condition paysAdvances = is("evan", 1);
// Reads a tick from titlesOfAdvances(). The checklist stands on an earlier page than the memo elo4
// which depends on it.
const Condition paysForTrips = anyTicked({"ej1"});

// clang-format off
Checklist titlesOfAdvances()
{
    // Each entry ties a stored field to its caption. ej1 must remain the entry for trips, because
    // paysForTrips looks at that field and not at the caption or position.
    return {{{"ej1", "kiküldetés"},
             {"ej2", "anyagvásárlás"},
             {"ej3", "egyéb kiadások"},
             {"ej4", "egyszerűsített foglalkoztatottak bérének kifizetése"},
             {"ej5", "reprezentáció"},
             {"ej6", "postaköltség"}},
            "ej7", "elojog"};
}

/// The page and the text word one of them differently.
Checklist proofsOfSettlement(const QString &onDeliveryNote)
{
    // Only the caption of el4 comes from the caller; the fields are the same for both. A tick made
    // on the page therefore appears in the text, under the wording that advances() passes.
    return {{{"el1", "kiküldetési rendelvénnyel"},
             {"el2", "vásárolt anyagról szóló számlával"},
             {"el3", "készpénzfizetési számlával"},
             {"el4", onDeliveryNote},
             {"el5", "egyéb kiadást igazoló bizonylattal"}},
            "el6", "elism"};
}

Checklist sourcesOfCash()
{
    return {{{"np1", "közvetlenül a házipénztárba fizetett értékesítési és egyéb bevételből"},
             {"np2", "bankból történő készpénzfelvételből"},
             {"np3", "bankkártyával való készpénzfelvételből"}},
            "np4", "pnov"};
}

Checklist titlesOfWithdrawals()
{
    // movements() adds a closing sentence after these lines, saying that other titles need the
    // director's permission; the page shows a similar sentence as a prompt below the controls.
    return {{{"pcs1", "tárgyi eszköz beszerzés"},
             {"pcs2", "egyéb beszerzés"},
             {"pcs3", "szolgáltatások (pl. közüzemi, telefon stb.) kifizetése"},
             {"pcs4", "munkabér, osztalék kifizetés"},
             {"pcs5", "alvállalkozói kifizetés"},
             {"pcs6", "tagi kölcsön visszafizetés"},
             {"pcs7", "elszámolási előleg"}},
            "pcs8", "pcsok"};
}

// Pages

std::vector<Page> pages()
{
    // Conditions are read from answers given further up: evan on the first page opens the next
    // three, and ej1 on the third decides whether elo4 appears on the fourth. Moving a page ahead
    // of the question it depends on would break this order.
    return {
        Page{Heading{advancesHeading}, First{"evan"},
             Prompt{"Elszámolási előleg jogcímen ad ki pénz a pénztár?"},
             question("evan", {"1. igen", "2. nem"}),
             When{paysAdvances,
                  proposed("elo1", stored("01")).up("evan").enter("eloossz"),
                  Line{Prompt{"Elszámolásra kiadott készpénz összeghatára maximum"}, Box{"eloossz"}, Prompt{"Ft."}}}},

        Page{NeededIf{paysAdvances},
             proposed("elo2", stored("02")),
             proposed("elo3", stored("03"))},

        Page{NeededIf{paysAdvances}, First{doneButton},
             Aligned{Line{Prompt{"Elszámolási előleg jogcímei:"}},
                     titlesOfAdvances().controls("Jogcím"),
                     Line{Prompt{"Előleg utólagos elszámolásának elismerése történhet"}},
                     proofsOfSettlement("szállítólevélen történt elismervénnyel").controls("Kiadás elismerése történhet")},
             Prompt{"Ezek hitelességét és szabályszerűségét a pénztáros köteles megvizsgálni."}},

        Page{NeededIf{paysAdvances},
             When{paysForTrips, proposed("elo4", stored("04")).up(doneButton)},
             proposed("elo5", stored("05")),
             proposed("elo6", stored("06"))},

        Page{Heading{"A készpénzállományt érintő pénzmozgások jogcímei és eljárási rendje"},
             proposed("pszab2.pm1", stored("07")),
             Prompt{increasesComeFrom},
             sourcesOfCash().controls("Jogcím")},

        Page{First{"jogcimad"},
             Prompt{withdrawalsAreFor},
             titlesOfWithdrawals().controls("Jogcím", "jogcimad"),
             Prompt{"Más jogcímen történő készpénzfelvételt  csak az ügyvezető engedélyezhet. "},
             question("jogcimad", {"1. " + titleRequired + " ", "2. " + titleOnStub})},

        Page{Heading{inspectionHeading}, First{"kiell"},
             question("kiell", {"1. " + inspectedWithin, "2. " + inspectedByAgent}),
             proposed("ell1", stored("08")).up("kiell")},

        Page{First{"mikore"},
             question("mikore", {"1. " + inspectedMonthly, "2.  " + provedBySignature}),
             Prompt{"Bankkártyával fizetés ellenőrzése"},
             Text{"ell2"}.note("Írja le, milyen módon ellenőrzik a bankkártya-használatot!").up("mikore")},

        Page{Hint{"Esetleges kiegészítések:"},
             Text{"pszab2.egyebm"}},
    };
}
// clang-format on

// What both renderings say

Wording firstOrOther(const QString &field, const QString &first, const QString &other)
{
    // The texts are copied into the closure, as it is evaluated later, with the inputs. Anything
    // but answer 1 gives the second text: kiell = 1 yields inspectedWithin, while kiell = 2 and a
    // missing answer both yield inspectedByAgent.
    return [=](const Inputs &in) { return in.answer(field) == 1 ? first : other; };
}

bool hasCeiling(const Inputs &in)
{
    // A ceiling of 0 leaves the sentence out, so the text never states a maximum of nothing.
    return in.answer("eloossz") > 0;
}

QString ceiling(const Inputs &in)
{
    return "Az elszámolásra kiadott készpénz összeghatára maximum " + amount(in.value("eloossz")) + " Ft.";
}

// clang-format off
Outline advances()
{
    // Doesn't test paysAdvances; both renderings do so around the call. elo4 has the same
    // condition here as on its page, so a text stored earlier drops out once the tick for trips is
    // removed.
    return {
        Memo{"elo1"},
        If{hasCeiling, Sentence{ceiling}},
        memos({"elo2", "elo3"}),
        titlesOfAdvances().lines("Az elszámolási előleg jogcímei:"),
        proofsOfSettlement("szállítólevélen történő elismervénnyel").lines("Az előleg utólagos elszámolása történhet:"),
        If{paysForTrips, Memo{"elo4"}},
        memos({"elo5", "elo6"}),
    };
}

Outline movements()
{
    // Shared by both renderings, so the last sentence carries two settings, 3 for the print lines
    // and 1 for the rich text, where the other sentences do with one.
    return {
        Memo{"pszab2.pm1"},
        sourcesOfCash().lines(increasesComeFrom + ":"),
        titlesOfWithdrawals().lines(withdrawalsAreFor + ":",
                                    {Sentence{"Egyéb jogcímen történő készpénzfelvételt csak az ügyvezető engedélyezhet.", 1}}),
        Sentence{firstOrOther("jogcimad", titleRequired, titleOnStub), {.plain = 3, .rich = 1}},
    };
}

Outline inspection()
{
    // The memo pszab2.egyebm, filled on the last page for additions of any kind, closes this
    // outline and with it the whole chapter text.
    return {
        Sentence{firstOrOther("kiell", inspectedWithin, inspectedByAgent)},
        Memo{"ell1"},
        Sentence{firstOrOther("mikore", inspectedMonthly, provedBySignature)},
        memos({"ell2", "pszab2.egyebm"}),
    };
}

// The print lines

Outline nyp05()
{
    // Heading and content of the advances stand under one condition, so the heading can't remain
    // alone. The other two parts are printed unconditionally.
    return {
        If{paysAdvances, lineEnd(), Sentence{indented(17, "ELSZÁMOLÁSRA KIADOTT PÉNZESZKÖZÖK KEZELÉSE"), 3}, advances()},
        lineEnd(), Sentence{indented(4, "A KÉSZPÉNZÁLLOMÁNYT ÉRINTŐ PÉNZMOZGÁSOK JOGCÍMEI ÉS ELJÁRÁSI RENDJE"), 3}, movements(),
        Sentence{indented(18, "A HÁZIPÉNZTÁRI PÉNZKEZELÉS ELLENŐRZÉSE"), 3}, inspection(),
    };
}

// The rich text

Outline sz05()
{
    // The numbers 3 to 5 are literals. Without advances the text begins at 4, and the later
    // headings are not renumbered; a chapter inserted here means editing them by hand.
    return {
        If{paysAdvances, largeHeading(1, formats::chapter, "3. " + advancesHeading), TextRun(advances())},
        largeHeading(1, formats::chapter, "4. A készpénzállományt érintő pénzmozgások jogcímei és annak eljárási rendje"),
        TextRun(movements()),
        largeHeading(2, formats::chapter, "5. " + inspectionHeading), TextRun(inspection()),
    };
}
// clang-format on

} // namespace

Chapter p05szab()
{
    Chapter declaration = framed({
        .form = "p05szab",
        .caption = "Általános pénzkezelési szabályok   /    4",
        .flags = "P5",
        .code = "7501",
        .answerTable = "pszab2",
        .previewMemo = "szszab2.ny1",
        .templates = "p05sz",
        .next = "p06szab",
        .pages = pages(),
        .outline = renderings(nyp05(), sz05()),
    });
    // Set on the finished declaration, because framed() has already built the frame by then; it
    // must happen before the chapter is returned.
    declaration.frame.reopenedTab = "%1. oldal";
    return declaration;
}
