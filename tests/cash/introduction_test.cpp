/*
 * Works on the draft of chapter p01bevez for a sample client and on the data set that createab()
 * fills. The tests store answers before the opening or change them after it, then look at the
 * texts that follow from them and at the prints plain() and rich(). Marks such as <01.1> stand for
 * template texts, and after nameEveryText() a text prints as the name of its field. The two
 * longest tests compare the chapter with next to nothing filled in and with its lists and options
 * in use.
 */
#include "chapters/cash/cash.h"
#include "clients/createab.h"
#include "platform/tables/commit.h"
#include "shell/templates.h"
#include "support/drafttest.h"

namespace {

class Introduction : public DraftTest
{
protected:
    void open(const Cells &client = {})
    {
        const Cells usual{{"unev", "Minta Kft."},
                          {"adoszam", "12345678202"},
                          {"irszam", "7621"},
                          {"varos", "Pécs"},
                          {"cim", "Fő u. 1."}};
        // The caller's cells come last, so they prevail over the usual ones: a test that gives
        // varos and cim keeps the other three.
        DraftTest::open(p01bevez(), usual + client);
    }
    void add(const QString &table, const Cells &row) { draft().table(table).append(row); }
};

TEST_P(Introduction, ANewDataSetHasItsTextsOrIsNotMadeAtAll)
{
    store("kesz", {});
    const Folder templates = folder.subfolder(edition().templateFolder);
    Table p03sz = templates.read("p03sz");
    const Record pszab = data.read("pszab").record();
    // The expected texts are read from the same template folder that the data set was made from,
    // so the test does not depend on their wording.
    EXPECT_EQ(pszab.text("pn3"), templateText(p03sz, "08", 2));
    EXPECT_EQ(pszab.text("zaro1"), templateText(templates.read("p04sz"), "13", 3));
    EXPECT_EQ(data.read("bevezet").record().text("bev"),
              "A pénzkezelési szabályzat hatályba lépésének dátuma 2007.02.15. \r\n\r\n"
                  + templateText(templates.read("p01sz"), "01", 1));

    p03sz.removeAt(0);
    // The shortened table has to be written back, because createab() is given the folder and not
    // this copy.
    Commit(templates).put(p03sz).run();
    const Folder other = folder.subfolder("00224");
    EXPECT_THROW(createab(other, {edition(), templates}), MissingTemplate);
    // The missing text must be noticed before anything is written. Otherwise a half-made data set
    // would be left in the folder.
    EXPECT_FALSE(other.hasTable("kerd"));
}

TEST_P(Introduction, TheOpeningFollowsTheDates)
{
    open();
    // A date of change adds two sentences behind the first one and leaves the template text in its
    // place.
    type("moddat", QDate(2024, 1, 5));
    EXPECT_EQ(memo("bev"),
              "A pénzkezelési szabályzat hatályba lépésének dátuma 2007.02.15. A jogszabályi változások és "
              "egyéb körülményekben bekövetkezett változások miatt módosításra volt szükség. A módosítás "
              "hatályba lépésének dátuma 2024.01.05.¶¶<01.1>");
    // With both dates empty their sentences go, and the template text is left alone without blank
    // lines before it.
    type("moddat", QDate());
    type("hatdat", QDate());
    EXPECT_EQ(memo("bev"), "<01.1>");
}

TEST_P(Introduction, OnlyAnUneditedClosingFollowsTheAnswerOnCards)
{
    open();
    // Puts the closing into the state of an unedited proposal, which is the condition for it to
    // follow the answer.
    pressProposal("penzkez");
    answer("kerd.bankkartya", 2);
    // The text is looked at after a turn to its page, here and below.
    draft().turnTo(6);
    EXPECT_EQ(memo("penzkez"), "<02.1>");

    // The template text is still in there, but the added words make it the user's own, so going
    // back to answer 1 leaves it alone.
    draft().set("penzkez", "<02.1> és más");
    answer("kerd.bankkartya", 1);
    draft().turnTo(6);
    EXPECT_EQ(memo("penzkez"), "<02.1> és más");
}

TEST_P(Introduction, OnlyAChangedAnswerResetsTheSubTills)
{
    store("kerd", {{"telhely", 3}, {"tobbtel", 3}});
    open();
    // Reads the table anew at each call, since the answers between the calls change it.
    const auto hasSubTill = [this] { return draft().table("telhely")[0].flag("alpenzt"); };
    // Answer 3 is already stored, so giving it again is no change and the tick stays. The next two
    // are changes: 2 clears the tick, and 1 can be seen to set it because 2 cleared it before.
    answer("kerd.tobbtel", 3);
    EXPECT_TRUE(hasSubTill());
    answer("kerd.tobbtel", 2);
    EXPECT_FALSE(hasSubTill());
    answer("kerd.tobbtel", 1);
    EXPECT_TRUE(hasSubTill());
}

TEST_P(Introduction, PrintsTheWholeOfASeatThatItsFieldCuts)
{
    const QString street = "Bajcsy-Zsilinszky Endre út 112. B épület II/4.";
    open({{"varos", "Hódmezővásárhely"}, {"cim", street}});
    // The full seat has 69 characters: 23 for the postcode and town with their comma and blanks,
    // 46 for the street. The field keeps 60, and the prints must still have the rest.
    EXPECT_EQ(memo("szekhely").size(), 60);
    EXPECT_THAT(plain(), Holds("címe: 7621 Hódmezővásárhely, " + street + "¶"));
    EXPECT_THAT(rich(), Holds(street));

    // A seat that the user has changed is printed as it stands and no longer filled up from the
    // client's data.
    draft().set("szekhely", "Régi cím");
    EXPECT_THAT(rich(), Holds("címe: Régi cím¶"));
}

TEST_P(Introduction, TheLeastOfIt)
{
    open();
    nameEveryText();
    draft().turnTo(3); // its blank rows are not printed
    const QString scope =
        "valamennyi bankszámláján és a házipénztárában (házipénztárakban) történő pénzkezelés módját szabályozza. ¶";
    // The tax number is stored as eleven digits and printed in groups of eight, one and two. The
    // heading of the bank accounts is printed although no account follows.
    EXPECT_EQ(plain(), "¶A pénzkezelési szabályzat a ¶  cégnév: Minta Kft.¶  adószám: 12345678-2-02¶"
                       "  székhely címe: 7621 Pécs, Fő u. 1.¶"
                           + scope
                           + "¶A vállalkozás pénzforgalmi bankszámlái a következők:¶¶"
                             "A házipénztár a vállalkozás székhelyén működik.¶¶¶bev¶¶penzkez¶¶");
    // Unlike the plain print, this one leaves out the heading of the bank accounts when there are
    // none.
    EXPECT_EQ(rich(),
              "[s0 justified 12 normal]{A pénzkezelési szabályzat a ¶¶  cégnév: }[s0 justified 12 bold]{Minta Kft.}¶¶"
              "[s0 justified 12 normal]{  adószám: }[justified 12 bold]{12345678-2-02}¶"
              "[justified 12 normal]{  székhely címe: 7621 Pécs, Fő u. 1.¶}{"
                  + scope
                  + "}"
                    "{A házipénztár a vállalkozás székhelyén működik.¶¶}{¶bev¶¶penzkez¶¶}");
}

TEST_P(Introduction, TheMostOfIt)
{
    // Stored before the opening, so that the draft starts with these answers and the lists that
    // belong to them.
    store("kerd", {{"telhely", 3}, {"tobbtel", 3}, {"valutap", 2}, {"bankkartya", 2}, {"boltip", 2}, {"boltforg", 5}});
    open();
    nameEveryText();
    answer("bevezet.kartyao", 2);
    const QString longNumber(31, u'7');
    // Mohács has no sub-till: it must be among the sites but not among the places where sub-tills
    // work, which name just Komló.
    add("telhely", {{"cim", "Mohács"}});
    add("telhely", {{"cim", "Komló"}, {"alpenzt", true}});
    add("bankok", {{"nev", "Első Bank"}, {"iban", "HU42"}, {"szszam", "111111112222222233333333"}});
    // Sixteen digits and no iban. The plain print keeps blanks for the iban and for the third
    // group, the rich one ends after the second hyphen.
    add("bankok", {{"nev", "Más"}, {"szszam", "1111111122222222"}});
    // A name of 35 characters is cut to 30 in the plain print and whole in the rich one. The
    // number of 31 digits is printed whole, and not in groups, in both.
    add("bankkulf", {{"nev", QString(35, u'B')}, {"iban", "AT61"}, {"szszam", longNumber}});
    add("valutap", {{"vnem", "EUR"}, {"cim", "Pécs"}});

    const QString tills =
        "A vállalkozás székhelyén főpénztár, az alábbi telephelyeken pedig alpénztárak működnek:¶  Komló¶¶kartyaom¶¶";
    const QString currencies = "Valutapénztárak a következő valutanemekben és helyeken működnek:¶";
    // The second site stands under the first: "  telephelyek címei: " takes 21 columns, hence the
    // 21 blanks.
    EXPECT_THAT(plain(), Holds("1.¶  telephelyek címei: Mohács¶" + QString(21, u' ') + "Komló¶valamennyi"));
    EXPECT_THAT(plain(),
                Holds("szabályozza, beleértve a bolti pénztárt (pénztárakat) is. A pénzkezelési szabályzat kiterjed a "
                      "valutapénztár(ak) kezelésére is, valamint a készpénz helyettesítő eszközökkel való forgalmazás "
                      "rendjére is.¶¶"));
    EXPECT_THAT(
        plain(),
        Holds(
            "következők:¶  Első Bank  HU42  11111111-22222222-33333333¶  Más              11111111-22222222-        ¶¶"
            "A vállalkozás külföldön vezetett bankszámlái a következők:¶  "
            + QString(30, u'B') + "  AT61  " + longNumber + "¶¶" + tills + currencies + "  EUR    Pécs¶¶boltok¶¶¶bev"));

    const QString head = "<row|head:Bank neve|head:Számlaszám>";
    EXPECT_THAT(rich(), Holds("{  telephelyek címei: ¶}{    Mohács¶}{    Komló¶}¶{valamennyi"));
    EXPECT_THAT(rich(),
                Holds("{¶A vállalkozás pénzforgalmi bankszámlái a következők:¶}" + head
                      + "<row|Első Bank|HU42  11111111-22222222-33333333><row|Más|11111111-22222222->¶"
                        "{A vállalkozás külföldön vezetett bankszámlái a következők:¶}"
                      + head + "<row|" + QString(35, u'B') + "|AT61    " + longNumber + ">¶{" + tills + "}{"
                      + currencies + "}<row|head:Valutanem|head:Valutapénztár címe><row|EUR|Pécs>¶{¶boltok¶¶¶bev"));
}

TEST_P(Introduction, TellsWhereTheTillsWorkWithOneSite)
{
    store("kerd", {{"telhely", 2}});
    open();
    type("bevezet.telhely", "Komló");
    EXPECT_THAT(plain(), Holds("1.¶  telephely címe: Komló¶valamennyi"));
    const QStringList sentences{"Házipénztár a vállalkozás székhelyén és a telephelyén is működik.¶¶",
                                "A házipénztár a vállalkozás székhelyén működik.¶¶",
                                "A házipénztár a vállalkozás telephelyén működik.¶",
                                "A vállalkozás székhelyén főpénztár, a telephelyén alpénztár  működik.¶¶",
                                "A vállalkozás telephelyén főpénztár, a székhelyén alpénztár működik.¶¶"};
    // Answers count from 1 and the list from 0. The braces in the expectation make the sentence a
    // whole run, so its closing line breaks are checked as well.
    for (int option = 1; option <= sentences.size(); ++option) {
        answer("kerd.egytel", option);
        EXPECT_THAT(rich(), Holds("{" + sentences[option - 1] + "}"));
    }
}

INSTANTIATE_TEST_SUITE_P(, Introduction, testing::Values(2024), testing::PrintToStringParamName());

} // namespace
