// Preloaded into a Qt program, which thus is measured as it is shipped: prints the monotonic clock in nanoseconds when
// the window named in FIRST_PAINT_OF has been painted, and ends the process there.

#include <QCoreApplication>
#include <QEvent>

#include <chrono>
#include <cstdio>

namespace {

class Probe : public QObject
{
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Queued, so that the window's controls are painted too.
        if (event->type() == QEvent::Paint && watched->objectName() == m_window)
            QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
        return false;
    }

    static void report()
    {
        const std::chrono::nanoseconds now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld\n", qlonglong(now.count()));
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);
    }

    const QString m_window = qEnvironmentVariable("FIRST_PAINT_OF");
};

void installProbe()
{
    QCoreApplication::instance()->installEventFilter(new Probe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
