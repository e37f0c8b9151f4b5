/*
 * Describes the chapter on the document order: the pages of its editor, the texts proposed for
 * them and the outline that arranges the finished texts in the document. Pages and outline meet in
 * the memo names: a page fills a memo such as szov5, and the outline prints the memo of that name.
 * Answers on the pages choose or rebuild the proposals in between.
 */
#include "accounting.h"
#include "common.h"
#include "shell/text.h"

using namespace accounting;
using namespace chapter;
using namespace outline;

namespace {

// The pages and the outline share these headings, so a change here reaches both the editor and the
// document's rich titles. The titles typed out letter by letter or in capitals in nybiz1() do not
// follow and have to be changed there by hand.
const QString chapterName = "Bizonylati rend";
const QString requirementsHeading = "Bizonylatkészítési és rögzítési követelmények";
const QString processingHeading = "Bizonylatok feldolgozási rendjére vonatkozó előírások";
const QString documentsHeading = "Számviteli bizonylatok";
const QString conceptHeading = "Számviteli bizonylat fogalma";
const QString formHeading = "Könyvviteli elszámolást alátámasztó bizonylatok alaki és tartalmi követelményei";
const QString accountabilityHeading = "Szigorú számadási kötelezettség";
const QString keepingHeading = "Bizonylatok megőrzése";

// Serves as the label of the tick l42 and as its phrase in the proposed sentence, so the two read
// alike.
const QString byEndOfNextMonth = "legkésőbb a tárgynegyedévet követő hó végéig";

// Proposals

QString recordingDeadline(const Inputs &in)
{
    // The phrases for l41 and l42 stand between the two halves of template 05. The phrase for l41
    // is fuller than its label on the page, "legalább negyedévenként" against "negyedévenként", so
    // the two are kept apart on purpose of wording and are changed separately.
    return in.text("05", 1) + listOf(in, {{"l41", "legalább negyedévenként"}, {"l42", byEndOfNextMonth}}, ", ", " ")
           + in.text("05", 2);
}

QString conceptOfDocument(const Inputs &in)
{
    // Only answer 2, that foreign-language documents are accepted, adds the second paragraph on a
    // new line. Answer 1 and a question not yet answered both give the first paragraph alone.
    return in.text("06", 1) + (in.answer("v5") == 2 ? crlf + in.text("06", 2) : "");
}

// Pages

Page freePage(const QString &memo)
{
    // The text has no proposal, so what it holds comes from the user. A further free page also
    // needs its memo in the outline, where szov(12, 14) gathers the present ones.
    return {Hint{"Szabadon kitölthető!"}, Text{memo}};
}

// clang-format off
std::vector<Page> pages()
{
    const QString mindTheDates = "Vegye figyelembe a Könyvvezetési kötelezettségnél megadott egyeztetési időpontokat!";

    // Memos and template keys share their numbers here, szov8 taking key 08, but the questions are
    // numbered one lower: v5 rebuilds szov6 and v7 rebuilds szov8. A rule must name the memo, not
    // the number of its question.
    return {
        Page{Heading{"BIZONYLATI REND"}, Law{"Sztv. 165. § (1)-(2)"},
             Subheading{"BIZONYLATI ELV ÉS BIZONYLATI FEGYELEM"},
             Subheading{requirementsHeading},
             Text{"szov2", stored("02")}},

        Page{Heading{"Szabályszerű bizonylat"}, Law{"Sztv. 165. § (2)"},
             Text{"szov3", stored("03")}},

        Page{Heading{processingHeading}, Law{"Sztv. 165. § (3) a)"},
             Text{"szov4", stored("04")}.note("Javítsa a dátumot, ha szükséges!").note(mindTheDates)},

        Page{Heading{"Bizonylatok feldolgozási rendjére vonatkozó szabályok (folytatás)"},
             Law{"Sztv. 165. § (3) b)"}, Law{"Sztv. 165. § (4)"},
             Prompt{"Az egyéb gazdasági műveletek, események bizonylatainak adatait a gazdasági műveletek, események "
                    "megtörténte után, "},
             Ticks{{{"l41", "negyedévenként  "}, {"l42", byEndOfNextMonth + " "}}, rebuilds("szov5")},
             Prompt{"kell a könyvekben rögzíteni. "},
             Text{"szov5", recordingDeadline}.note(mindTheDates)},

        Page{Heading{documentsHeading}, Law{"Sztv. 166. § (1)-(3)"},
             Subheading{conceptHeading},
             Line{Prompt{"Idegen nyelvű számla vagy bizonylat kerül befogadásra?"},
                  Choice{"v5", {"1.  Nem", "2.  Igen"}, rebuilds("szov6")}.onLeaving().across()},
             Text{"szov6", conceptOfDocument}},

        Page{Heading{formHeading}, Law{"Sztv. 167. § (1)"},
             Text{"szov7", stored("07")}},

        Page{Heading{"Számla aláírása"}, Law{"Sztv. 167. § (3)"},
             Line{Prompt{"A számlát kötelező aláírni?"}, Choice{"v7", {"1.  Igen", "2.  Nem"}, rebuilds("szov8")}.across(),
                  When{is("v7", 1), Hint{"Sorolja fel a számla aláírására jogosultakat!"}}},
             Text{"szov8", byAnswer("v7", "08")}},

        Page{Heading{accountabilityHeading}, Law{"Sztv. 168. §"},
             Text{"szov9", stored("09")}},

        Page{Heading{keepingHeading}, Law{"Sztv. 169. §"},
             Text{"szov10", byReport("10")}.note(longText)},

        Page{Law{"Sztv. 14. § (12)"}, Law{"Sztv. 161. § (4)"}, Law{"Sztv. 20. § (6)"},
             Text{"szov11", stored("11")}},

        freePage("szov12"),
        freePage("szov13"),
        freePage("szov14"),
    };
}

// Outline

Outline nybiz1()
{
    // The document does not follow the page breaks of the editor. szov7 and szov8 come from two
    // pages but run on under one title, as do szov2 with szov3 and szov4 with szov5, so page
    // headings such as "Számla aláírása" are not printed. szov11 to szov14 follow without a title.
    // A memo added to the pages reaches the document only once it is named here.
    return {
        Title{spaced("BIZONYLATI REND", {.before = 2, .indent = 23, .after = 3, .blankAtEnd = true}), chapterName,
              formats::chapter, 2},

        spacedTitle("Bizonylati elv és bizonylati fegyelem", {.indent = 2, .after = 3}, formats::centred, 2),
        // Written out, as ritkit would space the colon.
        Topic{Title{"B i z o n y l a t k é s z í t é s i   é s   r ö g z í t é s i" + breaks(1)
                    + "k ö v e t e l m é n y e k: " + breaks(2), requirementsHeading},
              Body{Memo{"szov2"}, Memo{"szov3"}}},
        Topic{spacedTitle(processingHeading, {.after = 2}),
              Body{Memo{"szov4"}, Memo{"szov5"}}},

        spacedTitle(documentsHeading, {.before = 1, .indent = 15, .after = 3}, formats::centred, 2),
        Topic{spacedTitle(conceptHeading, {.after = 2}, formats::left, 2),
              Body{Memo{"szov6"}}},
        // Written out, for its hyphen and its doubled blanks.
        Topic{Title{"K ö n y v v i t e l i  e l s z á m o l á s t  a l á t á m a s z t ó  b i -" + breaks(1)
                    + "z o n y l a t   a l a k i   é s   t a r t a l m i  k ö v e t e l m é n y e i" + breaks(2), formHeading},
              Body{Memo{"szov7"}, Memo{"szov8"}}},

        Topic{spacedTitle(accountabilityHeading, {.indent = 7, .after = 2}, formats::centred, 2),
              Body{Memo{"szov9"}}},

        Topic{Title{spaced("A bizonylatok megőrzése", {.indent = 15, .after = 2}), keepingHeading, formats::centred, 2},
              Body{Memo{"szov10"}}},

        Body{Topic{Sentence{"", 1}, Memo{"szov11"}}, memos(szov(12, 14))},
        PageBreak{},
    };
}
// clang-format on

} // namespace

// The preview is kept from taking the focus in both editions, unlike in the reporting obligation,
// where the edition decides.
Chapter bizrend()
{
    return {
        .form = "bizrend",
        .caption = chapterName,
        .code = "9101",
        .answerTable = "szbiz",
        .previewMemo = "szszb.s100",
        .templates = "biz",
        .previewTakesFocus = [](const Inputs &) { return false; },
        .pages = pages(),
        .outline = nybiz1(),
    };
}
