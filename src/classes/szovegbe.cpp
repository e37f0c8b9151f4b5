/*
 * Edits a memo whose line ends are CR LF outside and single breaks inside, converting in memo()
 * and setMemo(). Typed, composed and pasted text passes through storable() before it reaches the
 * document, while text given to setMemo() does not.
 */
#include "szovegbe.h"

#include "keys.h"
#include "platform/tables/codepage.h"

#include <QMimeData>
#include <QScopedValueRollback>

Szovegbe::Szovegbe(const QString &name)
{
    setObjectName(name);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingMemo)
            emit edited();
    });
}

QString Szovegbe::memo() const
{
    // Unlike toPlainText() this keeps the no-break spaces.
    return document()->toRawText().replace(QChar::ParagraphSeparator, "\r\n").replace(QChar::LineSeparator, "\r\n");
}

void Szovegbe::setMemo(const QString &memo)
{
    // setPlainText() raises textChanged before it returns. The flag keeps edited() silent
    // meanwhile, and falls back by itself on leaving.
    const QScopedValueRollback setting(m_settingMemo, true);
    setPlainText(QString(memo).replace("\r\n", "\n"));
}

// The order of the tests matters. In a read-only memo Enter leaves from anywhere; otherwise Enter
// and Up leave only from the very start, and not with a selection, which Enter would replace. Null
// means that the key edits.
QWidget *Szovegbe::exitFor(const QKeyEvent *event) const
{
    if (event->key() == Qt::Key_Escape)
        return m_exits.escape;
    if (isEnter(event) && isReadOnly())
        return m_exits.enter;
    if (!textCursor().atStart() || textCursor().hasSelection())
        return nullptr;
    return isEnter(event) ? m_exits.enter : event->key() == Qt::Key_Up ? m_exits.up : nullptr;
}

void Szovegbe::keyPressEvent(QKeyEvent *event)
{
    if (QWidget *target = exitFor(event)) {
        target->setFocus();
    } else if (event->key() == Qt::Key_Escape && !isReadOnly()) {
        event->accept(); // or the form would close under the typist's hands
    } else if (const QString text = storable(event->text()); text != event->text()) {
        QKeyEvent replaced(event->type(), event->key(), event->modifiers(), text);
        QPlainTextEdit::keyPressEvent(&replaced);
    } else {
        QPlainTextEdit::keyPressEvent(event);
    }
}

void Szovegbe::inputMethodEvent(QInputMethodEvent *event)
{
    event->setCommitString(storable(event->commitString()), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(event);
}

void Szovegbe::insertFromMimeData(const QMimeData *source)
{
    // Word processors mark line and page breaks with control characters, which would be printed as boxes.
    QString text = storable(source->text()).replace(u'\v', u'\n').replace(u'\f', u'\n');
    // The order counts: the two breaks replaced above are white space themselves and would pass
    // this filter. Tabs and line feeds survive it.
    insertPlainText(text.removeIf([](QChar c) { return c.category() == QChar::Other_Control && !c.isSpace(); }));
    ensureCursorVisible();
}

void Szovegbe::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    emit left();
}
