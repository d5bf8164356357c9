// What an access controller can do: the root of the whole tree of abilities.
#pragma once

#include <JSONStruct/Catalogue/AccessAbilities/AntiPassbackAbilities.h>
#include <JSONStruct/Catalogue/AccessAbilities/CardAbilities.h>
#include <JSONStruct/Catalogue/AccessAbilities/CardReaderAbility.h>
#include <JSONStruct/Catalogue/AccessAbilities/DeviceNumbering.h>
#include <JSONStruct/Catalogue/AccessAbilities/FingerprintDeletionAbility.h>
#include <JSONStruct/Catalogue/AccessAbilities/HostAbility.h>
#include <JSONStruct/Catalogue/AccessAbilities/IdBlacklistAbility.h>
#include <JSONStruct/Catalogue/AccessAbilities/LaneAbilities.h>
#include <JSONStruct/Catalogue/AccessAbilities/PeripheralAbilities.h>
#include <JSONStruct/Catalogue/AccessAbilities/SupportAbilities.h>
#include <JSONStruct/Catalogue/AccessAbilities/WorkStatusAbility.h>
#include <JSONStruct/Catalogue/AccessCapabilities/DoorCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/EventLinkageCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/FaceCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/FingerprintCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/PictureCheckCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/PlanCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/RightPlanCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/SmsCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/SnapshotCapability.h>

namespace protocol {

/// Devices send the two last flags as the text "true"; they are written as JSON booleans.
struct AcsAbility : IInboundData {
    JSON_MESSAGE(AcsAbility, "AcsAbility");

    ChannelControllerNo channelControllerNo;
    DoorNoCap doorNo;
    SimulateDoorNo simulateDoorNo;
    CardReaderNo cardReaderNo;
    CardReaderList listCardReaderNo;
    CaseSensorNo caseSensorNo;
    GateOpenDirectionNum gateOpenDirectionNum;
    protocol::DoorStatusPlan DoorStatusPlan;
    protocol::CardReaderVerifyTypePlan CardReaderVerifyTypePlan;
    protocol::CardRightPlan CardRightPlan;
    DoorCap Door;
    PersonGroup Group;
    protocol::MultiCard MultiCard;
    protocol::Card Card;
    protocol::AntiSneak AntiSneak;
    protocol::MultiDoorInterlock MultiDoorInterlock;
    AcsWorkStatusCap AcsWorkStatus;
    protocol::CaseSensor CaseSensor;
    protocol::CardReaderCfg CardReaderCfg;
    protocol::AcsUpgrade AcsUpgrade;
    ClearAcsParam clearAcsParam;
    protocol::MultiHostAntiSneak MultiHostAntiSneak;
    protocol::AcsHostCfg AcsHostCfg;
    protocol::EventLinkage EventLinkage;
    protocol::FingerPrint FingerPrint;
    protocol::DelFingerPrint DelFingerPrint;
    protocol::SMS SMS;
    protocol::RealteUserInfo RealteUserInfo;
    protocol::ContinuousShootCfg ContinuousShootCfg;
    protocol::PictureCfg PictureCfg;
    protocol::ExternalDevCfg ExternalDevCfg;
    protocol::PersonnelChannelCfg PersonnelChannelCfg;
    protocol::PlatformVerifyCfg PlatformVerifyCfg;
    protocol::PersonStatisticsCfg PersonStatisticsCfg;
    protocol::ScreenDisplayCfg ScreenDisplayCfg;
    protocol::GateTimeCfg GateTimeCfg;
    SequenceNo sequenceNo;
    protocol::VerificationCode VerificationCode;
    protocol::CaptureFingerPrint CaptureFingerPrint;
    std::string LocalControllerStatus;
    std::string searchLocalController;
    ShowDeviceType showDeviceType;
    protocol::FaceParam FaceParam;
    protocol::CaptureFace CaptureFace;
    IsSupportGetRegisterInfo isSupportGetRegisterInfo;
    IsSupportGetDeviceEvent isSupportGetDeviceEvent;
    IsSupportDeployType isSupportDeployType;
    protocol::UploadRightControllerAudio UploadRightControllerAudio;
    protocol::DownloadRightControllerAudio DownloadRightControllerAudio;
    protocol::BlackListPictureParam BlackListPictureParam;
    protocol::IDBlackListParam IDBlackListParam;
    CheckFacePictureAbility CheckFacePicture;
    UserRightWeekPlanAbility UserRightWeekPlanCfg;
    bool isThroughDoorElevator = false;
    bool isDoorSecurityModule = false;

    void describe(Fields& field) override
    {
        field("channelControllerNo", channelControllerNo);
        field("doorNo", doorNo);
        field("simulateDoorNo", simulateDoorNo);
        field("cardReaderNo", cardReaderNo);
        field("listCardReaderNo", listCardReaderNo);
        field("caseSensorNo", caseSensorNo);
        field("gateOpenDirectionNum", gateOpenDirectionNum);
        field("DoorStatusPlan", DoorStatusPlan);
        field("CardReaderVerifyTypePlan", CardReaderVerifyTypePlan);
        field("CardRightPlan", CardRightPlan);
        field("Door", Door);
        field("Group", Group);
        field("MultiCard", MultiCard);
        field("Card", Card);
        field("AntiSneak", AntiSneak);
        field("MultiDoorInterlock", MultiDoorInterlock);
        field("AcsWorkStatus", AcsWorkStatus);
        field("CaseSensor", CaseSensor);
        field("CardReaderCfg", CardReaderCfg);
        field("AcsUpgrade", AcsUpgrade);
        field("clearAcsParam", clearAcsParam);
        field("MultiHostAntiSneak", MultiHostAntiSneak);
        field("AcsHostCfg", AcsHostCfg);
        field("EventLinkage", EventLinkage);
        field("FingerPrint", FingerPrint);
        field("DelFingerPrint", DelFingerPrint);
        field("SMS", SMS);
        field("RealteUserInfo", RealteUserInfo);
        field("ContinuousShootCfg", ContinuousShootCfg);
        field("PictureCfg", PictureCfg);
        field("ExternalDevCfg", ExternalDevCfg);
        field("PersonnelChannelCfg", PersonnelChannelCfg);
        field("PlatformVerifyCfg", PlatformVerifyCfg);
        field("PersonStatisticsCfg", PersonStatisticsCfg);
        field("ScreenDisplayCfg", ScreenDisplayCfg);
        field("GateTimeCfg", GateTimeCfg);
        field("sequenceNo", sequenceNo);
        field("VerificationCode", VerificationCode);
        field("CaptureFingerPrint", CaptureFingerPrint);
        field("LocalControllerStatus", LocalControllerStatus);
        field("searchLocalController", searchLocalController);
        field("showDeviceType", showDeviceType);
        field("FaceParam", FaceParam);
        field("CaptureFace", CaptureFace);
        field("isSupportGetRegisterInfo", isSupportGetRegisterInfo);
        field("isSupportGetDeviceEvent", isSupportGetDeviceEvent);
        field("isSupportDeployType", isSupportDeployType);
        field("UploadRightControllerAudio", UploadRightControllerAudio);
        field("DownloadRightControllerAudio", DownloadRightControllerAudio);
        field("BlackListPictureParam", BlackListPictureParam);
        field("IDBlackListParam", IDBlackListParam);
        field("CheckFacePicture", CheckFacePicture);
        field("UserRightWeekPlanCfg", UserRightWeekPlanCfg);
        field("isThroughDoorElevator", isThroughDoorElevator, kFlagFromText);
        field("isDoorSecurityModule", isDoorSecurityModule, kFlagFromText);
    }
};

} // namespace protocol
