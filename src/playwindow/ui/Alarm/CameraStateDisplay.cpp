#include "CameraStateDisplay.h"

#include "CameraStateParentBar.h"

#include <ovixzentor/IElement.h>
#include <playwindow/logical/Alarm/StreamPlayWindowAlarmListener.h>
#include <playwindow/ui/LiveView/LiveViewWndTitle.h>
#include <playwindow/ui/LiveView/StreamPlayStateBar.h>
#include <playwindow/ui/WindowParts/PlayWindowSurface.h>

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <vector>

using OvixPlayWindow::CStreamPlayWindowAlarmListener;

namespace {

constexpr std::chrono::seconds kRetryInterval{1};
constexpr int kNarrowWindowWidth = 130;
constexpr int kNarrowMargin = 5;
constexpr int kMargin = 10;

// The program's windows in the order in which they were last active, the latest last. The window manager raises a
// window that becomes active, so a window stands above those that come before it.
class CActivationOrder : public QObject {
public:
    static CActivationOrder& Instance()
    {
        static auto* order = new CActivationOrder(qApp);
        return *order;
    }

    /// The windows that came to the front after `window`, or all of them when it never was in front.
    std::vector<QWindow*> Above(const QWindow* window) const
    {
        auto it = std::find(m_windows.begin(), m_windows.end(), window);
        it = it == m_windows.end() ? m_windows.begin() : std::next(it);
        std::vector<QWindow*> above;
        for (; it != m_windows.end(); ++it) {
            if (*it && *it != window)
                above.push_back(*it);
        }
        return above;
    }

private:
    explicit CActivationOrder(QObject* parent) : QObject(parent)
    {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &CActivationOrder::onFocusWindowChanged);
        onFocusWindowChanged(QGuiApplication::focusWindow());
    }

    void onFocusWindowChanged(QWindow* window)
    {
        // The focus may lie in a native child, the picture of a play window say.
        while (window && window->parent())
            window = window->parent();
        m_windows.erase(std::remove_if(m_windows.begin(), m_windows.end(),
                                       [window](const QPointer<QWindow>& known) { return !known || known == window; }),
                        m_windows.end());
        if (window && !isPassing(window->type()))
            m_windows.emplace_back(window);
    }

    // Menus, tips and tool windows such as the strips come and go with a window below them.
    static bool isPassing(Qt::WindowType type)
    {
        return type == Qt::Popup || type == Qt::Tool || type == Qt::ToolTip || type == Qt::SplashScreen;
    }

    std::vector<QPointer<QWindow>> m_windows;
};

} // namespace

CCameraStateDisplay::CCameraStateDisplay(QWidget& window, const CPlayWindowSurface& surface)
    : m_window(window), m_surface(surface)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryInterval);
    connect(&m_retry, &QTimer::timeout, this, &CCameraStateDisplay::onTimeUpdateStateBar);
    connect(&surface, &CPlayWindowSurface::SignalTopRowChanged, this, &CCameraStateDisplay::Place);
}

void CCameraStateDisplay::Watch(ovixzentor::IElement& camera)
{
    Clear();
    QList<QVariant> alarms;
    if (!CStreamPlayWindowAlarmListener::Instance()->GetCameraAlarmParams(&camera, alarms))
        return;

    m_channelGuid = camera.getElementGUID();
    for (const QVariant& entry : qAsConst(alarms)) {
        const auto alarm = entry.value<OvixPlayWindow::AlarmParam>();
        showAlarm(alarm.type, alarm.name);
    }
    Place();
}

void CCameraStateDisplay::Clear()
{
    m_channelGuid.clear();
    if (m_pCameraStateBar)
        m_pCameraStateBar->HideAllStates();
    Place();
}

void CCameraStateDisplay::OnUpdateAlarmState(const ovixzentor::StrGUID& channelGuid, ovixzentor::Alarm::AlarmType type,
                                             bool start, const QString& name)
{
    if (channelGuid.empty() || channelGuid != m_channelGuid || !CStreamPlayWindowAlarmListener::IsShownAlarmType(type))
        return;

    // An end may come without a name, which the bar would keep for the next start of that type.
    if (start)
        showAlarm(type, name);
    else if (m_pCameraStateBar)
        m_pCameraStateBar->SetStateVisible(CCameraStateParentBar::Alarm, false);
    Place();
}

void CCameraStateDisplay::SetFullScreen(bool fullScreen)
{
    m_bFullScreen = fullScreen;
    Place();
}

void CCameraStateDisplay::SetMainViewHidden(bool hidden)
{
    m_bMainViewHidden = hidden;
    Place();
}

void CCameraStateDisplay::SetPageVisible(bool visible)
{
    m_bPageVisible = visible;
    Place();
}

void CCameraStateDisplay::OnFrameMoved()
{
    m_bFrameMoved = true;
    Place();
}

void CCameraStateDisplay::Place()
{
    const bool hasState = m_pCameraStateBar && m_pCameraStateBar->HasVisibleState();
    if (hasState && !mayShow()) {
        m_pCameraStateBar->hide();
        m_retry.start();
        return;
    }

    m_retry.stop();
    m_bFrameMoved = false;
    if (!m_pCameraStateBar)
        return;

    if (hasState) {
        m_pCameraStateBar->setWindowFlag(Qt::WindowStaysOnTopHint, m_bFullScreen);
        // The window manager minimises the strip with the frame. Shown in that state, it takes the frame down again.
        m_pCameraStateBar->setWindowState(Qt::WindowNoState);
        m_pCameraStateBar->AdaptToSize(m_window.size());
        m_pCameraStateBar->move(m_window.mapToGlobal(cornerInWindow()));
        // A window that appears comes on top of all. Where another window of the program, another screen's page say,
        // covers this one, the strip would stand on it, and it waits until that is no longer so. Once shown, the
        // window manager keeps it with its own window.
        if (m_pCameraStateBar->isHidden() && isCovered(m_pCameraStateBar->geometry())) {
            m_retry.start();
            return;
        }
    }
    m_pCameraStateBar->setVisible(hasState);
}

bool CCameraStateDisplay::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        emit SignalPressed();
    return QObject::eventFilter(watched, event);
}

void CCameraStateDisplay::SetDeviceRecording(bool recording)
{
    if (!recording && !m_pCameraStateBar)
        return;
    ensureBar().SetStateVisible(CCameraStateParentBar::DeviceRecording, recording);
    Place();
}

void CCameraStateDisplay::showAlarm(ovixzentor::Alarm::AlarmType type, const QString& name)
{
    ensureBar().SetAlarmState(type, name);
    m_pCameraStateBar->SetStateVisible(CCameraStateParentBar::Alarm, true);
}

CCameraStateParentBar& CCameraStateDisplay::ensureBar()
{
    if (!m_pCameraStateBar) {
        m_pCameraStateBar = new CCameraStateParentBar(&m_window);
        // A state must not take the keyboard from the operator.
        m_pCameraStateBar->setAttribute(Qt::WA_ShowWithoutActivating);
        m_pCameraStateBar->installEventFilter(this);
    }
    return *m_pCameraStateBar;
}

void CCameraStateDisplay::ShowSignalState(int kind, bool on)
{
    if (kind != CCameraStateParentBar::AudioAlarm && kind != CCameraStateParentBar::LightAlarm)
        return;
    if (!on && !m_pCameraStateBar)
        return;
    ensureBar().SetStateVisible(static_cast<CCameraStateParentBar::StateKind>(kind), on);
    Place();
}

void CCameraStateDisplay::onTimeUpdateStateBar()
{
    // Each move of the frame restarts the timer, so by now the frame has come to rest.
    m_bFrameMoved = false;
    Place();
}

bool CCameraStateDisplay::mayShow() const
{
    return m_window.isVisible() && !m_window.window()->isMinimized() && m_bPageVisible && !m_bMainViewHidden
           && !m_bFrameMoved;
}

bool CCameraStateDisplay::isCovered(const QRect& place) const
{
    const QWindow* own = m_window.window()->windowHandle();
    const std::vector<QWindow*> above = CActivationOrder::Instance().Above(own);
    return std::any_of(above.begin(), above.end(), [&place](const QWindow* other) {
        return other->isVisible() && !(other->windowStates() & Qt::WindowMinimized)
               && other->frameGeometry().intersects(place);
    });
}

QPoint CCameraStateDisplay::cornerInWindow() const
{
    const int margin = m_window.width() > kNarrowWindowWidth ? kMargin : kNarrowMargin;
    const QWidget* title = m_surface.Title();
    // The window hears that the pointer has left before the strip hears that it has come, so underMouse() is too late.
    const bool pointedAt = m_pCameraStateBar->isVisible() && m_pCameraStateBar->geometry().contains(QCursor::pos());
    const bool belowTopRow = title->isVisible() || m_surface.StateBar()->isVisible() || pointedAt;
    return {m_window.width() - margin - 1 - m_pCameraStateBar->width(), margin + (belowTopRow ? title->height() : 0)};
}
