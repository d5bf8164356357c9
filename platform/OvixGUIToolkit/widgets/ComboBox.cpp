#include "ComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <utility>

namespace OvixGUIToolkit {
namespace {

// Under X11 Qt drops the press that closes a popup, so that "Cancel" or the close button would take a second click.
// The popup hands it on to what it lies on in its opener's window, except the opener itself, which would open it
// again.
class ClosingPressRelay : public QObject {
public:
    static constexpr char kName[] = "closingPressRelay";

    ClosingPressRelay(QWidget& popup, QWidget& opener, std::function<void()> close)
        : QObject(&popup), m_opener(opener), m_close(std::move(close))
    {
        setObjectName(kName);
        popup.installEventFilter(this);
    }

    /// Escape in `list` closes it alone.
    void keepEscapeIn(QWidget& list)
    {
        m_list = &list;
        list.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_list && watched == m_list)
            return event->type() == QEvent::ShortcutOverride && takeEscape(*static_cast<QKeyEvent*>(event));
        auto* popup = static_cast<QWidget*>(watched);
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        if (popup->rect().contains(press->pos()))
            return false;
        // The popup sets it again for a press on its opener.
        popup->setAttribute(Qt::WA_NoMouseReplay, false);
        QWidget* target = QApplication::widgetAt(press->globalPos());
        QWidget* window = m_opener.window();
        const QWidget* modal = QApplication::activeModalWidget();
        QWindow* handle = window->windowHandle();
        if (!target || !handle || target->window() != window || (modal && modal != window) || target == &m_opener
            || m_opener.isAncestorOf(target))
            return false;
        // Where the platform hands on the press itself, it would arrive twice.
        popup->setAttribute(Qt::WA_NoMouseReplay);
        m_close();
        QMouseEvent passed(QEvent::MouseButtonPress, handle->mapFromGlobal(press->globalPos()), press->globalPos(),
                           press->button(), press->buttons(), press->modifiers());
        QCoreApplication::sendEvent(handle, &passed);
        return true;
    }

private:
    // Asked whether it takes Escape, a combo's list closes at once and the key itself then goes to the combo, and on
    // to the form around it, which a menu or another popup takes for its own Escape. Taken here, the key reaches the
    // list, which closes on it alone.
    static bool takeEscape(QKeyEvent& key)
    {
        if (key.key() != Qt::Key_Escape || key.modifiers() != Qt::NoModifier)
            return false;
        key.accept();
        return true;
    }

    QWidget& m_opener;
    const std::function<void()> m_close;
    QPointer<QWidget> m_list;
};

bool hasRelay(const QWidget& popup)
{
    return popup.findChild<QObject*>(ClosingPressRelay::kName, Qt::FindDirectChildrenOnly);
}

} // namespace

void PassOnThePressThatClosesTheList(QComboBox& combo)
{
    // The view's parent is the popup frame around it, which the combo keeps when it is given another view.
    if (QWidget* list = combo.view()->parentWidget(); list && !hasRelay(*list))
        (new ClosingPressRelay(*list, combo, [&combo] { combo.hidePopup(); }))->keepEscapeIn(*combo.view());
}

void PassOnThePressThatClosesTheMenu(QToolButton& button)
{
    if (QMenu* menu = button.menu(); menu && !hasRelay(*menu))
        new ClosingPressRelay(*menu, button, [menu] { menu->hide(); });
}

} // namespace OvixGUIToolkit
