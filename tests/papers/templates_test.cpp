/*
 * Checks that the Word and RTF templates say the same as the PDF files that the program lays out
 * itself. The program first writes its PDF files, then one run of LibreOffice converts the
 * templates to PDF, and the two sets are compared by page count and by sorted words. It needs
 * soffice on the path.
 */
#include "platform/archives/zip.h"
#include "support/pdf.h"
#include "support/process.h"
#include "support/programtest.h"

#include <QDir>
#include <QRegularExpression>

namespace {

using WordTemplates = ProgramTest;

using PageTexts = QList<QStringList>;

/// Without the footers, and in alphabetical order: a table's cells are not read in the same order from every file.
QStringList wordsOf(const PageTexts &pages)
{
    // Runs of fewer than three letters, digits and punctuation are ignored, so only real words
    // decide the comparison.
    static const QRegularExpression word(R"(\p{L}{3,})");
    QStringList words;
    for (const QStringList &lines : pages) {
        // The last line of a page is its footer and is dropped. For a page without lines the
        // length becomes -1, which takes the whole, empty list.
        for (const QRegularExpressionMatch &match : word.globalMatch(lines.mid(0, lines.size() - 1).join(u' ')))
            words.append(match.captured());
    }
    words.sort();
    return words;
}

TEST_F(WordTemplates, LibreOfficeShowsWhatTheLayoutsPrint)
{
    // Like the templates, the layouts then have nothing to say of the client.
    enter({{"unev", "-"}, {"irszam", ""}, {"varos", ""}, {"cim", ""}});
    const QDir own(folder.pathOf("RTF_DOK"));
    // The answers are used in turn: the first by the questionnaire, the second by the attachments,
    // which become mell_1.PDF to mell_16.PDF.
    user.desktop.answers = {own.filePath("kerdes.pdf"), own.filePath("mell.pdf")};
    user.choose("kerdesek");
    user.click("pdf");
    user.click("word");
    user.click("kilep");
    user.choose("pdfnyom");
    user.click("mellekl pdf-each");

    const QDir templates(folder.pathOf("MINTA24"));
    const QDir converted(folder.pathOf("converted"));
    // The converter names its output after the base name, so mellm.rtf and mellm.dotx would both
    // become mellm.pdf. The copy gets a name of its own.
    QFile::copy(templates.filePath("mellm.rtf"), own.filePath("rtf.rtf"));
    QStringList files{own.filePath("rtf.rtf"), own.filePath("kerdes-1.docx")};
    for (const QString &name : templates.entryList({"*.dotx"}))
        files.append(templates.filePath(name));
    // A separate profile keeps this run apart from a LibreOffice that the user has open.
    const QString profile = "-env:UserInstallation=" + QUrl::fromLocalFile(folder.pathOf("profile")).toEncoded();
    const Finished run = runProcess(
        "soffice", QStringList{profile, "--headless", "--convert-to", "pdf", "--outdir", converted.path()} + files);
    // The RTF copy, the questionnaire's document and 34 templates: 16 plain attachments, 16 with
    // fields, mellm and kerdes.
    ASSERT_EQ(converted.entryList({"*.pdf"}).size(), 36) << run.errors.toStdString();

    const auto expectAlike = [&](const QString &name, const PageTexts &printed) {
        const PageTexts shown = pdfPages(converted.filePath(name + ".pdf"));
        EXPECT_EQ(shown.size(), printed.size()) << name.toStdString();
        EXPECT_TRUE(wordsOf(shown) == wordsOf(printed)) << name.toStdString();
    };
    // Looks for a content control, the element in which Word keeps a field to fill in, in any part
    // of the archive.
    const auto hasFields = [&](const QString &name) {
        return std::ranges::any_of(readZip(templates.filePath(name + ".dotx")),
                                   [](const ZipEntry &part) { return part.content.contains("<w:sdt>"); });
    };

    PageTexts all;
    for (int number = 1; number <= 16; ++number) {
        const QString name = "mell" + QString::number(number);
        const PageTexts printed = pdfPages(own.filePath(QString("mell_%1.PDF").arg(number)));
        all += printed;
        expectAlike(name, printed);
        EXPECT_TRUE(!hasFields(name) && hasFields(u's' + name)) << number;
        // The templates with fields are compared by their number of pages only.
        EXPECT_EQ(pdfPages(converted.filePath(u's' + name + ".pdf")).size(), printed.size()) << number;
    }
    for (const char *name : {"mellm", "rtf"})
        expectAlike(name, all);
    // Where the questionnaire's pages end depends on the font that the system has for the tick boxes.
    for (const char *name : {"kerdes.pdf", "kerdes-1.pdf"})
        EXPECT_TRUE(wordsOf(pdfPages(converted.filePath(name))) == wordsOf(pdfPages(own.filePath("kerdes.pdf"))))
            << name;
}

} // namespace
