/*
 * Describes the first of two chapters on account class 8, expenses, with the fields szov1 to
 * szov17. Most fields are offered a template text; szov15 and szov16 are put together from ticked
 * items by lossesOnFinancialAssets and interestPayable. The same item lists feed the boxes in
 * pages() and those two functions. nysz81 prints the fields in page order. szr82 carries on the
 * numbering at szov18 and uses the same answer table, so a field name added here must not be taken
 * there.
 */
#include "accounts59.h"
#include "lists.h"
#include "shell/text.h"

using namespace accounts;
using namespace chapter;
using namespace outline;

namespace {

// clang-format off
Items exchangeLosses()
{
    // Template and field numbers do not go together here: l151 draws on template 14, whose parts 1
    // and 2 are the texts of szov14 and szov142, and the other three items draw on template 36.
    return {
        {"l151", "a befektetett pénzügyi eszközök között kimutatott, hitelviszonyt megtestesítő értékpapír eladásakor a kamattal "
                 "csökkentett eladási ár, beváltásakor a névérték és a könyv szerinti érték veszteségjellegű különbözetét;",
         stored("14", 3)},
        {"l152", "a befektetett pénzügyi eszközök között kimutatott befektetési jegyek eladásakor, beváltásakor a nettó "
                 "eszközérték és a könyv szerinti érték különbözeteként realizált veszteséget;", stored("36", 1)},
        {"l153", "a térítés nélkül átadott, a hiányzó és a megsemmisült tartós értékpapírok, valamint a térítés nélkül átadott, "
                 "az elengedett és a behajthatatlannak minősített kölcsönök könyv szerinti értékét;", stored("36", 2)},
        {"l154", "a gazdasági társaság tulajdonosánál a társaságba bevitt értékpapír vagy kölcsön nyilvántartási értékének "
                 "a létesítő okiratban meghatározott értéket meghaladó részét.", stored("36", 3)},
    };
}

// Kept apart from exchangeLosses because it is a full sentence and not a member of the list; it
// has to come after the list's full stop.
Items foreignCurrencyNote()
{
    return {{"l155", "Külföldi pénzértékre szóló, hitelviszonyt megtestesítő értékpapírnál az árfolyamveszteséget a "
                     "devizaárfolyam változásának hatását kiszűrve kell megállapítani.", stored("15", 1)}};
}

/// They share one item of the list, which `interestOnThem` completes.
Items debts()
{
    const QString loans = "a hosszú, illetve a rövid lejáratú kötelezettségek között nyilvántartott kölcsönök, hitelek";
    const QString bonds = "kötvénykibocsátásból és más hitelviszonyt megtestesítő értékpapír kibocsátásból fennálló tartozások";
    const QString bills = "váltótartozások";
    // Two captions carry ", " for the screen, where interestOnThem follows the boxes as a prompt.
    // The item texts carry no end punctuation, as interestPayable supplies separator and ending.
    return {{"l161", loans + ", ", loans}, {"l162", bonds + ", ", bonds}, {"l163", bills, bills}};
}

// Begins with a space because it is attached straight to the last debt ticked. It is constructed
// during static initialisation and pages() reads it, so szr81 must not be called from a static
// initialiser in another source file.
const QString interestOnThem =
    " után fizetett, fizetendő (esedékes) kamat összegét az eszközök bekerülési értékében elszámolt kamat kivételével";

Items otherInterest()
{
    // These items are complete in themselves, unlike the debts, so they need no common ending.
    // l164 gets its dash from asCaptioned, which also drops the semicolon that would double the
    // separator. l167 has a shortened caption; its text is part 2 of template 16.
    return {
        asCaptioned("l164", "", "a hátrasorolt kötelezettségek (az alárendelt kölcsöntőke) után fizetett, fizetendő (esedékes) "
                                "kamat összegét;"),
        {"l165", "a forgóeszközök között kimutatott befektetési jegyek eladásakor, beváltásakor a nettó eszközérték és a könyv "
                 "szerinti érték különbözeteként realizált veszteséget;", stored("15", 3)},
        {"l166", "valódi penziós ügyletnél és óvadéki repóügyletnél az eladási és a visszavásárlási ár különbözetét, valamint "
                 "a kölcsönbe vett értékpapír kölcsönzési díját;", stored("16", 1)},
        {"l167", "kamat swap ügyletek esetén ....   (2017.01.01. előtt: a kamatfedezeti ügyletek teljes veszteségét ...)",
         stored("16", 2)},
        {"l169", "valós értéken történő értékelés esetén, a kamatjellegű ráfordításokat csökkentő tételként a kamatfedezeti "
                 "ügyletek nyereségét.", stored("12", 3)},
    };
}

// Proposals

QString lossesOnFinancialAssets(const Inputs &in)
{
    // The note counts too: ticked alone, it still gets the heading below.
    if (!anyOf(in, exchangeLosses() + foreignCurrencyNote()))
        return {};
    // The spaced heading is broken by hand inside a word, with the hyphen after "é r t é k p a"
    // and the rest on the next line, so rewording it means setting that break anew. The list
    // closes with its own full stop before the note begins.
    return "B e f e k t e t e t t   p é n z ü g y i   e s z k ö z ö k  ( é r t é k p a -" + crlf
           + "p í r o k ,  k ö l c s ö n ö k ) á r f o l y a m v e s z t e s é g e k é n t  kell kimutatni:" + crlf
           + joined(in, exchangeLosses(), ";" + crlf, "." + crlf) + joined(in, foreignCurrencyNote());
}

QString interestPayable(const Inputs &in)
{
    // Holds at most two entries, the debts as one and the other interest as the second, so that
    // the same separator can stand between the groups as within the second group.
    QStringList lines;
    // The debts share one dash and one ending. With l161 and l163 ticked, the entry is "- ", the
    // loans, "; ", "váltótartozások" and then interestOnThem once.
    if (anyOf(in, debts()))
        lines.append("- " + joined(in, debts(), "; ", interestOnThem));
    if (anyOf(in, otherInterest()))
        lines.append(joined(in, otherInterest(), ";" + crlf));
    // Lead-in and full stop are added after both groups are gathered, so the stop comes once,
    // whichever group is last.
    return lines.isEmpty() ? QString() : in.text("15", 2) + lines.join(";" + crlf) + "." + crlf;
}

std::vector<Page> pages()
{
    const QString shortCaption = "Javasolt szöveg beírása";
    const QString losses = "Befektetett pénzügyi eszközök (értékpapírok, kölcsönök) árfolyamvesztesége";
    const QString interest = "Fizetendő (fizetett) kamatok és kamatjellegű ráfordítások";
    // One Text for both editions. It is const, so the call to offering leaves it as it is, and the
    // second proposal belongs to the 2020 entry alone.
    const Text otherExpenses{"szov7", resolved("07")};

    // Edition differences sit in In blocks inside the pages, so both editions have the same number
    // of pages. The boxes for szov16 are in two groups with interestOnThem as a prompt between
    // them, so the screen reads like the sentence being built; its text follows on the next page.
    return {
        Page{Heading{"8. számlaosztály    (Ráfordítások)"}, Subheading{"Anyagjellegű ráfordítások"},
             Text{"szov1", resolved("01")},
             Text{"szov2", stored("02")}.note("Csak akkor válassza, ha az ELÁBÉ-t év közben 814-re könyveli!")},

        Page{Heading{"Anyagjellegű ráfordítások (2)"},
             Text{"szov3", stored("03", 1)}.note("Csak akkor válassza, ha az ELÁBÉ-t év közben 2-re könyveli!"),
             In{Only2024, Line{Law{"78. § (5)"}}, Text{"szov42", resolved("03", 2)}.esc(doneButton)},
             Subheading{"Személy jellegű ráfordítások"}, Text{"szov4", resolved("04")}},

        Page{Heading{"Értékcsökkenési leírás"}, Text{"szov5", resolved("05")},
             Heading{"Egyéb ráfordítások"},
             In{Only2024, otherExpenses},
             In{Only2020, otherExpenses.offering("Javasolt szöveg beírása (2021.01.01. előtt hatályos 2020.11.27-ig alkalmazható)",
                                                 resolved("07", 2))}},

        Page{Heading{"Mérlegfordulónap előtti események áthúzódó hatása"},
             Text{"szov8", stored("08")}},

        Page{Heading{"Utólag adott, pénzügyileg rendezett engedmény"}, Text{"szov9", stored("09")},
             Heading{"Céltartalékképzés"}, Text{"szov10", resolved("10")}},

        Page{Heading{"Értékvesztés, terven felüli értékcsökkenés"},
             Text{"szov11", stored("11")}.note(longText)},

        Page{Heading{"Ráfordításként elszámolandó adók, illetékek, hozzájárulások"},
             Text{"szov12", stored("12")}.note(longText)},

        Page{Heading{"Különféle egyéb ráfordítások"},
             Text{"szov13", stored("13")}.note(longText).captioned(shortCaption)},

        Page{Heading{"Pénzügyi műveletet ráfordításai"},
             Text{"szov14", resolved("14", 1)}.esc(doneButton),
             Text{"szov142", resolved("14", 2)}},

        Page{Heading{losses}, proposedWhileNew({"szov15"}),
             Prompt{losses + "ként kell kimutatni:"},
             ticksOf(exchangeLosses() + foreignCurrencyNote(), proposes("szov15")),
             Text{"szov15", lossesOnFinancialAssets}},

        Page{Heading{interest},
             Prompt{interest + " között kell kimutatni:"},
             ticksOf(debts(), proposes("szov16")), Prompt{interestOnThem + "; "},
             ticksOf(otherInterest(), proposes("szov16"))},

        Page{Heading{interest + " (2)"}, proposedWhileNew({"szov16"}),
             Text{"szov16", interestPayable}.note(longText).captioned(shortCaption)},

        Page{Heading{"Részesedések, értékpapírok, bankbetétek értékvesztése"},
             Text{"szov17", stored("17")}},
    };
}

Outline nysz81()
{
    const auto title = [](int indent) { return classTitle(8, "Ráfordítások", {.indent = indent}); };
    // The editions differ just in the indent of the title. szov42 and szov142 lie outside the
    // number ranges and are placed by hand behind szov3 and szov14, as on the pages; a single
    // range from 1 to 17 would leave them out.
    return {
        If{Only2024, title(25)},
        If{Only2020, title(27)},
        Body{memos(szov(1, 3)), Memo{"szov42"}, memos(szov(4, 14)), Memo{"szov142"}, memos(szov(15, 17))},
    };
}
// clang-format on

} // namespace

Chapter szr81()
{
    return {
        .form = "szr81",
        .caption = "Számlarend - 8. számlaosztály / 1. képernyő",
        .code = "5001",
        .answerTable = "szrend8",
        .previewMemo = "szszr8.s100",
        .templates = "sz8",
        .pages = pages(),
        .outline = nysz81(),
    };
}
