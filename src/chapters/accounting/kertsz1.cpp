/*
 * Describes the first screen of the valuation rules: its pages, the wording proposed from
 * templates and answers, and the outline of the printed section. A choice or an amount typed into
 * its box rebuilds the memo that quotes it. Some texts also depend on the reporting obligation,
 * being proposed only if the client has animals or foreign-currency items. Texts left empty for
 * that reason can in turn remove a whole section from the document.
 */
#include "accounting.h"
#include "common.h"
#include "shell/text.h"

using namespace accounting;
using namespace chapter;
using namespace outline;

namespace {

// These headings are used on the pages and again in the outline, so an edit changes both. The
// two-line form of generalRulesHeading is typed out in nyert() and needs the same edit by hand.
const QString materialErrorHeading = "Jelentős összegű hiba";
const QString generalRulesHeading = "Mérlegtételek értékelésének általános szabályai";
const QString principlesHeading = "Általános elvek";
const QString importHeading = "Importbeszerzés";

// The limit and the end of the sentence are shared by the options of v7 and by
// significantChange(), which keeps the option chosen and the text printed in step.
const QString usualChange = "100.000";
const QString changesByMore = "Ft-ot meghaladóan megváltoztatja.";

// The rates are stored without a case ending, and the place of use adds it: "on" makes
// "árfolyamon", " átlagán" or " átlaga" turns averageRate into an average. europeanRate also lacks
// its article, which its users put before it. Rewording a rate must leave a form that these
// endings still fit.
const QString nationalBankRate = "a Magyar Nemzeti Bank által közzétett hivatalos devizaárfolyam";
const QString averageRate = "a választott hitelintézet által meghirdetett deviza vételi és deviza eladási árfolyam";
const QString sellingRate = "a választott hitelintézet által meghirdetett deviza eladási árfolyam";
const QString buyingRate = "a választott hitelintézet által meghirdetett deviza vételi árfolyam";
const QString europeanRate = "Európai Központi Bank által közzétett, hivatalos devizaárfolyam";

// Proposals

QString materialError(const Inputs &in)
{
    // The limit stops in the middle of a sentence, which the return statement completes with the
    // minimum of 1 million Ft. Nothing is calculated; the rule is only put into words. With v1 = 2
    // and "500.000 Ft" in k1, the text runs "… 500.000 Ft Ha ez az összeg nem haladja meg az 1
    // millió Ft-ot, akkor 1 millió Ft.", followed by text 3.
    const QString limit = in.answer("v1") == 1 ? in.text("02", 1) + " Ha a mérlegfőösszeg 2%-a"
                                               : in.text("02", 2) + " " + in.typed("k1") + " Ha ez az összeg";
    return limit + " nem haladja meg az 1 millió Ft-ot, akkor 1 millió Ft." + in.text("02", 3);
}

QString significantChange(const Inputs &in)
{
    // With v7 = 1 the sentence ends "100.000 Ft-ot meghaladóan megváltoztatja."; with v7 = 2 and
    // "50.000" in k7 it has 50.000 instead. The box should hold the bare number, as the currency
    // is part of the ending.
    return in.text("07", 2) + " " + usualOrOwn(in, "v7", usualChange, "k7") + " " + changesByMore;
}

std::optional<QString> exchangeRate(const Inputs &in)
{
    // Builds three lines: the rate set into text 1 of key 15, then text 2 of that key, then a
    // closing that depends on the kind of rate.
    const auto paragraph = [&](const QString &atRate, const QString &closing) {
        return in.text("15", 1) + atRate + " kell forintra átszámítani." + crlf + in.text("15", 2) + crlf + closing;
    };
    // The cases follow the order of the v15 options on the page. Answers 3 and 4 share text 3 of
    // key 54 and complete it with the selling or the buying rate, so that text has to stay an
    // unfinished sentence, while texts 1 and 2 are used as they stand.
    switch (in.answer("v15")) {
    case 1:
        return paragraph(nationalBankRate + "on", in.text("15", 3));
    case 2:
        return paragraph(averageRate + " átlagán", in.text("54", 1));
    case 3:
        return paragraph(sellingRate + "on", in.text("54", 3) + " eladási árfolyamán forintra átszámítani.");
    case 4:
        return paragraph(buyingRate + "on", in.text("54", 3) + " vételi árfolyamán forintra átszámítani.");
    case 5:
        return paragraph("az " + europeanRate + "on", in.text("54", 2));
    }
    // Without a valid answer there is no value at all, which a caller can tell from a proposal
    // that is an empty text.
    return {};
}

// Pages

Text foreignCurrencyText(const QString &memo, const Proposal &proposal)
{
    // Proposes nothing unless the reporting obligation declares foreign-currency items, and the
    // notice explains the empty text. The notice names page 7, where kulf is asked in both
    // editions; adding or removing a page before that one in kbeszkot.cpp means changing the
    // number here.
    return Text{memo, onlyIf(hasForeignCurrency, proposal)}.notice(
        {"A Beszámolási kötelezettség 7. oldalán nem állított be külföldi pénzértékben megadott",
         "kötelezettséget vagy követelést. Emiatt a szövegrész üresen marad."});
}

Box amount(const QString &field, const QString &memo)
{
    // The choice beside the box rebuilds the memo when an option is picked, but the amount may be
    // typed afterwards. Rebuilding on leaving the box brings that amount into the text.
    return Box{field}.outOfTabOrder().onLeaving(rebuilds(memo));
}

// clang-format off
std::vector<Page> pages()
{
    // The memo numbers do not follow the page order throughout. The page on animals fills szov10
    // and szov3, with texts 1 and 2 of key 10, so szov3 is missing between szov2 and szov4. The
    // VAT rate has a memo outside the numbering, szovarf, with key 55.
    return {
        Page{Heading{"É r t é k e l é s i   s z a b á l y o k"}, Law{"Sztv. 16. § (4)"},
             Text{"szov1", stored("01")}},

        Page{Heading{materialErrorHeading}, Law{"Sztv. 3. § (3) 3.-4."}, First{"v1"},
             Prompt{"...összege meghaladja az ellenőrzött üzleti év mérlegfőösszegének"},
             Choice{"v1", {"1.  2 %-át.", {"2.  ", amount("k1", "szov2")}}, rebuilds("szov2")},
             Text{"szov2", materialError}.up("v1")},

        Page{Law{"Sztv. 19. § (3)"},
             Text{"szov4", byReport("04")}},

        Page{Heading{generalRulesHeading},
             Law{"Sztv. 15. § (1), 46. § (1)"}, Law{"Sztv. 19. § (2), 46. § (2)"}, Law{"Sztv. 46. § (3) - (4)"},
             Law{"Sztv. 47. § (9)"},
             Subheading{principlesHeading},
             Text{"szov5", stored("05")}.note(longText)},

        Page{Law{"Sztv. 47. § (9)"},
             Text{"szov6", stored("06")}.esc("v7").enter("v7"),
             Prompt{"Jelentősnek minősül az, ha az ilyen címen felmerülő összeg a bekerülési (beszerzési) értéket"},
             Choice{"v7", {"1.  " + usualChange + " " + changesByMore, {"2.", amount("k7", "szov7"), changesByMore + "."}},
                    rebuilds("szov7")},
             Text{"szov7", significantChange}.up("v7").share(1)},

        Page{Heading{"Eszközök bekerülési értéke"}, Law{"Sztv. 47. § (1)"}, Law{"Sztv. 51. § (3)"},
             Text{"szov8", stored("08")}},

        Page{Heading{"Közvetlen önköltség"}, Law{"Sztv. 51. § (1)-(2)"},
             Text{"szov9", stored("09")}},

        Page{Heading{"Növendék-, hízó- és egyéb állatok"}, Law{"Sztv. 51. § (4)"},
             Text{"szov10", onlyIf(hasAnimals, stored("10", 1))}.esc(doneButton),
             Text{"szov3", onlyIf(hasAnimals, stored("10", 2))}},

        Page{Heading{"Bekerülési érték részét képezik ..."}, Law{"Sztv. 47-48. §"}, WhenShown{whileNew(fills("szov11"))},
             Text{"szov11", stored("11")}.note(longText)},

        Page{Law{"Sztv. 49. §"}, Law{"Sztv. 50. §"},
             Text{"szov12", stored("12")}.note(longText)},

        Page{Heading{importHeading}, Law{"Sztv. 48. § (7)"}, Law{"Sztv. 75. § (6)"}, WhenShown{whileNew(fills("szov13"))},
             foreignCurrencyText("szov13", stored("13"))},

        Page{Heading{importHeading}, Law{"Sztv. 48. § (5)-(6)"},
             foreignCurrencyText("szov14", stored("14"))},

        Page{Heading{"Az értékelésnél alkalmazott deviza, valuta árfolyama"}, Law{"Sztv. 60. § (4)-(7)"},
             First{"v15"}, WhenShown{whileNew(fills("szov15"))},
             Choice{"v15", {"1.  " + nationalBankRate,
                            "2.  " + averageRate + " átlaga",
                            "3.  " + sellingRate,
                            "4.  " + buyingRate,
                            "5.  az  " + europeanRate},
                    rebuilds("szov15")},
             foreignCurrencyText("szov15", exchangeRate).up("v15")},

        Page{Law{"Sztv. 48. § (2)"}, Law{"Sztv. 60. § (5a)"}, First{"varf"},
             Prompt{"A vállalkozás az általános forgalmi adóban"},
             Choice{"varf", {"1.  az MNB által közzétett, hivatalos árfolyamot alkalmazza.",
                             "2.  választott hitelintézet eladási árfolyamát alkalmazza."},
                    rebuilds("szovarf")},
             Text{"szovarf", byAnswer("varf", "55")}.esc(doneButton).up("varf").share(1),
             Subheading{"Bekerülési értéknek nem minősülő költségek"},
             Text{"szov16", stored("16")}},
    };
}

// Outline

Outline nyert()
{
    // The two-line headings, and one with a doubled blank, are written out: ritkit would break them elsewhere.
    const auto apart = [](const QStringList &lines) { return breaks(1) + lines.join(crlf) + breaks(2); };
    // Shared by the headings of the general principles and of imports, so that both stand equally
    // far from the text around them.
    const Spacing topicSpacing{.before = 1, .after = 2};

    // Memos are printed by subject: szov3 comes after szov10, as both concern animals. The import
    // section depends on szov13 to szov15. If the client has no foreign-currency items, none of
    // the three is proposed, and unless something was typed into them the section is left out
    // together with szovarf, even when the VAT question was answered.
    return {
        Title{spaced("ÉRTÉKELÉSI SZABÁLYOK", {.indent = 18, .after = 3}), "Értékelési szabályok", formats::chapter, 2},
        Body{Memo{"szov1"}}.closedBy(0),
        Topic{spacedTitle(materialErrorHeading, {}, formats::left, 0),
              Body{Memo{"szov2"}}.closedBy(0)},
        Topic{Body{Memo{"szov4"}}.closedBy(0)},
        Gap{2},

        Title{apart({indented(11, "M é r l e g t é t e l e k   é r t é k e l é s é n e k"),
                     indented(21, "á l t a l á n o s   s z a b á l y a i")}),
              generalRulesHeading, formats::centred, 2},
        Topic{spacedTitle(principlesHeading, topicSpacing), Body{memos(szov(5, 7))}},
        Gap{1},

        Title{apart({"E s z k ö z ö k   b e k e r ü l é s i   ",
                     "( b e s z e r z é s i   é s   e l ő á l l í t á s i )   é r t é k e"}),
              "Eszközök bekerülési (beszerzési és előállítási) értéke", formats::left, 2},
        Body{Memo{"szov8"}, Memo{"szov9"}},
        Topic{Body{Memo{"szov10"}}.in(formats::fixedPitch(10)).closedBy(0), formats::bodyAgain},
        Topic{Body{Memo{"szov3"}}.closedBy(0)},
        Gap{1},
        Body{Memo{"szov11"}, Memo{"szov12"}},

        // The rate for VAT does not call for this section by itself.
        If{anyText(szov(13, 15)),
           spacedTitle(importHeading, topicSpacing),
           Body{Memo{"szov13"}, Memo{"szov14"}},
           Topic{Title{apart({"A z   é r t é k e l é s n é l  a l k a l m a z o t t   d e v i z a,",
                              "v a l u t a   á r f o l y a m a"}),
                       "Értékelésnél alkalmazott deviza, valuta árfolyama"},
                 Body{Memo{"szov15"}, Memo{"szovarf"}}}},

        Topic{Gap{1},
              Title{apart({"B e k e r ü l é s i   ( e l ő á l l í t á s i )   é r t é k n e k ",
                           "n e m   m i n ő s ü l ő   k ö l t s é g e k"}),
                    "Bekerülési (előállítási) értéknek nem minősülő költségek", formats::left, 2},
              Body{Memo{"szov16"}}},
    };
}
// clang-format on

} // namespace

// Its own answers belong to the table ertsz, but the conditions on animals and foreign currency
// read beszkot. The reporting obligation therefore has to be answered first: until then both
// conditions are false and the texts that hang on them are not proposed.
Chapter kertsz1()
{
    return {
        .form = "kertsz1",
        .caption = "Merkavo - Értékelési szabályok / 1. képernyő",
        .code = "3101",
        .answerTable = "ertsz",
        .previewMemo = "szert.e100",
        .templates = "ert",
        .pages = pages(),
        .outline = nyert(),
    };
}
