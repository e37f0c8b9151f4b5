/*
 * Checks how the chapter from szlelt1() picks its proposals by three answers and how it prints
 * when few texts are filled. The first test changes one answer at a time, so each step builds on
 * the answers before it; the second blanks texts and closes from the preview.
 */
#include "chapters/inventory/inventory.h"
#include "support/drafttest.h"

namespace {

using Inventory = DraftTest;

TEST_P(Inventory, ThreeAnswersChooseFourTexts)
{
    open(szlelt1());
    for (int number = 1; number <= 21; ++number)
        EXPECT_EQ(memo("szov" + QString::number(number)), QString("<%1.1>").arg(number, 2, 10, QChar(u'0')));
    // Empties what opening has asked for, so that each step sees only its own focus and notice.
    draft().takeRequests();

    // The columns are szov7, szov14, szov17 and szov18. szov14 goes by utemterv and ellenor,
    // szov17 by utemterv and jel: with all three at 2 they read 14.4 and 17.4, and setting
    // utemterv back to 1 gives 14.3 and 17.3.
    const std::tuple<QString, int, QString> steps[] = {{"utemterv", 2, "|<14.2>|<17.2>|<18.1>"},
                                                       {"ellenor", 2, "|<14.4>|<17.2>|"},
                                                       {"jel", 2, "|<14.4>|<17.4>|"},
                                                       {"utemterv", 1, "<07.1>|<14.3>|<17.3>|"}};
    for (const auto &[field, option, texts] : steps) {
        answer(field, option);
        EXPECT_EQ(memo("szov7") + "|" + memo("szov14") + "|" + memo("szov17") + "|" + memo("szov18"), texts);
        const chapter::Draft::Requests requests = draft().takeRequests();
        EXPECT_EQ(requests.focus + requests.notice.join(""), "");
    }

    pressProposal("szov18");
    EXPECT_EQ(draft().takeRequests().notice.join(u'|'),
              "A 4. oldalon beállította, hogy nincs leltárellenőr.|Emiatt a szövegrész üresen marad.");
}

TEST_P(Inventory, OnlyTopicsWithTextAreWrittenAndClosingEmptiesThePreview)
{
    open(szlelt1());
    for (const QString &field : outline::szov(1, 21))
        draft().set(field, field == "szov16" || field == "szov21" ? field : " \r\n");

    EXPECT_EQ(plain(), "                L E L T Á R O Z Á S I   S Z A B Á L Y Z A T¶¶¶"
                       "A   l e l t á r o z á s   e l ő k é s z í t é s e ¶¶szov16¶¶"
                       "A   l e l t á r o z á s   v é g r e h a j t á s á n a k,  ¶"
                       "a   l e l t á r a k   e r e d m é n y é n e k   é r t é k e l é s e ¶¶szov21¶¶");
    EXPECT_EQ(rich(), "[s0 centred 14 bold]{LELTÁROZÁSI SZABÁLYZAT¶}¶¶"
                      "[left 12 bold]{A leltározás előkészítése¶}¶[justified 12 normal]{szov16¶¶}¶"
                      "[left 12 bold]{A leltározás végrehajtásának, a leltárak eredményének értékelése  ¶}¶"
                      "[justified 12 normal]{szov21¶¶}");

    draft().turnTo(draft().previewPage());
    draft().close();
    // The stored preview is emptied on closing, but the print lines are still written.
    EXPECT_EQ(data.read("szszl").record().text("s100"), "");
    EXPECT_TRUE(data.read("nyom").find("cskod", "6101"));
}

FOR_BOTH_EDITIONS(Inventory);

} // namespace
