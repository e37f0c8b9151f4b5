/*
 * Opens two chapter forms on stored client data and compares the texts they propose, and the
 * documents they print, with fixed wording. Each test writes stored values first, since opening is
 * the step that turns them into proposals, then changes answers and reads the memos or the whole
 * output. The tests run for both editions, and is2024() selects the expectation where they differ.
 */
#include "chapters/accounting/accounting.h"
#include "support/drafttest.h"

namespace {

class Obligations : public DraftTest
{
protected:
    // Joins szov1 up to the given number with bars, so an empty memo shows as two bars side by
    // side and a text's place in the result tells its field number.
    QString texts(int last) const
    {
        QStringList found;
        for (const QString &field : outline::szov(1, last))
            found.append(memo(field));
        return found.join(u'|');
    }
};

TEST_P(Obligations, ReportingProposalsFollowTheClient)
{
    open(kbeszkot(), {{"ermod16", 2}, {"ermod", 3}});
    // In 2024 szov4 starts empty and <04.1> moves on to szov5, while szov6 holds two pieces at
    // once, so both editions line up again from szov7.
    EXPECT_EQ(texts(13), "<01.1>|<02.1>|<03.1>|" + QString(is2024() ? "|<04.1>|<05.2><06.1>" : "<04.1>|<05.3>|<06.1>")
                             + "|<07.1>|<08.1>|<11.1>||<14.2>|<15.1>|");

    store("beszkot", {{"konyvv", 0}});
    open(kbeszkot(), {{"bmod", 3}, {"merleg", 4}});
    EXPECT_EQ(texts(13), "<01.2>|<02.2>|<03.2>|" + QString(is2024() ? "|<04.2>|<05.1><06.1>" : "<04.2>|<05.1>|<06.1>")
                             + "|<07.1>|<08.1>|<11.1><11.2>|<12.1>|<14.1>|<15.1>|");
}

TEST_P(Obligations, ReportingAnswersReplaceOnlyWhatDependsOnThem)
{
    open(kbeszkot());
    // Each text now holds its own field name, so whatever an answer rewrites no longer matches.
    nameEveryText();
    for (const char *field : {"kulf", "uzl", "ertekh", "allat", "visszair", "osztfiz"})
        answer(field, 2);
    EXPECT_EQ(memo("szov8") + memo("szov10") + memo("szov12"), "szov8szov10szov12");
    answer("konyvv", 2);
    EXPECT_EQ(memo("szov12"), "<15.2>");

    // An older data set left the audit unanswered: the interim balance sheet's own wording follows the answer that the
    // opening has given in its place, and yields to another one.
    store("beszkot", {{"konyvv", 0}, {"szov12", "saját"}});
    open(kbeszkot());
    EXPECT_EQ(memo("szov12"), "saját");
    answer("konyvv", 2);
    EXPECT_EQ(memo("szov12"), "<15.2>");

    if (is2024()) {
        const QStringList sustainability{"", "<17.1>", "<17.2>", "<17.3>", "<17.4>", "<18.1>", "<18.2>"};
        // Counting down puts option 1 after <17.1> has been written, so the expected empty text
        // shows that the answer clears szov4.
        for (int option = 7; option >= 1; --option) {
            answer("v4", option);
            EXPECT_EQ(memo("szov4"), sustainability[option - 1]);
        }
    }
}

TEST_P(Obligations, ReportingText)
{
    store("beszkot",
          {{"eva", 1}, {"ev", 2}, {"dat12", " június 30-i"}, {"penz", 3}, {"deviza", "EUR"}, {"mdat2", "02.28."}});
    open(kbeszkot());
    nameEveryText();
    // A text of mere white space counts as empty: neither szov12 nor its line breaks appear after
    // szov11 below.
    draft().set("szov12", " \r\n");

    const QString opening =
        "szov1¶¶A társaság köteles beszámolóját könyvvizsgálóval ellenőriztetni.¶¶szov2¶¶"
        "A beszámolót a naptári évről június 30-i fordulónappal kell elkészíteni.¶¶"
        "A beszámolót világos és áttekinthető formában magyar nyelven kell elkészíteni, az adatokat "
        "EUR devizanemben kell megadni.¶¶A mérlegkészítés időpontja: 02.28.¶¶";
    const QString notes = "¶K i e g é s z í t ő   m e l l é k l e t¶¶¶szov7¶¶szov8¶szov9¶szov10¶¶szov11¶¶";
    // szov4 stands under the sustainability heading here but under the balance sheet in rest2020,
    // which shifts szov5 as well. The EVA sentence and szov13 are expected only in rest2020.
    const QString rest2024 = "¶szov3¶¶¶F e n n t a r t h a t ó s á g i   j e l e n t é s ¶¶¶szov4¶¶"
                             "¶M é r l e g ¶¶¶szov5¶¶¶E r e d m é n y k i m u t a t á s¶¶¶szov6¶¶"
                             + notes;
    const QString rest2020 = "A vállalkozás EVA szerint adózik.¶¶¶szov3¶¶"
                             "¶M é r l e g ¶¶¶szov4¶¶¶E r e d m é n y k i m u t a t á s¶¶¶szov5¶¶szov6¶¶"
                             + notes + "¶A   b e s z á m o l ó   i s m é t e l t   k ö z z é t é t e l e ¶¶¶szov13¶¶";
    EXPECT_EQ(plain(), "             B E S Z Á M O L Á S I   K Ö T E L E Z E T T S É G¶¶¶" + opening
                           + (is2024() ? rest2024 : rest2020));

    EXPECT_THAT(rich(), Holds("[s0 centred 14 bold]{Beszámolási kötelezettség¶}¶¶[justified 12 normal]{" + opening
                              + "¶szov3¶¶}¶[left 12 bold]{"));
    // The rich form puts two breaks after szov8 and szov9, where the plain form has one.
    EXPECT_THAT(rich(), Holds("{Kiegészítő melléklet¶}¶[justified 12 normal]{szov7¶¶szov8¶¶szov9¶¶szov10¶¶szov11¶¶}¶"
                              + QString(is2024() ? "<page>" : "[left 12 bold]{A beszámoló ismételt közzététele¶}")));
}

TEST_P(Obligations, Bookkeeping)
{
    open(kkonyvk(), {{"bmod", 2}});
    EXPECT_EQ(texts(6), "<01.1>|<02.1>|<03.2>|<04.1>|<05.1>|<06.1>");

    open(kkonyvk());
    answer("oriz", 2);
    answer("mikor", 2);
    type("mikorsz", "naponta");
    answer("egy", 3);
    // The word typed into mikorsz follows <02.2>. Nothing is typed after answering egy, and two
    // spaces remain before "kell".
    EXPECT_EQ(plain(), "             K Ö N Y V V E Z E T É S I   K Ö T E L E Z E T T S É G¶¶¶"
                       "<01.4>¶¶<02.2> naponta¶<03.3>  kell rögzíteni.¶<04.1>¶<05.1>¶¶<06.1>¶¶");
}

FOR_BOTH_EDITIONS(Obligations);

} // namespace
