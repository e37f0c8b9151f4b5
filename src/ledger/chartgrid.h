#pragma once

#include "classes/entry.h"
#include "platform/tables/table.h"

#include <QTableView>

#include <array>

/// The own chart in a grid, which edits a copy of it. There is always a row to type into.
///
/// Once it is editable, a box lies on the current cell. Enter and Tab lead from cell to cell, and Ctrl+Tab out.
class ChartGrid : public QTableView
{
    Q_OBJECT
public:
    enum Order { ByNumber, AsEntered };

    /// `refuseKind` runs when the user tries to leave a kind cell that holds no kind.
    ChartGrid(const Table &chart, const std::function<void()> &refuseKind);

    /// As it has been edited, without the rows that have no number.
    Table chart() const;
    /// The number in the current row.
    QString currentNumber() const;

    // Each of these two goes to the first row.
    void setChart(const Table &chart);
    /// A number that is typed afterwards leaves its row where the user is working on it.
    void setOrder(Order order);

    void setNumberHeader(const QString &header);
    /// Makes the cells editable, and goes to the row that was entered last.
    void startEditing();
    /// Does what leaving the current cell does.
    void finishCell() { finishCell(currentIndex()); }

    void removeCurrentRow();
    void removeAllRows();

signals:
    /// The user has changed the chart.
    void edited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void updateEditorGeometries() override;
    void focusInEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    class Rows;

    Entry *box() const { return m_boxes[std::max(currentIndex().column(), 0)]; }
    bool boxKey(const QKeyEvent *key);
    void stepCell(int by);
    void goTo(int row, int column);
    void showBox();
    void finishCell(const QModelIndex &cell);

    Rows *m_rows;
    Order m_order = ByNumber;
    bool m_editable = false;
    std::array<Entry *, 3> m_boxes;
};
