/*
 * Gives search and replace one interface to single-line boxes and multi-line editors. of() wraps a
 * control, and the other methods branch on box(), which is null for an editor. Positions count
 * characters of text(), so finding, selecting and replacing agree on them. Replacing works on the
 * current selection, so select() has to come first.
 */
#include "editable.h"

#include "platform/tables/codepage.h"

#include <QValidator>

// Any other widget, and a null pointer, gives an empty optional.
std::optional<Editable> Editable::of(QWidget *control)
{
    if (auto *box = qobject_cast<QLineEdit *>(control))
        return Editable(box);
    if (auto *editor = qobject_cast<QPlainTextEdit *>(control))
        return Editable(editor);
    return {};
}

QLineEdit *Editable::box() const
{
    return std::holds_alternative<QLineEdit *>(m_control) ? std::get<QLineEdit *>(m_control) : nullptr;
}

bool Editable::isReadOnly() const
{
    return visit([](auto *control) { return control->isReadOnly(); });
}

bool Editable::canUndo() const
{
    return box() ? box()->isUndoAvailable() : editor()->document()->isUndoAvailable();
}

bool Editable::canRedo() const
{
    return box() ? box()->isRedoAvailable() : editor()->document()->isRedoAvailable();
}

QString Editable::text() const
{
    // The raw text keeps the paragraph separators that a cursor's selectedText() also returns, so
    // the two can be compared.
    return box() ? box()->displayText() : editor()->document()->toRawText();
}

QString Editable::selectedText() const
{
    return box() ? box()->selectedText() : editor()->textCursor().selectedText();
}

int Editable::selectionEnd() const
{
    // Without a selection QLineEdit reports -1, and the caret position wins.
    return box() ? std::max(box()->selectionEnd(), box()->cursorPosition()) : editor()->textCursor().selectionEnd();
}

QRect Editable::caretLine() const
{
    if (box())
        return {box()->mapToGlobal(QPoint()), box()->size()};
    const QRect caret = editor()->cursorRect();
    return {editor()->viewport()->mapToGlobal(QPoint(0, caret.top())), QSize(editor()->width(), caret.height())};
}

void Editable::select(qsizetype start, qsizetype length) const
{
    if (box())
        return box()->setSelection(int(start), int(length));
    QTextCursor cursor = editor()->textCursor();
    cursor.setPosition(int(start));
    cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
    editor()->setTextCursor(cursor);
}

bool Editable::find(const QString &what, Qt::CaseSensitivity cases) const
{
    // Starts behind the selection, so repeated calls step through the matches, then wraps to the
    // start. A sole match is found again.
    qsizetype at = text().indexOf(what, selectionEnd(), cases);
    if (at < 0)
        at = text().indexOf(what, 0, cases);
    if (at >= 0)
        select(at, what.size());
    return at >= 0;
}

int Editable::count(const QString &what, Qt::CaseSensitivity cases) const
{
    // QString::count() would count occurrences that overlap, of which only one can be replaced.
    return int(text().split(what, Qt::KeepEmptyParts, cases).size()) - 1;
}

bool Editable::replaceSelection(const QString &with) const
{
    const QString replacement = storable(with);
    if (!box()) {
        editor()->insertPlainText(replacement);
        return true;
    }

    // Builds the outcome first, because insert() itself would cut or drop a text that does not fit
    // without saying so. With nothing selected the replacement goes in at the caret.
    QString result = text().replace(selectionEnd() - selectedText().size(), selectedText().size(), replacement);
    int caret = 0;
    const bool refused = box()->validator() && box()->validator()->validate(result, caret) == QValidator::Invalid;
    if (refused || result.size() > box()->maxLength())
        return false;
    box()->insert(replacement);
    return true;
}

bool Editable::replaceAll(const QString &what, const QString &with, Qt::CaseSensitivity cases) const
{
    const QString whole = text();
    const qsizetype start = whole.indexOf(what, 0, cases);
    // Nothing to replace counts as success.
    if (start < 0)
        return true;
    // One span from the first match to the last is replaced in a single insertion. In "a-b-c" with
    // "-" replaced by "+", the start is 1 and the length 3 + 1 - 1 = 3, so "-b-" becomes "+b+". If
    // the box refuses, its text is unchanged and the span stays selected.
    const qsizetype length = whole.lastIndexOf(what, -1, cases) + what.size() - start;
    select(start, length);
    return replaceSelection(whole.sliced(start, length).replace(what, with, cases));
}
