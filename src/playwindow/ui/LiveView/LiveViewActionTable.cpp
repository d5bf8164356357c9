#include "LiveViewActionTable.h"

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

struct TwoStateRow {
    Id::LiveViewActionType type;
    ActionFace on;
    ActionFace off;
};

constexpr TwoStateRow kTwoStateRows[] = {
    {Id::ActionRecord,
     {QT_TR_NOOP("StopRecording"), kRecordStop, kRecordStopButton},
     {QT_TR_NOOP("StartRecording"), kRecord, kRecordButton}},
    {Id::ActionAudioRecord,
     {QT_TR_NOOP("Ovix-Zentor_Client.701ef23c38164e4ca202de7aee8e7644.button"), kRecordStop, kRecordStopButton},
     {QT_TR_NOOP("Ovix-Zentor_Client.9a9b3ef371804bbeb977a197d13c8e9e.button"), kRecord, kRecordButton}},
    {Id::ActionTwoWayAudio,
     {QT_TR_NOOP("StopAudio"), kTalkStop, kTalkStopButton},
     {QT_TR_NOOP("StartAudio"), kTalk, kTalkButton}},
    {Id::ActionIpTwoWayAudio,
     {QT_TR_NOOP("StopIPTwo-wayAudio"), kTalkStop, kTalkStopButton},
     {QT_TR_NOOP("StartIPTwo-wayAudio"), kTalk, kTalkButton}},
    {Id::ActionChannelVoiceTalk,
     {QT_TR_NOOP("Ovix-Zentor_Client.StopAnalogChannelVoice.name"), kTalkStop, kTalkStopButton},
     {QT_TR_NOOP("Ovix-Zentor_Client.ChannelVoiceTalk.name"), kTalk, kTalkButton}},
    {Id::ActionSound, {QT_TR_NOOP("CloseVoice"), kVolumeClose}, {QT_TR_NOOP("AudioOn"), kVolumeOpen}},
    {Id::ActionPtzControl,
     {QT_TR_NOOP("ClosePTZControl"), kPtz, kPtzOnButton},
     {QT_TR_NOOP("OpenPTZControl"), kPtz, kPtzButton}},
    {Id::ActionDigitalZoom,
     {QT_TR_NOOP("CloseDigitalZoom"), kZoom, kZoomOnButton},
     {QT_TR_NOOP("OpenDigitalZoom"), kZoom, kZoomButton}},
    {Id::ActionElecLock,
     {QT_TR_NOOP("CloseELock"), nullptr, nullptr, Icon::CloseElectricLock},
     {QT_TR_NOOP("OpenE-Lock"), nullptr, nullptr, Icon::OpenElectricLock}},
    {Id::ActionAlarmLamp,
     {QT_TR_NOOP("TurnOffAlarmLamp"), nullptr, nullptr, Icon::AlarmLampOff},
     {QT_TR_NOOP("TurnOnAlarmLamp"), nullptr, nullptr, Icon::AlarmLampOn}},
    {Id::ActionPanoramicView, {QT_TR_NOOP("OriginalView"), kCondora}, {QT_TR_NOOP("PanoramicView"), kCondoraExpand}},
    {Id::ActionManualThermometry,
     {QT_TR_NOOP("DisableManualTemperatureDisplay"), nullptr, kThermometryOnButton},
     {QT_TR_NOOP("EnableManualTemperatureDisplay"), nullptr, kThermometryButton}},
    {Id::ActionTemperatureInfo, {QT_TR_NOOP("HideTemperatureInformation")}, {QT_TR_NOOP("ShowTemperatureInformation")}},
    {Id::ActionShieldedArea, {QT_TR_NOOP("HiddenShieldingAreaJCWyKiypVT")}, {QT_TR_NOOP("DisplayShieldedArea")}},
    {Id::ActionExhaustGasInfo,
     {QT_TR_NOOP("HideExhaustInformatiSTMJUDYG")},
     {QT_TR_NOOP("DisplayExhaustGasInfUsXmWXnq")}},
    {Id::ActionAutoTracking, {QT_TR_NOOP("DisableAuto-tracking")}, {QT_TR_NOOP("EnableAuto-traking")}},
    {Id::ActionSmartRule,
     {QT_TR_NOOP("Ovix-Zentor_Client.DisableSmartRule.button")},
     {QT_TR_NOOP("Ovix-Zentor_Client.EnableSmartRule.button")}},
};

} // namespace

const std::vector<std::vector<ActionRow>>& ActionSections()
{
    static const std::vector<std::vector<ActionRow>> sections = {
        {
            {Id::ActionElecLock, QT_TR_NOOP("OpenE-Lock"), Icon::OpenElectricLock, Row::Toggle | Row::NotInMenu},
            {Id::ActionAlarmLamp, QT_TR_NOOP("TurnOnAlarmLamp"), Icon::AlarmLampOn, Row::Toggle | Row::NotInMenu},
        },
        {
            {Id::ActionStopLiveView, QT_TR_NOOP("StopLiveView"), Icon::StopLiveView, Row::Disabled},
        },
        {
            {Id::ActionCapture, QT_TR_NOOP("Screenshot"), Icon::Capture, Row::Disabled},
            {Id::ActionCaptureModes, QT_TR_NOOP("OtherCaptureModes"), Icon::CaptureModes, Row::OpensMenu},
            {Id::ActionPrintSnapshot, QT_TR_NOOP("PrintSnapshot"), Icon::None, Row::Plain, Id::ActionCaptureModes},
            {Id::ActionEmailCapture, QT_TR_NOOP("SendCaptureFileEmail"), Icon::None, Row::Plain,
             Id::ActionCaptureModes},
            {Id::ActionCustomCapture, QT_TR_NOOP("CustomCapture"), Icon::None, Row::Plain, Id::ActionCaptureModes},
            {Id::ActionRecord, QT_TR_NOOP("StartRecording"), Icon::Record, Row::Disabled},
            {Id::ActionAudioRecord, QT_TR_NOOP("Ovix-Zentor_Client.9a9b3ef371804bbeb977a197d13c8e9e.button"),
             Icon::Record, Row::NotInMenu | Row::NoSeparator},
            {Id::ActionPtzControl, QT_TR_NOOP("OpenPTZControl"), Icon::PtzControl, Row::Disabled},
            {Id::ActionDigitalZoom, QT_TR_NOOP("OpenDigitalZoom"), Icon::DigitalZoom, Row::Disabled},
            {Id::ActionAutoTracking, QT_TR_NOOP("EnableAuto-traking"), Icon::AutoTracking, Row::Disabled},
            {Id::ActionInstantPlayback, QT_TR_NOOP("SwitchToInstantPlayback"), Icon::InstantPlayback, Row::OpensMenu},
            {Id::ActionFireSource, QT_TR_NOOP("FireSourceInformation"), Icon::FireSource, Row::OpensMenu},
            {Id::ActionShieldedArea, QT_TR_NOOP("DisplayShieldedArea"), Icon::ShieldedArea},
            {Id::ActionExhaustGasInfo, QT_TR_NOOP("DisplayExhaustGasInfUsXmWXnq"), Icon::ExhaustGas},
            {Id::ActionSmartRule, QT_TR_NOOP("Ovix-Zentor_Client.EnableSmartRule.button"), Icon::SmartRule},
            {Id::ActionStreamType, QT_TR_NOOP("Stream"), Icon::Stream, Row::OpensMenu},
            {Id::ActionAlarmOutput, QT_TR_NOOP("AlarmOutputControl"), Icon::AlarmOutput, Row::Hidden},
        },
        {
            {Id::ActionTwoWayAudio, QT_TR_NOOP("StartAudio"), Icon::TwoWayAudio, Row::Disabled},
            {Id::ActionIpTwoWayAudio, QT_TR_NOOP("StartIPTwo-wayAudio"), Icon::IpTwoWayAudio, Row::Disabled},
            {Id::ActionChannelVoiceTalk, QT_TR_NOOP("Ovix-Zentor_Client.ChannelVoiceTalk.name"), Icon::ChannelVoiceTalk,
             Row::Disabled},
            {Id::ActionSound, QT_TR_NOOP("AudioOn"), Icon::Sound, Row::Disabled},
        },
        {
            {Id::ActionCameraStatus, QT_TR_NOOP("CameraStatus"), Icon::CameraStatus, Row::Disabled},
            {Id::ActionRemoteConfig, QT_TR_NOOP("RemoteConfiguration"), Icon::Configuration,
             Row::Disabled | Row::NotInMenu},
            {Id::ActionBasicSettings, QT_TR_NOOP("BasicSettings"), Icon::None, Row::Plain, Id::ActionRemoteConfig},
            {Id::ActionAdvancedConfig, QT_TR_NOOP("AdvancedConfig"), Icon::None, Row::Plain, Id::ActionRemoteConfig},
            {Id::ActionVcaConfig, QT_TR_NOOP("VCAConfig"), Icon::Configuration, Row::Disabled},
            {Id::ActionTimeSync, QT_TR_NOOP("Synchronization"), Icon::TimeSync, Row::Disabled},
            {Id::ActionTemperatureInfo, QT_TR_NOOP("ShowTemperatureInformation"), Icon::TemperatureInfo},
            {Id::ActionManualThermometry, QT_TR_NOOP("EnableManualTemperatureDisplay"), Icon::ManualThermometry},
            {Id::ActionCancelAlarm, QT_TR_NOOP("CancelAlarm"), Icon::CancelAlarm},
            {Id::ActionFisheyeExpansion, QT_TR_NOOP("FisheyeExpansion"), Icon::Fisheye, Row::NoSeparator},
            {Id::ActionBallLinkage, QT_TR_NOOP("Ovix-Zentor_Client.ballLinkAge.button"), Icon::BallLinkage,
             Row::OpensMenu | Row::NoSeparator},
            {Id::ActionPanoramicView, QT_TR_NOOP("PanoramicView"), Icon::PanoramicView, Row::NoSeparator},
            {Id::ActionAccessControlPoint, QT_TR_NOOP("LinkToAccessControlPoint"), Icon::AccessControlPoint,
             Row::NoSeparator},
        },
        {
            {Id::ActionOpenLock, QT_TR_NOOP("OpenLock"), Icon::OpenLock},
            {Id::ActionLockMenu, QT_TR_NOOP("OpenLock"), Icon::LockMenu, Row::OpensMenu},
            {Id::ActionLock1, QT_TR_NOOP("Lock"), Icon::None, Row::Plain, Id::ActionLockMenu, "1"},
            {Id::ActionLock2, QT_TR_NOOP("Lock"), Icon::None, Row::Plain, Id::ActionLockMenu, "2"},
            {Id::ActionLockOperations, QT_TR_NOOP("LockOperations"), Icon::LockOperations, Row::OpensMenu},
            {Id::ActionLockClose, QT_TR_NOOP("CloseLock"), Icon::None, Row::Plain, Id::ActionLockOperations},
            {Id::ActionLockOpen, QT_TR_NOOP("OpenLock"), Icon::None, Row::Plain, Id::ActionLockOperations},
            {Id::ActionLockAlwaysOpen, QT_TR_NOOP("AlwaysOpen"), Icon::None, Row::Plain, Id::ActionLockOperations},
            {Id::ActionLockRecovery, QT_TR_NOOP("Recovery"), Icon::None, Row::Plain, Id::ActionLockOperations},
            {Id::ActionDoorMenu, QT_TR_NOOP("DoorAction"), Icon::DoorMenu, Row::OpensMenu},
            {Id::ActionOpenDoor, QT_TR_NOOP("OpenDoor"), Icon::OpenDoor, Row::Plain, Id::ActionDoorMenu},
            {Id::ActionCloseDoor, QT_TR_NOOP("CloseDoor"), Icon::CloseDoor, Row::Plain, Id::ActionDoorMenu},
            {Id::ActionDoorAlwaysOpen, QT_TR_NOOP("AlwaysOpen"), Icon::DoorAlwaysOpen, Row::Plain, Id::ActionDoorMenu},
            {Id::ActionDoorAlwaysClose, QT_TR_NOOP("AlwaysClose"), Icon::DoorAlwaysClosed, Row::Plain,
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

const ActionFace* FindActionFace(Id::LiveViewActionType type, bool on)
{
    for (const TwoStateRow& row : kTwoStateRows) {
        if (row.type == type)
            return on ? &row.on : &row.off;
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
