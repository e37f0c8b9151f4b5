#pragma once

#include "programtest.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

/// A form of whatever controls a test wants to try.
class SampleForm : public Sform
{
public:
    SampleForm(const Screen &screen, const ui::Item &content)
        : Sform(screen, "sample")
    {
        setContent(content);
    }

    using Sform::adopt;
};

/// A test of a program that has no forms but those which the test gives it.
class ShellTest : public ProgramTest
{
protected:
    /// Starts the edition with these forms alone.
    void start(Assembly assembly = zentavir24(), const Forms &forms = {})
    {
        assembly.forms = forms;
        user.start(assembly, folder);
        while (QApplication::activeModalWidget()) // what a first start has to tell
            user.press(Qt::Key_Escape);
    }

    /// Opens a modeless form of these controls, in the program that runs or else in the 2024 edition.
    SampleForm *show(const ui::Item &content)
    {
        if (!user.isRunning())
            start();
        auto *form = new SampleForm(program().screen(), content);
        user.perform([form] { form->present(); });
        return form;
    }

    void paste(const QString &text)
    {
        QApplication::clipboard()->setText(text);
        user.press(Qt::CTRL | Qt::Key_V);
    }

    /// Sends one key that gives this text, which may be more than one QChar.
    void strike(const QString &text)
    {
        user.perform([&] {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            QApplication::sendEvent(user.form()->focusWidget(), &key);
        });
    }
};
