#pragma once

#include <QString>

#include <exception>

/// The one failure that the storage layer throws. Forms turn it into their message.
class FileError : public std::exception
{
public:
    enum Cause { InUse, Missing, Damaged, Unreadable, Unwritable };

    FileError(Cause cause, QString path, QString detail = {});

    /// The failure of the system call that has just set errno.
    static FileError fromErrno(Cause cause, const QString &path);

    Cause cause() const { return m_cause; }
    const QString &path() const { return m_path; }
    const QString &detail() const { return m_detail; }

    /// One Hungarian line that names the file and the cause.
    QString message() const;

    const char *what() const noexcept override { return m_what.constData(); }

private:
    Cause m_cause;
    QString m_path;
    QString m_detail;
    QByteArray m_what;
};
