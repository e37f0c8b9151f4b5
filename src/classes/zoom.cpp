/*
 * Scales a tree of widgets in two passes. note() walks the tree while it is untouched and stores
 * changes with their target fonts, row heights and column widths already worked out; apply() then
 * runs them in that order, children before their parent. Margins, spacing and size limits are read
 * when a widget's own change runs.
 */
#include "zoom.h"

#include <QAbstractButton>
#include <QDialog>
#include <QHeaderView>
#include <QLayout>
#include <QTabBar>
#include <QTableView>

#include <cmath>

namespace {

/// Page tabs, column headers, and a grid's viewport, whose font the boxes in the columns have.
bool keepsItsFont(const QWidget *widget)
{
    const auto *grid = qobject_cast<const QTableView *>(widget->parentWidget());
    return qobject_cast<const QTabBar *>(widget) || qobject_cast<const QHeaderView *>(widget)
           || (grid && widget == grid->viewport());
}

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
    // Halves go away from zero: 10 at a factor of 1.25 is 12.5 and becomes 13.
    int scaled(int value) const { return int(std::lround(value * m_factor)); }
    // QWIDGETSIZE_MAX means that there is no limit, and must stay as it is to keep that meaning.
    int scaledLimit(int value) const { return value < QWIDGETSIZE_MAX ? scaled(value) : value; }

    void note(QWidget *widget, QList<std::function<void()>> &changes) const
    {
        QFont font = widget->font();
        const bool exempt = keepsItsFont(widget);
        // Setting the size matters even for an exempt widget, whose value stays the same: it marks
        // the size as the widget's own, so that the parent's new font does not spread into it.
        font.setPointSize(exempt ? font.pointSize() : scaled(font.pointSize()));

        // Nothing below an exempt widget is visited, so boxes inside a grid's viewport keep their
        // sizes as well as their font.
        if (!exempt) {
            for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (!child->isWindow())
                    note(child, changes);
            }
        }
        changes.append([=, this] {
            widget->setFont(font);
            scaleSizes(widget);
        });
        // This comes after the children, the header among them, so the header height set by
        // noteGrid() prevails over what scaleSizes() gave it.
        if (auto *grid = qobject_cast<QTableView *>(widget))
            noteGrid(grid, changes);
    }

    void noteGrid(QTableView *grid, QList<std::function<void()>> &changes) const
    {
        QHeaderView *rows = grid->verticalHeader();
        changes.append([rows, height = scaled(rows->defaultSectionSize())] { rows->setDefaultSectionSize(height); });

        QHeaderView *header = grid->horizontalHeader();
        if (header->count() == 0)
            return;
        // The header keeps its font, so it is never made lower than that font needs; what it would have been is kept
        // for the next zoom, which so comes back to the height it started from.
        const int needed = header->sizeHint().height();
        const QVariant unclipped = header->property("zoomedHeight");
        // A header fixed at 20 that needs 18 is noted as 16 at a factor of 0.8, but shown at 18. A
        // factor of 1.25 then starts from 16 and gives 20 again, where 18 would have given 23.
        const int height = unclipped.isValid() ? unclipped.toInt()
                                               : std::clamp(needed, header->minimumHeight(), header->maximumHeight());
        changes.append([=, this] {
            header->setProperty("zoomedHeight", scaled(height));
            header->setFixedHeight(std::max(scaled(height), needed));
        });
        for (int column = 0; column < header->count(); ++column) {
            // A hidden column reports a width of 0, and setting that would lose the width it is to
            // reappear with.
            if (!grid->isColumnHidden(column))
                changes.append([=, width = scaled(grid->columnWidth(column))] { grid->setColumnWidth(column, width); });
        }
    }

    void scaleSizes(QWidget *widget) const
    {
        if (!qobject_cast<QDialog *>(widget)) { // a form's limits come from its layout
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
        // A negative spacing stands for the style's own distance and is no length to scale.
        if (layout->spacing() > 0)
            layout->setSpacing(scaled(layout->spacing()));

        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            // Items that hold a widget are passed over, since note() reaches those widgets as
            // children.
            if (item->layout()) {
                scaleLayout(item->layout());
            } else if (QSpacerItem *gap = item->spacerItem()) {
                gap->changeSize(scaled(gap->sizeHint().width()), scaled(gap->sizeHint().height()),
                                gap->sizePolicy().horizontalPolicy(), gap->sizePolicy().verticalPolicy());
            }
        }
        // A spacer's changed size takes effect only once the layout is invalidated.
        layout->invalidate();
    }

    double m_factor;
};

} // namespace

void meretez(QWidget *tobj, double factor)
{
    // The factor applies to the present sizes, not to those at zoom 1: going from zoom 1.2 to 1.5
    // takes 1.25.
    if (factor != 1)
        Zoom(factor).apply(tobj);
}
