// Makes the clients and the years that the later topics work in, and times creation, entry and the picker.

#include "bench.h"
#include "clients/indexel.h"
#include "shell/register.h"

#include <QTimer>

namespace {

/// From the selection form's code box, and back to that form with the client chosen.
void makeClient(Bench &bench, const QString &code, const QString &name)
{
    Workstation &user = bench.user;
    // The list of clients opens first, and Alt+U in it brings up the form for a new one.
    user.press(Qt::Key_F1);
    user.press(Qt::ALT | Qt::Key_U);
    bench.expect("tkugyf");
    user.type(code);
    user.fill("unev", name);
    user.fill("irszam", "1051");
    user.fill("varos", "Budapest");
    user.fill("cim", "Példa utca 12.");
    user.press(Qt::Key_Return);
    // Unlike fill, type is given no field, so these two numbers depend on the Return before them
    // and on their order.
    user.type("12345678241");
    user.type("0109123456");
    user.fill("bmod", "1");
    bench.screenshot("tkugyf-" + code);
    user.click("mentes");
    bench.expect("gyugyf");
    user.press(Qt::Key_Return);
}

void makeClientYears(Bench &bench)
{
    // Later topics enter these clients by the same codes and years: 001 is worked on in the 2024
    // program, 002 in the 2020 one, and 003 is written in the 2020 program to be converted.
    const struct
    {
        Assembly program;
        QString code;
        QString name;
        int year;
    } clients[] = {{zentavir24(), "001", "Minta Kft.", 2024},
                   {zentavir20(), "002", "Második Bt.", 2020},
                   {zentavir20(), "003", "Harmadik Zrt.", 2023}};

    for (const auto &[program, code, name, year] : clients) {
        bench.user.start(program, bench.folder);
        makeClient(bench, code, name);
        bench.user.enter(code, year);
        bench.user.leave();
    }
}

void takeScreenshots(Bench &bench)
{
    Workstation &user = bench.user;
    user.start(zentavir20(), bench.folder);
    bench.screenshot("cegvalt-2020");

    user.start(zentavir24(), bench.folder);
    bench.screenshot("cegvalt");
    user.press(Qt::Key_F1);
    bench.screenshot("gyugyf");
    for (const char *button : {"torol", "atszamoz"}) {
        user.click(button);
        bench.screenshot(user.formName());
        user.press(Qt::Key_Escape);
    }
    user.press(Qt::Key_Escape);

    user.enter("001", 2024);
    bench.screenshot("foprog");
    user.choose("indexel");
    bench.screenshot("indexel");
    user.press(Qt::Key_Escape);
    user.perform([&] {
        // The progress form never waits for the user, but lets a timer in.
        QTimer::singleShot(0, [&] { bench.screenshot("index"); });
        rebuildWithProgress(user.program(), user.program().pkonyv);
    });
    bench.user.leave();
}

QString codeOf(int number)
{
    // Client 7 becomes `007`; 999 is the highest number that fits the three digits.
    return QString::number(number).rightJustified(3, u'0');
}

// Fills the codes 001 to 999 in the register of a scratch folder, so that the benchmark's own
// three clients stay as they are. The rows are appended to the table directly, without going
// through the form.
Folder folderWithFullRegister(Bench &bench)
{
    const QStringList names{"Ábel", "Csillag", "Duna", "Kovács", "Őrség", "Szilágyi", "Tölgy", "Üveg", "Zala"};
    const Folder folder = bench.scratchFolder();
    createbe(folder, zentavir24().edition);
    TableFile(folder, "ceg", Access::Exclusive).change([&](Table &ceg) {
        for (int number = 1; number <= 999; ++number) {
            // The nine names are taken in turn: client 1 is `Csillag 1 Kft.` and client 9 `Ábel 9
            // Kft.`. The order by name thus differs from that by code, which gives the search
            // something to sort.
            const QString name = QString("%1 %2 Kft.").arg(names[number % names.size()]).arg(number);
            ceg.append({{"ukod", codeOf(number)}, {"unev", name}, {"varos", "Budapest"}, {"aktev", 2024}});
        }
    });
    return folder;
}

void timeEntry(Bench &bench, const Folder &folder)
{
    Workstation &user = bench.user;
    // A year that does not exist yet takes two Returns, the second of which confirms its creation.
    // In either case only the last Return is timed.
    const auto timeOfEnter = [&](int client, bool asksToCreate) {
        user.start(zentavir24(), folder);
        user.select(codeOf(client), 2024);
        if (asksToCreate)
            user.press(Qt::Key_Return);
        const double time = timed([&] { user.press(Qt::Key_Return); });
        bench.expect("foprog");
        bench.user.leave();
        return time;
    };

    // The seven runs of the first median create the year for clients 1 to 7. Counting then starts
    // again, so that the second enters the same seven, which now exist.
    int client = 0;
    bench.report("create_ms", median([&] { return timeOfEnter(++client, true); }));
    client = 0;
    bench.report("enter_ms", median([&] { return timeOfEnter(++client, false); }));
}

void timePicker(Bench &bench, const Folder &folder)
{
    Workstation &user = bench.user;
    const std::function<void()> keys[] = {
        [&] { user.press(Qt::Key_Down); },
        [&] { user.press(Qt::Key_PageDown); },
        [&] { user.type("Ü"); },
    };

    // Each in a newly opened list, which the first letter of a search has to sort by name.
    user.start(zentavir24(), folder);
    for (const auto &key : keys) {
        const auto timeOfKey = [&] {
            user.press(Qt::Key_F1);
            bench.expect("gyugyf");
            const double time = timed(key);
            user.press(Qt::Key_Escape);
            return time;
        };
        // Three medians go to one figure, of which report keeps the highest, so the slowest key
        // counts.
        bench.report("interaction_ms", median(timeOfKey));
    }
}

void run(Bench &bench)
{
    // The clients come first, because the screenshots enter client 001.
    makeClientYears(bench);
    takeScreenshots(bench);

    const Folder crowded = folderWithFullRegister(bench);
    timeEntry(bench, crowded);
    // The program is still running after this; runTopic stops it.
    timePicker(bench, crowded);
}

const Topic topic(Topic::Clients, "clients", run);

} // namespace
