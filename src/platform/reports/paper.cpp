#include "paper.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/documents.h"
#include "platform/desktop/module.h"
#include "platform/tables/fileerror.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <numeric>

namespace reports {

namespace {

QPageLayout::Orientation orientationOf(const Page &page)
{
    return page.size.width() > page.size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QPageSize paperOf(const Page &page)
{
    const QSizeF upright = orientationOf(page) == QPageLayout::Portrait ? page.size : page.size.transposed();
    return QPageSize(upright / millimetre, QPageSize::Millimeter);
}

/// The device keeps the paper that it has been given; a page that is larger is shrunk to fit.
bool paint(const Pages &pages, QPagedPaintDevice &device)
{
    QPainter painter;
    for (const Page &page : pages) {
        device.setPageOrientation(orientationOf(page));
        if (!(painter.isActive() ? device.newPage() : painter.begin(&device)))
            return false;

        const QSizeF sheet = device.pageLayout().fullRect(QPageLayout::Inch).size() * inch;
        const double fit = std::min({1.0, sheet.width() / page.size.width(), sheet.height() / page.size.height()});
        const double scale = fit * device.logicalDpiX() / inch;
        painter.setTransform(QTransform::fromScale(scale, scale));
        page.drawing.paint(painter);
    }
    return painter.end();
}

void loadPaper(QPrinter &printer, const Pages &pages)
{
    printer.setPageSize(paperOf(pages.first()));
    printer.setPageOrientation(orientationOf(pages.first()));
}

bool send(const Pages &pages, QPrinter &printer)
{
    printer.setFullPage(true);
    return paint(pages, printer) && printer.printerState() != QPrinter::Error;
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
    writer.setPageLayout({paperOf(pages.first()), QPageLayout::Portrait, {}});
    if (!buffer.open(QIODevice::WriteOnly) || !paint(pages, writer))
        throw FileError(FileError::Unwritable, path);
    QByteArray pdf = buffer.data();
    try {
        IN_MODULE(setPdfAuthor)(pdf, properties.author);
    } catch (const std::runtime_error &error) {
        throw FileError(FileError::Unwritable, path, error.what());
    }
    putDocument(path, pdf);
}

bool print(const Pages &pages, Printer which, Desktop &desktop)
{
    if (pages.isEmpty())
        return true;

    QPrinter printer(QPrinter::HighResolution);
    const bool isReady = which == Printer::Default && desktop.useDefaultPrinter(printer);
    loadPaper(printer, pages);
    return (!isReady && !desktop.choosePrinter(printer)) || send(pages, printer);
}

bool printEach(const QList<Pages> &documents, Desktop &desktop)
{
    for (auto next = documents.begin(); next != documents.end(); ++next) {
        if (next->isEmpty())
            continue;
        QPrinter printer(QPrinter::HighResolution);
        if (!desktop.useDefaultPrinter(printer))
            return print(std::accumulate(next, documents.end(), Pages()), Printer::Chosen, desktop);
        loadPaper(printer, *next);
        if (!send(*next, printer))
            return false;
    }
    return true;
}

} // namespace reports
