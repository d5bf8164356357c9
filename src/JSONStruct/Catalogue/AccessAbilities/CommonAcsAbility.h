// What an access controller can do, lifts included but not lanes: a sibling of AcsAbility under the same name.
#pragma once

#include <JSONStruct/Catalogue/AccessAbilities/AntiPassbackAbilities.h>
#include <JSONStruct/Catalogue/AccessAbilities/CardAbilities.h>
#include <JSONStruct/Catalogue/AccessAbilities/CardReaderAbility.h>
#include <JSONStruct/Catalogue/AccessAbilities/DeviceNumbering.h>
#include <JSONStruct/Catalogue/AccessAbilities/FingerprintDeletionAbility.h>
#include <JSONStruct/Catalogue/AccessAbilities/HostAbility.h>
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

/// The lift resources of a controller.
struct FloorRes : IInboundData {
    JSON_MESSAGE(FloorRes, "FloorRes");

    int32_t floorNum = 0;
    int32_t distractControllerNum = 0;
    int32_t relayNum = 0;
    bool isThroughDoorElevator = false;

    void describe(Fields& field) override
    {
        field("floorNum", floorNum);
        field("distractControllerNum", distractControllerNum);
        field("relayNum", relayNum);
        field("isThroughDoorElevator", isThroughDoorElevator);
    }
};

/// presentKeys knows "IsSupportUserInfo" with a capital; the filter and the written document do not.
struct CommonAcsAbility : IInboundData {
    JSON_MESSAGE(CommonAcsAbility, "AcsAbility");

    ChannelControllerNo channelControllerNo;
    DoorNoCap doorNo;
    SimulateDoorNo simulateDoorNo;
    CardReaderNo cardReaderNo;
    CardReaderList listCardReaderNo;
    CaseSensorNo caseSensorNo;
    protocol::FloorRes FloorRes;
    int32_t alarmInNum = 0;
    int32_t alarmOutNum = 0;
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
    SequenceNo sequenceNo;
    protocol::CaptureFingerPrint CaptureFingerPrint;
    ShowDeviceType showDeviceType;
    protocol::FaceParam FaceParam;
    protocol::CaptureFace CaptureFace;
    IsSupportGetRegisterInfo isSupportGetRegisterInfo;
    IsSupportGetDeviceEvent isSupportGetDeviceEvent;
    protocol::BlackListPictureParam BlackListPictureParam;
    protocol::SupportedFunc SupportedFunc;
    CheckFacePictureAbility CheckFacePicture;
    protocol::ExternalDevCfg ExternalDevCfg;
    bool isSupportUserInfo = false;
    bool isSupportChannelControllerCfg = false;
    bool isSupportCustomPersonnelType = false;
    bool isSupportDoorSecurityModule = false;
    UserRightWeekPlanAbility UserRightWeekPlanCfg;

    void describe(Fields& field) override
    {
        field("channelControllerNo", channelControllerNo);
        field("doorNo", doorNo);
        field("simulateDoorNo", simulateDoorNo);
        field("cardReaderNo", cardReaderNo);
        field("listCardReaderNo", listCardReaderNo);
        field("caseSensorNo", caseSensorNo);
        field("alarmInNum", alarmInNum);
        field("alarmOutNum", alarmOutNum);
        field("FloorRes", FloorRes).writtenBefore("alarmInNum");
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
        field("sequenceNo", sequenceNo);
        field("CaptureFingerPrint", CaptureFingerPrint);
        field("showDeviceType", showDeviceType);
        field("FaceParam", FaceParam);
        field("CaptureFace", CaptureFace);
        field("isSupportGetRegisterInfo", isSupportGetRegisterInfo);
        field("isSupportGetDeviceEvent", isSupportGetDeviceEvent);
        field("BlackListPictureParam", BlackListPictureParam);
        field("SupportedFunc", SupportedFunc);
        field("CheckFacePicture", CheckFacePicture);
        field("ExternalDevCfg", ExternalDevCfg);
        field("IsSupportUserInfo", isSupportUserInfo).writtenAs("isSupportUserInfo");
        field("isSupportChannelControllerCfg", isSupportChannelControllerCfg);
        field("isSupportCustomPersonnelType", isSupportCustomPersonnelType);
        field("isSupportDoorSecurityModule", isSupportDoorSecurityModule);
        field("UserRightWeekPlanCfg", UserRightWeekPlanCfg);
    }
};

} // namespace protocol
