// What each live-view action is called, what it looks like and where it stands.
#pragma once

#include "LiveViewActionTypes.h"

#include <OvixGUIToolkit/core/IconManager.h>

#include <vector>

namespace OvixPlayWindow {

struct ActionRow {
    enum Trait : unsigned {
        Plain = 0,
        Disabled = 1 << 0,
        Hidden = 1 << 1,
        Toggle = 1 << 2,
        OpensMenu = 1 << 3,
        NotInMenu = 1 << 4,
        /// By itself it does not earn its section a separator.
        NoSeparator = 1 << 5,
    };

    LiveViewActionTypes::LiveViewActionType type;
    const char* key;
    OvixGUIToolkit::IconCacheType icon;
    unsigned traits = Plain;
    /// The action whose sub-menu holds this one.
    LiveViewActionTypes::LiveViewActionType opener = LiveViewActionTypes::ActionNone;
    const char* textSuffix = "";

    bool has(Trait trait) const { return traits & trait; }
};

/// The look of an action in one of its two states. An icon that is not given stays as it is.
struct ActionFace {
    const char* key;
    const char* menuIcon = nullptr;
    const char* toolbarIcon = nullptr;
    OvixGUIToolkit::IconCacheType cachedIcon = OvixGUIToolkit::IconCacheType::None;
};

struct CheckRow {
    LiveViewActionTypes::CheckActionType entry;
    const char* key;
};

/// The sections of the main menu from the top. The entries of a sub-menu follow the one that opens it.
const std::vector<std::vector<ActionRow>>& ActionSections();
/// Both are null where the table has nothing.
const ActionRow* FindActionRow(LiveViewActionTypes::LiveViewActionType type);
const ActionFace* FindActionFace(LiveViewActionTypes::LiveViewActionType type, bool on);

const std::vector<CheckRow>& FireSourceRows();

} // namespace OvixPlayWindow
