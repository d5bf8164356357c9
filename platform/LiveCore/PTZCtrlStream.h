// The pan-tilt-zoom control of a camera's device, and of the dewarped view of a fisheye camera.
#pragma once

#include "KB3DPTZControl.h"

#include <FeatureMatrix/PTZAbility.h>
#include <QuarnNetSDK/PTZRecords.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ovixzentor {
class ICamera;
}

namespace devices {
class CDevice;
struct Dome;
} // namespace devices

namespace LiveCore {

/// A preset of a fisheye camera's dewarped view. The index counts from 0; zoom is times 1000.
struct FishEyePresetInfo {
    int32_t iPresetIndex = 0;
    float fPan = 0;
    float fTilt = 0;
    uint16_t wZoom = 0;
};

/// One key point of a dewarped view's patrol, 20 bytes as the device lists them.
struct FishEyeCruisePointInfo {
    int32_t iPresetIndex = 0;
    float fPan = 0;
    float fTilt = 0;
    uint16_t wZoom = 0;
    uint8_t byRes1[2] = {};
    uint8_t byDwell = 0;
    uint8_t bySpeed = 0;
    uint8_t byRes2[2] = {};
};
static_assert(sizeof(FishEyeCruisePointInfo) == 20 && offsetof(FishEyeCruisePointInfo, byDwell) == 16);

struct FishEyeCruisePathInfo {
    static constexpr std::size_t kMaxPoints = 32;
    int32_t iCruiseIndex = 0;
    FishEyeCruisePointInfo struPoints[kMaxPoints] = {};
};

/// The channel that a stream is bound to, shared by the calls that run on it so that a rebinding never changes the
/// target of a call that has started.
struct PTZTarget;

/// Commands go to the channel of the camera last bound, synchronously, and answer whether the device carried them
/// out; a failure leaves its error pair as the calling thread's last error. Any thread may call, also while another
/// binds a camera.
class CPTZCtrlStream {
public:
    CPTZCtrlStream();
    ~CPTZCtrlStream();
    CPTZCtrlStream(const CPTZCtrlStream&) = delete;
    CPTZCtrlStream& operator=(const CPTZCtrlStream&) = delete;

    /// Null unbinds.
    void SetStream(ovixzentor::ICamera* camera);

    bool Control(int command, bool stop, int speed);
    /// For a camera reached through the consumer cloud: the session of its running preview.
    bool Control(const std::string& session, int command, bool stop, int speed);
    bool Control(const tagKB3DPTZCONTROL& record, bool stop);
    bool Preset(int command, int presetNo);
    /// A consumer-cloud device addresses presets by ids; setting one gives it its id.
    bool PresetLumo(int command, int& presetId);
    bool Cruise(int command, uint8_t patrol, uint8_t point, uint16_t value, bool flag);
    bool Track(int command);
    bool TrackEx(int command, int patternNo);
    bool ManualTrack(float left, float top, float right, float bottom, int mode);
    bool SelZoomIn(const QDEV_POINT_FRAME& frame);
    bool RegionalExposure(int left, int top, int right, int bottom);
    bool RegionalFocus(int left, int top, int right, int bottom);
    bool FocusOnePush();
    bool ResetLens();
    bool OneTouchCurise(bool on);
    bool OneTouchLightHouse(bool on, int parkTime);
    bool SetLinkageStatus(bool on);
    int GetLinkageStatus();
    bool SetManualFaceSnap(bool on);
    bool GetManualFaceSnap(bool& on);
    bool SetManualPTDeicingStatus(unsigned& errorCode, bool on);
    bool SetSynchronizeFOV(bool on);
    bool SupportSynchronizeFOV();
    bool SetAutomaticCruise(unsigned& errorCode, int& lockTime);
    bool IsSupportRegionalExposure();
    bool IsSupportRegionalFocus();
    /// 1 while the heater is on.
    int GetManualDeicingStatus(unsigned& errorCode);
    int GetManualPTDeicingStatus(unsigned& errorCode);
    /// 0 when the heater was switched, else the device's code: 3003 when it is too warm to heat.
    int SetManualDeicingStatus(bool on);
    int GetAutomaticCruiseState(int& value);

    /// Fills records 1 to count, each with its number and name.
    bool GetPresetName(QDEV_PRESET_NAME* records, int count, bool flag);
    bool SetPresetName(const QDEV_PRESET_NAME* records, int count);
    bool getCruise(QDEV_CRUISEPOINT_V50& record, int patrolNo, int flag);
    bool GetCruise(QDEV_CRUISEPOINT_V50& record, int patrolNo, int flag) { return getCruise(record, patrolNo, flag); }
    bool setCruise(const QDEV_CRUISEPOINT_V50& record, int patrolNo);
    bool getCruiseByNorvo(FeatureMatrix::CPTZPatrolListCfg& patrols);

private:
    std::shared_ptr<const PTZTarget> target() const;

    mutable std::mutex m_mutex;
    std::shared_ptr<const PTZTarget> m_pTarget;
};

/// The presets and patrols of a fisheye camera's dewarped view, which the device keeps. Any thread may call.
class CFishEyePTZCtrlStream {
public:
    CFishEyePTZCtrlStream();
    ~CFishEyePTZCtrlStream();
    CFishEyePTZCtrlStream(const CFishEyePTZCtrlStream&) = delete;
    CFishEyePTZCtrlStream& operator=(const CFishEyePTZCtrlStream&) = delete;

    void SetStream(ovixzentor::ICamera* camera);

    bool GetAllPresets(std::vector<FishEyePresetInfo>& presets, bool flag);
    bool GetAllCruisePaths(std::vector<FishEyeCruisePathInfo>& paths, bool flag);
    bool AddPreset(const FishEyePresetInfo& preset);
    bool RemovePreset(const FishEyePresetInfo& preset);
    bool AddPresetToCruise(int patrolIndex, int pointIndex, const FishEyePresetInfo& preset, bool flag);
    bool RemovePresetFromCurisePt(int patrolIndex, int pointIndex, bool flag);
    bool SetCruisePtDwell(int patrolIndex, int pointIndex, uint8_t dwell, bool flag);
    bool SetCruisePtSpeed(int patrolIndex, int pointIndex, uint8_t speed, bool flag);

private:
    std::shared_ptr<const PTZTarget> target() const;

    mutable std::mutex m_mutex;
    std::shared_ptr<const PTZTarget> m_pTarget;
};

} // namespace LiveCore
