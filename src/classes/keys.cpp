/*
 * Binds a key to an action on one widget through an event filter, and holds the tests for Enter
 * and for focus changes that the form's controls share.
 */
#include "keys.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

class KeyRule : public QObject
{
public:
    KeyRule(QWidget *widget, QKeyCombination key, std::function<void()> action)
        : QObject(widget)
        , m_key(key)
        , m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::Key code = isEnter(key) ? Qt::Key_Return : Qt::Key(key->key());
        // The keypad flag is dropped so that the keypad's Enter matches Qt::Key_Return; the other
        // modifiers must match exactly.
        if (QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, code) != m_key)
            return false;

        // Accepting the ShortcutOverride keeps a shortcut on the same key from firing. Qt then
        // sends the KeyPress, and only that runs the action, so it runs once.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            m_action();
        return true;
    }

private:
    QKeyCombination m_key;
    std::function<void()> m_action;
};

} // namespace

bool isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

void onKey(QWidget *widget, QKeyCombination key, std::function<void()> action)
{
    // The widget owns the rule as its parent, so the rule lives exactly as long as the widget
    // needs it.
    new KeyRule(widget, key, std::move(action));
}

bool movesWithinForm(const QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}
