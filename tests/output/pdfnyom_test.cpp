/*
 * Drives the pdfnyom form as a user would and reads the PDFs it writes back as lists of text
 * lines. open() fills the tables and opens the form, save() answers the file dialog and clicks a
 * button, and bodies() strips header and footer so that a document's chapters can be compared in
 * one string.
 */
#include "outputtest.h"
#include "platform/tables/files.h"

#include <QDir>

namespace {

const QString notice = "A dokumentum elkészítése 1-2 percet is igénybe vehet!";
const QString refusal = "A fájl meg van nyitva, nem lehet módosítani!";

class PdfOutput : public ProgramTest
{
protected:
    void open(const Cells &client = {})
    {
        enter(client);
        writeEverything(dataSet());
        user.choose("pdfnyom");
    }

    // The answer has to be queued before the click, because the dialog takes it while the click is
    // being handled.
    void save(const QString &button, const QString &chosen)
    {
        user.desktop.answers = {chosen};
        user.click(button);
    }

    const QString file = folder.pathOf("RTF_DOK/x.pdf");
};

TEST_F(PdfOutput, ThePolicyHasItsCoverAndItsRunsInOrder)
{
    open({{"unev", " <Ő/Ű> \"A\\B\" Kft.. "}});
    // The name is given without ".pdf", yet the pages are read from x.pdf, so the program has to
    // add the ending.
    save("document1", file.chopped(4));
    EXPECT_EQ(user.acknowledge(), notice);
    EXPECT_EQ(user.message(), "");
    EXPECT_EQ(user.desktop.asked.value(0).path, folder.pathOf("RTF_DOK/Merkavo ŐŰ AB Kft. 2024"));

    QList<QStringList> pages = pdfPages(file);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_THAT(pages.takeFirst(), testing::IsSupersetOf(QStringList{"<Ő/Ű> \"A\\B\" Kft..", "SZÁMVITELI POLITIKA",
                                                                     QDate::currentDate().toString("yyyy.MM.dd.")}));
    // 7101 and 7601 have lines too but must not appear, as they belong to the other document.
    EXPECT_EQ(bodies(pages), "1101|2101|3101 3201 3301|9101|" + szamlarend
                                 + " 4101 4201 4301 4401 4501 4601 4701 4801 4901 5001 5101 5201 8101|5301|" + chart
                                 + "|6101");
    // The cover was taken off the list above, so the page after it has to be numbered 1.
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_THAT(pages[i].last(), Holds(QString(" %1. oldal").arg(i + 1)));
    EXPECT_THAT(pdfInfo(file), testing::AllOf(Holds("Title: Merkavo Author: Tevlori Kft."), Holds("Encrypted: no")));
    EXPECT_THAT(user.desktop.opened, testing::IsEmpty());
}

TEST_F(PdfOutput, TheAppendixAndTheChartAreLeftOutWhenNotCalledFor)
{
    // Together the two settings leave out 5301 and the chart, so 6101 follows 8101 directly.
    open({{"bmod", 2}});
    user.click("szlt");
    save("document1", file);
    user.acknowledge();
    EXPECT_THAT(bodies(pdfPages(file)), Holds("5201 8101|6101"));
}

TEST_F(PdfOutput, ThePrintButtonWritesTheDocumentWhoseToggleIsPressed)
{
    open();
    user.click("nyomtat");
    EXPECT_EQ(user.acknowledge(), "Kattintással jelölje ki a nyomtatandó dokumentumot!");

    user.click("Merkavo");
    // An empty answer must end without a message and without a file, which the folder's entries
    // confirm below.
    save("nyomtat", "");
    EXPECT_EQ(user.message(), "");

    user.click("Pénzkezelési szabályzat");
    EXPECT_EQ(user.control("toggle1")->palette().buttonText().color(), QColor(Qt::black));
    EXPECT_EQ(user.control("toggle2")->palette().buttonText().color(), QColor(Qt::blue));
    // An ending in capitals counts as an ending: the folder must hold x.PDF alone, with no second
    // ".pdf" added.
    save("nyomtat", file.chopped(3) + "PDF");
    EXPECT_EQ(user.message(), "");
    EXPECT_THAT(user.desktop.asked.last().path, Holds("/Pénzkezelési szabályzat Minta Kft 2024"));

    ASSERT_EQ(folder.subfolder("RTF_DOK").entries(), QStringList{"x.PDF"});
    const QList<QStringList> pages = pdfPages(folder.pathOf("RTF_DOK/x.PDF"));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_THAT(pages[0], testing::Contains("PÉNZKEZELÉSI SZABÁLYZAT"));
    EXPECT_EQ(pages[1].first(3), QStringList({"Pénzkezelési szabályzat Minta Kft.", "7101:1", "7601:1"}));

    user.press(Qt::Key_Escape);
    EXPECT_TRUE(user.canChoose("pdfnyom"));
}

TEST_F(PdfOutput, AFileThatCannotBeReplacedIsReported)
{
    open();
    // A folder now stands at the target's path, so no file can take its place there.
    QDir().mkdir(file);
    user.click("Merkavo");
    save("nyomtat", file);
    EXPECT_EQ(user.acknowledge(), "A fájl használatban van!");

    save("document1", file);
    EXPECT_EQ(user.acknowledge(), notice);
    EXPECT_EQ(user.acknowledge(), refusal);
}

TEST_F(PdfOutput, AFullDiskLeavesTheOldFile)
{
    open();
    Commit(folder).put("RTF_DOK/x.pdf", "old").run();
    user.click("Pénzkezelési szabályzat");

    onFullDisk([&] { save("nyomtat", file); });

    EXPECT_EQ(user.acknowledge(), refusal);
    EXPECT_EQ(readFile(file), "old");
    // With x.pdf as the only entry, the failed attempt has left no partial file beside the old
    // one.
    EXPECT_EQ(folder.subfolder("RTF_DOK").entries(), QStringList{"x.pdf"});
}

} // namespace
