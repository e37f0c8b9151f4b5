/*
 * Makes the push buttons and check boxes that the forms share. The named factories go through
 * ures(), and Button's setters return the button itself so that they can be chained. A mouse
 * click, Enter and the Alt key all end in the clicked signal, which runs the action given at
 * construction. The widgets are made without a parent, so whoever calls a factory has to place
 * them in one.
 */
#include "buttons.h"

#include "entry.h"
#include "keys.h"
#include "layout.h"
#include "look.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcutEvent>

Button::Button(const QString &name, const QString &caption, Action action)
    : QPushButton(caption)
{
    setObjectName(name);
    // Otherwise a dialog could press this button for an Enter typed in another of its controls.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, std::move(action));
}

Button *Button::outOfTabOrder()
{
    // Without the Tab flag, event() also leaves the focus where it is when the Alt key presses the
    // button.
    setFocusPolicy(Qt::ClickFocus);
    return this;
}

Button *Button::plain()
{
    m_showsFocus = false;
    return this;
}

Button *Button::withPicture(const QString &name)
{
    setIcon(picture(name));
    return this;
}

Button *Button::withTooltip(const QString &text)
{
    setToolTip(text);
    return this;
}

QSize Button::sizeHint() const
{
    const int line = fontMetrics().height();
    // At least 1.8 text lines high: a line of 20 pixels gives 36. Multiplying before dividing
    // keeps the integer result from dropping to one line.
    return {QPushButton::sizeHint().width() + line, std::max(QPushButton::sizeHint().height(), line * 9 / 5)};
}

bool Button::event(QEvent *event)
{
    // Qt would only show the button pressed for a moment, and then press it with the focus still in the box.
    const auto *shortcut = event->type() == QEvent::Shortcut ? static_cast<QShortcutEvent *>(event) : nullptr;
    // A key shared by several buttons, another button's key and a disabled button are left to Qt.
    if (!shortcut || shortcut->isAmbiguous() || shortcut->key() != this->shortcut() || !isEnabled())
        return QPushButton::event(event);
    const auto *box = qobject_cast<const Entry *>(QApplication::focusWidget());
    // A refusal ends the event here: the action does not run and the focus stays in the box. A
    // hidden or disabled box is not asked, since the user could not correct it.
    if (box && box->isVisible() && box->isEnabled() && !box->mayLeave(this))
        return true;
    // The focus moves before the click, so the action finds the box already left. Should leaving
    // it disable this button, click() does nothing.
    if (focusPolicy() & Qt::TabFocus)
        setFocus(Qt::ShortcutFocusReason);
    click();
    return true;
}

void Button::focusInEvent(QFocusEvent *event)
{
    if (m_showsFocus)
        setTextColour(this, colours::red);
    QPushButton::focusInEvent(event);
}

void Button::focusOutEvent(QFocusEvent *event)
{
    setTextColour(this, colours::black);
    QPushButton::focusOutEvent(event);
}

void Button::keyPressEvent(QKeyEvent *event)
{
    // With autoDefault off, QPushButton itself does not act on Enter; Space still goes to it.
    if (isEnter(event))
        click();
    else
        QPushButton::keyPressEvent(event);
}

Button *ures(const QString &name, const QString &caption, Action action)
{
    return new Button(name, caption, std::move(action));
}

Button *kilep(Action action)
{
    return ures("kilep", "Kilép", std::move(action))->withPicture("close.bmp")->withTooltip("Kilépés");
}

Button *mentes(Action action)
{
    Button *button = ures("mentes", "&Mentés", std::move(action))->withPicture("save.bmp")->withTooltip("Mentés");
    button->setStatusTip("Adatok mentése");
    return button;
}

Button *nykep(Action action)
{
    return ures("nykep", "Nyomtatási kép", std::move(action))->withPicture("preview.bmp");
}

Button *nyomtat(const QString &name, const QString &caption, Action action)
{
    return ures(name, caption, std::move(action))->withPicture("print.bmp")->withTooltip("Nyomtatás");
}

Button *alap(const QString &name, const QString &caption, Action action)
{
    return ures(name, caption, std::move(action))->outOfTabOrder()->withTooltip("Alapértelmezett szöveg visszatöltése");
}

Container *framed(Button *button)
{
    auto *container = new Container;
    ui::fill(container, button, 2);
    return container;
}

QCheckBox *val(const QString &name, const QString &caption)
{
    auto *box = new QCheckBox(caption);
    box->setObjectName(name);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}

QCheckBox *tick(const QString &name, const QString &caption)
{
    QCheckBox *box = val(name, caption);
    // Replaces the click-only focus that val() sets.
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

TickBoxes::TickBoxes(const QString &prefix, const QStringList &captions)
{
    for (const QString &caption : captions) {
        // The size is read before the new box is appended, so the first is PREFIX1. The list holds
        // plain pointers and does not own the boxes.
        QCheckBox *box = m_boxes.emplace_back(tick(prefix + QString::number(m_boxes.size() + 1), caption));
        QObject::connect(box, &QCheckBox::toggled, box, [box](bool isTicked) { setBold(box, isTicked); });
    }
}

QList<ui::Item> TickBoxes::items() const
{
    return {m_boxes.begin(), m_boxes.end()};
}

void TickBoxes::tickAll(bool isTicked)
{
    // setChecked() emits toggled for boxes that change, which keeps their bold type in step.
    for (QCheckBox *box : std::as_const(m_boxes))
        box->setChecked(isTicked);
}

QList<int> TickBoxes::ticked() const
{
    QList<int> numbers;
    for (qsizetype index = 0; index < m_boxes.size(); ++index) {
        // With the first and third box ticked the result is 1, 3.
        if (m_boxes[index]->isChecked())
            numbers.append(int(index) + 1);
    }
    return numbers;
}
