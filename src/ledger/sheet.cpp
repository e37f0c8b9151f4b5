#include "sheet.h"

#include "platform/tables/fileerror.h"

#include <QDataStream>
#include <QFile>
#include <QScopeGuard>

#include <freexl.h>

#include <cerrno>
#include <cmath>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString textOf(const FreeXL_CellValue &cell)
{
    switch (cell.type) {
    case FREEXL_CELL_NULL:
        return {};
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return QString::number(std::round(cell.value.double_value), 'f', 0);
    default: // dates and times come as text too
        return QString::fromUtf8(cell.value.text_value).trimmed();
    }
}

Sheet readHere(const QString &path)
{
    const auto check = [&](int status) {
        if (status != FREEXL_OK)
            throw FileError(status == FREEXL_FILE_NOT_FOUND ? FileError::Unreadable : FileError::Damaged, path);
    };

    const void *workbook = nullptr;
    const auto closer = qScopeGuard([&] { freexl_close(workbook); });
    check(freexl_open(QFile::encodeName(path).constData(), &workbook));
    check(freexl_select_active_worksheet(workbook, 0));

    unsigned rows = 0;
    unsigned short columns = 0;
    check(freexl_worksheet_dimensions(workbook, &rows, &columns));

    Sheet sheet;
    for (unsigned row = 0; row < rows; ++row) {
        QStringList &cells = sheet.emplace_back();
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue cell;
            check(freexl_get_cell_value(workbook, row, column, &cell));
            if (const QString text = textOf(cell); !text.isEmpty()) {
                cells.resize(column);
                cells.append(text);
            }
        }
    }
    return sheet;
}

/// How the reading child ends, other than by a crash.
enum Ending { Read, Damaged, Unreadable };

} // namespace

// FreeXL reads out of bounds, and may crash, on some damaged files. So the file is read by a child process, whose
// crash only tells that the file is damaged. The child ends without a word to anything it has inherited.
Sheet readSheet(const QString &path)
{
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
            stream << readHere(path);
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
