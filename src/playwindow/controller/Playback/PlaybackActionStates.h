// Which playback actions a window offers in each state of its playback. The states are numbered entries of the
// controller's table, some bound to a property of a menu action; the other actions are set on the menu directly.
#pragma once

#include "PlaybackMenu.h"

namespace OvixPlayWindow {

class CBaseCameraPlaybackController;

/// The entries of the controller's table of action states.
enum UIState : int {
    ReverseEnabled = 1,
    ReverseVisible = 2,
    PlayEnabled = 3,
    PlayVisible = 4,
    PauseEnabled = 5,
    PauseVisible = 6,
    StopEnabled = 7,
    StopVisible = 8,
    FrameEnabled = 9,
    FrameVisible = 10,
    FrameBackEnabled = 11,
    FrameBackVisible = 12,
    SpeedChangeable = 13,
    FasterEnabled = 15,
    FasterVisible = 16,
    SlowerEnabled = 17,
    SlowerVisible = 18,
    MotionSearchEnabled = 19,
    MotionSearchOffered = 20,
    TraversingPlaneEnabled = 25,
    TraversingPlaneOffered = 26,
    IntrusionEnabled = 30,
    IntrusionOffered = 31,
    SoundEnabled = 40,
    TemperatureEnabled = 41,
    TemperatureVisible = 42,
    PrivacyEnabled = 48,
    PrivacyOffered = 49,
};

/// One routine for each state of the playback, run by the controller.
class CPlaybackActionStates {
public:
    explicit CPlaybackActionStates(CBaseCameraPlaybackController& controller) : m_controller(controller) {}

    /// Moves the bound states from the old menu's actions to the new one's.
    void Bind(IPlaybackMenu* previous, IPlaybackMenu* menu);

    void UpdateIdleUIState();
    void UpdateReadyUIState();
    void UpdateUIState();
    void UpdatePlayingUIState();
    /// The playing state for a start or a seek that the player has carried out, and then the pause or the single
    /// frame that it still stands in, which a seek does not end.
    void UpdateReachedUIState();
    void UpdatePauseUIState();
    void UpdateFrameUIState();
    void UpdateSpeedUIState();
    void UpdateStoppedUIState();
    void UpdateSyncModeUIState();
    /// After the sync mode: the routine of the state that the player is in.
    void UpdateCurrentUIState();
    void UpdateSyncPauseUIState();
    void UpdateTagUIState();

private:
    using Action = PlaybackMenuParam::PlaybackActionType;

    /// Paused or at a single frame: playing on is offered, and a frame in the directions given. The transcoding
    /// entry is set only when asked for.
    void still(bool frameForward, bool frameBack, bool offerTranscoding);

    void set(int id, bool value);
    void enable(Action action, bool enabled = true);
    void disable(Action action) { enable(action, false); }
    void show(Action action, bool visible = true);
    void hide(Action action) { show(action, false); }
    void showAndEnable(Action action, bool on)
    {
        show(action, on);
        enable(action, on);
    }

    bool sync() const;
    bool canReverse() const;
    bool speedOffered() const;
    bool shortScale() const;

    CBaseCameraPlaybackController& m_controller;
};

} // namespace OvixPlayWindow
