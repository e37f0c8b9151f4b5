#pragma once

#include "fakedesktop.h"
#include "shell/program.h"
#include "user.h"

/// A user with one of the two programs, which runs in this process just as its main() would run it.
class Workstation : public User
{
public:
    Workstation() = default;
    ~Workstation() { stop(); }

    /// Starts the program, and comes back when it first waits for the user.
    void start(const Assembly &assembly, const Folder &folder);
    /// Ends it, past whatever it is showing.
    void stop();

    /// In the selection form: types the client and the year, which leaves the focus on "Belép".
    void select(const QString &code, int year);
    /// Selects and enters a client-year, and has it created if it is new.
    void enter(const QString &code, int year);
    /// Leaves by the menu's exit, without a backup.
    void leave();

    bool isRunning() const { return m_program; }
    int exitStatus() const { return m_exitStatus; }
    Program &program() const;

    FakeDesktop desktop;

private:
    Q_DISABLE_COPY_MOVE(Workstation)

    Program *m_program = nullptr;
    int m_exitStatus = -1;
};
