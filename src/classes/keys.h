#pragma once

#include <QKeyCombination>

#include <functional>

class QFocusEvent;
class QKeyEvent;
class QWidget;

/// Either of the two Enter keys.
bool isEnter(const QKeyEvent *event);

/// Gives a key a meaning of its own while the widget has the focus. Qt::Key_Return stands for both Enter keys.
void onKey(QWidget *widget, QKeyCombination key, std::function<void()> action);

/// Whether the focus moves within its form. It does not when the window is deactivated or a menu pops up.
bool movesWithinForm(const QFocusEvent *event);
