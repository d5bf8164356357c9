#include "IconManager.h"

#include <QCoreApplication>

namespace OvixGUIToolkit {
namespace {

struct IconRow {
    IconCacheType type;
    const char* path;
};

constexpr IconRow kIcons[] = {
    {IconCacheType::Checked, ":/OvixGUIToolkit/Menu/Images/Menu/checked.svg"},
    {IconCacheType::OpenDoor, ":/OvixGUIToolkit/Menu/Images/Menu/OpenDoor.svg"},
    {IconCacheType::CloseDoor, ":/OvixGUIToolkit/Menu/Images/Menu/CloseDoor.svg"},
    {IconCacheType::DoorAlwaysOpen, ":/OvixGUIToolkit/Menu/Images/Menu/DoorAlwaysOpen.svg"},
    {IconCacheType::DoorAlwaysClosed, ":/OvixGUIToolkit/Menu/Images/Menu/DoorAlwaysClosed.svg"},
    {IconCacheType::OpenElectricLock, ":/OvixGUIToolkit/Menu/Images/Menu/OpenElectricLock.svg"},
    {IconCacheType::CloseElectricLock, ":/OvixGUIToolkit/Menu/Images/Menu/CloseElectricLock.svg"},
    {IconCacheType::AlarmLampOn, ":/OvixGUIToolkit/Menu/Images/Menu/AlarmLampOn.svg"},
    {IconCacheType::AlarmLampOff, ":/OvixGUIToolkit/Menu/Images/Menu/AlarmLampOff.svg"},
    {IconCacheType::StopLiveView, ":/OvixGUIToolkit/Menu/Images/Menu/StopLiveView.svg"},
    {IconCacheType::Capture, ":/OvixGUIToolkit/Menu/Images/Menu/Capture.svg"},
    {IconCacheType::CaptureModes, ":/OvixGUIToolkit/Menu/Images/Menu/CaptureModes.svg"},
    {IconCacheType::Record, ":/OvixGUIToolkit/Menu/Images/Menu/Record.svg"},
    {IconCacheType::PtzControl, ":/OvixGUIToolkit/Menu/Images/Menu/PtzControl.svg"},
    {IconCacheType::DigitalZoom, ":/OvixGUIToolkit/Menu/Images/Menu/DigitalZoom.svg"},
    {IconCacheType::AutoTracking, ":/OvixGUIToolkit/Menu/Images/Menu/AutoTracking.svg"},
    {IconCacheType::InstantPlayback, ":/OvixGUIToolkit/Menu/Images/Menu/InstantPlayback.svg"},
    {IconCacheType::FireSource, ":/OvixGUIToolkit/Menu/Images/Menu/FireSource.svg"},
    {IconCacheType::ShieldedArea, ":/OvixGUIToolkit/Menu/Images/Menu/ShieldedArea.svg"},
    {IconCacheType::ExhaustGas, ":/OvixGUIToolkit/Menu/Images/Menu/ExhaustGas.svg"},
    {IconCacheType::Stream, ":/OvixGUIToolkit/Menu/Images/Menu/Stream.svg"},
    {IconCacheType::AlarmOutput, ":/OvixGUIToolkit/Menu/Images/Menu/AlarmOutput.svg"},
    {IconCacheType::TwoWayAudio, ":/OvixGUIToolkit/Menu/Images/Menu/TwoWayAudio.svg"},
    {IconCacheType::IpTwoWayAudio, ":/OvixGUIToolkit/Menu/Images/Menu/IpTwoWayAudio.svg"},
    {IconCacheType::ChannelVoiceTalk, ":/OvixGUIToolkit/Menu/Images/Menu/ChannelVoiceTalk.svg"},
    {IconCacheType::Sound, ":/OvixGUIToolkit/Menu/Images/Menu/Sound.svg"},
    {IconCacheType::CameraStatus, ":/OvixGUIToolkit/Menu/Images/Menu/CameraStatus.svg"},
    {IconCacheType::Configuration, ":/OvixGUIToolkit/Menu/Images/Menu/Configuration.svg"},
    {IconCacheType::TimeSync, ":/OvixGUIToolkit/Menu/Images/Menu/TimeSync.svg"},
    {IconCacheType::TemperatureInfo, ":/OvixGUIToolkit/Menu/Images/Menu/TemperatureInfo.svg"},
    {IconCacheType::ManualThermometry, ":/OvixGUIToolkit/Menu/Images/Menu/ManualThermometry.svg"},
    {IconCacheType::CancelAlarm, ":/OvixGUIToolkit/Menu/Images/Menu/CancelAlarm.svg"},
    {IconCacheType::Fisheye, ":/OvixGUIToolkit/Menu/Images/Menu/Fisheye.svg"},
    {IconCacheType::BallLinkage, ":/OvixGUIToolkit/Menu/Images/Menu/BallLinkage.svg"},
    {IconCacheType::PanoramicView, ":/OvixGUIToolkit/Menu/Images/Menu/PanoramicView.svg"},
    {IconCacheType::AccessControlPoint, ":/OvixGUIToolkit/Menu/Images/Menu/AccessControlPoint.svg"},
    {IconCacheType::OpenLock, ":/OvixGUIToolkit/Menu/Images/Menu/OpenLock.svg"},
    {IconCacheType::LockMenu, ":/OvixGUIToolkit/Menu/Images/Menu/LockMenu.svg"},
    {IconCacheType::LockOperations, ":/OvixGUIToolkit/Menu/Images/Menu/LockOperations.svg"},
    {IconCacheType::DoorMenu, ":/OvixGUIToolkit/Menu/Images/Menu/DoorMenu.svg"},
    {IconCacheType::SmartRule, ":/OvixGUIToolkit/Menu/Images/Menu/SmartRule.svg"},
};

} // namespace

QIcon CIconManager::GetIconCacheByType(IconCacheType type)
{
    if (m_icons.empty()) {
        for (const IconRow& row : kIcons)
            m_icons.emplace(row.type, QIcon(row.path));
        // Icons must go before the application unloads the plug-in that draws them.
        qAddPostRoutine([] { Instance()->m_icons.clear(); });
    }
    const auto found = m_icons.find(type);
    return found == m_icons.end() ? QIcon() : found->second;
}

} // namespace OvixGUIToolkit
