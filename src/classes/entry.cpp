/*
 * Filters what is typed into a one-line box, moves the focus by key, and asks a check before the
 * user leaves. moveFocus() climbs through the parents to Form::focusNextPrevChild(), which comes
 * back to mayLeave(), so Enter, Tab and a box typed full meet the same check. For clicks,
 * Form::eventFilter() asks it.
 */
#include "entry.h"

#include "keys.h"
#include "labels.h"
#include "platform/tables/codepage.h"

#include <QKeyEvent>
#include <QValidator>

namespace {

class Filter : public QValidator
{
public:
    Filter(Entry::Kind kind, Entry *box)
        : QValidator(box)
        , m_kind(kind)
    {}

    State validate(QString &text, int &caret) const override
    {
        if (m_kind == Entry::Digits)
            return std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; }) ? Acceptable : Invalid;

        // The caret follows the cleaned length of the text before it, because cleaning can change
        // that length: toUpper() turns "ß" into "SS". It must be worked out before the text is
        // replaced.
        caret = int(filtered(text.left(caret)).size());
        text = filtered(text);
        return Acceptable;
    }

private:
    QString filtered(const QString &text) const
    {
        QString line = storable(m_kind == Entry::UpperCase ? text.toUpper() : text);
        std::ranges::replace_if(
            line, [](QChar c) { return c < u' '; }, u' ');
        return line;
    }

    Entry::Kind m_kind;
};

} // namespace

Entry::Entry(const QString &name, int length, Kind kind)
    : m_shown(length)
{
    setObjectName(name);
    setMaxLength(length);
    setValidator(new Filter(kind, this));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

Entry *Entry::showing(int characters)
{
    m_shown = characters;
    updateGeometry();
    return this;
}

void Entry::setCheck(std::function<bool()> check, const QWidget *companion)
{
    m_check = std::move(check);
    m_companion = companion;
}

bool Entry::mayLeave(const QWidget *clicked) const
{
    // For a key `clicked` is null, so neither exemption holds and the check decides. The check
    // stands last so that an exempt click never runs it.
    const bool onCompanion = m_companion && m_companion->isAncestorOf(clicked)
                             && (clicked == m_companion || !qobject_cast<const Entry *>(clicked));
    return clicked == this || onCompanion || !m_check || m_check();
}

QSize Entry::sizeHint() const
{
    return {widthFor(this, m_shown), QLineEdit::sizeHint().height()};
}

void Entry::keyPressEvent(QKeyEvent *event)
{
    if (isEnter(event) || event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
        moveFocus(event->key() != Qt::Key_Up);
        return;
    }

    const bool typed = !event->text().isEmpty() && QChar::isPrint(event->text().toUcs4().front());
    if (typed && maxLength() == 1) // typed over, wherever the caret stands
        selectAll();
    // Taken before the key is handled. With a length of 5, typing at caret 4 ends at 5 and moves
    // on, but a key pressed at caret 5 with nothing selected does not.
    const bool hadRoom = hasSelectedText() || cursorPosition() < maxLength();
    QLineEdit::keyPressEvent(event);

    const bool typedFull = typed && hadRoom && !hasSelectedText() && cursorPosition() == maxLength();
    // A slot run by the typing may have moved the focus already; moving it again would skip a
    // control.
    if (typedFull && m_leavesWhenFull && window()->focusWidget() == this)
        moveFocus();
}

void Entry::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (!movesWithinForm(event))
        return;
    if (event->reason() != Qt::MouseFocusReason && inputMask().isEmpty())
        selectAll();
    emit entered();
}

void Entry::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Hiding the form takes the focus away too, and that is not reported as leaving.
    if (movesWithinForm(event) && window()->isVisible())
        emit left();
}
