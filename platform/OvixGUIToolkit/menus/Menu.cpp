#include "Menu.h"

#include "Action.h"

#include <QBackingStore>
#include <QPainter>
#include <QStyle>

namespace OvixGUIToolkit {
namespace {

constexpr QSize kMarkSize(16, 16);
constexpr QMargins kMarkMargins(8, 0, 8, 0);

} // namespace

// Every play window has menus of its own, and each would keep its pixels for good. Qt grows the store again.
void CMenu::hideEvent(QHideEvent* event)
{
    QMenu::hideEvent(event);
    if (QBackingStore* pixels = backingStore())
        pixels->resize({1, 1});
}

void CMenu::paintEvent(QPaintEvent* event)
{
    QMenu::paintEvent(event);
    QPainter painter(this);
    for (QAction* action : actions()) {
        if (!action->isChecked() || !action->isVisible() || !qobject_cast<CActionwithRightIcon*>(action))
            continue;
        const QRect mark = QStyle::alignedRect(layoutDirection(), Qt::AlignRight | Qt::AlignVCenter, kMarkSize,
                                               actionGeometry(action) - kMarkMargins);
        action->icon().paint(&painter, mark, Qt::AlignCenter, action->isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
}

} // namespace OvixGUIToolkit
