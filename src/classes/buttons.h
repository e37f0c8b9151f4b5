#pragma once

#include "labels.h"
#include "layout.h"

#include <QCheckBox>
#include <QPushButton>

#include <functional>

using Action = std::function<void()>;

/// A push button. Its caption is red while it has the focus, and Enter presses it. Its Alt key, the letter after a `&`
/// in its caption, presses it as a click does: the box being left is asked first.
class Button : public QPushButton
{
    Q_OBJECT
public:
    Button(const QString &name, const QString &caption, Action action);

    /// Tab passes it over; the mouse and explicit focus moves still reach it.
    Button *outOfTabOrder();
    /// Its caption stays black.
    Button *plain();
    Button *withPicture(const QString &name);
    Button *withTooltip(const QString &text);

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_showsFocus = true;
};

/// The general button (on the print and import forms it is called `nyomo`).
Button *ures(const QString &name, const QString &caption, Action action);
/// "Kilép"
Button *kilep(Action action);
/// "Mentés", with Alt+M
Button *mentes(Action action);
/// "Nyomtatási kép"
Button *nykep(Action action);
/// A button that prints, with the printer's picture.
Button *nyomtat(const QString &name, const QString &caption, Action action);
/// A text button of a chapter page.
Button *alap(const QString &name, const QString &caption, Action action);

/// The button in a container of its own, as the print and document forms have theirs.
Container *framed(Button *button);

/// An answer's check box, outside the tab order.
QCheckBox *val(const QString &name, const QString &caption);
/// A check box that chooses what a form hands out, in the tab order.
QCheckBox *tick(const QString &name, const QString &caption);

/// Tick boxes named PREFIX1, PREFIX2 and so on, each bold while it is ticked, that choose what a form hands out.
class TickBoxes
{
public:
    TickBoxes(const QString &prefix, const QStringList &captions);

    /// The boxes, to be laid out in their order.
    QList<ui::Item> items() const;
    void tickAll(bool isTicked);
    /// The numbers of the ticked boxes, counted from 1.
    QList<int> ticked() const;

private:
    QList<QCheckBox *> m_boxes;
};
