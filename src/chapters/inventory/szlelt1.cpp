/*
 * Describes the inventory-taking chapter as data: pages() gives what the user edits, nyszl1() the
 * order of the texts in the document, and szlelt1() joins both into one Chapter. The two lists
 * meet through the memo names szov1 to szov21, so a memo added or renamed has to be changed in
 * both. Three yes/no questions on one page steer proposals on later pages, and each question
 * carries the rule that proposes those texts again.
 */
#include "chapters/accounts/accounts.h"
#include "inventory.h"

using namespace accounts;
using namespace chapter;
using namespace outline;

namespace {

// The number of the first option in question(); it has to change with the order of the captions
// there.
constexpr int yes = 1;

// Proposals

/// One of four wordings: with a schedule and without, first for "yes" to the other question and then for "no".
Proposal byScheduleAnd(const QString &question, const QString &key)
{
    // Both answers yes give alternative 1, no schedule but yes to the other question 2, a schedule
    // alone 3, and neither 2 + 2 = 4. An answer other than 1 counts as no, so the key needs all
    // four alternatives among the templates.
    return [=](const Inputs &in) {
        return in.text(key, (in.answer("utemterv") == yes ? 1 : 2) + (in.answer(question) == yes ? 0 : 2));
    };
}

// The rule has to name each memo whose proposal reads this field. One left out would keep the
// wording that belongs to the earlier answer.
Line question(const QString &text, const QString &field, Rule rule)
{
    return {Prompt{text}, Choice{field, {"1.  Igen", "2.  Nem"}, std::move(rule)}.across()};
}

// clang-format off
std::vector<Page> pages()
{
    const QString concepts = "A leltározással kapcsolatos fogalmak és általános kérdések";
    const Heading methods{"A leltározás módja"};
    const Heading dates{"A leltározás időpontja"};
    const Heading preparation{"A leltározás előkészítése"};
    const Heading inspection{"A leltározás ellenőrzése"};
    const Heading evaluation{"A leltározás végrehajtásának, a leltárak eredményének értékelése"};
    // These mark alternative texts for the same topic, which the user chooses between by deleting
    // the rest. Of such alternatives only a first version follows the answers, as szov14 and
    // szov18 do; the later ones are fixed templates.
    const Subheading first{"1. verzió"}, second{"2. verzió"}, third{"3. verzió"};
    const QString adapt = "Javítson!";
    // The second line of both notices. They belong to szov7 and szov18, whose proposals are empty
    // unless their question is answered with yes.
    const QString staysEmpty = "Emiatt a szövegrész üresen marad.";

    // The order of the pages counts: both notices send the user to page 4, which is the fourth
    // Page here, the one with the questions. A page put in before it makes those numbers wrong.
    // The schedule question reaches szov7, szov14 and szov17, the inspector question szov14 and
    // szov18, and the marking question szov17 alone.
    return {
        Page{Heading{"LELTÁROZÁSI SZABÁLYZAT"},
             Prompt{"A leltározási szabályzat a vállalkozás jellegétől és méretétől függően eltérő lehet, ezért egyes "
                    "részeiből több változat is készült."},
             Prompt{"A program a gyakoribb vállalkozástípusok szabályait tartalmazza. A felajánlott szöveg csak javaslat, "
                    "bármely pontja átírható. Ahol több verziót talál, válassza ki a vállalkozáshoz legközelebb állót, "
                    "igazítsa a helyi viszonyokhoz, a többit pedig feltétlenül törölje!"},
             Subheading{concepts}, Text{"szov1", stored("01")}},

        Page{Heading{concepts + " (2)"}, Text{"szov2", stored("02")}.note(adapt),
             Heading{"A leltározás tartalmi követelményei"}, Text{"szov3", stored("03")}},

        Page{Heading{"A leltár tartalmi követelményei"},
             Text{"szov4", stored("04")}},

        Page{Heading{"A leltár alaki követelményei"},
             Text{"szov5", stored("05")}.enter("utemterv"),
             Aligned{question("Leltározási ütemterv készül-e?", "utemterv", proposesEach({"szov7", "szov14", "szov17"})),
                     question("Leltárellenőr van?", "ellenor", proposesEach({"szov14", "szov18"})),
                     question("A leltározott tárgyakat ellenőrzést szolgáló jelöléssel megjelölik?", "jel", proposes("szov17"))}},

        Page{Heading{"A leltár tartalma"},
             Text{"szov6", stored("06")}},

        Page{Heading{"Leltározási ütemterv"},
             Text{"szov7", onlyIf(is("utemterv", yes), stored("07"))}
                 .notice({"A 4. oldalon beállította, hogy nem készül ütemterv.", staysEmpty})},

        Page{methods,
             Text{"szov8", stored("08")}.note(adapt),
             Text{"szov9", stored("09")}},

        Page{methods, Text{"szov10", stored("10")}},

        Page{dates, Text{"szov11", stored("11")}},

        Page{dates, Text{"szov12", stored("12")}},

        Page{dates, Text{"szov13", stored("13")}},

        Page{preparation, first, Text{"szov14", byScheduleAnd("ellenor", "14")}.note(longText)},

        Page{preparation, second, Text{"szov15", stored("15")},
             preparation, third, Text{"szov16", stored("16")}},

        Page{Heading{"A leltározás"},
             Text{"szov17", byScheduleAnd("jel", "17")}.note(longText)},

        Page{inspection, first,
             Text{"szov18", onlyIf(is("ellenor", yes), stored("18"))}.note(longText)
                 .notice({"A 4. oldalon beállította, hogy nincs leltárellenőr.", staysEmpty}),
             inspection, second, Text{"szov19", stored("19")}},

        Page{evaluation, first, Text{"szov20", stored("20")}},

        Page{evaluation, second, Text{"szov21", stored("21")}},
    };
}

// `closing` is handed to closedBy() for the end of the topic's body. The last topic of the outline
// passes 0, the others keep the 1.
Topic topic(const Title &title, const QStringList &texts, int closing = 1)
{
    return {title, Body{memos(texts)}.closedBy(closing)};
}

/// The headings of its topics, in the plain text; some keep the blank behind their last letter.
const Spacing topicSpacing{.after = 2};
const Spacing topicSpacingWithBlank{.after = 2, .blankAtEnd = true};

/// Those whose blanks differ from ritkit's, or that ritkit would break elsewhere, are written out.
Title writtenTopicTitle(const QString &spacedHeading, const QString &heading)
{
    // The two breaks match the `after = 2` of the spacings used for the computed headings; change
    // them together.
    return {spacedHeading + breaks(2), heading};
}

// Takes in each of szov1 to szov21 once, in rising order, with all versions of a text under one
// topic. Nothing here picks a version, so one that the user has not deleted still belongs to the
// topic.
Outline nyszl1()
{
    // The blanks inside and behind the written headings are part of the text and differ from line
    // to line, so they must survive any reformatting.
    return {
        Title{spaced("LELTÁROZÁSI SZABÁLYZAT", {.indent = 16, .after = 3}), "LELTÁROZÁSI SZABÁLYZAT", formats::chapter, 2},
        topic(writtenTopicTitle("A   l e l t á r o z á s s a l   k a p c s o l a t o s   f o g a l m a k " + breaks(1)
                                    + "é s   á l t a l á n o s   k é r d é s e k",
                                "A leltározással kapcsolatos fogalmak és általános kérdések"), szov(1, 2)),
        topic(writtenTopicTitle("A  l e l t á r o z á s   t a r t a l m i   k ö v e t e l m é n y e i",
                                "A leltározás tartalmi követelményei"), {"szov3"}),
        topic(spacedTitle("A leltár tartalmi követelményei", topicSpacing), {"szov4"}),
        topic(spacedTitle("A leltár alaki követelményei", topicSpacingWithBlank), {"szov5"}),
        topic(spacedTitle("A leltár tartalma", topicSpacing), {"szov6"}),
        topic(spacedTitle("Leltározási ütemterv", topicSpacing), {"szov7"}),
        topic(writtenTopicTitle("A  l e l t á r o z á s   m ó d j a ", "A leltározás módja"), szov(8, 10)),
        topic(writtenTopicTitle("A   l e l t á r o z á s   i d ő p o n t j a  ", "A leltározás időpontja"), szov(11, 13)),
        topic(spacedTitle("A leltározás előkészítése", topicSpacingWithBlank), szov(14, 16)),
        topic(writtenTopicTitle("A   l e l t á r o z á s  m e n e t e", "A leltározás menete"), {"szov17"}),
        topic(writtenTopicTitle("A   l e l t á r o z á s   e l l e n ő r z é s e  ", "A leltározás ellenőrzése"), szov(18, 19)),
        topic(writtenTopicTitle("A   l e l t á r o z á s   v é g r e h a j t á s á n a k,  " + breaks(1)
                                    + "a   l e l t á r a k   e r e d m é n y é n e k   é r t é k e l é s e ",
                                "A leltározás végrehajtásának, a leltárak eredményének értékelése  "), szov(20, 21), 0),
    };
}
// clang-format on

} // namespace

Chapter szlelt1()
{
    // Designated initialisers have to keep the order in which Chapter declares its members; a
    // member that is not named keeps its default.
    return {
        .form = "szlelt1",
        .caption = "LELTÁROZÁS",
        .code = "6101",
        .answerTable = "szlelt",
        .previewMemo = "szszl.s100",
        .templates = "szl",
        .leftInPreview = Chapter::Nothing,
        .pages = pages(),
        .outline = nyszl1(),
    };
}
