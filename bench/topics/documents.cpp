// Makes the documents of what the chapters' topics have written, and times the accounting policy.

#include "bench.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>

#include <qpdf/QPDF.hh>

namespace {

/// Presses a document's button, and has the save dialog answer with this file of the output folder.
void ask(Bench &bench, const QString &button, const QString &file)
{
    bench.user.desktop.answers = {bench.folder.pathOf("RTF_DOK/" + file)};
    bench.user.click(button);
}

/// The time from the button to the notice that the file is there.
double makeRtf(Bench &bench, const QString &button, const QString &file)
{
    const double time = timed([&] { ask(bench, button, file); });
    bench.expect("uzen3");
    bench.user.acknowledge();
    return time;
}

void makeRtfDocuments(Bench &bench, const QString &edition)
{
    Workstation &user = bench.user;
    user.choose("rtfnyom");
    user.fill("nev", "Példa Könyvelőiroda Kft.");
    user.fill("varos", "Budapest");
    bench.screenshot("rtfnyom-20" + edition);

    bench.report("rtf_ms", median([&] { return makeRtf(bench, "document1", "policy" + edition + ".rtf"); }));
    if (const auto *cash = user.form()->findChild<QWidget *>("document2"); cash && cash->isEnabled())
        makeRtf(bench, "document2", "cash" + edition + ".rtf");
    user.press(Qt::Key_Escape);
}

double pagesOf(const QString &path)
{
    QPDF pdf;
    pdf.processFile(qPrintable(path));
    return double(pdf.getAllPages().size());
}

/// The floor of the PDF: the same print lines, as many to a page, written by a bare QPdfWriter in the same font,
/// without a layout, a header or an author.
double barePdfMsPerPage(const Bench &bench, int pages)
{
    QStringList lines;
    for (const Record &row : Folder(bench.folder.pathOf("00124")).read("nyom"))
        lines.append(row.text("szov1"));
    const int linesPerPage = int(lines.size() / pages) + 1;

    return median([&] {
               QElapsedTimer clock;
               clock.start();
               {
                   QBuffer buffer;
                   buffer.open(QIODevice::WriteOnly);
                   QPdfWriter writer(&buffer);
                   writer.setResolution(720);
                   writer.setPageSize(QPageSize(QPageSize::A4));
                   QPainter painter(&writer);
                   painter.setFont(QFont("Liberation Mono", 10));
                   const double leading = 1.25 * 100;
                   for (qsizetype line = 0; line < lines.size(); ++line) {
                       if (line > 0 && line % linesPerPage == 0)
                           writer.newPage();
                       painter.drawText(QPointF(700, 800 + leading * double(line % linesPerPage)), lines[line]);
                   }
               }
               return double(clock.nsecsElapsed()) / 1e6;
           })
           / pages;
}

void makePdfDocuments(Bench &bench)
{
    Workstation &user = bench.user;
    user.choose("pdfnyom");
    bench.screenshot("pdfnyom");

    const double time = median([&] {
        ask(bench, "document1", "policy24.pdf");
        // The work begins when the notice of how long it may take is closed.
        const double time = timed([&] { user.acknowledge(); });
        bench.expect("pdfnyom");
        return time;
    });
    bench.report("pdf_ms_per_page", time / pagesOf(bench.folder.pathOf("RTF_DOK/policy24.pdf")));

    ask(bench, "document2", "cash24.pdf");
    bench.expect("pdfnyom");
    user.press(Qt::Key_Escape);
}

void makeAttachments(Bench &bench)
{
    Workstation &user = bench.user;
    user.choose("kerdesek");
    bench.screenshot("kerdesek");
    user.press(Qt::Key_Escape);

    user.choose("mellekl");
    user.click("mind");
    bench.screenshot("mellekl");
    ask(bench, "pdfegy", "attachments24.pdf");
    bench.expect("mellekl");
    user.press(Qt::Key_Escape);
}

void lookAtPrinting(Bench &bench, const QString &edition)
{
    Workstation &user = bench.user;
    // There is a preview only of what has print lines, and a chapter has them once it has been closed.
    user.choose("kbeszkot");
    user.closeWindow();

    user.choose("resznyom");
    bench.screenshot("resznyom-20" + edition);

    user.click("nykep_nyom1");
    bench.expect("fedo");
    bench.screenshot("fedo-20" + edition);
    user.press(Qt::Key_Escape);

    user.perform([list = user.control<QListWidget>("fej")] { list->setCurrentRow(1); });
    user.click("nykep_nyom1");
    bench.expect("preview");
    bench.screenshot("preview-20" + edition);
    bench.report("interaction_ms", median([&] { return timed([&] { user.press(Qt::Key_PageDown); }); }));
    user.press(Qt::Key_Escape, 2);
}

void run(Bench &bench)
{
    bench.enter(zentavir24(), "001", 2024);
    makeRtfDocuments(bench, "24");
    makePdfDocuments(bench);
    makeAttachments(bench);
    lookAtPrinting(bench, "24");
    bench.user.leave();
}

void run2020(Bench &bench)
{
    bench.enter(zentavir20(), "002", 2020);
    makeRtfDocuments(bench, "20");
    lookAtPrinting(bench, "20");
    bench.user.leave();
}

/// Not the program's work, so not in the day's process, whose memory it would add to.
void runBarePdf(Bench &bench)
{
    bench.report("bare_pdf_ms_per_page",
                 barePdfMsPerPage(bench, int(pagesOf(bench.folder.pathOf("RTF_DOK/policy24.pdf")))));
}

const Topic topic(Topic::Documents, "documents", run, Topic::DayOnOneClient);
const Topic topic2020(Topic::Documents, "documents20", run2020);
const Topic bareTopic(Topic::Documents, "barepdf", runBarePdf);

} // namespace
