#pragma once

#include <QTemporaryDir>

/// A private folder for files on their way into or out of an archive. It goes with all that it holds.
/// Failures are thrown as FileError.
class Staging
{
public:
    Staging();

    QString path() const { return m_folder.path(); }
    /// Writes a file under its relative name, and gives its path.
    QString put(const QString &name, const QByteArray &content) const;

private:
    QTemporaryDir m_folder;
};
