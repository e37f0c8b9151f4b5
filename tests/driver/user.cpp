/*
 * Turns a script's steps into synthetic key and mouse events for the program's windows. Lookups
 * begin at the window that frontWindow() picks at that moment, so a step follows whatever dialog
 * the one before it opened or closed. Input goes through perform(), which waits in act() until the
 * program is idle and then activates the front window. Since act() switches stacks, these input
 * steps work only from within a running script.
 */
#include "user.h"

#include "shell/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>

namespace {

MainWindow *mainWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *main = qobject_cast<MainWindow *>(window))
            return main;
    }
    return nullptr;
}

QWidget *frontWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    QWidget *front = mainWindow();
    if (front) {
        // The list is taken once from the main window, so reassigning `front` does not disturb the
        // loop. The last visible dialog in the list wins.
        for (QDialog *form : front->findChildren<QDialog *>()) {
            if (form->isVisible())
                front = form;
        }
    }
    return front;
}

/// A button's caption without the `&` that marks its Alt key.
QString withoutAltKey(const QString &caption)
{
    QString shown;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        // Skips the mark and takes the next character as it is: `&Save && exit` gives `Save &
        // exit`. An `&` at the very end has nothing to mark and stays.
        if (caption[at] == u'&' && at + 1 < caption.size())
            ++at;
        shown += caption[at];
    }
    return shown;
}

/// Captions that are too long for one line have been broken at their blanks.
QString shownBy(const QWidget *widget)
{
    if (const auto *editor = qobject_cast<const QPlainTextEdit *>(widget))
        return editor->toPlainText();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    // Labels, line edits and buttons all have a `text` property; a widget without one gives an
    // empty string.
    const QString text = widget->property("text").toString().replace(u'\n', u' ');
    return qobject_cast<const QAbstractButton *>(widget) ? withoutAltKey(text) : text;
}

} // namespace

QWidget *User::form() const
{
    if (QWidget *front = frontWindow())
        return front;
    throw std::runtime_error("no window is open");
}

QString User::focus() const
{
    const QWidget *focused = form()->focusWidget();
    return focused ? focused->objectName() : QString();
}

QWidget *User::find(const QString &name) const
{
    const QList<QWidget *> named = form()->findChildren<QWidget *>(name);
    const auto shown = std::ranges::find_if(named, &QWidget::isVisible);
    // Without a visible match the first hidden one is returned, and null when the name is unknown,
    // so callers must check both.
    return shown == named.end() ? named.value(0) : *shown;
}

QString User::text(const QString &name) const
{
    return shownBy(control(name));
}

bool User::sees(const QString &text) const
{
    return std::ranges::any_of(form()->findChildren<QWidget *>(),
                               [&](const QWidget *widget) { return widget->isVisible() && shownBy(widget) == text; });
}

QString User::message() const
{
    const QWidget *front = QApplication::activeModalWidget();
    if (const auto *box = qobject_cast<const QMessageBox *>(front))
        return box->text();

    QStringList lines;
    for (const QLabel *line : front ? front->findChildren<QLabel *>("line") : QList<QLabel *>())
        lines.append(shownBy(line));
    // Only trailing blanks go: the lines `A`, blank, `B`, blank give `A||B`. An empty list ends
    // the loop too.
    while (lines.endsWith(""))
        lines.removeLast();
    return lines.join(u'|');
}

QString User::acknowledge()
{
    // Read before the key press, which may close the message.
    const QString lines = message();
    if (lines.isEmpty())
        throw failure("no message is shown");
    press(Qt::Key_Return);
    return lines;
}

void User::press(QKeyCombination key, int times)
{
    for (int i = 0; i < times; ++i) {
        // Looked up anew for each key, because the one before may have opened or closed a window.
        QWindow *window = form()->windowHandle();
        perform([=] { QTest::keyClick(window, key.key(), key.keyboardModifiers()); });
    }
}

void User::type(const QString &text)
{
    for (const QChar character : text) {
        QWindow *window = form()->windowHandle();
        // A line break is typed with the Enter key, as a typist does; the character itself is no key's text.
        const bool lineBreak = character == u'\n';
        // The key code comes from the upper-case letter, while the text keeps the case: `a` is
        // sent as Key_A with the text `a`, and no Shift is involved.
        const auto key = lineBreak ? Qt::Key_Return : Qt::Key(character.toUpper().unicode());
        const QString typed = lineBreak ? QString("\r") : QString(character);
        perform([=] { QTest::sendKeyEvent(QTest::Click, window, key, typed, Qt::NoModifier); });
    }
}

void User::click(const QString &nameOrCaption)
{
    QWidget *target = find(nameOrCaption);
    for (QAbstractButton *button : form()->findChildren<QAbstractButton *>()) {
        // A control found by name takes precedence; otherwise the first visible button with the
        // caption is taken, and later ones are ignored.
        if (!target && button->isVisible() && shownBy(button) == nameOrCaption)
            target = button;
    }
    if (target) {
        // A check box or an option answers only on its mark and its caption.
        const bool atItsMark = qobject_cast<QAbstractButton *>(target);
        return click(target, atItsMark ? QPoint(8, target->height() / 2) : target->rect().center());
    }

    for (QTabBar *tabs : form()->findChildren<QTabBar *>()) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->tabText(tab) == nameOrCaption)
                return click(tabs, tabs->tabRect(tab).center());
        }
    }
    throw failure("nothing to click: " + nameOrCaption);
}

void User::click(QWidget *widget, QPoint at)
{
    // find() can return a hidden control, which is refused here, since a user could not click it.
    if (!widget->isVisible())
        throw failure("hidden: " + widget->objectName());
    QWindow *window = widget->window()->windowHandle();
    // The event goes to the top-level window, so the point has to be in that window's coordinates.
    const QPoint inWindow = widget->mapTo(widget->window(), at);
    perform([=] { QTest::mouseClick(window, Qt::LeftButton, {}, inWindow); });
}

void User::doubleClick(QWidget *widget, QPoint at)
{
    QWindow *window = widget->window()->windowHandle();
    const QPoint inWindow = widget->mapTo(widget->window(), at);
    perform([=] { QTest::mouseDClick(window, Qt::LeftButton, {}, inWindow); });
}

void User::fill(const QString &name, const QString &text)
{
    click(name);
    // A disabled control does not take the focus, and the keys that follow would then land in
    // another one.
    if (focus() != name)
        throw failure("cannot get into " + name);
    press(Qt::CTRL | Qt::Key_A);
    // Typing replaces the selection, but an empty text types nothing, so the old content needs a
    // Delete.
    if (text.isEmpty())
        press(Qt::Key_Delete);
    type(text);
}

void User::closeWindow()
{
    QWindow *window = form()->windowHandle();
    perform([=] {
        QCloseEvent fromTheSystem;
        QSpontaneKeyEvent::setSpontaneous(&fromTheSystem);
        // Calls notify() directly, because sendEvent() would clear the spontaneous mark set above.
        qApp->notify(window, &fromTheSystem);
    });
}

QAction *User::bar(const QString &form) const
{
    if (QAction *action = mainWindow() ? mainWindow()->findChild<QAction *>(form) : nullptr)
        return action;
    throw failure("no menu bar opens " + form);
}

bool User::canChoose(const QString &form) const
{
    const QAction *action = bar(form);
    const auto *popup = qobject_cast<QMenu *>(action->parent());
    // An action in a popup also needs the popup itself to be enabled, and a modal window blocks
    // the whole menu.
    return action->isEnabled() && (!popup || popup->menuAction()->isEnabled()) && !QApplication::activeModalWidget();
}

void User::choose(const QString &form)
{
    if (!canChoose(form))
        throw failure("the menu does not offer " + form);
    perform([action = bar(form)] { action->trigger(); });
}

void User::screenshot(const QString &path) const
{
    form()->grab().save(path);
}

// When the action shows a modal dialog, this returns while the action is still running. Actions
// therefore capture by value, as references to the caller's locals would dangle.
void User::perform(std::function<void()> action)
{
    act(std::move(action));
    // Coming to the front may bring up a message, which then has to come to the front in its turn.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QWidget *front = frontWindow();
        if (!front || !front->isVisible() || QApplication::activeWindow() == front || QApplication::activePopupWidget())
            return;
        act([front] { front->activateWindow(); });
    }
}

std::runtime_error User::failure(const QString &what) const
{
    // Uses frontWindow() and not form(), which would throw an error of its own when no window is
    // open.
    const QWidget *front = frontWindow();
    const QString shown = front ? front->objectName() + " " + message() : "nothing";
    return std::runtime_error((what + "; in front: " + shown).toStdString());
}
