#pragma once

#include "script.h"

#include <QWidget>

#include <stdexcept>

/// Someone at the keyboard and the mouse, for a script. Keys and clicks go in at the window, as the system's do.
/// A step that cannot be taken throws std::runtime_error, which says what is on the screen instead.
class User
{
public:
    /// The window in front: the modal one, else the form opened last, else the main window.
    QWidget *form() const;
    QString formName() const { return form()->objectName(); }
    /// The name of the control that has the focus there.
    QString focus() const;

    /// A control of the window in front, by name; one that is shown is preferred.
    template <typename Widget = QWidget>
    Widget *control(const QString &name) const
    {
        if (auto *widget = qobject_cast<Widget *>(find(name)))
            return widget;
        throw failure("no such control: " + name);
    }
    /// What a box, an editor, a label or a button of that name shows.
    QString text(const QString &name) const;
    /// Whether a label, button or group of the window in front shows exactly this text.
    bool sees(const QString &text) const;

    /// The lines of the message in front, with `|` between them and without the empty ones at the end; or nothing.
    QString message() const;
    /// Reads the message in front and presses Enter on it.
    QString acknowledge();

    void press(QKeyCombination key, int times = 1);
    /// Types the text key by key; a line break by the Enter key.
    void type(const QString &text);
    /// Clicks the control of this name, or the button or page tab with this caption.
    void click(const QString &nameOrCaption);
    void click(QWidget *widget, QPoint at);
    void doubleClick(QWidget *widget, QPoint at);
    /// Clicks a box or an editor, and types over what it holds.
    void fill(const QString &name, const QString &text);
    /// Presses the close box of the window in front.
    void closeWindow();

    /// The bar, or the pad without a popup, that opens this form.
    QAction *bar(const QString &form) const;
    bool canChoose(const QString &form) const;
    void choose(const QString &form);

    void screenshot(const QString &path) const;

    /// Lets the program do this, as act() does, and then activates the window in front as a window manager would.
    void perform(std::function<void()> action);

private:
    QWidget *find(const QString &name) const;
    std::runtime_error failure(const QString &what) const;
};
