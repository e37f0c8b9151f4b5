#include "lock.h"

#include "fileerror.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>

using namespace std::chrono_literals;

Lock::Lock(const QString &lockFile, const QString &subject, Access access, std::chrono::milliseconds patience)
{
    const bool exclusive = access == Access::Exclusive;
    const int flags = O_CREAT | (exclusive ? O_RDWR : O_RDONLY);

    m_file = Descriptor(lockFile, flags);
    if (!m_file.isOpen() && errno == ENOENT) {
        if (::mkdir(QFile::encodeName(QFileInfo(lockFile).path()).constData(), 0777) == 0 || errno == EEXIST)
            m_file = Descriptor(lockFile, flags);
    }
    if (!m_file.isOpen()) {
        constexpr int cannotBeMade[] = {ENOENT, ENOTDIR, EACCES, EPERM, EROFS, ENOSPC, EDQUOT};
        if (exclusive || !std::ranges::count(cannotBeMade, errno))
            throw FileError::fromErrno(exclusive ? FileError::Unwritable : FileError::Unreadable, subject);
        return;
    }

    struct flock request = {.l_type = short(exclusive ? F_WRLCK : F_RDLCK), .l_whence = SEEK_SET};
    const QDeadlineTimer deadline(patience);
    while (::fcntl(m_file.number(), F_OFD_SETLK, &request) != 0) {
        if (errno != EAGAIN && errno != EACCES && errno != EINTR)
            throw FileError::fromErrno(FileError::Unwritable, subject);
        if (deadline.hasExpired())
            throw FileError(FileError::InUse, subject);
        std::this_thread::sleep_for(2ms);
    }
}
