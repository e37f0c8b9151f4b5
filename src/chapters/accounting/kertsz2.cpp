/*
 * Builds the chapter in which the user settles how intangible and tangible assets are valued and
 * written off, and turns the answers into Hungarian policy paragraphs. kertsz2() returns the whole
 * description: pages() ties controls to rules that name a memo, the memo's Text names the function
 * that words it, and nyert2() puts the memos in printing order. The wording functions hold no
 * state; they read answers, ticks, typed boxes and template texts from Inputs. The parts are tied
 * by matching field names, memo names and option numbers, so a renamed field or a moved option in
 * pages() has to be followed in the functions and in the outline.
 */
#include "accounting.h"
#include "common.h"
#include "shell/text.h"

using namespace accounting;
using namespace chapter;
using namespace outline;

namespace {

// Heads the first page and is also the title in the outline, so both stay worded alike.
const QString screenHeading = "Egyes eszközökhöz és forrásokhoz tartozó értékelési szabályok";

// The manners begin with "év alatt" because a number of years goes in front, as in "öt év alatt
// lineárisan". Captions and finished sentences share them, so a change shows in both.
const QString linearly = "év alatt lineárisan";
const QString accelerated = "év alatt gyorsítottan";
const QString byPerformance = "év alatt teljesítményarányosan";
// Brings its own full stop, unlike the next phrase, to which periodAndLimit() adds one.
const QString overYears = "év alatt írja le.";
const QString intendsOverYears = "év alatt kívánja leírni";

// Text, not a number: it is pasted into captions and sentences as it stands, and nothing
// calculates with it.
const QString usualLimit = "200.000";
const QString notAbove = "Ft-ot nem haladja meg";

// Proposals

/// The options of `v18` and `v19`: first none, then each manner over five years, then each over the years in its box.
Proposal capitalisedValue(const QString &answer, const QString &key, const QStringList &manners,
                          const QStringList &boxes, const QString &ending)
{
    // The lambda copies the arguments, so callers may pass temporaries although the proposal runs
    // long after this call. The answer and the boxes are read at each run, not when the proposal
    // is made.
    return [=](const Inputs &in) -> std::optional<QString> {
        QStringList periods;
        // The fixed five-year variants go in first and the typed ones after them, in the order in
        // which the page lists its options.
        for (const QString &manner : manners)
            periods.append("öt " + manner);
        // A box belongs to the manner at the same index, so there may not be more boxes than
        // manners.
        for (qsizetype at = 0; at < boxes.size(); ++at)
            periods.append(in.typed(boxes[at]) + " " + manners[at]);

        // Option 1 yields an empty text, which is still a result; an answer outside the options
        // yields no value at all. The upper bound follows from the list: four periods allow
        // answers up to 5.
        const int option = in.answer(answer);
        if (option == 1)
            return "";
        if (option < 1 || option > periods.size() + 1)
            return {};
        // Option 1 has no entry in the list, hence the offset of 2. With v18 at 5 and "3" typed in
        // k182, periods[3] is "3 év alatt gyorsítottan", placed between the first template text
        // and the ending.
        return in.text(key, 1) + " " + periods[option - 2] + " " + ending + crlf + in.text(key, 2);
    };
}

// Two manners and two boxes make four periods, which matches the five options of v18.
Proposal foundation()
{
    return capitalisedValue("v18", "18", {linearly, accelerated}, {"k181", "k182"}, "írja le a társaság.");
}

// Three manners and three boxes make six periods, which matches the seven options of v19. A
// further manner needs its box, and its options in both halves of the list.
Proposal development()
{
    return capitalisedValue("v19", "19", {linearly, accelerated, byPerformance}, {"k191", "k192", "k193"},
                            "kívánja leírni.");
}

// Words the two sentences that rights and intellectual products have in common: the years of
// writing off, then the cost limit. The first template text leads up to the years and the second
// up to the limit; the spaces and full stops are added here.
QString periodAndLimit(const Inputs &in, const QString &key, const QString &years, const QString &limit)
{
    return in.text(key, 1) + " " + years + " " + intendsOverYears + "." + crlf + in.text(key, 2) + " " + limit + " "
           + notAbove + ".";
}

QString rights(const Inputs &in)
{
    return periodAndLimit(in, "20", in.typed("k20"), usualOrOwn(in, "v20", usualLimit, "k201"));
}

// Same build as rights(), but with its own boxes and a closing line break. Note that the limit's
// box is k210 here and k201 there.
QString intellectualProducts(const Inputs &in)
{
    return periodAndLimit(in, "21", in.typed("k21"), usualOrOwn(in, "v21", usualLimit, "k210")) + crlf;
}

// Answers 2 to 4 concern positive goodwill and take template alternative 1, answers 5 and 6
// negative goodwill and alternative 2. The years are either five or typed: v22 at 6 with "8" in
// k23 gives "... negatív üzleti vagy cégértéket 8 év alatt írja le."
std::optional<QString> goodwill(const Inputs &in)
{
    const auto paragraph = [&](const QString &sentence, int alternative) {
        return "Ü z l e t i   v a g y   c é g é r t é k" + crlf + sentence + crlf + in.text("56", alternative);
    };
    const auto positive = [&](const QString &years) {
        return paragraph("A cég a pozitív üzleti vagy cégértéket " + years + " " + overYears, 1);
    };
    const auto negative = [&](const QString &years) {
        return paragraph("A cég a negatív üzleti vagy cégértéket " + years + " " + overYears, 2);
    };

    // The case numbers are the positions of the options in the v22 choice; inserting an option
    // there shifts the meaning of those after it.
    switch (in.answer("v22")) {
    case 1:
        return "";
    case 2:
        return positive("öt");
    case 3:
        return positive(in.typed("k22"));
    case 4:
        // Bypasses positive() because no years are named, yet keeps alternative 1 since the
        // goodwill is still positive.
        return paragraph("A cég üzleti vagy cégértékre nem számol el értékcsökkenést, mert a folyamatos működés során "
                         "értéke nem csökken.",
                         1);
    case 5:
        return negative("öt");
    case 6:
        return negative(in.typed("k23"));
    }
    return {};
}

// No page here has a control for this answer, so the page shows the text alone. Answer 1 gives the
// template, 2 an empty text, and another value no proposal.
std::optional<QString> revaluationOfIntangibles(const Inputs &in)
{
    switch (in.answer("beszkot.ertekh")) {
    case 1:
        return in.text("23");
    case 2:
        return "";
    }
    return {};
}

std::optional<QString> keyResources(const Inputs &in)
{
    // Options 3 to 5 map to alternatives 1 to 3 of template 59, so option 5 reads alternative 3.
    switch (const int answer = in.answer("v71")) {
    case 1:
        return "";
    case 2:
        return in.text("58");
    case 3:
    case 4:
    case 5:
        return in.text("59", answer - 2);
    }
    return {};
}

/// Only its heading: the rest is the user's to write.
QString revaluationOfRealEstate(const Inputs &in)
{
    // An unanswered question gives the same empty text as "Nem"; the rule in pages() uses that
    // empty text when v25 is 1.
    return in.answer("v25") == 2 ? "I n g a t l a n o k   é r t é k h e l y e s b í t é s e " + crlf : "";
}

// The first paragraph has two versions, 1 for a company with animals and 2 for one without; the
// second is the same for both.
QString residualValueOfTangibles(const Inputs &in)
{
    return in.text("24", hasAnimals(in) ? 1 : 2) + crlf + in.text("25");
}

// The number of ticked methods decides the form: nothing, one running sentence, or an introduction
// followed by a dashed list.
QString depreciationMethods(const Inputs &in)
{
    const QList<Listed> methods{
        {"v281", "lineáris"}, {"v282", "degresszív"}, {"v283", "teljesítményarányos"}, {"v284", "abszolút jellegű"}};

    switch (std::ranges::count_if(methods, [&](const Listed &method) { return in.ticked(method.tick); })) {
    case 0:
        return "";
    case 1:
        // Exactly one method is ticked here, so testing v284 is enough to choose the article:
        // "abszolút" begins with a vowel and takes "az", the other three take "a".
        return in.text("28", 1) + (in.ticked("v284") ? " az " : " a ")
               + listOf(in, methods, "", " leírást alkalmazza.");
    }
    // The first dash is written here and the later ones come with the separator. Ticking v281 and
    // v283 gives "- lineáris," and, on the next line, "- teljesítményarányos."
    return in.text("28", 2) + crlf + "- " + listOf(in, methods, "," + crlf + "- ", ".");
}

// "Ft-ot" is added after either variant, so k29 should hold an amount without its unit.
QString smallTangibles(const Inputs &in)
{
    return "Azok a tárgyi eszközök, melyek bekerülési értéke " + usualOrOwn(in, "v29", "az " + usualLimit, "k29")
           + " Ft-ot nem éri el, " + in.text("29");
}

// The first text is kept even with no tick. Should both ticks be set, l311 wins; on the page the
// pair is exclusive.
QString maintenance(const Inputs &in)
{
    return in.text("31", 1) + (in.ticked("l311") ? in.text("31", 2) : in.ticked("l312") ? in.text("31", 3) : "");
}

// Pages

Box years(const QString &field, const Rule &rule)
{
    // The caller passes the rule because the memo to be refreshed differs, and so does the way:
    // some boxes propose the text, those for goodwill rebuild it.
    return Box{field}.showing(8).onLeaving(rule);
}

/// The cost up to which an asset is written off in one sum.
Choice limit(const QString &field, const QString &box, const Rule &rule)
{
    // The rule is given twice, to the choice and to the box in its second option, so that the memo
    // follows a new answer as well as a new amount under the same answer.
    return {field, {"1.  " + usualLimit + " " + notAbove + ".", {"2.", Box{box}.onLeaving(rule), notAbove}}, rule};
}

Line period(const QString &subject, const QString &box, const QString &memo)
{
    // Unlike years(), this proposes the memo at each key, so the sentence follows the typing.
    return {Prompt{subject}, Box{box}.showing(8).onEachKey(proposes(memo)), Prompt{intendsOverYears}};
}

/// The focus goes there also when the page's tab is clicked.
WhenShown entersAt(const QString &control)
{
    return {focuses(control)};
}

// clang-format off
std::vector<Page> pages()
{
    const QString fillIn = "Töltse ki!";
    const QString amend = "Javítson a szövegen, ha szükséges!";
    const QString atMostFiveYears = "(maximum 5 év lehet)";
    // Ends in the article so that each page can add its own noun.
    const QString inOneSum = "A használatba vétel időpontjában egy összegben írja le, ha a ";
    // At answer 1 revaluationOfRealEstate() returns an empty text, so the overwriting clears a
    // heading left from answer 2; at other answers just the filling applies, and what the user
    // wrote under the heading is not overwritten by that first rule. The page runs the same rule
    // when shown and when v25 changes.
    const Rule followRealEstateAnswer = when(is("v25", 1), overwrites("szov48", revaluationOfRealEstate)) + fills("szov48");

    // The order of options inside each Choice is what the wording functions count by, since an
    // answer is the option's position starting at 1. An option in braces mixes captions with a
    // box, whose field name must be the one the function reads. Memo numbers and template keys
    // often agree but not throughout: szov49 takes its text from key 53, szov22 from 56 and szov71
    // from 58 or 59, so look up the key before changing a template.
    return {
        Page{Heading{screenHeading}, Law{"Sztv. 3. § (4) 6."}, entersAt("szov47"),
             Subheading{"Eszközökhöz tartozó maradványérték"},
             Text{"szov47", stored("47")}.esc(doneButton).note(fillIn),
             Subheading{"Immateriális javak maradványértéke"},
             Text{"szov17", stored("17")}},

        Page{Heading{"Alapítás-átszervezés aktivált értéke"}, Law{"Sztv. 52. § (4)"}, Law{"Sztv. 38. § (3) c)"},
             First{"v18"}, entersAt("v18"),
             Line{Prompt{"Alapítás-átszervezés aktivált értékének leírása:"}, Hint{atMostFiveYears}},
             Choice{"v18", {"1.  alapítás-átszevezés aktivált értékét nem mutat ki a társaság",
                            "2.  öt " + linearly,
                            "3.  öt " + accelerated,
                            {"4.", years("k181", proposes("szov18")), linearly},
                            {"5.", years("k182", proposes("szov18")), accelerated}},
                    proposes("szov18")},
             When{isNot("v18", 1), Text{"szov18", foundation()}.up("v18")}},

        Page{Heading{"Kísérleti fejlesztés aktivált értéke"}, Law{"Sztv. 38. § (3) c)"}, Law{"Sztv. 52. § (4)"},
             First{"v19"}, entersAt("v19"),
             Line{Prompt{"Kísérleti fejlesztés aktivált értékének leírása:"}, Hint{atMostFiveYears}},
             Choice{"v19", {"1.  kísérleti fejlesztés aktivált értékét nem mutat ki a társaság",
                            "2.  öt " + linearly,
                            "3.  öt " + accelerated,
                            "4.  öt " + byPerformance,
                            {"5.", years("k191", proposes("szov19")), linearly},
                            {"6.", years("k192", proposes("szov19")), accelerated},
                            {"7.", years("k193", proposes("szov19")), byPerformance}},
                    proposes("szov19")},
             When{isNot("v19", 1), Text{"szov19", development()}.up("v19")}},

        Page{Heading{"Vagyoni értékű jogok"}, Law{"Sztv. 25. § (1)"}, Law{"Sztv. 80. § (2)"}, First{"k20"},
             period("A vagyoni értékű jogokat a vállakozás", "k20", "szov20"),
             Prompt{inOneSum + "vagyoni értékű jog bekerülési értéke"},
             limit("v20", "k201", proposes("szov20")),
             Text{"szov20", rights}.up("v20")},

        Page{Heading{"Szellemi termékek"}, Law{"Sztv. 25. § (1)"}, Law{"Sztv. 80. § (2)"}, Law{"TAO"}, First{"k21"},
             period("A szellemi termékeket a vállakozás", "k21", "szov21"),
             Prompt{inOneSum + "szellemi terékek bekerülési értéke"},
             limit("v21", "k210", proposes("szov21")),
             Text{"szov21", intellectualProducts}.up("v21")},

        Page{Heading{"Üzleti vagy cégérték"}, Law{"Sztv. 3. § (5) 1."}, Law{"Sztv. 3. § (5) 2."}, First{"v22"},
             Choice{"v22", {"1.  Üzleti vagy cégérték nincs.",
                            "2.  Pozitív, 5 " + overYears,
                            {"3.  Pozitív,", years("k22", rebuilds("szov22")), overYears},
                            "4. Pozitív, nem számol el értékcsökkenést.",
                            "5. Negatív, 5 " + overYears,
                            {"6. Negatív,", years("k23", rebuilds("szov22")), overYears}},
                    rebuilds("szov22")},
             Hint{"(negatív esetén 5-10 év lehet)"},
             Text{"szov22", goodwill}.up("v22")},

        Page{Heading{"Immateriális javak értékhelyesbítése"}, Law{"Sztv. 25. (10)"}, entersAt("szov23"),
             Text{"szov23", revaluationOfIntangibles}},

        Page{Only2024, Heading{"Kulcsfontosságú immateriális erőforrások"}, Law{"Szt. 3. § (17), 95/C."},
             First{"v71"}, entersAt("v71"),
             Prompt{"Rendelkezik a társaság kulcsfontosságú immateriális erőforrásokkal?"},
             Choice{"v71", {"1.  szövegből kimarad.",
                            "2.  nem",
                            "3.  igen, de mentesül a beszámolási szabályok alól",
                            "4. igen, kötelezett a beszámolási szabályokra (értékhatár)",
                            "5. igen, kötelezett a beszámolási szabályokra (EGT tőzsde)"},
                    rebuilds("szov71")},
             Text{"szov71", keyResources}.up("v71")},

        Page{Heading{"Ingatlanok értékhelyesbítése (általánostól eltérő esetben)"},
             First{"v25"}, entersAt("v25"), WhenShown{followRealEstateAnswer},
             Prompt{"Az általánostól eltérően tervezi az ingatlanok értékhelyesbítését?"},
             Choice{"v25", {"1.  Nem", "2.  Igen"}, followRealEstateAnswer}.onLeaving(),
             When{isNot("v25", 1), Text{"szov48", revaluationOfRealEstate}.withoutButton().notAtOpening().note(fillIn)}},

        Page{Heading{"Tárgyi eszközök maradványértéke"}, Law{"Sztv. 52. § (1)"}, Law{"Sztv. 3. § (4) 6."}, entersAt("szov25"),
             Text{"szov25", residualValueOfTangibles}.note(amend)},

        Page{Heading{"Tenyészállatok"}, Law{"Sztv. 26. § (9)"}, entersAt("szov26"),
             Text{"szov26", onlyIf(hasAnimals, stored("26"))},
             Heading{"Tárgyi eszközök értékhelyesbítése"},
             Text{"szov27", onlyIf(revalues, stored("27"))}},

        Page{Heading{"Tárgyi eszközök értékcsökkenése"}, Law{"Sztv. 52. § (2)"}, Law{"Sztv. 80. § (2)"}, entersAt("szov28"),
             Line{Prompt{"Tárgyi eszközök értékcsökkenésének elszámolására a vállalkozás az alábbiakat alkalmazza:"},
                  Hint{"Tegye ki a pipát a   választottak elé!"}},
             Ticks{{{"v281", "Lineáris"}, {"v282", "Degresszív"}, {"v283", "Teljesítményarányos"}, {"v284", "Abszolút összegű"}},
                   rebuilds("szov28")}.inColumns(4),
             Text{"szov28", depreciationMethods}.esc("v29").enter("v29").up("szov28.alap1"),
             Prompt{inOneSum + "tárgyi eszköz bekerülési értéke"},
             limit("v29", "k29", rebuilds("szov29")),
             Text{"szov29", smallTangibles}.up("v29")},

        Page{Law{"TAO"}, Law{"Sztv. 52. § (5)-(6)"}, entersAt("szov30"),
             Text{"szov30", stored("30")}.note(amend)},

        Page{Heading{"Tárgyi eszközök karbantartásával"}, Law{"Sztv. 48. § (2)"}, Law{"Sztv. 3. § (4) 8.-9."},
             Law{"Sztv. 52. (3)"}, entersAt("szov31"),
             Prompt{"A vállalkozás az alábbi elszámolási módot választja:"},
             Ticks{{{"l311", "az eszközök folyamatos használatával összefüggő karbantartási költségeket az egyedi eszköz "
                             "várható használati idejére osztja fel, az eredetileg megállapított leírási kulcs "
                             "figyelembevételével"},
                    {"l312", "a karbantartási költségeket felmerülésükkor költségként számolja el, az eszközre nem aktiválja"}},
                   rebuilds("szov31")}.exclusive(),
             Text{"szov31", maintenance}.esc(doneButton),
             Text{"szov49", stored("53")}.note(amend)},

        Page{Heading{"Tárgyi eszközök, immat. javak terven felüli értékcsökkenése"}, Law{"Sztv. 53. § (1)-(2)"},
             entersAt("szov32"),
             Text{"szov32", stored("32")}},
    };
}

// Outline

/// A text may hold nothing but this heading, in this spelling; it then counts as empty.
bool residualValueIsFilledIn(const Inputs &in)
{
    // The comparison is exact: one more space or a line break after the heading makes the memo
    // count as filled in, and it is then printed.
    return in.memo("szov47") != "E s z k ö z ö k h ö z   t a r t o t ó   m a r a d v á n y é r t é k";
}

Outline nyert2()
{
    // The memos follow the order of the pages, not of their numbers: szov48 stands between 23 and
    // 25, and szov49 after 31. No page makes a szov24, so the ranges leave it out. A new memo has
    // to be added here as well, or it has a page but no place in the outline.
    return {
        Gap{1},
        Title{indented(6, "E g y e s   e s z k ö z ö k h ö z   é s  f o r r á s o k h o z") + breaks(1)
              + indented(9, "t a r t o z ó   é r t é k e l é s i   s z a b á l y o k") + breaks(3),
              screenHeading, formats::centred, 2},
        Body{If{residualValueIsFilledIn, Memo{"szov47"}},
             memos(szov(17, 23)), If{Only2024, Memo{"szov71"}}, Memo{"szov48"}, memos(szov(25, 27)),
             Tight{"szov28"}, Tight{"szov29"}, Memo{"szov30"},
             Tight{"szov31"}, Memo{"szov49"}, Memo{"szov32"}},
    };
}
// clang-format on

} // namespace

Chapter kertsz2()
{
    // Designated initialisers must keep the order in which Chapter declares its members. The
    // answer table and the template set have the same names as in kertsz3(), so field names and
    // template keys should stay distinct across both chapters.
    return {
        .form = "kertsz2",
        .caption = "Merkavo - Értékelési szabályok 2. képernyő",
        .code = "3201",
        .answerTable = "ertsz",
        .previewMemo = "szert.e200",
        .templates = "ert",
        .previewTakesFocus = [](const Inputs &in) { return in.edition.has(Only2024); },
        .pages = pages(),
        .outline = nyert2(),
    };
}
