#include "WaitWatcher.h"

#include <OvixGUIToolkit/core/Windows.h>
#include <OvixGUIToolkit/widgets/ShadeFrame.h>

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace OvixGUIToolkit {

void CWaitWatcher::Wait(const std::function<void()>& job, QWidget* parent, const QString& text) const
{
    const QPointer shade = new CShadeFrame(GetIndependentWindow(parent));
    shade->showShade();
    const QPointer dialog = new CChaseDialog(parent, text);
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, dialog, &CChaseDialog::OnImmediatelyStopChase);
    watcher.setFuture(QtConcurrent::run(job));
    dialog->exec();

    // The dialog also ends when the application quits or the parent goes, and the job may still need events.
    while (!watcher.isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    delete dialog;
    delete shade;
}

} // namespace OvixGUIToolkit
