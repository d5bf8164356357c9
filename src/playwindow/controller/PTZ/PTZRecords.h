// Presets and patrols as the PTZ panel shows them, whichever device or view they come from.
#pragma once

#include <Bedrock/Error.h>
#include <FeatureMatrix/PTZAbility.h>
#include <LiveCore/PTZCtrlStream.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/logical/ErrorCodeMetaType.h>

#include <QMetaType>

#include <memory>
#include <string>
#include <vector>

namespace OvixPlayWindow {

enum class PresetType { Device = 0, ConsumerCloud = 1, FishEyeView = 2 };

struct PresetStruct {
    std::string strName; // UTF-8
    int iPresetNo = -1;
    float fPan = 0;
    float fTilt = 0;
    int iZoom = 0;  // times 1000, for a fisheye view
    int iType = -1; // a PresetType, -1 while unknown
};

struct CruisePointStruct {
    PresetStruct struPreset;
    int iDwell = 0;
    int iSpeed = 0;
};

struct CruisePathStruct {
    int iCruiseNo = -1; // counted from 1
    std::vector<CruisePointStruct> vecPoints;
};

/// The most presets that the panel shows, and that one read of the device's names holds.
inline constexpr int kMaxPresetCount = 300;

/// The answer of a preset or patrol request whose camera is no longer bound, or whose stream is missing.
inline constexpr Bedrock::Error::ErrorCode kNotCurrent{0, 1};
inline constexpr Bedrock::Error::ErrorCode kSucceeded{0, 0};
/// The camera has no login to its device.
inline constexpr Bedrock::Error::ErrorCode kNoLogin{4, 4524};

} // namespace OvixPlayWindow

Q_DECLARE_METATYPE(ovixzentor::ICamera*)
Q_DECLARE_METATYPE(OvixPlayWindow::PresetStruct)
Q_DECLARE_METATYPE(OvixPlayWindow::CruisePointStruct)
Q_DECLARE_METATYPE(OvixPlayWindow::CruisePathStruct)
Q_DECLARE_METATYPE(std::vector<OvixPlayWindow::CruisePathStruct>)
Q_DECLARE_METATYPE(std::vector<OvixPlayWindow::PresetStruct>)
Q_DECLARE_METATYPE(FeatureMatrix::Patrol)
Q_DECLARE_METATYPE(FeatureMatrix::Preset)
Q_DECLARE_METATYPE(std::shared_ptr<QDEV_PRESET_NAME>)
Q_DECLARE_METATYPE(std::vector<LiveCore::FishEyePresetInfo>)
