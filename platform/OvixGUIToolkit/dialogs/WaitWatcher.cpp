#include "WaitWatcher.h"

#include <OvixGUIToolkit/core/Windows.h>
#include <OvixGUIToolkit/widgets/ShadeFrame.h>

#include <QApplication>
#include <QFutureInterface>
#include <QFutureWatcher>
#include <QPointer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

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

// The application's windows that the window manager stacks above the given one, from the bottom up. A modal dialog
// raises the window that it belongs to, and would leave it over a window that the operator left above it, such as
// the auxiliary screen at a start on one display.
std::vector<QPointer<QWidget>> windowsAbove(const QWidget& window)
{
    std::vector<QPointer<QWidget>> above;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.internalWinId())
        return above;
    static const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(
        xcb_connect(nullptr, nullptr), xcb_disconnect);
    xcb_connection_t* x = connection.get();
    if (xcb_connection_has_error(x))
        return above;
    constexpr char kStacking[] = "_NET_CLIENT_LIST_STACKING";
    const std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> atom(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, true, sizeof kStacking - 1, kStacking), nullptr), std::free);
    if (!atom || !atom->atom)
        return above;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    constexpr uint32_t kMostWindows = 4096;
    const std::unique_ptr<xcb_get_property_reply_t, void (*)(void*)> list(
        xcb_get_property_reply(x, xcb_get_property(x, false, root, atom->atom, XCB_ATOM_WINDOW, 0, kMostWindows),
                               nullptr),
        std::free);
    if (!list || list->format != 32)
        return above;
    const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
    const auto* end = ids + xcb_get_property_value_length(list.get()) / sizeof(xcb_window_t);
    const auto* own = std::find(ids, end, xcb_window_t(window.internalWinId()));
    if (own == end)
        return above;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const auto* id = own + 1; id != end; ++id) {
        const auto found = std::find_if(windows.begin(), windows.end(),
                                        [id](const QWidget* other) { return other->internalWinId() == *id; });
        if (found != windows.end() && (*found)->isVisible())
            above.emplace_back(*found);
    }
    return above;
}

} // namespace

void CWaitWatcher::Wait(const std::function<void()>& job, QWidget* parent, const QString& text) const
{
    const QPointer<QWidget> active = windowInUse();
    const QPointer<const QWidget> owner = parent ? parent->window() : nullptr;
    const std::vector<QPointer<QWidget>> above = owner ? windowsAbove(*owner) : std::vector<QPointer<QWidget>>();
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
    for (const QPointer<QWidget>& window : above) {
        if (window && window->isVisible())
            window->raise();
    }
    // The window manager hands the activation of a closed dialog to the window that the dialog belongs to, and leaves
    // it where it lies. Another window that the operator was in gets it back, so that the keys go on to it, and a
    // picker that closes when it loses the activation still does so when the operator turns away from it. The wait's
    // own window is not activated again, which would raise it over a window that the operator left above it.
    if (active && active.data() != owner.data() && active->isVisible()
        && QGuiApplication::applicationState() == Qt::ApplicationActive)
        active->activateWindow();
}

} // namespace OvixGUIToolkit
