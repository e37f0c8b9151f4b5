/*
 * Runs a Qt event loop and a test script in turns on two stacks of one thread. runScript() keeps
 * the loop on the caller's stack and gives the script a second one. whenIdle(), called before the
 * event dispatcher blocks, switches to the script; act() queues an action and switches back. Both
 * sides share the single Turns object, and act() and waitUntil() may be called only while the
 * script has its turn.
 */
#include "script.h"

#include "platform/desktop/desktop.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryFile>
#include <QThread>

#include <sanitizer/common_interface_defs.h>
#include <ucontext.h>
#include <vector>

namespace {

/// One of the two stacks.
struct Side
{
    ucontext_t context{};
    const void *bottom = nullptr;
    size_t size = 0;
};

struct Turns
{
    Side program;
    Side script;
    std::function<void()> body;
    bool scriptWaits = false;
    int idleRounds = 0;
};

// makecontext() passes no pointer, and there is one script to a process.
Turns turns;

void arrived([[maybe_unused]] void *ownFakeStack, [[maybe_unused]] Side &from)
{
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_finish_switch_fiber(ownFakeStack, &from.bottom, &from.size);
#endif
}

// Returns only when the other side switches back, so `to` is then the side just left, and its
// stack bounds are recorded there.
void handOver(Side &from, Side &to)
{
    void *fakeStack = nullptr;
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_start_switch_fiber(&fakeStack, to.bottom, to.size);
#endif
    swapcontext(&from.context, &to.context);
    arrived(fakeStack, to);
}

void scriptEntry()
{
    arrived(nullptr, turns.program);
    turns.body();
    // No successor context is set, so this function has to switch away and must not return.
    handOver(turns.script, turns.program);
}

void whenIdle()
{
    if (!turns.scriptWaits)
        return;
    // Keeps the dispatcher from blocking, so rounds go on without new events: three return early,
    // the fourth hands over.
    QAbstractEventDispatcher::instance()->wakeUp();
    // Showing, activating and deleting a window each leave events for the next round.
    constexpr int roundsToSettle = 4;
    if (++turns.idleRounds < roundsToSettle)
        return;
    turns.scriptWaits = false;
    handOver(turns.program, turns.script);
}

} // namespace

int runScript(int argc, char **argv, const std::function<int()> &script)
{
    QTemporaryFile screens;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screens.open()) {
        screens.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    QApplication application(argc, argv);
    useUtf8FileNames();
    QApplication::setQuitOnLastWindowClosed(false);

    int status = EXIT_FAILURE;
    turns.body = [&] {
        status = script();
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
    };
    std::vector<char> stack(8 << 20);
    getcontext(&turns.script.context);
    turns.script.context.uc_stack = {.ss_sp = stack.data(), .ss_size = stack.size()};
    turns.script.bottom = stack.data();
    turns.script.size = stack.size();
    makecontext(&turns.script.context, scriptEntry, 0);

    turns.scriptWaits = true;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, whenIdle);
    QApplication::exec();
    return status;
}

void act(std::function<void()> action)
{
    // Both are set before the action, because a modal dialog in it runs a loop of its own, from
    // which the script must get its turn.
    const auto perform = [action = std::move(action)] {
        turns.idleRounds = 0;
        turns.scriptWaits = true;
        action();
    };
    QMetaObject::invokeMethod(qApp, perform, Qt::QueuedConnection);
    handOver(turns.script, turns.program);
}

bool waitUntil(const std::function<bool()> &condition, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    // The condition is tested before the deadline, so one that already holds succeeds even with
    // zero milliseconds.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        act([] { QThread::msleep(2); });
    }
    return true;
}
