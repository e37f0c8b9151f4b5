/*
 * Sends lists of pages to a printer, painting through a function of the caller. printJobs()
 * chooses between one job for the first document and a job for each document. Both ways make a
 * printer ready, load paper to suit the first page, and end in send(), which decides whether the
 * printing succeeded.
 */
#include "platform/reports/modulecalls.h"

#include "platform/reports/page.h"

#include <QPrinter>

#include <numeric>

using reports::Pages;

namespace {

using Paint = std::function<bool(const Pages &, QPagedPaintDevice &)>;
using Ready = std::function<bool(QPrinter &)>;

/// How a printer is made ready: by the system's default, or by the user in the printer dialog.
struct Printers
{
    // Held by reference, so the functions must outlive this struct; they belong to the caller of
    // printJobs().
    const Ready &useDefault;
    const Ready &choose;
};

void loadPaper(QPrinter &printer, const Pages &pages)
{
    printer.setPageSize(reports::paperOf(pages.first()));
    printer.setPageOrientation(reports::orientationOf(pages.first()));
}

bool send(const Pages &pages, QPrinter &printer, const Paint &paint)
{
    // Page coordinates count from the corner of the paper, not from that of the printable area.
    printer.setFullPage(true);
    return paint(pages, printer) && printer.printerState() != QPrinter::Error;
}

bool printOne(const Pages &pages, bool onDefault, const Printers &printers, const Paint &paint)
{
    if (pages.isEmpty())
        return true;

    QPrinter printer(QPrinter::HighResolution);
    const bool isReady = onDefault && printers.useDefault(printer);
    // Set before the dialog opens, so that the user starts from the document's own paper.
    loadPaper(printer, pages);
    // A cancelled dialog counts as success; false is kept for a failure to paint or to print.
    return (!isReady && !printers.choose(printer)) || send(pages, printer, paint);
}

bool printEach(const QList<Pages> &documents, const Printers &printers, const Paint &paint)
{
    for (auto next = documents.begin(); next != documents.end(); ++next) {
        if (next->isEmpty())
            continue;
        QPrinter printer(QPrinter::HighResolution);
        // Without a default printer the rest is joined into one job, so that the user is asked
        // once: if this happens at the second of three documents, the second and third go out
        // together.
        if (!printers.useDefault(printer))
            return printOne(std::accumulate(next, documents.end(), Pages()), false, printers, paint);
        loadPaper(printer, *next);
        if (!send(*next, printer, paint))
            return false;
    }
    return true;
}

} // namespace

bool printJobs(const QList<Pages> &documents, bool each, bool onDefault, const Ready &useDefault, const Ready &choose,
               const Paint &paint)
{
    const Printers printers{useDefault, choose};
    // With no documents, value(0) is an empty list, which printOne() takes as done.
    return each ? printEach(documents, printers, paint) : printOne(documents.value(0), onDefault, printers, paint);
}
