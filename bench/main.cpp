/*
 * Runs the topics in order, stops at the first that fails, and otherwise prints the figures. The
 * process given just a folder runs the other topics itself, and starts this same program with an
 * extra option for those of the day on one client. That child prints its figures to standard
 * output, from which the parent reads them into its own.
 */
#include "bench.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>

namespace {

const QString dayOption = "--day";

/// The most memory that this process has held, in MiB; 0 where the system does not tell.
double peakMebibytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    // A value of 204800 kB gives 200.0. Without the file or the line the capture is empty, which
    // converts to 0.
    const QRegularExpressionMatch peak = QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(status.readAll());
    return peak.captured(1).toDouble() / 1024;
}

bool runTopic(const Topic &topic, Bench &bench)
{
    try {
        topic.run(bench);
        // The next topic has to begin with no program running. An exception skips this, but then
        // the run ends.
        bench.user.stop();
        return true;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", topic.name, error.what());
        return false;
    }
}

/// Runs the topics of the day on one client in a new process of this program, and takes over its figures. That
/// process's peak is kept apart, to be printed last.
bool runDay(Bench &bench, double &peak)
{
    QProcess day;
    // The child's errors appear directly, while its standard output is kept for reading the
    // figures.
    day.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    day.start(QCoreApplication::applicationFilePath(), {dayOption, bench.folder.path()});
    if (!day.waitForFinished(-1) || day.exitStatus() != QProcess::NormalExit || day.exitCode() != EXIT_SUCCESS) {
        std::fputs("the day on one client has failed\n", stderr);
        return false;
    }
    for (const QString &line : QString::fromUtf8(day.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QString name = line.section(u' ', 0, 0);
        const double value = line.section(u' ', 1).toDouble();
        if (name == u"peak_mib")
            peak = value;
        else
            bench.report(name, value);
    }
    return true;
}

int runTopics(const QString &programFolder, bool isDay)
{
    Bench bench(programFolder);
    double dayPeak = 0;
    bool dayIsDone = false;
    for (const Topic &topic : Topic::all()) {
        // The first day topic met starts the child, which runs all of them, even those of later
        // stages. That is `chapters`: after `clients` has made client 001, and before `barepdf`
        // needs the PDF made in the day.
        const bool belongsToDay = topic.work == Topic::DayOnOneClient;
        bool succeeded = true;
        if (belongsToDay == isDay)
            succeeded = runTopic(topic, bench);
        else if (belongsToDay && !std::exchange(dayIsDone, true))
            succeeded = runDay(bench, dayPeak);
        if (!succeeded)
            return EXIT_FAILURE;
    }
    bench.report("peak_mib", isDay ? peakMebibytes() : dayPeak);
    bench.printFigures();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char **argv)
{
    const bool isDay = argc == 3 && argv[1] == dayOption;
    if (argc != 2 && !isDay) {
        std::fputs("usage: benchmark NEWLY_INSTALLED_PROGRAM_FOLDER\n", stderr);
        return 2;
    }
    const QString programFolder = QString::fromLocal8Bit(argv[argc - 1]);
    return runScript(argc, argv, [&] { return runTopics(programFolder, isDay); });
}
