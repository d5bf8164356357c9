#include "WaitWatcher.h"

#include <OvixGUIToolkit/core/Windows.h>
#include <OvixGUIToolkit/widgets/ShadeFrame.h>

#include <QCoreApplication>
#include <QFutureInterface>
#include <QFutureWatcher>
#include <QPointer>

#include <thread>

namespace OvixGUIToolkit {

void CWaitWatcher::Wait(const std::function<void()>& job, QWidget* parent, const QString& text) const
{
    const QPointer shade = new CShadeFrame(GetIndependentWindow(parent));
    shade->showShade();
    const QPointer dialog = new CChaseDialog(parent, text);
    QFutureInterface<void> end;
    end.reportStarted();
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, dialog, &CChaseDialog::OnImmediatelyStopChase);
    watcher.setFuture(end.future());
    // A thread of the job's own, joined below: what the caller handed to the job and what the job wrote for the
    // caller cross by its start and its join, which the thread checker sees, and not by the locks inside Qt's pool.
    // Only the end of the job passes through Qt, to wake this thread.
    std::thread worker([job, end]() mutable {
        job();
        end.reportFinished();
    });
    dialog->exec();

    // The dialog also ends when the application quits or the parent goes, and the job may still need events.
    while (!watcher.isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    worker.join();
    delete dialog;
    delete shade;
}

} // namespace OvixGUIToolkit
