#pragma once

#include <QBoxLayout>
#include <QWidget>

#include <variant>

/// A small vocabulary in which a form's code has the shape of its screen:
///
///     Column{title("Ügyfél"), Row{"Kód:", code, name}, stretch(), Row{stretch(), ok}}
///
/// The controls take their places in the tab order as they are named.
namespace ui {

/// A control, a nested layout, a gap or, given as a string, a caption. A null control takes no place.
class Item
{
public:
    Item() = default;
    Item(QWidget *widget);
    Item(QLayout *layout);
    Item(QSpacerItem *gap);
    Item(const QString &caption);
    Item(const char *caption);

    /// The item with this share of the room that is left over.
    Item growing(int share = 1) const;
    /// The item at its own size, at the given side of its place.
    Item aligned(Qt::Alignment alignment) const;

    void addTo(QBoxLayout *box) const;
    void addTo(QGridLayout *grid, int row, int column, int columns) const;
    /// The item as one widget, to be shown or hidden as a whole.
    QWidget *toWidget() const;

private:
    std::variant<std::monostate, QWidget *, QLayout *, QSpacerItem *> m_content;
    int m_share = 0;
    Qt::Alignment m_alignment;
};

using Items = QList<Item>;

struct Column : Item
{
    Column(std::initializer_list<Item> items);
    explicit Column(const Items &items, int spacing = 8);
};

struct Row : Item
{
    Row(std::initializer_list<Item> items);
    explicit Row(const Items &items, int spacing = 8);
};

/// Rows whose items line up. The last item of a short row spans the rest, and the last column takes the spare room.
struct Grid : Item
{
    Grid(std::initializer_list<Items> rows);
    explicit Grid(const QList<Items> &rows, int spacing = 8);
};

/// A titled frame.
struct Group : Item
{
    Group(const QString &title, const Item &content);
};

/// Takes up the room that is left over.
Item stretch();
Item gap(int pixels = 8);
Item centred(const Item &item);

/// Makes the item the content of a widget.
void fill(QWidget *widget, const Item &content, int margin = 0);

} // namespace ui
