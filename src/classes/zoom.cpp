#include "zoom.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHeaderView>
#include <QTabBar>
#include <QTableView>

#include <cmath>

namespace {

class Zoom
{
public:
    explicit Zoom(double factor)
        : m_factor(factor)
    {}

    void apply(QWidget *root) const
    {
        // A change of font spreads to the children and resizes a grid's rows, so everything is noted first.
        QList<std::function<void()>> changes;
        note(root, changes);
        for (const auto &change : std::as_const(changes))
            change();
    }

private:
    int scaled(int value) const { return int(std::lround(value * m_factor)); }
    int scaledLimit(int value) const { return value < QWIDGETSIZE_MAX ? scaled(value) : value; }

    void note(QWidget *widget, QList<std::function<void()>> &changes) const
    {
        QFont font = widget->font();
        const bool isTabs = qobject_cast<QTabBar *>(widget);
        font.setPointSize(isTabs ? font.pointSize() : scaled(font.pointSize()));

        if (!isTabs) {
            for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (!child->isWindow())
                    note(child, changes);
            }
        }
        changes.append([=, this] {
            widget->setFont(font);
            scaleSizes(widget);
        });
        if (auto *grid = qobject_cast<QTableView *>(widget))
            noteGrid(grid, changes);
    }

    void noteGrid(QTableView *grid, QList<std::function<void()>> &changes) const
    {
        QHeaderView *rows = grid->verticalHeader();
        changes.append([rows, height = scaled(rows->defaultSectionSize())] { rows->setDefaultSectionSize(height); });
        for (int column = 0; column < grid->horizontalHeader()->count(); ++column)
            changes.append([=, width = scaled(grid->columnWidth(column))] { grid->setColumnWidth(column, width); });
    }

    void scaleSizes(QWidget *widget) const
    {
        // A window's limits come from its layout, and a scroll area sizes its own parts.
        if (!widget->isWindow()) {
            const QSize least(scaled(widget->minimumWidth()), scaled(widget->minimumHeight()));
            widget->setMaximumSize(scaledLimit(widget->maximumWidth()), scaledLimit(widget->maximumHeight()));
            widget->setMinimumSize(least);
        }
        if (auto *button = qobject_cast<QAbstractButton *>(widget); button && !button->icon().isNull())
            button->setIconSize({scaled(button->iconSize().width()), scaled(button->iconSize().height())});
        if (widget->layout())
            scaleLayout(widget->layout());
    }

    void scaleLayout(QLayout *layout) const
    {
        const QMargins margins = layout->contentsMargins();
        layout->setContentsMargins(scaled(margins.left()), scaled(margins.top()), scaled(margins.right()),
                                   scaled(margins.bottom()));
        if (layout->spacing() > 0)
            layout->setSpacing(scaled(layout->spacing()));

        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            if (item->layout()) {
                scaleLayout(item->layout());
            } else if (QSpacerItem *gap = item->spacerItem()) {
                gap->changeSize(scaled(gap->sizeHint().width()), scaled(gap->sizeHint().height()),
                                gap->sizePolicy().horizontalPolicy(), gap->sizePolicy().verticalPolicy());
            }
        }
        layout->invalidate();
    }

    double m_factor;
};

} // namespace

void meretez(QWidget *tobj, double factor)
{
    if (factor != 1)
        Zoom(factor).apply(tobj);
}
