// The context menu of a play window while it shows records. Its entries are known by the number that each carries
// under kActionKey, which separators and the window's own entries do not carry.
#pragma once

#include "PlaybackMenuParam.h"

#include <OvixGUIToolkit/menus/Menu.h>

class QAction;

namespace OvixPlayWindow {

class CBasePlayWndMenu : public OvixGUIToolkit::CMenu {
    Q_OBJECT

public:
    static constexpr int kActionKey = 256;

    using CMenu::CMenu;

    /// Returns, once the menu has closed, the entry picked; null when none was.
    QAction* ExecAt(const QPoint& globalPos);
    /// The first entry of the menu or of its sub-menus, depth first, that carries the number.
    static QAction* FindAction(PlaybackMenuParam::PlaybackActionType type, QMenu* menu);
    QAction* GetAction(PlaybackMenuParam::PlaybackActionType type) { return FindAction(type, this); }

    virtual void SetDigitalZoomActionState(bool bOpened) = 0;

protected:
    /// The number of an entry, or ActionNone for one that carries none.
    static PlaybackMenuParam::PlaybackActionType NumberOf(const QAction* action);
};

} // namespace OvixPlayWindow
