/*
 * Reads PDF files through the command line tools of qpdf and poppler, and fails the test when one
 * of them fails.
 */
#include "pdf.h"

#include "process.h"
#include "testing.h"

namespace {

QString outputOf(const QString &tool, const QStringList &arguments)
{
    const Finished run = runProcess(tool, arguments);
    // Does not stop the test, so the caller goes on with whatever the tool has printed.
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    return run.output;
}

} // namespace

QList<QStringList> pdfPages(const QString &path)
{
    outputOf("qpdf", {"--check", path});
    QList<QStringList> pages;
    for (const QString &page : outputOf("pdftotext", {"-layout", path, "-"}).split(u'\f')) {
        QStringList lines;
        for (const QString &line : page.split(u'\n'))
            lines.append(line.simplified());
        lines.removeAll("");
        pages.append(lines);
    }
    pages.removeLast(); // a form feed ends each page
    return pages;
}

QString pdfInfo(const QString &path)
{
    // Page sizes are listed one by one only when a last page is given; 999 covers shorter files
    // whole.
    return outputOf("pdfinfo", {"-l", "999", path}).simplified();
}
