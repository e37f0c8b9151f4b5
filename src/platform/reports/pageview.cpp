/*
 * Lays the pages out in one column and paints those in sight. arrange() turns the page sizes and
 * the zoom into m_tops, m_width and the scroll ranges, which current(), turnTo() and the painting
 * then read, so a change of zoom or viewport size has to go through it again. The scroll bars
 * alone hold the position.
 */
#include "pageview.h"

#include <QPainter>
#include <QScrollBar>

namespace reports {

namespace {

constexpr int gap = 12;
constexpr int scrollStep = 40;
constexpr QColor ground{150, 157, 168};

} // namespace

PageView::PageView(Pages pages)
    : m_pages(std::move(pages))
{
    horizontalScrollBar()->setSingleStep(scrollStep);
    verticalScrollBar()->setSingleStep(scrollStep);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    arrange();
}

int PageView::current() const
{
    // The last top at or above the scroll value. With tops 0, 112 and 224, a value of 112 gives 2
    // - 1 = 1, and 111 gives 0. The first top is 0, so the result is not negative.
    return int(std::ranges::upper_bound(m_tops, verticalScrollBar()->value()) - m_tops.begin()) - 1;
}

void PageView::turnTo(int page)
{
    verticalScrollBar()->setValue(m_tops[std::clamp(page, 0, int(m_tops.size()) - 1)]);
}

void PageView::setZoom(int zoom)
{
    const int page = current();
    // Worked out before m_zoom changes: 50 pixels into a page at 100 per cent become 100 at 200.
    const int intoPage = (verticalScrollBar()->value() - m_tops[page]) * zoom / m_zoom;
    m_zoom = zoom;
    arrange();
    // Gaps do not grow with the zoom, so the offset is capped at the page's height, which stays
    // short of the next top. Before arrange() the old range would clip the value.
    verticalScrollBar()->setValue(m_tops[page] + std::min(intoPage, sizeOf(m_pages[page]).height()));
    horizontalScrollBar()->setValue(horizontalScrollBar()->maximum() / 2);
    // A scroll bar whose value stays the same does not call scrollContentsBy(), so the repaint and
    // the signal are also given here.
    viewport()->update();
    emit moved();
}

double PageView::scale() const
{
    return logicalDpiY() / inch * m_zoom / 100;
}

QSize PageView::sizeOf(const Page &page) const
{
    return (page.size * scale()).toSize();
}

void PageView::arrange()
{
    m_tops.clear();
    m_width = viewport()->width();
    int height = 0;
    for (const Page &page : std::as_const(m_pages)) {
        m_tops.append(height);
        height += gap + sizeOf(page).height();
        m_width = std::max(m_width, sizeOf(page).width() + 2 * gap);
    }

    horizontalScrollBar()->setRange(0, m_width - viewport()->width());
    horizontalScrollBar()->setPageStep(viewport()->width());
    // The last page, too, can be brought to the top.
    verticalScrollBar()->setRange(0, std::max(m_tops.last(), height + gap - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

void PageView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    // The viewport is marked as opaque, so Qt clears nothing and the whole of it must be covered
    // here.
    painter.fillRect(viewport()->rect(), ground);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (int i = current(); i < m_pages.size() && m_tops.at(i) < scrolled.y() + viewport()->height(); ++i) {
        const Page &page = m_pages.at(i);
        const QSize size = sizeOf(page);
        painter.resetTransform();
        painter.translate(QPoint((m_width - size.width()) / 2, m_tops.at(i) + gap) - scrolled);
        // The size is in pixels already, so the sheet is filled before the painter is scaled.
        painter.fillRect(QRect({}, size), Qt::white);
        painter.scale(scale(), scale());
        page.drawing.paint(painter);
    }
}

void PageView::resizeEvent(QResizeEvent *)
{
    arrange();
}

void PageView::scrollContentsBy(int, int)
{
    viewport()->update();
    emit moved();
}

} // namespace reports
