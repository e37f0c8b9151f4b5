/*
 * Describes the first screen on account class 1 as data: lists of check boxes with their wordings,
 * functions that turn the ticks into proposed texts, the pages, and the outline of the finished
 * chapter. A tick runs the rule of its box or list, which addresses a memo such as szov14, and the
 * outline writes the memos under the class and group headings. The boxes of page 2 steer the pages
 * on intangible assets, those of page 11 the pages on tangible ones. Four boxes of page 11 write
 * to szov18, szov19, szov20 and szov22, which are shown by szr12.
 */
#include "accounts14.h"

#include "ledger/placeholders.h"
#include "proposals.h"
#include "shell/text.h"

using namespace accounts;
using namespace chapter;
using namespace outline;

namespace {

/// Reads as its caption, in the 2024 edition behind its article.
Item propertyRight(const QString &field, const QString &article, const QString &name, EditionTag only = BothEditions)
{
    // The edition is asked whenever the text is made, not when the list is built: l144 gives "a
    // földhasználat" in the 2024 edition and "földhasználat" otherwise. The lambda has to copy its
    // strings, since the lists outlive the arguments of this call.
    return {field, name, [=](const Inputs &in) { return in.edition.has(Only2024) ? article + " " + name : name; },
            only};
}

/// Reads as its caption.
Item asCaptioned(const QString &field, const QString &caption)
{
    return {field, caption, caption};
}

// clang-format off
const Items rights{
    {"l31", "Bérleti jog", "- a bérleti jog"},
    {"l32", "Használati jog", "- a használati jog"},
    {"l33", "Koncessziós jog", "- a koncessziós jog"},
    {"l34", "Játékjog", "- a játékjog"},
    {"l38", "Vagyonkezelői jog", "- a vagyonkezelői jog"},
    {"l36", "Licenc", "- a licencek"},
    {"l39", "Szellemi termékek felhasználási joga", "- a szellemi termékek felhasználási joga"},
    {"l37", "Ingatlanokhoz nem kapcsolódó egyéb jogok", "- az ingatlanhoz nem kapcsolódó egyéb jogok"},
};

// Know-how is no protected industrial property (Sztv. 25. § (7) c)), so this item does not name it.
const QString patented = "iparjogvédelemben részesülő alkotások (különösen: szabadalom, használati minta, formatervezési minta, "
                         "védjegy, földrajzi árujelző, kereskedelmi név)";
// These strings must stay above intellectualProducts: objects at namespace scope in one file are
// initialised in the order of their definition, and the list is built from them.
const QString copyrighted = "szerzői jogvédelemben részesülő szerzői művek és szomszédos jogok (különösen: szoftvertermékek, "
                            "műszaki tervek)";
const QString keptSecret = "jogvédelemben nem részesülő, de titkosságuk révén monopolizált szellemi javak";
const QString usedOrNot = "függetlenül attól, hogy használatba vették-e azokat vagy sem";

// The texts carry no closing punctuation, as joined() supplies it: with l44 and l42 ticked the
// first ends in a comma and a line break, the second in a full stop.
const Items intellectualProducts{
    {"l44", patented + ",", "- " + patented},
    {"l42", copyrighted + ",", "- " + copyrighted},
    {"l45", keptSecret + " " + usedOrNot + ".", "- " + keptSecret + crlf + usedOrNot},
};

// These texts go into szov11, those of changesOfValue into szov12 on the next page. A new box
// belongs in the list of the memo that should print it.
const Items transfers{
    {"l111", "Beszerzés", resolved("11", 2)},
    {"l112", "Térítés nélküli átvétel", resolved("12", 1)},
    {"l113", "Térítés nélküli átadás", resolved("12", 2)},
};

const Items changesOfValue{
    {"l114", "Saját előállítású szellemi termékek költségeinek aktiválása", resolved("12", 3)},
    {"l115", "Az imm. javak használatba vételéig felmerült hitelkamat, biztosítási díj", resolved("13", 1)},
    {"l116", "Értékcsökkenés elszámolása", resolved("13", 2)},
    {"l117", "Értékhelyesbítés", resolved("13", 3)},
};

const Items properties{
    {"l141", "földterület, telek, telkesítés", "- földterület, telek, telkesítés"},
    {"l1412", "erdő, ültetvény,", "- erdő, ültetvény"},
    {"l142", "épület, épületrész, egyéb építmény", "- épület, épületrész, egyéb építmény"},
    {"l143", "üzemkörön kívüli ingatlan", "- üzemkörön kívüli ingatlan"},
    {"l148", "bérelt ingatlanon végzett és aktivált beruházás, felújítás",
             "- bérelt ingatlanon végzett és aktivált beruházás, felújítás"},
};

const Items propertyRights{
    propertyRight("l144", "a", "földhasználat"),
    propertyRight("l145", "a", "haszonélvezet és használat"),
    propertyRight("l146", "a", "bérleti jog"),
    propertyRight("l1413", "az", "építményi jog", Only2024),
    propertyRight("l147", "a", "szolgalmi jog"),
    asCaptioned("l149", "az ingatlanok rendeltetésszerű használatához kapcsolódó hozzájárulások"),
    asCaptioned("l1410", "csatlakozási díjak megfizetése alapján szerzett használati jog"),
    {"l1411", "ingatlanhoz kapcsolódó egyéb jogok", "az ingatlanhoz kapcsolódó egyéb jogok"},
};

const Items machines{
    {"l151", "Erőgépek ", "- erőgépek"},
    {"l152", "Erőművi berendezések", "- erőművi berendezések"},
    {"l153", "Egyéb gépek", "- egyéb gépek"},
    {"l154", "Berendezések, műszerek és szerszámok", "- berendezések, műszerek és szerszámok"},
    {"l155", "Szállítóeszközök", "- szállítóeszközök"},
    {"l156", "Hírközlő berendezések", "- hírközlő berendezések"},
    {"l157", "Számítástechnikai eszközök", "- számítástechnikai eszközök"},
    {"l158", "A tevékenységi profilt meghatározó vasúti, közúti, vízi- és légi közlekedési eszközök",
             "- a tevékenységi profilt meghatározó vasúti, közúti, vízi- és légi közlekedési eszközök"},
};

// Starts a sentence rather than a list entry: the caption stops at the object, and the text of
// l159 adds the verb.
const QString workOnRented = "A bérelt eszközökön végzett - az előbbi körbe tartozó - aktivált beruházást, felújítást";
const Items rentedMachines{{"l159", workOnRented, workOnRented + " is itt kell kimutatni"}};
// clang-format on

// Proposals

const QString nextLine = ", " + crlf;

QString rightsCarried(const Inputs &in)
{
    // Nothing in this file clears the rights when l21 is cleared, so l21 is asked too. Without it,
    // or with no right ticked, part 2 of template 03 replaces the list. With l31 and l34 ticked
    // the list reads "- a bérleti jog, " and on the next line "- a játékjog.".
    return in.ticked("l21") && anyOf(in, rights) ? in.text("03") + joined(in, rights, nextLine, ".") : in.text("03", 2);
}

QString intellectualProductsCarried(const Inputs &in)
{
    // l22 is not asked here because the page wraps this function in ifTicked.
    return anyOf(in, intellectualProducts) ? in.text("04") + joined(in, intellectualProducts, nextLine, ".") : "";
}

/// The opening serves the next page's postings too.
QString intangiblePostings(const Inputs &in)
{
    // With only l116 ticked this returns the opening alone, and the posting itself comes in
    // szov12.
    return anyOf(in, transfers + changesOfValue) ? in.text("11") + joined(in, transfers) : "";
}

QString propertiesCarried(const Inputs &in)
{
    // A tick among the rights is enough to pass, even with no property ticked.
    if (!in.ticked("l131") || !anyOf(in, properties + propertyRights))
        return in.text("15", 2);
    if (!anyOf(in, propertyRights))
        return in.text("15") + joined(in, properties, nextLine, ".");

    const QString names = joined(in, propertyRights, ", ");
    // The properties close with the separator, not a full stop, because the rights follow as the
    // last entry; with no property ticked joined() is empty and leaves no stray comma. With l144
    // and l146 ticked the entry ends in "jog: a földhasználat, a bérleti jog." in the 2024
    // edition, otherwise in "jog (földhasználat, bérleti jog).".
    return in.text("15") + joined(in, properties, nextLine, nextLine) + "- az ingatlanhoz kapcsolódó vagyoni értékű jog"
           + (in.edition.has(Only2024) ? ": " + names + "." : " (" + names + ").");
}

QString machinesCarried(const Inputs &in)
{
    if (!in.ticked("l132") || !anyOf(in, machines + rentedMachines))
        return in.text("16", 2);
    // With l158 ticked the machines end in a full stop and a line break, and the sentence of l159,
    // if ticked, stands by itself with its own full stop.
    if (in.ticked("l158"))
        return in.text("16") + joined(in, machines, nextLine, "." + crlf) + joined(in, rentedMachines, {}, ".");
    // Without l158 the sentence of l159 is one more entry: with l151 ticked too, "- erőgépek" gets
    // the comma and only the sentence gets the full stop.
    return in.text("16") + joined(in, machines + rentedMachines, nextLine, ".");
}

QString otherEquipment(const Inputs &in)
{
    return in.text("17", 1) + in.text("17", 2);
}

// The two groups of accounts, by the client's own number and name.

using Group = AccountGroup (*)(const Inputs &);

AccountGroup intangibles(const Inputs &in)
{
    return accountGroup(in.table("mfokszam"), "11", "Immateriális javak");
}

AccountGroup tangibles(const Inputs &in)
{
    return accountGroup(in.table("mfokszam"), "12-16", "Tárgyi eszközök");
}

// Takes the function and not its result, as there are no Inputs yet when pages() runs. The number
// and name are looked up each time the wording is asked for.
Wording nameOf(Group group)
{
    return [=](const Inputs &in) { return group(in).title(); };
}

Title groupTitle(Group group)
{
    return {[=](const Inputs &in) { return breaks(1) + group(in).number + ". " + ritkit(group(in).name) + breaks(2); },
            nameOf(group)};
}

WhenShown rebuiltIfBlank(const QString &memo)
{
    // The memo is rebuilt on showing the page only while it is blank, so a text the user has
    // already written there stays.
    return {whileNew(when([=](const Inputs &in) { return isBlank(in.value(memo).text()); }, rebuilds(memo)))};
}

// clang-format off
std::vector<Page> pages()
{
    // The hints name pages by number, and szr12 also sends the user to page 11 of this screen.
    // Whoever adds or moves a page ahead of these must correct the hints in both files.
    const Hint ifChosenOnPage2{"Csak akkor ajánlja fel a sablonszöveget, ha a 2. oldalon kiválasztotta!"};
    const Hint ifChosenOnPage11{"Csak akkor ajánlja fel a sablonszöveget, ha a 11. oldalon kiválasztotta!"};

    // Memo numbers and template keys do not run in step: szov2 takes part 2 of template 01, szov13
    // takes 14 and szov14 takes 15. Box and text are tied by the memo's name alone, so a renamed
    // memo has to change in the box's rule, the Text, the page's when-shown rule and the outline.
    // The memos that l134 to l137 overwrite have no Text here; szr12 shows them with the same
    // Proposal constants, which keeps both screens to one wording.
    return {
        Page{Heading{"1. SZÁMLAOSZTÁLY"}, Law{"Sztv. 24. § (1)-(2)"},
             Subheading{"Befektetett eszkörzök"},
             Text{"szov1", stored("01", 1)}},

        Page{Heading{nameOf(intangibles)}, Law{"Sztv. 25. § (1)-(2)"},
             Prompt{"Jelölje meg azokat az immateriális javakat, melyeket a vállakozás kimutat:"},
             Ticks{{{"l21", "Vagyoni értékű jogok", proposes("szov3")},
                    {"l22", "Szellemi termékek", proposes("szov4")},
                    {"l23", "Üzleti vagy cégérték", proposes("szov5")},
                    {"l24", "Immateriális javakra adott előlegek", proposes("szov7")},
                    {"l25", "Immateriális javak értékhelyesbítése", proposes("szov8")},
                    {"l26", "Alapítás-átszervezés aktivált értéke", proposes("szov10")},
                    {"l27", "Kísérleti fejlesztés aktivált értéke", proposes("szov9")}}}.inColumns(2),
             Text{"szov2", stored("01", 2)}},

        Page{Heading{"Vagyoni értékű jogok"}, ifChosenOnPage2, proposedWhileNew({"szov3"}),
             When{anyTicked({"l21"}),
                  Prompt{"Jelölje meg azokat a vagyoni értékű jogokat, melyeket a vállakozás kimutat:"},
                  ticksOf(rights, rebuilds("szov3")).inColumns(2)},
             Text{"szov3", rightsCarried}},

        Page{Heading{"Szellemi termékek"}, ifChosenOnPage2, proposedWhileNew({"szov4"}),
             When{anyTicked({"l22"}), ticksOf(intellectualProducts, rebuilds("szov4"))},
             Text{"szov4", ifTicked("l22", intellectualProductsCarried)}},

        Page{Heading{"Üzleti vagy cégérték"}, ifChosenOnPage2, proposedWhileNew({"szov5"}),
             Text{"szov5", ifTicked("l23", stored("05"))},
             Heading{"Immateriális javak értékcsökkenése"},
             Text{"szov6", stored("06")}},

        Page{Heading{"Immateriális javakra adott előleg"}, ifChosenOnPage2, proposedWhileNew({"szov7", "szov8"}),
             Text{"szov7", ifTicked("l24", stored("07"))},
             Heading{"Immateriális javak értékhelyesbítése"},
             Text{"szov8", ifTicked("l25", stored("08"))}},

        Page{Heading{"Alapítás-átszervezés aktivált értéke"}, ifChosenOnPage2, proposedWhileNew({"szov10"}),
             Text{"szov10", ifTicked("l26", stored("10"))}},

        Page{Heading{"Kísérleti fejlesztés aktivált értéke"}, proposedWhileNew({"szov9"}),
             Text{"szov9", ifTicked("l27", stored("09"))}.note(longText)},

        Page{Heading{linksHeading}, rebuiltIfBlank("szov11"),
             Prompt{markTheEvents},
             Line{ticksOf(transfers, rebuilds("szov11")), ticksOf(changesOfValue, proposes("szov12"))},
             Text{"szov11", intangiblePostings}.note("Folytatás a következő oldalon!")},

        Page{Heading{"Más számlákkal való kapcsolódás folytatása"}, proposedWhileNew({"szov12"}),
             Text{"szov12", paragraphs(changesOfValue)}.note(longText)},

        Page{Heading{nameOf(tangibles)}, rebuiltIfBlank("szov13"),
             Prompt{"Jelölje meg azokat a tárgyi eszközöket, melyeket a vállakozás kimutat:"},
             Ticks{{{"l131", "Ingatlanok és a kapcsolódó vagyoni értékű jogok", proposes("szov14")},
                    {"l132", "Műszaki berendezések, gépek, járművek", proposes("szov15")},
                    {"l133", "Egyéb berendezések, felszerelések, járművek", proposes("szov16")},
                    {"l134", "Tenyészállatok", overwrites("szov18", breedingAnimals)},
                    {"l135", "Beruházások, felújítások", overwrites("szov19", investments)},
                    {"l136", "Beruházásra adott előlegek", overwrites("szov20", investmentAdvances)},
                    {"l137", "Tárgyi eszközök értékhelyesbítése", overwrites("szov22", tangibleValueAdjustment)}},
                   rebuilds("szov13")}.inColumns(2),
             Text{"szov13", stored("14")}},

        Page{Heading{"Ingatlanok és a kapcsolódó vagyoni értékű jogok"}, ifChosenOnPage11, proposedWhileNew({"szov14"}),
             When{anyTicked({"l131"}),
                  Prompt{"Ingatlanok közé tartozik a rendeltetésszerűen használatba vett"},
                  ticksOf(properties, rebuilds("szov14")).inColumns(2),
                  Prompt{"Ingatlanhoz kapcsolódó vagyoni értékű jogok:"},
                  ticksOf(propertyRights, rebuilds("szov14")).inColumns(2),
                  In{Only2024, SelectAll{rebuilds("szov14")}}},
             Text{"szov14", propertiesCarried}},

        Page{Heading{"Műszaki berendezések, gépek, járművek"}, ifChosenOnPage11, proposedWhileNew({"szov15"}),
             When{anyTicked({"l132"}),
                  Prompt{"Jelölje meg azokat a sorokat, melyeket a vállakozás kimutat:"},
                  ticksOf(machines + rentedMachines, rebuilds("szov15")).inColumns(2),
                  In{Only2024, SelectAll{rebuilds("szov15")}}},
             Text{"szov15", machinesCarried}},

        Page{Heading{"Egyéb berendezések, felszerelések, járművek"}, ifChosenOnPage11, WhenShown{whileNew(rebuilds("szov16"))},
             Text{"szov16", ifTicked("l133", otherEquipment)}},
    };
}

Outline nysz11()
{
    // Memos are written by number and not by page, so szov9 comes before szov10 although its page
    // is the later one. A memo outside these ranges is not written here; from szov18 on nysz12
    // takes over.
    return {
        Title{{}, "S Z Á M L A R E N D", {.baseStyle = true, .alignment = Format::Centred, .points = 16, .weight = Format::Bold}, 2},
        classTitle(1, "Befektetett eszközök", {.indent = 19}, 24),
        Body{Memo{"szov1"}},
        groupTitle(intangibles),
        Body(memos(szov(2, 12))),
        groupTitle(tangibles),
        Body(memos(szov(13, 16))),
    };
}
// clang-format on

} // namespace

Chapter szr11()
{
    // szr12 names the same answerTable and templates, so a new box, memo or template key must not
    // reuse a name taken there. The previewMemo is separate, s100 here and s200 there.
    return {
        .form = "szr11",
        .caption = "Számlarend - 1. számlaosztály / 1. képernyő",
        .code = "4101",
        .answerTable = "szrend11",
        .previewMemo = "szszr11.s100",
        .templates = "sz11",
        .pages = pages(),
        .outline = nysz11(),
    };
}
