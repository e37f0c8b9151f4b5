/*
 * Describes the first screen for account class 4, from subscribed capital through the reserves and
 * dividends to provisions. Ticked items are woven into template sentences by the proposal
 * functions, which pages() attaches to the fields `szov1` to `szov16`. Where boxes and text share
 * a page a tick rebuilds the text; the capital reserve has its boxes one page earlier and its text
 * is proposed on the next. nysz41() then prints the fields in number order.
 */
#include "accounts14.h"

#include "proposals.h"
#include "shell/text.h"

using namespace accounts;
using namespace chapter;
using namespace outline;

namespace {

// clang-format off
const Items companyForms{
    {"l31", "Részvénytársaság", "részvénytársaságnál"},
    {"l32", "KFT", "korlátolt felelősségű társaságnál"},
    {"l33", "egyéb vállalkozó", "vállalkozónál"},
};

// The caption is the bare noun, while the printed form adds an article and a capital letter to
// suit its place after 03/1.
const Items capitalForms{
    {"l34", "alaptőke", "Az alaptőke"},
    {"l35", "törzstőke", "A törzstőke"},
    {"l36", "alapítói vagyon", "Az alapítói vagyon"},
    {"l37", "egyéb társasági részesedés", "Egyéb társasági részesedés"},
};

// The commas in the captions are for the screen. In the text capitalReserve() sets the punctuation
// between items and after the last.
const Items increases{
    {"l51", "a részvények kibocsátáskori, ideértve a tőkeemeléskori (jegyzési) ellenértéke és névértéke közötti különbözetet,",
            stored("04", 1)},
    {"l52", "a tulajdonosok (a tagok) által az alapításkor az alapítás részeként, illetve a tőkeemeléskor a tőkeemelés részeként "
            "tőketartalékba (a jegyzési érték és a névérték különbözeteként) véglegesen átadott eszközök, pénzeszközök értékét,",
            stored("04", 2)},
    {"l53", "a jegyzett tőke leszállítását a tőketartalékkal szemben,", stored("04", 3)},
    {"l54", "a szövetkezeti üzletrész-bevonás miatt képzett fel nem osztható vagyon összegét,", stored("05", 1)},
    {"l55", "a tőketartalékból lekötött tartalék visszavezetett összegét a lekötés feloldása alapján,", stored("05", 2)},
    {"l56", "a pénzmozgással, illetve az eszközmozgással egyidejűleg a jogszabály alapján tőketartalékba helyezett "
            "pénzeszközöket, átvett eszközök értékét.", stored("05", 3)},
};

const Items decreases{
    {"l57", "a jegyzett tőke emelését a szabad tőketartalékból,", stored("06", 1)},
    {"l58", "a veszteség miatti negatív eredménytartalék ellentételezésére felhasznált összeget,", stored("06", 2)},
    {"l59", "a tőkekivonással megvalósított jegyzett tőke leszállításához kapcsolódó - a jegyzett tőke leszállításával "
            "arányos - tőketartalék-kivonás összegét,", stored("06", 3)},
    {"l510", "a tőketartalék lekötött tartalékba átvezetett összegét,", stored("07", 1)},
    {"l511", "a pénzmozgással, illetve az eszközmozgással egyidejűleg a jogszabály alapján tőketartalékkal szemben átadott "
             "pénzeszközök, eszközök értékét.", stored("07", 2)},
};

// `l103` carries an edition tag, so it belongs to the 2024 edition alone. Its text is key 10/3,
// which tiedUpFromRetainedEarnings() uses as the ending in the other case.
const Items amountsToTieUp{
    {"l101", "az alapítás-átszervezés aktivált értékéből, továbbá a kísérleti fejlesztés aktivált értékéből még le nem írt "
             "összeget,", stored("10", 1)},
    {"l102", "a halasztott ráfordításként kimutatott nem realizált árfolyamveszteség és az erre képzett céltartalék "
             "különbözetének összegét", stored("10", 2)},
    {"l103", "a halasztott adókövetelés mérleg szerinti értékét", stored("10", 3), Only2024},
};

const Items futureCosts{
    {"l151", "fenntartási költségek", "a fenntartási költségek"},
    {"l153", "átszervezési költségek", "átszervezési költségek"},
    {"l154", "környezetvédelemmel kapcsolatos költségek", "környezetvédelemmel kapcsolatos költségek"},
};
// clang-format on

// Proposals

QString subscribedCapital(const Inputs &in)
{
    // The sentence needs both a company form and a capital form, so one tick without the other
    // gives an empty text, not half a sentence.
    if (!anyOf(in, companyForms) || !anyOf(in, capitalForms))
        return {};
    // With `l32` and `l35` ticked this gives 02/2, " korlátolt felelősségű társaságnál", 03/1, "A
    // törzstőke" and 03/2. Both groups are exclusive on the page, so the first ticked item is the
    // one chosen.
    return in.resolved("02", 2) + " " + firstOf(in, companyForms) + in.text("03", 1) + firstOf(in, capitalForms)
           + in.text("03", 2);
}

QString capitalReserve(const Inputs &in)
{
    if (!anyOf(in, increases + decreases))
        return {};

    // Gives a heading, the ticked texts one per line, a full stop and `ends` line breaks, or
    // nothing when no item is ticked, so no heading stands over an empty list.
    const auto list = [&](const QString &heading, const Items &items, int ends) {
        return anyOf(in, items) ? heading + crlf + joined(in, items, "," + crlf, "." + breaks(ends)) : "";
    };
    // Two breaks after the increases leave an empty line before the decreases. With just `l57`
    // ticked the result is 02/3, the decreases heading, a line break, 06/1, a full stop and one
    // break.
    return in.resolved("02", 3) + list("N ö v e k e d é s k é n t  kell kimutatni", increases, 2)
           + list("C s ö k k e n é s k é n t   kell kimutatni", decreases, 1);
}

/// The 2024 edition adds how deferred tax changes retained earnings.
Proposal withDeferredTax(const Phrase &text, const Phrase &addition)
{
    // Three outcomes: the 2020 edition has the base text alone, a later one adds the deferred tax
    // passage if the company reports it, and otherwise a line break takes its place. Both phrases
    // are captured by copy because the lambda outlives the references passed in.
    return [=](const Inputs &in) {
        return text(in) + (in.edition.has(Only2020) ? "" : reportsDeferredTax(in) ? addition(in) : crlf);
    };
}

QString tiedUpFromCapitalReserve(const Inputs &in)
{
    return in.text("09", in.ticked("l91") ? 1 : 2);
}

QString tiedUpFromRetainedEarnings(const Inputs &in)
{
    // The closing part depends on the edition. Key 10/3 can't close the 2024 text, where it is the
    // wording of item `l103`.
    return in.text("09", 3) + joined(in, amountsToTieUp)
           + (in.edition.has(Only2024) ? in.text("11", 2) : in.text("10", 3));
}

QString dividends(const Inputs &in)
{
    // Returns the additions for the ticked boxes, `l131` before `l132`. Each starts with its own
    // comma, so none, one or both can follow a template part directly.
    const auto besides = [&](const QString &shareOfProfit, const QString &interest) {
        return (in.ticked("l131") ? shareOfProfit : "") + (in.ticked("l132") ? interest : "");
    };
    // The same two choices recur at several points of one text, each time in another grammatical
    // form. With just `l132` ticked it starts as 13/1, ", kamatozó részvények kamata", 13/2, ", a
    // kamatozó részvény tulajdonosának kamatként". Key 14/1 is passed over because it is the text
    // of `szov14`.
    QString text = in.resolved("13", 1) + besides(", részesedés", ", kamatozó részvények kamata");
    text += in.text("13", 2) + besides(", részesedésként", ", a kamatozó részvény tulajdonosának kamatként");
    text += in.text("13", 3) + besides(", a részesedés", ", a kamatozó részvény kamatának");
    text += in.text("14", 2) + besides(", a részesedés", "");
    return text + in.text("14", 3);
}

QString provisionsForFutureCosts(const Inputs &in)
{
    // With `l151` and `l154` ticked this reads " Ide tartoznak a fenntartási költségek,
    // környezetvédelemmel kapcsolatos költségek." With none ticked the whole sentence goes,
    // lead-in included.
    const QString kinds = anyOf(in, futureCosts) ? " Ide tartoznak " + joined(in, futureCosts, ", ", ".") : "";
    return in.resolved("15", 1) + kinds + crlf + in.text("15", 2);
}

// clang-format off
std::vector<Page> pages()
{
    return {
        Page{Heading{"4. számlaosztály (Források)"},
             Text{"szov1", stored("01")},
             Text{"szov2", resolved("02", 1)}},

        Page{Heading{"Jegyzett tőke"},
             Subheading{"Társasági forma"},
             Line{ticksOf(companyForms, rebuilds("szov3")).exclusive().inColumns(3),
                  Prompt{" (ha e tekintetben a cégbírósági bejegyzési kötelezettség terheli)"}},
             Subheading{"Tőke formája"},
             ticksOf(capitalForms, rebuilds("szov3")).exclusive().inColumns(4),
             Text{"szov3", subscribedCapital}},

        Page{Heading{"Jegyzett, de még be nem fizetett tőke"},
             Text{"szov4", stored("03", 3)}},

        Page{Heading{"Tőketartalék"},
             Subheading{"Növekedésként kell kimutatni"},
             ticksOf(increases, proposes("szov5")),
             Subheading{"Csökkenésként kell kimutatni"},
             ticksOf(decreases, proposes("szov5"))},

        Page{Heading{"Tőketartalék (3)"}, proposedWhileNew({"szov5"}),
             Text{"szov5", capitalReserve}.note(longText)},

        Page{Heading{"Eredménytartalék növekedése"},
             Text{"szov6", withDeferredTax(resolved("07", 3), stored("38", 1))}},

        Page{Heading{"Eredménytartalék csökkenése"},
             Text{"szov7", withDeferredTax(stored("08", 1), stored("38", 2))}},

        Page{Heading{"Lekötött tartalék"},
             Text{"szov8", resolved("08", 2)},
             Heading{"Tőketartalékból lekötött tartalék"},
             Ticks{{{"l91", "a fel nem osztható vagyon értékét (szövetkezeteknél)"}}, rebuilds("szov9")},
             Text{"szov9", tiedUpFromCapitalReserve}},

        Page{Heading{"Eredménytartalékból kell lekötni"}, In{Only2024, Law{"38. § (3)"}},
             ticksOf(amountsToTieUp, rebuilds("szov10")),
             Text{"szov10", tiedUpFromRetainedEarnings}},

        Page{Heading{"Kapott pótbefizetés (lekötött tartalék)"}, In{Only2024, Law{"38. § (4)-(6)"}},
             Text{"szov11", stored("11", 1)}},

        Page{Heading{"Értékelési tartalék"},
             Text{"szov12", resolved("12")},
             Heading{"Osztalék"},
             Prompt{"A tárgyévi adózott eredményt csökkenti"},
             Ticks{{{"l131", "részesedés"}, {"l132", "kamatozó részvények kamata"}}, rebuilds("szov13")}.inColumns(2),
             Text{"szov13", dividends}},

        Page{Heading{"Céltartalék a várható kötelezettségekre"},
             Text{"szov14", resolved("14", 1)}},

        Page{Heading{"Céltartalék a várható jövőbeni költségekre"},
             ticksOf(futureCosts, rebuilds("szov15")),
             Text{"szov15", provisionsForFutureCosts}},

        Page{Heading{"Egyéb céltartalékok"},
             Text{"szov16", resolved("16")}},
    };
}

Outline nysz41()
{
    return {
        classTitle(4, indented(30, "F o r r á s o k       "), "Források"),
        Body{memos(szov(1, 13)),
             Topic{groupLine("42", "C é l t a r t a l é k o k"), memos(szov(14, 16))}},
    };
}
// clang-format on

} // namespace

// Uses the same answer table and templates as szr42(), so field names must not repeat between
// them: `szov1` to `szov16` are taken here and the numbers from 17 on there.
Chapter szr41()
{
    return {
        .form = "szr41",
        .caption = "Számlarend - 4. számlaosztály / 1. képernyő",
        .code = "4601",
        .answerTable = "szrend4",
        .previewMemo = "szszr4.s100",
        .templates = "sz4",
        .pages = pages(),
        .outline = nysz41(),
    };
}
