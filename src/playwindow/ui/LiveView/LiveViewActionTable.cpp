#include "LiveViewActionTable.h"

#include <OvixGUIToolkit/menus/Action.h>
#include <ScreenModelKit/LogicIcon.h>

namespace OvixPlayWindow {
namespace {

using Icon = OvixGUIToolkit::IconCacheType;
using Id = LiveViewActionTypes;
using Row = ActionRow;

constexpr char kRecord[] = ":/OvixZentor/Menu/Images/Public/Menu/Record_nor.svg";
constexpr char kRecordStop[] = ":/OvixZentor/Menu/Images/Public/Menu/RecordStop_nor.svg";
constexpr char kTalk[] = ":/OvixZentor/Menu/Images/Public/Menu/Talk_nor.svg";
constexpr char kTalkStop[] = ":/OvixZentor/Menu/Images/Public/Menu/TalkStop_nor.svg";
constexpr char kVolumeOpen[] = ":/OvixZentor/Menu/Images/Public/Menu/VolumeOpen_nor.svg";
constexpr char kVolumeClose[] = ":/OvixZentor/Menu/Images/Public/Menu/VolumeClose_nor.svg";
constexpr char kPtz[] = ":/OvixZentor/Menu/Images/Public/Menu/PTZ_nor.svg";
constexpr char kZoom[] = ":/OvixZentor/Menu/Images/Public/Menu/EZoom_nor.svg";
constexpr char kCondora[] = ":/OvixZentor/Menu/Images/Public/Menu/Condora_nor.svg";
constexpr char kCondoraExpand[] = ":/OvixZentor/Menu/Images/Public/Menu/CondoraExpand_nor.svg";
constexpr char kRecordButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/Record_nor.svg";
constexpr char kRecordStopButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/RecordStop_sli.svg";
constexpr char kTalkButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/Talk_nor.svg";
constexpr char kTalkStopButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/TalkStop_nor.svg";
constexpr char kPtzButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/PTZ_nor.svg";
constexpr char kPtzOnButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/PTZ_sli.svg";
constexpr char kZoomButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/EZoom_nor.svg";
constexpr char kZoomOnButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/EZoom_sli.svg";
constexpr char kThermometryButton[] = ":/OvixZentor/Toolbar/Images/Public/Menu/ManualShow_nor.svg";
constexpr char kThermometryOnButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/ManualThermometry_sli.svg";

constexpr TwoStateLook kAudioRecordLook{QT_TR_NOOP("Ovix-Zentor_Client.701ef23c38164e4ca202de7aee8e7644.button"),
                                        {kRecordStop, kRecordStopButton},
                                        {kRecord, kRecordButton}};
constexpr TwoStateLook kTalkLook{QT_TR_NOOP("StopAudio"), {kTalkStop, kTalkStopButton}, {kTalk, kTalkButton}};
constexpr TwoStateLook kIpTalkLook{
    QT_TR_NOOP("StopIPTwo-wayAudio"), {kTalkStop, kTalkStopButton}, {kTalk, kTalkButton}};
constexpr TwoStateLook kAnalogTalkLook{
    QT_TR_NOOP("Ovix-Zentor_Client.StopAnalogChannelVoice.name"), {kTalkStop, kTalkStopButton}, {kTalk, kTalkButton}};
constexpr TwoStateLook kSoundLook{QT_TR_NOOP("CloseVoice"), {kVolumeClose}, {kVolumeOpen}};
constexpr TwoStateLook kPtzLook{QT_TR_NOOP("ClosePTZControl"), {kPtz, kPtzOnButton}, {kPtz, kPtzButton}};
constexpr TwoStateLook kZoomLook{QT_TR_NOOP("CloseDigitalZoom"), {kZoom, kZoomOnButton}, {kZoom, kZoomButton}};
constexpr TwoStateLook kElecLockLook{
    QT_TR_NOOP("CloseELock"), {nullptr, nullptr, Icon::CloseElectricLock}, {nullptr, nullptr, Icon::OpenElectricLock}};
constexpr TwoStateLook kAlarmLampLook{
    QT_TR_NOOP("TurnOffAlarmLamp"), {nullptr, nullptr, Icon::AlarmLampOff}, {nullptr, nullptr, Icon::AlarmLampOn}};
constexpr TwoStateLook kCondoraLook{QT_TR_NOOP("OriginalView"), {kCondora}, {kCondoraExpand}};
constexpr TwoStateLook kThermometryLook{
    QT_TR_NOOP("DisableManualTemperatureDisplay"), {nullptr, kThermometryOnButton}, {nullptr, kThermometryButton}};
constexpr TwoStateLook kTemperatureLook{QT_TR_NOOP("HideTemperatureInformation")};
constexpr TwoStateLook kShieldedAreaLook{QT_TR_NOOP("HiddenShieldingAreaJCWyKiypVT")};
constexpr TwoStateLook kExhaustGasLook{QT_TR_NOOP("HideExhaustInformatiSTMJUDYG")};
// On, the entry offers to switch tracking off.
constexpr TwoStateLook kTrackingLook{QT_TR_NOOP("DisableAuto-tracking")};
constexpr TwoStateLook kSmartRuleLook{QT_TR_NOOP("Ovix-Zentor_Client.DisableSmartRule.button")};

} // namespace

const TwoStateLook kRecordingLook{
    QT_TR_NOOP("StopRecording"), {kRecordStop, kRecordStopButton}, {kRecord, kRecordButton}};

void ShowFace(OvixGUIToolkit::CAction& entry, const QString& text, const ActionIcons& icons)
{
    entry.setText(text);
    if (icons.menuIcon)
        entry.setIcon(ScreenModelKit::CLogicIcon::GetIcon(icons.menuIcon));
    if (icons.cachedIcon != Icon::None)
        entry.setIcon(OvixGUIToolkit::CIconManager::Instance()->GetIconCacheByType(icons.cachedIcon));
    if (icons.toolbarIcon)
        entry.setLinkButtonIcon(ScreenModelKit::CLogicIcon::GetIcon(icons.toolbarIcon));
}

const std::vector<std::vector<ActionRow>>& ActionSections()
{
    static const std::vector<std::vector<ActionRow>> sections = {
        {
            {Id::ActionElecLock, QT_TR_NOOP("OpenE-Lock"), Icon::OpenElectricLock, Row::Toggle | Row::NotInMenu,
             &kElecLockLook},
            {Id::ActionAlarmLamp, QT_TR_NOOP("TurnOnAlarmLamp"), Icon::AlarmLampOn, Row::Toggle | Row::NotInMenu,
             &kAlarmLampLook},
        },
        {
            {Id::ActionStopLiveView, QT_TR_NOOP("StopLiveView"), Icon::StopLiveView, Row::Disabled},
        },
        {
            {Id::ActionCapture, QT_TR_NOOP("Screenshot"), Icon::Capture, Row::Disabled},
            {Id::ActionCaptureModes, QT_TR_NOOP("OtherCaptureModes"), Icon::CaptureModes, Row::OpensMenu},
            {Id::ActionPrintSnapshot, QT_TR_NOOP("PrintSnapshot"), Icon::None, Row::Plain, nullptr,
             Id::ActionCaptureModes},
            {Id::ActionEmailCapture, QT_TR_NOOP("SendCaptureFileEmail"), Icon::None, Row::Plain, nullptr,
             Id::ActionCaptureModes},
            {Id::ActionCustomCapture, QT_TR_NOOP("CustomCapture"), Icon::None, Row::Plain, nullptr,
             Id::ActionCaptureModes},
            {Id::ActionRecord, QT_TR_NOOP("StartRecording"), Icon::Record, Row::Disabled, &kRecordingLook},
            {Id::ActionAudioRecord, QT_TR_NOOP("Ovix-Zentor_Client.9a9b3ef371804bbeb977a197d13c8e9e.button"),
             Icon::Record, Row::NotInMenu | Row::NoSeparator, &kAudioRecordLook},
            {Id::ActionPtzControl, QT_TR_NOOP("OpenPTZControl"), Icon::PtzControl, Row::Disabled, &kPtzLook},
            {Id::ActionDigitalZoom, QT_TR_NOOP("OpenDigitalZoom"), Icon::DigitalZoom, Row::Disabled, &kZoomLook},
            {Id::ActionAutoTracking, QT_TR_NOOP("EnableAuto-traking"), Icon::AutoTracking, Row::Disabled,
             &kTrackingLook},
            {Id::ActionInstantPlayback, QT_TR_NOOP("SwitchToInstantPlayback"), Icon::InstantPlayback, Row::OpensMenu},
            {Id::ActionFireSource, QT_TR_NOOP("FireSourceInformation"), Icon::FireSource, Row::OpensMenu},
            {Id::ActionShieldedArea, QT_TR_NOOP("DisplayShieldedArea"), Icon::ShieldedArea, Row::Plain,
             &kShieldedAreaLook},
            {Id::ActionExhaustGasInfo, QT_TR_NOOP("DisplayExhaustGasInfUsXmWXnq"), Icon::ExhaustGas, Row::Plain,
             &kExhaustGasLook},
            {Id::ActionSmartRule, QT_TR_NOOP("Ovix-Zentor_Client.EnableSmartRule.button"), Icon::SmartRule, Row::Plain,
             &kSmartRuleLook},
            {Id::ActionStreamType, QT_TR_NOOP("Stream"), Icon::Stream, Row::OpensMenu},
            {Id::ActionAlarmOutput, QT_TR_NOOP("AlarmOutputControl"), Icon::AlarmOutput, Row::Hidden},
        },
        {
            {Id::ActionTwoWayAudio, QT_TR_NOOP("StartAudio"), Icon::TwoWayAudio, Row::Disabled, &kTalkLook},
            {Id::ActionIpTwoWayAudio, QT_TR_NOOP("StartIPTwo-wayAudio"), Icon::IpTwoWayAudio, Row::Disabled,
             &kIpTalkLook},
            {Id::ActionChannelVoiceTalk, QT_TR_NOOP("Ovix-Zentor_Client.ChannelVoiceTalk.name"), Icon::ChannelVoiceTalk,
             Row::Disabled, &kAnalogTalkLook},
            {Id::ActionSound, QT_TR_NOOP("AudioOn"), Icon::Sound, Row::Disabled, &kSoundLook},
        },
        {
            {Id::ActionCameraStatus, QT_TR_NOOP("CameraStatus"), Icon::CameraStatus, Row::Disabled},
            {Id::ActionRemoteConfig, QT_TR_NOOP("RemoteConfiguration"), Icon::Configuration,
             Row::Disabled | Row::NotInMenu},
            {Id::ActionBasicSettings, QT_TR_NOOP("BasicSettings"), Icon::None, Row::Plain, nullptr,
             Id::ActionRemoteConfig},
            {Id::ActionAdvancedConfig, QT_TR_NOOP("AdvancedConfig"), Icon::None, Row::Plain, nullptr,
             Id::ActionRemoteConfig},
            {Id::ActionVcaConfig, QT_TR_NOOP("VCAConfig"), Icon::Configuration, Row::Disabled},
            {Id::ActionTimeSync, QT_TR_NOOP("Synchronization"), Icon::TimeSync, Row::Disabled},
            {Id::ActionTemperatureInfo, QT_TR_NOOP("ShowTemperatureInformation"), Icon::TemperatureInfo, Row::Plain,
             &kTemperatureLook},
            {Id::ActionManualThermometry, QT_TR_NOOP("EnableManualTemperatureDisplay"), Icon::ManualThermometry,
             Row::Plain, &kThermometryLook},
            {Id::ActionCancelAlarm, QT_TR_NOOP("CancelAlarm"), Icon::CancelAlarm},
            {Id::ActionFisheyeExpansion, QT_TR_NOOP("FisheyeExpansion"), Icon::Fisheye, Row::NoSeparator},
            {Id::ActionBallLinkage, QT_TR_NOOP("Ovix-Zentor_Client.ballLinkAge.button"), Icon::BallLinkage,
             Row::OpensMenu | Row::NoSeparator},
            {Id::ActionPanoramicView, QT_TR_NOOP("PanoramicView"), Icon::PanoramicView, Row::NoSeparator,
             &kCondoraLook},
            {Id::ActionAccessControlPoint, QT_TR_NOOP("LinkToAccessControlPoint"), Icon::AccessControlPoint,
             Row::NoSeparator},
        },
        {
            {Id::ActionOpenLock, QT_TR_NOOP("OpenLock"), Icon::OpenLock},
            {Id::ActionLockMenu, QT_TR_NOOP("OpenLock"), Icon::LockMenu, Row::OpensMenu},
            {Id::ActionLock1, QT_TR_NOOP("Lock"), Icon::None, Row::Plain, nullptr, Id::ActionLockMenu, "1"},
            {Id::ActionLock2, QT_TR_NOOP("Lock"), Icon::None, Row::Plain, nullptr, Id::ActionLockMenu, "2"},
            {Id::ActionLockOperations, QT_TR_NOOP("LockOperations"), Icon::LockOperations, Row::OpensMenu},
            {Id::ActionLockClose, QT_TR_NOOP("CloseLock"), Icon::None, Row::Plain, nullptr, Id::ActionLockOperations},
            {Id::ActionLockOpen, QT_TR_NOOP("OpenLock"), Icon::None, Row::Plain, nullptr, Id::ActionLockOperations},
            {Id::ActionLockAlwaysOpen, QT_TR_NOOP("AlwaysOpen"), Icon::None, Row::Plain, nullptr,
             Id::ActionLockOperations},
            {Id::ActionLockRecovery, QT_TR_NOOP("Recovery"), Icon::None, Row::Plain, nullptr, Id::ActionLockOperations},
            {Id::ActionDoorMenu, QT_TR_NOOP("DoorAction"), Icon::DoorMenu, Row::OpensMenu},
            {Id::ActionOpenDoor, QT_TR_NOOP("OpenDoor"), Icon::OpenDoor, Row::Plain, nullptr, Id::ActionDoorMenu},
            {Id::ActionCloseDoor, QT_TR_NOOP("CloseDoor"), Icon::CloseDoor, Row::Plain, nullptr, Id::ActionDoorMenu},
            {Id::ActionDoorAlwaysOpen, QT_TR_NOOP("AlwaysOpen"), Icon::DoorAlwaysOpen, Row::Plain, nullptr,
             Id::ActionDoorMenu},
            {Id::ActionDoorAlwaysClose, QT_TR_NOOP("AlwaysClose"), Icon::DoorAlwaysClosed, Row::Plain, nullptr,
             Id::ActionDoorMenu},
        },
    };
    return sections;
}

const ActionRow* FindActionRow(Id::LiveViewActionType type)
{
    for (const std::vector<ActionRow>& section : ActionSections()) {
        for (const ActionRow& row : section) {
            if (row.type == type)
                return &row;
        }
    }
    return nullptr;
}

const std::vector<CheckRow>& FireSourceRows()
{
    static const std::vector<CheckRow> rows = {
        {Id::CheckFireRegion, QT_TR_NOOP("ShowFireRegion")},
        {Id::CheckMaxTemperatureRegion, QT_TR_NOOP("LocateMaxTemperatureRegion")},
        {Id::CheckFireTarget, QT_TR_NOOP("ShowFireTarget")},
    };
    return rows;
}

} // namespace OvixPlayWindow
