/*
 * Describes the account class 5 chapter, from its input pages to its printed outline. Lists of
 * Item values back the tick boxes, and the same lists go to the functions that turn the ticks into
 * text, so screen and text stay in step. That text is proposed for a numbered szov field, which
 * nysz51 prints by name. The proposal functions are handed over uncalled and see the answers
 * through the Inputs they receive later. szr51 at the end joins pages and outline with their table
 * and templates.
 */
#include "accounts59.h"
#include "lists.h"
#include "shell/text.h"

using namespace accounts;
using namespace chapter;
using namespace outline;

namespace {

// clang-format off
Items yearEndStock()
{
    // The two cases contradict each other: one books materials as a cost on purchase, the other
    // keeps running stock records. That is why pages() makes these boxes exclusive. The text comes
    // from parts 2 and 3 of template 02, so rewording a caption does not change the proposal.
    return {
        {"l21", "A beszerzéskor anyagköltségként elszámolt, de az év végén még készleten lévő anyagok értékét a leltár alapján "
                "a 2. számlaosztály számláira kell átvezetni.", stored("02", 2)},
        {"l22", "A 2. számlaosztályban folyamatosan nyilvántartott beszerzésekből a felhasznált anyagok értékét a "
                "készletnyilvántartás feladása alapján kell az 51. számlacsoport megfelelő számlájára átvezetni.", stored("02", 3)},
    };
}

// An item that needs one article can be built from its caption: l31 becomes "- az
// utazásszervezés". Where several things need an article, the item is spelled out, because
// asCaptioned puts in just one: "kölcsönzés, bérlet" has to read "- a kölcsönzés, a bérlet".
Items servicesUsed()
{
    // l318 stands third, so the numbers in the keys do not give the order of the list. A key names
    // the field of its box; do not renumber the keys to match the order.
    return {
        asCaptioned("l31", "az", "utazásszervezés"),
        {"l32", "szállítás,  rakodás, raktározás, csomagolás", "- a szállítás, a rakodás, a raktározás, a csomagolás"},
        asCaptioned("l318", "", "kiterjesztett gyártói felelősség", Only2024),
        {"l33", "kölcsönzés, bérlet", "- a kölcsönzés, a bérlet"},
        {"l34", "ügyvédi díj, közjegyzői díj", "- az ügyvédi díj, a közjegyzői díj"},
        {"l35", "bérmunka, alvállalkozói teljesítések", "- a bérmunka, az alvállalkozói teljesítések"},
        asCaptioned("l36", "az", "eszközök javítása, karbantartása"),
        asCaptioned("l37", "a", "postai és távközlési szolgáltatás"),
        asCaptioned("l38", "a", "mosás és vegytisztítás"),
        asCaptioned("l39", "a", "bizományi tevékenység"),
        {"l310", "ügyletszerzés, ügynöki díjak", "- az ügyletszerzés, az ügynöki díjak"},
        asCaptioned("l311", "az", "oktatás és továbbképzés"),
        {"l312", "hirdetés, reklám, propaganda, piackutatás", "- a hirdetés, a reklám és propaganda, a piackutatás"},
        {"l313", "könyvkiadás, lapkiadás", "- a könyvkiadás, a lapkiadás"},
        {"l314", "szállodai szolgáltatás, vendéglátás", "- a szállodai szolgáltatás, a vendéglátás"},
        asCaptioned("l315", "a", "kutatás és kísérleti fejlesztés"),
        asCaptioned("l316", "a", "tervezés és lebonyolítás"),
        {"l317", "könyvvizsgálat, könyvviteli szolgáltatás", "- a könyvvizsgálat, a könyvviteli szolgáltatás"},
    };
}

// The article is left empty where the caption brings its own, as l44 does with "az", or where the
// item goes without one.
Items otherServices()
{
    // Captions l41 to l46 end in a comma for the screen, which asCaptioned drops; pages() then has
    // leadingInto put in the commas and the final full stop. Without that cut, l41 followed by l42
    // would have two commas between them. l47 and l48 take parts 2 and 3 of template 04 instead of
    // their captions.
    return {
        asCaptioned("l41", "", "pénzügyi szolgáltatás értéke,"),
        asCaptioned("l42", "", "befektetési szolgáltatás értéke,"),
        asCaptioned("l43", "", "hatósági igazgatási, szolgáltatási díj,"),
        asCaptioned("l44", "", "az egyéb hatósági igazgatási, szolgáltatási eljárási díj,"),
        asCaptioned("l45", "", "bankköltség (a kamat kivételével), "),
        asCaptioned("l46", "", "biztosítási díj,"),
        {"l47", "az eszközök bekerülési értékében el nem számolt (figyelembe nem vehető) illeték, ", stored("04", 2)},
        {"l48", "a saját előállítású termékeknek a saját kiskereskedelmi egységbe történő kiszállításakor, "
                "illetve a saját üzemben történő felhasználásakor megfizetett adó, járulék és termékdíj, a számlázott, "
                "a fizetett, a szerződésben meghatározott (számított), illetve a bevallott összegben.", stored("04", 3)},
    };
}

// First of two lists behind the one field szov6; otherPersonalPayments appends the second. A
// payment worded differently in the two editions appears twice under one key, once tagged Only2024
// and once Only2020, as l68 does. Such a pair must keep the same key, so that one field serves
// both wordings, and opposite tags, so that an edition gets one of them.
Items personalPayments()
{
    // An entry without a tag falls to BothEditions. l614 has a 2024 entry and no 2020 one, so it
    // belongs to the newer edition alone.
    return {
        asCaptioned("l629", "a", "megbízási díj, tiszteletdíj"),
        asCaptioned("l630", "", "egyszerűsített foglalkoztatottak (alkalmi munka, idénymunka) bére és közterhe,"),
        asCaptioned("l61", "a", "szerzői jogdíj"),
        asCaptioned("l62", "a", "lakhatási költségtérítés, "),
        asCaptioned("l63", "", "lakáscélú munkáltatói támogatás,"),
        asCaptioned("l64", "", "természetbeni (béren kívüli és egyes meghatározott) juttatások (pl. SZÉP-kártya),"),
        asCaptioned("l614", "", "étkezési térítés,", Only2024),
        asCaptioned("l65", "a", "munkába járással kapcsolatos költségtérítés, "),
        asCaptioned("l66", "a", "jubileumi jutalom, "),
        asCaptioned("l67", "", "a dolgozó kötelezettségvállalásának térítése, "),
        asCaptioned("l68", "a", "bányászati keresetkiegészítés, ", Only2024),
        asCaptioned("l68", "a", "bányászati kereset-kiegészítés, ", Only2020),
        {"l69", "tárgyjutalmak, egyéb természetbeni munkajövedelmek, ",
                "- a tárgyjutalmak, az egyéb természetbeni munkajövedelmek"},
        asCaptioned("l610", "a", "megváltozott munkaképességű munkavállalók keresetkiegészítése, ", Only2024),
        asCaptioned("l610", "a", "megváltozott munkaképességű munkavállalók kereset-kiegészítése, ", Only2020),
        asCaptioned("l611", "a", "betegszabadság díjazása, "),
        asCaptioned("l612", "", "munkáltatót terhelő táppénz, táppénz-hozzájárulás, táppénz-kiegészítés,", Only2024),
        asCaptioned("l612", "a", "munkáltatót terhelő táppénz-hozzájárulás, ", Only2020),
        asCaptioned("l613", "a", "munkavállaló részére kötött, de a munkáltató által fizetett baleset-, élet- és "
                                 "nyugdíjbiztosítás díja, az önkéntes pénztárba befizetett munkáltatói tagdíj-hozzájárulás, "),
        asCaptioned("l615", "", "munkáltatót (pl. természetbeni juttatás utáni) terhelő, illetve általa átvállalt "
                                "személyi jövedelemadó,", Only2024),
        asCaptioned("l615", "", "természetbeni juttatás utáni illetve átvállalt személyi jövedelemadó, ", Only2020),
        asCaptioned("l616", "a", "végkielégítés, "),
    };
}

// Continues personalPayments on the next page; in the text its items come after those of the first
// list.
Items furtherPersonalPayments()
{
    // Shared start of the two l620 captions. It ends in a comma, so the 2024 caption can run on to
    // the contributors' fee, while the 2020 caption is this text as it stands.
    const QString inventions = "találmányi díj, szabadalom vételára és hasznosítási díja, újítási díj,";
    // Shared start of the two l621 captions. For 2020 asCaptioned cuts the final comma from the
    // item; for 2024 the comma stays inside, because the condition about employment follows it.
    const QString authors = "szerzői, írói és más szerzői jogvédelmet élvező munkák díjai, az azokkal kapcsolatos "
                            "közreműködői díjak,";
    // Left open with a trailing space: 2024 completes it with "díjak", 2020 with "díj". Neither
    // ending has punctuation, since otherPersonalPayments adds that.
    const QString inventionsItem = "- a találmányi díj, a szabadalom vételára és hasznosítási díja, az újítási díj, "
                                   "az ezekkel kapcsolatosan fizetett közreműködői ";
    // l617 changes its subject with the edition, not just its wording: a contribution to a benefit
    // before retirement age in 2024, to an early retirement pension in 2020.
    return {
        asCaptioned("l617", "", "munkáltatói hozzájárulás a korhatár előtti ellátás igénybevételéhez,", Only2024),
        asCaptioned("l617", "a", "munkáltatói hozzájárulás a korengedményes nyugdíj igénybevételéhez, ", Only2020),
        asCaptioned("l618", "", "az alkalmazottakat, munkavállalókat megillető kifizetések, mint a napidíj, a különélési pótlék,"
                                " a jogszabály alapján fizetett költségtérítések, "),
        asCaptioned("l619", "", "a sorkatonai vagy polgári szolgálat teljesítését követően fizetett személyi alapbér, "),
        {"l620", inventions + " az ezekkel kapcsolatosan fizetett közreműködői díj,", inventionsItem + "díjak", Only2024},
        {"l620", inventions, inventionsItem + "díj", Only2020},
        asCaptioned("l621", "", authors + " amennyiben nem munkaviszonnyal összefüggésben kerül kifizetésre,", Only2024),
        asCaptioned("l621", "", authors, Only2020),
        asCaptioned("l622", "a", "külföldi kiküldetést teljesítő munkavállaló díjazása, "),
        asCaptioned("l623", "a", "reprezentáció költségei, "),
        asCaptioned("l626", "a", "munkaszerződésben rögzített, olyan címen fizetett díjazás, mellyel a munkáltató gazdasági "
                                 "érdekeinek védelmében a volt dolgozó kötelezettségvállalását honorálják (legfeljebb 3 évig),"),
        asCaptioned("l627", "", "ruházati költségtérítés (munka-, védő- és egyenruházat kivételével),", Only2024),
        asCaptioned("l627", "a", "munka-, védő-, és egyenruházat, ", Only2020),
        asCaptioned("l628", "", "és minden egyéb, a statisztikai előírások szerint egyéb munkajövedelemnek minősített összegek."),
        asCaptioned("l624", "", "részvény vagy értékpapír juttatása munkavállaló részére.", Only2024),
    };
}

// The captions end differently: l72 and l74 with no comma or stop, l73 with a comma and a space,
// l75 with a full stop. asCaptioned trims these endings, so leadingInto can close the list in the
// same way whichever box is the last one ticked.
Items socialCosts()
{
    return {
        asCaptioned("l72", "", "jóléti és kulturális költségek (üdülési hozzájárulás, színházjegy stb.)"),
        asCaptioned("l73", "", "segély, "),
        asCaptioned("l74", "", "saját és a bérelt jóléti és kulturális intézmények működtetési költségei"),
        asCaptioned("l75", "", "az érdekképviseleti szervezetek (pl. szakszervezet) részére nyújtott támogatás összege."),
    };
}

// The items are parts 2 and 3 of template 08, and wageContributions appends them as a continuation
// of the sentence that the template begins.
Items contributions()
{
    return {
        {"l81", "rehabilitációs hozzájárulás,", stored("08", 2)},
        {"l82", "minden olyan, adók módjára fizetendő összeg, amelyet a személyi jellegű ráfordítások "
                "vagy a foglalkoztatottak száma alapján állapítanak meg, függetlenül azok elnevezésétől", stored("08", 3)},
    };
}

// Seven transfers, spread over parts of templates 11, 12 and 13. Part 3 of template 13 is not an
// item: linksWithOtherAccounts uses it as the closing passage, so a new transfer cannot simply
// take the next part number.
Items transfers()
{
    return {
        {"l121", "Anyagköltség átvezetése", resolved("11", 2)},
        {"l122", "Igénybe vett szolgáltatások költségeinek átvezetése", resolved("11", 3)},
        {"l123", "Egyéb szolgáltatások költségeinek átvezetése", resolved("12", 1)},
        {"l124", "Bérköltség átvezetése", resolved("12", 2)},
        {"l125", "Személyi jellegű egyéb kifizetések átvezetése", resolved("12", 3)},
        {"l126", "Bérjárulékok átvezetése", resolved("13", 1)},
        {"l127", "Értékcsökkenési leírás átvezetése", resolved("13", 2)},
    };
}
// clang-format on

// Proposals

QString materialCosts(const Inputs &in)
{
    // The template text is there with or without a tick, and a ticked sentence goes directly
    // behind it. As the boxes are exclusive, at most one is added.
    return in.resolved("02") + joined(in, yearEndStock());
}

QString costOfServicesUsed(const Inputs &in)
{
    // Separator and ending both contain the line break, so the items stand on lines of their own.
    // With l31 and l33 ticked, the template text is followed by "- az utazásszervezés, " and, on
    // the next line, "- a kölcsönzés, a bérlet. ".
    return in.resolved("03") + joined(in, servicesUsed(), ", " + crlf, ". " + crlf);
}

QString otherPersonalPayments(const Inputs &in)
{
    // The ticks come from two pages but the field has one text, so both lists have to be named
    // here. Joining them in a single call puts a comma between the last tick of the first page and
    // the first of the second, and one full stop at the very end; two calls would close the text
    // twice.
    return in.resolved("06") + joined(in, personalPayments() + furtherPersonalPayments(), "," + crlf, "." + crlf);
}

QString wageContributions(const Inputs &in)
{
    // The extra ", " links the items to the template's sentence and is left out when nothing
    // follows. With both boxes ticked the result is template text, ", ", l81, ", ", l82 and ".";
    // with none it is the template text and ".".
    return in.resolved("08") + (anyOf(in, contributions()) ? ", " : "") + joined(in, contributions(), ", ") + ".";
}

QString linksWithOtherAccounts(const Inputs &in)
{
    // Heading and closing passage depend on a tick as well, so with none the field gets an empty
    // proposal rather than a title over nothing.
    return anyOf(in, transfers()) ? spacedLinksHeading() + joined(in, transfers()) + in.resolved("13", 3) : QString();
}

// clang-format off
std::vector<Page> pages()
{
    // Boxes stand on the same page as the text they feed, except for szov6: its boxes fill two
    // pages and its text waits on a third. Those boxes use proposes, the ones beside their text
    // use rebuilds. The field named there must be the one in the matching Text, or a tick would
    // act on another field.
    return {
        Page{Heading{"5. számlaosztály    Költségnemek"}, Subheading{"Anyagköltség"},
             ticksOf(yearEndStock(), rebuilds("szov2")).exclusive(),
             Text{"szov2", materialCosts}},

        Page{Heading{"Igénybe vett szolgáltatások"},
             ticksOf(servicesUsed(), rebuilds("szov3")).inColumns(3), SelectAll{rebuilds("szov3")},
             Text{"szov3", costOfServicesUsed}},

        Page{Heading{"Egyéb szolgáltatások költsége"},
             ticksOf(otherServices(), rebuilds("szov4")),
             Text{"szov4", leadingInto(resolved("04"), otherServices(), ",", "." + crlf)}},

        Page{Heading{"Bérköltség"},
             Text{"szov5", resolved("05")}},

        Page{Heading{"Személyi  jellegű egyéb kifizetések"},
             ticksOf(personalPayments(), proposes("szov6")), SelectAll{proposes("szov6")}},

        Page{Heading{"Személyi jellegű egyéb kifizetések (2)"},
             ticksOf(furtherPersonalPayments(), proposes("szov6")), In{Only2024, SelectAll{proposes("szov6")}}},

        Page{Heading{"Személyi jellegű egyéb kifizetések (3)"}, proposedWhileNew({"szov6"}),
             Text{"szov6", otherPersonalPayments}.note(longText)},

        Page{Heading{"Személyi jellegű egyéb kifizetések (4)"},
             Prompt{"A statisztikai előírások szerinti (a személyi jellegű egyéb kifizetések közé tartozó) szociális költségek:"},
             ticksOf(socialCosts(), rebuilds("szov7")),
             Text{"szov7", leadingInto(stored("07"), socialCosts(), ",", "." + crlf)}},

        Page{Heading{"Bérjárulékok"},
             ticksOf(contributions(), rebuilds("szov8")),
             Text{"szov8", wageContributions}},

        Page{Heading{"Értékcsökkenési leírás"},
             Text{"szov9", resolved("09")}},

        Page{Heading{"Aktivált saját teljesítmények"},
             Text{"szov10", resolved("10")}.note(longText)},

        Page{Heading{"Költségnem átvezetési számla"},
             Text{"szov11", resolved("11")}},

        Page{Heading{linksHeading},
             ticksOf(transfers(), rebuilds("szov12")).inColumns(2),
             Text{"szov12", linksWithOtherAccounts}},

        Page{Heading{"Kapcsolat az 5. számlao. és az analitikus nyilv. között"},
             Subheading{"Bérköltség"}, Text{"szov13", resolved("14", 1)},
             Subheading{"Bérjárulékok"}, Text{"szov14", resolved("14", 2)}},
    };
}

Outline nysz51()
{
    // Fields are printed by number range, so a field added to pages() needs a place here too.
    // szov13 and szov14, the links with the analytical records, get a title of their own; the
    // condition looks at both, so the title is printed when either has text and not over an empty
    // section.
    return {
        classTitle(5, "Költségnemek", {.indent = 25}),
        Body{memos(szov(1, 12))},
        If{anyText(szov(13, 14)), relationTitle("az", 5)},
        Body{memos(szov(13, 14))},
    };
}
// clang-format on

} // namespace

Chapter szr51()
{
    return {
        .form = "szr51",
        .caption = "Számlarend - 5. számlaosztály ",
        .code = "4801",
        .answerTable = "szrend5",
        .previewMemo = "szszr5.s100",
        .templates = "sz5",
        .pages = pages(),
        .outline = nysz51(),
    };
}
