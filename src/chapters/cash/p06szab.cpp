/*
 * Builds a chapter on money held in bank accounts: who may dispose of it and how, how cash is
 * withdrawn, how bank cards are settled, and who is responsible. Answers from the kerd fields,
 * some of them not asked here, decide whether cards and the director's responsibility come up at
 * all. Print lines and rich text share the wording of ways, cards and responsibility, but lay out
 * the lists of persons and cards in their own manner.
 */
#include "cash.h"

#include "common.h"
#include "shell/text.h"

using namespace cash;
using namespace chapter;
using namespace outline;

namespace {

// What the pages and the text both say

const QString turnoverHeading = "A bankszámlán történő pénzforgalom";
const QString responsibilityHeading = "A pénzkezelés felelősségi szabályai";
const QString cardUsers = "Bankkártyát használnak:";

// Used for the memo fel2 on the page and in the text alike, so a stored fel2 stays out of the text
// whenever its page doesn't offer it.
const Condition directorHandlesCash = is("kerd.megbizott", 3);

// clang-format off
Checklist waysOfDisposal()
{
    return {{{"r1", "írásban, átutalási megbízás kitöltésével"},
             {"r2", "távközlési eszközön keresztül szóban"},
             {"r3", "távközlési eszközön keresztül elektronikusan"},
             {"r4", "számítógép útján elektronikusan"}},
            "r5", "rendk"};
}

Checklist waysOfWithdrawal()
{
    // The card entry is disabled when kerd.bankkartya is 1 and then shows a caption giving the
    // reason. Disabling alone doesn't untick f2, which is why p06szab() clears it at opening. The
    // fields are not in numerical order: f4 is a fixed entry, while f3 stands where r5 does in the
    // list above.
    return {{{"f1", "készpénzfelvételi csekk útján"},
             {.field = "f2", .caption = "bankkártyával", .enabledIf = isNot("kerd.bankkartya", 1),
              .disabledCaption = "bankkártyával    (A bevezetőben nem pipálta ki a bankkártyahasználatot)"},
             {"f4", "személyesen a bankfiókban"}},
            "f3", "kpfel"};
}

// Pages

std::vector<Page> pages()
{
    // Shared by the lists of persons and of cards, so both keep the account number in a field
    // named szszam.
    const List::Column account{"Számlaszám", accountBox("szszam")};

    // The card page is open for anything but kerd.bankkartya = 1, whereas the outlines print cards
    // only for 2. kerd.elszell is asked on that page and its three answers match the three
    // sentences in useOfCards().
    return {
        Page{Heading{"A készpénzben és a bankszámlán tartott pénzeszközök közötti forgalom"},
             proposed("kpbank", stored("01"))},

        Page{Heading{turnoverHeading},
             proposed("bank", stored("02")).enter("bankok2"),
             Prompt{"A bankszámlák elektronikus kezelésére jogosultak:"},
             List{"bankok2", {account, {"Rendelkezésre  jogosult neve", Box{"nev"}.selectedOnEntry()},
                              {"Aláírásra ", Box{"alair"}}, {"Elektronikus kezelésre", Box{"elektro"}}}}.keyedBy("nev").up("bank")},

        Page{First{doneButton},
             Aligned{Line{Prompt{"A bankszámla feletti rendelkezés a hitelintézettel kötött megállapodás szerint történhet:"}},
                     waysOfDisposal().controls("Bankszámlák feletti rendelkezés egyéb módja"),
                     Line{Prompt{"Bankszámláról készpénzfelvétel történhet:"}},
                     waysOfWithdrawal().controls("Bankszámláról való készpénzfelvétel egyéb módja")}},

        Page{NeededIf{isNot("kerd.bankkartya", 1)},
             proposed("bankk", stored("03")).enter("kerd.elszell"),
             Prompt{"A bankkártyák elszámolását "},
             question("kerd.elszell", {"1. az ügyvezető ellenőrzi.", "2. a könyvelő ellenőrzi.", "3. pénztáros ellenőrzi."}),
             Prompt{cardUsers},
             List{"bkartya", {account, {"Kártyaszám", Box{"kartyasz"}.selectedOnEntry()}, {"Név", Box{"nev"}}}}
                 .showing(5).up("bankk")},

        Page{Heading{responsibilityHeading},
             proposed("fel1", stored("04")),
             When{directorHandlesCash, proposed("fel2", stored("05"))}},
    };
}

// What both renderings say

Outline ways()
{
    return {
        waysOfDisposal().lines("A bankszámla feletti rendelkezés a hitelintézettel kötött megállapodás szerint történik:"),
        waysOfWithdrawal().lines("A bankszámláról készpénzfelvétel történhet:"),
    };
}

Outline useOfCards()
{
    // The three conditions exclude each other, so at most one sentence about the checker appears,
    // and none while the question is open.
    return {
        Tight{"bankk"},
        If{is("kerd.elszell", 1), Sentence{"Az elszámolást az ügyvezető ellenőrzi.", 1}},
        If{is("kerd.elszell", 2), Sentence{"Az elszámolást a könyvelő ellenőrzi.", 1}},
        If{is("kerd.elszell", 3), Sentence{"Az elszámolást a pénztáros ellenőrzi.", 1}},
        lineEnd(),
    };
}
// clang-format on

Outline responsibility()
{
    return {Memo{"fel1"}, If{directorHandlesCash, Memo{"fel2"}}};
}

// The print lines

/// The persons who have this right over the accounts.
Computed entitled(const QString &right, const QString &leadIn)
{
    // Both arguments are copied into the closure, since it runs only when the outline is rendered
    // with inputs.
    return {[=](const Inputs &in) {
        Outline lines;
        // A person with both rights appears under both calls in nyp06(), and one with neither
        // right appears in no list.
        for (const Record &row : rowsOf(in, "bankok2", "nev")) {
            if (row.flag(right))
                lines.emplace_back(Sentence{"  " + accountNumber(row) + "    " + row.padded("nev"), 1});
        }
        // The lead-in is added only once a line has been found. If two persons are stored and one
        // may sign, the result is the lead-in, one line and a line end; if none may, the outline
        // is empty.
        return lines.empty() ? lines : Outline{Sentence{leadIn, 1}, lines, lineEnd()};
    }};
}

/// The columns of the card table stay under its heads; a long name goes on under its first word.
QString cardLine(const Record &row)
{
    // Account and card number are passed with their padding as the fixed part, and the name
    // separately, so that hanging() knows the column at which further lines of the name begin.
    return hanging(" " + accountNumber(row) + " " + row.padded("kartyasz") + " ", row.text("nev"));
}

// clang-format off
Outline nyp06()
{
    // The blanks in the card heads are matched by hand to the columns of cardLine(); change them
    // together. The rule below has lapsz - 1 signs after an indent of one, which makes it lapsz
    // wide.
    return {
        Topic{lineEnd(),
              Sentence{indented(2, "A   K É S Z P É N Z B E N   É S   B A N K S Z Á M L Á N   T A R T O T T"), 1},
              Sentence{indented(9, "P É N Z E S Z K Ö Z Ö K   K Ö Z Ö T T I   F O R G A L O M")},
              Memo{"kpbank"}},

        lineEnd(), Sentence{indented(5, "A   B A N K S Z Á M L Á N   T Ö R T É N Ő   P É N Z F O R G A L O M")},
        Memo{"bank"},
        ways(),
        entitled("alair", "A bankszámlák felett aláírásra jogosultak:"),
        entitled("elektro", "A bankszámla elektronikus kezelésére jogosultak:"),
        If{is("kerd.bankkartya", 2),
           useOfCards(),
           If{hasRows("bkartya", "szszam"),
              Sentence{cardUsers},
              Sentence{indented(7, "Bankszámlaszám") + indented(8, "Bankkártya száma") + indented(12, "Név  "), 1},
              Sentence{indented(1, QString(lapsz - 1, u'=')), 1},
              lineForEach("bkartya", "szszam", cardLine), lineEnd()}},

        lineEnd(), Sentence{indented(3, "A  P É N Z K E Z E L É S   F E L E L Ő S S É G I   S Z A B Á L Y A I")},
        responsibility(),
    };
}
// clang-format on

// The rich text

QStringList personCells(const Record &row)
{
    // Unlike the print lines, the table has one row per person with the rights gathered in a cell.
    // Both rights give "aláírás, elektronikus számlakezelés"; a person without rights is still
    // listed, with an empty cell.
    QStringList rights;
    if (row.flag("alair"))
        rights.append("aláírás");
    if (row.flag("elektro"))
        rights.append("elektronikus számlakezelés");
    return {withoutEdgeBlanks(accountNumber(row)), cell(row, "nev"), rights.join(", ")};
}

QStringList cardCells(const Record &row)
{
    // The padding of the account number serves the print columns only, so it is trimmed for the
    // table cell.
    return {withoutEdgeBlanks(accountNumber(row)), cell(row, "kartyasz"), cell(row, "nev")};
}

// clang-format off
Outline sz06()
{
    const RichTable::Column account{"Bankszámlaszám", TableCell::Left};

    // The persons form a single table here, where nyp06() prints one list per right. Cells from
    // personCells() and cardCells() must keep the order of the column heads, since they are
    // matched by position.
    return {
        Topic{largeHeading(2, titleFormat, "A készpénzben és bankszámlán tartott pénzeszközök közötti forgalom"),
              TextRun{Memo{"kpbank"}}},

        largeHeading(2, titleFormat, turnoverHeading),
        Topic{TextRun{Memo{"bank"}}},
        TextRun(ways()),
        If{hasRows("bankok2", "nev"),
           words("A bankszámlák felett rendelkezési jogosultak:", 1),
           RichTable{{account, {"Jogosult neve"}, {"Jogosultság"}}, rowForEach("bankok2", "nev", personCells)},
           Gap{1}},
        If{is("kerd.bankkartya", 2),
           TextRun(useOfCards()),
           If{hasRows("bkartya", "szszam"),
              words(cardUsers, 1), RichTable{{account, {"Kártyaszám"}, {"Név"}}, rowForEach("bkartya", "szszam", cardCells)}},
           Gap{1}},

        largeHeading(2, titleFormat, responsibilityHeading),
        TextRun(responsibility()),
    };
}
// clang-format on

} // namespace

Chapter p06szab()
{
    // With kerd.bankkartya = 1 the tick f2 is cleared at opening. A tick left from a time when
    // cards were in use would otherwise remain set behind the disabled control and could name
    // cards among the ways of withdrawal.
    return framed({
        .form = "p06szab",
        .caption = "Bankszámlán történő pénzforgalom",
        .code = "7601",
        .answerTable = "bankforg",
        .previewMemo = "szszab2.ny2",
        .templates = "p06sz",
        .atOpening = when(is("kerd.bankkartya", 1), setsTicks({"f2"}, false)),
        .pages = pages(),
        .outline = renderings(nyp06(), sz06()),
    });
}
