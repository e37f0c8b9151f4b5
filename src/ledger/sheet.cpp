#include "sheet.h"

#include "modulecalls.h"
#include "platform/desktop/module.h"
#include "platform/tables/fileerror.h"

#include <QDataStream>
#include <QIODevice>

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// How the reading child ends, other than by a crash.
enum Ending { Read, Damaged, Unreadable };

} // namespace

// FreeXL reads out of bounds, and may crash, on some damaged files. So the file is read by a child process, whose
// crash only tells that the file is damaged. The child ends without a word to anything it has inherited.
Sheet readSheet(const QString &path)
{
    // Loaded here: a child of a process with threads must not load a library.
    const auto read = IN_MODULE(readWorkbook);
    int channel[2];
    if (::pipe(channel) != 0)
        throw FileError::fromErrno(FileError::Unreadable, path);
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(channel[0]);
        ::close(channel[1]);
        errno = error;
        throw FileError::fromErrno(FileError::Unreadable, path);
    }
    if (child == 0) {
        ::close(channel[0]);
        Ending ending = Read;
        QByteArray bytes;
        try {
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            Sheet sheet;
            read(path, sheet);
            stream << sheet;
        } catch (const FileError &error) {
            ending = error.cause() == FileError::Unreadable ? Unreadable : Damaged;
        }
        for (qsizetype sent = 0; sent < bytes.size();) {
            const ssize_t count = ::write(channel[1], bytes.constData() + sent, size_t(bytes.size() - sent));
            if (count < 0 && errno != EINTR)
                ::_exit(Damaged);
            sent += std::max<ssize_t>(count, 0);
        }
        ::_exit(ending);
    }

    ::close(channel[1]);
    QByteArray bytes;
    char block[1 << 16];
    for (ssize_t count; (count = ::read(channel[0], block, sizeof block)) != 0;) {
        if (count > 0)
            bytes.append(block, count);
        else if (errno != EINTR)
            break;
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    const int ending = WIFEXITED(status) ? WEXITSTATUS(status) : Damaged;
    if (ending == Unreadable)
        throw FileError(FileError::Unreadable, path);
    Sheet sheet;
    QDataStream stream(bytes);
    stream >> sheet;
    if (ending != Read || stream.status() != QDataStream::Ok)
        throw FileError(FileError::Damaged, path);
    return sheet;
}
