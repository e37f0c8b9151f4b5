#pragma once

#include <QLineEdit>

#include <functional>

/// A one-line entry box. Enter and Down lead to the next control, Up to the previous one, and a box typed full hands
/// the focus on by itself. It holds only what a table can store.
class Entry : public QLineEdit
{
    Q_OBJECT
public:
    enum Kind { Text, UpperCase, Digits };

    Entry(const QString &name, int length, Kind kind = Text);

    /// Makes the box narrower or wider than its length.
    Entry *showing(int characters);
    /// Typed full, it keeps the focus.
    void stayingWhenFull() { m_leavesWhenFull = false; }

    /// The check is asked before the user takes the focus away, by key or by mouse; false keeps the focus here.
    /// It may show a message. A click on `companion`, or within it and not on a box, is let through unchecked.
    void setCheck(std::function<bool()> check, const QWidget *companion = nullptr);
    bool mayLeave(const QWidget *clicked = nullptr) const;

    /// Moves the focus as Tab or Shift+Tab does.
    void moveFocus(bool forward = true) { focusNextPrevChild(forward); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    /// The focus has come from, or gone to, another control of the form. Another window taking it is neither.
    void entered();
    void left();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_shown;
    bool m_leavesWhenFull = true;
    std::function<bool()> m_check;
    const QWidget *m_companion = nullptr;
};
