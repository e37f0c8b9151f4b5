/*
 * Tests the draft chapters declared by szr51, szr81, szr82, szr91 and szrf: the wording they
 * propose, how it prints, and where paging and focus go. The draft tests open a chapter, tick
 * boxes or write fields, then read one field with memo(), several joined by | with texts(), or the
 * print with plain() and rich(). Proposals mostly appear as tags such as <02.1>, so an expectation
 * pins which pieces are chosen and how they are joined, while tests that open with Shipped read
 * the real wording. The last test works through the program's menu instead. Expectations that
 * differ by edition branch on is2024().
 */
#include "chapters/accounts59/accounts59.h"
#include "platform/tables/workspace.h"
#include "support/drafttest.h"
#include "support/wording.h"

#include <QRegularExpression>

using outline::szov;

namespace {

// A chapter must be open before any helper here is called, except classHeading, which only builds
// a string.
class Classes5To9 : public DraftTest
{
protected:
    // The ticks are applied in the order given, which need not be the order of the text: l22
    // before l21 still yields <02.1><02.2>.
    struct Case
    {
        QStringList ticks;
        QString field, text;
    };

    // Each case unticks its own boxes at the end, so cases can follow one another on one open
    // chapter. This also covers the way back: a piece left behind by an untick would show in the
    // next case on the same field.
    void expectTexts(const QList<Case> &cases)
    {
        for (const Case &one : cases) {
            for (const QString &box : one.ticks)
                tick(box);
            // Several cases share a field, so a failure prints the ticks to tell them apart.
            EXPECT_EQ(memo(one.field), one.text) << one.ticks.join(u' ').toStdString();
            for (const QString &box : one.ticks)
                tick(box, false);
        }
    }

    /// These texts read as their names, and all others are empty.
    void keepOnly(const QStringList &fields)
    {
        // An emptied text takes its own heading out of the print as well, which lets a test look
        // at one group of texts alone.
        for (const chapter::Text *text : allOf<chapter::Text>(draft().chapter()))
            draft().set(text->field, "");
        for (const QString &field : fields)
            draft().set(field, field);
    }

    // Serves plain() only: rich() gives the same title without the letter spacing and centres it
    // by format instead of by blanks.
    static QString classHeading(int number)
    {
        return "¶¶" + QString(22, u' ') + QString::number(number) + ". S Z Á M L A O S Z T Á L Y¶¶";
    }
};

TEST_P(Classes5To9, CostTypesAreProposedFromTheTicks)
{
    open(szr51());
    // An empty slot is a text with no proposal yet: here szov1, szov4, szov7 and szov12.
    EXPECT_EQ(texts(szov(1, 14)), "|<02.1>|<03.1>||<05.1>|<06.1>||<08.1>.|<09.1>|<10.1>|<11.1>||<14.1>|<14.2>");
    // The mark after an item depends on what follows it. With l81 and l82, szov8 reads <08.1>,
    // <08.2>, <08.3>. and with l82 alone the middle tag goes together with its comma. With
    // neither, the full stop stands right after <08.1>.
    expectTexts({
        {{"l22", "l21"}, "szov2", "<02.1><02.2>"},
        {{"l33", "l31"}, "szov3", "<03.1>- az utazásszervezés, ¶- a kölcsönzés, a bérlet. ¶"},
        {{"l45", "l47", "l48"}, "szov4", "<04.1>- bankköltség (a kamat kivételével),¶<04.2>,¶<04.3>.¶"},
        {{"l623", "l61", "l629"},
         "szov6",
         "<06.1>- a megbízási díj, tiszteletdíj,¶- a szerzői jogdíj,¶- a reprezentáció költségei.¶"},
        {{"l627"},
         "szov6",
         is2024() ? "<06.1>- ruházati költségtérítés (munka-, védő- és egyenruházat kivételével).¶"
                  : "<06.1>- a munka-, védő-, és egyenruházat.¶"},
        {{"l72", "l73"},
         "szov7",
         "<07.1>- jóléti és kulturális költségek (üdülési hozzájárulás, színházjegy stb.),¶- segély.¶"},
        {{"l81", "l82"}, "szov8", "<08.1>, <08.2>, <08.3>."},
        {{"l82"}, "szov8", "<08.1>, <08.3>."},
        {{"l121", "l127"},
         "szov12",
         "M á s   s z á m l á k k a l   v a l ó   k a p c s o l ó d á s¶¶<11.2><13.2><13.3>"},
    });
    // With every box unticked again the fields are back at their opening state, szov2 at its lead
    // and the other three empty.
    EXPECT_EQ(texts({"szov2", "szov4", "szov7", "szov12"}), "<02.1>|||");

    tickAll(2);
    // Counting line ends stands in for comparing the whole list, which has one line more in the
    // 2024 edition. The same holds for szov6 below.
    EXPECT_EQ(memo("szov3").count(u'¶'), is2024() ? 18 : 17);
    EXPECT_EQ(draft().takeRequests().focus, "szov3");
    // This tick is made apart from tickAll(5), and tickAll(5, false) leaves it standing, so szov6
    // shrinks to this single item rather than to its bare lead.
    tick("l623");
    tickAll(5);
    EXPECT_EQ(memo("szov6").count(u'¶'), is2024() ? 19 : 18);
    tickAll(5, false);
    EXPECT_EQ(memo("szov6"), "<06.1>- a reprezentáció költségei.¶");
    // The szov3 request was already collected above, so an empty focus here shows that none of the
    // szov6 ticks asked for one.
    EXPECT_EQ(draft().takeRequests().focus, "");
}

TEST_P(Classes5To9, CostTypesText)
{
    open(szr51());
    keepOnly({"szov1", "szov12"});
    const QString opening = classHeading(5) + QString(25, u' ') + "K ö l t s é g n e m e k¶¶¶szov1¶¶szov12¶¶";
    EXPECT_EQ(plain(), opening);
    EXPECT_EQ(rich(), "[s0 centred 14 bold]{5. SZÁMLAOSZTÁLY¶}¶[centred 12 bold]{Költségnemek¶}¶¶"
                      "[justified 12 normal]{szov1¶¶szov12¶¶}¶[justified 12 normal]{}¶");

    // The heading about the link between class 5 and the analytical records belongs to szov14: it
    // is absent from the opening and appears once szov14 has text.
    draft().set("szov14", "szov14");
    EXPECT_EQ(plain(), opening
                           + "¶           K a p c s o l a t   a z   5. s z á m l a o s z t á l y¶"
                             "  é s  a z  a n a l i t i k u s   n y i l v á n t a r t á s   k ö z ö t t¶¶¶szov14¶¶");
    EXPECT_THAT(rich(), Holds("analitikus nyilvántartás között¶}¶[justified 12 normal]{szov14¶¶}¶"));
}

// An empty focus means that the tick moves nothing. l21 leads to szov2, while l61 changes szov6,
// as the first test shows, yet asks for no focus.
TEST_P(Classes5To9, ATickLeadsIntoTheTextOnItsOwnPageAndLeavesTheFocusWhenTheTextIsElsewhere)
{
    const struct
    {
        chapter::Chapter chapter;
        QString tick, focus;
    } cases[] = {
        {szr51(), "l21", "szov2"}, {szr51(), "l33", "szov3"},   {szr51(), "l45", "szov4"}, {szr51(), "l72", "szov7"},
        {szr51(), "l81", "szov8"}, {szr51(), "l121", "szov12"}, {szr51(), "l61", ""},      {szr51(), "l617", ""},
        {szr81(), "l151", ""},     {szr81(), "l155", ""},       {szr81(), "l161", ""},     {szr81(), "l169", ""},
        {szr82(), "l181", ""},     {szr82(), "l186", ""},       {szr91(), "l131", ""},     {szr91(), "l136", ""},
        {szr91(), "l51", ""},      {szr91(), "l63", ""},        {szr91(), "l64", ""},      {szr91(), "l141", ""},
        {szr91(), "l151", ""},     {szr91(), "l161", ""},       {szr91(), "l1814", ""},
    };
    for (const auto &one : cases) {
        SCOPED_TRACE((one.chapter.form + " " + one.tick).toStdString());
        open(one.chapter);
        // Drops any request left over from opening the chapter, so that the next read holds only
        // what the tick caused.
        draft().takeRequests();
        tick(one.tick);
        EXPECT_EQ(draft().takeRequests().focus, one.focus);
        tick(one.tick, false);
        // Unticking changes the text too, and leads to the same place as ticking.
        EXPECT_EQ(draft().takeRequests().focus, one.focus);
    }
}

TEST_P(Classes5To9, ShowingAPageAgainKeepsTheUsersWording)
{
    const struct
    {
        chapter::Chapter chapter;
        int page;
        QString field, tick;
    } cases[] = {{szr51(), 7, "szov6", "l61"},   {szr81(), 10, "szov15", "l151"}, {szr81(), 12, "szov16", "l161"},
                 {szr82(), 2, "szov18", "l181"}, {szr82(), 11, "szov30", ""},     {szr91(), 4, "szov20", "l131"},
                 {szr91(), 6, "szov4", "l51"},   {szr91(), 15, "szov18", "l181"}};
    for (const auto &one : cases) {
        SCOPED_TRACE((one.chapter.form + " " + one.field).toStdString());
        open(one.chapter);
        // szov30 has a proposal without any tick, so its row names none.
        if (!one.tick.isEmpty())
            tick(one.tick);
        const QString proposal = memo(one.field);

        // A text that is not empty counts as the user's own, and turning to its page leaves it
        // alone.
        draft().set(one.field, "saját");
        draft().turnTo(one.page);
        EXPECT_EQ(memo(one.field), "saját");

        // An empty text counts as not written: turning to its page fills in the proposal again,
        // worked out from the box still ticked. Clearing a field is thus the way back to the
        // proposal.
        draft().set(one.field, "");
        draft().turnTo(one.page);
        EXPECT_EQ(memo(one.field), proposal);
    }
}

TEST_P(Classes5To9, ExpensesFirstScreen)
{
    open(szr81());
    // szov42 comes last and has a proposal in the 2024 edition only, so in the other the row ends
    // with a bare |.
    EXPECT_EQ(
        texts(szov(1, 17) + QStringList{"szov142", "szov42"}),
        "<01.1>|<02.1>|<03.1>|<04.1>|<05.1>||<07.1>|<08.1>|<09.1>|<10.1>|<11.1>|<12.1>|<13.1>|<14.1>|||<17.1>|<14.2>|"
            + QString(is2024() ? "<03.2>" : ""));

    const QString heading = "B e f e k t e t e t t   p é n z ü g y i   e s z k ö z ö k  ( é r t é k p a -¶p í r o k ,  "
                            "k ö l c s ö n ö k ) á r f o l y a m v e s z t e s é g e k é n t  kell kimutatni:¶";
    const QString bills = "váltótartozások után fizetett, fizetendő (esedékes) kamat összegét az eszközök bekerülési "
                          "értékében elszámolt kamat kivételével";
    // l151 to l154 are list items, parted by semicolons and closed by a full stop. l155 is no
    // item: <15.1> stands on its own line after the closed list, or directly under the heading
    // when ticked alone. In szov16, l161 and l163 share one dash, so the second clause follows the
    // first on the same line after "; ".
    expectTexts({
        {{"l151", "l152", "l153", "l154", "l155"}, "szov15", heading + "<14.3>;¶<36.1>;¶<36.2>;¶<36.3>.¶<15.1>"},
        {{"l155"}, "szov15", heading + "<15.1>"},
        {{"l163"}, "szov16", "<15.2>- " + bills + ".¶"},
        {{"l161", "l163", "l165"},
         "szov16",
         "<15.2>- a hosszú, illetve a rövid lejáratú kötelezettségek között nyilvántartott kölcsönök, hitelek; " + bills
             + ";¶<15.3>.¶"},
        {{"l164", "l166", "l167", "l169"},
         "szov16",
         "<15.2>- a hátrasorolt kötelezettségek (az alárendelt kölcsöntőke) után fizetett, fizetendő (esedékes) kamat "
         "összegét;¶<16.1>;¶<16.2>;¶<12.3>.¶"},
    });

    keepOnly({"szov3", "szov4", "szov6", "szov14", "szov142", "szov15"});
    // Named separately because only the 2024 edition prints this text, between szov3 and szov4.
    if (is2024())
        draft().set("szov42", "szov42");
    const QString body = QString(is2024() ? "szov3¶¶szov42¶¶" : "szov3¶¶") + "szov4¶¶szov6¶¶szov14¶¶szov142¶¶szov15¶¶";
    EXPECT_EQ(plain(), classHeading(8) + QString(is2024() ? 25 : 27, u' ') + "R á f o r d í t á s o k¶¶¶" + body);
    EXPECT_THAT(rich(), Holds("{Ráfordítások¶}¶¶[justified 12 normal]{" + body + "}¶"));
}

TEST_P(Classes5To9, ExpensesSecondScreen)
{
    open(szr82());
    // szov38, the last slot, is empty here; a later test stores an answer first and gets <38.1> in
    // it.
    EXPECT_EQ(texts(szov(18, 31) + QStringList{"szov292", "szov34", "szov38"}),
              "|<19.2>|<20.1>|<21.1>|<22.1>|<23.1>|<24.1>|<25.1>|<26.1>|<27.1>|<28.1>|<29.1>|<30.1>|<32.1>||<35.2>|");

    const QString heading = "P é n z ü g y i   m ű v e l e t e k   e g y é b   r á f o r d í t á s a i¶";
    const QString list =
        heading + "Pénzügyi műveletek egyéb ráfordításaiként kell elszámolni a forgóeszközök között kimutatott:¶";
    // l185 decides how the text goes on. Without it, l186 is a dashed item, "- a <19.1>"; with it,
    // the list is closed and l186 starts a sentence, "A <19.1>". Its own piece <18.3> appears only
    // after a list item, so l185 alone leaves just the heading.
    expectTexts({
        {{"l181", "l182", "l183", "l184"}, "szov18", list + "<17.2>,¶<17.3>,¶<18.1>,¶<18.2>.¶"},
        {{"l185"}, "szov18", heading},
        {{"l186"}, "szov18", heading + "- a <19.1>"},
        {{"l185", "l186"}, "szov18", heading + "A <19.1>"},
        {{"l181", "l186"}, "szov18", list + "<17.2>,¶- a <19.1>"},
        {{"l181", "l185", "l186"}, "szov18", list + "<17.2>.¶<18.3>¶A <19.1>"},
    });

    const QString other = "E g y é b   p é n z ü g y i   r á f o r d í t á s o k¶";
    // Each row gives the texts left filled and the print they must produce. A heading comes once
    // for its group, whether one member or several have text, and print order is not number order:
    // szov31 precedes szov30.
    const QList<std::pair<QStringList, QString>> groups{
        {{"szov18", "szov19", "szov26"},
         "szov18¶¶Á t v á l t á s k o r i,   é r t é k e l é s k o r i¶á r f o l y a m v e s z t e s é "
         "g¶szov19¶¶szov26¶¶"},
        {{"szov21", "szov23"},
         "E g y é b   á r f o l y a m v e s z t e s é g e k,  o p c i ó s   d í j a k ¶szov21¶szov23¶¶"},
        {{"szov30"}, other + "szov30¶¶"},
        {{"szov27", "szov292", "szov30", "szov31", "szov34"}, other + "szov27¶szov292¶¶szov31¶¶szov30¶¶szov34¶¶"},
    };
    for (const auto &[fields, text] : groups) {
        keepOnly(fields);
        // This screen carries on the class 8 chapter without a class heading, so plain() opens
        // with a bare line end.
        EXPECT_EQ(plain(), "¶" + text);
        EXPECT_EQ(rich(), "[justified 12 normal]{" + text + "}¶");
    }
}

TEST_P(Classes5To9, TheLastPagesOfTheExpensesDifferByEdition)
{
    if (is2024()) {
        // The answer is stored before the chapter is opened, since the szov38 proposal depends on
        // it.
        store("beszkot", {{"halasztott", 1}});
        open(szr82());
        EXPECT_EQ(memo("szov38"), "<38.1>");
    } else {
        open(szr82());
        // Paging on from 11 lands on 14: this edition passes over pages 12 and 13.
        draft().turnTo(11);
        draft().turnOn(true);
        EXPECT_EQ(draft().aktlap(), 14);
    }

    // Walks from the first page to the preview, so that every page on this edition's route is
    // passed before closing. The flags are read only after close().
    draft().turnTo(1);
    while (draft().aktlap() != draft().previewPage())
        draft().turnOn(true);
    draft().close();
    const Table kesz = data.read("kesz");
    // D00 is set although one page was never reached: page 13 is off the route in one edition and
    // page 14 in the other, and a skipped page does not hold the chapter back.
    EXPECT_TRUE(kesz.find("lap", "D00")->flag("lkesz"));
    EXPECT_EQ(kesz.find("lap", "D13")->flag("lkesz"), is2024());
    EXPECT_EQ(kesz.find("lap", "D14")->flag("lkesz"), !is2024());
}

TEST_P(Classes5To9, RevenuesAreProposedFromTheTicks)
{
    open(szr91());
    EXPECT_EQ(texts(szov(1, 20)), "<01.1>|<02.1>|<03.1>|<03.2>|<06.1>|<06.2>|<07.1>|<07.2>|<07.3>|<08.1>|<08.2>|<08.3>|"
                                  "<09.1>||||<17.2>|||");
    const QString lead = "Értékesítés nettó árbevételeként kell elszámolni:¶";
    // l136 is not an item under the lead: alone it gives <27.3> without any lead, and beside l131
    // it follows the closed list after a blank line. In szov18 the pieces keep the text's own
    // order, with <24.3> ahead of <22.3>.
    expectTexts({
        {{"l136"}, "szov20", "<27.3>"},
        {{"l131", "l132", "l133", "l134", "l135"}, "szov20", lead + "<26.1>;¶<26.2>;¶<26.3>;¶<27.1>;¶<27.2>."},
        {{"l131", "l136"}, "szov20", lead + "<26.1>.¶¶<27.3>"},
        {{"l51", "l61", "l63", "l65", "l64"}, "szov4", "<03.2><03.3><04.3><05.2>"},
        {{"l141", "l146"}, "szov14", "<09.2><10.1>,¶<11.3>."},
        {{"l151", "l157"}, "szov15", "<12.1><12.2>,¶<14.2>."},
        {{"l161", "l167"}, "szov16", "<14.3><15.1>;¶<17.1>."},
        {{"l187", "l188", "l1813", "l1814"}, "szov18", "<20.1><22.2>,¶<24.3>,¶<22.3>,¶<24.2>."},
    });
}

TEST_P(Classes5To9, RevenuesTextBeginsWithItsIntroductionAndNamesGroup97AsTheClientDoes)
{
    open(szr91());
    keepOnly({"szov1", "szov2", "szov3", "szov4", "szov19", "szov20"});
    // szov19 is filled in too, but this print has no place for it. szov20 comes before szov4, so
    // moving fields by number would break the expected order.
    const QString body = "szov1¶¶szov2¶¶szov3¶¶szov20¶¶szov4¶¶";
    EXPECT_EQ(plain(), classHeading(9) + "            Á r b e v é t e l e k   é s   b e v é t e l e k ¶¶¶" + body);
    EXPECT_THAT(rich(), Holds("{Árbevételek és bevételek¶}¶¶[justified 12 normal]{" + body + "}<page>"));

    Workspace tables(data);
    // The group heading takes both number and name from the client's row for 97, so it prints as
    // 98. H o z a m. The change is saved and the chapter opened again before the print is read.
    tables.table("mfokszam").find("fkod", "97")->set({{"ffok", "98"}, {"ffoknev", "Hozam"}});
    tables.save();
    open(szr91());
    keepOnly({"szov12", "szov13", "szov18"});
    EXPECT_THAT(plain(), Holds("szov12¶¶¶98. H o z a m ¶¶szov13¶¶szov18¶¶"));
    EXPECT_THAT(rich(), Holds("{szov12¶¶98. Hozam¶¶szov13¶¶szov18}<page>"));
}

TEST_P(Classes5To9, TheAppendixFollowsTheClientsStatements)
{
    open(szrf(), {{"merleg", 3}});
    // The text has two halves parted by a blank line. With merleg 3 they end in <18.3> and <19.1>;
    // with ermod16 4, in <18.2> and <19.2>.
    EXPECT_EQ(memo("szov19"), "<18.1><18.3>¶¶<19.1>");
    open(szrf(), {{"ermod16", 4}});
    EXPECT_EQ(memo("szov19"), "<18.1><18.2>¶¶<19.2>");

    nameEveryText();
    EXPECT_EQ(plain(), "¶" + QString(30, u' ') + "F Ü G G E L É K¶¶szov19¶¶");
    // The text is set in 11 point courier, and the font returns to 12 point times before the page
    // break.
    EXPECT_EQ(rich(), "[s0 centred 14 bold]{FÜGGELÉK¶}¶¶[justified courier 11 normal]{szov19}"
                      "[justified times 12 normal]<page>");
    // Without szov19 the heading goes as well, and both prints together come to a single line end.
    keepOnly({});
    EXPECT_EQ(plain() + rich(), "¶");
}

// The proposed chapters as they print, whatever is ticked: a list follows a colon, a posting fits the print line, and
// no sentence offers the company a choice that the policy is there to make. The class 8 second screen alone may put
// its last item, a whole clause, straight under its spaced heading.
TEST_P(Classes5To9, ShippedTextsIntroduceEveryListKeepPostingsWithinTheLineAndDecide)
{
    // Matches a letter-spaced heading, single characters with blanks between them. An ordinary
    // sentence fails as soon as two characters touch.
    static const QRegularExpression spaced("^\\S( +\\S)+$");
    const auto check = [&] {
        for (const QString &offer : restatedOptions)
            EXPECT_FALSE(plain().contains(offer, Qt::CaseInsensitive)) << offer.toStdString();
        const QStringList lines = plain().split(u'¶');
        // Starts at the second line, because each line is judged by the one before it.
        for (qsizetype at = 1; at < lines.size(); ++at) {
            const QString line = lines[at].trimmed(), before = lines[at - 1].trimmed();
            // Only the first dash of a run is judged. A blank line between the lead and its list
            // fails, and so does an item that runs on to a second line before the next dash.
            if (line.startsWith("- ") && !before.startsWith("- ") && !spaced.match(before).hasMatch()) {
                EXPECT_TRUE(before.endsWith(u':')) << before.toStdString() << " / " << line.toStdString();
            }
        }
        for (const QString &posting : postingLines(plain()))
            EXPECT_LE(posting.size(), 76) << posting.toStdString();
    };
    for (const chapter::Chapter &declaration : {szr51(), szr81(), szr82(), szr91(), szrf()}) {
        SCOPED_TRACE(declaration.form.toStdString());
        for (const int type : {1, 2}) {
            open(declaration, {{"merleg", type}, {"ermod16", type}}, Shipped);
            varyAnswers(check);
        }
    }
}

// The sample chart names 572 after the limit for small assets that held before 2020; the proposed posting names the
// account in words, so that no limit in it contradicts the valuation rules.
TEST_P(Classes5To9, ShippedDepreciationPostsSmallAssetsWithoutALimit)
{
    open(szr51(), {}, Shipped);
    // Makes sure the posting is there at all, so that the check below cannot pass merely because
    // it is missing.
    EXPECT_THAT(memo("szov9"), Holds("Kis értékű eszközök értékcsökkenése"));
    EXPECT_FALSE(plain().contains("100 e Ft")) << plain().toStdString();
}

// A client of the 2020 edition may close a year before 2021: the proposed sale of fixed assets and of own receivables
// gives the gross rule of those years beside the net one, which alone the 2024 edition states.
TEST_P(Classes5To9, ShippedSalesOfAssetsAndReceivablesStateTheRuleOfTheYear)
{
    // The year is set before the chapters are opened. 2019 lies in the range of the gross rule,
    // 2024 outside it.
    pev = is2024() ? 2024 : 2019;
    // Serves as the expected number of mentions: for 2019 the phrase occurs 2 * 1 = 2 times in
    // szov7 and once each in szov6 and szov11; for 2024 it occurs nowhere.
    const int before2021 = is2024() ? 0 : 1;
    open(szr81(), {}, Shipped);
    EXPECT_THAT(memo("szov7"), Holds("nettó módon"));
    EXPECT_EQ(memo("szov7").count("2021 előtt induló üzleti évben"), 2 * before2021) << memo("szov7").toStdString();
    open(szr91(), {}, Shipped);
    for (const QString field : {"szov6", "szov11"}) {
        EXPECT_THAT(memo(field), Holds("nettó módon"));
        EXPECT_EQ(memo(field).count("2021 előtt induló üzleti évben"), before2021) << memo(field).toStdString();
    }
}

TEST_P(Classes5To9, TheAppendixLocksTheMenuAndRefusesOtherReports)
{
    enter();
    user.choose("szrf");
    EXPECT_TRUE(program().window.menutilt());
    // The open form locks the menu, so it is left before the menu is used for the second client.
    user.click("kilep");

    registerClient({{"bmod", 2}});
    user.choose("szrf");
    EXPECT_EQ(user.acknowledge(), "A függelék csak egyszerűsített éves beszámoló esetén jelenik meg!");
    // A refusal leaves the user in foprog with the menu unlocked, unlike the successful opening
    // above.
    EXPECT_EQ(user.formName(), "foprog");
    EXPECT_FALSE(program().window.menutilt());
}

FOR_BOTH_EDITIONS(Classes5To9);

} // namespace
