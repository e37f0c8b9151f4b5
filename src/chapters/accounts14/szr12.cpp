/*
 * Describes the second screen on account class 1: the rest of the tangible assets, the financial
 * investments, the analytic records and, in the 2024 edition, the deferred tax asset. The first
 * pages show texts whose boxes are on the previous screen, szr11, and reach them through the
 * proposals both files include. For the rest, boxes usually stand on one page and the memo they
 * fill on a following one, tied together by the memo's name. The outline then writes the memos by
 * number, with headings that depend on the edition and on whether there are texts on the records.
 */
#include "accounts14.h"

#include "proposals.h"

using namespace accounts;
using namespace chapter;
using namespace outline;

namespace {

/// The 2024 edition goes on to say that none of them is in an institution, unless that box is ticked.
QString otherHoldings(const Inputs &in)
{
    // In the 2024 edition, l263 alone gives part 2 of template 27 and then part 2 of template 36;
    // with l271 ticked as well, the second part is dropped and l271 brings its own paragraph.
    // Ticking l271 also ticks l263, and clearing l263 clears l271. These rules belong to the items
    // and so run ahead of the list's rule, which means that szov27 is proposed from ticks that
    // already agree.
    return in.text("27", 2) + (in.edition.has(Only2024) && !in.ticked("l271") ? in.text("36", 2) : "");
}

// clang-format off
const Items tangibleEvents{
    {"l221", "Idegen kivitelezés számla szerinti áron", resolved("22", 1)},
    {"l222", "Saját vállalkozásban végzett beruházás közvetlen költségeinek aktiválása", resolved("22", 2)},
    {"l223", "A beruházást terhelő aktiválásig felmerült hitelkamat, biztosítási díj", resolved("22", 3)},
    {"l224", "Beruházás üzembe helyezése", resolved("23", 1)},
    {"l225", "Értékcsökkenés elszámolása", resolved("23", 2)},
    {"l226", "Tárgyi eszköz átsorolása készletek közé", resolved("23", 3)},
    {"l227", "Térítés nélküli átadás", resolved("24", 1)},
    {"l228", "Értékhelyesbítés", resolved("24", 2)},
    {"l229", "Beruházás káreseménye", resolved("24", 3)},
    {"l2210", "Beruházás selejtezése megsemmisülés miatt", resolved("25", 1)},
};

// A holding in an institution is a kind of other holding, so it is never ticked alone.
const Items participations{
    {"l261", "Tartós részesedés kapcsolt vállakozásban", stored("26", 3)},
    {"l262", "Tartósan adott kölcsön kapcsolt vállalkozásban", stored("27", 1)},
    {"l269", "Tartós jelentős tulajdoni részesedés", stored("35", 2)},
    {"l263", "Egyéb tartós részesedés", otherHoldings,
             BothEditions, when(std::not_fn(anyTicked({"l263"})), setsTicks({"l271"}, false))},
    {"l271", "Egyéb tartós részesedés eü-i, szociális, kulturális és oktatási intézményben", stored("36", 1),
             Only2024, when(anyTicked({"l271"}), setsTicks({"l263"}, true))},
    {"l264", "Tartósan adott kölcsön egyéb részesedési viszonyban álló vállalkozásban", stored("27", 3)},
    {"l270", "Tartósan adott kölcsön jelentős tulajdoni részesedési viszonyban álló vállalkozással szemben", stored("35", 3)},
};

// These fill szov28, while participations fill szov27. l268 has a second effect: it switches the
// introduction in szov26, see financialInvestments.
const Items otherFinancialAssets{
    {"l265", "Egyéb tartósan adott kölcsön", stored("28", 1)},
    {"l266", "Tartós hitelviszonyt megtestesítő értékpapír", stored("28", 2)},
    {"l267", "Befektetett pénzügyi eszközök értékhelyesbítése", stored("28", 3)},
    {"l268", "Kezelt vagyonra szóló tartós követelés", stored("35", 1)},
};

const Items financialEvents{
    {"l301", "Tartósan lekötött bankbetét", resolved("30", 1)},
    {"l302", "Tartósan adott kölcsön", resolved("30", 2)},
    {"l303", "Társaságban lévő részesedés megszerzése", resolved("30", 3)},
    {"l304", "Befektetési célú értékpapír vásárlás", resolved("31", 1)},
    {"l305", "Tulajdoni részesedés értékesítése", resolved("31", 2)},
    {"l306", "Befektetett pénzügyi eszközök értékvesztése", resolved("31", 3)},
};
// clang-format on

// Proposals

Proposal postings(const Items &events)
{
    return [=](const Inputs &in) { return anyOf(in, events) ? spacedLinksHeading() + joined(in, events) : ""; };
}

QString financialInvestments(const Inputs &in)
{
    // Only l268 changes this text, taking part 2 in place of part 1.
    return in.text("26", in.ticked("l268") ? 2 : 1);
}

QString commissioning(const Inputs &in)
{
    // l332 takes part 2 and l333 part 3. Part 1 serves l331 and also the case where nobody has
    // been ticked, so the text is never without a signatory's variant.
    return in.resolved("33", in.ticked("l332") ? 2 : in.ticked("l333") ? 3 : 1);
}

QString deferredTaxAsset(const Inputs &in)
{
    // Only the answer 2 takes part 1. The answer 1 and a missing answer both take part 2. The
    // answer is not given on this screen but under beszkot.
    return in.text("37", in.answer("beszkot.halasztott") == 2 ? 1 : 2);
}

// clang-format off
std::vector<Page> pages()
{
    // Both hints name a page by its number: page 11 of szr11 here, and below it page 5 of this
    // screen, the one with the boxes for participations and otherFinancialAssets. They have to
    // follow when pages are added or moved.
    const Hint ifChosenBefore{"Csak akkor ajánlja fel a sablonszöveget, ha az előző képernyőn kiválasztotta. "
                              "(1. számlaosztály/1. képenyő 11. oldalán)"};
    const Hint ifChosenOnPage5{"Csak akkor ajánlja fel a sablonszöveget, ha a 5. oldalon kiválasztotta!"};

    // The boxes for szov18, szov19, szov20 and szov22 are on the previous screen, so these pages
    // carry only the hint and the text. Both lists on page 5 rebuild szov26, but each proposes its
    // own memo, szov27 or szov28, for the two pages behind it. The three boxes for the signatory
    // exclude each other, which commissioning relies on when it stops at the first match.
    return {
        Page{Heading{"Tenyészállatok"}, ifChosenBefore,
             Text{"szov18", breedingAnimals},
             Heading{"Beruházások, felújítások"},
             Text{"szov19", investments}},

        Page{Heading{"Beruházásokra adott előlegek"}, ifChosenBefore,
             Text{"szov20", investmentAdvances},
             Heading{"Tárgyi eszközök értékcsökkenése"},
             Text{"szov21", stored("21", 1)}},

        Page{Heading{"Tárgyi eszközök értékhelyesbítése"},
             Text{"szov22", tangibleValueAdjustment},
             Heading{linksHeading},
             Prompt{markTheEvents},
             ticksOf(tangibleEvents, proposes("szov23")).inColumns(2)},

        Page{proposedWhileNew({"szov23"}),
             Text{"szov23", postings(tangibleEvents)}.note(longText)},

        Page{In{Only2024, Heading{"17-19. Befektetett pénzügyi eszközök"}},
             In{Only2020, Heading{"13. Befektetett pénzügyi eszközök"}},
             Prompt{"Jelölje meg azokat a tárgyi eszközöket, melyeket a vállakozás kimutat:"},
             Line{ticksOf(participations, rebuilds("szov26") + proposes("szov27")),
                  ticksOf(otherFinancialAssets, rebuilds("szov26") + proposes("szov28"))},
             Text{"szov26", financialInvestments}},

        Page{Heading{"Befektetett pénzügyi eszközök (1)"}, ifChosenOnPage5, proposedWhileNew({"szov27"}),
             Text{"szov27", paragraphs(participations)}},

        Page{Heading{"Befektetett pénzügyi eszközök (2)"}, ifChosenOnPage5, proposedWhileNew({"szov28"}),
             Text{"szov28", paragraphs(otherFinancialAssets)}},

        Page{Heading{"Befektetett pénzügyi eszközök értékvesztése"}, proposedWhileNew({"szov29"}),
             Text{"szov29", stored("29")}.note("Javítson a szövegen, ha szökséges!"),
             Heading{linksHeading},
             Prompt{markTheEvents},
             ticksOf(financialEvents, proposes("szov30")).inColumns(2)},

        Page{proposedWhileNew({"szov30"}),
             Text{"szov30", postings(financialEvents)}.note(longText)},

        Page{Heading{"Kapacsolat az 1. számlaosztály és az analitikus nyilvántartás között"},
             Text{"szov32", stored("32")}.note(longText)},

        Page{Heading{"Beruházások"},
             Prompt{"Az üzembe helyezési bizonylatot aláírja:"},
             Ticks{{{"l331", "ügyvezető"}, {"l332", "beruházási vezető"}, {"l333", "ügyvezető által kinevezett személy"}},
                   rebuilds("szov33")}.exclusive().inColumns(3),
             Text{"szov33", commissioning}.note(longText)},

        Page{Heading{"Befektetett pénzügyi eszközök"},
             Text{"szov34", stored("34")}.note(longText)},

        Page{Only2024, Heading{"Halasztott adókövetelés"},
             Text{"szov35", deferredTaxAsset}.note(longText)},
    };
}

Outline nysz12()
{
    const QString financial = "B e f e k t e t e t t   p é n z ü g y i   e s z k ö z ö k";
    // Governs the heading on the analytic records and the sentence under it, so neither is written
    // above nothing. szov35 is left out on purpose of this range: it holds the deferred tax text,
    // which is written in the same Body but does not call for that heading.
    const Condition hasRecords = anyText(szov(32, 34));

    // The heading of the financial investments exists once for each edition, numbered 17-19 or 13.
    // Unlike the one on the records, it does not depend on whether a memo below it has text. In
    // the 2024 edition the rich title is resolved only when it is written, since its numbers are
    // placeholders that need the Inputs.
    return {
        Plain{breaks(1)},
        Body(memos(szov(18, 23))),
        If{Only2024, Title{breaks(1) + "17-19. " + financial + breaks(3),
                           [](const Inputs &in) { return in.resolve("&G17&-&G19&. Befektetett pénzügyi eszközök"); }}},
        If{Only2020, Title{breaks(1) + "13. " + financial + "  " + breaks(3), "13. Befektetett pénzügyi eszközök"}},
        Body(memos(szov(26, 30))),
        If{hasRecords, relationTitle("az", 1)},
        Body{If{hasRecords, Sentence{"A befektetett eszközökről analitikát kell vezetni."}}, memos(szov(32, 35))},
    };
}
// clang-format on

} // namespace

Chapter szr12()
{
    // The table and templates are those of szr11, so l134 to l137 mean the same boxes on both
    // screens.
    return {
        .form = "szr12",
        .caption = "Számlarend - 1. számlaosztály / 2. képernyő",
        .code = "4201",
        .answerTable = "szrend11",
        .previewMemo = "szszr11.s200",
        .templates = "sz11",
        .pages = pages(),
        .outline = nysz12(),
    };
}
