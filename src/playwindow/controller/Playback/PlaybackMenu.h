// What a playback controller asks of the playback menu of its window: the states of the playback actions, which the
// menu and the toolbar show.
#pragma once

#include "PlaybackMenuParam.h"

class QAction;

namespace OvixPlayWindow {

/// An action that the menu was not made with is null, and setting its state does nothing.
class IPlaybackMenu {
public:
    using ActionType = PlaybackMenuParam::PlaybackActionType;

    virtual QAction* GetAction(ActionType type) = 0;
    virtual void SetActionEnabled(ActionType type, bool enabled) = 0;
    virtual void SetActionVisible(ActionType type, bool visible) = 0;
    /// Whether the action opens a sub-menu that has entries.
    virtual bool HasSubMenuEntries(ActionType type) = 0;
    /// Closes the menu if it is open.
    virtual void HideMenu() = 0;

    virtual void SetRecordActionState(bool recording) = 0;
    virtual void SetSoundActionState(bool open) = 0;
    virtual void SetTemperatureActionState(bool shown) = 0;
    virtual void SetCondoraViewActionState(bool panoramic) = 0;
    virtual void SetPrivacyActionState(bool state) = 0;
    virtual bool GetPrivacyActionState() const = 0;

protected:
    ~IPlaybackMenu() = default;
};

} // namespace OvixPlayWindow
