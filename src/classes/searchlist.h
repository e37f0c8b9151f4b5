#pragma once

#include "entry.h"
#include "platform/tables/index.h"

#include <QTableView>

/// Gives a grid the name and the look of a list: quiet headers, close rows, and one whole row marked.
void showAsList(QTableView *grid);

/// A read-only list of a table's rows under a search box, which finds a row as its key is typed.
///
/// The box is emptied when it gets the focus, and shows the current row's key after a move that typing did not cause.
/// A character typed in the grid starts a new search. Alt keys and Esc are left to the form.
class SearchList : public QWidget
{
    Q_OBJECT
public:
    struct Column
    {
        /// Shows a column of the table.
        Column(QString header, int width, const QString &field);
        Column(QString header, int width, std::function<QString(const Record &)> text);

        QString header;
        int width; ///< in pixels at zoom 1; the last column takes the spare room too
        std::function<QString(const Record &)> text;
    };

    struct Design
    {
        QString caption; ///< of the search box
        int boxWidth;    ///< in characters
        Tag searchOrder; ///< what typing searches by, and the list's order at first
        QList<Column> columns;
        bool arrowsLeadToGrid = false;        ///< Up and Down in the box also pass the focus to the grid
        QString deadInGrid;                   ///< characters that start no search there
        bool marksOnlyWhileSearching = false; ///< outside the box no row is marked, else a tint is left
    };

    /// Where a search ends when no key equals or follows the one sought.
    enum PastTheEnd { LastRow, NoRow };

    /// The list stands on its first row.
    SearchList(const Design &design, const Table &table);
    ~SearchList() override;

    /// Shows the table as it is after a change. The list keeps its order and, as far as the rows reach, its position.
    void setTable(const Table &table);
    /// The current row stays the current one.
    void setOrder(const Tag &order);

    /// The number of the current row in the table; nothing in an empty list, and past the end.
    std::optional<qsizetype> currentRow() const;
    std::optional<Record> current() const;

    void goToRow(qsizetype row);
    /// Goes to the first row whose key in the present order equals or follows the trimmed one given.
    void seek(const QString &key, PastTheEnd otherwise = LastRow);

    void focusGrid() { m_grid->setFocus(); }
    /// A further box with the same text and the same keys, for the form to place.
    Entry *addBox(const QString &name);

signals:
    /// Enter in a box or in the grid, or a double click on a row.
    void chosen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Rows;

    bool boxKey(Entry *box, QKeyEvent *key);
    bool gridKey(QKeyEvent *key);
    void search(const QString &text);
    void step(int by);
    void goToPosition(qsizetype position);
    void showCurrentKey();
    bool isSearching() const;
    void markCurrentRow();

    Design m_design;
    Rows *m_rows;
    QTableView *m_grid;
    QList<Entry *> m_boxes;
};
