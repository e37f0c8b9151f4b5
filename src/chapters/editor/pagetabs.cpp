/*
 * Draws the page tabs and passes on the wish to change page. A click and Ctrl+Tab both end in the
 * same request, and the current tab stays as it is until the owner sets another. Layout requests
 * are compared with the measures last placed for, so that needless ones stop here.
 */
#include "pagetabs.h"

#include <QEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QTabBar>

namespace chapter {

namespace {

class Bar : public QTabBar
{
public:
    explicit Bar(PageTabs::Request request)
        : m_request(std::move(request))
    {}

private:
    QSize tabSizeHint(int index) const override
    {
        // The width of "10.oldal" is the least a tab gets, so swapping one short caption for
        // another does not shift its neighbours.
        const int longest =
            std::max(fontMetrics().horizontalAdvance("10.oldal"), fontMetrics().horizontalAdvance(tabText(index)));
        return {longest + 2 * style()->pixelMetric(QStyle::PM_TabBarTabHSpace), QTabBar::tabSizeHint(index).height()};
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    void mousePressEvent(QMouseEvent *event) override
    {
        // The base class is not called, as it would turn the page. Beside the tabs tabAt() gives
        // -1, which counts as not enabled.
        if (const int tab = tabAt(event->position().toPoint()); event->button() == Qt::LeftButton && isTabEnabled(tab))
            m_request(tab);
    }
    void wheelEvent(QWheelEvent *) override {}

    PageTabs::Request m_request;
};

} // namespace

PageTabs::PageTabs(Request request)
    : m_request(std::move(request))
{
    setObjectName("lp");
    setTabBar(new Bar(m_request));
    setUsesScrollButtons(false);
    setFocusPolicy(Qt::NoFocus);
    tabBar()->setFocusPolicy(Qt::NoFocus);
}

bool PageTabs::event(QEvent *event)
{
    // Any control of a page that changes its size hint asks the tabs to place themselves again, and they then repaint
    // every page, as large as the window. Nothing moves unless a measure has changed.
    if (event->type() == QEvent::LayoutRequest) {
        // A request that comes while the tabs are hidden clears the measures, so the next one is
        // passed on in full.
        const std::optional<Measures> placedFor =
            std::exchange(m_placedFor, isVisible() ? std::optional(measures()) : std::nullopt);
        if (m_placedFor && m_placedFor == placedFor)
            return QWidget::event(event);
    }
    return QTabWidget::event(event);
}

PageTabs::Measures PageTabs::measures() const
{
    const QWidget *pages = currentWidget() ? currentWidget()->parentWidget() : nullptr;
    return {size(), tabBar()->sizeHint(), tabBar()->minimumSizeHint(), pages ? pages->sizeHint() : QSize(),
            pages ? pages->minimumSizeHint() : QSize()};
}

void PageTabs::keyPressEvent(QKeyEvent *event)
{
    const bool isTab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (!isTab || !(event->modifiers() & Qt::ControlModifier))
        return event->ignore();

    // Adding count() - 1 steps back without going negative: of 5 tabs, 0 leads to (0 + 4) % 5 = 4.
    // The search ends only at an enabled tab, so there must be one.
    const int step = event->modifiers() & Qt::ShiftModifier ? count() - 1 : 1;
    int tab = currentIndex();
    do
        tab = (tab + step) % count();
    while (!isTabEnabled(tab));
    m_request(tab);
}

} // namespace chapter
