#include "classes/look.h"
#include "platform/tables/tablefile.h"
#include "shell/uzen.h"
#include "support/programtest.h"

namespace {

using Dialogs = EditionsTest;

TEST_P(Dialogs, AQuestionGivesItsAnswer)
{
    start();
    const struct
    {
        QList<Qt::Key> keys;
        bool answer;
    } cases[] = {{{Qt::Key_Return}, true}, {{Qt::Key_Tab, Qt::Key_Return}, false}, {{Qt::Key_Escape}, false}};

    for (const auto &[keys, expected] : cases) {
        std::optional<bool> answer;
        user.perform([&] { answer = uzen22(program(), "<b>Egy</b>", "Kettő"); });
        EXPECT_EQ(user.message(), "<b>Egy</b>|Kettő");
        EXPECT_EQ(user.form()->windowTitle().trimmed(), is2024() ? "Merkavo" : "");
        EXPECT_EQ(user.control("igen")->palette().buttonText().color(), colours::red);
        EXPECT_EQ(user.control("nem")->palette().buttonText().color(), colours::black);
        for (const Qt::Key key : keys)
            user.press(key);
        EXPECT_EQ(answer, expected);
    }
}

TEST_P(Dialogs, OnlyOkConfirmsAStatementAndNoDialogHasACloseBox)
{
    start();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        std::optional<bool> answer;
        user.perform([&] { answer = uzen3(program(), "Egy", "", "Három"); });
        user.closeWindow();
        EXPECT_EQ(user.message(), "Egy||Három");
        EXPECT_EQ(user.form()->windowTitle(), "Merkavo");
        user.press(key);
        EXPECT_EQ(answer, key == Qt::Key_Return);
    }
}

TEST_P(Dialogs, AFailureThatIsNoLockNamesTheFileAndTheCause)
{
    start();
    const QString inUse = "Jelenleg másik felhasználó is használja az ügyfél adatait!";
    const auto messageFor = [&](const QString &table) {
        user.perform([&] { nyithiba(program(), [&] { TableFile(folder, table, Access::Shared); }); });
        return user.acknowledge();
    };

    const TableFile held(folder, "beall", Access::Exclusive);
    EXPECT_EQ(messageFor("beall"), inUse);
    EXPECT_EQ(messageFor("nincs"), inUse + "|" + folder.pathOf("nincs.dbf") + ": hiányzik");
    Commit(folder).put("rossz.dbf", "junk").run();
    EXPECT_THAT(messageFor("rossz"), Holds("rossz.dbf: sérült"));
}

FOR_BOTH_EDITIONS(Dialogs);

} // namespace
