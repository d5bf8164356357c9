// The row of buttons at the bottom of a play window: a group on the left and one on the right, each with the actions
// that its buttons stand for. What does not fit goes, right group first and from its front, into a menu behind a
// button at the right end: the extension.
#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>

class QHBoxLayout;
class QMenu;
class QToolButton;

namespace OvixGUIToolkit {

class CPlayWndToolBar : public QFrame {
    Q_OBJECT

public:
    enum Side : int { Left = 0, Right = 1 };

    explicit CPlayWndToolBar(QWidget* parent = nullptr);
    ~CPlayWndToolBar() override;

    /// Replaces the group of that side. The widgets should be children of the toolbar.
    void AddWidgets(Side side, QList<QWidget*>& widgets);
    void AddWidgets(QList<QWidget*>& left, QList<QWidget*>& right);
    /// The actions that the widgets of each group stand for, in the same order; a widget without one has a plain
    /// action in its place. The extension offers the actions of the widgets that have no room, and a button that opens
    /// something of its own, without a linked action, by an entry that presses it.
    void AddActions(QList<QAction*>& left, QList<QAction*>& right);
    /// Takes the widgets out of the groups and hides them; it deletes nothing.
    void DeleteWidgets(QList<QWidget*>& widgets);
    /// Forgets the actions; it deletes nothing.
    void DeleteActions(QList<QAction*> actions);
    void LayoutAll();

    /// The pointer is over the extension's menu.
    bool IsMouseEnterExtend() const;
    /// Closes the extension's menu.
    void HidePopupWidget();
    bool IsPopupShown() const { return m_bPopupShown != 0; }

    QList<QWidget*> Widgets(Side side) const { return side == Left ? m_left : m_right; }
    /// The widgets of the groups that had no room at the last layout.
    QList<QWidget*> OverflowWidgets() const { return m_overflow; }
    QToolButton* ExtensionButton() const { return m_pExtensionButton; }

signals:
    void signalHideToolBar();
    void signalHideToolBarAndTopWidget();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    /// Set while a menu or a panel of the toolbar is open.
    unsigned char m_bPopupShown = 0;

private:
    void releaseOverflow();
    void fitToWidth();
    void showExtension();
    QAction* actionOf(const QWidget* widget) const;

    QHBoxLayout* const m_pLayout;
    QToolButton* const m_pExtensionButton;
    QPointer<QMenu> m_pExtension;
    QList<QWidget*> m_left;
    QList<QWidget*> m_right;
    QList<QAction*> m_leftActions;
    QList<QAction*> m_rightActions;
    QList<QWidget*> m_overflow;
    QList<bool> m_overflowShown;
};

} // namespace OvixGUIToolkit
