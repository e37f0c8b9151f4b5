/*
 * Declares the introduction of the cash policy: pages that ask about sites, tills, bank accounts
 * and dates, and two outlines that print the answers as plain lines and as rich text. Pages, rules
 * and outlines reach the answers by the same field names. Earlier questions steer later pages: the
 * arrangement of tills opens the list of sub-tills, and the bank card answer decides which
 * proposal penzkez gets. nyp01() and sz01() are laid out separately but share the wording
 * functions, tills() and closing(), so a change of text there shows in both renderings.
 */
#include "cash.h"

#include "chapters/editor/draft.h"
#include "clients/cashschema.h"
#include "common.h"
#include "shell/text.h"

using namespace cash;
using namespace chapter;
using namespace outline;

namespace {

// Proposals and rules

QString opening(const Inputs &in)
{
    // A date adds its sentence only if it is valid, and the line breaks come only when there is
    // such a sentence; with neither date filled in, the proposal is just template text 01.
    QString dates;
    if (const QDate effective = in.value("hatdat").date(); effective.isValid())
        dates = effectiveDateSentence(effective);
    if (const QDate amended = in.value("moddat").date(); amended.isValid()) {
        dates += "A jogszabályi változások és egyéb körülményekben bekövetkezett változások miatt módosításra volt "
                 "szükség. A módosítás hatályba lépésének dátuma "
                 + amended.toString("yyyy.MM.dd") + ".";
    }
    return (dates.isEmpty() ? dates : dates + breaks(2)) + in.text("01");
}

QString meansOfPayment(const Inputs &in)
{
    // Answer 2 (yes) takes variant 1; no and unanswered both take variant 2.
    return in.text("02", in.answer("kerd.bankkartya") == 2 ? 1 : 2);
}

/// The proposal for the other answer on bank cards gives way; a text of the user's own stays.
std::optional<QString> meansOfPaymentUnlessEdited(const Inputs &in)
{
    // This is the variant that meansOfPayment() would not choose now. If the answer went from 1 to
    // 2, the field still holds variant 2, which equals the outdated text and is replaced by
    // variant 1. One changed word is enough to keep the user's text.
    const QString outdated = in.text("02", in.answer("kerd.bankkartya") == 2 ? 2 : 1);
    if (in.typed("penzkez") != withoutEdgeBlanks(outdated))
        return {};
    return meansOfPayment(in);
}

QString registeredSeat(const Inputs &in)
{
    return cell(in.client, "irszam") + " " + cell(in.client, "varos") + ", " + in.client.text("cim");
}

void takeSeatFromRegister(Draft &draft)
{
    // The box for this field is read-only, so its content comes from the register and not from the
    // user.
    draft.set("szekhely", registeredSeat(draft.in()));
}

/// Either every site has a sub-till, or the user starts from none.
void resetSubTills(Draft &draft)
{
    // Answer 1 ticks alpenzt in all rows; answers 2 and 3 clear it, and with 3 the user ticks the
    // sites on the next page.
    for (Record &site : draft.table("telhely"))
        site.set("alpenzt", draft.in().answer("kerd.tobbtel") == 1);
}

bool hasSomeSubTills(const Inputs &in)
{
    // True for kerd.telhely 3 together with kerd.tobbtel 3. Going through arrangementOf() makes a
    // leftover kerd.tobbtel count for nothing once the firm has fewer sites.
    return arrangementOf(in) == Arrangement::SubTillsAtSomeSites;
}

// clang-format off
std::vector<Page> pages()
{
    // The order matters: conditions and wording functions test for 2 as yes.
    const QList<Choice::Option> noOrYes{"1. nem", "2. igen"};
    const List::Column iban{"IBAN", Box{"iban"}.patterned("!!99")};

    // The order of the pages follows their dependencies: the sites come before the sub-till list
    // that shows their addresses, and the bank card question comes before the last page, whose
    // WhenShown renews penzkez from it. Leaving a date box there rebuilds bev, because opening()
    // works the dates into that text.
    return {
        Page{Heading{"A cég működési telephelyi adatai"}, First{"kerd.telhely"},
             Line{Prompt{"Székhely címe:"}, Box{"szekhely"}.readOnly()},
             question("kerd.telhely", {"1. a székhelyen működik és más telephelye nincs.",
                                       "2. a székhelyén kívül egy telephelye van.",
                                       "3. a székhelyén kívül több telephelye van."}),
             When{is("kerd.telhely", 2),
                  question("kerd.egytel", {"1. mindkét helyen azonos hatáskörű pénztár működik",
                                           "2. csak a székhelyén működik házipénztár",
                                           "3. csak a telephelyén működik házipénztár",
                                           "4. a székhelyen főpénztár, a telephelyen alpénztár működik",
                                           "5. a telephelyen főpénztár, a székhelyen alpénztár működik"}),
                  Line{Prompt{"Telephely címe:"}, Box{"bevezet.telhely"}}},
             When{is("kerd.telhely", 3),
                  question("kerd.tobbtel", {"1. a székhelyén főpénztár a telephelyeken alpénztárak működnek.",
                                            "2. csak a székhelyén működik házipénztár.",
                                            "3. a székhelyén főpénztár, egyes telephelyeken alpénztárak működnek."},
                           resetSubTills),
                  List{"telhely", {{"Telephely címe", Box{"cim"}}}}
                      .startingWith({{"alpenzt", true}}).showing(10).up("kerd.tobbtel")}},

        Page{First{"bevezet.kartyao"},
             Prompt{"A főpénztárban vagy a telephelyeken működő pénztárakban van-e bankkártya-leolvasó?"},
             question("bevezet.kartyao", noOrYes),
             Hint{"Részletesen írja le, melyik pénztárban hány pénztárgéphez tartozik bankkártya-leolvasó berendezés!"},
             When{is("bevezet.kartyao", 2),
                  Text{"kartyaom"}.withoutAnyButton().up("bevezet.kartyao")
                      .note("Bolti pénztárakkkal külön fejezet foglalkozik, elegendő ott megadnia a bankkártya-leolvasókat!")},
             When{hasSomeSubTills,
                  Subheading{"Telephelyen működő alpénztárak"},
                  List{"telhely", {{"Telephely neve", Box{"cim"}.readOnly()},
                                   {"Van-e alpénztár? (pipálja ki)", Box{"alpenzt"}}}}.fixed()}},

        Page{First{"bankok"},
             Prompt{"Bankszámlák adatai:"},
             List{"bankok", {{"Bank neve", Box{"nev"}}, iban, {"Számlaszám", accountBox("szszam")}}}
                 .keyedBy("szszam").enter("bankkulf"),
             Prompt{"Külföldön vezetett bankszámlák adatai:"},
             List{"bankkulf", {{"Külföldi bank neve", Box{"nev"}}, iban, {"Számlaszám", Box{"szszam"}}}}
                 .keyedBy("szszam").showing(4).up("bankok").enter("kerd.bankkartya"),
             Prompt{"2. Készpénz-helyettesítő fizetési eszköz (bankkártya) van-e?"},
             question("kerd.bankkartya", noOrYes)},

        Page{First{"kerd.valutap"},
             Prompt{"Valutapénztár működik-e?"},
             question("kerd.valutap", noOrYes),
             When{is("kerd.valutap", 2),
                  List{"valutap", {{"Valutanem", Box{"vnem"}.capitals().selectedOnEntry()}, {"Valutapénztár címe", Box{"cim"}}}}
                      .showing(10).up("kerd.valutap")}},

        Page{First{"kerd.boltip"},
             Prompt{"Bolti pénztárral rendelkezik-e a vállalkozás?"},
             question("kerd.boltip", {"1. nem.", "2. igen."}),
             When{is("kerd.boltip", 2),
                  question("kerd.boltforg", {"1. a bolti pénztár forgalmát önálló pénztárként kezelik.",
                                             "2. a bolti pénztár forgalmát a házipénztárba befizetik.",
                                             "3. a bolti pénztár forgalmát a főpénztárba fizetik be.",
                                             "4. a bolti pénztár forgalmát az egyik alpénztárba fizetik be.",
                                             "5. egyéb. (Külön fejezet szól a bolti pénztárakról)"}),
                  Text{"boltok"}.withoutAnyButton().up("kerd.boltforg")
                      .note("Részletezze: Melyik telephelyen van bolti pénztár? ")}},

        Page{WhenShown{overwrites("penzkez", meansOfPaymentUnlessEdited)},
             Aligned{Line{Prompt{"Pénzkezelési szabályzat hatályba lépésének dátuma:"}, Box{"hatdat"}.onLeaving(rebuilds("bev"))},
                     Line{Prompt{"Módosítás dátuma (ha volt mód., különben üres):"}, Box{"moddat"}.onLeaving(rebuilds("bev"))}},
             proposed("bev", opening).share(4),
             proposed("penzkez", meansOfPayment).afterClearing("bev")},
    };
}
// clang-format on

// What both renderings say

const QString policyOf = "A pénzkezelési szabályzat a ";
const QString nameLabel = "  cégnév: ";
const QString taxNumberLabel = "  adószám: ";
// Its 21 characters also set the indent of the further addresses in siteLines().
const QString sitesLabel = "  telephelyek címei: ";
const QString domesticAccounts = "A vállalkozás pénzforgalmi bankszámlái a következők:";
const QString foreignAccounts = "A vállalkozás külföldön vezetett bankszámlái a következők:";
const QString currencyTills = "Valutapénztárak a következő valutanemekben és helyeken működnek:";

QString clientName(const Inputs &in)
{
    return cell(in.client, "unev");
}

QString taxNumber(const Inputs &in)
{
    // Cuts eleven characters into groups of 8, 1 and 2, so that 12345678242 becomes 12345678-2-42.
    // The field must hold them without hyphens.
    const QString digits = in.client.padded("adoszam");
    return digits.mid(0, 8) + "-" + digits.mid(8, 1) + "-" + digits.mid(9, 2);
}

/// The field is narrower than the register's address: what it has cut off is printed all the same.
QString seatLine(const Inputs &in)
{
    const QString stored = in.value("szekhely").text();
    const QString whole = registeredSeat(in);
    // The padded value shows how wide the field is. If it holds 40 characters and the address has
    // 52, the first 40 match what is stored and all 52 are printed. A stored address that is not
    // the beginning of the register's is printed as it stands.
    const qsizetype width = in.table("bevezet").record().padded("szekhely").size();
    return "  székhely címe: " + (stored == memtor(whole.left(width)) ? memtor(whole) : stored);
}

bool namesOneSite(const Inputs &in)
{
    // Both parts are needed: an address typed earlier may remain in the field after the answer has
    // changed, and must then not be printed.
    return in.answer("kerd.telhely") == 2 && !in.typed("bevezet.telhely").isEmpty();
}

QString siteLine(const Inputs &in)
{
    return "  telephely címe: " + in.value("bevezet.telhely").text();
}

bool listsSites(const Inputs &in)
{
    // Rows may likewise outlast a change of the answer, so they do not decide alone.
    return in.answer("kerd.telhely") == 3 && hasRows("telhely", "cim")(in);
}

QString scope(const Inputs &in)
{
    QStringList alsoCovered;
    if (in.answer("kerd.valutap") == 2)
        alsoCovered.append("a valutapénztár(ak) kezelésére is");
    if (in.answer("kerd.bankkartya") == 2)
        alsoCovered.append("a készpénz helyettesítő eszközökkel való forgalmazás rendjére is");

    QString text = "valamennyi bankszámláján és a házipénztárában (házipénztárakban) történő pénzkezelés módját "
                   "szabályozza";
    // The first sentence ends with a blank, ready for the second one, which follows only if
    // alsoCovered has entries.
    text += in.answer("kerd.boltip") == 2 ? ", beleértve a bolti pénztárt (pénztárakat) is. " : ". ";
    if (!alsoCovered.isEmpty())
        text += "A pénzkezelési szabályzat kiterjed " + alsoCovered.join(", valamint ") + ".";
    return text;
}

Outline tills(const Inputs &in)
{
    // In rich text the SiteOnly sentence has no paragraph mark of its own and relies on the
    // lineEnd() below; in plain lines it has one in every case.
    Outline lines{Sentence{whereTillsWork, {.plain = 1, .rich = arrangementOf(in) == Arrangement::SiteOnly ? 0 : 1}}};
    for (const Record &site : rowsOf(in, "telhely", "cim")) {
        // The flag counts only in the arrangement with some sub-tills; in the others the sentence
        // already says where the tills work, and no sites are listed.
        if (hasSomeSubTills(in) && site.flag("alpenzt"))
            lines.emplace_back(Sentence{indented(2, cell(site, "cim")), 1});
    }
    // The text on card readers is tied to the answer, so one left from an earlier yes is not
    // printed.
    return {lines, lineEnd(), If{is("bevezet.kartyao", 2), Memo{"kartyaom"}}};
}

Outline closing(const Inputs &in)
{
    // The question has five options but there are four sentences here: with option 5 takings is
    // empty, and the user's own text in boltok follows. The plain rendering then drops the line
    // end too, so no empty line appears in its place; rich text keeps its mark.
    const QString takings = byAnswer(in, "kerd.boltforg",
                                     {"A bolti pénztárak forgalmát önálló pénztárként kezelik.",
                                      "A bolti pénztárak forgalmát a házipénztárba befizetik.",
                                      "A bolti pénztárak forgalmát a főpénztárba fizetik be.",
                                      "A bolti pénztárak forgalmát az egyik alpénztárba fizetik be."});
    return {
        If{is("kerd.boltip", 2), Sentence{takings, {.plain = takings.isEmpty() ? 0 : 1, .rich = 1}}, Tight{"boltok"},
           lineEnd()},
        Topic{lineEnd(), Memo{"bev"}},
        Memo{"penzkez"},
    };
}

// The print lines

QString typedAccountNumber(const Record &row)
{
    return row.text("szszam");
}

/// The names are as wide as the longest, but give way to long numbers.
Computed accountLines(const QString &table, const RowText &number)
{
    return {[=](const Inputs &in) {
        const QList<Record> accounts = rowsOf(in, table, "szszam");
        // Names of up to 22 characters beside 24-digit numbers give a width of 22. A name of 45 is
        // cut to 40, or to 30 when some number is longer than 30 characters; the last argument of
        // leftJustified() does the cutting.
        const qsizetype width =
            std::min<qsizetype>(longest(accounts, "nev"), longest(accounts, "szszam") > 30 ? 30 : 40);
        return Outline{lineForEach(table, "szszam", [=](const Record &row) {
            // At a width of 40 the lead takes 2 + 40 + 6 + 2 = 50 characters, and a long number
            // goes on from that column.
            return hanging("  " + cell(row, "nev").leftJustified(width, u' ', true)
                               + cell(row, "iban").rightJustified(6) + "  ",
                           number(row));
        })};
    }};
}

QString siteLines(const Inputs &in)
{
    QStringList addresses;
    for (const Record &site : rowsOf(in, "telhely", "cim"))
        addresses.append(
            hanging(addresses.isEmpty() ? sitesLabel : QString(sitesLabel.size(), u' '), site.text("cim")));
    // No line end follows the last address; the Sentence in nyp01() adds it.
    return addresses.join(crlf);
}

// clang-format off
Outline nyp01()
{
    const auto currencyTill = [](const Record &row) { return "  " + cell(row, "vnem").leftJustified(5) + "  " + row.text("cim"); };

    // The heading for domestic accounts is printed even without rows, while the foreign one needs
    // a row. sz01() asks for rows in both cases, and for the currency tills as well, because its
    // headings stand above tables.
    return {
        lineEnd(),
        Sentence{policyOf, 1},
        Plain{nameLabel}, Sentence{clientName, 1},
        Plain{taxNumberLabel}, Sentence{taxNumber, 1},
        Sentence{seatLine, 1},
        If{namesOneSite, Sentence{siteLine, 1}},
        If{listsSites, Sentence{siteLines, 1}},
        Sentence{scope},
        Sentence{domesticAccounts, 1}, accountLines("bankok", accountNumber), lineEnd(),
        If{hasRows("bankkulf", "szszam"), Sentence{foreignAccounts, 1}, accountLines("bankkulf", typedAccountNumber), lineEnd()},
        Computed{tills},
        If{is("kerd.valutap", 2), Sentence{currencyTills, 1}, lineForEach("valutap", "vnem", currencyTill), lineEnd()},
        Computed{closing},
    };
}
// clang-format on

// The rich text

RichTable accountTable(const QString &table, const RowText &number)
{
    // The function number is captured by copy because the table's rows are made later. Stripping
    // the joined text drops the blanks of an empty iban and leaves the number alone.
    const auto cells = [number](const Record &row) {
        return QStringList{cell(row, "nev"), withoutEdgeBlanks(row.padded("iban") + "  " + number(row))};
    };
    return {{{"Bank neve"}, {"Számlaszám"}}, rowForEach(table, "szszam", cells)};
}

Outline siteRuns(const Inputs &in)
{
    Outline runs;
    for (const Record &site : rowsOf(in, "telhely", "cim"))
        runs.emplace_back(words(indented(4, cell(site, "cim")), 1));
    return runs;
}

// clang-format off
Outline sz01()
{
    // Differs from boldFormat in leaving baseStyle at its default.
    constexpr Format bold{.alignment = Format::Justified, .points = 12, .weight = Format::Bold};
    const auto currencyTill = [](const Record &row) { return QStringList{cell(row, "vnem"), cell(row, "cim")}; };

    // The name and tax number labels carry no paragraph mark, so the bold value stays on the
    // label's line. After each of these values a body format is set again, or the text behind it
    // would be bold too.
    return {
        bodyFormat, TextRun{Sentence{policyOf}, Sentence{nameLabel, 0}},
        boldFormat, words(clientName), Gap{2},
        bodyFormat, words(taxNumberLabel),
        bold, words(taxNumber), Gap{1},
        formats::body, words(seatLine, 1),
        If{namesOneSite, words(siteLine, 1)},
        If{listsSites, words(sitesLabel, 1), Computed{siteRuns}, Gap{1}},
        words(scope, 1),
        If{hasRows("bankok", "szszam"),
           TextRun{lineEnd(), Sentence{domesticAccounts, 1}}, accountTable("bankok", accountNumber), Gap{1}},
        If{hasRows("bankkulf", "szszam"), words(foreignAccounts, 1), accountTable("bankkulf", typedAccountNumber), Gap{1}},
        TextRun{Computed{tills}},
        If{is("kerd.valutap", 2), If{hasRows("valutap", "vnem"),
           words(currencyTills, 1),
           RichTable{{{"Valutanem"}, {"Valutapénztár címe"}}, rowForEach("valutap", "vnem", currencyTill)}, Gap{1}}},
        TextRun{Computed{closing}},
    };
}
// clang-format on

} // namespace

Chapter p01bevez()
{
    Chapter introduction = framed({
        .form = "p01bevez",
        .caption = "Pénzkezelési szabályzat   -   Bevezető rész",
        .code = "7101",
        .answerTable = "bevezet",
        .previewMemo = "szbevez.ny1",
        .templates = "p01sz",
        .atOpening = takeSeatFromRegister,
        .pages = pages(),
        .outline = renderings(nyp01(), sz01()),
    });
    // Has to come after framed(), which sets this colour itself.
    introduction.frame.unseenPreviewColour = colours::black;
    return introduction;
}
