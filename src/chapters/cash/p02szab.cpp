/*
 * Builds one chapter of a cash handling policy: pages() asks the questions, and the answers become
 * text in two renderings, nyp02 as print lines and sz02 as rich text. Answers travel by field
 * name, so a name must be spelled alike in the pages, the proposals and the outlines. Functions
 * such as room and incompatibilities work out a proposed text, and rules on the controls have it
 * proposed again when an answer behind it changes. The outlines take such texts from their memos
 * and add sentences built straight from the answers. Helpers such as tasks, notice and closing
 * serve both renderings.
 */
#include "cash.h"

#include "chapters/editor/draft.h"
#include "common.h"
#include "shell/text.h"

using namespace cash;
using namespace chapter;
using namespace outline;

namespace {

/// The tick on the certificate of good conduct, which only chooses a text.
const QString certificate = "erkolcsi";

// What the pages and the text both say

const QString toBePosted = "A vállalkozás pénztárkezelésére szolgáló helyiségében ki kell függeszteni ";
// Serves as the prompt above the list of persons and as the line that opens the same list in both
// renderings, so a change here shows in all three places.
const QString cashHandlers = "Pénztár kezelésével megbízottak:";
// Both the caption of the hatfok1 tick and the start of a line in room(), which adds a blank and
// the rating typed in hatfok2. That is why it ends in a colon with nothing after it.
const QString safeRating =
    "A házipénztárban 10 millió feletti összeg lehetséges, ezért a páncélszekrény biztonsági hatásfoka:";

// The captions are worded as list items because tasks() joins the ticked ones with commas in the
// middle of a sentence. The page and the rich text each append one more tick to their own copy of
// this list.
QList<Tick> otherValues()
{
    return {{"etkut", "utalványok (étkezési utalvány, ajándékutalvány stb.)"},
            {"belyeg", "postai bélyeg"},
            {"illetek", "illetékbélyeg"},
            {"csekk", "csekkfüzet készpénzfelvételhez"},
            {"pszab.bizonylat", "szigorú számadású bizonylatok"}};
}

// Whole sentences, because room() puts the caption of a ticked box into the text as it stands. The
// two contradict each other, so the page makes the boxes exclusive.
QList<Tick> bars()
{
    return {{"racsvan", "A helyiség nyílászárói rácsokkal lezártak."},
            {"racsnincs", "A helyiség nyílászárói rácsokkal nincsenek lezárva."}};
}

// Kept apart from bars() because it can be ticked together with either of them, while room() still
// adds its sentence in the same loop.
const Tick alarmSystem{"riaszto", "A helyiségben riasztóberendezés működik."};
// Not part of the loop in room(): its sentence closes the text and gets no blank after it.
const Tick securedDoor{"feszit", "A pénztárajtó szétfeszítés ellen biztosított."};

/// A day with its two openings: from, until, and again from, until.
struct Day
{
    // Shown as it stands on the page, in the print lines and in the table.
    QString name;
    // Must differ from day to day, since it is all that keeps their fields apart: Wednesday has
    // "sz" and Saturday "s", which gives "pszab.sz1" and "pszab.s1".
    QString prefix;

    // Numbers run from 1 to 4: 1 and 2 are the start and end of the first opening, 3 and 4 those
    // of the second. With the prefix "cs" and number 3 the field is "pszab.cs3", the start of
    // Thursday's second opening.
    QString field(int number) const { return "pszab." + prefix + QString::number(number); }
};

// The order here is the order on the page and in both renderings. Monday has to stay first,
// because the page for a monthly opening takes its hours from the fields of days.first().
const QList<Day> days{{"Hétfő", "h"},      {"Kedd", "k"},   {"Szerda", "sz"},
                      {"Csütörtök", "cs"}, {"Péntek", "p"}, {"Szombat", "s"}};

// Proposals and rules

QStringList tickedOf(const Inputs &in, const QList<Tick> &ticks)
{
    // Captions come out in the order of the list passed in, whatever the order of ticking; the
    // result is empty when nothing is ticked.
    QStringList captions;
    for (const Tick &tick : ticks) {
        if (in.ticked(tick.field))
            captions.append(tick.caption);
    }
    return captions;
}

// Chooses between two versions of text "01": the second when the certificate is ticked, the first
// otherwise. The tick carries a rule that proposes pszem1 again, so switching it replaces the
// version on the page.
QString cashier(const Inputs &in)
{
    return in.text("01", in.ticked(certificate) ? 2 : 1);
}

// Maps the eight combinations of the three role ticks to a text and a version of it. With pth
// ticked, pte and ptu together give "03" version 1, pte alone 2, ptu alone 3, and neither gives
// "09" version 1. Without pth, ptu gives "09" version 2 or 3, with or without pte, and if ptu is
// off too, "10" version 1 or 2 in the same way.
QString incompatibilities(const Inputs &in)
{
    const bool controller = in.ticked("pte"), authoriser = in.ticked("ptu");
    // The nested choices group from the right: the second question mark is reached only when
    // controller is false.
    if (in.ticked("pth"))
        return controller ? in.text("03", authoriser ? 1 : 2) : authoriser ? in.text("03", 3) : in.text("09", 1);
    return authoriser ? in.text("09", controller ? 2 : 3) : in.text("10", controller ? 1 : 2);
}

// Builds helyseg2 from the answers on the page about the location. Each field read here needs the
// roomChanged rule on its control in pages(), or the proposal would not follow a change to it.
QString room(const Inputs &in)
{
    // The answer is used directly as the version of text "05", so the order of the options in the
    // question and the order of the versions belong together.
    QString text = in.text("05", in.answer("kerd.helyseg"));
    // With the third answer there is no separate room, so ticks left over from an earlier answer
    // about bars, alarm or door must not reach the text.
    if (in.answer("kerd.helyseg") == 3)
        return text;

    // Needs the tick and a typed rating; a tick alone would leave the sentence hanging after its
    // colon. The line break sets it apart from the sentences that follow.
    if (in.ticked("hatfok1") && !in.typed("hatfok2").isEmpty())
        text += safeRating + " " + in.typed("hatfok2") + crlf;
    // With racsvan and riaszto ticked, this adds the sentence on bars and then the one on the
    // alarm, each followed by a blank. The order comes from the list, with the alarm appended
    // last.
    for (const QString &sentence : tickedOf(in, bars() << alarmSystem))
        text += sentence + " ";
    return in.ticked(securedDoor.field) ? text + securedDoor.caption : text;
}

// The answer to pmos, 1 to 3, is the version of text "11", so reordering the options of that
// question changes which text is proposed.
QString moneyLaundering(const Inputs &in)
{
    return in.text("11", in.answer("pmos"));
}

/// Gives the list of persons a row for each role that is ticked, and none for one that is not.
void alignRoles(Draft &draft)
{
    // A reference, so the rows are changed in the draft itself.
    Table &pkez = draft.table("pkez");
    // The cashier has no tick of his own. His row is put in only when the list is empty, which
    // also makes it the first.
    if (pkez.isEmpty())
        pkez.append({{"beo", "Pénztáros"}});

    // Pairs each tick with the role name written into "beo". That name is also the key by which
    // the row is found again, so changing one here leaves rows saved under the old name unmatched.
    for (const auto &[tick, role] :
         {std::pair{"pth", "Pénztár-helyettes"}, {"pte", "Pénztárellenőr"}, {"ptu", "Utalványozó"}}) {
        // Looked up afresh for each role, because appending or removing a row in the previous
        // round may have invalidated iterators into the table.
        const auto row =
            std::ranges::find(pkez, QString(role), [](const Record &person) { return person.text("beo"); });
        // Nothing happens when tick and row already agree, so names and addresses typed earlier
        // survive a second run. Clearing a tick removes the row with everything typed in it, and
        // ticking it again appends an empty one at the end.
        if (draft.in().ticked(tick) && row == pkez.end())
            pkez.append({{"beo", role}});
        else if (!draft.in().ticked(tick) && row != pkez.end())
            pkez.removeAt(row - pkez.begin());
    }
}

/// The managing director handles cash, always or as the cashier's stand-in.
bool directorHandlesCash(const Inputs &in)
{
    // The answer to kerd.helyettes counts only while kerd.megbizott is 2. If the user chose 2 and
    // 1 and then changes the first answer to 1, the stale 1 is ignored and the result is false.
    return in.answer("kerd.megbizott") == 3 || (in.answer("kerd.megbizott") == 2 && in.answer("kerd.helyettes") == 1);
}

// Pages

Ticks ticks(const QList<Tick> &boxes, Rule rule = {})
{
    return Ticks{boxes, std::move(rule)}.inTabOrder();
}

// The form for a single box, for places where a tick stands in a line with other elements.
Ticks tick(const QString &field, const QString &caption, Rule rule = {})
{
    return ticks({Tick{field, caption}}, std::move(rule));
}

// Places the boxes of one opening, `first` being 1 or 3 and the end always the next number. The
// page for a monthly opening calls it with Monday and 3, so it shares its two fields with Monday's
// second opening in week().
Line fromUntil(const Day &day, int first)
{
    return {Box{day.field(first)}, Prompt{"-"}, Box{day.field(first + 1)}};
}

// One line for each day, with boxes 1 and 2 before "és" and 3 and 4 after it. A day left empty
// here is dropped later by openDays().
Block week()
{
    Block lines{Block::Tabular};
    for (const Day &day : days)
        lines.elements.emplace_back(Line{Prompt{day.name + ":"}, fromUntil(day, 1), Prompt{"és"}, fromUntil(day, 3)});
    return lines;
}

// clang-format off
std::vector<Page> pages()
{
    // Stands on two pages, above helyseg2 and above szall, the texts that the user is asked to
    // read through.
    const QString readIt = "Ovassa el a szöveget és végezze el a szükséges javításokat!";
    // Hung on the controls of the location page whose values room() reads, although helyseg2
    // itself is edited on the page after it. The box for the rating runs it on each key.
    const Rule roomChanged = proposes("helyseg2");

    // The conditions on the pages mirror those of the text: the details of the room appear for
    // answers 1 and 2, just where room() goes past its early return, and the question about a
    // controller appears under directorHandlesCash. alignRoles is attached twice, to the showing
    // of its page and to the three role ticks, so the list of persons matches the ticks both on
    // arrival and after a change.
    return {
        Page{Heading{"A házipénztár feladata"}, First{"kerd.egyebvane"},
             Prompt{"Pénzen kívül mást is kezel-e a pénztár?"},
             question("kerd.egyebvane", {"1. nem.", "2. igen."}),
             When{is("kerd.egyebvane", 2),
                  question("kerd.egyeb", {"1. értékpapírt.", "2. értékpapírt és egyéb értéket.", "3. egyéb értéket."}),
                  When{is("kerd.egyeb", {2, 3}),
                       Line{Prompt{"Egyéb értékek:"},
                            Hint{"(Tegyen pipát azok mellé a sorok mellé, amelyikeket kezeli a házipénztár!)"}},
                       ticks(otherValues() << Tick{"pszab.egyeb", "egyéb:"}),
                       When{anyTicked({"pszab.egyeb"}),
                            Prompt{"Sorolja fel a házipénztárban kezelt egyéb értékeket!"},
                            Text{"pszab.egyebm"}.up("kerd.egyeb")}}}},

        Page{Heading{"A pénzkezelés személyi és tárgyi feltételei"}, Subheading{"A pénztáros személye"},
             proposed("pszem1", cashier),
             Prompt{toBePosted},
             ticks({{"kf1", "pénztáros nevét"}, {"kf2", "pénztárellenőr nevét"}, {"kf3", "utalványozó nevét"},
                    {"kf4", "pénztár nyitvatartási óráit"}}).inColumns(4),
             tick(certificate, "A pénztárostól erkölcsi bizonyítványt kért a vállakozás vezetője     "
                               "(pipálja ki a mondat elején levő négyzetet, ha kért)", proposes("pszem1"))},

        Page{Subheading{"Pénzkezeléssel megbízott személyek"}, First{"kerd.megbizott"},
             question("kerd.megbizott", {"1. pénztáros, pénztár-helyettes, pénztárellenőr",
                                         "2. pénztáros (pénztár-helyettes nincs)", "3. ügyvezető"}),
             When{is("kerd.megbizott", 2),
                  question("kerd.helyettes", {"1. A pénztáros szabadsága idejére az ügyvezető veszi át a pénztárosi teendőket,",
                                              "2. A pénztáros szabadsága idején szünetel a pénztári forgalom."})},
             When{directorHandlesCash,
                  Prompt{"Ha az ügyvezető is kezel pénzt, a pénztár ellenőrzésével megbízott"},
                  question("kerd.ellenor", {"1. egy másik  tulajdonostárs",
                                            "2. a vállalkozásnak számviteli szolgáltatást nyújtó szervezet egy tagja, alkalmazottja",
                                            "3. személy nincs.  (A mondat kimarad a szövegből.)"})},
             Hint{"Esetleges kiegészítések:"},
             Text{"pszem3"}.up("kerd.megbizott")},

        Page{WhenShown{alignRoles},
             proposed("osszeferh", incompatibilities).enter("pkez"),
             Line{Prompt{" Pipálja ki a péntár kezelésével megbízottak:                 pénztáros"},
                  ticks({{"pth", "pénztár-helyettes"}, {"pte", "pénztárellenőr"}, {"ptu", "utalványozó"}},
                        rebuilds("osszeferh") + alignRoles).inColumns(3)},
             Prompt{cashHandlers},
             List{"pkez", {{"Beosztás", Box{"beo"}}, {"Név", Box{"nev"}}, {"Cím", Box{"cim"}}}}.up("osszeferh"),
             Hint{"Csak azok a sorok jelennek meg a szövegben, ahol kitöltötte a nevet!"}},

        Page{Subheading{"Házipénztár elhelyezése"},
             proposed("helyseg1", stored("04")).enter("kerd.helyseg"),
             question("kerd.helyseg", {"1. A pénztár külön helyiségben működik.",
                                       "2. A főpénztár külön helyiségben működik, az alpénztárak nem.",
                                       "3. A pénztár részére nincs elkülönített helyiség."}, roomChanged),
             When{is("kerd.helyseg", {1, 2}),
                  Line{tick("hatfok1", safeRating, roomChanged), Box{"hatfok2"}.showing(60).onEachKey(roomChanged)},
                  ticks(bars(), roomChanged).exclusive(),
                  ticks({alarmSystem, securedDoor}, roomChanged)}},

        Page{Prompt{readIt},
             proposed("helyseg2", room)},

        Page{First{"vved"},
             Prompt{"Vagyonvédelmi eszközökkel rendelkezik-e a pénztár?"},
             question("vved", {"1. nem", "2. igen"}),
             When{is("vved", 2),
                  List{"vagyonv", {{"Vagyonvédelmi eszköz", Box{"eszkoz"}.selectedOnEntry()},
                                   {"Értékhatár      (Nem kötelező kitölteni)", Box{"erthat"}}}}.showing(10).up("vved")}},

        Page{Subheading{"A pénz szállítása"}, First{"kerd.szallitas"},
             Prompt{" A készpénz szállításának megszervezése "},
             question("kerd.szallitas", {"1. a pénzügyi vezető feladata.", "2. az ügyvezető feladata.", "3. más feladata."}),
             When{is("kerd.szallitas", 3), Box{"egyszall"}},
             Line{Prompt{"Megjelenjen a mondat?"}, Hint{"Vegye le a pipát, ha nem kívánja a szövegbe írni!"}},
             Aligned{Line{tick("efo", "egy fő szállítja"),
                          Line{Box{"efosz"}, Prompt{"Ft-ig   (javasolt 1.000.000 Ft)"}}},
                     Line{tick("kfo", "két fő szállítja"),
                          Line{Box{"kfosz1"}, Prompt{"-"}, Box{"kfosz2"},
                               Prompt{"Ft között  (javasolt 1.000.001 Ft - 3.000.000 Ft-ig)"}}},
                     Line{tick("tfo", "Gépkocsival (2 fő) szállítják"),
                          Line{Box{"tfosz"}, Prompt{"Ft felett.  (javasolt 3.000.000 Ft)"}}}},
             Prompt{readIt},
             proposed("szall", stored("06")).up("tfosz")},

        Page{Subheading{"Pénztár nyitvatartása"}, First{"kerd.nyitva"},
             question("kerd.nyitva", {"1. naponta", "2. hetente néhány napot", "3. havi egy napon",
                                      "4. szükség szerint az ügyvezető utasítására", "5. más időszakonként"}),
             When{is("kerd.nyitva", {1, 2}), week()},
             When{is("kerd.nyitva", 3),
                  Aligned{Line{Prompt{"Nap:"}, Box{"dat"}}, Line{Prompt{"Óra:"}, fromUntil(days.first(), 3)}}},
             When{is("kerd.nyitva", 5),
                  Prompt{"Irja le a pénztár nyitvatartásának rendjét:"},
                  Text{"egyebny"}.withoutAnyButton().up("kerd.nyitva")}},

        Page{proposed("rendkny", stored("07")).up(doneButton).enter("pmos"),
             Prompt{"Pénzmosási szabályzattal "},
             question("pmos", {"1. nem rendelkezik.", "2. rendelkezik.", "3. jóváhagyott pénzmosási szabályzattal rendelkezik"},
                      proposes("pmosm")),
             proposed("pmosm", moneyLaundering).up("pmos"),
             When{isNot("kerd.bankkartya", 1), proposed("bankel", stored("08"))}},

        Page{Prompt{"Art. 40. §"},
             Text{"korlatm", stored("12")}.up(doneButton),
             Prompt{"Art. 114. § (3)-(4)"},
             Text{"art17", stored("13")}.afterProposal("korlatm").afterClearing("korlatm").share(3)},
    };
}
// clang-format on

// What both renderings say

const QString securityDevices = "Az értékek biztonságos tárolása érdekében a következő vagyonvédelmi eszközökkel "
                                "rendelkezik a pénztár:";

// Takes the list of ticks as a parameter because the rich text passes one tick more than the print
// lines.
Computed tasks(const QList<Tick> &values)
{
    // Captures the list by value, since the function runs when the outline is evaluated, after the
    // caller's temporary list is gone.
    return {[values](const Inputs &in) -> Outline {
        const QString purpose = "a cég működéséhez szükséges készpénz forgalmának lebonyolítására szolgál.";
        // Ends here so that an old answer to kerd.egyeb cannot add other values to a till that is
        // said to hold money only.
        if (in.answer("kerd.egyebvane") == 1)
            return {Sentence{"A házipénztár csak " + purpose, 1}};

        const QString others =
            byAnswer(in, "kerd.egyeb",
                     {"Ezen kívül értékpapírokat kezel.", "Ezen kívül értékpapírokat és egyéb értékeket kezel.",
                      "Ezen kívül egyéb értékeket kezel."});
        // The blank before the second sentence is added only when there is one, so an unanswered
        // kerd.egyeb leaves no stray space.
        const QString text = "A házipénztár " + purpose + (others.isEmpty() ? "" : " " + others);
        // Only answers 2 and 3 speak of other values; securities alone need no list.
        if (!is("kerd.egyeb", {2, 3})(in))
            return {Sentence{text, 1}};

        QStringList kept = tickedOf(in, values);
        // The free description joins the list as its last item, and only if its box is ticked and
        // something is written. Clearing the tick therefore keeps it out even while the memo still
        // holds text.
        if (in.ticked("pszab.egyeb") && in.anyText({"pszab.egyebm"}))
            kept.append(in.memo("pszab.egyebm"));
        return {Sentence{text + " Egyéb értékek a következők: " + kept.join(", ") + ".", 0}};
    }};
}

/// What has to be posted in the cash room; `gap` stands before a list of names that the cashier's does not open.
If notice(const QString &gap)
{
    // `gap` is copied into the lambda because the sentence is worked out later than this call.
    // With kf1, kf3 and kf4 ticked, it reads "a pénztáros és az utalványozó nevét." followed by
    // the sentence on opening hours.
    const auto sentence = [gap](const Inputs &in) -> QString {
        QStringList names =
            tickedOf(in, {{"kf1", "a pénztáros"}, {"kf2", "a pénztárellenőr"}, {"kf3", "az utalványozó"}});
        // Reached only with kf4 ticked, because the condition at the end lets the sentence through
        // when at least one of the four is. Hence it speaks of the opening hours alone.
        if (names.isEmpty())
            return "A vállalkozás pénztárkezelésére szolgáló helyiségére ki kell függeszteni a pénztár nyitvatartási "
                   "óráit.";

        // Taken off before the rest is joined, so that "és" stands before the last name and commas
        // between the others. A single name leaves the list empty and gets neither.
        const QString last = names.takeLast();
        return toBePosted + (in.ticked("kf1") ? "" : gap) + (names.isEmpty() ? "" : names.join(", ") + " és ") + last
               + (in.ticked("kf4") ? " nevét. A kiírás tartalmazza a pénztár nyitvatartási óráit." : " nevét.");
    };
    return {anyTicked({"kf1", "kf2", "kf3", "kf4"}), Sentence{sentence, {.plain = 2, .rich = 0}}};
}

// Has no full stop, because one caller goes on with ", mint pénztárellenőr." and the other closes
// the sentence at once.
const QString coOwnerControls = "taggyűlési határozat alapján egy másik tulajdonostárs kerül megbízásra";
// Unlike coOwnerControls it brings its own full stop, and it begins without the article, which the
// callers put before it.
const QString accountantControls = "pénztárellenőri feladatokkal a vállalkozás számviteli szolgáltatást végző "
                                   "szervezet egy tagja, alkalmazottja kerül megbízásra.";

// Used only when kerd.megbizott is 2, so the test below comes down to whether the director stands
// in for the cashier during an absence.
QString cashierWithoutDeputy(const Inputs &in)
{
    const QString text =
        "A vállalkozásnál pénztáros van kinevezve, helyettese nincs. Szabadsága vagy távolléte idején ";
    if (!directorHandlesCash(in))
        return text + "szünetel a pénztári forgalom.";

    const QString since = " Mivel időközönként az ügyvezető is kezel pénzt, ";
    // Two texts stand against three possible answers. The third option on the page announces that
    // the sentence is left out, so nothing is given for it.
    return text + "az ügyvezető veszi át a pénztárosi teendőket."
           + byAnswer(
               in, "kerd.ellenor",
               {since + "ezért " + coOwnerControls + ", mint pénztárellenőr.", since + "a " + accountantControls});
}

// Same two texts for the controller as in cashierWithoutDeputy(), but here they open a sentence,
// hence the capital article and the leading blank.
QString directorAsCashier(const Inputs &in)
{
    return "A vállalkozásnál a pénzkezeléssel az ügyvezető van megbízva."
           + byAnswer(in, "kerd.ellenor",
                      {" A  pénztárellenőri feladatokkal " + coOwnerControls + ".", " A  " + accountantControls});
}

// The lead-in is a parameter because the renderings differ in its spacing. Three exclusive
// conditions choose the opening; the memos pszem3 and osszeferh follow whichever of them applies.
Outline personsEntrusted(const QString &leadIn)
{
    return {
        If{is("kerd.megbizott", 1), Sentence{leadIn, 1}, Sentence{"- pénztáros,", 1},
           Sentence{"- pénztár-helyettes,", 1}, Sentence{"- pénztárellenőr van megbízva.", 1}},
        If{is("kerd.megbizott", 2), Sentence{cashierWithoutDeputy, 1}},
        If{is("kerd.megbizott", 3), Sentence{directorAsCashier, 1}},
        lineEnd(),
        memos({"pszem3", "osszeferh"}),
    };
}

// The answer is checked as well as the rows, so devices entered before the user changed to "nem"
// stay in the list but out of the text.
bool listsDevices(const Inputs &in)
{
    return in.answer("vved") == 2 && hasRows("vagyonv", "eszkoz")(in);
}

// A single limit is enough to bring the layout with limits for all devices. Both renderings test
// this and its negation side by side, so exactly one of the two layouts appears.
bool devicesHaveLimits(const Inputs &in)
{
    return std::ranges::any_of(rowsOf(in, "vagyonv", "eszkoz"),
                               [](const Record &row) { return !cell(row, "erthat").isEmpty(); });
}

Outline devicesWithoutLimits()
{
    return {Sentence{securityDevices, 1},
            lineForEach("vagyonv", "eszkoz", [](const Record &row) { return " - " + cell(row, "eszkoz"); })};
}

// clang-format off
Outline transport(const Inputs &in)
{
    // May capture by reference because the sentences below are put together before transport()
    // returns. The amounts are worked out for all the fields; the conditions decide which of them
    // are shown.
    const auto forints = [&](const QString &field) { return amount(in.value(field)) + " Ft"; };

    return {
        Sentence{"A pénzforgalom megszervezésénél törekedni kell a készpénz kímélő megoldások alkalmazására. "
                 "A feltétlenül szükséges készpénz szállításának megszervezése "
                 + byAnswer(in, "kerd.szallitas", {"a pénzügyi vezető feladata.", "az ügyvezető feladata.", in.typed("egyszall")})},
        If{anyTicked({"efo", "kfo", "tfo"}),
           Sentence{"Pénzt csak az alábbi biztonsági feltételek megtartása mellett lehet szállítani. ", 1},
           If{anyTicked({"efo"}), Sentence{"Egy fő szállítja " + forints("efosz") + "-ig. ", 1}},
           If{anyTicked({"kfo"}), Sentence{"Két fő szállítja " + forints("kfosz1") + " - " + forints("kfosz2") + " között.", 1}},
           If{anyTicked({"tfo"}), Sentence{"Gépkocsival (2 fő) szállítják " + forints("tfosz") + " felett.", {.plain = 0, .rich = 1}}},
           Plain{crlf}},
        Tight{"szall"},
    };
}
// clang-format on

/// The opening that begins with this field of the day, as "8:00 - 12:00"; empty when it is not filled in.
QString period(const Inputs &in, const Day &day, int first)
{
    // One filled box is enough: with only the start typed, the result is "8:00 - ", which is not
    // empty, so the day still counts as open.
    const QString from = in.typed(day.field(first)), until = in.typed(day.field(first + 1));
    return from.isEmpty() && until.isEmpty() ? QString() : from + " - " + until;
}

QList<Day> openDays(const Inputs &in)
{
    // Works on a copy, as the shared list is constant. A day stays if either of its openings has
    // something in it, even when only the second is filled.
    QList<Day> open = days;
    open.removeIf([&](const Day &day) { return (period(in, day, 1) + period(in, day, 3)).isEmpty(); });
    return open;
}

// With "15." in dat, "8:00" in h3 and "12:00" in h4 it says "... 15. 8:00 - 12:00 óra között."
QString monthlyOpening(const Inputs &in)
{
    return "A pénztár havonta egy napot tart nyitva, " + in.typed("dat") + " " + in.typed("h3") + " - " + in.typed("h4")
           + " óra között.";
}

// Starts with a blank because each rendering puts its own article before it, small in the print
// lines and capital in the rich text.
const QString openingAsNeeded = " pénztár szükség szerint az ügyvezető utasítása alapján tart nyitva.";

Outline closing()
{
    return {memos({"rendkny", "pmosm"}), If{is("kerd.bankkartya", 2), Memo{"bankel"}}, memos({"korlatm", "art17"})};
}

// The print lines

QString personLines(const Record &row)
{
    // The address goes on a line of its own, and the line break belongs to it, so a person without
    // an address takes up no empty second line.
    const QString address =
        cell(row, "cim").isEmpty() ? QString() : crlf + hanging(QString(21, u' '), row.padded("cim"));
    return row.padded("beo") + " " + row.padded("nev") + address;
}

QString deviceWithLimit(const Record &row)
{
    // Rows without a limit occur here too, since one limited device brings this layout for the
    // whole list; they lose the label along with the value.
    const QString limit = cell(row, "erthat");
    return "eszköz: " + cell(row, "eszkoz") + "  " + (limit.isEmpty() ? limit : "értékhatár: " + limit);
}

Outline dayLines(const Inputs &in)
{
    Outline lines;
    for (const Day &day : openDays(in)) {
        // Pads the start to 8 characters on its left and the end to 8 on its right, so the dashes
        // stand under one another. An empty first opening still takes its full width, which keeps
        // a second one in its column.
        const auto opening = [&](int first) {
            return in.typed(day.field(first)).rightJustified(8) + " - "
                   + in.value(day.field(first + 1)).text().leftJustified(8);
        };
        // Left out entirely when empty, as otherwise a lone dash would be printed.
        const QString second = period(in, day, 3).isEmpty() ? QString() : indented(3, opening(3));
        // Nine characters fit the longest name, "Csütörtök"; a longer one would push its hours out
        // of line.
        lines.emplace_back(Sentence{indented(4, day.name.leftJustified(9)) + opening(1) + second, 1});
    }
    return lines;
}

// clang-format off
Outline nyp02()
{
    // The elements print in the order given. The spaced-out headings are literals of their own, so
    // a heading reworded in sz02() has to be changed here as well.
    return {
        lineEnd(),
        Sentence{indented(14, "H Á Z I P É N Z T Á R I   P É N Z K E Z E L É S")},
        Sentence{indented(22, "ÁLTALÁNOS PÉNZKEZELÉSI SZABÁLYOK"), 3},

        Sentence{"1. A   h á z i p é n z t á r   f e l a d a t a "},
        tasks(otherValues()), Plain{breaks(2)},

        Sentence{"2. P é n z k e z e l é s   s z e m é l y i   é s   t á r g y i", 1},
        Sentence{"   f e l t é t e l e i"},
        Sentence{"P é n z t á r o s"},
        Memo{"pszem1"}, notice(""),

        Sentence{"P é n z k e z e l é s s e l   m e g b í z o t t   s z e m é l y e k"},
        personsEntrusted("A cégnél  pénzkezeléssel a"),
        If{hasRows("pkez", "nev"), Sentence{cashHandlers}, lineForEach("pkez", "nev", personLines), lineEnd()},

        Sentence{"H á z i p é n z t á r   e l h e l y e z é s e"},
        memos({"helyseg1", "helyseg2"}),
        If{listsDevices,
           If{devicesHaveLimits, Sentence{securityDevices, 1}, lineForEach("vagyonv", "eszkoz", deviceWithLimit)},
           If{std::not_fn(devicesHaveLimits), devicesWithoutLimits()},
           lineEnd()},

        Sentence{"A   p é n z   s z á l l í t á s a"},
        Computed{transport}, lineEnd(),

        Sentence{"P é n z t á r   n y i t v a t a r t á s a"},
        If{is("kerd.nyitva", {1, 2}), Computed{dayLines}},
        If{is("kerd.nyitva", 3), Sentence{monthlyOpening, 1}},
        If{is("kerd.nyitva", 4), Sentence{"a" + openingAsNeeded, 1}},
        If{is("kerd.nyitva", 5), Tight{"egyebny"}},
        lineEnd(),
        closing(),
    };
}
// clang-format on

// The rich text

/// It has a third column only when some day has a second opening.
Outline dayTable(const Inputs &in)
{
    // Each row gets three cells, even if the last is empty, so the test on row.last() below looks
    // at the second opening.
    QList<QStringList> rows;
    for (const Day &day : openDays(in))
        rows.append({day.name, period(in, day, 1), period(in, day, 3)});
    const bool twice = std::ranges::any_of(rows, [](const QStringList &row) { return !row.last().isEmpty(); });
    // The rows are captured by value because they are local and the table asks for them later.
    return {RichTable{
        QList<RichTable::Column>(twice ? 3 : 2), [rows](const Inputs &) { return rows; }, {twice ? 7000 : 3500}}};
}

// clang-format off
Outline sz02()
{
    // The cells must come in the order of the column headings given with the table further down:
    // role, name, address.
    const auto person = [](const Record &row) { return QStringList{cell(row, "beo"), cell(row, "nev"), cell(row, "cim")}; };
    // A device without a limit gives an empty second cell, so the row keeps the two columns of its
    // table.
    const auto device = [](const Record &row) { return QStringList{cell(row, "eszkoz"), cell(row, "erthat")}; };

    return {
        WithMarks{Marks::Bare,
                  Gap{2}, titleFormat, words("Házipénztári pénzkezelés", 1),
                  formats::chapter, Gap{2}, words("1. Általános pénzkezelési szabályok", 1)},

        boldHeading(2, "1.1. A házipénztár feladata"),
        TextRun{tasks(otherValues() << Tick{"ertekpapir", "értékpapírok"})},

        boldFormat, Gap{2}, words("1.2. Pénzkezelés személyi és tárgyi feltételei"), Gap{2}, words("Pénztáros"), bodyFormat, Gap{2},
        TextRun{Memo{"pszem1"}, notice(" ")},

        boldHeading(2, "Pénzkezeléssel megbízott személyek"),
        TextRun(personsEntrusted("A cégnél pénzkezeléssel a")),
        If{hasRows("pkez", "nev"),
           words(cashHandlers, 2), RichTable{{{"Beosztás", TableCell::Left}, {"Név"}, {"Cím"}}, rowForEach("pkez", "nev", person)}},

        boldHeading(1, "A házipénztár elhelyezése"),
        TextRun{Tight{"helyseg1"}, Tight{"helyseg2"}},
        If{listsDevices,
           If{devicesHaveLimits,
              words(securityDevices, 1), RichTable{{{"Eszköz"}, {"Értékhatár"}}, rowForEach("vagyonv", "eszkoz", device)}},
           If{std::not_fn(devicesHaveLimits), TextRun(devicesWithoutLimits())}},

        boldHeading(1, "A pénz szállítása"),
        TextRun{Computed{transport}},

        boldHeading(1, "Pénztár nyitvatartása"),
        If{is("kerd.nyitva", {1, 2}), Computed{dayTable}},
        If{is("kerd.nyitva", 3), words(monthlyOpening, 1)},
        If{is("kerd.nyitva", 4), words("A" + openingAsNeeded, 1)},
        If{is("kerd.nyitva", 5), Topic{TextRun{Tight{"egyebny"}}}},
        Gap{1},
        TextRun(closing()),
    };
}
// clang-format on

} // namespace

// Joins pages and renderings into one chapter. The certificate is listed as unstored: its whole
// effect is the version of the text that cashier() proposes for pszem1. The two fields filled at
// opening are those built by room() and moneyLaundering().
Chapter p02szab()
{
    return framed({
        .form = "p02szab",
        .caption = "Általános pénzkezelési szabályok   /    1",
        .code = "7201",
        .answerTable = "pszab",
        .previewMemo = "szszab.ny1",
        .templates = "p02sz",
        .atOpening = fills("helyseg2") + fills("pmosm"),
        .unstored = {certificate},
        .pages = pages(),
        .outline = renderings(nyp02(), sz02()),
    });
}
