/*
 * Turns nested descriptions of a form into Qt layouts. Each Column, Row, Grid or Group builds its
 * layout or frame at once and keeps it as a plain Item, which the enclosing one places through
 * addTo(). The widgets have no parent until fill() sets the outermost layout on a widget, which
 * then adopts them. Items hold bare pointers and their copies share them, so a control or layout
 * may be placed only once.
 */
#include "layout.h"

#include "labels.h"

#include <QGroupBox>

namespace ui {

namespace {

QLayout *box(QBoxLayout::Direction direction, const Items &items, int spacing)
{
    auto *layout = new QBoxLayout(direction);
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    for (const Item &item : items)
        item.addTo(layout);
    return layout;
}

QLayout *grid(const QList<Items> &rows, int spacing)
{
    // At least one column, so that the index columns - 1 below is valid even without rows.
    int columns = 1;
    for (const Items &row : rows)
        columns = std::max(columns, int(row.size()));

    auto *layout = new QGridLayout;
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    // Set before the items are added, so that a growing item in the last column can replace this
    // share with its own.
    layout->setColumnStretch(columns - 1, 1);
    for (int row = 0; row < rows.size(); ++row) {
        const Items &items = rows[row];
        // In a grid of 4 columns, the second item of a two-item row starts at column 1 and spans 4
        // - 1 = 3.
        for (int column = 0; column < items.size(); ++column)
            items[column].addTo(layout, row, column, column == items.size() - 1 ? columns - column : 1);
    }
    return layout;
}

QWidget *group(const QString &title, const Item &content)
{
    auto *frame = new QGroupBox(title);
    fill(frame, content, 10);
    return frame;
}

} // namespace

Item::Item(QWidget *widget)
{
    // A null pointer leaves the content empty, and addTo() then adds nothing.
    if (widget)
        m_content = widget;
}

Item::Item(QLayout *layout)
    : m_content(layout)
{}

Item::Item(QSpacerItem *gap)
    : m_content(gap)
{}

Item::Item(const QString &caption)
    : Item(szov(caption))
{}

// Needed for string literals: C++ does not chain the two conversions from const char * to QString
// to Item by itself.
Item::Item(const char *caption)
    : Item(QString(caption))
{}

Item Item::growing(int share) const
{
    // The copy refers to the same control, so it is to be placed instead of the original, not
    // beside it.
    Item item = *this;
    item.m_share = share;
    return item;
}

Item Item::aligned(Qt::Alignment alignment) const
{
    Item item = *this;
    item.m_alignment = alignment;
    return item;
}

void Item::addTo(QBoxLayout *box) const
{
    if (QWidget *const *widget = std::get_if<QWidget *>(&m_content)) {
        box->addWidget(*widget, m_share, m_alignment);
    } else if (QLayout *const *layout = std::get_if<QLayout *>(&m_content)) {
        box->addLayout(*layout, m_share);
        // addLayout() takes no alignment, and the box can align only a layout that it already
        // holds.
        box->setAlignment(*layout, m_alignment);
    } else if (QSpacerItem *const *gap = std::get_if<QSpacerItem *>(&m_content)) {
        // A gap is made square, since it does not know its direction until now.
        const bool across = box->direction() == QBoxLayout::LeftToRight;
        // In a Row gap(8) becomes 8 wide and 0 high, in a Column 0 wide and 8 high, so it never
        // thickens the box across its direction. A share lets it expand along it.
        const int size = (*gap)->sizeHint().width();
        const QSizePolicy::Policy along = m_share ? QSizePolicy::Expanding : QSizePolicy::Fixed;
        (*gap)->changeSize(across ? size : 0, across ? 0 : size, across ? along : QSizePolicy::Minimum,
                           across ? QSizePolicy::Minimum : along);
        box->addSpacerItem(*gap);
        // addSpacerItem() takes no share, so it is set on the item just added, the last one.
        box->setStretch(box->count() - 1, m_share);
    }
}

void Item::addTo(QGridLayout *grid, int row, int column, int columns) const
{
    if (QWidget *const *widget = std::get_if<QWidget *>(&m_content))
        grid->addWidget(*widget, row, column, 1, columns, m_alignment);
    else if (QLayout *const *layout = std::get_if<QLayout *>(&m_content))
        grid->addLayout(*layout, row, column, 1, columns, m_alignment);
    else if (QSpacerItem *const *gap = std::get_if<QSpacerItem *>(&m_content))
        grid->addItem(*gap, row, column, 1, columns);
    // The share goes to the first column of the item, even when it spans several.
    if (m_share)
        grid->setColumnStretch(column, m_share);
}

QWidget *Item::toWidget() const
{
    // A control is returned as it is, without its share or alignment; anything else gets a holder,
    // which is an empty widget for an empty item.
    if (QWidget *const *widget = std::get_if<QWidget *>(&m_content))
        return *widget;
    auto *holder = new QWidget;
    fill(holder, *this);
    return holder;
}

// The derived types add no fields, so copying one into an Item loses nothing.
Column::Column(std::initializer_list<Item> items)
    : Column(Items(items))
{}

Column::Column(const Items &items, int spacing)
    : Item(box(QBoxLayout::TopToBottom, items, spacing))
{}

Row::Row(std::initializer_list<Item> items)
    : Row(Items(items))
{}

Row::Row(const Items &items, int spacing)
    : Item(box(QBoxLayout::LeftToRight, items, spacing))
{}

Grid::Grid(std::initializer_list<Items> rows)
    : Grid(QList<Items>(rows))
{}

Grid::Grid(const QList<Items> &rows, int spacing)
    : Item(grid(rows, spacing))
{}

Group::Group(const QString &title, const Item &content)
    : Item(group(title, content))
{}

Item stretch()
{
    // The share turns the gap's fixed policy into an expanding one once it is added to a box.
    return gap(0).growing();
}

Item gap(int pixels)
{
    return new QSpacerItem(pixels, pixels, QSizePolicy::Fixed, QSizePolicy::Fixed);
}

Item centred(const Item &item)
{
    // The two stretches have equal shares and split the spare room evenly.
    return Row({stretch(), item, stretch()}, 0);
}

void fill(QWidget *widget, const Item &content, int margin)
{
    // The extra box gives any kind of item a layout to set and carries the margin. The widget must
    // not have a layout yet, since Qt refuses a second one.
    QLayout *layout = box(QBoxLayout::TopToBottom, {content}, 0);
    layout->setContentsMargins(margin, margin, margin, margin);
    widget->setLayout(layout);
}

} // namespace ui
