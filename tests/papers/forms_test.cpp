/*
 * Drives the forms that produce papers through a simulated user and reads the results back from
 * disk. The fixture enters a client in the register and opens a form, then queues the name that
 * the file dialog will answer and clicks a button. What comes of it is judged by the text of the
 * PDF files in RTF_DOK, by the addresses handed to the desktop for opening, by the print jobs, or
 * by the message that has to be acknowledged. Several tests remove or damage a template in MINTA24
 * halfway, so the steps within a test depend on their order.
 */
#include "platform/archives/zip.h"
#include "platform/tables/files.h"
#include "platform/tables/tablefile.h"
#include "support/pdf.h"
#include "support/programtest.h"

#include <QCheckBox>
#include <QDir>
#include <QRegularExpression>

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A locked table gives this sentence alone, while a missing one only has it as part of its
// message, so the tests compare it both ways.
const QString inUse = "Jelenleg másik felhasználó is használja az ügyfél adatait!";
const QString properties = "Title: Pénzkezelési szabályzat mellékletek Author: Tevlori Kft.";

/// The numbers of the attachments that a PDF file holds.
QString attachmentsIn(const QString &path)
{
    // Only the first line of a page is looked at, and a page without text gives an empty string
    // there. A page that does not open with the label adds no number, so first lines "3. számú
    // melléklet" and "12. számú melléklet" give "3 12".
    static const QRegularExpression label(R"(^(\d+)\. számú melléklet)");
    QStringList numbers;
    for (const QStringList &page : pdfPages(path)) {
        if (const QRegularExpressionMatch match = label.match(page.value(0)); match.hasMatch())
            numbers.append(match.captured(1));
    }
    return numbers.join(u' ');
}

class Papers : public ProgramTest
{
protected:
    // The name is full of characters that a file name cannot hold. The tests expect the proposed
    // file names to shorten it to "ŐŰ AB Kft.", with one of the two closing dots left, while the
    // printed page keeps it whole. The boxes are clicked in the order given, so a test can tick
    // them out of sequence.
    void open(const QString &form, const QList<int> &ticked = {})
    {
        enter({{"unev", "<Ő/Ű> \"A\\B\" Kft.."}, {"irszam", "1051"}, {"varos", "Pest"}, {"cim", "Fő u. 1."}});
        user.choose(form);
        for (const int number : ticked)
            user.click("mell" + QString::number(number));
    }

    void save(const QString &button, const QString &name)
    {
        // The answer has to wait before the click, because the click is what brings up the dialog.
        // The assignment also discards whatever an earlier call left unused.
        user.desktop.answers = {output(name)};
        user.click(button);
    }

    // The assertion fails if the template is already gone, but it leaves only this helper, and the
    // calling test runs on.
    void removeTemplate(const QString &name) const { ASSERT_TRUE(QFile::remove(folder.pathOf("MINTA24/" + name))); }

    // Takes the two messages that follow when the text table of an attachment is missing: first
    // that the table cannot be opened, then that the file is lacking. Both must be acknowledged,
    // in this order, before the test can go on.
    void acknowledgeMissingText()
    {
        EXPECT_THAT(user.acknowledge(), Holds(inUse));
        EXPECT_EQ(user.acknowledge(), "Hiányzik az állomány!");
    }

    // An empty name gives the folder with its closing slash, which is the form that the listing
    // needs and that is cut from the opened addresses.
    QString output(const QString &name) const { return folder.pathOf("RTF_DOK") + u'/' + name; }
    // Lists plain files only, in QDir's default order by name, so a folder that a test makes there
    // does not count as written.
    QStringList written() const { return QDir(output({})).entryList(QDir::Files); }
    // Requires that a dialog has been asked for at least once, since the last element of an empty
    // list must not be read.
    QString proposed() const { return user.desktop.asked.last().path; }

    QStringList opened() const
    {
        QStringList names;
        for (const QUrl &address : user.desktop.opened)
            names.append(address.toLocalFile().remove(output({})));
        return names;
    }
};

TEST_F(Papers, TheFormsLockTheMenuUntilTheyAreClosedAndNeedTheRegister)
{
    enter();
    for (const QString form : {"kerdesek", "mellekl"}) {
        user.choose(form);
        EXPECT_EQ(user.formName(), form);
        EXPECT_FALSE(user.canChoose("pdfnyom"));
        // Escape and the exit button are both tried as ways out. The second opening succeeds only
        // if the first way has released the menu.
        user.press(Qt::Key_Escape);
        user.choose(form);
        user.click("Kilép");

        // The table stays locked until the end of the loop's body, so the next form finds it free
        // again.
        const TableFile held(folder, "ceg", Access::Exclusive);
        user.choose(form);
        EXPECT_EQ(user.acknowledge(), inUse);
        // A form that was refused must not leave the menu locked behind it.
        EXPECT_TRUE(user.canChoose("pdfnyom"));
    }
}

TEST_F(Papers, TheQuestionnaireIsSavedPreviewedAndPrinted)
{
    open("kerdesek");
    // No answer is queued here, so the dialog is asked and given up: a name is proposed, but
    // nothing may be written.
    user.click("pdf");
    EXPECT_EQ(proposed(), output("Kérdések ŐŰ AB Kft."));
    EXPECT_THAT(written(), IsEmpty());
    // The subfolder does not exist, so the file cannot be created there and the failure has to be
    // told.
    save("pdf", "nincs/k.pdf");
    EXPECT_EQ(user.acknowledge(), "A fájl használatban van!");

    save("pdf", "k.pdf");
    const QList<QStringList> pages = pdfPages(output("k.pdf"));
    EXPECT_THAT(pages.value(0).join(u' '), AllOf(Holds("<Ő/Ű> \"A\\B\" Kft.."), Holds("1051 Pest, Fő u. 1.")));
    EXPECT_THAT(pdfInfo(output("k.pdf")), Holds("Title: Kérdések Author: Tevlori Kft."));

    user.click("nykep");
    EXPECT_TRUE(user.form()->isMaximized());
    // The preview must be closed before the form's print button can be reached.
    user.press(Qt::Key_Escape);

    user.click("nyomtat");
    EXPECT_EQ(user.desktop.printerDialogs, 1);
    EXPECT_EQ(pdfPages(user.desktop.printed.value(0)).size(), pages.size());
}

TEST_F(Papers, NothingIsMadeWithoutATick)
{
    open("mellekl", {3});
    EXPECT_TRUE(user.control("mell3")->font().bold());
    user.click("Mindet kijelöl");
    EXPECT_TRUE(user.control<QCheckBox>("mell16")->isChecked());
    user.click("Kijelölés törlése");
    EXPECT_FALSE(user.control("mell3")->font().bold());

    // Each of these buttons has to look for a tick first. The empty list of dialogs afterwards
    // shows that none of them asked for a file name before refusing.
    for (const char *button : {"Nyomt.kép", "Nyomtat", "egy fájlba", "külön fájlba", "Word", "Word2"}) {
        user.click(button);
        EXPECT_EQ(user.acknowledge(), "Nincs kijelölve egyetlen melléklet sem!") << button;
    }
    EXPECT_THAT(user.desktop.asked, IsEmpty());
}

TEST_F(Papers, TheTickedAttachmentsComeInTheOrderOfTheirNumbers)
{
    open("mellekl", {12, 3, 7});
    save("egy fájlba", "m.pdf");
    EXPECT_EQ(proposed(), output("Mellékletek ŐŰ AB Kft."));
    EXPECT_EQ(attachmentsIn(output("m.pdf")), "3 7 12");
    EXPECT_THAT(pdfInfo(output("m.pdf")), Holds(properties));

    user.click("Nyomt.kép");
    // The attachments are previewed one at a time, and each Escape brings on the next.
    for (int shown = 0; shown < 3; ++shown) {
        EXPECT_EQ(user.formName(), "preview");
        user.press(Qt::Key_Escape);
    }

    user.click("Nyomtat");
    EXPECT_EQ(user.desktop.printerDialogs, 0);
    // With a default printer the job goes out without a dialog. Without one, a single dialog
    // serves all the ticked attachments.
    user.desktop.hasDefaultPrinter = false;
    user.click("Nyomtat");
    EXPECT_EQ(user.desktop.printerDialogs, 1);
    QStringList jobs;
    for (const QString &job : std::as_const(user.desktop.printed))
        jobs.append(attachmentsIn(job));
    // The first printing sends a job for each attachment, the second, which went through the
    // dialog, one job with all three.
    EXPECT_THAT(jobs, ElementsAre("3", "7", "12", "3 7 12"));
}

TEST_F(Papers, AFileEachIsNamedAfterTheChosenNameWithoutItsPdfEnding)
{
    open("mellekl", {10, 2});
    // "Melléklet " keeps its closing space, "a.Pdf" loses its ending whatever the case of its
    // letters, and "b.2024" stays whole because its ending is not that of a PDF. The number is
    // then added, as in "a_2.PDF".
    for (const char *chosen : {"Melléklet ", "a.Pdf", "b.2024"})
        save("külön fájlba", chosen);
    EXPECT_EQ(proposed(), output("Melléklet "));

    // A folder with the name of the first file makes that file impossible to write. The second
    // one, c_10.PDF, has to be written all the same.
    QDir().mkdir(output("c_2.PDF"));
    save("külön fájlba", "c");
    EXPECT_EQ(user.acknowledge(), "A fájl használatban van!");
    EXPECT_THAT(written(), testing::UnorderedElementsAre("Melléklet _2.PDF", "Melléklet _10.PDF", "a_2.PDF", "a_10.PDF",
                                                         "b.2024_2.PDF", "b.2024_10.PDF", "c_10.PDF"));
    EXPECT_EQ(attachmentsIn(output("a_10.PDF")), "10");
    EXPECT_THAT(pdfInfo(output("a_10.PDF")), Holds(properties));
}

TEST_F(Papers, TheJobDescriptionIsPrintedFromItsTableAndSkippedWithoutIt)
{
    open("mellekl", {5});
    // The table file is a temporary that ends with this statement, so its exclusive access does
    // not stand in the way of the program's own reading.
    TableFile(folder.subfolder("MINTA24"), "mellekl", Access::Exclusive).change([](Table &text) {
        text[1].set("szov", "Saját bekezdés.");
    });
    save("egy fájlba", "own.pdf");
    EXPECT_THAT(pdfPages(output("own.pdf")).value(0), testing::Contains("Saját bekezdés."));

    // Attachment 5 draws on this table. While it is the only one ticked, no file comes about at
    // all; once 4 and 6 are ticked beside it, the file holds those two.
    removeTemplate("mellekl.dbf");
    save("egy fájlba", "empty.pdf");
    acknowledgeMissingText();
    user.click("mell4");
    user.click("mell6");
    save("egy fájlba", "rest.pdf");
    acknowledgeMissingText();
    EXPECT_THAT(written(), ElementsAre("own.pdf", "rest.pdf"));
    EXPECT_EQ(attachmentsIn(output("rest.pdf")), "4 6");
}

TEST_F(Papers, ThePdfFormMakesAllSixteen)
{
    open("pdfnyom");
    save("mellekl pdf-one", "all.pdf");
    EXPECT_EQ(proposed(), output("Mellékletek ŐŰ AB Kft."));
    EXPECT_EQ(attachmentsIn(output("all.pdf")), "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16");

    removeTemplate("mellekl.dbf");
    save("mellekl pdf-each", "x.pdf");
    acknowledgeMissingText();
    EXPECT_EQ(proposed(), output("Melléklet ŐŰ AB Kft."));
    // Fifteen files remain because only the fifth depends on the removed table. The filter leaves
    // out all.pdf from the first half of the test.
    EXPECT_THAT(written().filter("x_"), AllOf(testing::SizeIs(15), testing::Not(testing::Contains("x_5.PDF"))));
}

TEST_F(Papers, WordOpensANewDocumentEachTime)
{
    open("mellekl", {7});
    user.click("Word");
    user.click("Word");
    // The number after the dash rises, so a second click does not overwrite a document that may
    // have been edited since.
    EXPECT_THAT(opened(), ElementsAre("mell7-1.docx", "mell7-2.docx"));
    // The content type must be that of a document, not of a template, or Word would treat the file
    // as a template.
    EXPECT_THAT(QString(readZip(output("mell7-1.docx")).value(0).content), Holds("wordprocessingml.document.main"));

    user.desktop.opened.clear();
    user.click("mell2");
    user.click("Word2");
    EXPECT_EQ(user.message(), "A dokumentumok mindegyikének külön Word alkalmazás nyílik.|"
                              "Folytatja a kijelölt dokumentum megnyitását?");
    // After the refusal nothing may open. The final list has smell7 alone, which shows this and
    // also that the missing smell2 does not stop the attachment after it.
    user.click("Nem");
    removeTemplate("smell2.dotx");
    user.click("Word2");
    user.click("Igen");
    EXPECT_EQ(user.acknowledge(), "A sablon fájlt nem található!|" + folder.pathOf("MINTA24/smell2.dotx"));
    EXPECT_THAT(opened(), ElementsAre("smell7-1.docx"));
}

TEST_F(Papers, ANewDocumentThatCannotBeMadeOrOpenedIsReported)
{
    open("kerdesek");
    // The document is made before the desktop is asked to open it, so it stays on disk although
    // opening fails.
    user.desktop.canOpen = false;
    user.click("Word");
    EXPECT_EQ(user.acknowledge(), "A dokumentumot nem sikerült megnyitni:|" + output("kerdes-1.docx"));

    const Folder templates = folder.subfolder("MINTA24");
    // A zip archive has its directory at the end, so the first 900 bytes no longer form a readable
    // one.
    Commit(templates).put("kerdes.dotx", templates.readFile("kerdes.dotx").first(900)).run();
    user.click("Word");
    EXPECT_THAT(user.acknowledge(), AllOf(Holds("nem sikerült elkészíteni"), Holds("kerdes.dotx")));

    removeTemplate("kerdes.dotx");
    user.click("Word");
    EXPECT_EQ(user.acknowledge(), "A megadott fájl nem található!");
    // Neither the damaged nor the missing template may leave a half-made document behind.
    EXPECT_THAT(written(), ElementsAre("kerdes-1.docx"));
}

TEST_F(Papers, TheRtfFormOpensCopiesOfAllSixteen)
{
    open("rtfnyom");
    user.click("RTF formátumú mellékletek megnyitása");
    user.click("Melléklet megnyitása word sablon fájlból");
    // Numbers are counted for each ending separately, so both copies get 1.
    EXPECT_THAT(opened(), ElementsAre("mellm-1.rtf", "mellm-1.docx"));
    // Comparing inside EXPECT_TRUE keeps a failure from printing the contents of both files.
    EXPECT_TRUE(readFile(output("mellm-1.rtf")) == folder.readFile("MINTA24/mellm.rtf"));

    removeTemplate("mellm.rtf");
    user.click("RTF formátumú mellékletek megnyitása");
    EXPECT_EQ(user.acknowledge(), "A megadott fájl nem található!");
    EXPECT_EQ(user.formName(), "rtfnyom");
    EXPECT_EQ(opened().size(), 2);
}

} // namespace
