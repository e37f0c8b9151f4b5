/*
 * Describes the second screen for class 4: liabilities, accrued liabilities, links to other
 * accounts and to the detailed records. Nearly every text is a stored template; currencyDebts()
 * and postings() build theirs from answers. nysz42() sets its own print order, because `szov38`
 * and `szov212` belong among lower numbers, and it chooses the accruals heading separately for
 * plain and rich output.
 */
#include "accounts14.h"

#include "proposals.h"

using namespace accounts;
using namespace chapter;
using namespace outline;

namespace {

const Items events{
    {"l291", "Jegyzett, de be nem fizetett tőke", resolved("29", 2)},
    {"l292", "Devizában átutalt jegyzett tőke", resolved("29", 3)},
    {"l293", "Hosszú lejáratra felvett hitel", resolved("30", 1)},
    {"l294", "Beruházásra adott előleg számlát helyettesítő okmány alapján", resolved("30", 2)},
};

// Proposals

QString currencyDebts(const Inputs &in)
{
    // No space is added around the inserted words, unlike in the cash text of class 3, so spacing
    // is up to 21/2 and 21/3.
    return in.text("21", 2) + rateSetter(in) + in.resolved("21", 3);
}

QString postings(const Inputs &in)
{
    // The opening 29/1 appears only with at least one event after it. With `l291` and `l293`
    // ticked, the texts 29/2 and 30/1 follow.
    return anyOf(in, events) ? in.resolved("29", 1) + joined(in, events) : "";
}

// clang-format off
std::vector<Page> pages()
{
    // `szov38` has two conditions: its page is tagged for the 2024 edition, and its proposal also
    // requires that the company reports deferred tax.
    return {
        Page{Heading{"Kötelezettségek"},
             Text{"szov17", resolved("17")},
             Heading{"Hátrasorolt kötelezettségek"},
             Text{"szov18", resolved("18")}},

        Page{Heading{"Hosszú lejáratú kötelezettségek"}, In{Only2024, Law{"42. § (5)"}},
             Text{"szov19", resolved("19", 1)}},

        Page{Only2024, Heading{"Halasztott adókötelezettség"},
             Text{"szov38", onlyIf(reportsDeferredTax, stored("19", 2))}},

        Page{Heading{"Rövid lejáratú kötelezettségek"},
             Text{"szov20", resolved("20")}},

        Page{Heading{"Egyéb rövid lejáratú kötelezettségek"},
             Text{"szov21", resolved("21", 1)}.note(longText).share(3),
             Heading{"Devizában év végén fennálló kötelezettségek"},
             Text{"szov212", currencyDebts}},

        Page{Heading{"Passzív időbeli elhatárolások (bevételek)"}, proposedWhileNew({"szov22"}),
             Text{"szov22", resolved("22")}},

        Page{Heading{"Passzív időbeli elhatárolások (Költségek és ráfordítások)"},
             Text{"szov23", stored("23")}.note(longText)},

        Page{Heading{"Passzív időbeli elhatárolások (Halasztott bevételek)"},
             In{Only2024, Law{"Sztv. 45. § (5)"}}, In{Only2020, Law{"Sztv. 45. § (2) (2018.01.01)"}},
             Text{"szov25", stored("25")}.note(longText)},

        Page{Heading{"Mérlegszámlák"},
             Text{"szov26", resolved("26")},
             Text{"szov27", stored("27")},
             Text{"szov28", stored("28")}},

        Page{Heading{linksHeading},
             ticksOf(events, rebuilds("szov29")).inColumns(2),
             Text{"szov29", postings}.note(longText)},

        Page{Heading{"Kapcsolat a 4. számlaosztály és az analitikus nyilvántartás között"},
             Subheading{"Jegyzett tőke"},
             Text{"szov30", stored("30", 3)},
             Subheading{"Tőketartalék, eredménytartalék, lekötött tartalék"},
             Text{"szov31", stored("31")}},

        Page{Heading{"Hosszú és rövid lejáratú kölcsönök, hitelek"},
             Text{"szov32", stored("32")},
             Heading{"Szállítók"},
             Text{"szov33", stored("33")}},

        Page{Heading{"Költségvetési és önkormányzati kötelezettségek"},
             Text{"szov34", stored("34")}},

        Page{Heading{"Egyéb analitikák"},
             Text{"szov35", stored("35")},
             Heading{"Passzív időbeli elhatárolások"},
             Text{"szov36", stored("36")}},

        Page{Heading{"Kapcsolat az analitikus nyilvántartás és a főkönyv között"},
             Text{"szov37", stored("37")}},
    };
}

Outline nysz42()
{
    const Sentence accrualsLine{"48. P a s s z í v   i d ő b e l i   e l h a t á r o l á s o k"};
    // The accrual fields that have a page. The list both decides on the rich heading and supplies
    // the memos printed below it, so the two can't drift apart.
    const QStringList accruals{"szov22", "szov23", "szov25"};

    // The heading is written twice, once for each rendering, because the tests differ. If `szov24`
    // alone holds text, the plain output has the heading and the rich output doesn't.
    return {
        Plain{breaks(1)},
        Body{memos({"szov17", "szov18", "szov19", "szov38", "szov20", "szov21", "szov212"}),
             // No page edits `szov24` and nothing prints it, but in the print lines it counts for the heading.
             OnlyIn{Rendering::Plain, If{anyText(szov(22, 25)), accrualsLine}},
             OnlyIn{Rendering::Rich, If{anyText(accruals), accrualsLine}},
             memos(accruals + szov(26, 28)),
             Sentence{"A számlaosztály számlacsoportjainak továbbrészletezést a számlatükör tartalmazza."},
             Memo{"szov29"}},
        relationTitle("az", 4),
        Body(memos(szov(30, 37))),
    };
}
// clang-format on

} // namespace

// The last screen of class 4 in this table: `szov38` and `szov212` are fields of their own, not
// extensions of `szov3` or `szov21`, and must stay unique in it.
Chapter szr42()
{
    return {
        .form = "szr42",
        .caption = "Számlarend - 4. számlaosztály / 2. képernyő",
        .code = "4701",
        .answerTable = "szrend4",
        .previewMemo = "szszr4.s200",
        .templates = "sz4",
        .pages = pages(),
        .outline = nysz42(),
    };
}
