/*
 * Draws pages on paged devices: a PDF built up in memory, or a printer reached through the module.
 * Both use the same paint(), which tells of failure by its result; writePdf() turns that into a
 * FileError, while the printing functions hand a bool to their caller.
 */
#include "paper.h"

#include "modulecalls.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/documents.h"
#include "platform/desktop/module.h"
#include "platform/tables/fileerror.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace reports {

namespace {

/// The device keeps the paper that it has been given; a page that is larger is shrunk to fit.
bool paint(const Pages &pages, QPagedPaintDevice &device)
{
    QPainter painter;
    for (const Page &page : pages) {
        // A new orientation applies to the page that is begun next, so it is set before begin() or
        // newPage().
        device.setPageOrientation(orientationOf(page));
        if (!(painter.isActive() ? device.newPage() : painter.begin(&device)))
            return false;

        const QSizeF sheet = device.pageLayout().fullRect(QPageLayout::Inch).size() * inch;
        // At most 1, so a page smaller than the sheet keeps its size. One twice as wide as the
        // sheet gives 0.5.
        const double fit = std::min({1.0, sheet.width() / page.size.width(), sheet.height() / page.size.height()});
        const double scale = fit * device.logicalDpiX() / inch;
        painter.setTransform(QTransform::fromScale(scale, scale));
        page.drawing.paint(painter);
    }
    return painter.end();
}

/// Prints through the module, which asks the desktop for the printer.
bool sendToPrinter(const QList<Pages> &documents, bool each, bool onDefault, Desktop &desktop)
{
    return IN_MODULE(printJobs)(
        documents, each, onDefault, [&](QPrinter &printer) { return desktop.useDefaultPrinter(printer); },
        [&](QPrinter &printer) { return desktop.choosePrinter(printer); }, paint);
}

} // namespace

void writePdf(const Pages &pages, const PdfProperties &properties, const QString &path)
{
    if (pages.isEmpty())
        return;

    QBuffer buffer;
    QPdfWriter writer(&buffer);
    writer.setTitle(properties.title);
    writer.setResolution(int(inch));
    // The first page's paper serves the whole file. Later pages only turn it, and are shrunk if
    // they are larger.
    writer.setPageLayout({paperOf(pages.first()), QPageLayout::Portrait, {}});
    if (!buffer.open(QIODevice::WriteOnly) || !paint(pages, writer))
        throw FileError(FileError::Unwritable, path);
    QByteArray pdf = buffer.data();
    try {
        // The author goes into the finished bytes, and putDocument() comes last, so a failure up
        // to here leaves whatever is at the path untouched.
        IN_MODULE(setPdfAuthor)(pdf, properties.author);
    } catch (const std::runtime_error &error) {
        throw FileError(FileError::Unwritable, path, error.what());
    }
    putDocument(path, pdf);
}

bool print(const Pages &pages, Printer which, Desktop &desktop)
{
    return sendToPrinter(QList<Pages>{pages}, false, which == Printer::Default, desktop);
}

bool printEach(const QList<Pages> &documents, Desktop &desktop)
{
    return sendToPrinter(documents, true, true, desktop);
}

} // namespace reports
