/*
 * Reads and makes small zip files through calls that are loaded from modules on demand.
 */
#include "zip.h"

#include "modulecalls.h"
#include "platform/desktop/module.h"

QList<ZipEntry> readZip(const QString &path)
{
    QList<ZipEntry> entries;
    IN_MODULE(unzipFile)(path, entries);
    return entries;
}

QByteArray zipped(const QList<ZipEntry> &entries)
{
    QByteArray bytes;
    IN_MODULE(zipFiles)(entries, bytes);
    return bytes;
}
