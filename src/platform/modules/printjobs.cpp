#include "calls.h"

#include "platform/desktop/desktop.h"
#include "platform/reports/page.h"

#include <QPrinter>

#include <numeric>

using reports::Pages;

namespace {

using Paint = std::function<bool(const Pages &, QPagedPaintDevice &)>;

void loadPaper(QPrinter &printer, const Pages &pages)
{
    printer.setPageSize(reports::paperOf(pages.first()));
    printer.setPageOrientation(reports::orientationOf(pages.first()));
}

bool send(const Pages &pages, QPrinter &printer, const Paint &paint)
{
    printer.setFullPage(true);
    return paint(pages, printer) && printer.printerState() != QPrinter::Error;
}

bool printOne(const Pages &pages, bool onDefault, Desktop &desktop, const Paint &paint)
{
    if (pages.isEmpty())
        return true;

    QPrinter printer(QPrinter::HighResolution);
    const bool isReady = onDefault && desktop.useDefaultPrinter(printer);
    loadPaper(printer, pages);
    return (!isReady && !desktop.choosePrinter(printer)) || send(pages, printer, paint);
}

bool printEach(const QList<Pages> &documents, Desktop &desktop, const Paint &paint)
{
    for (auto next = documents.begin(); next != documents.end(); ++next) {
        if (next->isEmpty())
            continue;
        QPrinter printer(QPrinter::HighResolution);
        if (!desktop.useDefaultPrinter(printer))
            return printOne(std::accumulate(next, documents.end(), Pages()), false, desktop, paint);
        loadPaper(printer, *next);
        if (!send(*next, printer, paint))
            return false;
    }
    return true;
}

} // namespace

bool printJobs(const QList<Pages> &documents, bool each, bool onDefault, Desktop &desktop, const Paint &paint)
{
    return each ? printEach(documents, desktop, paint) : printOne(documents.value(0), onDefault, desktop, paint);
}
