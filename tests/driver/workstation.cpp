/*
 * Runs a whole program inside one queued action and steers it through its forms. The Program
 * object lives on the stack of that action, and m_program points to it just as long as foprog()
 * runs.
 */
#include "workstation.h"

#include "classes/look.h"
#include "shell/start.h"

#include <QApplication>

void Workstation::start(const Assembly &assembly, const Folder &folder)
{
    stop();
    // Assembly and folder are captured by copy, because start() returns while foprog() is still
    // running.
    perform([=, this] {
        applyLook(folder.path());
        applyIcon(folder.path());
        Program program(assembly, folder, desktop);
        m_program = &program;
        m_exitStatus = foprog(program, assembly.menu);
        m_program = nullptr;
    });
}

void Workstation::stop()
{
    for (int attempt = 0; isRunning(); ++attempt) {
        if (attempt == 100)
            qFatal("The program does not end");
        // Each round rejects one modal dialog, so nested ones take several rounds; after 100 the
        // test run is aborted.
        act([this] {
            m_program->end();
            if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                modal->reject();
        });
    }
}

void Workstation::select(const QString &code, int year)
{
    fill("vckod", code);
    fill("vev", QString::number(year));
}

void Workstation::enter(const QString &code, int year)
{
    select(code, year);
    press(Qt::Key_Return);
    if (message().endsWith("Szeretné létrehozni?"))
        acknowledge();
    // A refused entry leaves no client-year open, which is what this checks.
    if (!program().lodmira)
        throw std::runtime_error("entry was refused: " + message().toStdString());
}

void Workstation::leave()
{
    choose("kilepes");
    if (isRunning())
        click("Nem");
}

Program &Workstation::program() const
{
    if (!m_program)
        throw std::runtime_error("the program has ended");
    return *m_program;
}
