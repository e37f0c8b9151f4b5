#include "documents.h"

#include "platform/tables/fileerror.h"

#include <QSaveFile>

void putDocument(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    // commit() does not notice when the last buffer cannot be written out.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush() || !file.commit())
        throw FileError(FileError::Unwritable, path, file.errorString());
}

bool canPutDocument(const QString &path)
{
    return QSaveFile(path).open(QIODevice::WriteOnly);
}
