// Writes the accounting policy of a client of each program, and the cash-management policy of the 2024 one, chapter by
// chapter, and times the chapter editor.

#include "bench.h"
#include "chapters/editor/listview.h"
#include "platform/tables/commit.h"
#include "walk/pass.h"

#include <QRegularExpression>

namespace {

constexpr int runs = 3;

/// The times of each figure's actions, by the chapter or the page on which they were taken.
using Times = QMap<QString, QMap<QString, QList<double>>>;

/// The boxes of the accounting policy that the answers given here leave open ask for a number of years, but for one.
QString plausibleValue(const QString &box)
{
    static const QHash<QString, QString> values{
        {"mdat2", "február 28."},
        // The cash-management policy
        {"bevezet.telhely", "8200 Veszprém, Jutasi út 12."},
        {"moddat", "2024.01.01"},
        {"hatfok2", "az MSZ EN 1143-1 szabvány szerinti III. fokozat."},
        {"egyszall", "a gazdasági vezető feladata."},
        {"dat", "a hónap utolsó munkanapja"},
    };
    // The opening hours of a day: from and until in the morning, then in the afternoon.
    static const QRegularExpression hours(R"(pszab\.(h|k|sz|cs|p|s)([1-4]))");
    if (const QRegularExpressionMatch day = hours.match(box); day.hasMatch())
        return QStringList{"8.00", "12.00", "13.00", "16.00"}[day.captured(2).toInt() - 1];
    return values.value(box, "5");
}

/// The answers of the cash-management policy whose options bring up as much on their own page, but not as much in
/// the policy. The others take the option that brings up the most.
const QHash<QString, int> plausibleAnswers{
    {"kerd.telhely", 3},    // several sites
    {"kerd.tobbtel", 3},    // sub-tills at some of them
    {"kerd.bankkartya", 2}, // bank cards are used
};

/// What the user writes into the texts of the cash-management policy that propose nothing. Others stay empty.
QString plausibleText(const QString &editor)
{
    static const QHash<QString, QString> texts{
        {"kartyaom", "A főpénztárban egy pénztárgéphez tartozik bankkártya-leolvasó."},
        {"boltok", "Bolti pénztár a veszprémi telephelyen működik."},
        {"egyebny", "A pénztár kedden és csütörtökön 9 és 12 óra között tart nyitva."},
        {"pszab.egyebm", "bérletek"},
        {"pszem3", "A pénztáros helyettesítését a pénztárellenőr nem láthatja el."},
        {"pk2", "Az ügynök a beszedett pénzzel hetente, a gyűjtőív alapján számol el."},
        {"pszab.zaro4", "A banki zárás után kapott pénzt a pénztáros másnap fizeti be a bankszámlára."},
        {"ell2", "A bankkártyás fizetéseket a könyvelő havonta egyezteti a bankkivonattal."},
        {"pszab2.egyebm", "A pénzkezelés ellenőrzéséről az ügyvezető évente beszámol a taggyűlésnek."},
    };
    return texts.value(editor);
}

/// A few rows of each list, by its table and column.
const QHash<QString, Rows> &plausibleRows()
{
    static const QString account = "117000061234567800000000";
    static const QHash<QString, Rows> rows{
        {"telhely",
         {{{"cim", "8200 Veszprém, Jutasi út 12."}, {"alpenzt", "x"}, {"zaro", "400000"}},
          {{"cim", "8400 Ajka, Petőfi Sándor utca 5."}, {"alpenzt", ""}, {"zaro", "150000"}},
          {{"cim", "8500 Pápa, Korvin utca 2."}, {"alpenzt", "x"}, {"zaro", "250000"}}}},
        {"bankok",
         {{{"nev", "OTP Bank Nyrt."}, {"iban", "HU42"}, {"szszam", account}},
          {{"nev", "K&H Bank Zrt."}, {"iban", "HU17"}, {"szszam", "1040000512345678"}}}},
        {"bankkulf", {{{"nev", "Raiffeisen Bank International AG"}, {"iban", "AT61"}, {"szszam", "1904300234573201"}}}},
        {"valutap", {{{"vnem", "EUR"}, {"cim", "8200 Veszprém, Jutasi út 12."}}, {{"vnem", "USD"}, {"cim", "Ajka"}}}},
        {"pkez",
         {{{"beo", "Pénztáros"}, {"nev", "Kovács Anna"}, {"cim", "8200 Veszprém, Kossuth Lajos utca 4."}},
          {{"beo", "Pénztár-helyettes"}, {"nev", "Szabó Péter"}, {"cim", "8400 Ajka, Fő út 20."}},
          {{"beo", "Pénztárellenőr"}, {"nev", "Tóth Judit"}, {"cim", "8200 Veszprém, Óváros tér 1."}},
          {{"beo", "Utalványozó"}, {"nev", "Nagy László"}, {"cim", "8200 Veszprém, Budapest út 7."}}}},
        {"vagyonv", {{{"eszkoz", "páncélszekrény"}, {"erthat", "3.000.000 Ft-ig"}}, {{"eszkoz", "riasztó"}}}},
        {"valtop", {{{"penztar", "Büfé"}, {"ossz", "15000"}}, {{"penztar", "Bolt"}, {"ossz", "30000"}}}},
        {"kartyao", {{{"penztar", "Bolt"}}}},
        {"bankok2",
         {{{"szszam", account}, {"nev", "Nagy László"}, {"alair", "x"}, {"elektro", "x"}},
          {{"szszam", account}, {"nev", "Kovács Anna"}, {"elektro", "x"}}}},
        {"bkartya", {{{"szszam", account}, {"kartyasz", "4000 1234 5678 9010"}, {"nev", "Nagy László"}}}},
        {"elojog", {{{"nev", "üzemanyag"}}}},
        {"elism", {{{"nev", "nyugtával"}}}},
        {"pnov", {{{"nev", "tagi kölcsönből"}}}},
        {"pcsok", {{{"nev", "váltópénz pótlása"}}}},
        {"rendk", {{{"nev", "mobilbankban"}}}},
        {"kpfel", {{{"nev", "postán"}}}},
    };
    return rows;
}

/// The benchmark's user: everything ticked, the plausible values and rows.
class Plausible : public Answers
{
public:
    std::optional<int> option(const QString &, const Csop &question) const override
    {
        if (const int answer = plausibleAnswers.value(question.tx()->objectName()); answer > 0)
            return answer;
        return {};
    }
    std::optional<bool> tick(const QString &, const QCheckBox &) const override { return {}; }
    /// Those behind the options of a question keep what they propose.
    std::optional<QString> value(const QString &, const Entry &box) const override
    {
        if (box.text().isEmpty() && !qobject_cast<const Csop *>(box.parentWidget()))
            return plausibleValue(box.objectName());
        return {};
    }
    std::optional<QString> text(const QString &, const QPlainTextEdit &editor) const override
    {
        if (const QString text = plausibleText(editor.objectName()); !text.isEmpty() && editor.document()->isEmpty())
            return text;
        return {};
    }
    Rows rows(const QString &, const chapter::ListView &list) const override
    {
        return plausibleRows().value(list.objectName());
    }
};

/// Times its actions, and takes the pictures.
class TimedPass : public Pass
{
public:
    TimedPass(Bench &bench, Times &times, int edition, bool takesPictures)
        : Pass(bench.user, answers, u'-' + QString::number(edition))
        , m_bench(bench)
        , m_times(times)
        , m_takesPictures(takesPictures)
    {}

private:
    void measure(const QString &figure, const QString &action, const std::function<void()> &steps) override
    {
        m_times[figure][action].append(timed(steps));
    }

    void picture(const QString &name) override
    {
        if (m_takesPictures)
            m_bench.screenshot(name);
    }

    static inline const Plausible answers;
    Bench &m_bench;
    Times &m_times;
    const bool m_takesPictures;
};

/// The 2024 program writes the cash-management policy as well, with its lists filled in.
void writePolicies(TimedPass &pass, int year)
{
    pass.run(policyChapters());
    if (year == 2024)
        pass.run(cashChapters(), Pass::Fullest);
}

void writePolicy(Bench &bench, Times &times, const Assembly &program, const QString &code, int year)
{
    bench.enter(program, code, year);
    TimedPass pass(bench, times, year, true);
    writePolicies(pass, year);
    bench.user.leave();

    // A chapter has only one first opening, so each further run is made in a folder of its own.
    for (int run = 2; run <= runs; ++run) {
        const Folder folder = bench.scratchFolder();
        Commit(folder).put(bench.folder.read("ceg")).run();
        bench.user.start(program, folder);
        bench.user.enter(code, year);
        TimedPass pass(bench, times, year, false);
        writePolicies(pass, year);
        bench.user.leave();
    }
}

void report(Bench &bench, const Times &times)
{
    for (const QString figure : {"chapter_open_ms", "chapter_close_ms", "interaction_ms"}) {
        for (const QList<double> &values : times.value(figure))
            bench.report(figure, median(values));
    }
}

void run(Bench &bench)
{
    Times times;
    writePolicy(bench, times, zentavir24(), "001", 2024);
    report(bench, times);
}

void run2020(Bench &bench)
{
    Times times;
    writePolicy(bench, times, zentavir20(), "002", 2020);

    // The policy that the 2024 program is going to convert.
    bench.enter(zentavir20(), "003", 2023);
    TimedPass(bench, times, 2020, false).run(policyChapters());
    bench.user.leave();
    report(bench, times);
}

const Topic topic(Topic::Chapters, "chapters", run, Topic::DayOnOneClient);
const Topic topic2020(Topic::Chapters, "chapters20", run2020);

} // namespace
