/*
 * Makes pages from a layout and rows. run() has the Typesetter turn the layout's elements into
 * strips, paginated() deals these out into page bodies, and each body then gets the header and
 * footer around it. Layouts read, page numbers and finished pages stay in the Report, so
 * successive runs build one document in the order they are called.
 */
#include "report.h"

#include "typesetter.h"

#include <QRectF>

namespace reports {

namespace {

/// For each strip, its height with that of all that is kept with it.
QList<double> keptHeights(const Strips &strips)
{
    // The extra zero at the end stands for what follows the last strip. A heading of 20 that is
    // kept with the next, a gap of 5 and a line of 10 add up from the end to 35, 15 and 10.
    QList<double> heights(strips.size() + 1);
    for (qsizetype i = strips.size() - 1; i >= 0; --i) {
        const Strip &strip = strips[i];
        heights[i] = strip.height + (strip.keepsWithNext || strip.kind == Strip::Gap ? heights[i + 1] : 0);
    }
    return heights;
}

/// The body of each page. Gaps and breaks at the top of a page are dropped, so no page is empty.
QList<Strips> paginated(const Strips &strips, double pageHeight)
{
    QList<Strips> pages;
    double room = 0;
    bool isOpen = false;
    const QList<double> kept = keptHeights(strips);
    for (qsizetype i = 0; i < strips.size(); ++i) {
        const Strip &strip = strips[i];
        // What no page could hold together is cut like any other text.
        const double needed = kept[i] > pageHeight ? strip.height : kept[i];
        // With 12 left, a gap of 5 before a line of 10 needs 15: the page closes, the gap is
        // skipped because no page is open, and the line starts the next page.
        if (strip.kind == Strip::NewPage || needed > room)
            isOpen = false;
        if (!isOpen) {
            if (strip.kind != Strip::Content)
                continue;
            pages.emplace_back();
            room = pageHeight;
            isOpen = true;
        }
        pages.last().append(strip);
        room -= strip.height;
    }
    return pages;
}

} // namespace

Report::Report(QString layoutFolder, Values values, int firstPageNumber)
    : m_layoutFolder(std::move(layoutFolder))
    , m_values(std::move(values))
    , m_nextNumber(firstPageNumber)
{}

Report &Report::run(const QString &layoutName, const QList<Record> &rows, const Values &ownValues)
{
    if (rows.isEmpty())
        return *this;

    std::shared_ptr<const Layout> &read = m_layouts[layoutName];
    // If readLayout() throws, the entry stays null and the next run tries again.
    if (!read)
        read = std::make_shared<const Layout>(readLayout(m_layoutFolder, layoutName));
    const Layout &layout = *read;
    const QRectF frame = QRectF({}, layout.size).marginsRemoved(layout.margins);
    Values values = m_values;
    values.insert(ownValues);
    const auto set = [&](const QList<Element> &elements, const Record *row) {
        return Typesetter{rows, values, row, frame.width()}.set(elements);
    };

    for (const Strips &body : paginated(set(layout.elements, &rows.first()), frame.height())) {
        Page page{layout.size};
        // The body has been set by now, so this number reaches only the header and footer. A
        // layout that is not counted uses up no number.
        if (layout.counted)
            values["oldal"] = QString::number(m_nextNumber++);
        const auto addMargin = [&](Element::Kind kind) {
            for (const Element &element : layout.elements) {
                if (element.kind != kind)
                    continue;
                // The row of the page's first strip fills both bands. The header ends where the
                // frame begins, and the footer starts at the frame's lower edge.
                const Strip band = stacked(set(element.children, body.first().row));
                page.drawing.add(band.drawing,
                                 {frame.left(), kind == Element::Header ? frame.top() - band.height : frame.bottom()});
            }
        };
        addMargin(Element::Header);
        page.drawing.add(stacked(body).drawing, frame.topLeft());
        addMargin(Element::Footer);
        m_pages.append(page);
    }
    return *this;
}

} // namespace reports
