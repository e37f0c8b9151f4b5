#pragma once

#include <QFont>
#include <QLineF>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

class QPainter;

namespace reports {

// Lengths are in tenths of a point, so that a font of any usual size is a whole number of them.
constexpr double point = 10;
constexpr double inch = 72 * point;
constexpr double millimetre = inch / 25.4;

/// Texts and lines, each at its final place. Nothing in it depends on where it will be painted.
struct Drawing
{
    struct Text
    {
        QPointF baseline;
        QFont font;
        QString text;
    };

    void add(const Drawing &other, QPointF offset);
    void paint(QPainter &painter) const;

    QList<Text> texts;
    QList<QLineF> lines;
};

struct Page
{
    QSizeF size;
    Drawing drawing;
};

using Pages = QList<Page>;

inline QPageLayout::Orientation orientationOf(const Page &page)
{
    return page.size.width() > page.size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

/// The paper that the page is meant for, upright.
inline QPageSize paperOf(const Page &page)
{
    const QSizeF upright = orientationOf(page) == QPageLayout::Portrait ? page.size : page.size.transposed();
    return QPageSize(upright / millimetre, QPageSize::Millimeter);
}

} // namespace reports
