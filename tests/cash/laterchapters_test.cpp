// General rules 2 to 4, the bank accounts and the older petty-cash texts, without a window.

#include "chapters/cash/cash.h"
#include "chapters/cash/pettycash.h"
#include "shell/text.h"
#include "support/drafttest.h"

namespace {

// Padding in the expected pages is written as a count, so a column can be worked out by adding it
// to the length of the word beside it.
QString blanks(int count)
{
    return QString(count, u' ');
}

// The helpers below act on the draft that is open, so a chapter has to be opened before they are
// called. Data given with store() works the other way round: it has to be there before open(),
// because opening reads it.
class LaterCashChapters : public DraftTest
{
protected:
    // Rows go behind those already in the table. A row given as {} has no cell set; the tests use
    // such rows to show that an entry without content is left out of the printed lists.
    void add(const QString &table, const QList<Cells> &rows)
    {
        for (const Cells &row : rows)
            draft().table(table).append(row);
    }
    // Values are written straight into the draft, as opposed to being given through a control with
    // answer(), type() or tick(). A name with a point, such as kerd.telhely, means the field
    // telhely of the table kerd.
    void set(const Cells &cells)
    {
        for (const auto &[field, value] : cells)
            draft().set(field, value);
    }
    // The boxes are taken from the chapter's declaration, so boxes that are already ticked at
    // opening cannot add lines to a list that a test expects in full.
    void untickAll()
    {
        for (const chapter::Ticks *group : allOf<chapter::Ticks>(draft().chapter())) {
            for (const chapter::Tick &box : group->ticks)
                tick(box.field, false);
        }
    }

    /// Gives the answers one after the other; after each the texts read so.
    void expectTexts(const QStringList &memos, const QList<std::tuple<QString, int, QString>> &steps)
    {
        // The steps build on each other: nothing is reset between them, so an expected text
        // reflects the earlier answers of the list as well as its own. Reordering the steps
        // changes what they prove.
        for (const auto &[field, option, expected] : steps) {
            answer(field, option);
            QString texts;
            // The memos are joined without a separator in the order given. Three texts thus read
            // as <04.2><14.2><19.1>, and an emptied one simply drops out of the row.
            for (const QString &name : memos)
                texts += memo(name);
            EXPECT_EQ(texts, expected) << field.toStdString() << " " << option;
        }
    }
};

TEST_P(LaterCashChapters, TheirButtonsGiveBackTheTextsOfANewDataSet)
{
    // These three fields are exempt: their proposals may differ from the text that a new data set
    // holds. Other texts that have a proposal must agree with it word for word.
    const QStringList composedLater{"em2", "tm1", "pszab.zaro2"};
    // The loop holds the declaring functions, not their results, so a chapter is declared only
    // when its turn comes to be opened.
    for (const auto declare : {p03szab, p04fb, p05szab, p06szab}) {
        open(declare(), {}, Shipped);
        for (const chapter::Text *text : allOf<chapter::Text>(draft().chapter())) {
            if (text->proposal && !composedLater.contains(text->field)) {
                EXPECT_EQ(text->proposal(draft().in()), draft().in().value(text->field).text())
                    << text->field.toStdString();
            }
        }
    }
}

// General rules 2

TEST_P(LaterCashChapters, TheVoucherAnswerChoosesThreeTextsAndTheOthersOneEach)
{
    open(p03szab());
    // One voucher answer moves all three texts. Until pker2 is answered, pker3 goes with it, 19.1
    // and then 19.2; after pker2 has been set to 2 or 4 it reads 20.1 or 20.3. The last step
    // returns the voucher answer to 2, which brings back 04.2 and 14.2 but leaves 20.3 standing.
    expectTexts({"pe4", "pj", "pker3"}, {{"kerd.bizonylat", 2, "<04.2><14.2><19.1>"},
                                         {"kerd.bizonylat", 3, "<04.3><14.1><19.2>"},
                                         {"pker2", 2, "<04.3><14.1><20.1>"},
                                         {"pker2", 4, "<04.3><14.1><20.3>"},
                                         {"kerd.bizonylat", 2, "<04.2><14.2><20.3>"}});
    expectTexts({"pn1"}, {{"kerd.jelentes", 3, "<17.3>"}});
    expectTexts({"pz1"}, {{"pz", 2, "<12.2>"}});
    expectTexts({"pm"}, {{"pszab.pm1", 2, "<16.2>"}});

    set({{"pm", "Saját"}, {"pz", 3}});
    // pszab.pm1 already stands at 2 from the step above, so giving 2 again must leave the user's
    // own word in pm. The button of pz1 yields 12.2 for pz 3, the same text as for 2.
    pressProposal("pz1");
    expectTexts({"pm", "pz1"}, {{"pszab.pm1", 2, "Saját<12.2>"}});
}

TEST_P(LaterCashChapters, TheDutiesAndRecordsFollowTheAnswers)
{
    // With these answers the optional parts on other persons, foreign notes and rounding are all
    // printed. The second half of the test turns them off again.
    store("kerd", {{"egyebvane", 2}, {"valutap", 2}, {"bizonylat", 2}});
    open(p03szab());
    set({{"jegyell", 2}, {"pkb", 2}});
    type("ertek", 5000);
    // The second amount reaches the sentence on forint notes (10.000 Ft) but not the limit for
    // foreign notes, which the expected duties still give as 5.000 Ft.
    type("ertek", 10'000);
    // From here each text holds its own field name, so the expected page shows which fields are
    // printed and in what order, whatever their real wording is.
    nameEveryText();

    // The body is shared by the plain and the rich expectation; the two differ in headings and
    // style marks, not in the texts under them.
    const QString duties =
        "pe1¶¶pe2¶¶pe3¶¶pe4¶¶pe5¶¶A pénztárban bankjegyellenőrző készülék van. A pénztáros 10.000 Ft-os és az a "
        "feletti bankjegyek valódiságát köteles a készülékkel ellenőrizni. Kötelező az ellenőrzés olyan címletű valuta "
        "bankjegyek esetében is, amelyeknek értéke - az előző év december 31-én érvényes MNB árfolyamon Ft-ra "
        "átszámítva - meghaladja a 5.000 Ft-ot. ¶¶";
    const QString records = "pn1¶¶pn2¶¶pn3¶¶Kerekítés elszámolása:¶pker1¶¶pker3¶¶";
    const QString closing = "pn4¶¶pk1¶¶pk2¶¶pk3¶¶pz1¶¶pz2¶¶pj¶¶po¶¶pm¶¶";
    EXPECT_EQ(plain(), "¶3. A   p é n z t á r   k e z e l é s é v e l   m e g b í z o t t a k ¶   f e l a d a t a i ¶¶"
                       "P é n z t á r o s   f e l a d a t a i¶¶"
                           + duties
                           + "P é n z t á r   h e l y e t t e s   f e l a d a t a i¶¶ph¶¶"
                             "P é n z t á r   e l l e n ő r   f e l a d a t a i¶¶pe¶¶"
                             "P é n z t á r i   n y i l v á n t a r t á s o k   v e z e t é s e¶¶"
                           + records + "¶¶" + closing);
    // All four values go in through one arg() call, which replaces the markers in a single pass. A
    // chain of calls would search the inserted texts for markers again.
    EXPECT_EQ(rich(), QString("%1¶{1.3. A pénztár kezelésével megbízottak feladatai}¶¶{Pénztáros feladatai}%2¶¶{%3}"
                              "%1{Pénztár helyettes feladatai}%2¶¶{ph¶¶}%1{Pénztár ellenőr feladata}%2¶¶{pe¶¶}"
                              "%1{Pénztári nyilvántartások vezetése}%2¶¶{%4}")
                          .arg("[s0 justified 12 bold]", "[s0 justified 12 normal]", duties, records + closing));

    set({{"kerd.egyebvane", 1}, {"kerd.valutap", 1}, {"kerd.bizonylat", 3}, {"kerd.megbizott", 2}});
    set({{"ertek", 0}, {"pkb", 1}, {"pker1", ""}, {"pker3", " \r\n"}});
    // Turning the answers back removes whole blocks, not just words. With ertek at 0 the sentence
    // on notes names no amount, and the limit for foreign notes is gone. pker1 is empty and pker3
    // holds nothing but white space, which counts as empty too, so the heading on rounding
    // disappears with them.
    EXPECT_TRUE(plain().endsWith(
        "pe2¶¶pe4¶¶pe5¶¶A pénztárban bankjegyellenőrző készülék van. A pénztáros a bankjegyek valódiságát köteles a "
        "készülékkel ellenőrizni. ¶¶P é n z t á r i   n y i l v á n t a r t á s o k   v e z e t é s e¶¶"
        "pn1¶¶pn2¶¶pn3¶¶pn4¶¶pk3¶¶pz1¶¶pz2¶¶pj¶¶po¶¶"));
}

// General rules 3

TEST_P(LaterCashChapters, TheDriversTextsFollowTheAnswersThatChooseThem)
{
    open(p04fb());
    set({{"szmod", "Saját"}});
    // fuvvan does not choose this text, so the user's word survives the first step; atig does, and
    // replaces it. Later steps show that each answer works together with those before it, and that
    // option 3 of szmod1 empties the text.
    expectTexts({"szmod"}, {{"fuvvan", 2, "Saját"},
                            {"atig", 2, "<01.2>"},
                            {"szmod1", 2, "<03.2>"},
                            {"szmod2", 2, "<02.2>"},
                            {"atig", 1, "<02.1>"},
                            {"szmod1", 3, ""}});
    // Option 4 of elsz and option 3 of elszf stand for no text at all, so the former wording has
    // to be removed and not left behind.
    expectTexts({"elsz1"}, {{"elsz", 3, "<04.3>"}, {"elsz", 4, ""}});
    expectTexts({"elszfm"}, {{"elszf", 2, "<06.2>"}, {"elszf", 3, ""}});
}

TEST_P(LaterCashChapters, TheShopsTextsAreComposedAndTheButtonKeepsToTheAnswer)
{
    open(p04fb());
    // The answer comes before the user's own wording. Were it the other way round, the answer
    // itself could replace the wording and the button would prove nothing.
    answer("ebev", 2);
    set({{"em1", "Saját"}});
    pressProposal("em1");
    EXPECT_EQ(memo("em1"), "<07.2>");

    // The amount is printed with points between the thousands, 25'000 as 25.000, and set between
    // the two shipped parts with a space on either side.
    type("valto", 25'000);
    EXPECT_EQ(memo("em2"), "<08.1> 25.000 <08.2>");

    const QString handIn = "<09.2>A cég valamennyi bolti pénztárából %1 követően át kell venni a bevételt a %2. <09.1>";
    // The two answers fill separate places of one sentence. Setting tbev to 4 exchanges the moment
    // for seventeen asterisks, while the main till chosen before stays in the second place.
    expectTexts({"tm1"}, {{"tbh", 3, handIn.arg("legalább a napi üzletzárást", "főpénztárba")},
                          {"tbev", 4, handIn.arg(QString(17, u'*'), "főpénztárba")}});
}

TEST_P(LaterCashChapters, TheButtonOfTheTillsTakingsTakesTheStoredAnswer)
{
    // No answer is given in the open chapter here, so the button has to work from what was stored:
    // 1, 2 and 3 must give 07.1, 07.2 and 07.3. Storing em1 anew in each pass makes sure there is
    // foreign wording to replace.
    for (const int stored : {1, 2, 3}) {
        store("fuvbolt", {{"ebev", stored}, {"em1", "Saját"}});
        open(p04fb());
        pressProposal("em1");
        EXPECT_EQ(memo("em1"), QString("<07.%1>").arg(stored)) << stored;
    }
}

TEST_P(LaterCashChapters, TheTextOnTheExcessIsComposedAtOpeningOnlyWhenBlank)
{
    // zaro3 is not stored at first, so opening composes it from the answers. After the change of
    // pszab.bef it is composed again. Once a wording is stored, opening must leave it alone.
    store("kerd", {{"telhely", 2}, {"egytel", 4}});
    open(p04fb());
    const QString excess = "Az alpénztárak napi pénztárzárás utáni záró pénzkészletét a főpénztárba fizetik be.¶A "
                           "főpénztár napi maximum záró pénzkészletet meghaladó összeget %1 kell befizetni.";
    EXPECT_EQ(memo("pszab.zaro3"), excess.arg("bankszámlára"));
    expectTexts({"pszab.zaro3"}, {{"pszab.bef", 2, excess.arg("postai zsákos feladással")}});

    store("pszab", {{"zaro3", "Saját"}});
    open(p04fb());
    EXPECT_EQ(memo("pszab.zaro3"), "Saját");
}

TEST_P(LaterCashChapters, EachArrangementHasItsLimits)
{
    // The 5% and the 400.000 Ft in the expected limits come from these stored values.
    store("pszab", {{"sz21", 5}, {"zaro22", 2}, {"max2", 400'000}});
    open(p04fb());
    nameEveryText();
    // Amounts are right-aligned in ten places after the space that ends this text: 400.000 has
    // seven characters and gets three spaces in front, 3.000.000 has nine and gets one.
    const QString highest = " pénztárzárás utáni záró pénzkészletének maximális értéke ";
    const QString first = highest + "az előző évi (évesített) összes bevétel  5%-a, de legalább  3.000.000 Ft.¶";
    const QString second = highest + "   400.000 Ft.¶";
    const QString atSeat = "A házipénztár a vállalkozás székhelyén működik.¶Napi" + first;
    const QString mainTill = "A főpénztár" + first, both = mainTill + "Az alpéntár" + second;

    // A row gives the number for the sites, the number for the tills and the limits expected for
    // the pair. The last row, with sites at 0, expects no limits at all, though the texts around
    // them are still printed.
    const std::tuple<int, int, QString> arrangements[] = {
        {1, 1, atSeat},
        {2, 1,
         "Házipénztár a vállalkozás székhelyén és a telephelyén is működik.¶A székhelyen levő házipénztár" + first
             + "A telephelyen levő házipénztár" + second},
        {2, 2, atSeat},
        {2, 3, "A házipénztár a vállalkozás telephelyén működik.¶Napi" + first},
        {2, 4, "A vállalkozás székhelyén főpénztár, a telephelyén alpénztár működik.¶" + both},
        {2, 5, "A vállalkozás telephelyén főpénztár, a székhelyén alpénztár működik.¶" + both},
        {3, 1, "A vállalkozás székhelyén főpénztár, a telephelyeken alpénztárak működnek.¶" + mainTill},
        {3, 2, atSeat},
        {3, 3, "A vállalkozás székhelyén főpénztár, az alábbi telephelyeken pedig alpénztárak működnek.¶" + mainTill},
        {0, 1, ""}};
    const QString excess = "¶pszab.zaro2¶¶pszab.zaro3¶¶pszab.zaro4¶¶";
    for (const auto &[sites, tills, limits] : arrangements) {
        set({{"kerd.telhely", sites}, {"kerd.egytel", tills}, {"kerd.tobbtel", tills}});
        EXPECT_EQ(plain(), "¶" + blanks(22) + "HÁZIPÉNZTÁRI ZÁRÓÁLLOMÁNY MÉRTÉKE¶¶¶pszab.zaro1¶¶" + limits + excess);
        EXPECT_EQ(rich(), "¶¶[s0 centred 14 bold]{2. Házipénztári záróállomány mértéke}¶¶¶[s0 justified 12 normal]"
                          "{pszab.zaro1¶}{¶"
                              + limits + "}{" + excess + "}");
    }
}

TEST_P(LaterCashChapters, SitesAndShopTillsAreListed)
{
    store("kerd", {{"telhely", 3}, {"tobbtel", 3}, {"boltip", 2}});
    store("fuvbolt", {{"fuvvan", 2}, {"psz", 2}, {"ko", 2}});
    open(p04fb());
    nameEveryText();
    // Only Eger has both the tick and an amount. Pécs lacks the amount and Győr the tick, and
    // neither may appear in the list.
    add("telhely", {{{"cim", "Eger"}, {"alpenzt", true}, {"zaro", 50'000}},
                    {{"cim", "Pécs"}, {"alpenzt", true}},
                    {{"cim", "Győr"}, {"zaro", 1}}});
    // A till without an amount is still listed, with 0, but an amount without a till is dropped.
    add("valtop", {{{"penztar", "Büfé"}, {"ossz", 20'000}}, {{"penztar", "Nagybolt"}}, {{"ossz", 7}}});
    add("kartyao", {{{"penztar", "Büfé"}}, {}});

    const QString sites = "Telephelyek pénztárzárás utáni záró pénzkészletének maximális értéke:¶";
    const QString change = "A váltópénz összege pénztáranként:¶";
    const QString readers = "Az alábbi pénztárakhoz tartozik bankkártyaleolvasó:¶";
    EXPECT_THAT(plain(),
                Holds("t e r í t ő  f u v a r o k ¶e l s z á m o l t a t á s a¶¶szmod¶¶elsz1¶¶elsz2¶¶elszfm¶¶¶"));
    // The address is right-aligned in sixty places, 56 spaces and the four letters of Eger, and
    // the amount follows in ten.
    EXPECT_THAT(plain(), Holds(sites + blanks(56) + "Eger    50.000 Ft¶¶pszab.zaro2"));
    // The column of tills is as wide as the longest name plus two: Nagybolt has eight letters, so
    // Büfé gets six spaces in front of its four.
    EXPECT_THAT(plain(), Holds("¶¶¶B o l t i   p é n z t á r¶¶tm1¶¶" + change
                               + "      Büfé pénztár:    20.000¶  Nagybolt pénztár:         0¶¶tm2¶¶tm3¶¶" + readers
                               + "  Büfé¶¶kom¶¶"));
    EXPECT_THAT(rich(), Holds("¶{" + sites
                              + "}<row|head:Telephely címe|head:Zárár utáni pénzkészlet maximális értéke>"
                                "<row|Eger|right:50.000>{¶pszab.zaro2"));
    EXPECT_THAT(rich(),
                Holds(QString("{tm1¶¶}{%1}%2head:Pénztár|head:Váltópénz>%2Büfé|right:20.000>%2Nagybolt|right:0>¶"
                              "{tm2¶¶tm3¶¶}{%3}%4head:Pénztár>%4Büfé>¶{kom¶¶}{}")
                          .arg(change, "<row 7000 +1000 @6000 @8000|", readers, "<row 5000 +2000 @7000|")));

    set({{"psz", 1}, {"kerd.tobbtel", 2}});
    // The rows are still in the draft. It is the changed answers that keep them off both pages, so
    // a list must be tied to its answer and not just to whether its table has rows.
    EXPECT_TRUE(plain().endsWith("p é n z t á r¶¶em1¶¶em2¶¶kom¶¶"));
    EXPECT_FALSE((plain() + rich()).contains("Eger"));
}

// General rules 4

TEST_P(LaterCashChapters, AdvancesMovementsAndInspectionListWhatIsTicked)
{
    open(p05szab());
    nameEveryText();
    // Clearing comes first, so the lists below contain nothing but what the four ticks and the
    // added rows bring in.
    untickAll();
    for (const QString field : {"ej1", "ej7", "el4", "pcs8"})
        tick(field);
    type("eloossz", 1'500'000);
    add("elojog", {{{"nev", "üzemanyag"}}, {}});
    // This row is expected nowhere on the page: an added entry of elism needs its box, and that
    // box is not among the four ticked above.
    add("elism", {{{"nev", "nincs kipipálva"}}});

    // An entry typed by the user is padded to sixty places, the three of the dash, the nine
    // letters of üzemanyag and 51 spaces. The ready-made entry above it has no padding.
    const QString advances =
        "elo1¶¶Az elszámolásra kiadott készpénz összeghatára maximum 1.500.000 Ft.¶¶elo2¶¶elo3¶¶"
        "Az elszámolási előleg jogcímei:¶ - kiküldetés¶ - üzemanyag"
        + blanks(51)
        + "¶¶Az előleg utólagos elszámolása történhet:¶ - szállítólevélen történő elismervénnyel¶¶elo4¶¶elo5¶¶elo6¶¶";
    const QString movements = "pszab2.pm1¶¶A banki készpénzfelvétel jogcímei a következők lehetnek:¶Egyéb jogcímen "
                              "történő készpénzfelvételt csak az ügyvezető engedélyezhet.¶¶"
                              "A pénztárjelentésben a készpénz felvétel jogcímét meg kell adni.¶";
    const QString inspection = "A házipénztár pénzkezelését rendszeresen ellenőrizni kell.¶¶ell1¶¶A pénztárellenőrzést "
                               "legalább havonta – dokumentáltan – el kell végezni.¶¶ell2¶¶pszab2.egyebm¶¶";
    EXPECT_EQ(plain(), "¶" + blanks(17) + "ELSZÁMOLÁSRA KIADOTT PÉNZESZKÖZÖK KEZELÉSE¶¶¶" + advances
                           + "¶    A KÉSZPÉNZÁLLOMÁNYT ÉRINTŐ PÉNZMOZGÁSOK JOGCÍMEI ÉS ELJÁRÁSI RENDJE¶¶¶" + movements
                           + "¶¶" + blanks(18) + "A HÁZIPÉNZTÁRI PÉNZKEZELÉS ELLENŐRZÉSE¶¶¶" + inspection);
    const QString section = "¶[s0 centred 14 bold]{%1}¶¶¶[s0 justified 12 normal]{%2}";
    EXPECT_EQ(rich(), section.arg("3. Elszámolásra kiadott pénzeszközök kezelése", advances)
                          + section.arg("4. A készpénzállományt érintő pénzmozgások jogcímei és annak eljárási rendje",
                                        movements)
                          + "¶" + section.arg("5. A házipénztári pénzkezelés ellenőrzése", inspection));

    // The text elo4 depends on this one box, though the rest of the chapter on advances is still
    // printed.
    tick("ej1", false);
    EXPECT_FALSE(plain().contains("elo4"));
    set({{"evan", 2}, {"jogcimad", 2}, {"kiell", 0}, {"mikore", 2}});
    // The whole part on advances is gone, heading included, so the page now begins with the
    // movements.
    EXPECT_TRUE(plain().startsWith("¶    A KÉSZPÉNZÁLLOMÁNYT"));
    for (const QString words : {"tőpéldányán rögzítették azt.¶", "külső megbízottal", "hó végi aláírásával.¶¶"})
        EXPECT_THAT(plain(), Holds(words));
}

// The bank accounts

TEST_P(LaterCashChapters, TheBankChapterListsWaysPersonsAndCards)
{
    store("kerd", {{"bankkartya", 2}, {"elszell", 2}, {"megbizott", 3}});
    store("bankforg", {{"r2", true}, {"f2", true}, {"f3", true}, {"f4", true}});
    open(p06szab());
    nameEveryText();
    add("kpfel", {{{"nev", "postán"}}});
    // The rows test three cases. The first has rights and a name, the second a name without
    // rights, the third a right but no name. The plain lists take the first alone; the rich table
    // also shows the second, with the rights left blank; the third appears in neither.
    add("bankok2", {{{"szszam", "1111111122222222"}, {"nev", "Kis Éva"}, {"alair", true}, {"elektro", true}},
                    {{"nev", "Nagy Pál"}},
                    {{"szszam", "9"}, {"alair", true}}});
    add("bkartya",
        {{{"szszam", "111111112222222233333333"}, {"kartyasz", "4000"}, {"nev", "Kis Éva"}}, {{"nev", "X"}}});

    const QString ways = "A bankszámla feletti rendelkezés a hitelintézettel kötött megállapodás szerint történik:¶"
                         " - távközlési eszközön keresztül szóban¶¶A bankszámláról készpénzfelvétel történhet:¶"
                         " - bankkártyával¶ - személyesen a bankfiókban¶ - postán"
                         + blanks(54) + "¶¶";
    // Sixteen digits make two groups of eight, and the dash before the missing third group is
    // kept. The name fills forty places, seven letters and 33 spaces. Both plain lists use the
    // same line, since the person holds both rights.
    const QString person = "  11111111-22222222-" + blanks(12) + "Kis Éva" + blanks(33) + "¶¶";
    const QString cards = "bankk¶Az elszámolást a könyvelő ellenőrzi.¶¶";
    const QString turnover = "¶     A   B A N K S Z Á M L Á N   T Ö R T É N Ő   P É N Z F O R G A L O M¶¶bank¶¶";
    const QString responsibility = "¶   A  P É N Z K E Z E L É S   F E L E L Ő S S É G I   S Z A B Á L Y A I¶¶fel1¶¶";
    EXPECT_EQ(plain(), "¶  A   K É S Z P É N Z B E N   É S   B A N K S Z Á M L Á N   T A R T O T T¶"
                       "         P É N Z E S Z K Ö Z Ö K   K Ö Z Ö T T I   F O R G A L O M¶¶kpbank¶¶"
                           + turnover + ways + "A bankszámlák felett aláírásra jogosultak:¶" + person
                           + "A bankszámla elektronikus kezelésére jogosultak:¶" + person + cards
                           + "Bankkártyát használnak:¶¶       Bankszámlaszám        Bankkártya száma            Név  ¶ "
                           + QString(75, u'=') + "¶ 11111111-22222222-33333333 4000" + blanks(17) + "Kis Éva¶¶"
                           + responsibility + "fel2¶¶");
    const QString section = "¶¶[s0 centred 16 bold]{%1}¶¶¶[s0 justified 12 normal]{%2¶¶}";
    // Where plain has one list for signing and one for electronic handling, rich has a single
    // table with the rights side by side in the last column.
    EXPECT_EQ(
        rich(),
        section.arg("A készpénzben és bankszámlán tartott pénzeszközök közötti forgalom", "kpbank")
            + section.arg("A bankszámlán történő pénzforgalom", "bank") + "{" + ways
            + "}{A bankszámlák felett rendelkezési jogosultak:¶}"
              "<row|head:Bankszámlaszám|head:Jogosult neve|head:Jogosultság>"
              "<row|left:11111111-22222222-|Kis Éva|aláírás, elektronikus számlakezelés><row|left:-        -|Nagy "
              "Pál|>¶{"
            + cards
            + "}{Bankkártyát használnak:¶}<row|head:Bankszámlaszám|head:Kártyaszám|head:Név>"
              "<row|left:11111111-22222222-33333333|4000|Kis Éva>¶"
            + section.arg("A pénzkezelés felelősségi szabályai", "fel1¶¶fel2"));

    // What remains has neither rights nor a complete entry, so the lists must vanish together with
    // their headings and leave just the two parts with fixed headings.
    untickAll();
    draft().table("bankok2").removeAt(0);
    set({{"kpbank", ""}, {"kerd.bankkartya", 1}, {"kerd.megbizott", 1}});
    EXPECT_EQ(plain(), turnover + responsibility);
}

TEST_P(LaterCashChapters, TheWidestEntriesOfTheTablesStayWithinThePrintLine)
{
    // Counts the characters of the longest plain line at the moment of the call, so it has to be
    // called after the rows have been added.
    const auto widest = [this] {
        qsizetype width = 0;
        for (const QString &line : plain().split(u'¶'))
            width = std::max(width, line.size());
        return width;
    };

    store("kerd", {{"bankkartya", 2}});
    open(p06szab());
    nameEveryText();
    add("bkartya", {{{"szszam", "111111112222222233333333"},
                     {"kartyasz", "4000 1234 5678 9010 "},
                     {"nev", "Dr. Kovácsné Szabó Erzsébet Ág"}}});
    // The columns before the name take 1 + 26 + 1 + 20 + 1 = 49 places. The 27 characters up to
    // Erzsébet bring the line to 76; Ág no longer fits and goes to a second line, indented by
    // those 49 places.
    EXPECT_THAT(plain(), Holds("Név  ¶ " + QString(75, u'=')
                               + "¶ 11111111-22222222-33333333 4000 1234 5678 9010  "
                                 "Dr. Kovácsné Szabó Erzsébet¶"
                               + blanks(49) + "Ág¶¶"));
    EXPECT_EQ(widest(), lapsz);

    store("kerd", {{"boltip", 2}});
    store("fuvbolt", {{"psz", 2}});
    open(p04fb());
    nameEveryText();
    // This name has 59 characters, two more than the 57 places of its column, so it breaks at a
    // space. Caption and amount follow the last part: 57 + 9 + 10 = 76 places.
    const QString till = "Nagybolt a piac mellett, a második emeleti üzlethelyiségben";
    add("valtop", {{{"penztar", till}, {"ossz", 20'000}}, {{"penztar", "Büfé"}, {"ossz", 5'000}}});
    EXPECT_THAT(plain(),
                Holds("pénztáranként:¶" + QString("Nagybolt a piac mellett, a második emeleti").rightJustified(57) + "¶"
                      + QString("üzlethelyiségben").rightJustified(57) + " pénztár:    20.000¶"
                      + QString("Büfé").rightJustified(57) + " pénztár:     5.000¶"));
}

TEST_P(LaterCashChapters, WithoutABankCardNoCashIsWithdrawnByOne)
{
    // f2 is stored as ticked, but no answer saying that there is a bank card is stored with it.
    // Opening has to take the tick back, and the fourth tab says that it is not needed.
    store("bankforg", {{"f2", true}});
    open(p06szab());
    EXPECT_FALSE(draft().in().ticked("f2"));
    EXPECT_EQ(draft().tabCaption(4), "Nem kell");
}

TEST_P(LaterCashChapters, TheOlderPettyCashTextsGoToThePreviewOrToTheChapterTable)
{
    // Trailing blanks and line ends are cut from a text before it is printed, and a text of blanks
    // alone is left out together with its empty line.
    store("szpenz", {{"szov1", "Első \r\n"}, {"szov2", " "}, {"szov17", "Utolsó"}});
    store("szpenz2", {{"szov4", "Negyedik"}, {"szov5", "Ötödik"}});
    const QString heading = blanks(27)
                            + "H Á Z I P É N Z T Á R\r\n\r\n"
                              "      H á z i p é n z t á r   k é s z p é n z   k e z e l é s é n e k\r\n"
                            + blanks(27) + "s z a b á l y z a t a\r\n\r\n\r\n";
    // A row holds the builder, the code expected in csopfej, the table and field of the preview,
    // and the texts under the heading. The second and third builder read the same stored record
    // and write to one table, but to different fields.
    const std::tuple<void (*)(Workspace &, bool), QString, QString, QString, QString> builders[] = {
        {nyszp1, "7101", "szszp1", "s100", "Első\r\n\r\nUtolsó\r\n\r\n"},
        {nyszp2, "7201", "szszp2", "s100", "Negyedik\r\n\r\n"},
        {nyszp3, "7301", "szszp2", "s200", "Ötödik\r\n\r\n"}};

    for (const auto &[build, code, table, preview, text] : builders) {
        Workspace tables(data);
        // Three calls on the same tables must not add up: the preview has to hold the text once,
        // and csopfej a single row, however often the preview was asked for before printing.
        for (const bool print : {false, false, true})
            build(tables, print);
        EXPECT_EQ(tables.table(table).record().text(preview), heading + text);
        ASSERT_EQ(tables.table("csopfej").size(), 1);
        EXPECT_EQ(tables.table("csopfej").record().text("cskod"), code);
        EXPECT_EQ(tables.table("csopfej").record().text("nylist"), heading + text);
    }
}

// These tests run for the value 2024 alone; the empty first argument leaves the suite's name
// without a prefix.
INSTANTIATE_TEST_SUITE_P(, LaterCashChapters, testing::Values(2024), testing::PrintToStringParamName());

} // namespace
