/*
 * Builds the error that carries a failure's cause, path and optional detail. Callers either name
 * the cause themselves or let fromErrno() derive it from errno, and both ways end in the
 * constructor, which renders the Hungarian line once and keeps it for what().
 */
#include "fileerror.h"

#include <cerrno>

namespace {

QString describe(FileError::Cause cause)
{
    switch (cause) {
    case FileError::InUse:
        return "más felhasználó használja";
    case FileError::Missing:
        return "hiányzik";
    case FileError::Damaged:
        return "sérült";
    case FileError::Unreadable:
        return "nem olvasható";
    case FileError::Unwritable:
        return "nem írható";
    }
    Q_UNREACHABLE();
}

QString describeErrno(int code)
{
    switch (code) {
    case EACCES:
    case EPERM:
        return "nincs hozzá jogosultság";
    case EROFS:
        return "a lemez írásvédett";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "nincs elég hely a lemezen";
    case ENOENT:
    case ENOTDIR:
        return "nincs ilyen mappa";
    case EISDIR:
        return "mappa van a helyén";
    case EEXIST:
    case ENOTEMPTY:
        return "már létezik";
    case EIO:
        return "lemezhiba";
    default:
        return qt_error_string(code);
    }
}

} // namespace

// m_what is declared last, so message() already finds the other three members set here. Keeping
// the bytes lets what() return a pointer without allocating.
FileError::FileError(Cause cause, QString path, QString detail)
    : m_cause(cause)
    , m_path(std::move(path))
    , m_detail(std::move(detail))
    , m_what(message().toUtf8())
{}

FileError FileError::fromErrno(Cause cause, const QString &path)
{
    // Copied first, as building the strings below may change errno.
    const int code = errno;
    if (cause == Unreadable && (code == ENOENT || code == ENOTDIR))
        return {Missing, path};
    return {cause, path, describeErrno(code)};
}

QString FileError::message() const
{
    const QString line = m_path + ": " + describe(m_cause);
    return m_detail.isEmpty() ? line : line + " (" + m_detail + ")";
}
