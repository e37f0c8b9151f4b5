/*
 * Describes the chapter on the reporting obligation, from the questions on its pages through the
 * proposed texts to the outline of the document. Proposals draw on the answers given here, on the
 * client's own data and on whether the report is a simplified one. The outline mixes the edited
 * memos with sentences composed from the answers. One set of pages and one outline serve both
 * editions, with Only2020 and Only2024 marking what belongs to one of them. Other chapters read
 * some of these answers too, so a change of field names or answer numbers reaches beyond this
 * chapter.
 */
#include "accounting.h"
#include "chapters/editor/draft.h"
#include "common.h"

using namespace accounting;
using namespace chapter;
using namespace outline;

namespace {

// The order is that of the konyvv answers: answer 1 is the first sentence, at index 0. The
// sentences are both the option labels and the printed text, so reordering them would give answers
// already stored another meaning.
const QStringList auditSentences{
    "A társaság köteles beszámolóját könyvvizsgálóval ellenőriztetni.",
    "A társaság nem köteles beszámolóját könyvvizsgálóval ellenőriztetni.",
    "A társaság beszámolóját könyvvizsgálóval ellenőrizteti.",
};
// This lead ends in a blank and the next one does not: yearSentence() appends its date directly,
// while unitSentence() puts a blank in between.
const QString yearLead = "A beszámolót a naptári évről ";
const QString unitLead = "A beszámolót világos és áttekinthető formában magyar nyelven kell elkészíteni, az adatokat";

// Proposals

QString sustainability(const Inputs &in)
{
    // The answers run on over two template keys. Answers 2 to 5 take texts 1 to 4 of key 17, and 6
    // and 7 take texts 1 and 2 of key 18: answer 5 gives text 4 of 17, answer 6 gives text 1 of
    // 18.
    const int answer = in.answer("v4");
    // Answer 1 asks for the section to be left out and 0 means no answer yet; both give an empty
    // text.
    if (answer < 2 || answer > 7)
        return {};
    return answer <= 5 ? in.text("17", answer - 1) : in.text("18", answer - 5);
}

// The choice comes from the client's data, not from a question on these pages: 1 takes the first
// text and any other number the second.
QString balanceSheet(const Inputs &in)
{
    return in.text("04", in.client.number("merleg") == 1 ? 1 : 2);
}

// The client's number is itself the number of the text, so ermod16 = 2 takes text 2 of key 05. Key
// 06 is appended because this edition has a single page for the statement; the 2020 edition keeps
// 06 on a page of its own, in szov6.
QString profitAndLoss(const Inputs &in)
{
    return in.text("05", in.client.number("ermod16")) + in.text("06");
}

// Works like profitAndLoss(), but from the older field ermod and without key 06, which follows on
// the next page.
QString profitAndLossBefore2016(const Inputs &in)
{
    return in.text("05", in.client.number("ermod"));
}

// A simplified report gets the first part alone; every other report has the second text of key 11
// joined to it.
QString notes3(const Inputs &in)
{
    return in.text("11") + (in.simplifiedReport() ? "" : in.text("11", 2));
}

// Left empty for a simplified report, which is what the notice on its page tells the user.
QString notes4(const Inputs &in)
{
    return in.simplifiedReport() ? "" : in.text("12");
}

/// Older programs left the audit question unanswered.
void answerAudit(Draft &draft)
{
    // Runs before the proposals, because szov12 is chosen by this answer: with 0, byAnswer() would
    // take the second text of key 15, and auditSentence() would print nothing. Answers 1 to 3 are
    // left as they are.
    if (draft.in().answer("konyvv") == 0)
        draft.set("konyvv", 1);
}

// Pages

Line yesOrNo(const QString &field, const QString &question, const Rule &rule = {})
{
    // The rule can be omitted, as for uzl and halasztott, where an answer calls for no text to be
    // proposed anew.
    return {Prompt{question}, Choice{field, {"1.  Igen", "2.  Nem"}, rule}.across()};
}

// clang-format off
std::vector<Page> pages()
{
    const QString balanceSheetHeading = "M é r l e g";
    const QString profitAndLossHeading = "E r e d m é n y k i m u t a t á s";

    // The same memo name can hold different content in each edition: szov4 is the sustainability
    // report in 2024 but the balance sheet in 2020, and szov5 the balance sheet or the profit and
    // loss statement. The outline has to branch in the same way, or a text would land under the
    // wrong heading. Template keys drift from the memo numbers as well: szov9 takes key 11, szov10
    // key 12, szov11 key 14 and szov12 key 15. For key 14 the texts are swround, the simplified
    // report taking text 2.
    return {
        Page{Heading{"B e s z á m o l á  s i   k ö t e l e z e t t s é g"}, Law{"Sztv. 153-154/B. §"}, Law{"Sztv. 8. §"},
             Text{"szov1", byReport("01")}.esc("konyvv").up("konyvv").enter("konyvv"),
             Choice{"konyvv", {"1.  " + auditSentences[0], "2.  " + auditSentences[1], "3.  " + auditSentences[2]},
                    proposes("szov12")}},

        Page{Law{"Sztv. 11. §"}, Law{"Sztv.   4. § (1)"}, Law{"Sztv. 14. § (4)"}, Law{"20. §"},
             Text{"szov2", byReport("02")}.esc("ev").up("ev").enter("ev"),
             Prompt{yearLead},
             Choice{"ev", {"1.  december 31-i fordulónappal", {"2.", Box{"dat12"}, "fordulónappal"}}},
             Prompt{"kell elkészíteni."},
             Prompt{unitLead},
             Choice{"penz", {"1.  ezer forintban kell megadni.",
                             "2.  millió forintban kell megadni.",
                             {"3.", Box{"deviza"}.keeping(), "devizanemben kell megadni."}}}},

        Page{Law{"Sztv. 3. § (6) 1."}, Law{"Sztv. 19. § (1)"}, First{"mdat2"},
             Line{Prompt{"Mérlegkészítés időpontja (hónap, nap): "}, Box{"mdat2"}},
             Text{"szov3", byReport("03")}.up("mdat2")},

        Page{Only2024, Heading{"Fenntarthatósági jelentés"}, First{"v4"},
             Choice{"v4", {"1.  ne szerepeljen ",
                           "2.  nem kötelezett",
                           "3.  Szt. 95/E. § (1) a) pontja alapján (értékhatárok) kötelezett",
                           "4. Szt. 95/E. § (1) b) pontja alapján (EGT szabályozott piac) kötelezett",
                           "5. Szt. 95/F. § szerinti mentesség kötelezett leányvállalat részére (magyar anyavállalat)",
                           "6. Szt. 95/F. § szerinti mentesség kötelezett leányvállalat részére (EU-s anyavállalat)",
                           "7. Szt. 95/F. § szerinti mentesség kötelezett leányvállalat részére (3. országbeli anyavállalat)"},
                    rebuilds("szov4")},
             When{is("v4", {3, 4}), Hint{"Hosszú szöveg, a felesleges részt törölje!"}},
             Text{"szov4", sustainability}.up("v4")},

        Page{Heading{balanceSheetHeading}, Law{"Sztv. 22. §"},
             In{Only2024, Text{"szov5", balanceSheet}},
             In{Only2020, Text{"szov4", balanceSheet}}},

        Page{Only2024, Heading{profitAndLossHeading}, Law{"Sztv. 71. § (5)"}, Law{"Sztv. 161. §"}, Law{"Sztv. 70. §"},
             Text{"szov6", profitAndLoss}},

        Page{Only2020, Heading{profitAndLossHeading}, Law{"Sztv. 70. §"},
             Text{"szov5", profitAndLossBefore2016}},

        Page{Only2020, Heading{"Eredménykimutatás/2"}, Law{"Sztv. 71. § (5)"}, Law{"Sztv. 161. §"},
             Text{"szov6", stored("06")}},

        Page{Heading{"Kérdések a fejezet szövegének előállításához:"}, First{"kulf"},
             Aligned{
                 yesOrNo("kulf", "Külföldi pénzértékben megadott követelések és kötelezettségek előfordulnak-e?", proposes("szov8")),
                 yesOrNo("uzl", "Üzleti vagy cégérték számítás előfordul-e?"),
                 yesOrNo("ertekh", "Az értékhelyesbítés intézményével él-e a társaság?", proposes("szov8")),
                 yesOrNo("allat", "Állatok vannak-e?", proposes("szov8")),
                 yesOrNo("visszair", "A visszaírást alkalmazza-e a társaság?", proposes("szov10")),
                 yesOrNo("osztfiz", "Év közben osztalékelőleg fizetést tervez-e a társaság?", proposes("szov12")),
                 In{Only2024, yesOrNo("halasztott", "Halasztott adó?")}}},

        Page{Heading{"K i e g é s z í t ő   m e l l é k l e t"}, Law{"Sztv. 88. §"}, Law{"Sztv. 90. §"}, Law{"Sztv. 96. § (5)"},
             Text{"szov7", stored("07")}.note(longText).note("Görgesse le a szöveget a teljes szöveg elolvasásához!")},

        Page{Heading{"Kiegészítő melléklet/2"},
             Law{"Sztv. 45. § (4)"}, Law{"Sztv. 46. § (2)"}, Law{"Sztv. 60. § (6)"}, Law{"90. § (4) a)-c) "},
             Text{"szov8", stored("08")}.note(longText)},

        Page{Heading{"Kiegészítő melléklet/3"}, Law{"Sztv. 68. § (1)"}, Law{"Sztv. 90. § (3) a)"}, Law{"Sztv. 92. § (1)"},
             Text{"szov9", notes3}},

        Page{Heading{"Kiegészítő melléklet/4 (éves beszámoló esetén)"},
             Law{"Sztv. 92. § (2)"}, Law{"Sztv. 90. § (1)"}, Law{"Sztv. 94. § (2)-(3)"},
             Text{"szov10", notes4}.notice({"Csak éves beszámoló esetén jelenik meg szöveg."})},

        Page{Heading{"Kiegészítő melléklet/5"}, Law{"Sztv. 93. § (1)"}, Law{"Sztv. 86. § (8)"}, Law{"Sztv. 93. § (3)-(5)"},
             Text{"szov11", byReport("14", 2, 1)}},

        Page{Heading{"K ö z b e n s ő   m é r l e g"}, Law{"Sztv. 21. §"},
             Text{"szov12", byAnswer("konyvv", "15")}},

        Page{Only2020, Heading{"Beszámoló ismételt közzététele"}, Law{"Sztv. 154. § (5)"},
             Hint{"2013. január 1-jétől hatálytalan az Sztv. 154. § (5) bekezdése, nincs ismételt közzététel."},
             Text{"szov13"}},
    };
}
// clang-format on

// Outline

QString auditSentence(const Inputs &in)
{
    // Answers count from 1 and the list from 0. With no answer the index is -1, for which value()
    // returns an empty string instead of failing.
    return auditSentences.value(in.answer("konyvv") - 1);
}

// Answer 1 prints the fixed date; any other takes the box as typed, so dat12 must carry its own
// ending: "június 30-i" gives "… évről június 30-i fordulónappal kell elkészíteni."
QString yearSentence(const Inputs &in)
{
    return yearLead + (in.answer("ev") == 1 ? "december 31-i" : in.typed("dat12")) + " fordulónappal kell elkészíteni.";
}

QString unitSentence(const Inputs &in)
{
    // The order matches the options of penz. Answer 3 with "EUR" in the box gives "EUR
    // devizanemben".
    const QStringList units{"ezer forintban", "millió forintban", in.typed("deviza") + " devizanemben"};
    const QString unit = units.value(in.answer("penz") - 1);
    // No answer yields an empty unit, and then the whole sentence is dropped rather than printed
    // with a hole in it.
    return unit.isEmpty() ? "" : unitLead + " " + unit + " kell megadni.";
}

QString preparationSentence(const Inputs &in)
{
    return "A mérlegkészítés időpontja: " + in.typed("mdat2");
}

// Adds the line breaks around the plain title, one before and three after, so callers pass the
// bare line. The rich title is passed on without breaks.
Topic topic(const QString &plain, const QString &rich, const Body &body)
{
    return {Title{breaks(1) + plain + breaks(3), rich}, body};
}

// clang-format off
Outline nybkot()
{
    // The heading is the same in both editions and only the memo differs, szov5 in 2024 and szov4
    // in 2020.
    const auto balanceSheet = [](const QString &memo) { return topic("M é r l e g ", "Mérleg", {Memo{memo}}); };

    // The sentences between szov1 and szov3 have no memo of their own: their functions compose
    // them from the answers, so their wording is changed there and not in the templates. Under the
    // profit and loss heading szov5 is limited to 2020, since in 2024 that memo holds the balance
    // sheet and has already been printed.
    return {
        Title{indented(13, "B E S Z Á M O L Á S I   K Ö T E L E Z E T T S É G") + breaks(3),
              "Beszámolási kötelezettség", formats::chapter, 2},
        Body{Memo{"szov1"}, Sentence{auditSentence}, Memo{"szov2"}, Sentence{yearSentence}, Sentence{unitSentence},
             Sentence{preparationSentence, {.plain = 2, .rich = 3}},
             If{Only2020, If{is("eva", 1), Plain{"A vállalkozás EVA szerint adózik." + breaks(2)}}},
             Plain{breaks(1)},
             Memo{"szov3"}},
        If{Only2024, topic("F e n n t a r t h a t ó s á g i   j e l e n t é s ", "Fenntarthatósági jelentés", {Memo{"szov4"}}),
                     balanceSheet("szov5")},
        If{Only2020, balanceSheet("szov4")},
        topic("E r e d m é n y k i m u t a t á s", "Eredménykimutatás", {If{Only2020, Memo{"szov5"}}, Memo{"szov6"}}),
        topic("K i e g é s z í t ő   m e l l é k l e t", "Kiegészítő melléklet",
              {Memo{"szov7"}, Memo{"szov8", {.plain = 1, .rich = 2}}, Memo{"szov9", {.plain = 1, .rich = 2}}, Memo{"szov10"}, Memo{"szov11"}}),
        topic("K ö z b e n s ő   m é r l e g", "Közbenső mérleg", {Memo{"szov12"}}),
        If{Only2020, topic("A   b e s z á m o l ó   i s m é t e l t   k ö z z é t é t e l e ",
                           "A beszámoló ismételt közzététele", {Memo{"szov13"}})},
        PageBreak{},
    };
}
// clang-format on

} // namespace

// The answer table's name is also the prefix by which other chapters read these answers, as
// common.h does with "beszkot.allat", "beszkot.kulf" and "beszkot.ertekh". Renaming the table or
// one of these fields has to be followed there.
Chapter kbeszkot()
{
    return {
        .form = "kbeszkot",
        .caption = "Merkavo - Beszámolási kötelezettség",
        .flags = "B",
        .code = "1101",
        .answerTable = "beszkot",
        .previewMemo = "szbkot.b100",
        .templates = "bkot",
        .next = "kkonyvk",
        .proposalCaption = "Eredeti szöveg visszaállítása",
        .previewTakesFocus = [](const Inputs &in) { return in.edition.has(Only2020); },
        .beforeProposals = answerAudit,
        .pages = pages(),
        .outline = nybkot(),
    };
}
