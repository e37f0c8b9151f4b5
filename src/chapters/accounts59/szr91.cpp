/*
 * Describes the chapter for account class 9, sales revenue and other income, and picks the chapter
 * that follows it. Item lists back the boxes; several become a text through leadingInto alone,
 * whereas szov20 and szov4 combine more than one list in netSalesRevenue and exportRevenue. Parts
 * of one template can serve different fields, so template numbers are no guide to field numbers.
 * For financial income the outline takes account group 97 from a table and titles it separately
 * for plain and rich output.
 */
#include "accounts59.h"
#include "ledger/placeholders.h"
#include "lists.h"
#include "shell/text.h"

using namespace accounts;
using namespace chapter;
using namespace outline;

namespace {

// clang-format off
const QString countsAsRevenue = "Értékesítés nettó árbevételeként kell elszámolni:";

Items revenueItems()
{
    // The two editions of l134 differ in the rights that the caption names, "építményi" being in
    // the 2024 one alone. Building both here keeps their key and template part identical.
    const auto rightsCeded = [](const QString &rights, EditionTag only) {
        return Item{"l134", "a befektetett eszközök " + rights + " jogának átengedéséért kapott, általános forgalmi adó nélküli "
                            "ellenértéket;", stored("27", 1), only};
    };
    return {
        {"l131", "a kötelezettség teljesítésére vagy csereszerződés alapján átadott vásárolt és saját termelésű készletek, "
                 "nyújtott szolgáltatások számlázott, megállapodás vagy szerződés szerinti, általános forgalmi adó nélküli "
                 "értékét, az átadás, illetve a szolgáltatásnyújtás időpontjában;", stored("26", 1)},
        {"l132", "az értékesített göngyöleg számla vagy nyugta szerinti, általános forgalmi adó nélküli betétdíjas árát;",
         stored("26", 2)},
        {"l133", "a jegyzett tőke tőkekivonással történő leszállításakor a bevont részvények, részesedések ellenében átadott "
                 "készleteknek a létesítő okiratban, annak módosításában vagy az arra jogosult testület határozatában rögzített, "
                 "általános forgalmi adó nélküli értékét;", stored("26", 3)},
        rightsCeded("használati, építményi, üzemeltetési, kezelési", Only2024),
        rightsCeded("használati, üzemeltetési, kezelési", Only2020),
        {"l135", "az általános forgalmi adóról szóló törvény szerinti üzletág-átruházásnál az átadott eszközök kötelezettségekkel "
                 "csökkentett piaci értékén felül kapott ellenértéket (csak 2019 előtt induló üzleti évben).", stored("27", 2)},
    };
}

Items derivativesNote()
{
    // A full sentence about valuation and not one of the amounts listed, so netSalesRevenue sets
    // it after the list as a paragraph of its own.
    return {{"l136", "A nem pénzügyi eszköz eladásával teljesülő származékos ügyletek záráskori valós értékét az értékesítés "
                     "nettó árbevételét módosító tételként, a pénzügyi műveletek egyéb ráfordításaival, illetve egyéb "
                     "bevételeivel szemben kell elszámolni.", stored("27", 3)}};
}

Items carriers()
{
    // Part 3 of template 03, whose part 2 opens exportRevenue. The rule for carriers is
    // independent of the exchange rates, so its box has a group of its own.
    return {{"l51", "Fuvarozónál exportárbevétel a külföldi vevőnek történő exportértékesítéshez kapcsolódó, forintban "
                    "felszámított fuvardíjnak a magyar határállomás és a külföldi rendeltetési hely közötti útszakaszra jutó "
                    "része is.", stored("03", 3)}};
}

// These rates are alternatives: pages() makes the boxes exclusive, and exportRevenue takes one
// item through firstOf.
Items conversionRates()
{
    // Writes the captions on the screen. The proposal uses the parts of template 04, so new
    // wording here does not reach the text, and the two have to be kept in agreement by hand.
    const auto convertedAt = [](const QString &rate) {
        return "Az exportárbevételt a teljesítéskor (számlázáskor) érvényes, " + rate + " kell forintra átszámítani, "
               "az ott nem jegyzett pénznemet pedig a szabadpiaci árfolyamán.";
    };
    return {
        {"l61", convertedAt("az MNB által közzétett hivatalos devizaárfolyamon"), stored("04", 1)},
        {"l62", convertedAt("a hitelintézet által meghirdetett devizavételi és devizaeladási árfolyam átlagán"), stored("04", 2)},
        {"l63", convertedAt("az EKB által közzétett hivatalos devizaárfolyamon"), stored("04", 3)},
    };
}

// Buying or selling rate, a choice separate from conversionRates. The boxes therefore form a
// second exclusive group, and one of each group can be ticked together.
Items valuationRates()
{
    const QString valuedAt = "Az eredményre gyakorolt jelentős hatás miatt a vevőket (szállítókat) a hitelintézet ";
    return {
        {"l64", valuedAt + "devizavételi árfolyamán kell értékelni.", stored("05", 2)},
        {"l65", valuedAt + "devizaeladási árfolyamán kell értékelni.", stored("05", 3)},
    };
}

Items shareholdings()
{
    // The captions are short labels; the wording comes from templates 10 and 11. The lead-in is
    // part 2 of template 09, whose part 1 belongs to szov13 and part 3 to the second proposal for
    // szov11, so template 09 cannot be rearranged for one field alone.
    return {
        {"l141", "tulajdoni részesedések eladása", stored("10", 1)},
        {"l142", "tulajdoni részesedések apportja", stored("10", 2)},
        {"l143", "jogutód nélküli megszűnés miatt megszűnő részesedés", stored("10", 3)},
        {"l144", "átalakulás, egyesülés, szétválás miatt megszűnő részesedés", stored("11", 1)},
        {"l145", "beolvadás miatt megszűnő részesedés", stored("11", 2)},
        {"l146", "jegyzett tőke leszállítása miatt megszűnő részesedés", stored("11", 3)},
    };
}

Items financialAssets()
{
    // Part 1 of template 12 is the lead-in, so the items start at part 2 and run on to part 2 of
    // template 14. Part 3 of 14 is already the lead-in of otherInterest.
    return {
        {"l151", "adott kölcsön, hitelviszonyt megtestesítő értékpapír kamata", stored("12", 2)},
        {"l152", "hitelviszonyt megtestesítő kamatozó értékpapír értékesítése", stored("12", 3)},
        {"l153", "befektetési jegyek hozama", stored("13", 1)},
        {"l154", "pénzügyi lízing", stored("13", 2)},
        {"l155", "diszkont értékpapír", stored("13", 3)},
        {"l156", "hitelviszonyt megtestesítő értékpapír beváltása, értékesítése", stored("14", 1)},
        {"l157", "értékpapír, kölcsön apportja", stored("14", 2)},
    };
}

Items otherInterest()
{
    // Runs from part 1 of template 15 to part 1 of 17; part 2 of 17 is the text of szov17. pages()
    // separates these items with semicolons, while the other lists of financial income get commas.
    return {
        {"l161", "hitelviszonyt megtestesítő kamatozó értékpapír értékesítése", stored("15", 1)},
        {"l162", "kölcsön, váltókövetelés, pénzeszközök utáni kamat, befektetési jegyek hozama", stored("15", 2)},
        {"l163", "diszkont értékpapírok vételára és névértéke közötti különbözete", stored("15", 3)},
        {"l164", "pénzügyi intézménnyel kötött valódi penziós ügylet", stored("16", 1)},
        {"l165", "valódi penziós ügylet és óvadéki repóügylet", stored("16", 2)},
        {"l166", "kamat swap ügyletek esetén", stored("16", 3)},
        {"l167", "valós értéken történő értékelés esetén kamatfedezeti ügyletek", stored("17", 1)},
    };
}

Items otherFinancialIncome()
{
    // l1814 stands beside l187, as both concern derivative transactions, although its text is part
    // 3 of template 24, behind those of l1812 and l1813. Position in the list and number of the
    // key are independent, so a new box can go where it fits but needs a key not yet used.
    return {
        {"l181", "tulajdoni részesedést jelentő befektetések értékesítése", stored("20", 2)},
        {"l182", "hitelviszonyt megtestesítő értékpapírok értékesítése", stored("20", 3)},
        {"l183", "hitelviszonyt megtestesítő kamatozó értékpapírok beváltása", stored("21", 1)},
        {"l184", "diszkont értékpapír beváltása", stored("21", 2)},
        {"l185", "hitelviszonyt megtestesítő értékpapír évente történő tőketörlesztése", stored("21", 3)},
        {"l186", "névérték alatt vásárolt hitelviszonyt megtestesítő kamatozó értékpapír", stored("22", 1)},
        {"l187", "a kamat swap ügyletek kivételével a származékos ügyletek", stored("22", 2)},
        {"l1814", "nem pénzügyi eszköz eladásával teljesülő származékos ügyletek", stored("24", 3)},
        {"l188", "nem kamatfedezeti célú, egyéb fedezeti ügyletek", stored("22", 3)},
        {"l189", "vásárolt követelés értékesítése, befolyt pénzbevétele", stored("23", 1)},
        {"l1810", "nem számlázott engedmény", stored("23", 2)},
        {"l1811", "közös tevékenység költségeinek átterhelése", stored("23", 3)},
        {"l1812", "valós értéken történő értékelés esetén származékos ügyletek, nem kamatfedezeti célú ügyletek", stored("24", 1)},
        {"l1813", "egyéb forgóeszközökhöz kapcsolódó pénzügyi műveletek bevételei", stored("24", 2)},
    };
}
// clang-format on

// Proposals

QString netSalesRevenue(const Inputs &in)
{
    // leadingInto gives back a phrase, which is called with the inputs at once, because the next
    // steps need to know whether the list came out empty.
    const QString list = leadingInto(countsAsRevenue + crlf, revenueItems(), ";", ".")(in);
    const QString note = joined(in, derivativesNote());
    // Two line breaks part the list from the note, and are left out when either is missing: l136
    // ticked alone gives the note with no empty line above it.
    return list + (list.isEmpty() || note.isEmpty() ? "" : breaks(2)) + note;
}

QString exportRevenue(const Inputs &in)
{
    // The opening is there whatever is ticked; the rest follows in a fixed order of carriers,
    // conversion, valuation. With l62 and l64 ticked and l51 not, the text is part 2 of template
    // 03, then part 2 of 04, then part 2 of 05.
    return in.resolved("03", 2) + joined(in, carriers()) + firstOf(in, conversionRates())
           + firstOf(in, valuationRates());
}

AccountGroup financialIncome(const Inputs &in)
{
    // Both forms of the title start from this lookup, so number and name agree between plain and
    // rich output.
    return accountGroup(in.table("mfokszam"), "97", "Pénzügyi műveletek bevételei");
}

QString spacedFinancialIncome(const Inputs &in)
{
    const AccountGroup group = financialIncome(in);
    // The plain form of the title: a line break before and after it, and the name passed through
    // ritkit. The rich form is group.title(), called in nysz91.
    return crlf + group.number + ". " + ritkit(group.name) + crlf;
}

// clang-format off
std::vector<Page> pages()
{
    // Caption for the second proposal, the earlier wording, that szov6 and szov11 offer beside the
    // current one.
    const QString before2021 = "Javasolt szöveg (2021.01.01. előtt hatályos 2020.11.27-ig alkalmazható)";

    // szov20, szov4 and szov18 stand on the page after their boxes. Those later pages carry
    // WhenShown with whileNew and rebuilds, which ties the rebuilding of the text to the page
    // being shown. szov20 and szov4 are fed by more than one group of boxes, and the groups of a
    // field must name the same field in proposes.
    return {
        Page{Heading{"9. számlaosztály  (Árbevételek, bevételek)"}, Text{"szov1", stored("01")},
             Subheading{"Belföldi értékesítés nettó árbevétele (1)"}, Text{"szov2", resolved("02")}},

        Page{Heading{"Belföldi értékesítés nettó árbevétele (2)"},
             Text{"szov3", stored("03")}.note(longText)},

        Page{Heading{"Értékesítés nettó árbevétele"}, Law{"Sztv. 72. § (4)-(5)    (2018.01.01)"},
             Prompt{countsAsRevenue},
             ticksOf(revenueItems(), proposes("szov20")),
             ticksOf(derivativesNote(), proposes("szov20"))},

        Page{Heading{"Értékesítés nettó árbevétele (2)"}, WhenShown{whileNew(rebuilds("szov20"))},
             Text{"szov20", netSalesRevenue}.notAtOpening()},

        Page{Heading{"Exportértékesítés nettó árbevételéhez"},
             ticksOf(carriers(), proposes("szov4")),
             ticksOf(conversionRates(), proposes("szov4")).exclusive(),
             ticksOf(valuationRates(), proposes("szov4")).exclusive()},

        Page{Heading{"Export értékesítés nettó árbevétele (2)"}, WhenShown{whileNew(rebuilds("szov4"))},
             Text{"szov4", exportRevenue}},

        Page{Heading{"Egyéb bevételek (1)"},
             Text{"szov5", resolved("06", 1)},
             Text{"szov6", resolved("06", 2)}.offering(before2021, resolved("06", 3))},

        Page{Heading{"Egyéb bevételek (2)"},
             Text{"szov7", resolved("07", 1)},
             Text{"szov8", resolved("07", 2)},
             Text{"szov9", resolved("07", 3)}},

        Page{Heading{"Egyéb bevételek (3)"},
             Text{"szov10", resolved("08", 1)}.note(longText),
             Text{"szov11", resolved("08", 2)}.offering(before2021, resolved("09", 3))},

        Page{Heading{"Egyéb bevételek (4)"}, Text{"szov12", resolved("08", 3)},
             Heading{"Kapott (járó) osztalék és részesedés"}, Text{"szov13", resolved("09", 1)}},

        Page{Heading{"Részesedésekből származó bevétel"},
             ticksOf(shareholdings(), proposes("szov14")).inColumns(2),
             Text{"szov14", leadingInto(resolved("09", 2), shareholdings(), ",", ".")}},

        Page{Heading{"Befektetett pénzügyi eszközökből származó bevétel"},
             ticksOf(financialAssets(), proposes("szov15")).inColumns(2),
             Text{"szov15", leadingInto(resolved("12", 1), financialAssets(), ",", ".")}},

        Page{Heading{"Egyéb kapott (járó) kamatok és kamatjellegű bevételek"},
             ticksOf(otherInterest(), proposes("szov16")).inColumns(2),
             Text{"szov16", leadingInto(resolved("14", 3), otherInterest(), ";", ".")}},

        Page{Heading{"Árfolyam nyereség, opciós díjbevétel"}, Text{"szov17", resolved("17", 2)},
             Line{Heading{"Pénzügyi műveletek egyéb bevételei"},
                  Law{"Sztv. 84. § (7) j)  (2018.01.01)"}, Law{"Sztv. 84. § (7) w)  (2018.01.01)"}},
             ticksOf(otherFinancialIncome(), proposes("szov18")).inColumns(2)},

        Page{WhenShown{whileNew(rebuilds("szov18"))},
             Text{"szov18", leadingInto(resolved("20", 1), otherFinancialIncome(), ",", ".")}},
    };
}

Outline nysz91()
{
    // Keeps the page order, with szov20 between szov3 and szov4 and szov18 last. The title of
    // financial income is given twice, once for plain and once for rich output, so a change to one
    // calls for the same change to the other. szov18 also has a spacing for each rendering, 2 and
    // 0.
    return {
        classTitle(9, indented(12, "Á r b e v é t e l e k   é s   b e v é t e l e k "), "Árbevételek és bevételek"),
        Body{memos(szov(1, 3)), Memo{"szov20"}, memos(szov(4, 12)),
             Topic{Plain{spacedFinancialIncome},
                   OnlyIn{Rendering::Rich, Sentence{[](const Inputs &in) { return financialIncome(in).title(); }}},
                   memos(szov(13, 17)), Memo{"szov18", {.plain = 2, .rich = 0}}}}.closedBy(0),
        PageBreak{},
    };
}
// clang-format on

} // namespace

Chapter szr91()
{
    // next is a function because the choice depends on the answers at the time it is called: szrf
    // with a simplified report, szlelt1 otherwise.
    return {
        .form = "szr91",
        .caption = "Számlarend - 9. számlaosztály",
        .flags = "A",
        .code = "5201",
        .answerTable = "szrend9",
        .previewMemo = "szszr9.s100",
        .templates = "sz9",
        .next = [](const Inputs &in) { return in.simplifiedReport() ? "szrf" : "szlelt1"; },
        .pages = pages(),
        .outline = nysz91(),
    };
}
