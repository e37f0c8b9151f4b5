#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Small zip files, such as a word processor's, held whole in memory. Failures are thrown as FileError.

struct ZipEntry
{
    QString name; ///< in ASCII, with `/` between its folders
    QByteArray content;
};

QList<ZipEntry> readZip(const QString &path);

/// The bytes of a zip file with these entries, in this order.
QByteArray zipped(const QList<ZipEntry> &entries);
