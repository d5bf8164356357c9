#include "WaitWatcher.h"

#include <OvixGUIToolkit/core/Windows.h>
#include <OvixGUIToolkit/widgets/ShadeFrame.h>

#include <QApplication>
#include <QFutureInterface>
#include <QFutureWatcher>
#include <QPointer>
#include <QWindow>

#include <thread>

namespace OvixGUIToolkit {
namespace {

bool takesActivation(const QWidget& window)
{
    switch (window.windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return !window.testAttribute(Qt::WA_ShowWithoutActivating)
               && !window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
    }
}

// The window that the operator is in, which may be another than the wait's: a picker open beside the page, say. A
// window of the active one that has been shown and is not yet on the screen is the one that the window manager is
// about to activate, as the picker that the operator opened a moment before a wait.
QWidget* windowInUse()
{
    QWidget* const active = QApplication::activeWindow();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QWidget* owner = window->parentWidget();
        const QWindow* handle = window->windowHandle();
        if (owner && owner->window() == active && window->isVisible() && !window->isMinimized() && handle
            && !handle->isExposed() && takesActivation(*window))
            return window;
    }
    return active;
}

} // namespace

void CWaitWatcher::Wait(const std::function<void()>& job, QWidget* parent, const QString& text) const
{
    const QPointer<QWidget> active = windowInUse();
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
    // The window manager hands the activation of a closed dialog to the window that the dialog belongs to. The window
    // that the operator was in gets it back, so that the keys go on to it, and a picker that closes when it loses the
    // activation still does so when the operator turns away from it.
    if (active && active->isVisible() && QGuiApplication::applicationState() == Qt::ApplicationActive)
        active->activateWindow();
}

} // namespace OvixGUIToolkit
