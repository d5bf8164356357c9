/*
 * Lays out two groups of widgets in a row and moves what does not fit into a menu. AddWidgets and
 * AddActions only store the lists; LayoutAll then has to build the row from them. LayoutAll and
 * each resize first call releaseOverflow, which brings back what the last fitting parked, and then
 * fitToWidth, which parks afresh. The parked widgets and their earlier visibility lie in two lists
 * with matching indexes, from which showExtension fills the menu at each click.
 */
#include "PlayWndToolBar.h"

#include <OvixGUIToolkit/core/SharedIcon.h>
#include <OvixGUIToolkit/menus/Action.h>
#include <OvixGUIToolkit/menus/Menu.h>

#include <resources/SkinColor.h>

#include <QAbstractButton>
#include <QCursor>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace OvixGUIToolkit {
namespace {

constexpr int kSpacing = 2;
constexpr int kSideMargin = 4;
constexpr int kExtensionWidth = 16;
constexpr int kBackgroundAlpha = 200;
constexpr auto kExtensionIcon = ":/OvixGUIToolkit/Toolbar/Images/Toolbar/More.svg";

} // namespace

CPlayWndToolBar::CPlayWndToolBar(QWidget* parent)
    : QFrame(parent), m_pLayout(new QHBoxLayout(this)), m_pExtensionButton(new QToolButton(this))
{
    m_pLayout->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
    m_pLayout->setSpacing(kSpacing);
    m_pExtensionButton->setObjectName("m_pExtensionButton");
    m_pExtensionButton->setIcon(SharedIcon(kExtensionIcon));
    m_pExtensionButton->setFixedWidth(kExtensionWidth);
    m_pExtensionButton->setAutoRaise(true);
    m_pExtensionButton->hide();
    connect(m_pExtensionButton, &QToolButton::clicked, this, &CPlayWndToolBar::showExtension);
}

CPlayWndToolBar::~CPlayWndToolBar() = default;

void CPlayWndToolBar::AddWidgets(Side side, QList<QWidget*>& widgets)
{
    (side == Left ? m_left : m_right) = widgets;
}

void CPlayWndToolBar::AddWidgets(QList<QWidget*>& left, QList<QWidget*>& right)
{
    m_left = left;
    m_right = right;
}

void CPlayWndToolBar::AddActions(QList<QAction*>& left, QList<QAction*>& right)
{
    m_leftActions = left;
    m_rightActions = right;
}

void CPlayWndToolBar::DeleteWidgets(QList<QWidget*>& widgets)
{
    // The overflow may hold a widget that is being taken out; released after the loop, it would be
    // unparked again.
    releaseOverflow();
    for (QWidget* widget : widgets) {
        m_left.removeAll(widget);
        m_right.removeAll(widget);
        m_pLayout->removeWidget(widget);
        CAction::SetLinkButtonParked(widget, true);
    }
}

// Actions behind a removed one move up a place, and actionOf pairs by position, so the pairs hold
// only if the widgets at the same places go too.
void CPlayWndToolBar::DeleteActions(QList<QAction*> actions)
{
    for (QAction* action : actions) {
        m_leftActions.removeAll(action);
        m_rightActions.removeAll(action);
    }
}

void CPlayWndToolBar::LayoutAll()
{
    releaseOverflow();
    // Deleting an item frees only the layout's entry, or the stretch; the widgets live on and are
    // added again below.
    while (QLayoutItem* item = m_pLayout->takeAt(0))
        delete item;
    for (QWidget* widget : m_left) {
        m_pLayout->addWidget(widget);
        CAction::SetLinkButtonParked(widget, false);
    }
    m_pLayout->addStretch(1);
    for (QWidget* widget : m_right) {
        m_pLayout->addWidget(widget);
        CAction::SetLinkButtonParked(widget, false);
    }
    m_pLayout->addWidget(m_pExtensionButton);
    fitToWidth();
}

bool CPlayWndToolBar::IsMouseEnterExtend() const
{
    // The menu is a window, so its geometry is in screen coordinates, like the cursor position.
    return m_pExtension && m_pExtension->isVisible() && m_pExtension->geometry().contains(QCursor::pos());
}

void CPlayWndToolBar::HidePopupWidget()
{
    if (m_pExtension)
        m_pExtension->hide();
}

void CPlayWndToolBar::paintEvent(QPaintEvent* event)
{
    QColor background = SkinColor::kSunken;
    background.setAlpha(kBackgroundAlpha);
    QPainter(this).fillRect(rect(), background);
    QFrame::paintEvent(event);
}

void CPlayWndToolBar::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    releaseOverflow();
    fitToWidth();
}

// What the last fitting parked comes back as it was, to be fitted again.
void CPlayWndToolBar::releaseOverflow()
{
    for (int index = 0; index < m_overflow.size(); ++index) {
        QWidget* widget = m_overflow.at(index);
        CAction::SetLinkButtonParked(widget, false);
        // A widget without a linked action gets back the visibility noted when it was parked; for
        // the others, unparking has to settle it.
        if (!CAction::LinkedAction(widget))
            widget->setVisible(m_overflowShown.at(index));
    }
    m_overflow.clear();
    m_overflowShown.clear();
    m_pExtensionButton->hide();
}

void CPlayWndToolBar::fitToWidth()
{
    const auto shown = [](const QList<QWidget*>& widgets) {
        QList<QWidget*> result;
        for (QWidget* widget : widgets) {
            // isVisible() would be false for every widget while the toolbar itself is not shown,
            // and nothing would be fitted then.
            if (!widget->isHidden())
                result << widget;
        }
        return result;
    };
    QList<QWidget*> candidates = shown(m_right) + shown(m_left);
    const auto widthOf = [](const QList<QWidget*>& widgets) {
        int width = 2 * kSideMargin;
        for (const QWidget* widget : widgets)
            width += widget->sizeHint().expandedTo(widget->minimumSize()).width() + kSpacing;
        return width;
    };
    // The extension button is not counted here, as it is needed only once something fails to fit.
    if (widthOf(candidates) <= width())
        return;

    // Three widgets of 30 pixels need 8 + 3 * 32 = 104. In a bar 100 wide the room is 100 - 16 - 2
    // = 82, so one is parked and the remaining two need 72.
    const int room = width() - kExtensionWidth - kSpacing;
    while (!candidates.isEmpty() && widthOf(candidates) > room) {
        QWidget* widget = candidates.takeFirst();
        m_overflow << widget;
        // Noted before parking, which hides the widget.
        m_overflowShown << !widget->isHidden();
        CAction::SetLinkButtonParked(widget, true);
    }
    m_pExtensionButton->show();
}

void CPlayWndToolBar::showExtension()
{
    if (!m_pExtension) {
        m_pExtension = new CMenu(this);
        // As with the toolbar's other menus, the bar goes with it; the pointer brings it back.
        connect(m_pExtension, &QMenu::aboutToHide, this, [this] {
            m_bPopupShown = 0;
            emit signalHideToolBarAndTopWidget();
        });
    }
    // This deletes the actions that the menu itself owns, such as the entries made below that
    // press a button; an action with another owner is only taken off the menu.
    m_pExtension->clear();
    for (int index = 0; index < m_overflow.size(); ++index) {
        QWidget* widget = m_overflow.at(index);
        QAction* action = actionOf(widget);
        if (action && action->isVisible()) {
            m_pExtension->addAction(action);
            continue;
        }
        // A button that opens something of its own, a panel say, stands for itself: its entry presses it.
        auto* button = qobject_cast<QAbstractButton*>(widget);
        // A button with a linked action gets no such entry, so it is offered only while its
        // group's action is visible.
        if (button && m_overflowShown.at(index) && !CAction::LinkedAction(button)) {
            const QString text = button->text().isEmpty() ? button->toolTip() : button->text();
            connect(m_pExtension->addAction(button->icon(), text), &QAction::triggered, button,
                    &QAbstractButton::click);
        }
    }
    // With nothing to offer, the flag must stay unset, because it is the menu's aboutToHide that
    // clears it.
    if (m_pExtension->isEmpty())
        return;
    m_bPopupShown = 1;
    m_pExtension->exec(m_pExtensionButton->mapToGlobal(QPoint(0, m_pExtensionButton->height() + 1)));
}

// The place of a widget in its group is the place of its action. A group with fewer actions than
// widgets yields null for the rest, as does a widget in neither group.
QAction* CPlayWndToolBar::actionOf(const QWidget* widget) const
{
    if (const int left = m_left.indexOf(const_cast<QWidget*>(widget)); left >= 0 && left < m_leftActions.size())
        return m_leftActions.at(left);
    if (const int right = m_right.indexOf(const_cast<QWidget*>(widget)); right >= 0 && right < m_rightActions.size())
        return m_rightActions.at(right);
    return nullptr;
}

} // namespace OvixGUIToolkit
