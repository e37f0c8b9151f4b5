/*
 * Checks the valuation rules that three form declarations produce: their first proposals, the
 * wording that follows from answers, ticks and typed figures, and the finished plain and rich
 * documents. A test stores client data, opens a form, changes it through the fixture and reads the
 * memos back from the same draft. Own wording has to survive paging, while blank texts take most
 * of their headings with them. Every test runs in both editions.
 */
#include "chapters/accounting/accounting.h"
#include "support/drafttest.h"

namespace {

const QString body = "[justified 12 normal]";

class Valuation : public DraftTest
{
protected:
    // Takes the field numbers in the caller's order, because the forms do not use them in rising
    // order. An empty memo leaves nothing between its two bars.
    QString texts(const QList<int> &numbers) const
    {
        QStringList found;
        for (const int number : numbers)
            found.append(memo("szov" + QString::number(number)));
        return found.join(u'|');
    }
    // Writes white space with a line break instead of an empty string, so the documents must also
    // treat such a text as empty.
    void clear(const QStringList &fields)
    {
        for (const QString &field : fields)
            draft().set(field, " \r\n");
    }
    /// Gives each of the question's answers in turn, and types " 7 " into the box that it enables.
    void expectByOption(const QString &field, const QString &text, const QStringList &proposals)
    {
        // The field has to be a question of the open chapter, as the found choice is used at once.
        const auto choices = allOf<chapter::Choice>(draft().chapter());
        const auto &options = (*std::ranges::find(choices, field, &chapter::Choice::field))->options;
        // Stops the test on a differing number of options, before proposals is indexed by option.
        ASSERT_EQ(options.size(), proposals.size());
        // Counting down leaves the question at its first answer. Later calls build on that: v45
        // expects the usual difference, which holds only because the v44 run before it ended at
        // option 1.
        for (int option = int(options.size()); option >= 1; --option) {
            answer(field, option);
            // Not every option has a box. The spaces around the 7 must be gone from the proposal,
            // which expects a bare "7".
            if (const auto &box = options[option - 1].box)
                type(box->field, " 7 ");
            EXPECT_EQ(memo(text), proposals[option - 1]) << field.toStdString() << option;
        }
    }
};

TEST_P(Valuation, Screen1Proposals)
{
    open(kertsz1());
    // szov3 comes between szov10 and szov11, the place where the printed chapter has it too.
    EXPECT_EQ(texts({1, 4, 5, 6, 8, 9, 10, 3, 11, 12, 13, 14, 16}),
              "<01.1>|<04.1>|<05.1>|<06.1>|<08.1>|<09.1>|<10.1>|<10.2>|<11.1>|<12.1>|<13.1>|<14.1>|<16.1>");
    expectByOption("v1", "szov2",
                   {"<02.1> Ha a mérlegfőösszeg 2%-a nem haladja meg az 1 millió Ft-ot, akkor 1 millió Ft.<02.3>",
                    "<02.2> 7 Ha ez az összeg nem haladja meg az 1 millió Ft-ot, akkor 1 millió Ft.<02.3>"});
    expectByOption("v7", "szov7",
                   {"<07.2> 100.000 Ft-ot meghaladóan megváltoztatja.", "<07.2> 7 Ft-ot meghaladóan megváltoztatja."});
    expectByOption("varf", "szovarf", {"<55.1>", "<55.2>"});

    // Answers 2, 3 and 4 share this opening and all five share the middle, so they differ only in
    // the rate named and in the closing piece.
    const QString bank = "<15.1>a választott hitelintézet által meghirdetett deviza ";
    const QString middle = " kell forintra átszámítani.¶<15.2>¶";
    expectByOption("v15", "szov15",
                   {"<15.1>a Magyar Nemzeti Bank által közzétett hivatalos devizaárfolyamon" + middle + "<15.3>",
                    bank + "vételi és deviza eladási árfolyam átlagán" + middle + "<54.1>",
                    bank + "eladási árfolyamon" + middle + "<54.3> eladási árfolyamán forintra átszámítani.",
                    bank + "vételi árfolyamon" + middle + "<54.3> vételi árfolyamán forintra átszámítani.",
                    "<15.1>az Európai Központi Bank által közzétett, hivatalos devizaárfolyamon" + middle + "<54.2>"});
}

TEST_P(Valuation, WhatTheClientHasNotDeclaredIsLeftEmpty)
{
    store("beszkot", {{"kulf", 2}, {"allat", 2}, {"ertekh", 2}});
    open(kertsz1(), {{"bmod", 2}});
    EXPECT_EQ(texts({4, 10, 3, 13, 14, 15}), "<04.2>|||||");
    // Opening with these texts left empty gives no notice; the notice comes only when v15 is
    // answered.
    EXPECT_EQ(draft().takeRequests().notice.size(), 0);
    answer("v15", 2);
    EXPECT_EQ(draft().takeRequests().notice.size(), 2);

    open(kertsz2());
    // The same client data empties szov23, szov26 and szov27 here, then szov34 and szov43 on the
    // third form, all of which are filled in the tests of their first proposals.
    EXPECT_EQ(texts({23, 25, 26, 27}), "|<24.2>¶<25.1>||");
    open(kertsz3());
    EXPECT_EQ(texts({34, 43}), "|");
}

TEST_P(Valuation, Screen1RefillsThreePagesUntilItHasBeenClosed)
{
    // Empties szov11 to szov15, turns through pages 9 to 13 and reads what has come back. It works
    // on whichever draft is open when it is called, so it serves before and after the reopening.
    const auto afterEmptyingAndPaging = [&] {
        for (const QString &field : outline::szov(11, 15))
            draft().set(field, "");
        for (int page = 9; page <= 13; ++page)
            draft().turnTo(page);
        return texts({11, 12, 13, 14, 15});
    };
    open(kertsz1());
    // Only szov11, szov13 and szov15 come back. The comparison is partial because the text of
    // szov15 goes on after <15.1>.
    EXPECT_THAT(afterEmptyingAndPaging(), Holds("<11.1>||<13.1>||<15.1>"));
    // Closing makes the difference: after it the same paging refills nothing, and five empty texts
    // give four bars.
    draft().close();
    open(kertsz1());
    EXPECT_EQ(afterEmptyingAndPaging(), "||||");
}

TEST_P(Valuation, OwnWordingSurvivesPagingAndLeavingBoxes)
{
    for (const auto declare : {kertsz1, kertsz2, kertsz3}) {
        // Answer 2 is the one that can write a heading into szov48, so the second form is paged
        // through with that answer in force.
        store("ertsz", {{"v25", 2}});
        open(declare());
        nameEveryText();
        // The whole rich document is compared, so a change to any printed text shows up, whichever
        // page or box caused it.
        const QString before = rich();
        for (int page = 1; page <= draft().previewPage(); ++page)
            draft().turnTo(page);
        // Typing nothing enters and leaves each box without a new figure, which must not bring the
        // proposal back over the user's wording.
        for (const chapter::Box *box : boxesOf(draft().chapter()))
            type(box->field, "");
        EXPECT_EQ(rich(), before);
    }
}

TEST_P(Valuation, Screen1Text)
{
    open(kertsz1());
    nameEveryText();
    const QString title = QString(18, u' ') + "É R T É K E L É S I   S Z A B Á L Y O K¶¶¶";
    const QString general = "¶           M é r l e g t é t e l e k   é r t é k e l é s é n e k¶" + QString(21, u' ')
                            + "á l t a l á n o s   s z a b á l y a i¶¶";
    const QString cost = "¶E s z k ö z ö k   b e k e r ü l é s i   ¶"
                         "( b e s z e r z é s i   é s   e l ő á l l í t á s i )   é r t é k e¶¶";
    EXPECT_EQ(plain(), title + "szov1¶¶J e l e n t ő s   ö s s z e g ű   h i b a¶szov2¶¶szov4¶¶" + general
                           + "¶Á l t a l á n o s   e l v e k¶¶szov5¶¶szov6¶¶szov7¶¶" + cost
                           + "szov8¶¶szov9¶¶szov10¶¶szov3¶¶szov11¶¶szov12¶¶"
                             "¶I m p o r t b e s z e r z é s¶¶szov13¶¶szov14¶¶"
                             "¶A z   é r t é k e l é s n é l  a l k a l m a z o t t   d e v i z a,¶"
                             "v a l u t a   á r f o l y a m a¶¶szov15¶¶szovarf¶¶"
                             "¶B e k e r ü l é s i   ( e l ő á l l í t á s i )   é r t é k n e k ¶"
                             "n e m   m i n ő s ü l ő   k ö l t s é g e k¶¶szov16¶¶");
    // Shortens the repeated format mark to keep the expectation readable. szov10 alone is set in
    // courier 10, and the times font is put back before szov3.
    EXPECT_EQ(rich().replace(body, "[body]"),
              "[s0 centred 14 bold]{Értékelési szabályok¶}¶¶[body]{szov1¶¶}"
              "[left 12 bold]{Jelentős összegű hiba¶}[body]{szov2¶¶}[body]{szov4¶¶}¶¶"
              "[centred 12 bold]{Mérlegtételek értékelésének általános szabályai¶}¶¶"
              "[left 12 bold]{Általános elvek¶}¶[body]{szov5¶¶szov6¶¶szov7¶¶}¶"
              "¶[left 12 bold]{Eszközök bekerülési (beszerzési és előállítási) értéke¶}¶¶[body]{szov8¶¶szov9¶¶}¶"
              "[justified courier 10 normal]{szov10¶¶}[justified times 12 normal][body]{szov3¶¶}¶"
              "[body]{szov11¶¶szov12¶¶}¶"
              "[left 12 bold]{Importbeszerzés¶}¶[body]{szov13¶¶szov14¶¶}¶"
              "[left 12 bold]{Értékelésnél alkalmazott deviza, valuta árfolyama¶}¶[body]{szov15¶¶szovarf¶¶}¶"
              "¶[left 12 bold]{Bekerülési (előállítási) értéknek nem minősülő költségek¶}¶¶[body]{szov16¶¶}¶");

    // With the texts blank, the headings over single groups, such as the one above szov2,
    // disappear. The title and the two headings kept in general and cost stay.
    clear(outline::szov(1, 16));
    EXPECT_EQ(plain(), title + general + cost);
}

TEST_P(Valuation, Screen2Proposals)
{
    // The gaps at szov18, szov19 and szov22 match the first answers of v18, v19 and v22, which
    // give no text. szov28 stays empty until a box is ticked.
    open(kertsz2());
    EXPECT_EQ(texts({47, 17, 18, 19, 22, 23, 48, 25, 26, 27, 28, 30, 31, 49, 32}),
              "<47.1>|<17.1>||||<23.1>||<24.1>¶<25.1>|<26.1>|<27.1>||<30.1>|<31.1>|<53.1>|<32.1>");

    const QString founded = "<18.1> %1 év alatt %2 írja le a társaság.¶<18.2>";
    expectByOption("v18", "szov18",
                   {"", founded.arg("öt", "lineárisan"), founded.arg("öt", "gyorsítottan"),
                    founded.arg("7", "lineárisan"), founded.arg("7", "gyorsítottan")});
    // Builds seven proposals: none, then three manners for each of two periods. With the period in
    // the outer loop, answer 5 is "7" with "lineárisan".
    QStringList developed{""};
    for (const char *years : {"öt", "7"}) {
        for (const char *manner : {"lineárisan", "gyorsítottan", "teljesítményarányosan"})
            developed.append(QString("<19.1> %1 év alatt %2 kívánja leírni.¶<19.2>").arg(years, manner));
    }
    expectByOption("v19", "szov19", developed);

    // These years come from boxes of their own and not from the options, so they are typed first
    // and stay the same through both answers of v20 and v21.
    type("k20", "6");
    type("k21", "3");
    const QString rights = "<20.1> 6 év alatt kívánja leírni.¶<20.2> %1 Ft-ot nem haladja meg.";
    const QString products = "<21.1> 3 év alatt kívánja leírni.¶<21.2> %1 Ft-ot nem haladja meg.¶";
    // The article belongs to the usual amount: the first answer reads "értéke az 200.000 Ft-ot",
    // the second just "értéke 7 Ft-ot".
    const QString small = "Azok a tárgyi eszközök, melyek bekerülési értéke %1 Ft-ot nem éri el, <29.1>";
    expectByOption("v20", "szov20", {rights.arg("200.000"), rights.arg(7)});
    expectByOption("v21", "szov21", {products.arg("200.000"), products.arg(7)});
    expectByOption("v29", "szov29", {small.arg("az 200.000"), small.arg(7)});

    const QString heading = "Ü z l e t i   v a g y   c é g é r t é k¶";
    // The third gap picks the closing piece by sign: <56.1> after "pozitív", <56.2> after
    // "negatív". For example, answer 6 gives "negatív", "7" and <56.2>.
    const QString goodwill = heading + "A cég a %1 üzleti vagy cégértéket %2 év alatt írja le.¶<56.%3>";
    expectByOption("v22", "szov22",
                   {"", goodwill.arg("pozitív", "öt", "1"), goodwill.arg("pozitív", "7", "1"),
                    heading
                        + "A cég üzleti vagy cégértékre nem számol el értékcsökkenést, mert a folyamatos működés "
                          "során értéke nem csökken.¶<56.1>",
                    goodwill.arg("negatív", "öt", "2"), goodwill.arg("negatív", "7", "2")});
    if (is2024())
        expectByOption("v71", "szov71", {"", "<58.1>", "<59.1>", "<59.2>", "<59.3>"});
}

TEST_P(Valuation, Screen2Ticks)
{
    open(kertsz2());
    tick("v284");
    EXPECT_EQ(memo("szov28"), "<28.1> az abszolút jellegű leírást alkalmazza.");
    // Two ticks turn the sentence into a list in the order of the boxes, not of the ticking: v284
    // was ticked first, yet "lineáris" stands first. Unticking down to one box brings the sentence
    // back.
    tick("v281");
    EXPECT_EQ(memo("szov28"), "<28.2>¶- lineáris,¶- abszolút jellegű.");
    tick("v284", false);
    EXPECT_EQ(memo("szov28"), "<28.1> a lineáris leírást alkalmazza.");

    tick("l311");
    EXPECT_EQ(memo("szov31"), "<31.1><31.2>");
    // The second tick swaps <31.2> for <31.3> instead of adding to it.
    tick("l312");
    EXPECT_EQ(memo("szov31"), "<31.1><31.3>");
}

TEST_P(Valuation, RealEstateGetsOnlyItsHeading)
{
    store("ertsz", {{"szov48", "régi"}});
    open(kertsz2());
    // Answer 2 leaves a text that is already there, and answer 1 empties it. Only when 2 is given
    // again, with the text empty, does the heading appear.
    answer("v25", 2);
    EXPECT_EQ(memo("szov48"), "régi");
    answer("v25", 1);
    EXPECT_EQ(memo("szov48"), "");
    answer("v25", 2);
    EXPECT_EQ(memo("szov48"), "I n g a t l a n o k   é r t é k h e l y e s b í t é s e ¶");
}

TEST_P(Valuation, Screen2Text)
{
    open(kertsz2());
    nameEveryText();
    const QString title = "      E g y e s   e s z k ö z ö k h ö z   é s  f o r r á s o k h o z¶"
                          "         t a r t o z ó   é r t é k e l é s i   s z a b á l y o k¶¶¶";
    // szov71 is printed only in 2024, between szov23 and szov48. One break instead of two follows
    // szov28, szov29 and szov31.
    const QString rest = "szov17¶¶szov18¶¶szov19¶¶szov20¶¶szov21¶¶szov22¶¶szov23¶¶"
                         + QString(is2024() ? "szov71¶¶" : "")
                         + "szov48¶¶szov25¶¶szov26¶¶szov27¶¶szov28¶szov29¶szov30¶¶szov31¶szov49¶¶szov32¶¶";
    EXPECT_EQ(plain(), title + "szov47¶¶" + rest);
    EXPECT_EQ(rich(), "¶[centred 12 bold]{Egyes eszközökhöz és forrásokhoz tartozó értékelési szabályok¶}¶¶" + body
                          + "{szov47¶¶" + rest + "}¶");

    // A szov47 that holds nothing but this heading is dropped together with its line breaks, as if
    // it were empty.
    draft().set("szov47", "E s z k ö z ö k h ö z   t a r t o t ó   m a r a d v á n y é r t é k \r\n");
    EXPECT_EQ(plain(), title + rest);
}

TEST_P(Valuation, Screen3Proposals)
{
    open(kertsz3());
    // szov39 is empty because its wording depends on the boxes that FurtherReductionOfStock ticks.
    EXPECT_EQ(texts({33, 50, 34, 52, 53, 36, 38, 39, 40, 42, 43, 44, 46}),
              "<33.1>|<50.1>|<34.1>|<52.1>||<36.1>|<38.1>||<40.1>|<42.1>|<43.1>|<44.1>|<46.1>");
    expectByOption("v35", "szov35", {"<35.1>10%-kal csökken.", "<35.1>7%-kal csökken."});
    expectByOption("v37", "szov37", {"<37.1><37.2><37.3>", "<37.1>7<37.3>"});
    expectByOption("v41", "szov41", {"<41.1>", "Az egyedileg 7 Ft-ot meg nem haladó<41.2>"});

    const QString hedge = "A gazdasági év során a cégnek %1 fedezeti ügylete volt.¶";
    // The numbers of question and text do not match on this form: v27 writes szov51, and v44, v45
    // and v46 all write szov45.
    expectByOption("v27", "szov51",
                   {hedge.arg("piaci érték (valós érték)"),
                    hedge.arg("külföldi gazdálkodó szervezetben lévő nettó befektetés"), hedge.arg("cash-flow")});

    // Three questions fill one text, each with a single part of it. With v45 at option 2 only the
    // limit becomes "7", while the difference and the share keep their usual wording.
    const auto receivables = [](const QString &difference, const QString &limit, const QString &share) {
        return "Ez a különbözet jelentős összegű, ha egyedileg meghaladja " + difference + ".¶¶Vevőként, adósonként "
               + limit
               + " meg nem haladó követeléseknél az értékvesztés összegét a vevők, adósok együttes minősítése alapján "
                 "ezen követelések nyilvántartásba vételi értékének "
               + share + " határozzuk meg.";
    };
    const QString usual = receivables("a 100 ezer Ft-ot", "10 ezer Ft-ot", "50%-ában");
    expectByOption("v44", "szov45", {usual, receivables("7", "10 ezer Ft-ot", "50%-ában")});
    expectByOption("v45", "szov45", {usual, receivables("a 100 ezer Ft-ot", "7", "50%-ában")});
    expectByOption("v46", "szov45", {usual, receivables("a 100 ezer Ft-ot", "10 ezer Ft-ot", "7")});
}

TEST_P(Valuation, FurtherReductionOfStock)
{
    // The digits name the ticked boxes, so "24" stands for l392 and l394. Box 1 adds the
    // self-produced stock in front of <39.1>, boxes 2 and 3 add <39.2> and <39.3> behind it.
    const QList<std::pair<QString, QString>> cases{
        {"5", "<39.1>"},
        {"24", "<39.1><39.2>, ha feleslegessé vált. "},
        {"35", "<39.1><39.3>, "},
        {"123", " illetve a saját termelésű készlet bekerülési (előállítási) értékét,¶<39.1><39.2>, <39.3>. "},
    };
    open(kertsz3());
    for (const auto &[ticked, ending] : cases) {
        // Sets all five boxes each time, ticked or not, because the cases share one open draft and
        // would otherwise inherit earlier ticks.
        for (const QChar box : QString("12345"))
            tick(QString("l39") + box, ticked.contains(box));
        EXPECT_EQ(memo("szov39"),
                  "A vásárolt készlet bekerülési (beszerzési), illetve könyv szerinti értékét," + ending);
    }
}

TEST_P(Valuation, Screen3Text)
{
    open(kertsz3());
    nameEveryText();
    const QString first = "szov33¶¶szov50¶¶szov34¶¶szov35¶¶";
    const QString hedgeHeading = "F e d e z e t i   ü g y l e t¶", hedge = "szov51¶¶szov52¶¶szov53¶¶";
    const QString stockHeading = "K é s z l e t e k   é r t é k v e s z t é s e¶", stock = "szov36¶¶szov37¶¶szov38¶¶";
    const QString last = "szov39¶¶szov40¶¶szov41¶¶szov42¶¶szov43¶¶szov44¶¶szov45¶¶szov46¶¶";
    EXPECT_EQ(plain(), "¶" + first + stockHeading + stock + last);

    // The hedge texts already hold their names, but they and their heading are printed only once
    // v26 is 2.
    answer("v26", 2);
    EXPECT_EQ(plain(), "¶" + first + hedgeHeading + hedge + stockHeading + stock + last);
    // A single arg call fills all the gaps at once, and %1 is used four times for the same format
    // mark.
    EXPECT_EQ(rich(), QString("%1{%2}¶[left 12 normal]{%3}¶%1{%4}¶[left 12 normal]{%5}¶%1{%6}¶%1{%7}<page>")
                          .arg(body, first, hedgeHeading, hedge, stockHeading, stock, last));

    // The hedge heading goes too, although v26 is still 2. Only the leading break is left.
    clear(outline::szov(33, 53));
    EXPECT_EQ(plain(), "¶");
}

TEST_P(Valuation, Screen3SpellsItsSecondTabApartUntilItIsLeft)
{
    open(kertsz3()).turnTo(2);
    // The two captions differ by the space after the dot, which is lost on turning away from the
    // page.
    EXPECT_EQ(draft().tabCaption(2), "2. oldal");
    draft().turnTo(1);
    EXPECT_EQ(draft().tabCaption(2), "2.oldal");
}

FOR_BOTH_EDITIONS(Valuation);

} // namespace
