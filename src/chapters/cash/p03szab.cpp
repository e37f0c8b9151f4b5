/*
 * Builds the chapter on the duties of those who handle cash and on keeping the records. Here the
 * pages chiefly offer ready texts, many of them chosen by the answer to a question, which the user
 * may then edit. cashierDuties() and records() gather the edited memos in order, leaving out those
 * whose condition fails, and both renderings, nyp03 and sz03, wrap the same two outlines in their
 * own headings. Some conditions rest on answers asked in p02szab.cpp, such as kerd.megbizott and
 * kerd.egyebvane.
 */
#include "cash.h"

#include "chapters/editor/draft.h"
#include "common.h"

using namespace cash;
using namespace chapter;
using namespace outline;

namespace {

// What the pages and the text both say

const QString deputyDuties = "Pénztár helyettes feladatai";
// Heads the page and the section of the rich text. The print lines have a spaced-out heading of
// their own, which does not follow a change made here.
const QString keepingRecords = "Pénztári nyilvántartások vezetése";
const QString rounding = "Kerekítés elszámolása";
// Begins in the middle of a sentence, as the amount comes first: a box on the page, the formatted
// value in banknoteChecks().
const QString fromThisNoteUp = "Ft-os és az a feletti bankjegyek valódiságát köteles a készülékkel ellenőrizni.";
// First part of a sentence that goes on in worthMoreThan. It is cut in two because the page shows
// this part on a line by itself.
const QString foreignNotes =
    "Kötelező az ellenőrzés olyan címletű valuta bankjegyek esetében is, amelyeknek értéke - az előző év";
// Stops just before the amount, so that the page can place the box for ertek2 and the text its
// value, each followed by "Ft-ot."
const QString worthMoreThan = "december 31-én érvényes MNB árfolyamon Ft-ra átszámítva - meghaladja a";

// True for the one answer that names a deputy and a controller beside the cashier. It governs
// their pages and their sections in both renderings, so the two roles come and go together.
const Condition hasDeputyAndController = is("kerd.megbizott", 1);
// Decides about the text on backups, and is also called directly in roundingPerVoucher().
const Condition vouchersByComputer = is("kerd.bizonylat", 2);

// Proposals and rules

QString roundingPerVoucher(const Inputs &in)
{
    // Depends on kerd.bizonylat, which is asked on an earlier page than the rounding. That is why
    // the rule on that question also proposes pker3 again, but only while pker2 is 1, the one
    // answer that uses this text.
    return in.text("19", vouchersByComputer(in) ? 1 : 2);
}

// The third way of reporting needs a description from the user, so the note asks for it; the other
// answers get the usual editing hint.
QString cashReportHint(const Inputs &in)
{
    return in.answer("kerd.jelentes") == 3 ? "Egészítse ki! Írja le, milyen módon (kézzel írott papíron, Excel "
                                             "táblázatban stb.) készíti a nyilvántartást!"
                                           : editingHint;
}

/// Foreign notes are checked from the same value as forint notes, until they are given one of their own.
void shareThreshold(Draft &draft)
{
    // Runs on leaving the box for ertek. With ertek2 at 0 and 10000 entered, ertek2 becomes 10000
    // too; changing ertek to 20000 later leaves ertek2 at 10000, because it is no longer 0.
    if (draft.in().answer("ertek2") == 0)
        draft.set("ertek2", draft.in().value("ertek"));
}

// clang-format off
std::vector<Page> pages()
{
    // Lists given to chosenBy follow the order of the options in their question, so the two have
    // to be changed together. For pj, options 1 and 3 of kerd.bizonylat share one version, and
    // only the computer program has its own. That question sits pages before pj, hence its rule
    // names pj as well as pe4.
    return {
        Page{Heading{"A pénztár kezelésével megbízottak feladatai"}, Subheading{"A pénztáros feladatai"},
             proposed("pe1", stored("01")),
             proposed("pe2", stored("02")).afterProposal("pe1")},

        Page{proposed("pe3", stored("03")).enter("kerd.bizonylat"),
             Prompt{"Pénztári bizonylatok kiállításának módja"},
             Choice{"kerd.bizonylat", {"1. nyomtatványon", "2. számítógépes programmal",
                                       "3. csak akkor kell kiállítania, ha más bizonylat nem áll rendelkezésére"},
                    proposes("pe4") + proposes("pj") + when(is("pker2", 1), proposes("pker3"))}.keepingFocus(),
             proposed("pe4", chosenBy("kerd.bizonylat", {stored("04", 1), stored("04", 2), stored("04", 3)}))
                 .up("kerd.bizonylat").afterProposal("pe3").afterClearing("pe3")},

        Page{proposed("pe5", stored("05")).enter("jegyell"),
             Prompt{"Bankjegyellenőrző készülék van a pénztárban?"},
             question("jegyell", {"1. nem", "2. igen"}),
             When{is("jegyell", 2),
                  Line{Prompt{"A pénztáros  "}, Box{"ertek"}.onLeaving(shareThreshold), Prompt{fromThisNoteUp}},
                  When{is("kerd.valutap", 2),
                       Prompt{foreignNotes},
                       Line{Prompt{worthMoreThan}, Box{"ertek2"}, Prompt{"Ft-ot."}}}},
             When{hasDeputyAndController,
                  Subheading{deputyDuties},
                  proposed("ph", stored("06")).up("jegyell").afterClearing("pe5")}},

        Page{NeededIf{hasDeputyAndController}, Subheading{"A pénztárellenőr feladatai:"},
             proposed("pe", stored("07"))},

        Page{Heading{keepingRecords}, First{"kerd.jelentes"},
             Prompt{"Pénztárjelentés elkészítésének módja"},
             Choice{"kerd.jelentes", {"1. nyomtatványon", "2. számítógépes programmal", "3. egyéb módon."},
                    proposes("pn1")}.keepingFocus(),
             Text{"pn1", chosenBy("kerd.jelentes", {stored("17", 1), stored("17", 2), stored("17", 3)})}
                 .note(cashReportHint).up("kerd.jelentes"),
             proposed("pn2", stored("08", 1)),
             proposed("pn3", stored("08", 2))},

        Page{Subheading{rounding},
             proposed("pker1", stored("18"))},

        Page{First{"pker2"},
             Prompt{"A kerekítés elszámolása "},
             Choice{"pker2", {"1. bizonylatonként történik.", "2. naponta történik.", "3. hetente történik.",
                              "4. havonta történik."}, rebuilds("pker3")},
             proposed("pker3", chosenBy("pker2", {roundingPerVoucher, stored("20", 1), stored("20", 2), stored("20", 3)}))
                 .up("pker2")},

        Page{proposed("pn4", stored("09")).up(doneButton).enter("pkb"),
             Prompt{"Bevétel és annak elszámolása pénztáron kívül előfordul-e?"},
             Hint{"(ügyvezető, külső munkatárs, bizományos által beszedett pénzek, ügynökök, árut szállító gépkocsivezetők)"},
             question("pkb", {"1. nem", "2. igen"}),
             When{is("pkb", 2),
                  proposed("pk1", stored("10")).up("pkb"),
                  Text{"pk2"}.note("Hogyan történik a pénzbeszedés és elszámolás? Írja le részletesen!"),
                  Hint{"Terítő fuvarok elszámolásával és bolti pénztár kezelésével a következő szakaszban részletesen "
                       "foglalkozunk! Ebben az esetben hagyja üresen!"}}},

        Page{proposed("pk3", stored("11")).enter("pz"),
             Prompt{"Pénztárzárás időpontja"},
             Choice{"pz", {"1. pénztári órák befejeztével", "2. hónap végén"}, proposes("pz1")}.keepingFocus(),
             proposed("pz1", chosenBy("pz", {stored("12", 1), stored("12", 2)})).up("pz").afterClearing("pk3"),
             proposed("pz2", stored("13")).share(4)},

        Page{Subheading{"Bizonylatok javítása"},
             proposed("pj", chosenBy("kerd.bizonylat", {stored("14", 1), stored("14", 2), stored("14", 1)}))
                 .afterProposal("po").afterClearing("po"),
             Subheading{"Bizonylatok megőrzése"},
             proposed("po", stored("15")).enter("pszab.pm1"),
             When{vouchersByComputer,
                  Prompt{"Számítógéppel vezetett pénztárnál  mentést kell készíteni"},
                  question("pszab.pm1", {"1. minden pénztári nyitvatartási nap után",
                                         "2. hét utolsó pénztári nyitvatartási napján"}, proposes("pm")),
                  proposed("pm", chosenBy("pszab.pm1", {stored("16", 1), stored("16", 2)})).up("pszab.pm1").afterClearing("po")}},
    };
}
// clang-format on

// What both renderings say

QString banknoteChecks(const Inputs &in)
{
    // Used only when jegyell is 2, so the first sentence may take the device for granted.
    QString text = "A pénztárban bankjegyellenőrző készülék van. ";
    // Without a threshold the duty is stated for banknotes in general, as the other wording would
    // lack its amount.
    if (in.answer("ertek") > 0)
        text += "A pénztáros " + amount(in.value("ertek")) + " " + fromThisNoteUp + " ";
    else
        text += "A pénztáros a bankjegyek valódiságát köteles a készülékkel ellenőrizni. ";
    // Needs both dealing in foreign currency and a value of its own. An ertek2 filled in by
    // shareThreshold() is therefore not printed unless kerd.valutap is 2.
    if (in.answer("kerd.valutap") == 2 && in.answer("ertek2") > 0)
        text += foreignNotes + " " + worthMoreThan + " " + amount(in.value("ertek2")) + " Ft-ot. ";
    return text;
}

// clang-format off
Outline cashierDuties()
{
    // The text pe3 is offered on its page in any case, but it gets into the outline only when the
    // till holds something besides money.
    return {
        memos({"pe1", "pe2"}),
        If{is("kerd.egyebvane", 2), Memo{"pe3"}},
        memos({"pe4", "pe5"}),
        If{is("jegyell", 2), Sentence{banknoteChecks}},
    };
}

// The conditions on pk1, pk2 and pm are the same as on the pages. A text written before the user
// changed the answer stays in its memo without being printed.
Outline records()
{
    return {
        memos({"pn1", "pn2", "pn3"}),
        Topic{Sentence{rounding + ":", 1}, memos({"pker1", "pker3"}), Plain{breaks(2)}},
        Memo{"pn4"},
        If{is("pkb", 2), memos({"pk1", "pk2"})},
        memos({"pk3", "pz1", "pz2", "pj", "po"}),
        If{vouchersByComputer, Memo{"pm"}},
    };
}

// The print lines

Outline nyp03()
{
    // The deputy's and the controller's sections stand under one condition, each heading directly
    // followed by its memo, so no heading is left without a text.
    return {
        lineEnd(),
        Sentence{"3. A   p é n z t á r   k e z e l é s é v e l   m e g b í z o t t a k ", 1},
        Sentence{"   f e l a d a t a i "},
        Sentence{"P é n z t á r o s   f e l a d a t a i"}, cashierDuties(),
        If{hasDeputyAndController,
           Sentence{"P é n z t á r   h e l y e t t e s   f e l a d a t a i"}, Memo{"ph"},
           Sentence{"P é n z t á r   e l l e n ő r   f e l a d a t a i"}, Memo{"pe"}},
        Sentence{"P é n z t á r i   n y i l v á n t a r t á s o k   v e z e t é s e"}, records(),
    };
}

// The rich text

Outline sz03()
{
    // Follows the order of nyp03(), so a section added to one of the two has to be added to the
    // other.
    return {
        boldFormat, Gap{1}, words("1.3. A pénztár kezelésével megbízottak feladatai"), Gap{2},
        words("Pénztáros feladatai"), bodyFormat, Gap{2}, TextRun(cashierDuties()),
        If{hasDeputyAndController,
           boldHeading(0, deputyDuties), TextRun{Memo{"ph"}},
           boldHeading(0, "Pénztár ellenőr feladata"), TextRun{Memo{"pe"}}},
        boldHeading(0, keepingRecords), TextRun(records()),
    };
}
// clang-format on

} // namespace

// Names the same answer table as p02szab(), while the form, the code, the preview memo and the
// templates are its own.
Chapter p03szab()
{
    return framed({
        .form = "p03szab",
        .caption = "Általános pénzkezelési szabályok   /    2",
        .code = "7301",
        .answerTable = "pszab",
        .previewMemo = "szszab.ny2",
        .templates = "p03sz",
        .pages = pages(),
        .outline = renderings(nyp03(), sz03()),
    });
}
