#pragma once

#include "page.h"

#include <QAbstractScrollArea>

namespace reports {

/// Shows pages one below the other, and paints only those that are in sight. There must be at least one.
class PageView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit PageView(Pages pages);

    /// The page at the top of the view, from 0.
    int current() const;
    /// A number beyond either end stands for that end.
    void turnTo(int page);

    /// In per cent of the real size.
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);

signals:
    /// The current page or the zoom may have changed.
    void moved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double scale() const;
    QSize sizeOf(const Page &page) const;
    void arrange();

    Pages m_pages;
    QList<int> m_tops; ///< of the gap above each page, in pixels
    int m_width = 0;
    int m_zoom = 100;
};

} // namespace reports
