#pragma once

#include <QStringList>

/// What a program did that has run to its end.
struct Finished
{
    int status; ///< -1 when it did not start, or crashed
    QString output;
    QString errors;
};

/// Runs a program in a UTF-8 locale and waits for it.
Finished runProcess(const QString &program, const QStringList &arguments, const QString &input = {});
