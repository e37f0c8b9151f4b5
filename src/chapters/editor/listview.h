#pragma once

#include "pageview.h"

#include <QFrame>

class QScrollBar;

namespace chapter {

class FieldBox;

/// A list as a grid of boxes. It has a fixed number of lines, through which the rows scroll.
/// A cell is named by its table, its line and its column: "bankok.1.nev".
class ListView : public QFrame
{
    Q_OBJECT
public:
    ListView(const Draft &draft, const List &list, PageView::Host host);

    void refresh();
    /// Where Up leads from the first cell, and Enter with the caret at its start. Null to stay.
    void setExits(QWidget *up, QWidget *enter);

protected:
    void focusInEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QWidget *cell(int line, int column);
    void routeKeys(FieldBox *box, int line, int column);
    void pressEnter(FieldBox *box, int row, int column);
    /// Moves to a row, which is added when it is the one behind the last. False when there is none.
    bool moveTo(int row, int column);
    int rowOn(int line) const;

    const Draft &m_draft;
    const List &m_list;
    PageView::Host m_host;

    QList<QWidgetList> m_lines;
    QScrollBar *m_scroll;
    QList<int> m_editable; ///< the columns that take the focus
    int m_lastBox = 0;     ///< the last of them that is typed into
    int m_rowCount = 0;
    QWidget *m_up = nullptr;
    QWidget *m_enter = nullptr;
};

} // namespace chapter
