// Converts the policy that the 2020 program has written for client 003, and times that entry.

#include "bench.h"
#include "clients/torzsat.h"
#include "platform/tables/commit.h"

#include <QAbstractButton>
#include <QTimer>

#include <filesystem>

namespace {

const QString code = "003";
constexpr int year = 2023;
// The client's code and the last two digits of the year, so it has to change with either of them.
const QString dataSet = "00323";

void expectConverted(const Bench &bench, const Folder &folder)
{
    bench.expect("foprog");
    // Reaching the main form is not enough: the version recorded in the set must now be that of
    // the 2024 program.
    if (folder.subfolder(dataSet).read("cegall").record().text("cverzio") != zentavir24().edition.pcver)
        throw std::runtime_error("the data set was not converted");
}

/// A set is converted only once, so each run has a copy of its own.
void timeConversion(Bench &bench)
{
    Workstation &user = bench.user;
    const Folder scratch = bench.scratchFolder();
    // The register makes client 003 known in the scratch folder; the data set itself is put there
    // anew for each run.
    Commit(scratch).put(bench.folder.read("ceg")).run();

    const auto timeOfEntry = [&] {
        // The set left by the run before is already converted, so it gives way to a fresh copy of
        // the unconverted one.
        Commit(scratch).remove(dataSet).run();
        std::filesystem::copy(bench.folder.pathOf(dataSet).toStdString(), scratch.pathOf(dataSet).toStdString(),
                              std::filesystem::copy_options::recursive);
        user.start(zentavir24(), scratch);
        user.select(code, year);
        const double time = timed([&] { user.press(Qt::Key_Return); });
        expectConverted(bench, scratch);
        bench.user.leave();
        return time;
    };
    bench.report("convert_ms", median(timeOfEntry));
}

void convert(Bench &bench)
{
    Workstation &user = bench.user;
    user.start(zentavir24(), bench.folder);
    user.select(code, year);
    user.perform([&] {
        // The conversion's form never waits for the user, but lets a timer in.
        QTimer::singleShot(0, [&] { bench.screenshot("konvert"); });
        user.control<QAbstractButton>("belep")->click();
    });
    expectConverted(bench, bench.folder);
    bench.user.leave();
}

void pictureTakeOver(Bench &bench)
{
    Workstation &user = bench.user;
    bench.enter(zentavir20(), "002", 2020);
    user.choose("nyito1");
    user.type(code);
    user.click("vckod");
    bench.screenshot("nyito1");
    user.press(Qt::Key_Escape);

    user.perform([&] { torzsat(user.program()); });
    bench.screenshot("torzsat");
    user.press(Qt::Key_Escape);
    bench.user.leave();
}

void run(Bench &bench)
{
    // The timing copies the set from the benchmark's folder, so it must come before convert, which
    // changes the set there for good. The policy in that set was written by the topic
    // `chapters20`, which belongs to an earlier stage.
    pictureTakeOver(bench);
    timeConversion(bench);
    convert(bench);
}

const Topic topic(Topic::Maintenance, "conversion", run);

} // namespace
