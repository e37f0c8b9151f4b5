/*
 * Runs a program to its end with the given input and collects its output, errors and status.
 */
#include "process.h"

#include <QProcess>

Finished runProcess(const QString &program, const QStringList &arguments, const QString &input)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.write(input.toUtf8());
    // A program that reads its input to the end would otherwise wait for more, and the wait below
    // has no time limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return {-1, {}, program + ": " + process.errorString()};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
