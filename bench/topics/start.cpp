// The start of the installed program, against the floor that an empty Qt window sets.

#include "bench.h"

#include <QProcess>

namespace {

double untilPainted(const QString &executable, const QString &window, const Folder &folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", FIRST_PAINT);
    environment.insert("FIRST_PAINT_OF", window);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.path());

    const auto started = std::chrono::steady_clock::now().time_since_epoch();
    process.start(executable, {});
    process.waitForFinished();
    const std::chrono::nanoseconds painted(process.readAllStandardOutput().trimmed().toLongLong());
    if (painted < started)
        throw std::runtime_error((executable + " has not painted " + window).toStdString());
    return std::chrono::duration<double, std::milli>(painted - started).count();
}

void run(Bench &bench)
{
    // Taken in turns, since the machine's speed may drift within the minute, and the one figure is set against the
    // other.
    constexpr int runs = 31;
    const Folder &folder = bench.folder;
    QList<double> bare;
    QList<double> start;
    for (int turn = 0; turn < runs; ++turn) {
        bare.append(untilPainted(BARE_WINDOW, "bare", folder));
        start.append(untilPainted(folder.pathOf("zentavir24"), "cegvalt", folder));
    }
    bench.report("bare_window_ms", median(bare));
    bench.report("start_ms", median(start));
}

const Topic topic(Topic::Start, "start", run);

} // namespace
