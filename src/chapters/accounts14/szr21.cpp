/*
 * Describes the screen on account class 2, inventories: which stocks the client has, how they are
 * recorded and valued, and the postings that follow from it. The ticks of page 1 fill szov1 to
 * szov3, and those of page 4 are put together into the single text szov6 on the page behind it.
 * The later texts hang mostly on one answer, v1, which says whether purchases go to stock or to
 * cost and proposes six memos anew when it is given. The outline leaves out the memo numbers that
 * no page uses.
 */
#include "accounts14.h"

#include "chapters/accounts/accounts.h"

using namespace accounts;
using namespace chapter;
using namespace outline;

namespace {

/// Ticking the box clears those that contradict it.
Rule clears(const QString &ticked, const QStringList &others)
{
    // The condition matters because a rule also runs when its box is cleared; without it, clearing
    // l43 would clear l41 and l42 as well. As the lists stand, l43 excludes the other two, while
    // l41 and l42 may be ticked together.
    return when(anyTicked({ticked}), setsTicks(others, false));
}

// clang-format off
const Items smallAssets{
    {"l21", "szerszám", "a szerszámok, "},
    {"l22", "műszer, berendezés, felszerelés", "a műszer, berendezés, felszerelés, "},
    {"l23", "munkaruha, egyenruha, védőruha", "a munkaruha, egyenruha, védőruha, "},
};

QString materials(const Inputs &in)
{
    // Each small asset brings its own comma and blank, so joined() needs no separator. With l21
    // ticked the insertion reads " továbbá használatba vételükig a szerszámok, ha a társaság ..."
    // and ends in a comma, ready for part 3. With none ticked only the blank stands between parts
    // 2 and 3.
    const QString small = anyOf(in, smallAssets)
        ? " továbbá használatba vételükig " + joined(in, smallAssets) + "ha a társaság tevékenységét legfeljebb egy évig szolgálják,"
        : "";
    return in.resolved("01", 2) + small + " " + in.resolved("01", 3);
}

// The small assets reach szov2 only through the text of l11, so ticking one of them without l11
// adds nothing there.
const Items stockInUse{
    {"l11", "Anyagok", materials},
    {"l12", "Befejezetlen termelés és félkész termékek", resolved("02", 2)},
    {"l13", "Növendék-, hízó- és egyéb állatok", resolved("02", 3)},
};

const Items stockForSale{
    {"l14", "Késztermékek", resolved("03", 1)},
    {"l15", "Áruk", resolved("03", 2)},
    {"l16", "Készletre adott előleg", resolved("03", 3)},
};

const Items records{
    {"l41", "A társaság értékben és mennyiségben a készletekről nyilvántartást nem vezet, ezért a 2. számlaosztályban csak év "
            "végén kell a leltár alapján, beszerzési áron könyvelni. Év közben az anyagok könyvelése az 51 számlákon történik.",
            resolved("04", 1), BothEditions, clears("l41", {"l43"})},
    {"l42", "az áruk könyvelése a beszerzéskor azonnal a 814. ELABÉ számlára kerül, és év végén a tételes leltár alapján kerül "
            "a készletszámlára az érték.",
            resolved("04", 2), BothEditions, clears("l42", {"l43"})},
    {"l43", "a készletekről a társaság mennyiségi és értekbeni nyilvántartást vezet, és a hó végén feladás alapján kerül át a "
            "felhasználás költsége a készletek értékéből.",
            stored("04", 3), BothEditions, clears("l43", {"l41", "l42"})},
};

// These boxes do not exclude each other; the ticked ones follow the records in szov6 in this
// order.
const Items valuation{
    {"l44", "A saját termelésű készleteket előállítási közvetlen költségen kell kimutatni. Ehhez minden olyan kész-, "
            "félkész-terméknek és befejezetlen termelésnek, amelyből december 31-én a leltár felvételekor készlet van, az "
            "önköltségét meg kell határozni. A befejezetlen termelés közvetlen önköltségét a készültségi foknak megfelelően "
            "kell megállapítani.", stored("05", 1)},
    {"l45", "A saját termelésű készletek értéke önköltség-számítás alapján kerül meghatározásra, és feladás alapján kerül "
            "könyvelésre.", stored("05", 2)},
    {"l51", "Az év nyitásakor készletszámlákról vissza kell vezetni a készletértéket arra a költség, ráfordítás számlára, "
            "ahová tartozik.", stored("05", 3)},
};

const Items consignment{
    {"l61", "az előbbieket kell alkalmazni, azok átadását nem kell külön főkönyvi számlán kimutatni.", stored("06", 1)},
    {"l62", "célszerű külön számlát nyitni, így elkülöníthető a bizományba  adott  készlet az egyéb készletektől.", stored("06", 2)},
};
// clang-format on

// Proposals

QString bookkeepingOfStock(const Inputs &in)
{
    QString text = joined(in, records);
    // l41 speaks for materials, l42 for goods and l43 for both, and template 15 fills in for
    // whichever is left open. With only l41 ticked, part 2 is added; with only l42, part 1; with
    // l43, or with l41 and l42 together, neither; with nothing ticked, both.
    if (!in.anyTicked({"l41", "l43"}))
        text += in.resolved("15", 1);
    if (!in.anyTicked({"l42", "l43"}))
        text += in.resolved("15", 2);
    // Part 3 of template 06 closes the text in every case, also when no box is ticked, so this
    // proposal does not depend on a tick.
    return text + joined(in, valuation) + firstOf(in, consignment) + in.text("06", 3);
}

/// The answers of `v1`: where purchased materials and goods go.
enum Purchases { ToStock = 1, ToCost };

QString furtherPostings(const Inputs &in)
{
    // Part 1 always opens the text. Part 2 follows for ToStock, part 3 for ToCost and also while
    // v1 has no answer.
    return in.resolved("10", 1) + in.resolved("10", in.answer("v1") == ToStock ? 2 : 3);
}

Proposal costOrStock(const Phrase &cost, const Phrase &stock)
{
    // Anything but ToCost gives the stock wording, a missing answer included. The phrases are
    // copied into the lambda, as the arguments are temporaries that end with the call.
    return [=](const Inputs &in) { return in.answer("v1") == ToCost ? cost(in) : stock(in); };
}

// clang-format off
std::vector<Page> pages()
{
    const Hint ifChosenOnPage1{"Csak akkor ajánlja fel a sablonszöveget, ha a 1. oldalon kiválasztotta!"};

    // The values of Purchases are the positions of the two captions of v1, counted from 1, so the
    // captions cannot be swapped alone. A new text that depends on v1 must also be added to the
    // list in proposesEach, or a changed answer would not reach it. szov14 is missing there
    // because its text is the same for both answers. Of szov8 and szov7, onlyIf lets just the one
    // that fits the answer have a proposal.
    return {
        Page{Heading{"Vásárolt és saját termelésű készletek"},
             Prompt{"Jelölje meg azokat a forgóeszközöket, melyeket a vállakozás kimutat:"},
             Line{ticksOf(stockInUse, rebuilds("szov1") + proposes("szov2")),
                  ticksOf(stockForSale, rebuilds("szov1") + proposes("szov3"))},
             Subheading{"Anyagokon belül:"},
             ticksOf(smallAssets, proposes("szov2")).inColumns(3),
             Text{"szov1", stored("01", 1)}},

        Page{Heading{"Készletek (1)"}, ifChosenOnPage1, proposedWhileNew({"szov2"}),
             Text{"szov2", paragraphs(stockInUse)}},

        Page{Heading{"Készletek (2)"}, ifChosenOnPage1, proposedWhileNew({"szov3"}),
             Text{"szov3", paragraphs(stockForSale)}},

        Page{ticksOf(records, proposes("szov6")),
             ticksOf(valuation, proposes("szov6")),
             Prompt{"A bizományba átadott készletekre"},
             ticksOf(consignment, proposes("szov6")).exclusive()},

        Page{proposedWhileNew({"szov6"}),
             Text{"szov6", bookkeepingOfStock}.note(longText)},

        Page{Heading{linksHeading}, First{"v1"},
             Prompt{"Anyag / áru"},
             Choice{"v1", {"1.  beszerzéskor készletre kerül.", "2.  beszerzését elsődlegesen költségként számoljuk el."},
                    proposesEach({"szov8", "szov7", "szov10", "szov11", "szov12", "szov13"})}},

        Page{Heading{"Anyag / áru beszerzéskor készletre kerül"},
             Text{"szov8", onlyIf(is("v1", ToStock), resolved("08"))}.note(longText)},

        Page{Heading{"Anyag / áru beszerzését költségként számolja el"},
             Text{"szov7", onlyIf(is("v1", ToCost), resolved("07"))}},

        Page{Text{"szov10", furtherPostings}},

        Page{Text{"szov11", costOrStock(resolved("11", 1), resolved("11", 2))}},

        Page{Text{"szov12", costOrStock(resolved("12", 1), resolved("12", 2))}},

        Page{Heading{"Kapcsolat a 2. számlaosztály és az analitikus nyilvántartás között"},
             Text{"szov13", costOrStock(stored("13", 1), stored("13", 2))}},

        Page{Text{"szov14", stored("14")}},
    };
}

Outline nysz21()
{
    // The gaps in the ranges are the numbers without a page: 4, 5 and 9. The heading on the
    // analytic records is written only when szov13 or szov14 has text.
    return {
        classTitle(2, indented(2, "V á s á r o l t   é s   s a j á t   t e r m e l é s ű   k é s z l e t e k") + breaks(1)
                          + indented(23, "(F o r g ó e s z k ö z ö k  I.)"),
                   "Vásárolt és saját termelésű készletek" + breaks(1) + "(Forgóeszközök I.)"),
        Body(memos(szov(1, 3) + szov(6, 8) + szov(10, 12))),
        If{anyText(szov(13, 14)), relationTitle("a", 2)},
        Body(memos(szov(13, 14))),
    };
}
// clang-format on

} // namespace

Chapter szr21()
{
    // This screen has a table and templates of its own, so names such as l21 and szov1 may occur
    // here and in szr11 without meaning the same thing.
    return {
        .form = "szr21",
        .caption = "Számlarend - 2 .számlaosztály / 1. képernyő",
        .code = "4301",
        .answerTable = "szrend2",
        .previewMemo = "szszr2.s100",
        .templates = "sz2",
        .pages = pages(),
        .outline = nysz21(),
    };
}
