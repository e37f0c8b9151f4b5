/*
 * Keeps the windows alive during long work by running it in a second thread while the calling
 * thread pumps events. The percentage crosses over in an atomic, the end or the exception in a
 * future.
 */
#include "progress.h"

#include "classes/labels.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QThread>

#include <atomic>
#include <future>

ProgressForm::ProgressForm(const Screen &screen, const QString &title)
    : Sform(screen, "index")
    , m_bar(new QProgressBar)
{
    using namespace ui;

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    m_bar->setObjectName("percent");
    m_bar->setMinimumWidth(420);

    auto *frame = new QFrame;
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    fill(frame, Column{centred(cim(title)), centred(szov("Kis türelmet kérek!")), gap(4), m_bar}, 18);
    setContent(frame);
    layout()->setContentsMargins({});
    centre();
    show();
    // Handles pending events once, so that the form can be painted before the work begins.
    reach(0);
}

void ProgressForm::reach(int percent)
{
    m_bar->setValue(percent);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void withProgress(const Screen &screen, const QString &title, const std::function<void(const Progress &)> &work)
{
    ProgressForm form(screen, title);
    // The fraction is cut, not rounded: 0.376 shows as 37.
    std::atomic<int> percent = 0;
    // The task catches what the work throws; an exception must not leave the thread's function.
    std::packaged_task<void()> task([&] { work([&](double done) { percent = int(done * 100); }); });
    std::future<void> result = task.get_future();

    const std::unique_ptr<QThread> worker(QThread::create([&] { task(); }));
    worker->start();
    constexpr int frameMilliseconds = 20;
    // Waits up to 20 ms per round, which also paces the bar. The loop ends only when the thread
    // has, so the locals it refers to outlive it.
    while (!worker->wait(frameMilliseconds)) {
        form.reach(percent);
        // The modal form swallows the keys of an impatient user, which would otherwise answer the next message.
        QCoreApplication::processEvents();
    }
    result.get();
}
