#pragma once

#include <QList>
#include <QStringList>

// The calls of this layer that are loaded on demand (see platform/desktop/module.h).
extern "C" {

/// Reads the first worksheet of an `.xls` file, as readSheet() tells, into these rows. Throws FileError.
void readWorkbook(const QString &path, QList<QStringList> &rows);
}
