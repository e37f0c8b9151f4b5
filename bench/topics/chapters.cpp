// Writes the accounting policy of a client of each program, and the cash-management policy of the 2024 one, chapter by
// chapter, and times the chapter editor.

#include "apps/chapters.h"
#include "bench.h"
#include "chapters/editor/listview.h"
#include "classes/csop.h"
#include "platform/tables/commit.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>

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
/// the policy.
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

/// A few rows of each list, by its table and column. A tick is given by any text, and one given by none is cleared. A
/// list that lacks a column, or whose rows are made on another page, takes only what it has; what a row already holds
/// stays.
using Rows = QList<QHash<QString, QString>>;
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

/// One pass through the chapters of the client-year that has been entered. It knows no chapter, but does what it
/// finds on each page.
class Pass
{
public:
    Pass(Bench &bench, Times &times, int edition, bool takesPictures)
        : m_bench(bench)
        , m_user(bench.user)
        , m_times(times)
        , m_edition(QString::number(edition))
        , m_takesPictures(takesPictures)
    {}

    /// How the questions are answered.
    enum Answers {
        /// An answer stays as it is, unless another one brings up a text that the page lacks.
        AsTheyStand,
        /// Each takes the option that brings up the most.
        Fullest,
    };

    void run(const QList<ChapterEntry> &chapters, Answers answers = AsTheyStand)
    {
        m_answers = answers;
        for (const ChapterEntry &entry : chapters)
            writeChapter(entry.form);
    }

private:
    void writeChapter(const QString &form)
    {
        const QString chapter = form + u'-' + m_edition;
        measure("chapter_open_ms", chapter, [&] { m_user.choose(form); });
        m_bench.expect(form);

        const auto *tabs = m_user.control<QTabWidget>("lp");
        while (tabs->currentIndex() < tabs->count() - 1) {
            const QString page = chapter + QString::asprintf("-%02d", tabs->currentIndex() + 1);
            tickEverything(page);
            answerQuestions();
            // An answer may bring up more to tick.
            tickEverything(page);
            fillBoxes();
            writeTexts();
            fillLists(page);
            takeProposals();
            picture(page);
            measure("interaction_ms", page + " turned", [&] { m_user.click("command1"); });
            m_bench.expect(form);
        }
        picture(chapter + "-preview");

        measure("chapter_close_ms", chapter, [&] { m_user.click("kilep"); });
        m_bench.expect("foprog");
    }

    /// The ticks of a list belong to its rows.
    void tickEverything(const QString &page)
    {
        for (const QCheckBox *box : controls<QCheckBox>()) {
            if (isUsable(box) && !isInList(box) && !box->isChecked())
                measure("interaction_ms", page + " ticked", [&] { m_user.click(box->objectName()); });
        }
    }

    void answerQuestions()
    {
        for (const Csop *question : controls<Csop>()) {
            if (!isUsable(question))
                continue;
            if (m_answers == Fullest) {
                answerFully(question);
                continue;
            }
            const int lacking = lackingTexts();
            const int given = question->value();
            if (lacking == 0)
                continue;
            for (const QRadioButton *option : question->findChildren<QRadioButton *>()) {
                if (lackingTexts() >= lacking)
                    click(option);
            }
            if (lackingTexts() >= lacking)
                click(question->option(given));
        }
    }

    void answerFully(const Csop *question)
    {
        if (const int answer = plausibleAnswers.value(question->tx()->objectName()); answer > 0) {
            click(question->option(answer));
            return;
        }
        const QList<QRadioButton *> options = question->findChildren<QRadioButton *>();
        const QRadioButton *fullest = nullptr;
        int most = -1;
        for (const QRadioButton *option : options) {
            if (!option->isEnabled())
                continue;
            click(option);
            if (const int shown = shownControls(); shown > most) {
                most = shown;
                fullest = option;
            }
        }
        if (fullest)
            click(fullest);
    }

    /// The pages that are needed come first, then the controls of this page.
    int shownControls() const
    {
        const auto *tabs = m_user.control<QTabWidget>("lp");
        int needed = 0;
        for (int tab = 0; tab < tabs->count(); ++tab)
            needed += tabs->isTabEnabled(tab) ? 1 : 0;
        const QList<QWidget *> shown = controls<QWidget>();
        return needed * 1000 + int(std::ranges::count_if(shown, [](const QWidget *control) {
                   return isUsable(control) && control->focusPolicy() != Qt::NoFocus;
               }));
    }

    int lackingTexts() const
    {
        return int(std::ranges::count_if(controls<QPlainTextEdit>(), [this](const QPlainTextEdit *editor) {
            return proposalButton(editor) && (!editor->isVisible() || editor->document()->isEmpty());
        }));
    }

    /// The boxes of the page; those of a list or a question are filled in otherwise.
    void fillBoxes()
    {
        for (const Entry *box : controls<Entry>()) {
            if (isUsable(box) && !isInList(box) && !qobject_cast<const Csop *>(box->parentWidget())
                && box->text().isEmpty())
                m_user.fill(box->objectName(), plausibleValue(box->objectName()));
        }
    }

    /// The texts that propose nothing, where the user has something to write.
    void writeTexts()
    {
        for (const QPlainTextEdit *editor : controls<QPlainTextEdit>()) {
            if (const QString text = plausibleText(editor->objectName());
                isUsable(editor) && !proposalButton(editor) && !text.isEmpty() && editor->document()->isEmpty())
                m_user.fill(editor->objectName(), text);
        }
    }

    /// Each list takes its rows. It has one to type in; Down from the last one adds another.
    void fillLists(const QString &page)
    {
        for (const chapter::ListView *list : controls<chapter::ListView>()) {
            if (!isUsable(list))
                continue;
            const QString table = list->objectName();
            const Rows rows = plausibleRows().value(table);
            const auto cellOf = [&](qsizetype row, const QString &column) {
                return list->findChild<QWidget *>(QString("%1.%2.%3").arg(table).arg(row + 1).arg(column));
            };
            for (qsizetype row = 0; row < rows.size(); ++row) {
                QWidget *first = firstEditable(list, row);
                if (row > 0 && !first) {
                    QWidget *above = firstEditable(list, row - 1);
                    m_user.click(above->objectName());
                    measure("interaction_ms", page + " row added", [&] { m_user.press(Qt::Key_Down); });
                    first = firstEditable(list, row);
                }
                if (!first)
                    break;
                for (const auto &[column, value] : rows[row].asKeyValueRange())
                    fillCell(cellOf(row, column), value);
            }
        }
    }

    /// The first editable cell of a row that is shown, or null.
    static QWidget *firstEditable(const chapter::ListView *list, qsizetype row)
    {
        const QString prefix = QString("%1.%2.").arg(list->objectName()).arg(row + 1);
        for (QWidget *cell : list->findChildren<QWidget *>()) {
            if (cell->objectName().startsWith(prefix) && isUsable(cell)
                && (qobject_cast<Entry *>(cell) || qobject_cast<QCheckBox *>(cell))
                && cell->focusPolicy() != Qt::NoFocus)
                return cell;
        }
        return nullptr;
    }

    static bool isEmptyCell(const QWidget *cell)
    {
        const auto *box = qobject_cast<const Entry *>(cell);
        return !box || box->text().isEmpty() || box->text() == "0";
    }

    void fillCell(const QWidget *cell, const QString &value)
    {
        if (!cell || !isUsable(cell))
            return;
        if (const auto *tick = qobject_cast<const QCheckBox *>(cell)) {
            if (tick->isChecked() != !value.isEmpty())
                m_user.click(cell->objectName());
        } else if (qobject_cast<const Entry *>(cell) && isEmptyCell(cell)) {
            m_user.fill(cell->objectName(), value);
        }
    }

    static bool isInList(const QWidget *control)
    {
        for (const QWidget *parent = control->parentWidget(); parent; parent = parent->parentWidget()) {
            if (qobject_cast<const chapter::ListView *>(parent))
                return true;
        }
        return false;
    }

    void takeProposals()
    {
        for (const QPlainTextEdit *editor : controls<QPlainTextEdit>()) {
            if (const QWidget *button = proposalButton(editor); button && isUsable(button))
                click(button);
        }
    }

    void click(const QWidget *control)
    {
        m_user.click(control->objectName());
        // A text that stays empty for this client may be explained.
        if (!m_user.message().isEmpty())
            m_user.acknowledge();
    }

    QWidget *currentPage() const { return m_user.control<QTabWidget>("lp")->currentWidget(); }

    template <typename Control>
    QList<Control *> controls() const
    {
        return currentPage()->findChildren<Control *>();
    }

    QWidget *proposalButton(const QWidget *editor) const
    {
        return currentPage()->findChild<QWidget *>(editor->objectName() + ".alap1");
    }

    static bool isUsable(const QWidget *control) { return control->isVisible() && control->isEnabled(); }

    void measure(const QString &figure, const QString &action, const std::function<void()> &steps)
    {
        m_times[figure][action].append(timed(steps));
    }

    void picture(const QString &name) const
    {
        if (m_takesPictures)
            m_bench.screenshot(name);
    }

    Bench &m_bench;
    Workstation &m_user;
    Times &m_times;
    const QString m_edition;
    const bool m_takesPictures;
    Answers m_answers = AsTheyStand;
};

/// The 2024 program writes the cash-management policy as well, with its lists filled in.
void writePolicies(Pass &pass, int year)
{
    pass.run(policyChapters());
    if (year == 2024)
        pass.run(cashChapters(), Pass::Fullest);
}

void writePolicy(Bench &bench, Times &times, const Assembly &program, const QString &code, int year)
{
    bench.enter(program, code, year);
    Pass pass(bench, times, year, true);
    writePolicies(pass, year);
    bench.leave();

    // A chapter has only one first opening, so each further run is made in a folder of its own.
    for (int run = 2; run <= runs; ++run) {
        const Folder folder = bench.scratchFolder();
        Commit(folder).put(bench.folder.read("ceg")).run();
        bench.user.start(program, folder);
        bench.user.enter(code, year);
        Pass pass(bench, times, year, false);
        writePolicies(pass, year);
        bench.leave();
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
    Pass(bench, times, 2020, false).run(policyChapters());
    bench.leave();
    report(bench, times);
}

const Topic topic(Topic::Chapters, "chapters", run, Topic::DayOnOneClient);
const Topic topic2020(Topic::Chapters, "chapters20", run2020);

} // namespace
