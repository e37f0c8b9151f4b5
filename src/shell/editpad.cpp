/*
 * Fills an editing popup with bars that act on the text control that last held the focus in a
 * modeless form. Each bar pairs a condition with an action. The condition is checked when the
 * popup opens, to grey the bar, and again when the bar is triggered, because its key works without
 * the popup being shown. The control is looked up afresh each time, and the form is activated
 * again afterwards.
 */
#include "editpad.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace {

bool always(const Editable &)
{
    return true;
}

bool isWritable(const Editable &text)
{
    return !text.isReadOnly();
}

bool canCopy(const Editable &text)
{
    return !text.selectedText().isEmpty();
}

bool canCut(const Editable &text)
{
    return isWritable(text) && canCopy(text);
}

bool canPaste(const Editable &text)
{
    // Only text counts: a clipboard that holds just a picture gives an empty string.
    return isWritable(text) && !QApplication::clipboard()->text().isEmpty();
}

// The function takes its control as `auto *`, so one lambda serves controls of different types.
auto onControl(auto function)
{
    return [function](Editable text) { text.visit(function); };
}

} // namespace

EditPad::EditPad(QMenu *popup)
    : QObject(popup)
    , m_popup(popup)
{
    using Qt::CTRL;
    // clang-format off
    addBar("&Visszavonás", CTRL | Qt::Key_Z, &Editable::canUndo, onControl([](auto *c) { c->undo(); }));
    m_formKeys << addBar("Vi&sszaállítás", CTRL | Qt::Key_Y, &Editable::canRedo, onControl([](auto *c) { c->redo(); }));
    popup->addSeparator();
    addBar("&Kivágás", CTRL | Qt::Key_X, canCut, onControl([](auto *c) { c->cut(); }));
    addBar("&Másolás", CTRL | Qt::Key_C, canCopy, onControl([](auto *c) { c->copy(); }));
    addBar("&Beillesztés", CTRL | Qt::Key_V, canPaste, onControl([](auto *c) { c->paste(); }));
    // Deleting is replacing the selection with nothing, so it needs the same condition as cutting.
    // It has no shortcut here.
    addBar("&Törlés", {}, canCut, [](Editable text) { text.replaceSelection({}); });
    popup->addSeparator();
    addBar("M&indent kijelöl", CTRL | Qt::Key_A, always, onControl([](auto *c) { c->selectAll(); }));
    popup->addSeparator();
    m_formKeys << addBar("K&eresés...", CTRL | Qt::Key_I, always, [this](Editable text) { find(FindForm::Find, text); });
    m_formKeys << addBar("&Csere...", CTRL | Qt::Key_H, isWritable, [this](Editable text) { find(FindForm::Replace, text); });
    // clang-format on

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *focused) {
        // A focus that goes nowhere, to another kind of window or to a modal form leaves m_form as
        // it was, so the find form does not become its own target.
        if (auto *form = focused ? qobject_cast<Form *>(focused->window()) : nullptr; form && !form->isModal())
            m_form = form;
    });
    // Queued, because by the time it runs the popup of the next pad may be open, which
    // giveFocusBack checks for.
    connect(popup, &QMenu::aboutToHide, this, &EditPad::giveFocusBack, Qt::QueuedConnection);
}

QAction *EditPad::addBar(const QString &caption, const QKeySequence &key, const Condition &applies,
                         const std::function<void(Editable)> &action)
{
    QAction *bar = m_popup->addAction(caption);
    bar->setShortcut(key);

    // A bar is greyed only while it can be seen, since a disabled one would not answer its key later.
    connect(m_popup, &QMenu::aboutToShow, bar, [=, this] { bar->setEnabled(target() && applies(*target())); });
    connect(m_popup, &QMenu::aboutToHide, bar, [bar] { bar->setEnabled(true); });

    const auto perform = [=, this] {
        if (const std::optional<Editable> text = target(); text && applies(*text))
            action(*text);
        // Runs even when the condition failed, since opening the menu has already taken the focus
        // away.
        giveFocusBack();
    };
    connect(bar, &QAction::triggered, this, perform, Qt::QueuedConnection);
    return bar;
}

std::optional<Editable> EditPad::target() const
{
    // focusWidget() still names the form's inner control while its window is inactive, as it is
    // after a click on the menu bar.
    return Editable::of(m_form && m_form->isVisible() ? m_form->focusWidget() : nullptr);
}

void EditPad::find(FindForm::Purpose purpose, Editable target)
{
    FindForm(m_form->shownOn(), purpose, target, m_search).run();
}

void EditPad::giveFocusBack()
{
    // The user may have moved on to the next pad.
    if (m_form && m_form->isVisible() && !QApplication::activePopupWidget() && !QApplication::activeModalWidget())
        m_form->activateWindow();
}
