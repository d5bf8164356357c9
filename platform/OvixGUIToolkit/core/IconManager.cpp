/*
 * Turns an icon type into a QIcon by way of a fixed table of resource paths. The first request
 * builds the icons of the whole table into a map, and later requests only look there. The map is
 * emptied again when the application object is destroyed, through a routine that is registered
 * during the fill. Since an empty map is the only sign that the fill is still to be done, filling
 * and clearing have to treat the table as a whole: a partly filled map would pass for a complete
 * one.
 */
#include "IconManager.h"

#include <QCoreApplication>

namespace OvixGUIToolkit {
namespace {

// One line of the table, tying a type to its picture. It holds only an enumerator and a pointer to
// a string literal, so the table can be constexpr and exists before any Qt object does; the QIcon
// itself is made later, when the map is filled.
struct IconRow {
    // Becomes the key of the map, so it should occur in one row only. With two rows of the same
    // type, emplace() would keep the first and silently drop the second.
    IconCacheType type;
    // A Qt resource path, as the leading ":/" says, so the picture is looked up among the
    // resources compiled into the program or its libraries and not on disk. The compiler does not
    // check the text; a misspelt path shows only at run time, as a missing picture.
    const char* path;
};

// Menu pictures come first, then toolbar pictures, each group with its own resource folder. A file
// is named after its enumerator, without the "Toolbar" prefix in the second group: Capture uses
// Menu/Images/Menu/Capture.svg and ToolbarCapture uses Toolbar/Images/Toolbar/Capture.svg. The
// exception is checked.svg, which begins with a small letter; resource names are case-sensitive,
// so the spelling matters. No code derives a path from a type, so renaming a file means changing
// its row too. A new type needs a row here, since without one the lookup gives a null icon and
// nothing fails to compile.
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
    {IconCacheType::PlaybackTemperatureInfo, ":/OvixGUIToolkit/Menu/Images/Menu/PlaybackTemperatureInfo.svg"},
    {IconCacheType::BackPlay, ":/OvixGUIToolkit/Menu/Images/Menu/BackPlay.svg"},
    {IconCacheType::Play, ":/OvixGUIToolkit/Menu/Images/Menu/Play.svg"},
    {IconCacheType::Pause, ":/OvixGUIToolkit/Menu/Images/Menu/Pause.svg"},
    {IconCacheType::Stop, ":/OvixGUIToolkit/Menu/Images/Menu/Stop.svg"},
    {IconCacheType::FastForward, ":/OvixGUIToolkit/Menu/Images/Menu/FastForward.svg"},
    {IconCacheType::SlowForward, ":/OvixGUIToolkit/Menu/Images/Menu/SlowForward.svg"},
    {IconCacheType::SingleFrame, ":/OvixGUIToolkit/Menu/Images/Menu/SingleFrame.svg"},
    {IconCacheType::SingleFrameReverse, ":/OvixGUIToolkit/Menu/Images/Menu/SingleFrameReverse.svg"},
    {IconCacheType::TagControl, ":/OvixGUIToolkit/Menu/Images/Menu/TagControl.svg"},
    {IconCacheType::AddDefaultTag, ":/OvixGUIToolkit/Menu/Images/Menu/AddDefaultTag.svg"},
    {IconCacheType::AddCustomTag, ":/OvixGUIToolkit/Menu/Images/Menu/AddCustomTag.svg"},
    {IconCacheType::EditTag, ":/OvixGUIToolkit/Menu/Images/Menu/EditTag.svg"},
    {IconCacheType::TranscodingPlayback, ":/OvixGUIToolkit/Menu/Images/Menu/TranscodingPlayback.svg"},
    {IconCacheType::AccuratePositioning, ":/OvixGUIToolkit/Menu/Images/Menu/AccuratePositioning.svg"},
    {IconCacheType::Download, ":/OvixGUIToolkit/Menu/Images/Menu/Download.svg"},
    {IconCacheType::SwitchCamera, ":/OvixGUIToolkit/Menu/Images/Menu/SwitchCamera.svg"},
    {IconCacheType::PlaybackFisheye, ":/OvixGUIToolkit/Menu/Images/Menu/PlaybackFisheye.svg"},
    {IconCacheType::PlaybackPanoramicView, ":/OvixGUIToolkit/Menu/Images/Menu/PlaybackPanoramicView.svg"},
    {IconCacheType::SwitchToLiveView, ":/OvixGUIToolkit/Menu/Images/Menu/SwitchToLiveView.svg"},
    {IconCacheType::VcaSearch, ":/OvixGUIToolkit/Menu/Images/Menu/VcaSearch.svg"},
    {IconCacheType::MotionDetection, ":/OvixGUIToolkit/Menu/Images/Menu/MotionDetection.svg"},
    {IconCacheType::TraversingPlane, ":/OvixGUIToolkit/Menu/Images/Menu/TraversingPlane.svg"},
    {IconCacheType::IntrusionDetection, ":/OvixGUIToolkit/Menu/Images/Menu/IntrusionDetection.svg"},
    {IconCacheType::VcaConfig, ":/OvixGUIToolkit/Menu/Images/Menu/VcaConfig.svg"},
    {IconCacheType::Privacy, ":/OvixGUIToolkit/Menu/Images/Menu/Privacy.svg"},
    {IconCacheType::ToolbarStopLiveView, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/StopLiveView.svg"},
    {IconCacheType::ToolbarCapture, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/Capture.svg"},
    {IconCacheType::ToolbarRecord, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/Record.svg"},
    {IconCacheType::ToolbarPtz, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/Ptz.svg"},
    {IconCacheType::ToolbarTwoWayAudio, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/TwoWayAudio.svg"},
    {IconCacheType::ToolbarDigitalZoom, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/DigitalZoom.svg"},
    {IconCacheType::ToolbarInstantPlayback, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/InstantPlayback.svg"},
    {IconCacheType::ToolbarFisheye, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/Fisheye.svg"},
    {IconCacheType::ToolbarFisheyeView, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/FisheyeView.svg"},
    {IconCacheType::ToolbarExpandingMode, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/ExpandingMode.svg"},
    {IconCacheType::ToolbarPlaybackCapture, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/PlaybackCapture.svg"},
    {IconCacheType::ToolbarPlaybackClip, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/PlaybackClip.svg"},
    {IconCacheType::ToolbarDownload, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/Download.svg"},
    {IconCacheType::ToolbarStream, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/Stream.svg"},
    {IconCacheType::ToolbarTracking, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/Tracking.svg"},
    {IconCacheType::ToolbarFireSource, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/FireSource.svg"},
    {IconCacheType::ToolbarPanoramicView, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/PanoramicView.svg"},
    {IconCacheType::ToolbarManualThermometry, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/ManualThermometry.svg"},
    {IconCacheType::ToolbarCancelAlarm, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/CancelAlarm.svg"},
    {IconCacheType::ToolbarAccessControlPoint, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/AccessControlPoint.svg"},
    {IconCacheType::ToolbarShieldedArea, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/ShieldedArea.svg"},
    {IconCacheType::ToolbarExhaustGas, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/ExhaustGas.svg"},
    {IconCacheType::ToolbarLockOperations, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/LockOperations.svg"},
    {IconCacheType::ToolbarAlarmOutput, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/AlarmOutput.svg"},
    {IconCacheType::ToolbarOpenLock, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/OpenLock.svg"},
    {IconCacheType::ToolbarBackPlay, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/BackPlay.svg"},
    {IconCacheType::ToolbarPlay, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/Play.svg"},
    {IconCacheType::ToolbarPause, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/Pause.svg"},
    {IconCacheType::ToolbarStop, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/Stop.svg"},
    {IconCacheType::ToolbarFastForward, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/FastForward.svg"},
    {IconCacheType::ToolbarSlowForward, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/SlowForward.svg"},
    {IconCacheType::ToolbarSingleFrame, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/SingleFrame.svg"},
    {IconCacheType::ToolbarSingleFrameReverse, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/SingleFrameReverse.svg"},
    {IconCacheType::ToolbarSwitchToLiveView, ":/OvixGUIToolkit/Toolbar/Images/Toolbar/SwitchToLiveView.svg"},
};

} // namespace

// Finds the icon in the map, filling the map first if need be. The icon is returned by value,
// which is cheap because QIcon shares its data between copies, and it means that a caller never
// holds a reference into the map that the clearing at exit would leave dangling. There is no lock
// around the check and the fill, so calls from several threads could change the map at the same
// time.
QIcon CIconManager::GetIconCacheByType(IconCacheType type)
{
    // True on the first call, and again after the map was cleared at exit, so a request made that
    // late would build the icons anew. The exit routine is registered inside this block to tie it
    // to the fill: it is added once per fill, not once per request.
    if (m_icons.empty()) {
        // The fill takes all rows at once, so the first request bears the whole cost, whichever
        // type it asks for. The routine added after the loop has to be a plain function pointer,
        // so its lambda captures nothing and reaches the map through Instance() instead of this.
        // Clearing releases only the references held here; a copy of an icon kept elsewhere keeps
        // its data alive.
        for (const IconRow& row : kIcons)
            m_icons.emplace(row.type, QIcon(row.path));
        // Icons must go before the application unloads the plug-in that draws them.
        qAddPostRoutine([] { Instance()->m_icons.clear(); });
    }
    // Looked up with find() and not with operator[], which would add an empty icon to the map for
    // each unknown type.
    const auto found = m_icons.find(type);
    // None, for example, has no row in the table, so it ends here as a null icon, which the caller
    // can detect with isNull().
    return found == m_icons.end() ? QIcon() : found->second;
}

} // namespace OvixGUIToolkit
