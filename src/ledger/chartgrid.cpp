/*
 * Shows a copy of the chart through a model that maps shown rows to stored rows, and edits it with
 * three entry boxes, one for each column, of which the current cell's is visible. Typing goes from
 * the box into the model and is announced by `edited`; nothing here writes to disk. Moves of the
 * current cell pass through currentChanged, which completes the cell being left and then places
 * the next box.
 */
#include "chartgrid.h"

#include "classes/keys.h"
#include "classes/searchlist.h"
#include "foktolt.h"
#include "ownchart.h"
#include "shell/text.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <numeric>

namespace {

// These numbers also index the field names, the headers and the boxes, so all four must keep the
// same order.
enum Column { Number, Name, Kind, ColumnCount };

const QString fieldOf[ColumnCount] = {"fokszam", "foknev", "konyvel"};

bool isKind(const QString &text)
{
    return text == postingAccount || text == summaryAccount;
}

} // namespace

/// The chart, and the order in which its rows are shown.
class ChartGrid::Rows : public QAbstractTableModel
{
public:
    Rows(const Table &chart, QObject *parent)
        : QAbstractTableModel(parent)
        , m_chart(chart)
    {}

    const Table &chart() const { return m_chart; }
    QString text(int row, int column) const { return m_chart[m_shown[row]].text(fieldOf[column]); }

    void reset(const Table &chart, Order order)
    {
        beginResetModel();
        m_chart = chart;
        // An empty chart gets a blank row, since goTo and the box need a cell to stand on.
        if (m_chart.isEmpty())
            m_chart.append();
        m_shown.resize(m_chart.size());
        std::iota(m_shown.begin(), m_shown.end(), 0);
        if (order == ByNumber) {
            // At this point each entry still holds its own position, which is replaced by the
            // stored row that has that place in the index. The order is not worked out again until
            // the next reset, so a number changed later does not move its row.
            const Index byNumber(m_chart, fokszamByNumber);
            for (qsizetype &row : m_shown)
                row = byNumber.rowAt(row);
        }
        endResetModel();
    }

    void set(int row, int column, const QString &text)
    {
        // The shown row is translated to the stored one; the two differ when the chart is ordered
        // by number.
        m_chart[m_shown[row]].set(fieldOf[column], text);
        emit dataChanged(index(row, column), index(row, column));
    }

    void append(const QString &kind = {})
    {
        beginInsertRows({}, rowCount(), rowCount());
        // The new record's position is the chart's size before it is added. The row comes last in
        // either order.
        m_shown.append(m_chart.size());
        m_chart.append({{fieldOf[Kind], kind}});
        endInsertRows();
    }

    void remove(int row)
    {
        // The blank row is added before the last one goes, so the model never runs empty.
        if (rowCount() == 1)
            append();
        beginRemoveRows({}, row, row);
        const qsizetype removed = m_shown.takeAt(row);
        m_chart.removeAt(removed);
        // Stored rows behind the removed one move up by one. With {2, 0, 1} shown, removing the
        // middle row takes out 0 and leaves {2, 1}, which becomes {1, 0}.
        for (qsizetype &other : m_shown)
            other -= other > removed;
        endRemoveRows();
    }

    void setNumberHeader(const QString &header)
    {
        m_headers[Number] = header;
        emit headerDataChanged(Qt::Horizontal, Number, Number);
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_shown.size()); }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : ColumnCount; }

    QVariant data(const QModelIndex &cell, int role) const override
    {
        if (role == Qt::TextAlignmentRole && cell.column() == Kind)
            return Qt::AlignCenter;
        return role == Qt::DisplayRole ? text(cell.row(), cell.column()) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return role == Qt::DisplayRole && orientation == Qt::Horizontal ? m_headers[section] : QVariant();
    }

private:
    Table m_chart;
    QList<qsizetype> m_shown;
    QStringList m_headers{"Főkönyvi szám", "Megnevezés", "Könyvel"};
};

ChartGrid::ChartGrid(const Table &chart, const std::function<void()> &refuseKind)
    : m_rows(new Rows(chart, this))
    , m_boxes{new Entry(fieldOf[Number], 8, Entry::Digits), new Entry(fieldOf[Name], 120), new Entry(fieldOf[Kind], 1)}
{
    setModel(m_rows);
    showAsList(this);
    setTabKeyNavigation(false);
    horizontalHeader()->setSectionResizeMode(Name, QHeaderView::Stretch);
    setColumnWidth(Number, 130);
    setColumnWidth(Kind, 80);

    // The boxes are children of the viewport, so they share the coordinates of visualRect. The
    // event filter lets the grid see their keys first.
    for (Entry *entry : m_boxes) {
        entry->setParent(viewport());
        entry->hide();
        entry->installEventFilter(this);
        connect(entry, &Entry::textEdited, this, [this](const QString &text) {
            const QModelIndex cell = currentIndex();
            // What cannot be left in its cell is never stored, not even when Esc closes the form on it.
            if (cell.column() != Kind || isKind(text)) {
                m_rows->set(cell.row(), cell.column(), text);
                emit edited();
            }
        });
    }
    // Completes the number also when the focus goes elsewhere while the current cell stays the
    // same.
    connect(m_boxes[Number], &Entry::left, this, [this] { finishCell(); });
    m_boxes[Kind]->setAlignment(Qt::AlignCenter);
    m_boxes[Kind]->setCheck([this, refuseKind] {
        if (isKind(m_boxes[Kind]->text()))
            return true;
        refuseKind();
        return false;
    });
    setChart(chart);
}

Table ChartGrid::chart() const
{
    // The records come in stored order, whatever order is shown. Rows without a number are dropped
    // from this copy and stay in the grid.
    Table chart = m_rows->chart();
    chart.removeIf([](const Record &account) { return isBlank(account.text(fieldOf[Number])); });
    return chart;
}

QString ChartGrid::currentNumber() const
{
    return m_rows->text(currentIndex().row(), Number);
}

void ChartGrid::setChart(const Table &chart)
{
    m_rows->reset(chart, m_order);
    goTo(0, Number);
}

void ChartGrid::setOrder(Order order)
{
    // The order is stored first because setChart reads it. The model's own chart is passed back,
    // so edits that are not yet saved survive.
    m_order = order;
    setChart(m_rows->chart());
}

void ChartGrid::setNumberHeader(const QString &header)
{
    m_rows->setNumberHeader(header);
}

void ChartGrid::startEditing()
{
    // Must be set before the moves below, as currentChanged shows a box only when the grid is
    // editable. With a single row the second move changes nothing, and the box comes from the
    // first.
    m_editable = true;
    setFocusPolicy(Qt::ClickFocus); // the box takes its place in the tab order
    setOrder(AsEntered);
    goTo(m_rows->rowCount() - 1, Number);
}

void ChartGrid::removeCurrentRow()
{
    const int row = currentIndex().row();
    // Clears the current cell without signals, so currentChanged does not work on a row that is
    // about to go. If the last row was removed, goTo settles on the new last one.
    selectionModel()->reset();
    m_rows->remove(row);
    goTo(row, Number);
    emit edited();
}

void ChartGrid::removeAllRows()
{
    Table empty = m_rows->chart();
    empty.clear();
    setChart(empty);
    emit edited();
}

bool ChartGrid::eventFilter(QObject *watched, QEvent *event)
{
    // Keys that boxKey does not claim go on to the box as ordinary typing.
    if (event->type() == QEvent::KeyPress && watched == box())
        return boxKey(static_cast<QKeyEvent *>(event));
    return QTableView::eventFilter(watched, event);
}

void ChartGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // After a reset there is no previous cell; its column is then -1, and finishCell passes over
    // it.
    finishCell(previous);
    if (m_editable && current.isValid())
        showBox();
}

void ChartGrid::updateEditorGeometries()
{
    // Qt calls this when the view's layout changes, which keeps the box on its cell.
    box()->setGeometry(visualRect(currentIndex()));
}

void ChartGrid::focusInEvent(QFocusEvent *event)
{
    if (m_editable)
        box()->setFocus();
    else
        QTableView::focusInEvent(event);
}

bool ChartGrid::focusNextPrevChild(bool next)
{
    // A box that is typed full keeps the caret, so that the same keys enter every account.
    return m_editable || QTableView::focusNextPrevChild(next);
}

/// True when the key is one that leaves the cell.
bool ChartGrid::boxKey(const QKeyEvent *key)
{
    // One row less than fits, so that a page step keeps a row in common: a height of 300 with rows
    // of 24 gives 12 - 1 = 11. A very low grid still moves by one.
    const int page = std::max(viewport()->height() / verticalHeader()->defaultSectionSize() - 1, 1);
    const QHash<int, int> rowsBy{
        {Qt::Key_Up, -1}, {Qt::Key_Down, 1}, {Qt::Key_PageUp, -page}, {Qt::Key_PageDown, page}};
    const bool isTab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!isTab && !isEnter(key) && !rowsBy.contains(key->key()))
        return false;
    // The key is swallowed, so the caret stays in a cell whose text is refused.
    if (!box()->mayLeave())
        return true;

    const QModelIndex cell = currentIndex();
    // The row is added before the move, which then finds it. Down gives a blank row, and Enter in
    // the last cell one that is already a summary account. Tab adds none, and so leads out of the
    // grid there.
    if (cell.row() == m_rows->rowCount() - 1) {
        if (key->key() == Qt::Key_Down)
            m_rows->append();
        else if (isEnter(key) && cell.column() == Kind)
            m_rows->append(summaryAccount);
    }

    // Shift+Tab may arrive as Backtab or as Tab with the modifier.
    const bool back = isTab && (key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier));
    if (rowsBy.contains(key->key()))
        goTo(cell.row() + rowsBy[key->key()], cell.column());
    else if (isTab && key->modifiers().testFlag(Qt::ControlModifier))
        QWidget::focusNextPrevChild(!back);
    else
        stepCell(back ? -1 : 1);
    return true;
}

/// In reading order, and out of the grid at its two ends.
void ChartGrid::stepCell(int by)
{
    // Cells are numbered through the rows: from row 2, column 2 the step forward is 2 * 3 + 2 + 1
    // = 9, which is row 3, column 0.
    const int cell = currentIndex().row() * ColumnCount + currentIndex().column() + by;
    if (cell < 0 || cell >= m_rows->rowCount() * ColumnCount)
        QWidget::focusNextPrevChild(by > 0);
    else
        goTo(cell / ColumnCount, cell % ColumnCount);
}

void ChartGrid::goTo(int row, int column)
{
    // A step past either end stops at the first or last row. The clamp needs at least one row,
    // which the model guarantees.
    const QModelIndex cell = m_rows->index(std::clamp(row, 0, m_rows->rowCount() - 1), column);
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ChartGrid::showBox()
{
    // Asked before anything is hidden. The new box takes the focus before the old one disappears,
    // since hiding a focused box would send the focus elsewhere.
    const bool hadFocus = isAncestorOf(window()->focusWidget());
    box()->setText(currentIndex().data().toString());
    box()->selectAll();
    updateEditorGeometries();
    box()->show();
    if (hadFocus)
        box()->setFocus();
    for (Entry *other : m_boxes)
        other->setVisible(other == box());
}

void ChartGrid::finishCell(const QModelIndex &cell)
{
    // A number without a kind becomes a posting account. A row with a blank number is left alone,
    // so passing through an empty row changes nothing.
    if (m_editable && cell.column() == Number && !isBlank(m_rows->text(cell.row(), Number))
        && m_rows->text(cell.row(), Kind).isEmpty()) {
        m_rows->set(cell.row(), Kind, postingAccount);
        emit edited();
    }
}
