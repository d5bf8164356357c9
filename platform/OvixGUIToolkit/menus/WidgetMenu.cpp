#include "WidgetMenu.h"

#include <OvixGUIToolkit/widgets/ComboBox.h>

#include <QKeyEvent>
#include <QLayout>

namespace OvixGUIToolkit {

QSize CWidgetMenu::sizeHint() const
{
    const QSize entries = CMenu::sizeHint();
    return layout() ? layout()->sizeHint().expandedTo(entries) : entries;
}

void CWidgetMenu::showEvent(QShowEvent* event)
{
    for (QComboBox* list : findChildren<QComboBox*>())
        PassOnThePressThatClosesTheList(*list);
    CMenu::showEvent(event);
}

void CWidgetMenu::mouseReleaseEvent(QMouseEvent* event)
{
    if (actionAt(event->pos()))
        CMenu::mouseReleaseEvent(event);
}

void CWidgetMenu::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || !layout())
        CMenu::keyPressEvent(event);
}

} // namespace OvixGUIToolkit
