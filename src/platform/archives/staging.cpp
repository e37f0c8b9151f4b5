/*
 * Keeps files in a temporary folder that is removed with the object.
 */
#include "staging.h"

#include "platform/tables/fileerror.h"

Staging::Staging()
{
    if (!m_folder.isValid())
        throw FileError::fromErrno(FileError::Unwritable, QDir::tempPath());
}

QString Staging::put(const QString &name, const QByteArray &content) const
{
    // Unbuffered, so that a full disk shows in write() and not at the closing, where nobody would
    // notice.
    QFile file(m_folder.filePath(name));
    if (!QDir().mkpath(QFileInfo(file).path()) || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || file.write(content) != content.size())
        throw FileError::fromErrno(FileError::Unwritable, file.fileName());
    return file.fileName();
}
