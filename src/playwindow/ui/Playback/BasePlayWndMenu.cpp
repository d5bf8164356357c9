#include "BasePlayWndMenu.h"

#include <OvixGUIToolkit/menus/Action.h>

namespace OvixPlayWindow {

QAction* CBasePlayWndMenu::ExecAt(const QPoint& globalPos)
{
    return exec(globalPos);
}

QAction* CBasePlayWndMenu::FindAction(PlaybackMenuParam::PlaybackActionType type, QMenu* menu)
{
    if (!menu || type == PlaybackMenuParam::ActionNone)
        return nullptr;
    for (QAction* action : menu->actions()) {
        if (!qobject_cast<OvixGUIToolkit::CAction*>(action))
            continue;
        if (NumberOf(action) == type)
            return action;
        if (QAction* found = FindAction(type, action->menu()))
            return found;
    }
    return nullptr;
}

PlaybackMenuParam::PlaybackActionType CBasePlayWndMenu::NumberOf(const QAction* action)
{
    const auto* numbered = qobject_cast<const OvixGUIToolkit::CAction*>(action);
    if (!numbered || !numbered->PairData().Contains(kActionKey))
        return PlaybackMenuParam::ActionNone;
    return static_cast<PlaybackMenuParam::PlaybackActionType>(numbered->PairData().GetData(kActionKey).toUInt());
}

} // namespace OvixPlayWindow
