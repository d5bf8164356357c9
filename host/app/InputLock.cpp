/*
 * Filters the events of the whole application and swallows the input that goes to a locked
 * full-screen window. No flag records the lock: the badge label is both the notice and the state,
 * so creating it locks and deleting it unlocks.
 */
#include "InputLock.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace host {
namespace {

// A window is locked for as long as it has this child.
constexpr auto kBadgeName = "inputLockBadge";
constexpr int kBadgeTop = 40;

// Accepting ShortcutOverride makes Qt deliver the key as a press instead of triggering a shortcut,
// and that press is swallowed in turn.
constexpr QEvent::Type kInputEvents[] = {
    QEvent::KeyPress,         QEvent::KeyRelease,         QEvent::ShortcutOverride,    QEvent::MouseMove,
    QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::Wheel,
    QEvent::ContextMenu,      QEvent::TouchBegin,
};

QLabel* badgeOf(const QWidget& window)
{
    return window.findChild<QLabel*>(kBadgeName, Qt::FindDirectChildrenOnly);
}

bool isInput(const QEvent& event)
{
    return std::find(std::begin(kInputEvents), std::end(kInputEvents), event.type()) != std::end(kInputEvents);
}

bool isLockShortcut(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    // The modifiers must be Ctrl alone. Without the auto-repeat test, holding the keys down would
    // lock and unlock in turn.
    return key.key() == Qt::Key_L && key.modifiers() == Qt::ControlModifier && !key.isAutoRepeat();
}

} // namespace

CInputLock::CInputLock()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool CInputLock::eventFilter(QObject* watched, QEvent* event)
{
    // The filter also sees objects that are no widgets, such as QWindow; their events pass.
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;

    // The window manager or the plug-in can still end full screen, and the lock ends with it.
    if (event->type() == QEvent::WindowStateChange && !widget->isFullScreen())
        delete badgeOf(*widget);
    // Input arrives at a child widget, while the lock belongs to its top-level window.
    if (!isInput(*event) || !widget->window()->isFullScreen())
        return false;

    QLabel* badge = badgeOf(*widget->window());
    if (!isLockShortcut(*event) && !badge)
        return false;

    if (!badge)
        lock(*widget->window());
    else if (isLockShortcut(*event))
        delete badge;
    // An event left unaccepted could go on to the parent widget and through this filter again,
    // where the shortcut would undo its own work.
    event->accept();
    return true;
}

void CInputLock::lock(QWidget& window)
{
    auto* badge = new QLabel(tr("Host.LockedHowToUnlock"), &window);
    badge->setObjectName(kBadgeName);
    badge->setStyleSheet("background: palette(window); color: palette(window-text); padding: 8px 16px;");
    // The label needs its final size before it is centred: 200 pixels wide in a window of 1920, it
    // starts at 860.
    badge->adjustSize();
    badge->move((window.width() - badge->width()) / 2, kBadgeTop);
    badge->show();
    badge->raise();
}

} // namespace host
