// Gives client 001 an own chart and a few mappings, and times the import and the lists with 10,000 accounts.

#include "bench.h"
#include "platform/desktop/documents.h"

#include <QProcess>

namespace {

const char ownChart[] = R"(1;Befektetett eszközök;N
11;Immateriális javak;N
114;Szellemi termékek;I
12;Ingatlanok és kapcsolódó vagyoni értékű jogok;N
123;Épületek, épületrészek;I
131;Termelő gépek, berendezések;I
143;Irodai berendezések;I
161;Befejezetlen beruházások;I
2;Készletek;N
211;Alapanyagok;I
261;Áruk beszerzési áron;I
3;Követelések, pénzügyi eszközök;N
311;Belföldi vevők;I
3811;Forintpénztár;I
3841;Elszámolási betétszámla (forint);I
3891;Átvezetési számla;I
4;Források;N
411;Jegyzett tőke;I
413;Eredménytartalék;I
4541;Belföldi szállítók;I
466;Előzetesen felszámított áfa;I
467;Fizetendő áfa;I
5;Költségnemek;N
511;Vásárolt anyagok költsége;I
541;Bérköltség;I
8;Ráfordítások;N
814;Eladott áruk beszerzési értéke;I
9;Bevételek;N
911;Belföldi értékesítés árbevétele;I
)";

QString crowdedChart()
{
    const QStringList names{"Vevő", "Szállító", "Műszaki berendezés", "Áru", "Költséghely"};
    QString rows;
    for (int row = 0; row < 10'000; ++row) // in no order
        rows += QString("%1;%2 %3;I\n").arg(100'000 + row * 7919 % 900'000).arg(names[row % names.size()]).arg(row);
    return rows;
}

/// Has LibreOffice save the rows as `fokimp.xls`, and gives that file's path.
QString savedAsSheet(const QTemporaryDir &folder, const QString &rows)
{
    const QString text = folder.filePath("fokimp.csv");
    putDocument(text, ("Főkönyvi szám;Megnevezés;Könyvel\n" + rows).toUtf8());

    QProcess office;
    office.start("soffice",
                 {"-env:UserInstallation=" + QUrl::fromLocalFile(folder.filePath("profile")).toString(), "--headless",
                  "--infilter=CSV:59,34,76", "--convert-to", "xls", "--outdir", folder.path(), text});
    if (!office.waitForFinished(-1) || office.exitCode() != 0)
        throw std::runtime_error("LibreOffice has not saved the sheet");
    return folder.filePath("fokimp.xls");
}

/// From the filling form, and back to it. Gives the time from choosing the file to the message.
double importSheet(Bench &bench, const QString &path)
{
    Workstation &user = bench.user;
    user.desktop.answers = {path};
    user.click("excel");
    bench.screenshot("import");
    const double time = timed([&] { user.click("importal"); });
    if (const QString message = user.acknowledge(); message != u"Az importálás befejeződött!")
        throw std::runtime_error(message.toStdString());
    return time;
}

void timeCrowdedChart(Bench &bench, const QString &sheet)
{
    Workstation &user = bench.user;
    const auto timeKeys = [&] {
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_PageUp, Qt::Key_5, Qt::Key_Backspace})
            bench.report("interaction_ms", median([&] { return timed([&] { user.press(key); }); }));
    };

    user.choose("fokszkep");
    bench.report("import_ms", median([&] { return importSheet(bench, sheet); }, 5));
    user.click("kezi");
    timeKeys();
    user.click("kilep");

    user.choose("gyfoksz");
    user.type("9");
    timeKeys();
    user.click("kilep");
}

void fillChart(Bench &bench, const QString &sheet)
{
    Workstation &user = bench.user;
    user.choose("fokszkep");
    importSheet(bench, sheet);
    user.click("kezi");
    bench.screenshot("fokszkep");
    user.click("kilep");

    user.choose("gyfoksz");
    bench.screenshot("gyfoksz");
    user.press(Qt::ALT | Qt::Key_U);
    user.type("3821");
    user.fill("vcsnev", "Valutapénztár");
    user.press(Qt::Key_Return);
    user.press(Qt::Key_F1);
    bench.screenshot("tkfok");
    user.press(Qt::Key_Return, 2);
    bench.expect("gyfoksz");
    user.click("kilep");
}

/// Each sample account gets the number and the name of the own account that the picker offers for it.
void mapAccounts(Bench &bench)
{
    Workstation &user = bench.user;
    user.choose("gymfoksz");
    for (const char *sample : {"454", "389", "384", "381"}) {
        user.type(sample);
        user.press(Qt::Key_Return);
        for (int box = 0; box < 2; ++box) {
            user.press(Qt::Key_F1);
            bench.screenshot("gyfoksz-picker");
            user.press(Qt::Key_Return);
        }
        bench.screenshot("tkmfok");
        user.click("mentes");
        bench.expect("gymfoksz");
    }
    bench.screenshot("gymfoksz");
    user.click("kilep");
}

void run(Bench &bench)
{
    // Not in the benchmark's folder, whose path may hold a blank, which the import refuses.
    const QTemporaryDir sheets;
    bench.enter(zentavir24(), "001", 2024);
    timeCrowdedChart(bench, savedAsSheet(sheets, crowdedChart()));
    fillChart(bench, savedAsSheet(sheets, ownChart));
    mapAccounts(bench);
    bench.user.leave();
}

const Topic topic(Topic::Ledger, "ledger", run, Topic::DayOnOneClient);

} // namespace
