/*
 * Shows the rows of a list through a grid of cells that is built once; scrolling changes which row
 * a line stands for, not the widgets. Values come from the draft in refresh(), which the scroll
 * bar triggers as well. Edits go the other way as rules handed to the host, since the draft is
 * only read here, and a change shows once refresh() has run again.
 */
#include "listview.h"

#include "classes/buttons.h"
#include "classes/keys.h"
#include "fieldbox.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace chapter {

namespace {

template <typename Widget>
Widget *keepingItsPlace(Widget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    // Hidden cells keep their space, so the grid stays the same size however few rows there are.
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

} // namespace

ListView::ListView(const Draft &draft, const List &list, PageView::Host host)
    : m_draft(draft)
    , m_list(list)
    , m_host(std::move(host))
    , m_scroll(keepingItsPlace(new QScrollBar))
{
    using namespace ui;

    setObjectName(list.table);
    setFrameShape(StyledPanel);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    QList<Items> grid(1 + list.lines);
    m_lines.resize(list.lines);
    for (int column = 0; column < list.columns.size(); ++column) {
        grid[0].append(Item(alcim(list.columns[column].heading)).aligned(Qt::AlignHCenter));
        for (int line = 0; line < list.lines; ++line) {
            m_lines[line].append(keepingItsPlace(cell(line, column)));
            grid[1 + line].append(Item(m_lines[line].last()).aligned(Qt::AlignHCenter));
        }
        if (!list.columns[column].box.isReadOnly)
            m_editable.append(column);
    }
    fill(this, Row({Grid(grid, 3), m_scroll}, 4), 6);

    m_scroll->setPageStep(list.lines);
    connect(m_scroll, &QScrollBar::valueChanged, this, &ListView::refresh);
}

QWidget *ListView::cell(int line, int column)
{
    const chapter::Box &declared = m_list.columns[column].box;
    const QString name = QString("%1.%2.%3").arg(m_list.table).arg(line + 1).arg(declared.field);
    const Field &field = *m_draft.in().table(m_list.table).field(declared.field);
    // The row is worked out when the rule runs, since a line stands for another row after each
    // scroll.
    const auto storing = [=, this, &declared](const Value &value) -> Rule {
        return [=, this, &declared](Draft &draft) { draft.setCell(m_list, rowOn(line), declared.field, value); };
    };

    if (declared.isReadOnly)
        return new Leir(name, field.width);

    if (field.type == Field::Logical) {
        QCheckBox *tick = val(name, {});
        tick->setFocusPolicy(Qt::StrongFocus);
        connect(tick, &QCheckBox::clicked, this, [=, this](bool ticked) { m_host.perform(storing(ticked)); });
        return tick;
    }

    auto *box = new FieldBox(name, field, declared);
    box->stayingWhenFull();
    connect(box, &Entry::textEdited, this, [=, this] { m_host.performTyping(storing(*box->value())); });
    connect(box, &Entry::left, this, [this] { m_host.performLeaving({}); });
    connect(box, &Entry::entered, this, [box, selects = declared.selectsOnEntry || field.type == Field::Numeric] {
        selects ? box->selectAll() : box->setCursorPosition(0);
    });
    routeKeys(box, line, column);
    m_lastBox = column;
    return box;
}

void ListView::routeKeys(FieldBox *box, int line, int column)
{
    onKey(box, Qt::Key_Return, [=, this] { pressEnter(box, rowOn(line), column); });
    onKey(box, Qt::Key_Down, [=, this] { moveTo(rowOn(line) + 1, column); });
    onKey(box, Qt::Key_Up, [=, this] {
        if (!moveTo(rowOn(line) - 1, column) && column == m_editable.first() && m_up)
            m_up->setFocus();
    });
}

// Enter at the start of the first cell leaves the list. In the last typed column it goes on to the
// next row, which moveTo() adds behind the last; in a list of one column this holds from the
// second row on. Otherwise, or when no row follows, the focus moves to the next control.
void ListView::pressEnter(FieldBox *box, int row, int column)
{
    // After selectAll() the caret stands at the end, so the start of the selection is what counts.
    const bool atStart = (box->hasSelectedText() ? box->selectionStart() : box->cursorPosition()) == 0;
    const bool endsRow = column == m_lastBox && (row > 0 || m_list.columns.size() > 1);
    if (row == 0 && column == m_editable.first() && atStart)
        m_enter->setFocus();
    else if (!endsRow || !moveTo(row + 1, m_editable.first()))
        box->moveFocus();
}

bool ListView::moveTo(int row, int column)
{
    // m_rowCount changes in refresh() alone, so the new row is reached only if the host has
    // refreshed the list within perform().
    if (row == m_rowCount)
        m_host.perform([this](Draft &draft) { draft.addRow(m_list); });
    if (row < 0 || row >= m_rowCount)
        return false;

    // The same box may come to show another row; it is left first, so that it is entered anew.
    if (QWidget *current = focusWidget())
        current->clearFocus();
    // Scrolls no further than needed: with 5 lines at 0, row 5 gives clamp(0, 1, 5) = 1 and so the
    // bottom line. The change of value refreshes the cells before one takes the focus.
    m_scroll->setValue(std::clamp(m_scroll->value(), row - m_list.lines + 1, row));
    m_lines[row - m_scroll->value()][column]->setFocus();
    return true;
}

int ListView::rowOn(int line) const
{
    return m_scroll->value() + line;
}

void ListView::refresh()
{
    const QList<Record> rows = m_draft.rows(m_list);
    // Rows that come or go while the focus is elsewhere send the list back to its top.
    const bool changedByRule = rows.size() != m_rowCount && !isAncestorOf(window()->focusWidget());
    // Set before the scroll bar changes, because setMaximum() may lower the value and so call
    // refresh() again from within.
    m_rowCount = int(rows.size());
    m_scroll->setMaximum(std::max(m_rowCount - m_list.lines, 0));
    m_scroll->setVisible(m_rowCount > m_list.lines);
    if (changedByRule)
        m_scroll->setValue(0);

    for (int line = 0; line < m_list.lines; ++line) {
        for (int column = 0; column < m_list.columns.size(); ++column) {
            QWidget *shown = m_lines[line][column];
            shown->setVisible(rowOn(line) < m_rowCount);
            // A line behind the last row has no record to read. isHidden() tells just that,
            // whether or not the page itself is in sight.
            if (shown->isHidden())
                continue;
            const Value value = rows[rowOn(line)].value(m_list.columns[column].box.field);
            if (auto *tick = qobject_cast<QCheckBox *>(shown))
                tick->setChecked(value.flag());
            else if (auto *readOnly = qobject_cast<Leir *>(shown))
                readOnly->display(value.text());
            else
                static_cast<FieldBox *>(shown)->display(value);
        }
    }
}

void ListView::setExits(QWidget *up, QWidget *enter)
{
    m_up = up;
    m_enter = enter;
}

void ListView::focusInEvent(QFocusEvent *)
{
    if (m_rowCount == 0) {
        m_enter->setFocus();
    } else {
        m_scroll->setValue(0);
        m_lines[0][m_editable.first()]->setFocus();
    }
}

/// Tab reaches the rows that are scrolled out of sight too.
bool ListView::focusNextPrevChild(bool next)
{
    // With 5 lines scrolled to 0, rowOn(5) is row 5, the first one below the grid; rowOn(-1) is
    // the one just above it.
    if (next && focusWidget() == m_lines.last()[m_editable.last()] && rowOn(m_list.lines) < m_rowCount)
        return moveTo(rowOn(m_list.lines), m_editable.first());
    if (!next && focusWidget() == m_lines.first()[m_editable.first()] && rowOn(0) > 0)
        return moveTo(rowOn(-1), m_editable.last());
    return QFrame::focusNextPrevChild(next);
}

void ListView::showEvent(QShowEvent *event)
{
    // Turning to the page starts at the top; a show that comes from the window system, as after
    // minimising, keeps the place.
    if (!event->spontaneous())
        m_scroll->setValue(0);
}

void ListView::wheelEvent(QWheelEvent *event)
{
    m_scroll->setValue(m_scroll->value() - event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep);
}

} // namespace chapter
