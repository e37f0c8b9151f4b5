/*
 * Checks how the ticked boxes, answers, business year and edition turn into the texts of seven
 * chapters, szr11 to szr42, and how those texts are laid out as a plain and a rich page. Most
 * tests work on a draft without a window: they store data, open a chapter, tick boxes and compare
 * the memos or the page. Stored data and renumbered accounts have to be in place before a chapter
 * is opened, while texts are named after opening, since naming overwrites what was composed. A
 * second, smaller group clicks through the real forms to check moving on, visibility and focus.
 * Both groups run for two editions, with the differences written into the expected texts.
 */
#include "chapters/accounts14/accounts14.h"
#include "support/drafttest.h"
#include "support/wording.h"

#include <QLabel>
#include <QRegularExpression>

using namespace chapter;
using outline::szov;

namespace {

const QString body = "[justified 12 normal]";
const QString links = "M á s   s z á m l á k k a l   v a l ó   k a p c s o l ó d á s¶¶";
// The heading is cut off after the class number, because the article and the number in front of it
// change from class to class; the tests put them before this constant.
const QString records = "s z á m l a o s z t á l y¶  é s  a z  a n a l i t i k u s   n y i l v á n t a r t á s   "
                        "k ö z ö t t¶¶¶";

QString blanks(int count)
{
    return QString(count, u' ');
}

/// The fields' names, each with an empty line behind it.
QString printed(const QStringList &fields)
{
    // It fits pages on which the texts hold their own names: szov1 and szov2 become
    // szov1¶¶szov2¶¶. An empty list still gives one empty line, so leave the call out where
    // nothing is expected.
    return fields.join("¶¶") + "¶¶";
}

// Ticks and answers pile up in the open draft until the next open(), so the later expectations of
// a test include its earlier ticks.
class Classes1To4 : public DraftTest
{
protected:
    // Names are separated by exactly one space; a second one would yield an empty name. The boxes
    // are set from left to right, which matters where one box takes the place of another.
    void tickEach(const QString &fields, bool ticked = true)
    {
        for (const QString &field : fields.split(u' '))
            tick(field, ticked);
    }

    // Boxes are ticked group by group in the order of the declaration. Where boxes exclude each
    // other, the expected texts are therefore those of the last one ticked.
    void tickEverything()
    {
        for (const Ticks *group : allOf<Ticks>(draft().chapter())) {
            for (const Tick &box : group->ticks)
                tick(box.field);
        }
    }

    // Pages count from 1, and the last one is included. Turning matters because a text may wait
    // until its page is shown before it follows a box ticked elsewhere.
    void showEveryPage()
    {
        for (int page = 1; page <= draft().pageCount(); ++page)
            draft().turnTo(page);
    }

    // Gives a main account another number and name in the stored chart, so it has to run before
    // open(). The key must exist in mfokszam, since the row found is used at once. Without a third
    // argument the name is stored as empty.
    void mapAccount(const QString &key, const QString &number, const QString &name = {})
    {
        store("kesz", {});
        Workspace tables(data);
        tables.table("mfokszam").find("fkod", key)->set({{"ffok", number}, {"ffoknev", name}});
        tables.save();
    }

    // Lets one expected string serve both editions: outside 2024 the other wording takes the
    // place, or nothing if none is given.
    QString in2024(const QString &text, const QString &otherwise = {}) const { return is2024() ? text : otherwise; }
};

TEST_P(Classes1To4, IntangiblesAndTangiblesFollowTheirBoxes)
{
    open(szr11());
    // The memos are joined with a bar, and empty ones keep their place. Sixteen fields give
    // fifteen bars, so a text's position in the string tells which field it belongs to.
    EXPECT_EQ(texts(szov(1, 16)), "<01.1>|<01.2>|<03.2>|||<06.1>|||||||<14.1>|<15.2>|<16.2>|");

    tickEach("l36 l31 l45 l114");
    EXPECT_EQ(texts({"szov3", "szov4", "szov11", "szov12"}), "<03.2>|||<12.3>");
    // szov11 was still empty after the ticks and is filled only when its page is turned to, while
    // szov3 and szov12 had their texts without that.
    draft().turnTo(9);
    EXPECT_EQ(memo("szov11"), "<11.1>");
    tickEach("l21 l22");
    // The first tick that belongs to the list exchanges the whole text, 03.2 for 03.1 with
    // entries. Entries are divided by a comma, and the last one ends with a full stop.
    EXPECT_EQ(memo("szov3"), "<03.1>- a bérleti jog, ¶- a licencek.");
    EXPECT_THAT(memo("szov4"), Holds("szellemi javak¶függetlenül attól, hogy használatba vették-e azokat vagy sem."));
    // Know-how is a secret intellectual good, not protected industrial property (Sztv. 25. § (7)).
    tick("l44");
    EXPECT_THAT(memo("szov4"),
                Holds("- iparjogvédelemben részesülő alkotások (különösen: szabadalom, használati minta, "
                      "formatervezési minta, védjegy, földrajzi árujelző, kereskedelmi név)"));
    EXPECT_FALSE(memo("szov4").contains("know-how"));

    tickEverything();
    EXPECT_EQ(texts(szov(5, 12) + szov(16, 22)), "<05.1>|<06.1>|<07.1>|<08.1>|<09.1>|<10.1>|<11.1><11.2><12.1><12.2>|"
                                                 "<12.3><13.1><13.2><13.3>|<17.1><17.2>||<18.1>|<19.1>|<20.1>||<21.2>");
    // All other boxes are still ticked, so szov18 rests on this one alone.
    tick("l134", false);
    EXPECT_EQ(memo("szov18"), "");
}

TEST_P(Classes1To4, ListsOfPropertiesAndMachines)
{
    open(szr11());
    tickEach("l131 l141 l132 l157");
    EXPECT_EQ(texts(szov(14, 15)), "<15.1>- földterület, telek, telkesítés.|<16.1>- számítástechnikai eszközök.");

    tickEach("l145 l1411 l159");
    // The editions share the entry but not its punctuation: 2024 has a colon and a list, the other
    // one puts the same words in brackets.
    EXPECT_EQ(memo("szov14"), "<15.1>- földterület, telek, telkesítés, ¶- az ingatlanhoz kapcsolódó vagyoni értékű jog"
                                  + in2024(": a haszonélvezet és használat, az ingatlanhoz kapcsolódó egyéb jogok.",
                                           " (haszonélvezet és használat, az ingatlanhoz kapcsolódó egyéb jogok)."));
    const QString rented = "A bérelt eszközökön végzett - az előbbi körbe tartozó - aktivált beruházást, felújítást is "
                           "itt kell kimutatni.";
    EXPECT_EQ(memo("szov15"), "<16.1>- számítástechnikai eszközök, ¶" + rented);
    tick("l158");
    EXPECT_THAT(memo("szov15"), Holds("légi közlekedési eszközök.¶" + rented));
}

TEST_P(Classes1To4, InvestmentsAndFinancialAssets)
{
    // These two ticks belong to another table than the boxes ticked further down. They are stored
    // in advance, so that they are in place when szr12 composes its texts at opening.
    store("szrend11", {{"l135", true}, {"l137", true}});
    open(szr12());
    EXPECT_EQ(texts(szov(18, 23) + szov(26, 30) + szov(32, 35)),
              "|<19.1>||<21.1>|<21.2>||<26.1>|||<29.1>||<32.1>|<33.1>|<34.1>|" + in2024("<37.1>"));

    tickEach("l263 l331 l332");
    EXPECT_EQ(texts({"szov27", "szov33"}), "<27.2>" + in2024("<36.2>") + "|<33.2>");

    tickEverything();
    EXPECT_EQ(memo("szov23"), links + "<22.1><22.2><22.3><23.1><23.2><23.3><24.1><24.2><24.3><25.1>");
    EXPECT_EQ(texts(szov(26, 28)),
              "<26.2>|<26.3><27.1><35.2><27.2>" + in2024("<36.1>") + "<27.3><35.3>|<28.1><28.2><28.3><35.1>");
    EXPECT_EQ(texts({"szov30", "szov33"}), links + "<30.1><30.2><30.3><31.1><31.2><31.3>|<33.3>");

    // Two parts belong to this box, 27.2 and in 2024 also 36.1. They leave the middle of the text
    // while the parts around them keep their order. In 2024 ticking l271 brings both back although
    // l263 stays off.
    tick("l263", false);
    EXPECT_EQ(memo("szov27"), "<26.3><27.1><35.2><27.3><35.3>");
    if (is2024()) {
        tick("l271");
        EXPECT_THAT(memo("szov27"), Holds("<27.2><36.1>"));
    }
}

TEST_P(Classes1To4, Class1Text)
{
    mapAccount("11", "19");
    // The group's heading takes over both the new number and the new name, 13. Gépek, on the plain
    // page and the rich one. Group 11 is renumbered as well, yet its heading still reads 11.
    mapAccount("12-16", "13", "Gépek");
    mapAccount("17", "171");
    open(szr11());
    nameEveryText();
    EXPECT_EQ(plain(), "¶¶" + blanks(24) + "1. S Z Á M L A O S Z T Á L Y¶¶" + blanks(19)
                           + "B e f e k t e t e t t   e s z k ö z ö k¶¶¶szov1¶¶"
                             "¶11. I m m a t e r i á l i s   j a v a k ¶¶¶"
                           + printed(szov(2, 12)) + "¶13. G é p e k ¶¶¶" + printed(szov(13, 16)));
    EXPECT_EQ(rich(), "[s0 centred 16 bold]{S Z Á M L A R E N D¶}¶¶[s0 centred 14 bold]{1. SZÁMLAOSZTÁLY¶}¶"
                      "[centred 12 bold]{Befektetett eszközök¶}¶¶"
                          + body + "{szov1¶¶}¶[left 12 bold]{11. Immateriális javak¶}¶" + body + "{"
                          + printed(szov(2, 12)) + "}¶[left 12 bold]{13. Gépek¶}¶" + body + "{" + printed(szov(13, 16))
                          + "}¶");

    open(szr12());
    nameEveryText();
    // szov35 exists on the page in 2024 only, so the range ends one field earlier in the other
    // edition.
    const QString last = "A befektetett eszközökről analitikát kell vezetni.¶¶" + printed(szov(32, is2024() ? 35 : 34));
    EXPECT_EQ(plain(), "¶" + printed(szov(18, 23)) + "¶" + in2024("17-19", "13")
                           + ". B e f e k t e t e t t   p é n z ü g y i   e s z k ö z ö k" + in2024("", "  ") + "¶¶¶"
                           + printed(szov(26, 30)) + "¶" + blanks(11) + "K a p c s o l a t   a z   1. " + records
                           + last);
    EXPECT_EQ(rich(), body + "{" + printed(szov(18, 23)) + "}¶[left 12 bold]{" + in2024("171.-19", "13")
                          + ". Befektetett pénzügyi eszközök¶}¶" + body + "{" + printed(szov(26, 30))
                          + "}¶[centred 12 bold]{Kapcsolat az 1. számlaosztály és az analitikus nyilvántartás között¶}¶"
                          + body + "{" + last + "}¶");

    // The opening sentence on analytic records goes with these three fields. What is left of the
    // last part is szov35 in 2024 and an empty block otherwise.
    for (const QString &field : szov(32, 34))
        draft().set(field, "");
    EXPECT_THAT(rich(), Holds("szov30¶¶}¶" + body + "{" + in2024("szov35¶¶") + "}¶"));
}

TEST_P(Classes1To4, Inventories)
{
    // szov4, szov5 and szov9 are passed over, which leaves eleven fields. The first nine make up
    // the main part of the page; szov13 and szov14 come after the heading on records.
    const QStringList fields = szov(1, 3) + szov(6, 8) + szov(10, 14);
    open(szr21());
    EXPECT_EQ(texts(fields), "<01.1>|||<15.1><15.2><06.3>||<08.1>|<10.1><10.2>|<11.2>|<12.2>|<13.2>|<14.1>");

    tickEach("l11 l13 l14 l15 l16 l41");
    answer("v1", 2);
    EXPECT_EQ(texts(fields), "<01.1>|<01.2> <01.3><02.3>|<03.1><03.2><03.3>|<04.1><15.2><06.3>|<07.1>||<10.1><10.3>|"
                             "<11.1>|<12.1>|<13.1>|<14.1>");

    // Further ticks add their parts at fixed places inside the text and not at its end: 02.2 comes
    // between 01.3 and 02.3, which were there before.
    tickEach("l21 l23 l12 l42 l43 l44 l45 l51 l61 l62");
    EXPECT_EQ(memo("szov2"), "<01.2> továbbá használatba vételükig a szerszámok, a munkaruha, egyenruha, védőruha, ha "
                             "a társaság tevékenységét legfeljebb egy évig szolgálják, <01.3><02.2><02.3>");
    EXPECT_EQ(memo("szov6"), "<04.3><05.1><05.2><05.3><06.2><06.3>");
    // Both boxes were ticked before, but l43 and l62 came after them. Ticking them again turns
    // 04.3 into 04.2 and 06.2 into 06.1, so among these boxes the last one ticked decides.
    tickEach("l42 l61");
    EXPECT_EQ(memo("szov6"), "<04.2><15.1><05.1><05.2><05.3><06.1><06.3>");

    nameEveryText();
    EXPECT_EQ(plain(), "¶¶" + blanks(22) + "2. S Z Á M L A O S Z T Á L Y¶¶"
                           + "  V á s á r o l t   é s   s a j á t   t e r m e l é s ű   k é s z l e t e k¶" + blanks(23)
                           + "(F o r g ó e s z k ö z ö k  I.)¶¶¶" + printed(fields.first(9)) + "¶" + blanks(11)
                           + "K a p c s o l a t   a   2. " + records + "szov13¶¶szov14¶¶");
    // With both texts empty, the heading on the connection with the records must go too, which
    // leaves an empty block in the rich page.
    draft().set("szov13", "");
    draft().set("szov14", "");
    EXPECT_EQ(rich(), "[s0 centred 14 bold]{2. SZÁMLAOSZTÁLY¶}¶"
                      "[centred 12 bold]{Vásárolt és saját termelésű készletek¶(Forgóeszközök I.)¶}¶¶"
                          + body + "{" + printed(fields.first(9)) + "}¶" + body + "{}¶");
}

TEST_P(Classes1To4, ReceivablesAndAccruals)
{
    store("szrend3", {{"l15", true}, {"l18", true}});
    open(szr31());
    // l15 was stored as ticked, so it is the opening itself that clears it.
    EXPECT_FALSE(draft().in().ticked("l15"));
    EXPECT_EQ(texts(szov(1, 6)), "<01.1>|||||");

    tickEverything();
    EXPECT_EQ(texts(szov(2, 4)), "<01.2><02.1><03.3><02.2><03.1>|" + in2024("<27.1><27.2><27.3>", "<04.1>") + "|");
    EXPECT_EQ(texts(szov(8, 18)), "<08.1>|<09.1>|<10.1>|<11.1>|<12.1>|<13.1>|<14.1>|<16.1>|<29.1>|"
                                  "<16.3><17.1><17.2><17.3>|<18.1><18.2><18.3>");
    tick("l121");
    // szov4 was empty with all boxes ticked. After l121 the button fills it with 04.2, while
    // szov15 changes from 16.1 to 15.1 without a button of its own.
    pressProposal("szov4");
    EXPECT_EQ(texts({"szov4", "szov15"}), "<04.2>|<15.1>");

    const QString since2020 = "<13.2>|<13.3>|" + in2024("<28.1>", "<14.3>") + "|";
    // The four places are szov26, szov27, szov28 and szov16. The first two have words from 2017
    // and the third from 2020. szov16 is filled in all four years in the 2024 edition, in the
    // other one not before 2022.
    const QList<std::pair<int, QString>> years{{2016, "|||" + in2024("<29.1>")},
                                               {2017, "<13.2>|<13.3>||" + in2024("<29.1>")},
                                               {2020, since2020 + in2024("<29.1>")},
                                               {2022, since2020 + "<29.1>"}};
    for (const auto &[year, expected] : years) {
        // The year has to be set before the chapter is opened, and the chapter opened anew for
        // each year, because the texts are composed for the year in force at that moment.
        pev = year;
        open(szr31());
        tick("l19");
        EXPECT_EQ(texts({"szov26", "szov27", "szov28", "szov16"}), expected) << year;
    }
}

TEST_P(Classes1To4, TickingEveryAccountLeavesEachTextToItsPage)
{
    // Ticking all boxes at once belongs to the 2024 edition; the form test at the end finds its
    // button there and nowhere else.
    if (!is2024())
        return;
    open(szr31());
    tickAll(1);
    // The ticks of page 1 concern these texts as well, but they stay empty until their own pages
    // are shown. This keeps one click from filling memos that the user has not yet seen.
    EXPECT_EQ(texts({"szov3", "szov14"}), "|");
    showEveryPage();
    EXPECT_EQ(texts({"szov3", "szov4", "szov8", "szov13", "szov14", "szov27", "szov28"}),
              "<27.1><27.3>||<08.1>|<13.1>|<14.1>|<13.3>|<28.1>");
}

TEST_P(Classes1To4, Securities)
{
    // l17 alone gives no list, just the closing part. Entries are divided by commas: l53 and l54
    // give 06.2, a comma, a new line, 06.3 and a full stop. With l51 as the only entry the
    // sentence ends in its own verb.
    const QList<std::pair<QString, QString>> cases{
        {"l17", ""},
        {"l17 l51", "<05.1><05.2><05.3> szereztek be."},
        {"l17 l52", "<05.1><05.2><06.1>."},
        {"l17 l53 l54", "<05.1><06.2>,¶<06.3>."},
        {"l17 l51 l52 l55", "<05.1><05.2><05.3>,<06.1>,¶- a visszavásárolt saját részvényeket, saját üzletrészeket."},
    };
    for (const auto &[ticks, list] : cases) {
        // Opening again for each case drops the ticks of the one before, which would otherwise
        // lengthen the list.
        open(szr31());
        tickEach(ticks);
        EXPECT_EQ(memo("szov5"), list + "¶<07.1>");
    }
}

TEST_P(Classes1To4, TheValuationRulesNameTheBank)
{
    const QString chosen = "a választott hitelintézet ";
    // The index is the stored answer v15. At 0 no bank is named, and 2, 3 and 4 share one wording.
    const QStringList banks{"", "a Magyar Nemzeti Bank ", chosen, chosen, chosen, "az Európai Központi Bank "};
    for (int source = 0; source < banks.size(); ++source) {
        store("ertsz", {{"v15", source}});
        open(szr31());
        tick("l18");
        // Here a space is added in front of the bank's name, but not when there is none. The text
        // of szr42 below joins its parts directly, although it reads the same stored answer.
        EXPECT_EQ(memo("szov6"), "<07.2>" + QString(source ? " " : "") + banks[source] + "<07.3>");
        open(szr42());
        EXPECT_EQ(memo("szov212"), "<21.2>" + banks[source] + "<21.3>");
    }
}

TEST_P(Classes1To4, Class3Text)
{
    // The new number appears in the main heading, 35, whereas the headings 391, 392 and 393
    // beneath it are fixed.
    mapAccount("39", "35");
    open(szr31());
    nameEveryText();
    const QString opening = printed({"szov1", "szov2", "szov3", "szov5", "szov6"})
                            + "35. A k t í v   i d ő b e l i   e l h a t á r o l á s o k¶¶¶";
    const QString groups = "391. B e v é t e l   a k t í v   i d ő b e l i   e l h a t á r o l á s a¶¶"
                           "A bevétel aktív időbeli elhatárolása számlán kell megnyitni¶szov8¶szov9¶szov10¶¶"
                           "392. K ö l t s é g e k   é s   r á f o r d í t á s o k¶"
                           "a k t í v   i d ő b e l i   e l h a t á r o l á s a¶¶"
                           "Költségek és ráfordítások aktív időbeli elhatárolása számlán kell megnyitni¶";
    const QString closing = "A számlaosztály számlacsoportjainak továbbrészletezését a számlatükör tartalmazza.¶¶¶"
                            "szov17¶¶szov18¶¶";
    const QString rest = "szov13¶¶" + printed(szov(26, 28)) + "393. H a l a s z t o t t   r á f o r d í t á s o k¶¶"
                         + printed(szov(14, 16)) + closing;
    EXPECT_EQ(plain(), "¶¶" + blanks(22) + "3. S Z Á M L A O S Z T Á L Y¶¶" + blanks(20)
                           + "(F o r g ó e s z k ö z ö k   II.)¶¶¶" + opening + groups + "szov11¶szov12¶" + rest);
    // Rich has an empty line after szov11 and szov12 where plain has a simple line break, so the
    // two pages cannot share one expected string for this part.
    EXPECT_EQ(rich(), "[s0 centred 14 bold]{3. SZÁMLAOSZTÁLY¶}¶[centred 12 bold]{Forgóeszközök II.¶}¶¶" + body + "{"
                          + opening + groups + "szov11¶¶szov12¶¶" + rest + "}¶");

    // The headings and fixed sentences of the three groups disappear with their texts. szov26 to
    // szov28 stand among the groups but do not depend on them, and must remain.
    for (const QString &field : szov(8, 16))
        draft().set(field, "");
    EXPECT_THAT(plain(), Holds(opening + printed(szov(26, 28)) + closing));
}

TEST_P(Classes1To4, Class3Records)
{
    open(szr32());
    EXPECT_EQ(texts(szov(20, 25)), "<20.1><20.2>|<21.1>|<22.1>|<23.1>|<24.1>|<25.1>");
    // The two ticks put the word évente between the parts of szov20, and the answer that follows
    // exchanges the text of szov23 as a whole.
    tickEach("l201 l203");
    answer("arf", 2);
    EXPECT_EQ(texts({"szov20", "szov23"}), "<20.1> évente <20.2>|<23.2>");

    nameEveryText();
    EXPECT_EQ(plain(), "¶¶" + blanks(11) + "K a p c s o l a t   a z   3. " + records + printed(szov(20, 25)));
}

TEST_P(Classes1To4, EquityAndProvisions)
{
    open(szr41());
    // The part that ends szov10 depends on the edition. With everything ticked, 2024 gives 10.3
    // and 11.2, while the other edition gives 10.3 once, as this closing part.
    const QString closing = in2024("<11.2>", "<10.3>");
    EXPECT_EQ(texts(szov(1, 16)), "<01.1>|<02.1>||<03.3>||<07.3>" + in2024("¶") + "|<08.1>" + in2024("¶")
                                      + "|<08.2>|<09.2>|<09.3>" + closing
                                      + "|<11.1>|<12.1>|<13.1><13.2><13.3><14.2><14.3>|<14.1>|<15.1>¶<15.2>|<16.1>");

    const QString decrease = "C s ö k k e n é s k é n t   kell kimutatni¶";
    // Of these boxes l58 brings a decrease, so the heading for decreases appears and the one for
    // increases does not. Each of the two headings has to depend on its own entries.
    tickEach("l32 l31 l58");
    EXPECT_EQ(texts({"szov3", "szov5"}), "|<02.3>" + decrease + "<06.2>.¶");
    tickEach("l35 l151 l153");
    EXPECT_EQ(memo("szov3"), "<02.2> részvénytársaságnál<03.1>A törzstőke<03.2>");
    EXPECT_EQ(memo("szov15"), "<15.1> Ide tartoznak a fenntartási költségek, átszervezési költségek.¶<15.2>");

    tickEverything();
    // Commas run on to the last entry of a half, which takes the full stop. Increases come before
    // decreases, whichever was ticked first.
    EXPECT_EQ(memo("szov5"), "<02.3>N ö v e k e d é s k é n t  kell kimutatni¶"
                             "<04.1>,¶<04.2>,¶<04.3>,¶<05.1>,¶<05.2>,¶<05.3>.¶¶"
                                 + decrease + "<06.1>,¶<06.2>,¶<06.3>,¶<07.1>,¶<07.2>.¶");
    EXPECT_EQ(texts(szov(9, 10)), "<09.1>|<09.3><10.1><10.2>" + in2024("<10.3>") + closing);
    EXPECT_EQ(memo("szov13"), "<13.1>, részesedés, kamatozó részvények kamata<13.2>, részesedésként, a kamatozó "
                              "részvény tulajdonosának kamatként<13.3>, a részesedés, a kamatozó részvény "
                              "kamatának<14.2>, a részesedés<14.3>");

    nameEveryText();
    EXPECT_EQ(plain(), "¶¶" + blanks(22) + "4. S Z Á M L A O S Z T Á L Y¶¶" + blanks(30) + "F o r r á s o k" + blanks(7)
                           + "¶¶¶" + printed(szov(1, 13)) + "42. C é l t a r t a l é k o k¶¶" + printed(szov(14, 16)));
}

TEST_P(Classes1To4, Liabilities)
{
    open(szr42());
    EXPECT_EQ(texts(szov(17, 38)), "<17.1>|<18.1>|<19.1>|<20.1>|<21.1>|<22.1>|<23.1>||<25.1>|<26.1>|<27.1>|<28.1>||"
                                   "<30.3>|<31.1>|<32.1>|<33.1>|<34.1>|<35.1>|<36.1>|<37.1>|");
    tickEverything();
    EXPECT_EQ(memo("szov29"), "<29.1><29.2><29.3><30.1><30.2>");

    nameEveryText();
    const QString accruals = "48. P a s s z í v   i d ő b e l i   e l h a t á r o l á s o k¶¶";
    // The order on the page is not the order of the numbers: szov38 stands behind szov19, and
    // szov212 between szov21 and the accruals.
    const QString liabilities = printed(szov(17, 19)) + in2024("szov38¶¶") + "szov20¶¶szov21¶¶szov212¶¶" + accruals
                                + printed(szov(22, 23) + szov(25, 28))
                                + "A számlaosztály számlacsoportjainak továbbrészletezést a számlatükör tartalmazza.¶¶"
                                  "szov29¶¶";
    EXPECT_EQ(plain(),
              "¶" + liabilities + "¶" + blanks(11) + "K a p c s o l a t   a z   4. " + records + printed(szov(30, 37)));
    EXPECT_EQ(rich(), body + "{" + liabilities
                          + "}¶[centred 12 bold]{Kapcsolat az 4. számlaosztály és az analitikus nyilvántartás között¶}¶"
                          + body + "{" + printed(szov(30, 37)) + "}¶");

    // With its fields empty the heading of group 48 goes as well, so szov26 follows directly on
    // szov212.
    for (const QString &field : szov(22, 25))
        draft().set(field, "");
    EXPECT_THAT(plain(), Holds("szov212¶¶szov26"));
}

TEST_P(Classes1To4, DeferredTaxReachesItsFourTexts)
{
    if (!is2024())
        return;
    // One stored answer reaches three chapters. It exchanges 37.1 for 37.2 in szov35, adds a part
    // each to szov6 and szov7, and fills szov38, which is empty without it.
    store("beszkot", {{"halasztott", 1}});
    open(szr12());
    EXPECT_EQ(memo("szov35"), "<37.2>");
    open(szr41());
    EXPECT_EQ(texts(szov(6, 7)), "<07.3><38.1>|<08.1><38.2>");
    open(szr42());
    EXPECT_EQ(memo("szov38"), "<19.2>");
}

TEST_P(Classes1To4, NeitherAVisitNorAnUnrelatedBoxReplacesTheUsersWording)
{
    // A row names a chapter, boxes to tick and a text that those boxes must not change.
    const std::tuple<Chapter, QString, QString> cases[]{
        {szr11(), "l131 l134", "szov13"}, {szr12(), "l261 l265", "szov26"}, {szr21(), "l11 l14", "szov1"},
        {szr31(), "l11 l16", "szov1"},    {szr31(), "l16", "szov4"},        {szr41(), "l91", "szov8"},
        {szr42(), "l291", "szov22"},
    };
    for (const auto &[declaration, ticks, untouched] : cases) {
        open(declaration);
        nameEveryText();
        const QString before = plain();
        // Texts composed on showing a page are the risk here: turning to it must not overwrite
        // what the user has written, so the page has to read the same as before.
        showEveryPage();
        EXPECT_EQ(plain(), before);
        tickEach(ticks);
        EXPECT_EQ(memo(untouched), untouched);
    }
}

TEST_P(Classes1To4, EveryShippedTextThatAProposalReadsHasWords)
{
    // A proposal may return no value, which counts as an empty text. A failed assertion leaves
    // just this lambda, so the remaining answers and chapters are still tried.
    const auto check = [&] {
        for (const Text *text : allOf<Text>(draft().chapter())) {
            const QString proposal = text->proposal ? text->proposal(draft().in()).value_or("") : "";
            ASSERT_FALSE(proposal.contains("<gap")) << text->field.toStdString() << ": " << proposal.toStdString();
            ASSERT_FALSE(proposal.contains(u'&')) << text->field.toStdString() << ": " << proposal.toStdString();
        }
    };
    for (const int deferredTax : {1, 2}) {
        if (is2024())
            store("beszkot", {{"halasztott", deferredTax}});
        for (const Chapter &declaration : {szr11(), szr12(), szr21(), szr31(), szr32(), szr41(), szr42()}) {
            SCOPED_TRACE(declaration.form.toStdString());
            // In this mode a shipped text that is absent comes out with a gap mark, which the
            // check looks for. Opened in the ordinary way, the same lack could pass as a short
            // text.
            open(declaration, {}, ShippedOrGap);
            varyAnswers(check);
        }
    }
}

TEST_P(Classes1To4, EveryShippedPostingNamesASampleAccountWithinThePrintLine)
{
    // A key that the sample chart lacks comes out bare, with no point behind it (2020 edition: as nothing).
    static const QRegularExpression posting(R"(^[TK] (\S+\. *\S.*| {9}\S.*)$)");
    const auto check = [&] {
        for (const Text *text : allOf<Text>(draft().chapter())) {
            const QString proposal = text->proposal ? text->proposal(draft().in()).value_or("") : "";
            for (const QString &line : postingLines(proposal)) {
                ASSERT_LE(line.size(), 76) << text->field.toStdString() << ": " << line.toStdString();
                // A posting begins with T or K and a space. Then comes an account number with a
                // point and a name, or nine spaces and a name. "T 311. Vevők" passes; "T 311
                // Vevők" fails for want of the point.
                ASSERT_TRUE(posting.match(line).hasMatch()) << text->field.toStdString() << ": " << line.toStdString();
            }
        }
    };
    for (const Chapter &declaration : {szr11(), szr12(), szr21(), szr31(), szr32(), szr41(), szr42()}) {
        SCOPED_TRACE(declaration.form.toStdString());
        open(declaration, {}, Shipped);
        varyAnswers(check);
    }
}

FOR_BOTH_EDITIONS(Classes1To4);

// These tests need real forms. enter() has to come first, and after that the tests act through
// user, by the captions and names of the controls.
class Classes1To4Forms : public EditionsTest
{
};

TEST_P(Classes1To4Forms, OpenEachOther)
{
    enter();
    user.choose("szr11");
    for (const char *next : {"szr12", "szr21", "szr31", "szr32", "szr41", "szr42"}) {
        user.click("Nykép");
        user.click("Következő képernyő");
        // The next clicks only make sense on the form expected here, so the test stops at the
        // first wrong one.
        ASSERT_EQ(user.formName(), next);
    }
    // Nykép was pressed on six forms, szr11 to szr41, but seven codes are expected below. The row
    // of szr42 therefore has to be there by the time this form is left.
    user.click("kilep");

    QStringList codes;
    for (const Record &row : dataSet().read("csopfej"))
        codes.append(row.text("cskod"));
    EXPECT_EQ(codes.join(u' '), "4101 4201 4301 4401 4501 4601 4701");
}

TEST_P(Classes1To4Forms, APagesBoxesAppearWithTheirGroupAndCanBeTickedAtOnce)
{
    enter();
    user.choose("szr11");
    user.click("12.oldal");
    // The box exists but is hidden, because no box that opens its group is ticked yet. The search
    // by name finds hidden controls too, so this checks for hiding and not for absence.
    EXPECT_FALSE(user.form()->findChild<QWidget *>("l141")->isVisible());
    user.click("11.oldal");
    EXPECT_THAT(user.form()->findChildren<QLabel *>(),
                testing::Contains(testing::Property(&QLabel::text, "12-16. Tárgyi eszközök")));
    user.click("l131");
    // A click on a box hands the focus to the text it governs.
    EXPECT_EQ(user.focus(), "szov13");
    user.click("12.oldal");
    EXPECT_TRUE(user.control("l141")->isVisible());

    ASSERT_EQ(user.form()->findChild<QWidget *>("selectAll") != nullptr, is2024());
    if (is2024()) {
        // Kept for the comparison at the end: taking all ticks off again must restore exactly this
        // wording. l131 on the page before is still ticked throughout.
        const QString withoutAny = user.text("szov14");
        user.click("Összes kijelölése");
        EXPECT_EQ(user.focus(), "szov14");
        EXPECT_THAT(user.text("szov14"), Holds("az építményi jog"));
        user.click("Összes kijelölést levesz");
        EXPECT_EQ(user.text("szov14"), withoutAny);
    }
}

FOR_BOTH_EDITIONS(Classes1To4Forms);

} // namespace
