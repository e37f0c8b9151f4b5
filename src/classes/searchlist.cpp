/*
 * Shows a table in the order of an index under a search box and keeps the two in step. Typing runs
 * through search() and seek(), arrow keys in the box through eventFilter() and step(), and both
 * end in goToPosition(), which moves the grid's current cell. That move writes the key back into
 * the box unless the focus is in a box, where it would overwrite what is being typed. Two kinds of
 * number are in use: a position is a line of the grid, a row is a record's number in the table,
 * and the index in Rows converts between them.
 */
#include "searchlist.h"

#include "keys.h"
#include "layout.h"
#include "look.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

namespace {

/// More than any key, so that the box is never typed full and never hands the focus on.
constexpr int longestSearch = 254;

/// A grid that moves by whole rows, and always marks the one that it stands on.
class RowGrid : public QTableView
{
public:
    explicit RowGrid(QAbstractItemModel *rows)
    {
        setModel(rows);
        showAsList(this);
        horizontalHeader()->setStretchLastSection(true);
    }

protected:
    // Home and End go to the first and last row, not to the ends of the current one. With no
    // current row, which stands for past the end, the other moves lead to the last row too. In an
    // empty list the index asked for is invalid, so nothing becomes current.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        if (action == MoveHome)
            return model()->index(0, 0);
        if (action == MoveEnd || !currentIndex().isValid())
            return model()->index(model()->rowCount() - 1, 0);
        return QTableView::moveCursor(action, modifiers);
    }

    // The event is ignored, so Ctrl or Shift with a click cannot unmark or extend the row. A click
    // below the last row has no valid index and leaves the mark where it is.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index, const QEvent *) const override
    {
        return index.isValid() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                               : QItemSelectionModel::NoUpdate;
    }

    void showEvent(QShowEvent *event) override
    {
        QTableView::showEvent(event);
        // Until now the grid did not know its height.
        scrollTo(currentIndex(), PositionAtCenter);
    }
};

// Enter, Tab and Backspace carry a control character as their text, so having text is not enough:
// it must also be printable.
bool givesCharacter(const QKeyEvent *key)
{
    return !key->text().isEmpty() && key->text().front().isPrint();
}

} // namespace

void showAsList(QTableView *grid)
{
    grid->setObjectName("grid");
    grid->setSelectionMode(QTableView::SingleSelection);
    grid->setSelectionBehavior(QTableView::SelectRows);
    grid->setEditTriggers(QTableView::NoEditTriggers);
    grid->setAlternatingRowColors(true);
    grid->setWordWrap(false);
    grid->setHorizontalScrollMode(QTableView::ScrollPerPixel);
    grid->horizontalHeader()->setSectionsClickable(false);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(1);
    // One and a half lines of the grid's font, rounded down: a font 15 pixels high gives 45 / 2 =
    // 22.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() * 3 / 2);
}

/// The table in the order of a tag. Only the cells on the screen are ever turned into text.
class SearchList::Rows : public QAbstractTableModel
{
public:
    Rows(const Table &table, const Tag &tag, const QList<Column> &columns, QObject *parent)
        : QAbstractTableModel(parent)
        , m_table(table)
        , m_tag(tag)
        , m_order(table, tag)
        , m_columns(columns)
    {}

    const Table &table() const { return m_table; }
    const Tag &tag() const { return m_tag; }
    const Index &order() const { return m_order; }

    // The index belongs to exactly this table and tag, so the three change together. The reset
    // also drops the view's current cell without a signal: a caller must read the position or row
    // it wants to keep beforehand, and go to it afterwards.
    void reset(const Table &table, const Tag &tag)
    {
        beginResetModel();
        m_table = table;
        m_tag = tag;
        m_order = Index(table, tag);
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_order.size()); }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_columns.size()); }

    QVariant data(const QModelIndex &cell, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // The line of the grid is a position in the order, and rowAt() turns it into the number of
        // the record.
        return m_columns[cell.column()].text(m_table[m_order.rowAt(cell.row())]);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return role == Qt::DisplayRole && orientation == Qt::Horizontal ? m_columns[section].header : QVariant();
    }

private:
    Table m_table;
    Tag m_tag;
    Index m_order;
    QList<Column> m_columns;
};

// The field's name is captured by value, because the function outlives the argument.
SearchList::Column::Column(QString header, int width, const QString &field)
    : Column(std::move(header), width, [field](const Record &row) { return row.text(field); })
{}

SearchList::Column::Column(QString header, int width, std::function<QString(const Record &)> text)
    : header(std::move(header))
    , width(width)
    , text(std::move(text))
{}

SearchList::SearchList(const Design &design, const Table &table)
    : m_design(design)
    , m_rows(new Rows(table, design.searchOrder, design.columns, this))
    , m_grid(new RowGrid(m_rows))
{
    // The widths can be set because RowGrid already has its model; without one the header would
    // have no columns.
    for (int column = 0; column < design.columns.size(); ++column)
        m_grid->setColumnWidth(column, design.columns[column].width);
    ui::fill(this, ui::Column{ui::Row{design.caption, addBox("vkeres"), ui::stretch()}, m_grid});

    m_grid->installEventFilter(this);
    connect(m_grid, &QTableView::doubleClicked, this, &SearchList::chosen);
    // The selection model came into being with setModel(). Another model would bring another one
    // and leave this connection behind, which is why Rows is reset and not replaced.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!isSearching())
            showCurrentKey();
    });
    connect(qApp, &QApplication::focusChanged, this, &SearchList::markCurrentRow);
    markCurrentRow();
    goToPosition(0);
}

SearchList::~SearchList()
{
    // The grid goes after this body, and hands the focus on as it goes, when the list is no longer whole.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

// Each new box is linked with every earlier one in both directions. The comparison ends the echo:
// a change in A sets B, B reports its change, and A finds the same text and stops. The first box
// added is the one that gridKey() and showCurrentKey() use.
Entry *SearchList::addBox(const QString &name)
{
    Entry *box = (new Entry(name, longestSearch, Entry::UpperCase))->showing(m_design.boxWidth);
    for (Entry *other : std::as_const(m_boxes)) {
        for (const auto &[from, to] : {std::pair(box, other), std::pair(other, box)}) {
            connect(from, &Entry::textChanged, to, [to = to](const QString &text) {
                if (to->text() != text)
                    to->setText(text);
            });
        }
    }
    m_boxes.append(box);

    box->installEventFilter(this);
    // Not clear(), which counts as editing and would search.
    connect(box, &Entry::entered, box, [box] { box->setText({}); });
    connect(box, &Entry::textEdited, this, &SearchList::search);
    return box;
}

// What is kept is the position, not the record. With position 4 current and three rows left, the
// list goes to min(4, 2) = 2. Without a current row it goes to the first, and in an empty table to
// -1, which is no row.
void SearchList::setTable(const Table &table)
{
    const qsizetype position = std::max(m_grid->currentIndex().row(), 0);
    m_rows->reset(table, m_rows->tag());
    goToPosition(std::min(position, table.size() - 1));
}

// Orders are told apart by name alone. The record's number is taken before the reset, since the
// same record has another position in the new order. If there was no current row, rowCount() lies
// past the end and so there is none afterwards either.
void SearchList::setOrder(const Tag &order)
{
    if (order.name == m_rows->tag().name)
        return;
    const std::optional<qsizetype> row = currentRow();
    m_rows->reset(m_rows->table(), order);
    goToPosition(row ? m_rows->order().positionOf(*row) : m_rows->rowCount());
}

std::optional<qsizetype> SearchList::currentRow() const
{
    const QModelIndex cell = m_grid->currentIndex();
    return cell.isValid() ? std::optional(m_rows->order().rowAt(cell.row())) : std::nullopt;
}

std::optional<Record> SearchList::current() const
{
    const std::optional<qsizetype> row = currentRow();
    return row ? std::optional(m_rows->table()[*row]) : std::nullopt;
}

void SearchList::goToRow(qsizetype row)
{
    goToPosition(m_rows->order().positionOf(row));
}

void SearchList::seek(const QString &key, PastTheEnd otherwise)
{
    const Index &order = m_rows->order();
    const qsizetype position = order.near(key.trimmed());
    // Among ten rows, a key beyond the last gives position 10: LastRow makes it 9, while NoRow
    // leaves it outside, so that no row is current.
    goToPosition(otherwise == LastRow ? std::min(position, order.size() - 1) : position);
}

bool SearchList::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);

    if (key->modifiers().testFlag(Qt::AltModifier) && givesCharacter(key)) {
        key->ignore(); // on to the form, without being typed
        return true;
    }
    // Enter is handled before box and grid are told apart. The signal comes even when no row is
    // current, so a receiver must check current().
    if (isEnter(key)) {
        emit chosen();
        return true;
    }
    // The cast relies on this filter being installed on nothing but the grid and the boxes.
    return watched == m_grid ? gridKey(key) : boxKey(static_cast<Entry *>(watched), key);
}

bool SearchList::boxKey(Entry *box, QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        step(key->key() == Qt::Key_Up ? -1 : +1);
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // They search even when they find nothing to delete.
        search(box->text());
        // The filter sees the key before the box does, so the search above used the old text. The
        // box now deletes, and if its text changes, textEdited searches again.
        return false;
    default:
        return false;
    }
}

bool SearchList::gridKey(QKeyEvent *key)
{
    Entry *box = m_boxes.first();
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        box->setFocus();
        return true;
    }
    if (!givesCharacter(key))
        return false;
    // The focus must move first: the box empties itself on getting it, and would lose a character
    // inserted earlier.
    if (!m_design.deadInGrid.contains(key->text())) {
        box->setFocus();
        box->insert(key->text());
    }
    // Dead characters are swallowed as well, or the grid's own keyboard search would act on them.
    return true;
}

// The order comes first, because seek() looks in the present index. Typing thus brings a list that
// was put in another order back to its search order.
void SearchList::search(const QString &text)
{
    setOrder(m_design.searchOrder);
    seek(text);
}

void SearchList::step(int by)
{
    const int last = m_rows->rowCount() - 1;
    const QModelIndex cell = m_grid->currentIndex();
    // From past the end both arrows lead to the last row. At row 0, Up gives clamp(-1, 0, last) =
    // 0 and stays.
    goToPosition(cell.isValid() ? std::clamp(cell.row() + by, 0, last) : last);
    // The focus is still in the box, so the move itself has not written the key.
    showCurrentKey();
    if (m_design.arrowsLeadToGrid)
        focusGrid();
}

// A position outside the rows gives an invalid cell, which means no current row. RowGrid changes
// no selection for such a cell, so the old mark has to be cleared here.
void SearchList::goToPosition(qsizetype position)
{
    const QModelIndex cell = m_rows->index(int(position), 0);
    m_grid->setCurrentIndex(cell);
    if (!cell.isValid()) {
        m_grid->clearSelection();
        m_grid->scrollToBottom();
    }
}

void SearchList::showCurrentKey()
{
    // The key comes from the column of the search order, even while the list stands in another
    // one. Further boxes follow through their links.
    m_boxes.first()->setText(current().value_or(Record()).text(m_design.searchOrder.column).toUpper());
}

bool SearchList::isSearching() const
{
    // A form that has not been shown yet has no focus; it will open in the box.
    const QWidget *focused = window()->focusWidget();
    return !focused || m_boxes.contains(focused);
}

void SearchList::markCurrentRow()
{
    // Outside the box a tint is left where a list asks for it, to tell which row the buttons act on.
    constexpr QColor tint(205, 220, 242);
    const bool searching = isSearching();
    QPalette palette = m_grid->palette();
    const QColor unmarked = m_design.marksOnlyWhileSearching ? QColor(Qt::transparent) : tint;
    palette.setColor(QPalette::Highlight, searching ? colours::navy : unmarked);
    palette.setColor(QPalette::HighlightedText, searching ? QColor(Qt::white) : colours::black);
    m_grid->setPalette(palette);
}
