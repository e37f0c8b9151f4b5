/*
 * Gathers the topics, times what they do and keeps their figures. Topics add themselves to one
 * list while static objects are initialised, and are handed out sorted by stage and name. A topic
 * drives the program through the bench's user and measures steps with timed(), which watches the
 * event loop for the end of the work. What it reports is kept until printFigures writes it out.
 */
#include "bench.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <filesystem>

namespace {

QList<Topic> &topics()
{
    // Made on the first call, because a Topic in another source file may be constructed before a
    // list at namespace level would be.
    static QList<Topic> defined;
    return defined;
}

/// Runs from its making to the moment at which the program last ran out of work, so the rounds in which the driver
/// makes sure of that are not counted.
class Stopwatch : public QObject
{
public:
    Stopwatch()
    {
        qApp->installEventFilter(this);
        // The event loop is about to wait, so the work is done. Clearing the flag keeps later
        // waits, with no event in between, from moving the time.
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (std::exchange(m_busy, false))
                m_nanoseconds = m_clock.nsecsElapsed();
        });
        m_clock.start();
    }

    double milliseconds() const { return double(m_busy ? m_clock.nsecsElapsed() : m_nanoseconds) / 1e6; }

private:
    bool eventFilter(QObject *, QEvent *) override
    {
        m_busy = true;
        return false;
    }

    QElapsedTimer m_clock;
    qint64 m_nanoseconds = 0;
    bool m_busy = false;
};

} // namespace

Bench::Bench(const QString &programFolder)
    : folder(programFolder)
{
    user.desktop.homeFolder = folder.path();
    QDir(folder.path()).mkpath("screens");
}

void Bench::enter(const Assembly &assembly, const QString &code, int year)
{
    user.start(assembly, folder);
    user.enter(code, year);
}

void Bench::expect(const QString &form) const
{
    if (user.formName() != form)
        throw std::runtime_error(
            (form + " is not in front, but " + user.formName() + " " + user.message()).toStdString());
}

Folder Bench::scratchFolder()
{
    // On the same disk, whose syncs are most of the time of a write.
    const QString path = m_scratch.emplace_back(folder.path() + "/.scratch").path();
    std::filesystem::copy(PROGRAM_FOLDER, path.toStdString(), std::filesystem::copy_options::recursive);
    return Folder(path);
}

void Bench::screenshot(const QString &name) const
{
    user.screenshot(folder.pathOf("screens/" + name + ".png"));
}

void Bench::report(const QString &figure, double value)
{
    for (auto &[name, highest] : m_figures) {
        if (name == figure) {
            highest = std::max(highest, value);
            return;
        }
    }
    m_figures.append({figure, value});
}

void Bench::printFigures() const
{
    // The first space ends the name when runDay reads this back, so a figure's name must not
    // contain one.
    for (const auto &[name, value] : m_figures)
        std::puts(qPrintable(name + u' ' + QString::number(value, 'f', 1)));
}

double timed(const std::function<void()> &steps)
{
    const Stopwatch stopwatch;
    steps();
    return stopwatch.milliseconds();
}

double median(const std::function<double()> &run, int runs)
{
    QList<double> values(runs);
    std::ranges::generate(values, run);
    return median(values);
}

double median(QList<double> values)
{
    std::ranges::sort(values);
    // Of 7 values this is the fourth smallest, and of an even number the upper of the middle two.
    // The list must not be empty.
    return values[values.size() / 2];
}

Topic::Topic(Stage stage, const char *name, void (*run)(Bench &), Work work)
    : stage(stage)
    , name(name)
    , run(run)
    , work(work)
{
    topics().append(*this);
}

QList<Topic> Topic::all()
{
    QList<Topic> sorted = topics();
    std::ranges::sort(sorted, {},
                      [](const Topic &topic) { return std::pair(topic.stage, std::string_view(topic.name)); });
    return sorted;
}
