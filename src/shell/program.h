#pragma once

#include "classes/form.h"
#include "mainwindow.h"
#include "platform/tables/folder.h"

#include <QEventLoop>

#include <optional>

class Desktop;
struct Program;

/// What opens each form, by the form's name.
using Forms = QHash<QString, std::function<void(Program &)>>;

/// One of the two programs, as apps/ puts it together.
struct Assembly
{
    Edition edition;
    QList<Pad> menu;
    Forms forms;
};

/// The state that all forms share. There is one, and it is passed by reference.
struct Program
{
    Program(const Assembly &assembly, const Folder &folder, Desktop &desktop);

    /// Opens a form by its name, as its menu bar does. One that this program does not have is passed over.
    void open(const QString &form);
    /// Runs the event loop until end() is called.
    void run();
    /// The program ends as soon as the running action has returned.
    void end();

    /// What a form's base class is given.
    Screen screen();

    /// Whether this workstation is in one of the client's years.
    bool hasEntered(const QString &code) const { return lodmira && code == pvkod; }

    const Edition edition;
    const Forms forms;
    Desktop &desktop;

    const Folder pakonyv; ///< the program folder
    const Folder pmkonyv; ///< the template folder
    Folder pkonyv;        ///< the folder of the current client-year
    QString atkonyv;      ///< where the bookkeeping program keeps the current client's year, as a stored path

    QString pvkod = "001";                 ///< the current client's code
    int pev = QDate::currentDate().year(); ///< the current business year
    std::optional<Lock> lodmira;           ///< the exclusive hold of the entered client-year

    double nagyitas = 1;                ///< the zoom factor of the forms opened from now on
    int oldal;                          ///< the number of a report's first page
    QDate nydat = QDate::currentDate(); ///< the date on a cover page

    MainWindow window; ///< last, so that its forms go before what they refer to

private:
    QEventLoop m_loop;
    bool m_ended = false;
};

/// Sets the menu's check marks from the done flags of the current client-year. Throws FileError.
void menuall(Program &program);
