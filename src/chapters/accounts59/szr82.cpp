/*
 * Describes the second chapter on account class 8, from szov18 onwards: other financial expenses,
 * exchange losses, option fees and tax. Ticks on the first page give the text of szov18 on the
 * second through otherExpensesOfFinancialOperations, which has to fit a list, a note and a
 * repayment clause into readable sentences. The other fields are offered template texts. nysz82
 * prints no class title, as that stands in the outline of szr81, and it groups several fields
 * under spaced headings.
 */
#include "accounts59.h"
#include "lists.h"
#include "shell/text.h"

using namespace accounts;
using namespace chapter;
using namespace outline;

namespace {

// clang-format off
const QString amongCurrentAssets = "Pénzügyi műveletek egyéb ráfordításaiként kell elszámolni a forgóeszközök között kimutatott:";

Items lossesOnSecurities()
{
    // The keys carry on from those of szr81, which end at l169. Both chapters use one answer
    // table, so a key taken there must not be used again here.
    return {
        {"l181", "tulajdoni részesedést jelentő befektetés (a saját részvényt és a saját üzletrészt is ideértve) értékesítésekor "
                 "az eladási ár és a könyv szerinti érték veszteségjellegű különbözetét,", stored("17", 2)},
        {"l182", "hitelviszonyt megtestesítő értékpapír értékesítésekor az eladási ár és a könyv szerinti érték veszteségjellegű "
                 "különbözetét, az eladási árat kamatozó értékpapírnál a benne foglalt kamattal, diszkont értékpapírnál a vételár "
                 "és a névérték különbözetéből a tárgyévre időarányosan elszámolt kamattal csökkentve,", stored("17", 3)},
        {"l183", "hitelviszonyt megtestesítő kamatozó értékpapír beváltásakor a névérték és a könyv szerinti érték "
                 "veszteségjellegű különbözetét,", stored("18", 1)},
        {"l184", "diszkont értékpapír beváltásakor a tárgyévre időarányosan kamatbevételként elszámolt összeggel csökkentett "
                 "névérték és a vételár veszteségjellegű különbözetét.", stored("18", 2)},
    };
}

Items foreignCurrencyNote()
{
    // The sentence speaks of the cases listed, so it makes sense just after items from
    // lossesOnSecurities.
    return {{"l185", "A felsorolt esetekben a külföldi pénzértékre szóló, hitelviszonyt megtestesítő értékpapírnál az "
                     "árfolyamveszteséget a devizaárfolyam változásának hatását kiszűrve kell megállapítani.", stored("18", 3)}};
}

Items capitalRepayment()
{
    return {{"l186", "Hitelviszonyt megtestesítő értékpapír évenkénti tőketörlesztésekor a törlesztőrész és a könyv szerinti "
                     "értéknek a hátralévő törlesztésekből erre arányosan jutó része közötti veszteségjellegű különbözet.",
             stored("19", 1)}};
}

// Proposals

QString otherExpensesOfFinancialOperations(const Inputs &in)
{
    if (!anyOf(in, lossesOnSecurities() + foreignCurrencyNote() + capitalRepayment()))
        return {};

    // The repayment is one more item of the list, unless the note on foreign currencies has closed that.
    const bool noted = anyOf(in, foreignCurrencyNote());
    const bool repaid = anyOf(in, capitalRepayment());

    QString text = "P é n z ü g y i   m ű v e l e t e k   e g y é b   r á f o r d í t á s a i" + crlf;
    // Lead-in and note both hang on the list. Without a ticked loss there are no listed cases for
    // the note to refer to, and it is not written.
    if (anyOf(in, lossesOnSecurities())) {
        // The list ends in a comma if the repayment joins it as a further item, otherwise in a
        // full stop. l181 with l186 gives "," and then "- a ..."; with l185 ticked as well it
        // gives ".", the note, and a new sentence that starts with "A ...".
        text += amongCurrentAssets + crlf + joined(in, lossesOnSecurities(), "," + crlf, (repaid && !noted ? "," : ".") + crlf);
        text += joined(in, foreignCurrencyNote(), {}, crlf);
    }
    // Has to agree with the ending chosen above: "- a " goes on with a list, "A " starts a
    // sentence after the note. The article is added here because it depends on that place.
    if (repaid)
        text += (noted ? "A " : "- a ") + joined(in, capitalRepayment());
    return text;
}

std::vector<Page> pages()
{
    const QString otherLosses = "Egyéb árfolyamveszteségek, opciós díjak";
    const QString otherExpenses = "Egyéb pénzügyi ráfordítások";
    // Field and text are the same in both editions but sit on different pages. Sharing the object
    // keeps them equal, and the outline manages with one Memo for szov34.
    const Text incomeTax{"szov34", resolved("35", 2)};
    // Two pages that the 2020 edition never shows hold the places of the 2024 edition's own two, so that the last page
    // has the same number, and flag key, in both.
    const Page unused{Only2020, NeededIf{[](const Inputs &) { return false; }}};

    // Field and template numbers do not always agree: szov31 takes template 32 and szov34 takes
    // part 2 of template 35. The page of szov31 comes before that of szov30, and nysz82 prints
    // them in that order too. The text for szov38 depends on beszkot.halasztott being 1.
    return {
        Page{Heading{amongCurrentAssets},
             ticksOf(lossesOnSecurities() + foreignCurrencyNote() + capitalRepayment(), proposes("szov18"))},

        Page{Heading{"Pénzügyi műveletek egyéb ráfordításai (2)"}, proposedWhileNew({"szov18"}),
             Text{"szov18", otherExpensesOfFinancialOperations}},

        Page{Heading{"Átváltáskori, értékesítéskori árfolyamveszteség"},
             Text{"szov19", stored("19", 2)},
             Text{"szov20", stored("20")}},

        Page{Heading{otherLosses + " (3/1)"},
             Text{"szov21", stored("21")},
             Text{"szov22", stored("22")}},

        Page{Heading{otherLosses + " (3/2)"}, Law{"Sztv. 85. § (3) j)  (2018.01.01)"},
             Text{"szov23", stored("23")}},

        Page{Heading{otherLosses + " (3/3)"},
             Text{"szov24", stored("24")},
             Text{"szov25", stored("25")}},

        Page{Heading{"Vásárolt követelésekkel kapcsolatos ráfordítások  "},
             Text{"szov26", stored("26")}},

        Page{Heading{otherExpenses},
             Text{"szov27", stored("27")},
             Text{"szov28", stored("28")},
             Text{"szov29", stored("29", 1)}},

        Page{Law{"Sztv. 85. § (3) w)  (2018.01.01)"},
             Text{"szov292", stored("29", 2)}.notAtOpening()},

        Page{Text{"szov31", stored("32")}},

        Page{proposedWhileNew({"szov30"}),
             Text{"szov30", stored("30")}},

        Page{Only2024, Heading{"Adófizetési kötelezettség"}, incomeTax},

        Page{Only2024, Heading{"Halasztott adókülönbözet"},
             Text{"szov38", onlyIf(is("beszkot.halasztott", 1), resolved("38"))}},

        unused,
        unused,
        Page{Only2020, Heading{otherExpenses}, incomeTax},
    };
}

Sentence headingLine(const QString &text)
{
    // The 1 is the number of line breaks after the text, so the next line follows with no empty
    // line between.
    return {text, 1};
}

/// The texts on consecutive lines, and an empty line after the last.
Topic together(const QStringList &fields)
{
    // Tight sets the fields without a gap between them; the empty Sentence at the end then gives
    // the group its one empty line.
    Outline lines;
    for (const QString &field : fields)
        lines.emplace_back(Tight{field});
    return {lines, Sentence{"", 1}};
}

Outline nysz82()
{
    // szov292 is named by hand because a number range would not include it. szov31 and szov30
    // belong to the third group but stay outside together, so they are set as ordinary memos and
    // not on consecutive lines.
    return {
        Plain{breaks(1)},
        Body{Memo{"szov18"},
             Topic{headingLine("Á t v á l t á s k o r i,   é r t é k e l é s k o r i"),
                   headingLine("á r f o l y a m v e s z t e s é g"),
                   together(szov(19, 20))},
             Topic{headingLine("E g y é b   á r f o l y a m v e s z t e s é g e k,  o p c i ó s   d í j a k "),
                   together(szov(21, 25))},
             Memo{"szov26"},
             Topic{headingLine("E g y é b   p é n z ü g y i   r á f o r d í t á s o k"),
                   together({"szov27", "szov28", "szov29", "szov292"}), Memo{"szov31"}, Memo{"szov30"}},
             Memo{"szov34"}, Memo{"szov38"}},
    };
}
// clang-format on

} // namespace

Chapter szr82()
{
    // Answer table and templates are those of szr81; form, code and preview memo are this
    // chapter's own.
    return {
        .form = "szr82",
        .caption = "Számlarend - 8. számlaosztály / 2. képernyő",
        .code = "5101",
        .answerTable = "szrend8",
        .previewMemo = "szszr8.s200",
        .templates = "sz8",
        .pages = pages(),
        .outline = nysz82(),
    };
}
