// A collaborator of the PTZ panel: one feature of it (presets, patrols, patterns, auxiliary functions, heaters, the
// on-video mode buttons, park, ...) with its own state, in its own class.
//
// How a collaborator attaches:
// - it derives from CPTZPanelPart and gets one row in kPanelParts (PTZPanelParts.cpp), whose factory picks from the
//   panel's form the widgets that the collaborator works with and constructs it with the panel and them;
// - the panel owns it, builds it last in its constructor and deletes it first in its destructor;
// - it reaches the bound camera through Panel().Control() (the panel's PTZ controller) and Panel().Camera(), reads
//   the capability records through Panel().Abilities(), and sends what moves or changes the camera through the
//   panel (ExecutePtzCommand, ContinuousPtzControl, StopRunningActions) or after Panel().MayControlCamera(), so
//   that a camera without the PTZ right is never commanded;
// - a function button of the panel's table reaches the part that Claims() it through OnFunction(), after the panel
//   has checked the right;
// - the panel hands every other change to every part through the hooks below, on the GUI thread.
#pragma once

#include <Bedrock/Error.h>

#include <QObject>

#include <memory>
#include <vector>

class CPTZControlWnd;
class Ui_CPTZControlClass;
struct QDEV_PRESET_NAME;

namespace LiveCore {
struct FishEyePresetInfo;
}

namespace ovixzentor {
class ICamera;
}

namespace OvixPlayWindow {
struct CruisePathStruct;
struct PresetStruct;
} // namespace OvixPlayWindow

/// The function buttons of the panel, in the order of its table.
enum class PTZFunction {
    ThreeDPositioning,
    OneKeyFocus,
    ResetPosition,
    Light,
    Wiper,
    ManualTrack,
    Menu,
    OneTouchPatrol,
    OneTouchPark,
    LensDeicing,
    ManualFaceSnap,
    SynchronizeFOV,
    RegionalFocus,
    RegionalExposure,
    ManualPersonTrack,
    PanTiltDeicing,
    AutomaticCruise,
    ManualRanging,
};

class CPTZPanelPart : public QObject {
public:
    explicit CPTZPanelPart(CPTZControlWnd& panel) : m_panel(panel) {}
    ~CPTZPanelPart() override = default;

    /// The function buttons whose clicks this part carries out.
    virtual bool Claims(PTZFunction /*function*/) const { return false; }
    virtual void OnFunction(PTZFunction /*function*/) {}

    /// Before the panel goes on to another camera, or to none, or into or out of fisheye mode: what the operator began
    /// for the camera and has not finished is not to reach the next one.
    virtual void OnLeavingCamera() {}
    /// After the panel has been bound to the camera, or to none (null).
    virtual void OnCameraChanged(ovixzentor::ICamera* /*camera*/) {}
    /// The capability records were read again, and the panel is expanded.
    virtual void OnAbilitiesChanged() {}
    virtual void OnExpandedChanged(bool /*expanded*/) {}
    virtual void OnFishEyeModeChanged(bool /*on*/) {}
    /// The PTZ right for the bound camera was granted or withdrawn.
    virtual void OnControlAllowed(bool /*allowed*/) {}
    /// A state of the camera that every panel of it shows has changed (the kinds of CPTZControlWnd::SyncKind).
    virtual void OnPanelStateSync(int /*kind*/, int /*value*/) {}
    /// The button states are shown again; a part posts here the status queries of what it shows.
    virtual void OnUpdateButtons() {}
    /// The camera's run states (auto scan, pattern, patrol) changed; a part marks its rows again.
    virtual void OnRunStatesChanged() {}
    /// A tab of the panel became the current one.
    virtual void OnTabShown(int /*index*/) {}
    /// The part that keeps the presets goes to one; false when it is not that part or the call failed.
    virtual bool CallPreset(int /*presetNumber*/) { return false; }
    /// The part that keeps the patterns stops the running one; false when it is not that part.
    virtual bool StopRunningPattern() { return false; }
    /// The tables go back to their default sizes (no camera).
    virtual void OnSetTablesDefault() {}

    // The answers of the panel's controller to preset and patrol requests, for the part that asked. The camera is
    // the one that the request was posted for, which may no longer be the bound one.
    using Error = Bedrock::Error::ErrorCode;
    virtual void OnSetCruiseFinish(ovixzentor::ICamera* /*camera*/, Error /*error*/) {}
    virtual void OnGetCruiseFinish(ovixzentor::ICamera* /*camera*/, Error /*error*/,
                                   const std::vector<OvixPlayWindow::CruisePathStruct>& /*paths*/)
    {
    }
    virtual void OnGetCruiseByNoFinish(ovixzentor::ICamera* /*camera*/, Error /*error*/,
                                       const OvixPlayWindow::CruisePathStruct& /*path*/)
    {
    }
    virtual void OnGetPresetFinish(ovixzentor::ICamera* /*camera*/, Error /*error*/,
                                   const std::vector<OvixPlayWindow::PresetStruct>& /*presets*/)
    {
    }
    virtual void OnDelCruiseByNoFinish(ovixzentor::ICamera* /*camera*/, Error /*error*/) {}
    virtual void OnGetAllDevicePresetFinish(ovixzentor::ICamera* /*camera*/, Error /*error*/,
                                            const std::shared_ptr<QDEV_PRESET_NAME>& /*presets*/)
    {
    }
    virtual void OnGetAllFishEyePresetFinish(ovixzentor::ICamera* /*camera*/, Error /*error*/,
                                             const std::vector<LiveCore::FishEyePresetInfo>& /*presets*/)
    {
    }

protected:
    CPTZControlWnd& Panel() const { return m_panel; }

private:
    CPTZControlWnd& m_panel;
};

using PTZPanelPartFactory = std::unique_ptr<CPTZPanelPart> (*)(CPTZControlWnd& panel, Ui_CPTZControlClass& form);

/// One row for each collaborator, in the order in which they are built.
const std::vector<PTZPanelPartFactory>& PanelPartFactories();
