/*
 * Turns the state of a camera's playback into which actions can be seen and used. The update
 * methods mostly write a decision twice: set() hands a numbered state to the controller, where
 * Bind has tied some of the ids to QAction properties, and show() and enable() address the menu
 * directly. UpdateReachedUIState and UpdateCurrentUIState pick the other updates by the
 * controller's state, while UpdateSpeedUIState and UpdateTagUIState are shared steps. Later calls
 * overwrite earlier ones, so the order inside a method matters.
 */
#include "PlaybackActionStates.h"

#include "CameraPlaybackController.h"

namespace OvixPlayWindow {
namespace {

using EventState = OvixPlayWindow::PlaybackState;

using Param = PlaybackMenuParam;

// Ties one state id of the controller to one property of a menu action. The property is given by
// its Qt name, so the text must match the name that QAction declares.
struct Binding {
    int id;
    const char* property;
    Param::PlaybackActionType action;
};

constexpr char kEnabled[] = "enabled";
constexpr char kVisible[] = "visible";

// Bind uses this table both to attach and to detach, so a new row is covered by both. Ids without
// a row, such as SpeedChangeable or MotionSearchEnabled, reach the controller but move no menu
// action through Bind.
constexpr Binding kBindings[] = {
    {ReverseEnabled, kEnabled, Param::ActionReversePlay},
    {ReverseVisible, kVisible, Param::ActionReversePlay},
    {PlayEnabled, kEnabled, Param::ActionPlay},
    {PlayVisible, kVisible, Param::ActionPlay},
    {PauseEnabled, kEnabled, Param::ActionPause},
    {PauseVisible, kVisible, Param::ActionPause},
    {StopEnabled, kEnabled, Param::ActionStop},
    {StopVisible, kVisible, Param::ActionStop},
    {FrameEnabled, kEnabled, Param::ActionSingleFrame},
    {FrameVisible, kVisible, Param::ActionSingleFrame},
    {FrameBackEnabled, kEnabled, Param::ActionSingleFrameReverse},
    {FrameBackVisible, kVisible, Param::ActionSingleFrameReverse},
    {FasterEnabled, kEnabled, Param::ActionFastForward},
    {FasterVisible, kVisible, Param::ActionFastForward},
    {SlowerEnabled, kEnabled, Param::ActionSlowForward},
    {SlowerVisible, kVisible, Param::ActionSlowForward},
    {SoundEnabled, kEnabled, Param::ActionSound},
    {TemperatureEnabled, kEnabled, Param::ActionTemperatureInfo},
    {TemperatureVisible, kVisible, Param::ActionTemperatureInfo},
};

/// The fastest and the slowest speed code of a camera's scale.
constexpr int kTopSpeed = 4;
constexpr int kBottomSpeed = -4;
// The short scale runs from 0 to 3 and has no negative codes, so Slower is already shut at 0.
constexpr int kShortTopSpeed = 3;
constexpr int kShortBottomSpeed = 0;
/// The stream kind of the cameras that play on the short scale, and offer no download.
constexpr int kShortScaleStreamKind = 8;

} // namespace

void CPlaybackActionStates::Bind(IPlaybackMenu* previous, IPlaybackMenu* menu)
{
    // The ids are released before the new menu's actions are bound, so that none stays tied to an
    // action of the previous menu. The previous menu itself is only tested for null, because the
    // removal goes by id.
    if (previous) {
        for (const Binding& binding : kBindings)
            m_controller.RemoveMappedProperty(binding.id);
    }
    if (menu) {
        for (const Binding& binding : kBindings) {
            // A menu may lack an action; its row is then skipped and the others are still bound.
            if (QAction* action = menu->GetAction(binding.action))
                m_controller.BindMappedProperty(binding.id, action, binding.property);
        }
    }
}

void CPlaybackActionStates::set(int id, bool value)
{
    // UpdateUIState bypasses this for the sound and calls SetMappedValue, because SetUIState also
    // tells the windows.
    m_controller.SetUIState(id, value);
}

void CPlaybackActionStates::enable(Action action, bool enabled)
{
    // Without a menu this does nothing, and neither does show(), so the update methods can call
    // both without asking for a menu first.
    if (IPlaybackMenu* menu = m_controller.GetPlaybackMenu())
        menu->SetActionEnabled(action, enabled);
}

void CPlaybackActionStates::show(Action action, bool visible)
{
    if (IPlaybackMenu* menu = m_controller.GetPlaybackMenu())
        menu->SetActionVisible(action, visible);
}

bool CPlaybackActionStates::sync() const
{
    return m_controller.IsSyncMode();
}

bool CPlaybackActionStates::canReverse() const
{
    // Synchronous mode takes reverse away even from a camera that supports it.
    return !sync() && m_controller.IsSupportReversePlayback();
}

bool CPlaybackActionStates::speedOffered() const
{
    // Decides only whether Faster and Slower are seen; whether they can be pressed is worked out
    // in UpdateSpeedUIState.
    return !sync() && !m_controller.IsSpeedControlDisabled();
}

bool CPlaybackActionStates::shortScale() const
{
    // Besides the speed limits this decides the clip entry, which is shown only for cameras on the
    // long scale.
    return m_controller.m_streamParam.streamKind == kShortScaleStreamKind;
}

void CPlaybackActionStates::UpdateIdleUIState()
{
    // The stopped state is the base, and the lines below override parts of it, such as
    // PlayEnabled, which ends false here whatever IsEnable() says. The call returns early while a
    // playback runs or is being aborted, so what must hold in the idle state has to be set again
    // below.
    UpdateStoppedUIState();
    const CBaseCameraPlaybackController& c = m_controller;
    set(ReverseVisible, canReverse());
    set(ReverseEnabled, false);
    set(PlayVisible, true);
    set(PlayEnabled, false);
    show(Param::ActionReversePlay, c.IsSupportReversePlayback());
    for (const Action action :
         {Param::ActionReversePlay, Param::ActionPlay, Param::ActionTranscodingPlayback, Param::ActionDownload,
          Param::ActionTagControl, Param::ActionFisheyeExpansion, Param::ActionPanoramicView, Param::ActionVcaSearch})
        disable(action);
    // Shown although just disabled, so an idle window still lists these entries, greyed out.
    for (const Action action :
         {Param::ActionPlay, Param::ActionTagControl, Param::ActionFisheyeExpansion, Param::ActionDownload})
        show(action);
    show(Param::ActionTranscodingPlayback, c.IsSupportTranscodingPlayback());
    show(Param::ActionPanoramicView, c.m_iPanoramicSupport != 0);
    show(Param::ActionClip, !shortScale());
    emit m_controller.SignalInitPlayState();
    emit m_controller.SignalPlayStateChanged();
}

void CPlaybackActionStates::UpdateReadyUIState()
{
    const CBaseCameraPlaybackController& c = m_controller;
    for (const int id : {ReverseEnabled, PlayEnabled, PlayVisible, StopVisible})
        set(id, true);
    set(ReverseVisible, canReverse());
    set(PauseVisible, false);
    set(FrameBackVisible, false);
    set(FrameVisible, !sync());
    set(FasterVisible, speedOffered());
    set(SlowerVisible, speedOffered());
    set(MotionSearchOffered, c.IsSupportMotionSearch());
    set(TraversingPlaneOffered, c.IsSupportTraversingPlaneSearch());
    set(IntrusionOffered, c.IsSupportIntrusionSearch());
    set(PrivacyOffered, c.IsSupportPrivacyMask());
    // Offered and enabled are separate states: a supported motion, traversing-plane or intrusion
    // search is announced here but stays disabled until UpdatePlayingUIState enables it.
    for (const int id : {MotionSearchEnabled, TraversingPlaneEnabled, IntrusionEnabled, PrivacyEnabled})
        set(id, false);

    show(Param::ActionReversePlay, canReverse());
    enable(Param::ActionReversePlay);
    showAndEnable(Param::ActionPlay, true);
    hide(Param::ActionPause);
    show(Param::ActionStop);
    hide(Param::ActionSingleFrameReverse);
    show(Param::ActionSingleFrame, !sync());
    show(Param::ActionFastForward, speedOffered());
    show(Param::ActionSlowForward, speedOffered());
    const struct {
        Action action;
        bool offered;
    } searches[] = {
        {Param::ActionMotionDetection, c.IsSupportMotionSearch()},
        {Param::ActionTraversingPlane, c.IsSupportTraversingPlaneSearch()},
        {Param::ActionPrivacy, c.IsSupportPrivacyMask()},
        {Param::ActionIntrusionDetection, c.IsSupportIntrusionSearch()},
    };
    // The same split on the menu: a supported search is visible but greyed until a playback runs.
    for (const auto& search : searches) {
        show(search.action, search.offered);
        disable(search.action);
    }
    if (IPlaybackMenu* menu = m_controller.GetPlaybackMenu())
        menu->SetPrivacyActionState(true);
    showAndEnable(Param::ActionTranscodingPlayback, c.IsSupportTranscodingPlayback());
    for (const Action action :
         {Param::ActionDigitalZoom, Param::ActionTemperatureInfo, Param::ActionPrecisePositioning, Param::ActionCapture,
          Param::ActionCaptureModes, Param::ActionPrintSnapshot, Param::ActionEmailCapture, Param::ActionCustomCapture,
          Param::ActionSound, Param::ActionSwitchToLiveView})
        show(action);
    show(Param::ActionTagControl, c.IsSupportTag());
    for (const Action action : {Param::ActionTagControl, Param::ActionDownload, Param::ActionVcaSearch})
        enable(action);
    show(Param::ActionFisheyeExpansion);
    disable(Param::ActionFisheyeExpansion);
    show(Param::ActionPanoramicView, c.m_iPanoramicSupport != 0);
    disable(Param::ActionPanoramicView);
    show(Param::ActionClip, !shortScale());
    show(Param::ActionDownload);
    // Has to follow the loop that enables ActionTagControl, because it disables that action again
    // when speed control is disabled.
    UpdateTagUIState();
    emit m_controller.SignalReadyPlayState();
    emit m_controller.SignalPlayStateChanged();
    // Set after both signals, so a slot that runs directly from them still finds the earlier
    // value.
    m_controller.m_bFirstTick = true;
}

void CPlaybackActionStates::UpdateUIState()
{
    // UpdateCurrentUIState picks this state while a playback is being aborted. What steers the
    // picture is disabled, and Stop is the one transport button left. Visibility is not touched,
    // so the buttons keep their places.
    for (const int id : {ReverseEnabled, PlayEnabled, PauseEnabled, FrameEnabled, FrameBackEnabled, SpeedChangeable,
                         FasterEnabled, SlowerEnabled})
        set(id, false);
    set(StopEnabled, true);
    // Without telling the windows: the sound comes back with the picture.
    m_controller.SetMappedValue(SoundEnabled, false);
    for (const Action action :
         {Param::ActionReversePlay, Param::ActionPlay, Param::ActionPause, Param::ActionFastForward,
          Param::ActionSlowForward, Param::ActionSingleFrameReverse, Param::ActionSingleFrame, Param::ActionTagControl,
          Param::ActionTranscodingPlayback, Param::ActionFisheyeExpansion, Param::ActionPanoramicView})
        disable(action);
    for (const Action action : {Param::ActionStop, Param::ActionDownload, Param::ActionSound})
        enable(action);
}

void CPlaybackActionStates::UpdatePlayingUIState()
{
    CBaseCameraPlaybackController& c = m_controller;
    // Does nothing unless a playback runs, so UpdateReachedUIState can call it without a check of
    // its own.
    if (!c.IsPlaybacking())
        return;
    // Qt's own painting of the play window is switched off while the playback runs.
    // UpdateStoppedUIState switches it on again; without that counterpart the window would stay
    // unpainted after the end.
    if (c.m_pPlayWnd)
        c.m_pPlayWnd->setUpdatesEnabled(false);
    // Runs until UpdateStoppedUIState stops it.
    c.m_osdTimer.start();

    // The three answers decide the layout outside synchronous mode. Plain forward playback (fwd
    // true, conv false) offers Reverse, if supported, and the forward frame step, and hides Play.
    // Reverse playback offers Play and the backward step, and shuts the sound. A transcoded
    // forward playback shows Play and not Reverse.
    const bool fwd = c.IsSequencePlaybacking();
    const bool rev = c.IsReversePlaybacking();
    const bool conv = c.IsConvertPlaybacking();
    const bool reverseOffered = fwd && c.IsSupportReversePlayback() && !conv;
    // In synchronous mode the buttons of the single camera are only hidden, and their enabled
    // states stay as they were. Pause is hidden further down, while Stop is enabled in both modes.
    if (sync()) {
        for (const int id : {ReverseVisible, PlayVisible, FrameVisible, FrameBackVisible})
            set(id, false);
        for (const Action action :
             {Param::ActionReversePlay, Param::ActionPlay, Param::ActionSingleFrameReverse, Param::ActionSingleFrame})
            hide(action);
    } else {
        set(ReverseEnabled, fwd);
        set(ReverseVisible, reverseOffered);
        set(PlayEnabled, !fwd || conv);
        set(PlayVisible, !fwd || conv);
        set(FrameEnabled, fwd);
        set(FrameVisible, fwd);
        set(FrameBackEnabled, rev);
        set(FrameBackVisible, rev);
        show(Param::ActionReversePlay, reverseOffered);
        enable(Param::ActionReversePlay, fwd);
        showAndEnable(Param::ActionPlay, !fwd || conv);
        showAndEnable(Param::ActionSingleFrameReverse, rev);
        showAndEnable(Param::ActionSingleFrame, fwd);
    }
    // The entry starts a transcoded playback, so it goes away once one is running.
    show(Param::ActionTranscodingPlayback, c.IsSupportTranscodingPlayback() && !conv);
    enable(Param::ActionTranscodingPlayback, !conv);
    set(PauseVisible, !sync());
    set(PauseEnabled, true);
    show(Param::ActionPause, !sync());
    enable(Param::ActionPause);
    if (c.m_bTemperatureShown) {
        set(TemperatureEnabled, true);
        set(TemperatureVisible, true);
        showAndEnable(Param::ActionTemperatureInfo, true);
        if (IPlaybackMenu* menu = c.GetPlaybackMenu())
            menu->SetTemperatureActionState(true);
    }
    set(StopEnabled, true);
    set(MotionSearchEnabled, c.IsSupportMotionSearch());
    set(TraversingPlaneEnabled, c.IsSupportTraversingPlaneSearch());
    set(IntrusionEnabled, c.IsSupportIntrusionSearch());
    enable(Param::ActionStop);
    enable(Param::ActionMotionDetection, c.IsSupportMotionSearch());
    enable(Param::ActionTraversingPlane, c.IsSupportTraversingPlaneSearch());
    enable(Param::ActionIntrusionDetection, c.IsSupportIntrusionSearch());
    enable(Param::ActionPrivacy, c.IsSupportPrivacyMask());
    UpdateSpeedUIState();
    for (const Action action :
         {Param::ActionDigitalZoom, Param::ActionAddDefaultTag, Param::ActionAddCustomTag, Param::ActionTemperatureInfo,
          Param::ActionPrecisePositioning, Param::ActionCapture, Param::ActionCaptureModes, Param::ActionPrintSnapshot,
          Param::ActionEmailCapture, Param::ActionCustomCapture})
        enable(action);
    show(Param::ActionClip, !shortScale());
    enable(Param::ActionClip);
    set(SoundEnabled, !rev);
    // A camera submenu without entries is disabled, so that it cannot open empty.
    if (IPlaybackMenu* menu = c.GetPlaybackMenu())
        enable(Param::ActionSwitchCamera, menu->HasSubMenuEntries(Param::ActionSwitchCamera));
    showAndEnable(Param::ActionFisheyeExpansion, true);
    showAndEnable(Param::ActionPanoramicView, c.m_iPanoramicSupport != 0);
    // One supported search out of motion, traversing-plane and intrusion is enough; the privacy
    // mask does not count.
    enable(Param::ActionVcaSearch, c.IsSupportVCASearch());
    UpdateTagUIState();
    // Emitted after the buttons have been set, so a slot that runs directly finds them in the
    // playing state.
    emit c.SignalPlaySpeedChanged(c.GetPlaybackSpeed());
    emit c.signalPlayBackToolBarShow();
}

void CPlaybackActionStates::UpdateReachedUIState()
{
    // The playing state is laid down first, because the frame and pause updates change only part
    // of the buttons. Frame is asked before pause, so a controller that reports both ends in the
    // frame state.
    UpdatePlayingUIState();
    if (m_controller.IsFrame())
        UpdateFrameUIState();
    else if (m_controller.IsPause())
        UpdatePauseUIState();
}

void CPlaybackActionStates::UpdatePauseUIState()
{
    const CBaseCameraPlaybackController& c = m_controller;
    if (!c.IsPause())
        return;
    // A pause enables neither frame step but offers transcoding; frame stepping does the opposite
    // on both counts.
    still(false, false, true);
}

void CPlaybackActionStates::UpdateFrameUIState()
{
    const CBaseCameraPlaybackController& c = m_controller;
    if (!c.IsFrame())
        return;
    // Stepping stays in the direction of the playback: a forward one calls still(true, false,
    // false), a reverse one still(false, true, false).
    const bool rev = c.IsReversePlaybacking();
    still(!rev, rev, false);
}

void CPlaybackActionStates::still(bool frameForward, bool frameBack, bool offerTranscoding)
{
    const CBaseCameraPlaybackController& c = m_controller;
    // Play takes the place of Pause while the picture stands. The visibility of the two frame
    // buttons is not set here, so it stays as the update before left it.
    for (const int id : {ReverseEnabled, PlayEnabled, PlayVisible, StopEnabled})
        set(id, true);
    set(ReverseVisible, canReverse());
    set(PauseEnabled, false);
    set(PauseVisible, false);
    set(FrameEnabled, frameForward);
    set(FrameBackEnabled, frameBack);
    show(Param::ActionReversePlay, canReverse());
    enable(Param::ActionReversePlay);
    showAndEnable(Param::ActionPlay, true);
    showAndEnable(Param::ActionPause, false);
    enable(Param::ActionStop);
    enable(Param::ActionSingleFrameReverse, frameBack);
    enable(Param::ActionSingleFrame, frameForward);
    // When transcoding is not offered, its entry is neither hidden nor disabled but keeps its
    // earlier state.
    if (offerTranscoding) {
        show(Param::ActionTranscodingPlayback, c.IsSupportTranscodingPlayback());
        enable(Param::ActionTranscodingPlayback, !sync());
    }
    // Both callers have checked that the picture stands, so this ends in offerNone: Faster and
    // Slower are disabled, whether or not they can be seen.
    UpdateSpeedUIState();
    for (const Action action :
         {Param::ActionDigitalZoom, Param::ActionTemperatureInfo, Param::ActionPrecisePositioning, Param::ActionCapture,
          Param::ActionCaptureModes, Param::ActionPrintSnapshot, Param::ActionEmailCapture, Param::ActionCustomCapture})
        enable(action);
    show(Param::ActionClip, !shortScale());
    enable(Param::ActionClip);
}

void CPlaybackActionStates::UpdateSpeedUIState()
{
    const CBaseCameraPlaybackController& c = m_controller;
    // Switches off the controller's states and the menu's entries together, so that no early exit
    // leaves one side enabled. It does not change what is visible.
    const auto offerNone = [this] {
        for (const int id : {SpeedChangeable, FasterEnabled, SlowerEnabled})
            set(id, false);
        disable(Param::ActionFastForward);
        disable(Param::ActionSlowForward);
    };
    // Without a playback there is no speed to step, and the visibility of the buttons is left to
    // the caller.
    if (!c.IsPlaybacking())
        return offerNone();
    set(FasterVisible, speedOffered());
    set(SlowerVisible, speedOffered());
    show(Param::ActionFastForward, speedOffered());
    show(Param::ActionSlowForward, speedOffered());
    // Comes after the visibility has been set, so a pause or a frame step greys the speed buttons
    // without hiding them.
    if (c.IsPause() || c.IsFrame())
        return offerNone();

    // With m_bLumoPlayback set, nothing below is enabled: Faster is disabled at the top of the
    // scale, Slower at the bottom, and between the two the states stay as they were.
    const bool cloud = c.m_bLumoPlayback;
    if (!cloud)
        set(SpeedChangeable, true);
    const int speed = c.GetPlaybackSpeed();
    // On the long scale 4 leaves only Slower, -4 only Faster, and 0 leaves both. On the short
    // scale 3 is the top and 0 the bottom, so 0 leaves only Faster. The comparisons below also
    // catch codes beyond the ends: 4 on the short scale counts as top.
    const int top = shortScale() ? kShortTopSpeed : kTopSpeed;
    const int bottom = shortScale() ? kShortBottomSpeed : kBottomSpeed;
    if (speed >= top) {
        set(FasterEnabled, false);
        disable(Param::ActionFastForward);
        if (!cloud) {
            set(SlowerEnabled, true);
            enable(Param::ActionSlowForward);
        }
    } else if (speed <= bottom) {
        if (!cloud) {
            set(FasterEnabled, true);
            enable(Param::ActionFastForward);
        }
        set(SlowerEnabled, false);
        disable(Param::ActionSlowForward);
    } else if (!cloud) {
        set(FasterEnabled, true);
        set(SlowerEnabled, true);
        enable(Param::ActionFastForward);
        enable(Param::ActionSlowForward);
    }
}

void CPlaybackActionStates::UpdateStoppedUIState()
{
    CBaseCameraPlaybackController& c = m_controller;
    // A playback that runs or is still being aborted must not be shown as stopped, so the caller
    // has to come again once it has ended.
    if (c.IsPlaybacking() || c.IsAbortToPlayback())
        return;
    // Gives the window back to Qt's painting, which UpdatePlayingUIState had switched off.
    if (c.m_pPlayWnd)
        c.m_pPlayWnd->setUpdatesEnabled(true);
    c.StopDisplayOnAnotherWindow();
    // A controller that is not enabled gets the same layout, but with Reverse, Play and
    // transcoding greyed.
    const bool enabled = c.IsEnable();
    set(ReverseVisible, canReverse());
    set(ReverseEnabled, enabled);
    set(PlayEnabled, enabled);
    set(PlayVisible, true);
    for (const int id : {FrameEnabled, FrameVisible, FrameBackEnabled, FrameBackVisible, PauseEnabled, PauseVisible,
                         StopEnabled, MotionSearchEnabled, TraversingPlaneEnabled, IntrusionEnabled})
        set(id, false);
    set(FasterVisible, speedOffered());
    set(SlowerVisible, speedOffered());
    // show() and enable() look for the menu themselves; this check is for the direct calls on it
    // further down.
    if (IPlaybackMenu* menu = c.GetPlaybackMenu()) {
        show(Param::ActionReversePlay, canReverse());
        enable(Param::ActionReversePlay, enabled);
        show(Param::ActionPlay);
        enable(Param::ActionPlay, enabled);
        disable(Param::ActionSingleFrameReverse);
        disable(Param::ActionSingleFrame);
        show(Param::ActionFastForward, speedOffered());
        show(Param::ActionSlowForward, speedOffered());
        hide(Param::ActionPause);
        for (const Action action :
             {Param::ActionPause, Param::ActionStop, Param::ActionMotionDetection, Param::ActionTraversingPlane,
              Param::ActionIntrusionDetection, Param::ActionPrivacy})
            disable(action);
        show(Param::ActionTranscodingPlayback, c.IsSupportTranscodingPlayback());
        enable(Param::ActionTranscodingPlayback, enabled && !sync());
        // Nothing plays at this point, so this disables both speed actions and SpeedChangeable.
        UpdateSpeedUIState();
        // Goes through the enum by value, so it depends on the order of the enumerators: an action
        // inserted between ActionDigitalZoom and ActionClip is disabled on stop without being
        // named here. The two tag entries keep their state, and transcoding is left out because it
        // was set just above.
        for (int action = Param::ActionDigitalZoom; action <= Param::ActionClip; ++action) {
            if (action != Param::ActionTagControl && action != Param::ActionEditTag
                && action != Param::ActionTranscodingPlayback)
                disable(static_cast<Action>(action));
        }
        menu->SetPrivacyActionState(true);
        for (const Action action : {Param::ActionSwitchCamera, Param::ActionFisheyeExpansion,
                                    Param::ActionPanoramicView, Param::ActionVcaSearch})
            disable(action);
        menu->HideMenu();
    }
    // The clip indicators go out with the playback.
    c.emitPlaybackEvent(CPlaybackRemoteEvent(EventState::ClipStopped));
    set(SoundEnabled, false);
    c.m_osdTimer.stop();
}

void CPlaybackActionStates::UpdateSyncModeUIState()
{
    const CBaseCameraPlaybackController& c = m_controller;
    // Play is the one button of this group that can stay visible, and only while nothing plays or
    // is being aborted.
    const bool idle = !c.IsPlaybacking() && !c.IsAbortToPlayback();
    for (const int id : {ReverseVisible, PauseVisible, FrameVisible, FrameBackVisible})
        set(id, false);
    set(PlayVisible, idle);
    for (const Action action :
         {Param::ActionReversePlay, Param::ActionPause, Param::ActionSingleFrameReverse, Param::ActionSingleFrame})
        hide(action);
    if (idle)
        show(Param::ActionPlay);
    // While a playback runs and the mode is on, this hides Faster and Slower, because
    // speedOffered() is false in synchronous mode.
    UpdateSpeedUIState();
    disable(Param::ActionFisheyeExpansion);
    disable(Param::ActionPanoramicView);
}

void CPlaybackActionStates::UpdateCurrentUIState()
{
    const CBaseCameraPlaybackController& c = m_controller;
    // The order of the questions matters. Frame and pause come before playing, because a paused
    // playback can still count as playing, as the checks in UpdateSpeedUIState show. Without a
    // playback object the rest is not asked at all.
    if (!c.GetPlayback())
        UpdateIdleUIState();
    else if (c.IsFrame())
        UpdateFrameUIState();
    else if (c.IsPause())
        UpdatePauseUIState();
    else if (c.IsPlaybacking())
        UpdatePlayingUIState();
    else if (c.IsAbortToPlayback())
        UpdateUIState();
    else if (c.IsEnable())
        UpdateReadyUIState();
    else
        UpdateIdleUIState();
    set(ReverseVisible, c.IsSupportReversePlayback());
    set(FrameVisible, true);
    // Follows the branches, so it wins over them: in reverse playback UpdatePlayingUIState has
    // just hidden the forward frame step, and it is shown again here. Reverse likewise goes by the
    // camera's ability alone, without regard to synchronous mode.
    show(Param::ActionSingleFrame);
    show(Param::ActionReversePlay, c.IsSupportReversePlayback());
    UpdateSpeedUIState();
    enable(Param::ActionFisheyeExpansion);
    enable(Param::ActionPanoramicView);
}

void CPlaybackActionStates::UpdateSyncPauseUIState()
{
    // Outside synchronous mode nothing changes, and a single camera's pause is left to
    // UpdatePauseUIState. Within it Reverse, Play, Pause and transcoding are hidden and Stop stays
    // usable.
    if (!sync())
        return;
    for (const int id : {ReverseVisible, PlayVisible, PauseVisible})
        set(id, false);
    set(StopEnabled, true);
    for (const Action action :
         {Param::ActionReversePlay, Param::ActionPlay, Param::ActionPause, Param::ActionTranscodingPlayback})
        hide(action);
    enable(Param::ActionStop);
}

void CPlaybackActionStates::UpdateTagUIState()
{
    const CBaseCameraPlaybackController& c = m_controller;
    show(Param::ActionTagControl, c.IsSupportTag());
    // Enabled whether or not tags are supported; for a camera without them the entry is hidden by
    // the line above.
    enable(Param::ActionTagControl);
    enable(Param::ActionEditTag);
    // A record that plays from network storage cannot be tagged.
    const bool taggable = c.IsPlaybacking() && !c.IsGetStreamFromNAS();
    // Adding a tag needs a running playback, while the edit entry is enabled without one.
    enable(Param::ActionAddDefaultTag, taggable);
    enable(Param::ActionAddCustomTag, taggable);
    // Has to follow the enables above, because it takes them back for the tag menu and the edit
    // entry. The two add actions keep what was decided before.
    if (c.IsSpeedControlDisabled()) {
        disable(Param::ActionTagControl);
        disable(Param::ActionEditTag);
    }
}

} // namespace OvixPlayWindow
