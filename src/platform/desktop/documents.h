#pragma once

#include <QString>

// Documents go into folders of the user's choice, where the lock files of a Commit have no place.

/// Writes the file whole and then puts it in place. Throws FileError, and then an older file is as it was.
void putDocument(const QString &path, const QByteArray &content);

/// Whether putDocument() could begin.
bool canPutDocument(const QString &path);
