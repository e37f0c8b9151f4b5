#pragma once

#include "platform/tables/fileerror.h"
#include "platform/tables/tablefile.h"
#include "support/testing.h"

#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

/// A test in an empty folder, whose locks give up after a moment.
class FolderTest : public testing::Test
{
protected:
    QTemporaryDir temporary;
    const Folder folder{temporary.path(), std::chrono::milliseconds(30)};
};

inline auto FailsAs(FileError::Cause cause)
{
    return testing::Throws<FileError>(testing::Property(&FileError::cause, cause));
}

/// A real second process that does the work, and ends.
class OtherProcess
{
public:
    explicit OtherProcess(const std::function<void()> &work)
        : m_id(::fork())
    {
        if (m_id < 0)
            qFatal("Cannot start a process");
        if (m_id > 0)
            return;
        try {
            work();
        } catch (const std::exception &error) {
            qWarning("%s", error.what());
            ::_exit(1);
        }
        ::_exit(0);
    }
    ~OtherProcess() { kill(); }

    /// Waits until the process has stopped itself with SIGSTOP.
    bool pauses() { return WIFSTOPPED(wait(WUNTRACED)); }
    void resume() const { ::kill(m_id, SIGCONT); }
    bool succeeds() { return wait() == 0; }
    bool isKilled() { return WIFSIGNALED(wait()) && WTERMSIG(*m_end) == SIGKILL; }

    void kill()
    {
        if (!m_end)
            ::kill(m_id, SIGKILL);
        wait();
    }

private:
    Q_DISABLE_COPY_MOVE(OtherProcess)

    int wait(int options = 0)
    {
        int status = m_end.value_or(-1);
        if (!m_end && ::waitpid(m_id, &status, options) == m_id && !WIFSTOPPED(status))
            m_end = status;
        return status;
    }

    pid_t m_id;
    std::optional<int> m_end;
};
