/*
 * Takes a shared or exclusive lock on a lock file, retrying until the patience runs out. The
 * constructor opens the file, creating it and its folder when needed, then polls for the lock.
 * Meanwhile a Waiting object reports to the listener set through setLockWaiting(), which lets the
 * application react during the wait.
 */
#include "lock.h"

#include "fileerror.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>

using namespace std::chrono_literals;

namespace {

std::function<void(LockWait)> &lockWaiting()
{
    static std::function<void(LockWait)> tell;
    return tell;
}

/// Tells the wait's course to whoever listens, from its first failed attempt to its end, however it ends.
class Waiting
{
public:
    // Runs also when the constructor below throws, so a listener that was told Begins gets its
    // Ends.
    ~Waiting()
    {
        if (m_told)
            lockWaiting()(LockWait::Ends);
    }

    void attemptFailed()
    {
        if (!m_told) {
            const QCoreApplication *application = QCoreApplication::instance();
            // The listener is called on the application's own thread and nowhere else; waits on
            // other threads stay silent.
            m_told = lockWaiting() && application && QThread::currentThread() == application->thread();
            if (m_told)
                lockWaiting()(LockWait::Begins);
            m_sinceTold.start();
        } else if (m_sinceTold.elapsed() >= 100) {
            lockWaiting()(LockWait::GoesOn);
            m_sinceTold.restart();
        }
    }

private:
    bool m_told = false;
    QElapsedTimer m_sinceTold;
};

} // namespace

void setLockWaiting(std::function<void(LockWait)> tell)
{
    lockWaiting() = std::move(tell);
}

Lock::Lock(const QString &lockFile, const QString &subject, Access access, std::chrono::milliseconds patience)
{
    const bool exclusive = access == Access::Exclusive;
    // A write lock needs a descriptor open for writing, while a read lock needs just reading.
    const int flags = O_CREAT | (exclusive ? O_RDWR : O_RDONLY);

    m_file = Descriptor(lockFile, flags);
    if (!m_file.isOpen() && errno == ENOENT) {
        // EEXIST means that another process made the folder first, which serves as well.
        if (::mkdir(QFile::encodeName(QFileInfo(lockFile).path()).constData(), 0777) == 0 || errno == EEXIST)
            m_file = Descriptor(lockFile, flags);
    }
    if (!m_file.isOpen()) {
        constexpr int cannotBeMade[] = {ENOENT, ENOTDIR, EACCES, EPERM, EROFS, ENOSPC, EDQUOT};
        if (exclusive || !std::ranges::count(cannotBeMade, errno))
            throw FileError::fromErrno(exclusive ? FileError::Unwritable : FileError::Unreadable, subject);
        // A reader goes on without a lock where the lock file cannot be made, for example on a
        // read-only disk (EROFS). A writer has thrown above.
        return;
    }

    // Start and length stay zero, which covers the whole file.
    struct flock request = {.l_type = short(exclusive ? F_WRLCK : F_RDLCK), .l_whence = SEEK_SET};
    const QDeadlineTimer deadline(patience);
    Waiting waiting;
    // This kind of lock belongs to the open file and not to the process, so two Locks in one
    // program exclude each other too. The deadline is checked after an attempt, so zero patience
    // still gets one try.
    while (::fcntl(m_file.number(), F_OFD_SETLK, &request) != 0) {
        if (errno != EAGAIN && errno != EACCES && errno != EINTR)
            throw FileError::fromErrno(FileError::Unwritable, subject);
        if (deadline.hasExpired())
            throw FileError(FileError::InUse, subject);
        waiting.attemptFailed();
        std::this_thread::sleep_for(2ms);
    }
}
