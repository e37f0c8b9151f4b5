#include "bench.h"

#include <QFile>
#include <QRegularExpression>

#include <cstdio>

namespace {

/// The most memory that this process has held, in MiB; 0 where the system does not tell. The programs run in it, so
/// this bounds what any of them needs in all the work of the benchmark, which is more than a day's work on one client.
double peakMebibytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QRegularExpressionMatch peak = QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(status.readAll());
    return peak.captured(1).toDouble() / 1024;
}

int runTopics(const QString &programFolder)
{
    Bench bench(programFolder);
    for (const Topic &topic : Topic::all()) {
        try {
            topic.run(bench);
            bench.user.stop();
        } catch (const std::exception &error) {
            std::fprintf(stderr, "%s: %s\n", topic.name, error.what());
            return EXIT_FAILURE;
        }
    }
    bench.report("peak_mib", peakMebibytes());
    bench.printFigures();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: benchmark NEWLY_INSTALLED_PROGRAM_FOLDER\n", stderr);
        return 2;
    }
    const QString programFolder = QString::fromLocal8Bit(argv[1]);
    return runScript(argc, argv, [&] { return runTopics(programFolder); });
}
