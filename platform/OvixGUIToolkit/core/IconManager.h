// The icons of menu entries, loaded once and shared by the menus of all play windows.
#pragma once

#include "UiSingleton.h"

#include <QIcon>

#include <map>

namespace OvixGUIToolkit {

enum class IconCacheType {
    None = 0,
    Checked = 1,
    OpenDoor = 101,
    CloseDoor = 102,
    DoorAlwaysOpen = 103,
    DoorAlwaysClosed = 104,
    OpenElectricLock = 105,
    CloseElectricLock = 106,
    AlarmLampOn = 107,
    AlarmLampOff = 108,
    StopLiveView = 109,
    Capture = 110,
    CaptureModes = 111,
    Record = 112,
    PtzControl = 113,
    DigitalZoom = 114,
    AutoTracking = 115,
    InstantPlayback = 116,
    FireSource = 117,
    ShieldedArea = 118,
    ExhaustGas = 119,
    Stream = 120,
    AlarmOutput = 121,
    TwoWayAudio = 122,
    IpTwoWayAudio = 123,
    ChannelVoiceTalk = 124,
    Sound = 125,
    CameraStatus = 126,
    Configuration = 127,
    TimeSync = 128,
    TemperatureInfo = 129,
    ManualThermometry = 131,
    CancelAlarm = 132,
    Fisheye = 133,
    BallLinkage = 134,
    PanoramicView = 135,
    AccessControlPoint = 136,
    OpenLock = 137,
    LockMenu = 138,
    LockOperations = 139,
    DoorMenu = 140,
    SmartRule = 165,
};

class CIconManager : public CUiSingleton<CIconManager> {
public:
    /// A null icon for a type that has no picture. GUI thread only.
    QIcon GetIconCacheByType(IconCacheType type);

private:
    std::map<IconCacheType, QIcon> m_icons;
};

} // namespace OvixGUIToolkit
