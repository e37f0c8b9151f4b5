#pragma once

#include "apps/assembly.h"
#include "driver/workstation.h"

#include <QTemporaryDir>

#include <list>

/// The benchmark's user, program folder and figures. A step that cannot be taken throws, which fails the run.
class Bench
{
public:
    explicit Bench(const QString &programFolder);

    /// Starts the program in the benchmark's folder and enters a client-year, creating it if it is new.
    void enter(const Assembly &assembly, const QString &code, int year);
    /// Throws unless this form is in front.
    void expect(const QString &form) const;

    /// Another newly installed program folder, for what the benchmark should not leave behind.
    Folder scratchFolder();
    /// Saves the window in front as `screens/NAME.png`.
    void screenshot(const QString &name) const;

    /// Of the values given for one figure, from whichever topic, the highest is printed.
    void report(const QString &figure, double value);
    void printFigures() const;

private:
    std::list<QTemporaryDir> m_scratch;
    QList<std::pair<QString, double>> m_figures;

public:
    const Folder folder;
    Workstation user;
};

/// The milliseconds from the start of the steps, as a rule one key, until the program has handled and painted
/// all that follows from them.
double timed(const std::function<void()> &steps);

/// The median of several runs.
double median(const std::function<double()> &run, int runs = 7);
double median(QList<double> values);

/// A file of topics/ adds itself by defining one of these. Each topic begins and ends with no program running.
struct Topic
{
    /// In the order in which they run. The topics of one stage do not depend on each other.
    enum Stage { Clients, Start, Ledger, Chapters, Documents, Maintenance };
    /// The topics of a day's work on client 001 in `zentavir24` run together in a process of their own, which has seen
    /// neither the other clients nor the other program: its peak memory is that of the program in such a day.
    enum Work { Other, DayOnOneClient };

    Topic(Stage stage, const char *name, void (*run)(Bench &), Work work = Other);
    static QList<Topic> all();

    Stage stage;
    const char *name;
    void (*run)(Bench &);
    Work work;
};
