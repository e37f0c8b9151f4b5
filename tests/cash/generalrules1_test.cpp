/*
 * Works on the draft of chapter p02szab: the tests change answers, ticks and list rows, then
 * compare the texts this brings up and the two printed forms, plain() and rich(). Marks such as
 * <03.2> stand for the template texts, so a test sees which one was chosen and not its wording.
 * After nameEveryText() a text prints as the name of its field, which shows where it lands in the
 * print. A line break is written as ¶. A test opens the draft first, and what is to be there at
 * the opening has to be stored before that.
 */
#include "chapters/cash/cash.h"
#include "support/drafttest.h"

namespace {

class GeneralRules1 : public DraftTest
{
protected:
    void add(const QString &table, const Cells &row) { draft().table(table).append(row); }
    // Joins the roles in row order, so a comparison also covers the order. A row without a role
    // would show as an empty name between commas.
    QString roles()
    {
        QStringList names;
        for (const Record &row : draft().table("pkez"))
            names.append(row.text("beo"));
        return names.join(u',');
    }
};

TEST_P(GeneralRules1, TheRolesChooseTheIncompatibilitiesAndKeepTheListInLine)
{
    open(p02szab());
    draft().turnTo(4);
    EXPECT_EQ(roles(), "Pénztáros,Pénztár-helyettes,Pénztárellenőr,Utalványozó");

    // The three ticks are set at the start, and each step builds on the one before, so the order
    // must stay. The eight steps pass through each combination of ptu, pte and pth once and end
    // with the three set again.
    const std::tuple<QString, bool, QString> clicks[] = {
        {"ptu", false, "<03.2>"}, {"pte", false, "<09.1>"}, {"ptu", true, "<03.3>"}, {"pth", false, "<09.3>"},
        {"ptu", false, "<10.2>"}, {"pte", true, "<10.1>"},  {"ptu", true, "<09.2>"}, {"pth", true, "<03.1>"}};
    for (const auto &[role, ticked, text] : clicks) {
        tick(role, ticked);
        EXPECT_EQ(memo("osszeferh"), text);
    }
    add("pkez", {{"nev", "Beosztás nélkül"}});
    draft().turnTo(5);
    // Turning the page has removed the row without a role. Roles that were ticked again stand
    // behind the one that stayed, in the order of their last ticking: pte, ptu, pth.
    EXPECT_EQ(roles(), "Pénztáros,Pénztárellenőr,Utalványozó,Pénztár-helyettes");
}

TEST_P(GeneralRules1, TheRoomIsComposedOfItsTicks)
{
    open(p02szab());
    // The blanks around the C must not reach the composed text, which has "hatásfoka: C".
    type("hatfok2", " C ");
    // racsvan is ticked before racsnincs, and the text then speaks just of missing bars, so the
    // later of the two counts.
    for (const QString field : {"racsvan", "racsnincs", "riaszto", "feszit", "hatfok1"})
        tick(field);
    answer("kerd.helyseg", 2);
    EXPECT_EQ(memo("helyseg2"),
              "<05.2>A házipénztárban 10 millió feletti összeg lehetséges, ezért a páncélszekrény biztonsági "
              "hatásfoka: C¶A helyiség nyílászárói rácsokkal nincsenek lezárva. A helyiségben riasztóberendezés "
              "működik. A pénztárajtó szétfeszítés ellen biztosított.");
    // Another answer replaces the composed text by one from the templates.
    answer("kerd.helyseg", 3);
    EXPECT_EQ(memo("helyseg2"), "<05.3>");
}

TEST_P(GeneralRules1, OpeningFillsOnlyItsTwoBlankTextsAndUnchangedAnswersReplaceNone)
{
    // A lone blank counts as no text, so pmosm is filled according to the stored answer 3. The
    // user's text in helyseg2 stays as it is.
    store("pszab", {{"helyseg2", "Saját"}, {"pmos", 3}, {"pmosm", " "}, {"szall", ""}});
    open(p02szab());
    // Two texts are joined here: one has been filled, and the other is still empty.
    EXPECT_EQ(memo("pmosm") + memo("szall"), "<11.3>");

    draft().set("pmosm", "Enyém");
    // The same answer is given once more. It must not bring back <11.3> over the user's words, nor
    // may the other two inputs touch helyseg2.
    answer("pmos", 3);
    answer("kerd.helyseg", 1);
    type("hatfok2", "C");
    EXPECT_EQ(memo("helyseg2") + memo("pmosm"), "SajátEnyém");
}

TEST_P(GeneralRules1, TheCertificateChoosesATextAndIsForgotten)
{
    open(p02szab());
    tick("erkolcsi");
    // The tick chose <01.2>, and this text outlives the closing. The tick itself does not, so the
    // proposal asked for after reopening is <01.1> again.
    draft().close();
    open(p02szab());
    EXPECT_EQ(memo("pszem1"), "<01.2>");
    pressProposal("pszem1");
    EXPECT_EQ(memo("pszem1"), "<01.1>");
}

// The whole print with no answer changed. Passages that both forms share are kept in variables,
// and the differences stand in the two expectations: the plain print has spaced-out headings, the
// rich one numbered ones in bold.
TEST_P(GeneralRules1, AsCreated)
{
    open(p02szab());
    nameEveryText();
    const QString task =
        "A házipénztár csak a cég működéséhez szükséges készpénz forgalmának lebonyolítására szolgál.¶";
    const QString cashier =
        "pszem1¶¶A vállalkozás pénztárkezelésére szolgáló helyiségében ki kell függeszteni a pénztáros, a "
        "pénztárellenőr és az utalványozó nevét. A kiírás tartalmazza a pénztár nyitvatartási óráit.";
    // Begins after "A cégnél", because the plain print has two blanks there and the rich one has
    // one.
    const QString persons =
        "pénzkezeléssel a¶- pénztáros,¶- pénztár-helyettes,¶- pénztárellenőr van megbízva.¶¶pszem3¶¶osszeferh¶¶";
    const QString transport =
        "A pénzforgalom megszervezésénél törekedni kell a készpénz kímélő megoldások alkalmazására. A feltétlenül "
        "szükséges készpénz szállításának megszervezése a pénzügyi vezető feladata.¶¶szall¶";
    const QString closing = "rendkny¶¶pmosm¶¶korlatm¶¶art17¶¶";

    // clang-format off
    EXPECT_EQ(plain(),
              "¶" + QString(14, u' ') + "H Á Z I P É N Z T Á R I   P É N Z K E Z E L É S¶¶"
              + QString(22, u' ') + "ÁLTALÁNOS PÉNZKEZELÉSI SZABÁLYOK¶¶¶"
              "1. A   h á z i p é n z t á r   f e l a d a t a ¶¶" + task + "¶¶"
              "2. P é n z k e z e l é s   s z e m é l y i   é s   t á r g y i¶   f e l t é t e l e i¶¶"
              "P é n z t á r o s¶¶" + cashier + "¶¶"
              "P é n z k e z e l é s s e l   m e g b í z o t t   s z e m é l y e k¶¶A cégnél  " + persons +
              "H á z i p é n z t á r   e l h e l y e z é s e¶¶helyseg1¶¶helyseg2¶¶"
              "A   p é n z   s z á l l í t á s a¶¶" + transport + "¶"
              "P é n z t á r   n y i t v a t a r t á s a¶¶¶" + closing);
    // The two most frequent style marks are shortened to <b> and </b> to keep the expected text
    // readable. Other styles, such as the centred titles, stay written out.
    EXPECT_EQ(rich().replace("[s0 justified 12 bold]", "<b>").replace("[s0 justified 12 normal]", "</b>"),
              "¶¶[s0 centred 16 bold]{Házipénztári pénzkezelés¶}[s0 centred 14 bold]¶¶{1. Általános pénzkezelési szabályok¶}"
              "<b>¶¶{1.1. A házipénztár feladata}</b>¶¶{" + task + "}"
              "<b>¶¶{1.2. Pénzkezelés személyi és tárgyi feltételei}¶¶{Pénztáros}</b>¶¶{" + cashier + "}"
              "<b>¶¶{Pénzkezeléssel megbízott személyek}</b>¶¶{A cégnél " + persons + "}"
              "<b>¶{A házipénztár elhelyezése}</b>¶¶{helyseg1¶helyseg2¶}"
              "<b>¶{A pénz szállítása}</b>¶¶{" + transport + "}"
              "<b>¶{Pénztár nyitvatartása}</b>¶¶¶{" + closing + "}");
    // clang-format on
}

TEST_P(GeneralRules1, SentencesFollowTheAnswers)
{
    // clang-format off
    const struct { Cells answers; QString plain, rich = plain; } cases[] = {
        {{{"kerd.egyebvane", 2}}, "szolgál. Ezen kívül értékpapírokat kezel.¶"},
        {{{"kerd.egyebvane", 2}, {"kerd.egyeb", 3}, {"belyeg", true}, {"ertekpapir", true}, {"egyeb", true}, {"egyebm", "arany"}},
         "kezel. Egyéb értékek a következők: postai bélyeg, arany.¶¶2.", "postai bélyeg, értékpapírok, arany.}"},
        {{{"kf1", false}, {"kf4", false}},
         "függeszteni a pénztárellenőr és az utalványozó nevét.¶¶", "függeszteni  a pénztárellenőr és az utalványozó nevét.}"},
        {{{"kf1", false}, {"kf2", false}, {"kf3", false}}, "helyiségére ki kell függeszteni a pénztár nyitvatartási óráit."},
        {{{"kerd.megbizott", 2}},
         "teendőket. Mivel időközönként az ügyvezető is kezel pénzt, ezért taggyűlési határozat alapján egy másik "
         "tulajdonostárs kerül megbízásra, mint pénztárellenőr.¶¶"},
        {{{"kerd.megbizott", 2}, {"kerd.ellenor", 2}}, "kezel pénzt, a pénztárellenőri feladatokkal a vállalkozás számviteli"},
        {{{"kerd.megbizott", 2}, {"kerd.helyettes", 2}}, "nincs. Szabadsága vagy távolléte idején szünetel a pénztári forgalom.¶¶"},
        {{{"kerd.megbizott", 3}}, "megbízva. A  pénztárellenőri feladatokkal taggyűlési határozat alapján egy másik"},
        {{{"kerd.megbizott", 3}, {"kerd.ellenor", 3}}, "az ügyvezető van megbízva.¶¶"},
        {{{"kerd.szallitas", 3}, {"egyszall", " a portás dolga"}, {"efo", true}, {"kfo", true}, {"efosz", 0}},
         "megszervezése a portás dolga¶¶Pénzt csak az alábbi biztonsági feltételek megtartása mellett lehet szállítani. ¶"
         "Egy fő szállítja 0 Ft-ig. ¶Két fő szállítja 1.000.000 Ft - 3.000.000 Ft között.¶¶szall", "Ft között.¶szall"},
        {{{"tfo", true}}, "¶Gépkocsival (2 fő) szállítják 3.000.000 Ft felett.¶szall"},
        {{{"h1", "8:00"}, {"h2", "12:00"}}, "a¶¶    Hétfő        8:00 - 12:00   ¶¶", "¶¶<row 3500|Hétfő|8:00 - 12:00>¶{"},
        {{{"h1", "8"}, {"s4", "16"}},
         "¶    Szombat           -                     - 16      ¶", "<row 7000|Hétfő|8 - |><row 7000|Szombat|| - 16>"},
        {{{"kerd.nyitva", 3}, {"dat", "10-én"}, {"h3", "9"}, {"h4", "11"}}, "egy napot tart nyitva, 10-én 9 - 11 óra között.¶"},
        {{{"kerd.nyitva", 4}}, "¶a pénztár szükség szerint az ügyvezető", "{A pénztár szükség szerint az ügyvezető"},
    };
    // clang-format on
    for (const auto &[answers, asPlain, asRich] : cases) {
        // Each case starts from a fresh draft. With the 12:00 of the case before it, the case with
        // h1 as "8" would not print an open end for Monday.
        open(p02szab());
        nameEveryText();
        for (const auto &[field, value] : answers)
            draft().set(field, value);
        // The expected texts are excerpts, often with the start of the next sentence, so that
        // blanks and line breaks at the joint are checked too.
        EXPECT_THAT(plain(), Holds(asPlain));
        EXPECT_THAT(rich(), Holds(asRich));
    }
}

TEST_P(GeneralRules1, ListsItsNamedPersonsAndItsDevices)
{
    open(p02szab());
    add("pkez", {{"beo", "Pénztáros"}, {"nev", "Kis Éva"}, {"cim", "Pécs"}});
    // A role without a name is not printed: in both prints the list ends after Kis Éva.
    add("pkez", {{"beo", "Utalványozó"}});
    // The role fills 21 columns and the name 40. The address goes on a line of its own, below the
    // name, in a field of 55.
    EXPECT_THAT(plain(),
                Holds("megbízottak:¶¶" + QString("Pénztáros").leftJustified(21) + QString("Kis Éva").leftJustified(40)
                      + "¶" + QString(21, u' ') + QString("Pécs").leftJustified(55) + "¶¶H á z"));
    EXPECT_THAT(rich(),
                Holds("megbízottak:¶¶}<row|head:Beosztás|head:Név|head:Cím><row|left:Pénztáros|Kis Éva|Pécs>["));

    // An address too long for the print line goes on under its first word.
    draft().table("pkez")[0].set("cim", "7621 Pécs, Király utca 12. II. emelet 4. ajtó, hátsó bejárat");
    // The words up to "hátsó" take 52 of the 55 columns. "bejárat" with its blank would make 60,
    // so it moves to the next line, again behind 21 blanks.
    EXPECT_THAT(plain(),
                Holds("Kis Éva" + QString(33, u' ') + "¶" + QString(21, u' ')
                      + "7621 Pécs, Király utca 12. II. emelet 4. ajtó, hátsó¶" + QString(21, u' ') + "bejárat¶¶"));

    add("vagyonv", {{"eszkoz", "kazetta"}});
    // A limit without a device. This row is in neither print, even when the list is printed.
    add("vagyonv", {{"erthat", "eszköz nélkül"}});
    // The devices are in the list but not printed, since the answer to vved does not ask for them
    // yet.
    EXPECT_FALSE((plain() + rich()).contains("- kazetta"));
    answer("vved", 2);
    EXPECT_THAT(plain(), Holds("a pénztár:¶ - kazetta¶¶A   p"));
    EXPECT_THAT(rich(), Holds("a pénztár:¶ - kazetta¶}"));

    // One device without a limit was a plain dash line. With a second one that has a limit, both
    // get labels in the plain print and a table in the rich one, where the missing limit is an
    // empty cell.
    add("vagyonv", {{"eszkoz", "széf"}, {"erthat", "5 millió"}});
    EXPECT_THAT(plain(), Holds("a pénztár:¶eszköz: kazetta  ¶eszköz: széf  értékhatár: 5 millió¶¶A   p"));
    EXPECT_THAT(rich(), Holds("a pénztár:¶}<row|head:Eszköz|head:Értékhatár><row|kazetta|><row|széf|5 millió>["));
}

// The prefix is empty, so the names read like GeneralRules1.AsCreated/2024.
INSTANTIATE_TEST_SUITE_P(, GeneralRules1, testing::Values(2024), testing::PrintToStringParamName());

} // namespace
