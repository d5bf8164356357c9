// What each live-view action is called, what it looks like and where it stands.
#pragma once

#include "LiveViewActionTypes.h"

#include <OvixGUIToolkit/core/IconManager.h>

#include <QString>

#include <vector>

namespace OvixGUIToolkit {
class CAction;
}

namespace OvixPlayWindow {

/// What an action shows in one of its two states. A picture that is not given stays as it is.
struct ActionIcons {
    const char* menuIcon = nullptr;
    const char* toolbarIcon = nullptr;
    OvixGUIToolkit::IconCacheType cachedIcon = OvixGUIToolkit::IconCacheType::None;
};

/// The second face of an action that switches something on and off. Its first text is the action's own.
struct TwoStateLook {
    const char* onKey;
    ActionIcons on = {};
    ActionIcons off = {};
};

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
    /// Null for an action that has only one face.
    const TwoStateLook* look = nullptr;
    /// The action whose sub-menu holds this one.
    LiveViewActionTypes::LiveViewActionType opener = LiveViewActionTypes::ActionNone;
    const char* textSuffix = "";

    bool has(Trait trait) const { return traits & trait; }
};

struct CheckRow {
    LiveViewActionTypes::CheckActionType entry;
    const char* key;
};

/// Recording, in the camera's menu and in those of analysis tasks.
extern const TwoStateLook kRecordingLook;

/// Gives the entry the text and the pictures of one face; a picture that is not given stays as it is.
void ShowFace(OvixGUIToolkit::CAction& entry, const QString& text, const ActionIcons& icons);

/// The sections of the main menu from the top. The entries of a sub-menu follow the one that opens it.
const std::vector<std::vector<ActionRow>>& ActionSections();
/// Null where the table has nothing.
const ActionRow* FindActionRow(LiveViewActionTypes::LiveViewActionType type);

const std::vector<CheckRow>& FireSourceRows();

} // namespace OvixPlayWindow
