#include "ComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

namespace OvixGUIToolkit {
namespace {

// Under X11 Qt drops the press that closes a popup, so that "Cancel" or the close button would take a second click.
// The list hands it on to what it lies on in the combo's window, except the combo itself, which it would open again.
class ClosingPressRelay : public QObject {
public:
    static constexpr char kName[] = "closingPressRelay";

    ClosingPressRelay(QComboBox& combo, QWidget& list) : QObject(&list), m_combo(combo)
    {
        setObjectName(kName);
        list.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* list = static_cast<QWidget*>(watched);
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        if (list->rect().contains(press->pos()))
            return false;
        // The list sets it again for a press on the combo.
        list->setAttribute(Qt::WA_NoMouseReplay, false);
        QWidget* target = QApplication::widgetAt(press->globalPos());
        QWidget* window = m_combo.window();
        const QWidget* modal = QApplication::activeModalWidget();
        QWindow* handle = window->windowHandle();
        if (!target || !handle || target->window() != window || (modal && modal != window) || target == &m_combo
            || m_combo.isAncestorOf(target))
            return false;
        // Where the platform hands on the press itself, it would arrive twice.
        list->setAttribute(Qt::WA_NoMouseReplay);
        m_combo.hidePopup();
        QMouseEvent passed(QEvent::MouseButtonPress, handle->mapFromGlobal(press->globalPos()), press->globalPos(),
                           press->button(), press->buttons(), press->modifiers());
        QCoreApplication::sendEvent(handle, &passed);
        return true;
    }

private:
    QComboBox& m_combo;
};

} // namespace

void PassOnThePressThatClosesTheList(QComboBox& combo)
{
    // The view's parent is the popup frame around it, which the combo keeps when it is given another view.
    if (QWidget* list = combo.view()->parentWidget();
        list && !list->findChild<QObject*>(ClosingPressRelay::kName, Qt::FindDirectChildrenOnly))
        new ClosingPressRelay(combo, *list);
}

} // namespace OvixGUIToolkit
