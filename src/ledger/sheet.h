#pragma once

#include <QStringList>

/// The rows of a worksheet, each as the texts of its cells up to the last one that holds something.
using Sheet = QList<QStringList>;

/// The first worksheet of an `.xls` file. A text comes without the blanks at its ends, and a number as the nearest
/// whole one, halves away from zero. Throws FileError.
Sheet readSheet(const QString &path);
