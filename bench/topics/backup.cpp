// Times the backup of a client-year, and leaves that of client 001 in `backup`.

#include "bench.h"

namespace {

void run(Bench &bench)
{
    Workstation &user = bench.user;
    QDir backups(bench.folder.pathOf("backup"));
    bench.enter(zentavir24(), "001", 2024);

    const auto timeOfBackup = [&] {
        // Emptying the folder before each run leaves only the last backup at the end, so the
        // lookup of the first file below finds that one.
        backups.removeRecursively();
        backups.mkpath(backups.path());
        user.choose("ment A");
        user.fill("mentm", "backup");
        bench.screenshot("ment");
        // Only the click is timed: the form is filled in and pictured before it, and the check
        // comes after.
        const double time = timed([&] { user.click("Mentés"); });
        bench.expect("foprog");
        return time;
    };
    bench.report("backup_ms", median(timeOfBackup));

    user.choose("visszat");
    user.fill("fajl", "backup/" + backups.entryList(QDir::Files).value(0));
    bench.screenshot("visszat");
    user.press(Qt::Key_Escape);
    bench.user.leave();
}

const Topic topic(Topic::Maintenance, "backup", run, Topic::DayOnOneClient);

} // namespace
