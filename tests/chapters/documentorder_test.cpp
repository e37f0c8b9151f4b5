/*
 * Pins down the order in which the chapter from bizrend() proposes and prints its texts. The first
 * test reads the proposals through memo() and changes answers to see which variants take their
 * place. The second puts each field's own name into it, so that the plain and the rich rendering
 * can be compared whole. It then blanks the texts to see which headings still stand.
 */
#include "chapters/accounting/accounting.h"
#include "support/drafttest.h"

namespace {

using DocumentOrder = DraftTest;

TEST_P(DocumentOrder, Proposals)
{
    open(bizrend());
    QStringList texts;
    for (const QString &field : outline::szov(2, 14))
        texts.append(memo(field));
    // The bars at the end stand for szov12, szov13 and szov14, which open empty.
    EXPECT_EQ(texts.join(u'|'), "<02.1>|<03.1>|<04.1>|<05.1><05.2>|<06.1>|<07.1>|<08.1>|<09.1>|<10.1>|<11.1>|||");

    open(bizrend(), {{"bmod", 0}});
    answer("v5", 2);
    answer("v7", 2);
    EXPECT_EQ(memo("szov6") + memo("szov8") + memo("szov10"), "<06.1>¶<06.2><08.2><10.2>");

    tick("l41");
    // The words of l41 go between the two halves of szov5. l41 is still ticked when l42 follows,
    // so the deadline joins after a comma instead of replacing them.
    EXPECT_EQ(memo("szov5"), "<05.1>legalább negyedévenként <05.2>");
    tick("l42");
    EXPECT_EQ(memo("szov5"), "<05.1>legalább negyedévenként, legkésőbb a tárgynegyedévet követő hó végéig <05.2>");
}

TEST_P(DocumentOrder, Text)
{
    open(bizrend());
    nameEveryText();
    const QString titles = "¶¶" + QString(23, u' ')
                           + "B I Z O N Y L A T I   R E N D ¶¶¶"
                             "  B i z o n y l a t i   e l v   é s   b i z o n y l a t i   f e g y e l e m¶¶¶";
    const QString documents = "¶               S z á m v i t e l i   b i z o n y l a t o k¶¶¶";
    EXPECT_EQ(plain(), titles
                           + "B i z o n y l a t k é s z í t é s i   é s   r ö g z í t é s i¶"
                             "k ö v e t e l m é n y e k: ¶¶szov2¶¶szov3¶¶"
                             "B i z o n y l a t o k   f e l d o l g o z á s i   r e n d j é r e¶"
                             "v o n a t k o z ó   e l ő í r á s o k¶¶szov4¶¶szov5¶¶"
                           + documents
                           + "S z á m v i t e l i   b i z o n y l a t   f o g a l m a¶¶szov6¶¶"
                             "K ö n y v v i t e l i  e l s z á m o l á s t  a l á t á m a s z t ó  b i -¶"
                             "z o n y l a t   a l a k i   é s   t a r t a l m i  k ö v e t e l m é n y e i¶¶"
                             "szov7¶¶szov8¶¶"
                             "       S z i g o r ú   s z á m a d á s i   k ö t e l e z e t t s é g¶¶szov9¶¶"
                             "               A   b i z o n y l a t o k   m e g ő r z é s e¶¶szov10¶¶"
                             "¶szov11¶¶szov12¶¶szov13¶¶szov14¶¶");
    // The style of the running text is shortened to [body] before the comparison. Unlike the plain
    // rendering, this one holds the headings unspaced and ends with a page break.
    EXPECT_EQ(rich().replace("[justified 12 normal]", "[body]"),
              "[s0 centred 14 bold]{Bizonylati rend¶}¶¶[centred 12 bold]{Bizonylati elv és bizonylati fegyelem¶}¶¶"
              "[left 12 bold]{Bizonylatkészítési és rögzítési követelmények¶}¶[body]{szov2¶¶szov3¶¶}¶"
              "[left 12 bold]{Bizonylatok feldolgozási rendjére vonatkozó előírások¶}¶[body]{szov4¶¶szov5¶¶}¶"
              "[centred 12 bold]{Számviteli bizonylatok¶}¶¶"
              "[left 12 bold]{Számviteli bizonylat fogalma¶}¶¶[body]{szov6¶¶}¶"
              "[left 12 bold]{Könyvviteli elszámolást alátámasztó bizonylatok alaki és tartalmi követelményei¶}¶"
              "[body]{szov7¶¶szov8¶¶}¶"
              "[centred 12 bold]{Szigorú számadási kötelezettség¶}¶¶[body]{szov9¶¶}¶"
              "[centred 12 bold]{Bizonylatok megőrzése¶}¶¶[body]{szov10¶¶}¶"
              "[body]{¶szov11¶¶szov12¶¶szov13¶¶szov14¶¶}¶<page>");

    // A lone line break counts as blank. A heading goes when the texts under it are blank, but the
    // titles and the heading in documents stay.
    for (const QString &field : outline::szov(2, 14))
        draft().set(field, "\r\n");
    EXPECT_EQ(plain(), titles + documents);
}

FOR_BOTH_EDITIONS(DocumentOrder);

} // namespace
