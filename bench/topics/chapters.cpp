// Writes the accounting policy of a client of each program, chapter by chapter, and times the chapter editor.

#include "apps/chapters.h"
#include "bench.h"
#include "classes/csop.h"
#include "platform/tables/commit.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

constexpr int runs = 3;

/// The times of each figure's actions, by the chapter or the page on which they were taken.
using Times = QMap<QString, QMap<QString, QList<double>>>;

/// The boxes that the answers given here leave open ask for a number of years, but for one.
QString plausibleValue(const QString &box)
{
    return box == "mdat2" ? "február 28." : "5";
}

/// One pass through every chapter of the client-year that has been entered. It knows no chapter, but does what it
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

    void run()
    {
        for (const ChapterEntry &entry : policyChapters())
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
            fillBoxes();
            takeProposals();
            picture(page);
            measure("interaction_ms", page + " turned", [&] { m_user.click("command1"); });
            m_bench.expect(form);
        }
        picture(chapter + "-preview");

        measure("chapter_close_ms", chapter, [&] { m_user.click("kilep"); });
        m_bench.expect("foprog");
    }

    void tickEverything(const QString &page)
    {
        for (const QCheckBox *box : controls<QCheckBox>()) {
            if (isUsable(box) && !box->isChecked())
                measure("interaction_ms", page + " ticked", [&] { m_user.click(box->objectName()); });
        }
    }

    /// An answer stays as it is, unless another one brings up a text that the page lacks.
    void answerQuestions()
    {
        for (const Csop *question : controls<Csop>()) {
            const int lacking = lackingTexts();
            const int given = question->value();
            if (lacking == 0 || !isUsable(question))
                continue;
            for (const QRadioButton *option : question->findChildren<QRadioButton *>()) {
                if (lackingTexts() >= lacking)
                    click(option);
            }
            if (lackingTexts() >= lacking)
                click(question->option(given));
        }
    }

    int lackingTexts() const
    {
        return int(std::ranges::count_if(controls<QPlainTextEdit>(), [this](const QPlainTextEdit *editor) {
            return proposalButton(editor) && (!editor->isVisible() || editor->document()->isEmpty());
        }));
    }

    void fillBoxes()
    {
        for (const Entry *box : controls<Entry>()) {
            if (isUsable(box) && box->text().isEmpty())
                m_user.fill(box->objectName(), plausibleValue(box->objectName()));
        }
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
};

void writePolicy(Bench &bench, Times &times, const Assembly &program, const QString &code, int year)
{
    bench.enter(program, code, year);
    Pass(bench, times, year, true).run();
    bench.leave();

    // A chapter has only one first opening, so each further run is made in a folder of its own.
    for (int run = 2; run <= runs; ++run) {
        const Folder folder = bench.scratchFolder();
        Commit(folder).put(bench.folder.read("ceg")).run();
        bench.user.start(program, folder);
        bench.user.enter(code, year);
        Pass(bench, times, year, false).run();
        bench.leave();
    }
}

void run(Bench &bench)
{
    Times times;
    writePolicy(bench, times, zentavir24(), "001", 2024);
    writePolicy(bench, times, zentavir20(), "002", 2020);

    // The policy that the 2024 program is going to convert.
    bench.enter(zentavir20(), "003", 2023);
    Pass(bench, times, 2020, false).run();
    bench.leave();

    for (const QString figure : {"chapter_open_ms", "chapter_close_ms", "interaction_ms"}) {
        for (const QList<double> &values : times.value(figure))
            bench.report(figure, median(values));
    }
}

const Topic topic(Topic::Chapters, "chapters", run);

} // namespace
