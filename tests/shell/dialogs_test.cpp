/*
 * Tests the message dialogs, the report of a file that cannot be opened, and the fitting of Qt's
 * file dialog, in each edition of the program. A dialog call is started through the simulated
 * user, the window is inspected while it is open, and a key then closes it, after which the call's
 * result can be read. The file dialog is never run: it is only built, fitted and measured.
 */
#include "classes/look.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/tablefile.h"
#include "shell/uzen.h"
#include "support/programtest.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QTest>
#include <QTreeView>

namespace {

using Dialogs = EditionsTest;

TEST_P(Dialogs, AQuestionGivesItsAnswer)
{
    start();
    // Return takes the first button, which answers yes. Tab moves on to the second, and Escape
    // counts as no.
    const struct
    {
        QList<Qt::Key> keys;
        bool answer;
    } cases[] = {{{Qt::Key_Return}, true}, {{Qt::Key_Tab, Qt::Key_Return}, false}, {{Qt::Key_Escape}, false}};

    for (const auto &[keys, expected] : cases) {
        // Stays empty until the call returns, so a dialog that has not closed is told apart from
        // one answered with no.
        std::optional<bool> answer;
        user.perform([&] { answer = uzen22(program(), "<b>Egy</b>", "Kettő"); });
        // The tags must appear as typed: the text is shown plainly and not read as markup.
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
        // Asking the window to close must have no effect, which the checks after it show by still
        // finding the dialog and its text.
        user.closeWindow();
        EXPECT_EQ(user.message(), "Egy||Három");
        EXPECT_EQ(user.form()->windowTitle(), "Merkavo");
        // A window manager draws no buttons on a window that it does not decorate, so the dialog shows its own title.
        const Qt::WindowFlags flags = user.form()->windowFlags();
        // Masks out all flags but these, so the equality says that the frame is off and that no
        // minimise, maximise or close button is requested.
        EXPECT_EQ(flags & (Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint | Qt::FramelessWindowHint),
                  Qt::FramelessWindowHint);
        EXPECT_EQ(user.text("title"), "Merkavo");
        user.press(key);
        EXPECT_EQ(answer, key == Qt::Key_Return);
    }
}

TEST_P(Dialogs, AFailureThatIsNoLockNamesTheFileAndTheCause)
{
    start();
    const QString inUse = "Jelenleg másik felhasználó is használja az ügyfél adatait!";
    // Opens the table inside nyithiba, which turns the failure into a message, and returns the
    // text of that message.
    const auto messageFor = [&](const QString &table) {
        user.perform([&] { nyithiba(program(), [&] { TableFile(folder, table, Access::Shared); }); });
        return user.acknowledge();
    };

    const TableFile held(folder, "beall", Access::Exclusive);
    // For a lock the plain sentence is enough. For a missing or damaged file the path and the
    // cause follow it.
    EXPECT_EQ(messageFor("beall"), inUse);
    EXPECT_EQ(messageFor("nincs"), inUse + "|" + folder.pathOf("nincs.dbf") + ": hiányzik");
    Commit(folder).put("rossz.dbf", "junk").run();
    EXPECT_THAT(messageFor("rossz"), Holds("rossz.dbf: sérült"));
}

TEST_P(Dialogs, QtsFileDialogSpeaksHungarianAndHasRoomForItsColumns)
{
    start();
    QDir(folder.path()).mkdir("Mentések");
    QFile sheet(folder.path() + "/lista.xlsx");
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    // The time can be set only while the file is open. It is fixed so that the text of the date
    // column is known.
    sheet.setFileTime(QDateTime({2024, 10, 29}, {15, 30}), QFileDevice::FileModificationTime);
    sheet.close();

    QFileDialog dialog(nullptr, "Mentett fájl keresése", folder.path());
    fitFileDialog(dialog);
    EXPECT_EQ(dialog.labelText(QFileDialog::Reject), "Mégse");
    EXPECT_EQ(QLocale().toString(QDate(2024, 10, 29), "MMMM"), "október");

    const auto *list = dialog.findChild<QTreeView *>("treeView");
    const QAbstractItemModel *files = list->model();
    // Gives the texts of the columns after the name, so the value for column 1 is at index 0. The
    // list is empty while the file is not yet in the model.
    const auto row = [&](const QString &name) {
        const QModelIndexList found = files->match(files->index(0, 0, list->rootIndex()), Qt::DisplayRole, name);
        QStringList shown;
        for (int column = 1; !found.isEmpty() && column < files->columnCount(); ++column)
            shown.append(found[0].siblingAtColumn(column).data().toString());
        return shown;
    };
    // Qt's file model reads the folder in the background, so the row has to be waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return row("lista.xlsx").size() == 3; }));
    // The size comes first and is left out of the comparison.
    EXPECT_EQ(row("lista.xlsx").sliced(1), QStringList({"XLSX fájl", "2024.10.29 15:30"}));
    EXPECT_EQ(row("Mentések").value(1), "Mappa");

    const QHeaderView *header = list->header();
    int columns = header->sectionSize(0);
    for (int column = 1; column < header->count(); ++column) {
        // Both rows and the heading have to fit, and each must be narrower than its column, or Qt
        // would shorten it with dots.
        const QStringList texts = {row("lista.xlsx").value(column - 1), row("Mentések").value(column - 1),
                                   files->headerData(column, Qt::Horizontal).toString()};
        for (const QString &text : texts)
            EXPECT_LT(list->fontMetrics().horizontalAdvance(text), header->sectionSize(column)) << text.toStdString();
        columns += header->sectionSize(column);
    }
    const auto *places = dialog.findChild<QListView *>("sidebar");
    EXPECT_GT(places->minimumWidth(), places->sizeHintForColumn(0));
    // The dialog has to be wide enough for the side bar and all the columns together.
    EXPECT_GE(dialog.width(), places->minimumWidth() + columns);
}

FOR_BOTH_EDITIONS(Dialogs);

} // namespace
