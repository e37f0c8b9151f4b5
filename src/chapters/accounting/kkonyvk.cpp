/*
 * Builds the chapter on bookkeeping duties: how documents are kept, when accounts are closed and
 * by when events are recorded. Three questions each rebuild one of the first three memos through a
 * function that picks a template alternative by the answer. The remaining three memos start from
 * stored texts, and the outline prints all six in number order.
 */
#include "accounting.h"

using namespace chapter;
using namespace outline;

namespace {

// Proposals

QString keepingOfDocuments(const Inputs &in)
{
    // Packs two decisions into alternatives 1 to 4: the kind of report adds 0 or 2, the answer 1
    // or 2. A simplified report with oriz at 1 gives 3, and with oriz at 2 gives 4. An unanswered
    // oriz counts as 2.
    return in.text("01", (in.simplifiedReport() ? 2 : 0) + (in.answer("oriz") == 1 ? 1 : 2));
}

std::optional<QString> closings(const Inputs &in)
{
    switch (in.answer("mikor")) {
    case 1:
        return in.text("02", 1);
    case 2:
        // The typed date ends the sentence as it stands, so a full stop has to be typed with it.
        return in.text("02", 2) + " " + in.typed("mikorsz");
    }
    return {};
}

std::optional<QString> recordingDeadline(const Inputs &in)
{
    // Answers 1 and 2 are also the template alternatives. Answer 3 needs the deadline from ki1 and
    // then the verb, which the page shows after the box.
    switch (const int answer = in.answer("egy")) {
    case 1:
    case 2:
        return in.text("03", answer);
    case 3:
        return in.text("03", 3) + " " + in.typed("ki1") + " kell rögzíteni.";
    }
    return {};
}

// clang-format off
std::vector<Page> pages()
{
    const QString mindTheDates = "Figyeljen az időpontokra, ha szükséges javítson!";

    // Each box rebuilds the same memo as the choice around it; without that, text typed after
    // choosing the option would not appear.
    return {
        Page{Heading{"Könyvvezetési kötelezettség"}, Law{"Sztv. 169. § (1)-(2)"}, First{"oriz"},
             Subheading{"Számviteli bizonylatok megőrzése"},
             Choice{"oriz", {"1.  olvasható formában.", "2.  elektronikus úton."}, rebuilds("szov1")},
             Text{"szov1", keepingOfDocuments}},

        Page{Heading{"Könyvviteli zárások, egyeztetések időpontja"}, Law{"Sztv. 165. § (3) a)"}, First{"mikor"},
             Prompt{"1. A pénzeszközöknek a főkönyvi számlákon kimutatott értékeit"},
             Choice{"mikor", {"1.  minden hónapban könyvelni kell és az analitikával egyeztetni kell a hónapot követő 15-ig.",
                              {"2.  ", Box{"mikorsz"}.onLeaving(rebuilds("szov2"))}},
                    rebuilds("szov2")},
             Text{"szov2", closings}},

        Page{Law{"Sztv. 165. § (3) b)"}, First{"egy"},
             Prompt{"2.  Az egyéb gazdasági eseményeket - kivéve a 3-4. pontban foglaltakat - a könyvekben"},
             Choice{"egy", {"1.  havonta, legkésőbb a tárgyhónapot követő hó utolsó napjáig kell rögzíteni.",
                            "2.  negyedévente, legkésőbb a tárgynegyedévet követő hó utolsó napjáig kell rögzíteni.",
                            {"3.", Box{"ki1"}.onLeaving(rebuilds("szov3")), "kell rögzíteni."}},
                    rebuilds("szov3")},
             Text{"szov3", recordingDeadline}.up("egy")},

        Page{Text{"szov4", stored("04")}.note(mindTheDates)},

        Page{Text{"szov5", stored("05")}.note(mindTheDates)},

        Page{Law{"Sztv. 16. § (3)"},
             Text{"szov6", stored("06")}},
    };
}

Outline nykkot()
{
    return {
        Title{spaced("KÖNYVVEZETÉSI KÖTELEZETTSÉG", {.indent = 13, .after = 3}), "Könyvvezetési kötelezettség",
              formats::chapter, 2},
        Body{Memo{"szov1"}, Tight{"szov2"}, Tight{"szov3"}, Tight{"szov4"}, Memo{"szov5"}, Memo{"szov6"}},
        PageBreak{},
    };
}
// clang-format on

} // namespace

Chapter kkonyvk()
{
    // previewTakesFocus is not set, so it keeps the default that Chapter gives it.
    return {
        .form = "kkonyvk",
        .caption = "Merkavo - Könyvvezetési kötelezettség",
        .code = "2101",
        .answerTable = "konyvkot",
        .previewMemo = "szkkot.k100",
        .templates = "kkot",
        .proposalCaption = "Eredeti szöveg visszaállítása",
        .pages = pages(),
        .outline = nykkot(),
    };
}
