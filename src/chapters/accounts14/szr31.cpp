/*
 * Describes the first screen for account class 3 as data: the pages, the text proposed for their
 * fields and the layout in print. The item lists tie a tick box to a piece of text, and the
 * proposal functions turn ticks, edition and business year into one string. pages() binds both to
 * field names, with boxes on the first page governing texts on later ones. nysz31() prints the
 * fields by those same names, so a renamed field has to change in both functions.
 */
#include "accounts14.h"

#include "proposals.h"
#include "shell/text.h"

using namespace accounts;
using namespace chapter;
using namespace outline;

namespace {

// clang-format off
const Items receivables{
    {"l11", "Követelések az áruszállításból és szolgáltatásból (Vevők)", resolved("01", 2)},
    {"l12", "Követelések kapcsolt vállakozással szemben", resolved("02", 1)},
    {"l20", "Követelések jelentős tulajdoni részesedési viszonyban levő vállakozásokkal szemben", resolved("03", 3)},
    {"l13", "Követelések egyéb részesedési viszonyban lévő vállakozásssal szemben", resolved("02", 2)},
    {"l14", "Váltókövetelések", resolved("03", 1)},
};

// These two make one line of the list.
const Items purposes{
    {"l51", "azokat az átmeneti, nem tartós befektetésként vásárolt, hitelviszonyt megtestesítő értékpapírokat, amelyeket "
            "forgatási célból, ", stored("05", 3)},
    {"l52", "kamatbevétel, illetve árfolyamnyereség elérése érdekében szereztek be,", stored("06", 1)},
};

// `l55` carries its text in the code, while its neighbours name a stored one. That text ends
// without a punctuation mark because securities() puts a comma and line break between the texts
// and a full stop after the last.
const Items otherSecurities{
    {"l53", "azokat az értékpapírokat, amelyek a tárgyévet követő üzleti évben lejárnak,", stored("06", 2)},
    {"l54", "a tulajdoni részesedést jelentő forgatási célú azon befektetéseket, amit árfolyamnyereség elérése érdekében "
            "vásároltak (részvényeket, üzletrészeket, vagyoni betéteket),", stored("06", 3)},
    {"l55", "a visszavásárolt saját részvényeket, saját üzletrészeket.", "- a visszavásárolt saját részvényeket, saját üzletrészeket"},
};

// The page shows these as exclusive boxes, so taking the first ticked one in
// exchangeLossTreatment() loses nothing.
const Items exchangeLoss{
    {"l121", "Sztv. 33. § szerint NEM kimutatva időbeli elhatárolásként ", stored("15")},
    {"l122", "Sztv. 33. § szerint időbeli elhatárolásként kimutatva.  ", stored("16")},
};

// These boxes rebuild `szov17` on their own page. They stand beside the settlements there, whose
// text follows one page later as `szov18`.
const Items sales{
    {"l171", "Értékesítés árbevételének elszámolása", resolved("17", 1)},
    {"l172", "Vevők átutalása", resolved("17", 2)},
    {"l173", "Belföldi vevőtől kapott váltó", resolved("17", 3)},
};

// Ticked one page before the text they fill, which is why their boxes propose `szov18` and that
// page proposes it again while new.
const Items settlements{
    {"l174", "Pénzmozgás nélküli ügyletek elszámolása", resolved("18", 1)},
    {"l175", "Vevők/ váltó behajthatatlan követelésének elszámolása", resolved("18", 2)},
    {"l176", "Bizományosi ügylet elszámolása", resolved("18", 3)},
};
// clang-format on

// Proposals

QString otherReceivables(const Inputs &in)
{
    // The 2020 edition has one complete text for this, so the `l31` box, which the page shows in
    // the 2024 edition, plays no part in it.
    if (in.edition.has(Only2020))
        return in.resolved("04", 1);
    // Part 2 is an insertion between two fixed parts: with `l31` ticked the text is 27/1, 27/2,
    // 27/3, without it 27/1 and 27/3.
    return in.resolved("27", 1) + (in.ticked("l31") ? in.resolved("27", 2) : "") + in.resolved("27", 3);
}

// Builds one sentence over several lines from two groups of boxes, then adds a fixed closing text.
// With `l51` and `l53` ticked it gives 05/1, then 05/2 with the text of `l51` and " szereztek be",
// a comma and line break, the text of `l53`, a full stop, a line break and 07/1.
QString securities(const Inputs &in)
{
    // Used both inside the second group and between the groups, so the punctuation stays the same
    // wherever a line ends.
    const QString nextLine = "," + crlf;
    QStringList lines;
    // The caption of `l52` already ends in the verb "szereztek be". When `l51` stands alone the
    // verb has to be added here, or the clause would have none.
    if (anyOf(in, purposes))
        lines += in.text("05", 2) + joined(in, purposes, ",") + (in.ticked("l52") ? "" : " szereztek be");
    if (anyOf(in, otherSecurities))
        lines += joined(in, otherSecurities, nextLine);
    // With no box ticked the opening 05/1 and the full stop drop out together, and what remains is
    // a line break and 07/1.
    return (lines.isEmpty() ? "" : in.resolved("05", 1) + lines.join(nextLine) + ".") + crlf + in.text("07", 1);
}

QString cash(const Inputs &in)
{
    // Kept in a variable because the space before it depends on it: an empty result must not leave
    // a stray blank between 07/2 and 07/3.
    const QString bank = rateSetter(in);
    return in.resolved("07", 2) + (bank.isEmpty() ? "" : " " + bank) + in.text("07", 3);
}

Proposal accrual(const Proposal &proposal)
{
    // `l19` is the accruals box on the first page. Wrapping the proposals here keeps the name of
    // that box in one place for `szov8` to `szov16` and `szov26` to `szov28`.
    return ifTicked("l19", proposal);
}

/// An accrual that the statute knows from that business year on.
Proposal accrualSince(int year, const Proposal &proposal)
{
    // Both conditions must hold, the box and the year: with 2017 given, a business year of 2016
    // fails the test even if `l19` is ticked. The lambda copies `year`, since it runs long after
    // this call has returned.
    return accrual(onlyIf([=](const Inputs &in) { return in.pev >= year; }, proposal));
}

QString stageOfCompletion(const Inputs &in)
{
    return in.edition.has(Only2024) ? in.text("28") : in.text("14", 3);
}

QString exchangeLossTreatment(const Inputs &in)
{
    return firstOf(in, exchangeLoss);
}

QString expectedGrants(const Inputs &in)
{
    // The conditional binds more loosely than `||`, so either test is enough. A 2020 edition gives
    // an empty text for 2021 and text 29 for 2022, while the 2024 edition gives it whatever the
    // year.
    return in.edition.has(Only2024) || in.pev >= 2022 ? in.text("29") : "";
}

/// The opening serves the next page's postings too.
QString salesPostings(const Inputs &in)
{
    // The test covers both lists but the joined texts come from `sales` alone. With just `l174`
    // ticked the result is the opening 16/3 with no postings after it.
    return anyOf(in, sales + settlements) ? in.resolved("16", 3) + joined(in, sales) : "";
}

/// A text behind the first page: it is not proposed before its page is shown, and Esc leads straight to the button.
Text laterText(const QString &field, Proposal proposal)
{
    return Text{field, std::move(proposal)}.notAtOpening().esc(doneButton);
}

// Twelve fields, both ranges including their ends. The list serves twice, as the texts that the
// `l19` box proposes and as the test for printing heading 39, so a new accrual text belongs in it.
const QStringList accruals = szov(8, 16) + szov(26, 28);

// clang-format off
std::vector<Page> pages()
{
    const Hint ifChosenOnPage1{"Csak akkor ajánlja fel a sablonszöveget, ha az 1. oldalon kiválasztotta!"};
    const QString shortCaption = "Javasolt szöveg beírása";

    // A box and the text it controls are linked by name in two places: `l17`, for instance,
    // proposes `szov5` here and is tested again by ifTicked() on the securities page. Changing one
    // without the other would offer a text that its own condition rejects.
    return {
        // Advances given have no box any more, but older data may still have them ticked.
        Page{Heading{"3. számlaosztály (Forgóeszközök II.)"}, WhenShown{setsTicks({"l15"}, false)},
             Prompt{"Jelölje meg azokat a számlákat, melyeket megnyit"},
             Line{ticksOf(receivables, rebuilds("szov1") + proposes("szov2")),
                  Ticks{{{"l16", "Egyéb követelések", proposes("szov3")},
                         {"l17", "Értékpapírok", proposes("szov5")},
                         {"l18", "Pénzeszközök", proposes("szov6")},
                         {"l19", "Aktív időbeli elhatárolások", proposesEach(accruals)}},
                        rebuilds("szov1")}},
             In{Only2024, SelectAll{rebuilds("szov1")}},
             Text{"szov1", stored("01", 1)}},

        Page{Heading{"Követelések (1)"}, ifChosenOnPage1, proposedWhileNew({"szov2"}),
             laterText("szov2", paragraphs(receivables)).note(longText)},

        Page{Heading{"Egyéb követelések"}, ifChosenOnPage1, proposedWhileNew({"szov3"}),
             In{Only2024,
                Prompt{"Pipálja ki, ha az egyéb követelések között szerepel:"},
                Ticks{{{"l31", "a vállalkozó (forgalmazó) által a koncessziós társaság helyett visszafizetett visszaváltási "
                               "díjból származó követelés"}},
                      rebuilds("szov3")}},
             laterText("szov3", ifTicked("l16", otherReceivables)).captioned(shortCaption)},

        Page{Heading{"Egyéb követelések - magyarországi fióktelep"},
             Hint{"Kitöltéshez kattintson a \"Javasolt szöveg beírása, visszaállítása\" nyomógombra!"},
             laterText("szov4", stored("04", 2))},

        Page{Heading{"Értékpapírok"}, proposedWhileNew({"szov5"}),
             Hint{"Csak akkor ajánlja fel a sablon szöveget, ha a 1. oldalon kiválasztotta!"},
             When{anyTicked({"l17"}),
                  Prompt{"Értékpapír számlán kell kimutatni"},
                  ticksOf(purposes + otherSecurities, rebuilds("szov5"))},
             laterText("szov5", ifTicked("l17", securities))},

        Page{Heading{"Pénzeszközök"}, ifChosenOnPage1, proposedWhileNew({"szov6"}),
             laterText("szov6", ifTicked("l18", cash)).note(longText)},

        Page{Heading{"Bevétel aktív időbeli elhatárolása"}, ifChosenOnPage1, proposedWhileNew(szov(8, 9)),
             Prompt{"Bevételek aktív időbeli elhatárolások számlán kell kimutatni:"},
             laterText("szov8", accrual(stored("08"))),
             laterText("szov9", accrual(stored("09")))},

        Page{Heading{"Bevétel aktív időbeli elhatárolása (2)"}, ifChosenOnPage1, proposedWhileNew({"szov10"}),
             laterText("szov10", accrual(stored("10")))},

        Page{Heading{"Költségek, ráfordítások aktív időbeli elhatárolása"}, ifChosenOnPage1, proposedWhileNew(szov(11, 13)),
             Prompt{"Költségek, ráfordítások aktív időbeli elhatárolások számlán kell kimutatni:"},
             laterText("szov11", accrual(stored("11"))),
             laterText("szov12", accrual(stored("12"))),
             laterText("szov13", accrual(stored("13", 1)))},

        Page{Heading{"Aktív időbeli elhatatárolások"}, Law{"32. § (6)"}, Law{"32. § (7)"}, ifChosenOnPage1,
             proposedWhileNew(szov(26, 27)),
             laterText("szov26", accrualSince(2017, stored("13", 2))).captioned(shortCaption),
             laterText("szov27", accrualSince(2017, stored("13", 3))).captioned(shortCaption)},

        Page{Heading{"Aktív időbeli elhatatárolások (2)"}, Law{"32. § (8)"}, ifChosenOnPage1, proposedWhileNew({"szov14", "szov28"}),
             laterText("szov28", accrualSince(2020, stageOfCompletion)).captioned(shortCaption),
             Heading{"Halasztott ráfordításások"}, ifChosenOnPage1,
             laterText("szov14", accrual(stored("14", 1)))},

        Page{Heading{"Halasztott ráfordításások (2)"}, Law{"33. §"}, Law{"33. § (7)"}, In{Only2020, Law{"Hatályos: 2022.01.01. "}},
             ifChosenOnPage1, proposedWhileNew({"szov15"}),
             ticksOf(exchangeLoss, rebuilds("szov15")).exclusive(),
             laterText("szov15", accrual(exchangeLossTreatment)).up("szov16"),
             laterText("szov16", accrual(expectedGrants))},

        Page{Heading{"Más számlákkal való kapcsolat"}, proposedWhileNew({"szov17"}),
             Prompt{markTheEvents},
             Line{ticksOf(sales, rebuilds("szov17")), ticksOf(settlements, proposes("szov18"))},
             laterText("szov17", salesPostings)},

        Page{Heading{"Más számlákkal való kapcsolat (2)"}, proposedWhileNew({"szov18"}),
             laterText("szov18", paragraphs(settlements)).note(longText)},
    };
}

Outline nysz31()
{
    // The print order is not the page order: `szov26` to `szov28` come before group 393, although
    // `szov28` shares a page with `szov14`. Heading 39 depends on any accrual field having text,
    // so it has to use the full list.
    return {
        classTitle(3, indented(20, "(F o r g ó e s z k ö z ö k   II.)"), "Forgóeszközök II."),
        Body{memos(szov(1, 6)),
             If{anyText(accruals), groupLine("39", "A k t í v   i d ő b e l i   e l h a t á r o l á s o k", 3)},
             Topic{groupLine("391", "B e v é t e l   a k t í v   i d ő b e l i   e l h a t á r o l á s a"),
                   Sentence{"A bevétel aktív időbeli elhatárolása számlán kell megnyitni", 1},
                   Tight{"szov8"}, Tight{"szov9"}, Memo{"szov10"}},
             Topic{groupLine("392", "K ö l t s é g e k   é s   r á f o r d í t á s o k", 1),
                   Sentence{"a k t í v   i d ő b e l i   e l h a t á r o l á s a"},
                   Sentence{"Költségek és ráfordítások aktív időbeli elhatárolása számlán kell megnyitni", 1},
                   Memo{"szov11", {.plain = 1, .rich = 2}}, Memo{"szov12", {.plain = 1, .rich = 2}}, Memo{"szov13"}},
             memos(szov(26, 28)),
             Topic{groupLine("393", "H a l a s z t o t t   r á f o r d í t á s o k"), memos(szov(14, 16))},
             Sentence{"A számlaosztály számlacsoportjainak továbbrészletezését a számlatükör tartalmazza.", 3},
             memos(szov(17, 18))},
    };
}
// clang-format on

} // namespace

// Shares its answer table and templates with szr32(), which `.next` names. Field and box names
// therefore have to stay distinct across both screens: this one uses `szov1` to `szov18` and
// `szov26` to `szov28`, the other `szov20` to `szov25`. The lists above are built during static
// initialisation, so don't call this from another file's static initialiser.
Chapter szr31()
{
    // Designated initialisers must follow the order in which the struct declares its members, and
    // members left out keep their defaults.
    return {
        .form = "szr31",
        .caption = "Számlarend - 3. számlaosztály / 1. képernyő",
        .flags = "4",
        .code = "4401",
        .answerTable = "szrend3",
        .previewMemo = "szszr3.s100",
        .templates = "sz3",
        .next = "szr32",
        .pages = pages(),
        .outline = nysz31(),
    };
}
