/*
 * Builds a chapter on cash handling: how drivers entrusted with money bill and settle, how much a
 * till may hold at closing, and how shop tills are run. Answers given on the pages trigger
 * proposals, functions that compose the text of a memo from stored templates and other answers.
 * Two outlines, one of print lines and one of rich text, then set these memos between sentences
 * computed from the inputs. Both draw on the same shared outlines and the same conditions on the
 * arrangement of tills, so a change to a shared part shows in both. The last function joins pages
 * and outlines into the chapter.
 */
#include "cash.h"

#include "common.h"
#include "shell/text.h"

using namespace cash;
using namespace chapter;
using namespace outline;
using enum Arrangement;

namespace {

/// Set from the answer that there is a driver until the billing mode changes: so long the receipt is asked about
/// under every billing mode.
const QString driverJustNamed = "ujfuvaros";

// What the pages and the text both say

const QString shareOfTakings = "az előző évi (évesített) összes bevétel";
// Follows the percentage directly, between the boxes on the page as well as in limits(), and so
// begins with the percent sign: an answer of 10 reads "10%-a, de legalább".
const QString atLeast = "%-a, de legalább";
const QString tillsWithReader = "Az alábbi pénztárakhoz tartozik bankkártyaleolvasó:";

/// The fields of a highest closing balance: a share of the takings with a minimum, or else a fixed sum.
struct Limit
{
    // These are names of fields, not their contents: limitQuestion() binds boxes to them and
    // limits() reads the inputs through them. The answer stored under kind decides which of the
    // others count: 2 means fixedSum, otherwise percentage and minimum apply.
    QString kind, percentage, minimum, fixedSum;
};

// The four names must keep the order of the members of Limit. All are strings, so swapping two
// would still compile but tie boxes and text to the wrong fields.
const Limit firstLimit{"pszab.zaro21", "pszab.sz21", "pszab.max21", "pszab.max1"};
const Limit secondLimit{"pszab.zaro22", "pszab.sz22", "pszab.max22", "pszab.max2"};

Condition arranged(const QList<Arrangement> &ways)
{
    // The list is copied into the closure, because the conditions made from it outlive the
    // argument.
    return [=](const Inputs &in) { return ways.contains(arrangementOf(in)); };
}

// Arrangements with limits by site are left out here: their sub-tills take their limits from the
// rows of the site list, not from a second question.
const Condition hasSecondLimit = arranged({EqualAtSeatAndSite, MainAtSeat, MainAtSite});
const Condition hasLimitsBySite = arranged({SubTillsAtAllSites, SubTillsAtSomeSites});
// Equal tills at seat and site have a second limit but no main till, so the functions that name
// the limits must look at the arrangement and not just at whether there are two limits.
const Condition hasMainTill = arranged({MainAtSeat, MainAtSite, SubTillsAtAllSites, SubTillsAtSomeSites});

QString whereTillsAre(const Inputs &in)
{
    // simplified() turns line breaks and runs of blanks into single blanks, so the wording can
    // serve as one subheading on the page and as one sentence in limits().
    return whereTillsWork(in).simplified();
}

QString highestBalanceOf(const QString &till)
{
    return till + " pénztárzárás utáni záró pénzkészletének maximális értéke";
}

QString firstLimitName(const Inputs &in)
{
    // There are three outcomes: equal tills name the one at the seat, a main till is named as
    // such, and whatever remains, an unanswered arrangement included, gets the general "Napi".
    if (arrangementOf(in) == EqualAtSeatAndSite)
        return highestBalanceOf("A székhelyen levő házipénztár");
    return highestBalanceOf(hasMainTill(in) ? "A főpénztár" : "Napi");
}

QString secondLimitName(const Inputs &in)
{
    return highestBalanceOf(hasMainTill(in) ? "Az alpéntár" : "A telephelyen levő házipénztár");
}

/// The sites whose sub-till has a limit of its own.
QList<Record> subTills(const Inputs &in)
{
    // Rows are read only under an arrangement with limits by site. Sites still stored from another
    // arrangement are thus ignored, not deleted, and the filter below works on this local list
    // alone.
    QList<Record> sites = hasLimitsBySite(in) ? rowsOf(in, "telhely", "cim") : QList<Record>();
    sites.removeIf([](const Record &site) { return !site.flag("alpenzt"); });
    return sites;
}

// Proposals

QString nothing(const Inputs &)
{
    // Serves the answers that have no ready wording, such as "egyéb": the proposed text is empty.
    return {};
}

/// How the driver bills, and proves that the money was received.
Proposal szovegez()
{
    // Each way of billing has a template in two parts, and the answer to atig picks the part: 1
    // for a receipt made out, 2 for a note on the second copy of the invoice.
    const auto byProof = [](const QString &key) { return chosenBy("atig", {stored(key, 1), stored(key, 2)}); };
    // The lists follow the order of the answers on the page. With szmod1 = 2, szmod2 = 1 and atig
    // = 2 the result is stored("03", 2). Keys 03 and 02 run against the order of the szmod2
    // answers: the bought invoice pad takes 03, the computer 02.
    return chosenBy("szmod1", {byProof("01"), chosenBy("szmod2", {byProof("03"), byProof("02")}), nothing});
}

QString payingInExcess(const Inputs &in)
{
    // Used only when there is a main till; its closing crlf puts the sentence that follows on a
    // new line.
    const QString subTills =
        "Az alpénztárak napi pénztárzárás utáni záró pénzkészletét a főpénztárba fizetik be." + crlf;
    // Any answer other than 1, a missing one included, gives the wording for the post.
    return (hasMainTill(in) ? subTills : "") + "A főpénztár napi maximum záró pénzkészletet meghaladó összeget "
           + (in.answer("pszab.bef") == 1 ? "bankszámlára" : "postai zsákos feladással") + " kell befizetni.";
}

QString changeMoney(const Inputs &in)
{
    // The amount goes between the two parts of the template. The edges of the first part are
    // trimmed so that the blank added here is what separates it from the amount.
    return withoutEdgeBlanks(in.text("08", 1)) + " " + amount(in.value("valto")) + " " + in.text("08", 2);
}

/// When and where the takings of several tills are handed in.
QString szovegez2(const Inputs &in)
{
    // The entries run parallel to the answers of tbev. The fourth answer, other periods, puts a
    // row of asterisks where the time would stand.
    const QString time = byAnswer(in, "tbev",
                                  {"legalább a napi üzletzárást", "legalább az éjfél előtti műszakváltást",
                                   "a délelőttös és délutános műszakváltást", "*****************"});
    // If this or the time comes out empty, the whole sentence is dropped and only part 2 of the
    // template is returned, so no half-finished sentence gets into the memo.
    const QString place = byAnswer(in, "tbh", {"központi pénztárba", "házipénztárba", "főpénztárba", "pénztárba"});
    if (time.isEmpty() || place.isEmpty())
        return in.text("09", 2);
    // Part 2 of the template stands before the sentence and part 1 after it. With tbev = 1 and tbh
    // = 3 the sentence says that the takings are collected "legalább a napi üzletzárást követően"
    // and go to the "főpénztárba".
    return in.text("09", 2) + "A cég valamennyi bolti pénztárából " + time + " követően át kell venni a bevételt a "
           + place + ". " + in.text("09", 1);
}

// Pages

bool asksForProof(const Inputs &in)
{
    // Answer 3 normally hides the question about the receipt. Answering fuvvan sets the tick and
    // brings the question back even if 3 is still stored; answering szmod1 clears the tick, after
    // which 3 hides it again.
    return in.answer("szmod1") != 3 || in.ticked(driverJustNamed);
}

QString firstLimitLabel(const Inputs &in)
{
    return firstLimitName(in) + ":";
}

QString secondLimitLabel(const Inputs &in)
{
    return (arrangementOf(in) == MainAtSite ? highestBalanceOf("Az alpénztár") : secondLimitName(in)) + ":";
}

Choice limitQuestion(const Limit &limit)
{
    using Option = Choice::Option;
    // The choice itself is stored under limit.kind, while the boxes inside the options write to
    // their own fields. limits() relies on this order of options: the second must remain the fixed
    // sum.
    return question(limit.kind,
                    {Option("1. " + shareOfTakings).then(Box{limit.percentage}, atLeast).then(Box{limit.minimum}, "Ft"),
                     Option("2.").then(Box{limit.fixedSum}, "Ft")})
        .refusing("Válasszon a megadott pontok közül ( 1,2) !");
}

bool listsSubTills(const Inputs &in)
{
    return !subTills(in).isEmpty();
}

bool explainsZero(const Inputs &in)
{
    return listsSubTills(in) || arranged({EqualAtSeatAndSite, MainAtSite})(in);
}

// clang-format off
std::vector<Page> pages()
{
    const QString billingMode = "Számlázás módja:";
    // These test for anything but answer 1, while the outlines test for answer 2. A page can
    // therefore be open while its part of the text is still left out.
    const Condition hasDriver = isNot("fuvvan", 1), hasShop = isNot("kerd.boltip", 1);
    // hasShop is copied into the closure, which outlives this function. Only psz = 1 closes the
    // pages for several tills; they don't wait for answer 2.
    const Condition hasSeveralTills = [=](const Inputs &in) { return hasShop(in) && in.answer("psz") != 1; };
    // szovegez() reads szmod1, szmod2 and atig, so each of these choices, and fuvvan too, carries
    // this rule. A new question that affects the billing text needs it as well.
    const Rule billingChanged = proposes("szmod");

    // A choice and the memo it feeds are tied by name alone: elsz proposes elsz1, and tbev and tbh
    // both propose tm1. Renaming a memo means changing the rule, the proposed() entry and the
    // outlines together.
    return {
        Page{Heading{"Pénkezeléssel megbízott terítő fuvarok elszámoltatása"}, First{"fuvvan"},
             Prompt{"Van pénzkezeléssel megbízott fuvaros?"},
             Choice{"fuvvan", {"1. nem.", "2. igen."}, setsTicks({driverJustNamed}, true) + billingChanged},
             When{is("fuvvan", 2),
                  Prompt{billingMode},
                  Choice{"szmod1", {"1. Előre viszi a számlát és utólag számol el", "2. Az áru kiszállításakor helyben számláz",
                                    "3. egyéb."}, setsTicks({driverJustNamed}, false) + billingChanged},
                  When{is("szmod1", 2),
                       Choice{"szmod2", {"1. Nyomtatványboltban vásárolható számlatömbbel készíti a számlát.",
                                         "2. A nála levő számítógéppel programból nyomtatja a számlát."}, billingChanged}},
                  When{asksForProof,
                       Prompt{"Pénz átvételének igazolása:"},
                       Choice{"atig", {"1. A pénz átvételéről bizonylatot állít ki.",
                                       "2. A számla második példányán feljegyzést készít."}, billingChanged}}}},

        Page{NeededIf{hasDriver},
             Prompt{billingMode},
             proposed("szmod", szovegez())},

        Page{NeededIf{hasDriver}, First{"elsz"},
             Prompt{"Az elszámolás "},
             Choice{"elsz", {"1. naponta történik.", "2. hetente történik.", "3. havonta történik.",
                             "4. egyéb időszakonként történik."}, proposes("elsz1")},
             proposed("elsz1", chosenBy("elsz", {stored("04", 1), stored("04", 2), stored("04", 3), nothing})).up("elsz"),
             proposed("elsz2", stored("05"))},

        Page{NeededIf{hasDriver}, First{"elszf"},
             Prompt{"Az elszámoltatás kinek a feladata?"},
             Choice{"elszf", {"1. Az áru átadását végző személy", "2. pénztáros", "3. egyéb."}, proposes("elszfm")},
             proposed("elszfm", chosenBy("elszf", {stored("06", 1), stored("06", 2), nothing})).up("elszf")},

        Page{Heading{"Házipénztár záróállományának mértéke"}, Law{"Sztv. 14. § (7)"},
             proposed("pszab.zaro1", stored("13", 3)).up(doneButton).enter(firstLimit.kind),
             Subheading{whereTillsAre},
             Prompt{firstLimitLabel}, limitQuestion(firstLimit),
             When{hasSecondLimit, Prompt{secondLimitLabel}, limitQuestion(secondLimit)},
             When{listsSubTills,
                  List{"telhely", {{"Telephely", Box{"cim"}.readOnly()}, {"Záró maximális érték", Box{"zaro"}}}}
                      .fixed().where("alpenzt").up(firstLimit.fixedSum)},
             When{explainsZero, Hint{"A táblázat bármelyik sorába 0 értéket ad meg, kimarad a szövegből."}}},

        Page{Text{"pszab.zaro2", stored("14")}.enter("pszab.bef")
                 .note("Csak akkor válassza ki, ha bérfizetéskor a pénztári záróállomány maximális összege magasabb, mint a "
                       "jogszabály által lehetséges!"),
             Prompt{"A napi maximum zárókészletet meghaladó összeg pénzintézeti számlára kerülésének módja:"},
             Choice{"pszab.bef", {"1. bankszámlára történő befizetés", "2. postai zsákos feladás"}, proposes("pszab.zaro3")},
             proposed("pszab.zaro3", payingInExcess).up("pszab.bef"),
             Prompt{"Egyéb különleges helyzetek kezelése (pl. banki zárást követően kapott pénz kezelése):"},
             Text{"pszab.zaro4"}},

        Page{NeededIf{hasShop}, Heading{"Bolti pénztár kezelésének szabályai"}, First{"psz"},
             Prompt{"A cégben működő pénztárak száma:"},
             question("psz", {"1. egy.", "2. több."}),
             Subheading{"Egy pénztár esetén:"},
             When{is("psz", 1),
                  Prompt{"Napi bevétel befizetése a házipénztárba"},
                  Choice{"ebev", {"1. napi zárást követően történik.", "2. két részletben történik.", "3. egyéb."},
                         proposes("em1")},
                  proposed("em1", chosenBy("ebev", {stored("07", 1), stored("07", 2), stored("07", 3)})).up("ebev").enter("valto"),
                  Line{Prompt{"Váltópénz összege:"}, Box{"valto"}.onEachKey(proposes("em2")), Prompt{"Ft."}},
                  proposed("em2", changeMoney).up("valto")}},

        Page{NeededIf{hasSeveralTills}, Subheading{"Több bolt, vagy több pénztár esetén:"}, First{"tbev"},
             Prompt{"Napi bevétel befizetése:"},
             Choice{"tbev", {"1. napi üzletzárást követően.", "2. éjfél előtti műszakváltást követően",
                             "3. délelőttős és délutános műszakváltást követően", "4. egyéb időszakonként történik."},
                    proposes("tm1")},
             Prompt{"Befizetés helye:"},
             Choice{"tbh", {"1. központi pénztár", "2. házipénztár", "3. főpénztár", "4. egyéb."}, proposes("tm1")},
             proposed("tm1", szovegez2).up("tbh")},

        Page{NeededIf{hasSeveralTills}, First{"valtop"},
             Prompt{"Váltópénz összege pénztáranként:"},
             List{"valtop", {{"Pénztár", Box{"penztar"}}, {"Váltópénz", Box{"ossz"}}}}.showing(5).enter("tm2"),
             Prompt{"Postai zsákos befizetés:"},
             proposed("tm2", stored("10")).up("valtop"),
             Prompt{"Bankszámlára történő befizetés:"},
             proposed("tm3", stored("11"))},

        Page{NeededIf{hasShop}, First{"ko"},
             Prompt{"Bankkártya leolvasó kapcsolódik-e a pénztárhoz?"},
             question("ko", {"1. nem", "2. igen"}),
             When{is("ko", 2),
                  When{is("psz", 2),
                       Prompt{tillsWithReader},
                       List{"kartyao", {{"Pénztár", Box{"penztar"}}}}.up("ko").enter("kom")},
                  proposed("kom", stored("12")).up("ko")}},
    };
}
// clang-format on

// What both renderings say

const QString limitsBySite = highestBalanceOf("Telephelyek") + ":";
const QString changeByTill = "A váltópénz összege pénztáranként:";

QString rightAligned(const Value &forints)
{
    // Other code counts on this width of ten: changeLines() subtracts it from the print line, and
    // in siteLines() it lines the amounts up behind the addresses.
    return deci(forints.real(), 10);
}

Outline limits(const Inputs &in)
{
    // Without a known arrangement the names of the limits would be guesswork, so the whole part
    // stays empty.
    if (arrangementOf(in) == Unanswered)
        return {};

    // The inputs are held by reference, which works only because the closure is called before
    // limits() returns and hands back finished sentences.
    const auto line = [&in](const QString &name, const Limit &limit) {
        // Only answer 2 gives the fixed sum; every other state gives the share. With a percentage
        // of 10 the text reads "összes bevétel 10%-a, de legalább", then the minimum and "Ft."
        const QString extent = in.answer(limit.kind) == 2 ? rightAligned(in.value(limit.fixedSum))
                                                          : shareOfTakings + " " + deci(in.answer(limit.percentage), 2)
                                                                + atLeast + " " + rightAligned(in.value(limit.minimum));
        return Sentence{name + " " + extent + " Ft.", 1};
    };
    // No list of sites follows the first sentence here, so it never ends in a colon.
    return {Sentence{whereTillsAre(in).replace(u':', u'.'), 1}, line(firstLimitName(in), firstLimit),
            If{hasSecondLimit, line(secondLimitName(in), secondLimit)}};
}

QList<Record> limitedSubTills(const Inputs &in)
{
    QList<Record> sites = subTills(in);
    // A limit of 0 takes the site out of the text, as the hint on the page announces. The heading
    // above the sites depends on this same filtered list, so it can't stand without entries.
    sites.removeIf([](const Record &site) { return site.number("zaro") == 0; });
    return sites;
}

bool hasLimitedSubTills(const Inputs &in)
{
    return !limitedSubTills(in).isEmpty();
}

Outline drivers()
{
    // Doesn't check whether there is a driver at all; both callers place it under fuvvan = 2.
    return memos({"szmod", "elsz1", "elsz2", "elszfm"});
}

Outline excess()
{
    return {lineEnd(), memos({"pszab.zaro2", "pszab.zaro3", "pszab.zaro4"})};
}

Outline singleTill()
{
    // With a single till there is no list of tills with a card reader, only the memo. The list
    // belongs to the branch for several tills in nyp04() and sz04().
    return {memos({"em1", "em2"}), If{is("ko", 2), Memo{"kom"}}};
}

// The print lines

Outline siteLines(const Inputs &in)
{
    // Each address fills 60 characters and the amount ten, which keeps the amounts in one column.
    // rightJustified() doesn't cut by default, so a longer address pushes its amount to the right.
    Outline lines;
    for (const Record &site : limitedSubTills(in))
        lines.emplace_back(
            Sentence{cell(site, "cim").rightJustified(60) + rightAligned(site.value("zaro")) + " Ft", 1});
    return lines;
}

/// The names stand right-aligned before the amounts; a name too long for the print line goes on in the lines above.
Outline changeLines(const Inputs &in)
{
    const QString tail = " pénztár:";
    const qsizetype room = lapsz - tail.size() - 10; // the amount is ten characters wide
    // The column is two wider than the longest name but never wider than room. If lapsz were 80,
    // room would be 80 - 9 - 10 = 61: a longest name of 14 gives a width of 16, one of 70 gives
    // 61.
    const qsizetype width = std::min(longest(rowsOf(in, "valtop", "penztar"), "penztar") + 2, room);
    return {lineForEach("valtop", "penztar", [=](const Record &row) {
        QStringList lines = wrapped(cell(row, "penztar"), room);
        for (QString &line : lines)
            line = line.rightJustified(width);
        // The pieces of a wrapped name are joined first, so the tail and the amount follow the
        // last piece only.
        return lines.join(crlf) + tail + rightAligned(row.value("ossz"));
    })};
}

// clang-format off
Outline nyp04()
{
    const auto reader = [](const Record &row) { return "  " + cell(row, "penztar"); };

    // The outline is built without inputs, so parts that depend on them are passed as functions in
    // Computed or put under a condition. hasRows() names the same list and field as the lines
    // below it, which ties each lead-in to its rows.
    return {
        If{is("fuvvan", 2),
           lineEnd(),
           Sentence{"P é n z k e z e l é s s e l   m e g b í z o t t   t e r í t ő  f u v a r o k ", 1},
           Sentence{"e l s z á m o l t a t á s a"},
           drivers()},

        lineEnd(), Sentence{indented(22, "HÁZIPÉNZTÁRI ZÁRÓÁLLOMÁNY MÉRTÉKE"), 3},
        Tight{"pszab.zaro1"}, lineEnd(),
        Computed{limits},
        If{hasLimitedSubTills, Sentence{limitsBySite, 1}, Computed{siteLines}},
        excess(),

        If{is("kerd.boltip", 2),
           lineEnd(), Sentence{"B o l t i   p é n z t á r"},
           If{is("psz", 1), singleTill()},
           If{is("psz", 2),
              Memo{"tm1"},
              If{hasRows("valtop", "penztar"), Sentence{changeByTill, 1}, Computed{changeLines}, lineEnd()},
              memos({"tm2", "tm3"}),
              If{is("ko", 2),
                 If{hasRows("kartyao", "penztar"), Sentence{tillsWithReader, 1}, lineForEach("kartyao", "penztar", reader), lineEnd()},
                 Memo{"kom"}}}},
    };
}
// clang-format on

// The rich text

QList<QStringList> siteRows(const Inputs &in)
{
    QList<QStringList> rows;
    for (const Record &site : limitedSubTills(in))
        rows.append({cell(site, "cim"), amount(site.value("zaro"))});
    // Uses amount() and not rightAligned(), since here the table column does the aligning.
    return rows;
}

// clang-format off
Outline sz04()
{
    const auto change = [](const Record &row) { return QStringList{cell(row, "penztar"), amount(row.value("ossz"))}; };
    const auto reader = [](const Record &row) { return QStringList{cell(row, "penztar")}; };

    // Keeps the order and conditions of nyp04(), but nothing enforces this: a part added to one
    // rendering must be added to the other by hand, unless it goes into a shared outline.
    return {
        If{is("fuvvan", 2), boldHeading(0, "Pénzkezeléssel megbízott terítő fuvarok elszámoltatása"), TextRun(drivers())},

        largeHeading(2, formats::chapter, "2. Házipénztári záróállomány mértéke"),
        TextRun{Tight{"pszab.zaro1"}},
        TextRun{lineEnd(), Computed{limits}},
        If{hasLimitedSubTills,
           Gap{1}, words(limitsBySite, 1),
           RichTable{{{"Telephely címe"}, {"Zárár utáni pénzkészlet maximális értéke", TableCell::Right}}, siteRows}},
        TextRun(excess()),

        If{is("kerd.boltip", 2),
           Gap{1}, boldFormat, words("Bolti pénztár"), Gap{2}, bodyFormat,
           If{is("psz", 1), TextRun(singleTill())},
           If{is("psz", 2),
              Topic{TextRun{Memo{"tm1"}}},
              If{hasRows("valtop", "penztar"),
                 words(changeByTill, 1),
                 RichTable{{{"Pénztár"}, {"Váltópénz", TableCell::Right}}, rowForEach("valtop", "penztar", change),
                           {.width = 7000, .indent = 1000, .edges = {6000, 8000}}},
                 Gap{1}},
              TextRun(memos({"tm2", "tm3"})),
              If{is("ko", 2),
                 If{hasRows("kartyao", "penztar"),
                    words(tillsWithReader, 1),
                    RichTable{{{"Pénztár"}}, rowForEach("kartyao", "penztar", reader),
                              {.width = 5000, .indent = 2000, .edges = {7000}}},
                    Gap{1}},
                 TextRun{Memo{"kom"}}}},
           words("")},
    };
}
// clang-format on

} // namespace

Chapter p04fb()
{
    // payingInExcess() depends on the arrangement of tills as well as on pszab.bef, yet on the
    // pages only pszab.bef proposes it anew; hence the filling at opening. The tick
    // driverJustNamed only steers the pages and is listed as unstored.
    return framed({
        .form = "p04fb",
        .caption = "Általános pénzkezelési szabályok   /    3",
        .code = "7401",
        .answerTable = "fuvbolt",
        .previewMemo = "szfb.ny1",
        .templates = "p04sz",
        .atOpening = fills("pszab.zaro3"),
        .unstored = {driverJustNamed},
        .pages = pages(),
        .outline = renderings(nyp04(), sz04()),
    });
}
