#include "../MessageText.h"

#include <JSONStruct/Catalogue/AccessAbilities/CommonAcsAbility.h>
#include <JSONStruct/Catalogue/AccessControl/AccessEvents.h>
#include <JSONStruct/Catalogue/AccessControl/Cards.h>
#include <JSONStruct/Catalogue/AccessControl/ConsumptionPersons.h>
#include <JSONStruct/Catalogue/AccessControl/ControllerWorkStatus.h>
#include <JSONStruct/Catalogue/AccessControl/Faces.h>
#include <JSONStruct/Catalogue/AccessControl/Fingerprints.h>
#include <JSONStruct/Catalogue/AccessControl/LocksAndLifts.h>
#include <JSONStruct/Catalogue/AccessControl/MultiCardAuthentication.h>
#include <JSONStruct/Catalogue/DeviceStatus/LoginInformation.h>
#include <JSONStruct/Catalogue/Intercom/IntercomMessages.h>
#include <JSONStruct/Catalogue/Storage/PictureServer.h>

#include <functional>

using namespace protocol;
using namespace test;
using testing::HasSubstr;

namespace {

struct Reading {
    const char* document;
    std::function<std::vector<std::string>(const std::string&)> keysAfterReading;
};

template <class T> Reading reading(const char* document)
{
    return {document, [](const std::string& text) {
                const T message = read<T>(text);
                return std::vector<std::string>(message.presentKeys.begin(), message.presentKeys.end());
            }};
}

struct Rewriting {
    const char* document;
    std::function<std::string(const std::string&)> rewrite;
};

template <class T> Rewriting rewriting(const char* document)
{
    return {document, rewritten<T>};
}

} // namespace

// Some documents read a few keys without noting them as present, and the keys are noted in the order read.
TEST(AccessKeys, NoteThePresentKeysInTheirReadingOrderLeavingOutTheUnrecordedOnes)
{
    const std::string search = R"({"searchID":"s","searchResultPosition":2,"maxResults":3,"major":5})";
    const struct {
        Reading document;
        std::string given;
        std::vector<std::string> present;
    } cases[] = {
        {reading<AcsEventCond>("AcsEventCond"), search, {"major"}},
        {reading<QRCodeEventCond>("QRCodeEventCond"), search, {"searchID", "searchResultPosition", "maxResults"}},
        {reading<Info>("Info"), R"({"userType":"visitor","major":5})", {"major"}},
        {reading<LoginFailedInfo>("LoginFailedInfo"), R"({"supportLock":1,"retryLoginTime":3})", {}},
        {reading<FingerPrintSearch>("FingerPrintSearch"),
         R"({"searchID":"s","responseStatusStrg":"OK","numOfMatches":1,"totalMatches":1,"FingerPrintList":[{}]})",
         {"searchID", "responseStatusStrg", "numOfMatches", "totalMatches"}},
        {reading<Info>("Info"),
         R"({"fY":1,"FaceTemp":36,"fX":2,"IsAbnomalTemperature":0})",
         {"IsAbnomalTemperature", "FaceTemp", "fX", "fY"}},
        {reading<CommonAcsAbility>("CommonAcsAbility"),
         R"({"FloorRes":{},"alarmOutNum":2,"alarmInNum":1})",
         {"alarmInNum", "alarmOutNum", "FloorRes"}},
        {reading<CallSignal>("CallSignal"), R"({"src":7,"target":[]})", {"src", "target"}},
        {reading<ConsumeFaceInfo>("ConsumeFaceInfo"), R"({"faceid":4})", {"faceID"}},
        {reading<FaceParamDVR>("FaceParamDVR"), R"({"FACEID":4})", {"faceId"}},
        {reading<CloudManageHttpPort>("CloudManageHttpPort"), R"({"min":1,"max":2})", {}},
        {reading<CloudManageHttpPort>("CloudManageHttpPort"), R"({"@MIN":1,"@Max":2})", {"@min", "@max"}},
        {reading<LockID>("LockID"), R"({"@min":1,"@max":2,"LOCKID":"a"})", {"lockID"}},
    };
    for (const auto& [document, given, present] : cases)
        EXPECT_EQ(document.keysAfterReading(given), present) << document.document << " " << given;
}

// Near twins give the same key other kinds, so each must read and write it in its own.
TEST(AccessKeys, ReadEachKeyAsTheirOwnKind)
{
    const struct {
        Rewriting document;
        std::string given;
        std::string written;
    } cases[] = {
        {rewriting<AcsCardCfg>("AcsCardCfg"), R"({"cardType":3,"leaderCard":true,"employeeNo":"12"})",
         R"("cardType":3,"leaderCard":true,)"},
        {rewriting<AcsCardCfg>("AcsCardCfg"), R"({"employeeNo":12,"belongGroup":"g"})",
         R"("Valid":{"enable":false,"beginTime":"","endTime":"","timeType":""},"belongGroup":"g","password")"},
        {rewriting<AcsCardCfg>("AcsCardCfg"), R"({"employeeNo":12})", R"("employeeNo":12,)"},
        {rewriting<CardInfoCfg>("CardInfoCfg"), R"({"cardType":3,"leaderCard":true,"employeeNo":12})",
         R"({"employeeNo":"","cardNo":"","cardType":"","leaderCard":""})"},
        {rewriting<CardInfoCfg>("CardInfoCfg"), R"({"cardType":"3"})", R"("cardType":"3")"},
        {rewriting<UserInfoCfg>("UserInfoCfg"), R"({"employeeNo":12,"userType":1})",
         R"({"employeeNo":"","name":"","userType":"",)"},
        {rewriting<IntercomParamConfig>("IntercomParamConfig"), R"({"isAutoReg":true})", R"("isAutoReg":1})"},
        {rewriting<RemoteControlGateway>("RemoteControlGateway"), R"({"lockID":"7"})", R"("lockID":0,)"},
        {rewriting<LockID>("LockID"), R"({"min":5,"max":1,"lockID":"7"})", R"({"min":5,"max":1,"lockID":"7"})"},
        {rewriting<LockID>("LockID"), R"({"@min":5,"@max":1})", R"({"min":0,"max":0,"lockID":""})"},
        {rewriting<PortNo>("PortNo"), R"({"min":5,"max":9})", R"({"@min":0,"@max":0})"},
        {rewriting<AddressingFormatType>("AddressingFormatType"), R"({"@opt":"ipaddress, hostname"})",
         R"({"@opt":"ipaddress, hostname"})"},
        {rewriting<AcsWorkStatus>("AcsWorkStatus"), R"({"doorStatus":[1,2,"x"],"batteryVoltage":12})",
         R"({"doorLockStatus":[],"doorStatus":[1,2,0],"magneticStatus":[],"caseStatus":[],"batteryVoltage":false,)"},
        {rewriting<AcsWorkStatus>("AcsWorkStatus"), R"({"cardReaderVerifyMode":{"a":4,"b":5},"batteryVoltage":1.5})",
         R"("batteryVoltage":true,)"},
        {rewriting<AcsWorkStatus>("AcsWorkStatus"), R"({"cardReaderVerifyMode":{"a":4,"b":5}})",
         R"("cardReaderVerifyMode":[4,5],)"},
        {rewriting<CommonAcsAbility>("CommonAcsAbility"),
         R"({"FloorRes":{"floorNum":8,"isThroughDoorElevator":"true"},"alarmInNum":2})",
         R"("FloorRes":{"floorNum":8,"distractControllerNum":0,"relayNum":0,"isThroughDoorElevator":false},)"
         R"("alarmInNum":2,"alarmOutNum":0,"DoorStatusPlan")"},
        {rewriting<LadderControlRelay>("LadderControlRelay"), R"({"callladder":{"RELAYNO":2},"NONSTOPFLOORENABLED":1})",
         R"({"CallLadder":{"distractControlNo":0,"relayNo":2},"KeyControl":{"distractControlNo":0,"relayNo":0},)"
         R"("AutoKey":{"distractControlNo":0,"relayNo":0},"nonStopFloorEnabled":true})"},
        {rewriting<GetAcsCap>("GetAcsCap"), R"({"matchNodeList":["a",{"matchNode":"b"}]})",
         R"({"matchNodeList":[{"matchNode":""},{"matchNode":"b"}]})"},
        {rewriting<UserInfoConsumeCfg>("UserInfoConsumeCfg"), R"({"CardInfoList":[{"cardNo":"1"}]})",
         R"("CardInfoList":{"CardInfo":[]},"FaceInfoList":{"FaceInfo":[]}})"},
        {rewriting<Info>("Info"), R"({"IsAbnomalTemperature":2,"fX":"1","FaceTemp":36.5,"fY":0.25})",
         R"("IsAbnomalTemperature":2,"fX":0,"fY":0.25,"FaceTemp":36.5,"PictureQRCodeInfo")"},
    };
    for (const auto& [document, given, written] : cases)
        EXPECT_THAT(document.rewrite(given), HasSubstr(written)) << document.document << " " << given;
}

TEST(AccessKeys, LeaveOutAFilteredNestedDocumentWhole)
{
    DvrDeviceInfoTotal device(parsed(R"({"dvrDeviceInfo":{"chanNum":16}})").get());
    EXPECT_EQ(device.dvrDeviceInfo.chanNum, 16);
    EXPECT_EQ(std::vector<std::string>(device.presentKeys.begin(), device.presentKeys.end()),
              std::vector<std::string>{"dvrDeviceInfo"});
    device.ignoreItems = {"dvrDeviceCfgInfo"};
    EXPECT_EQ(writtenKeys(device), std::vector<std::string>{"dvrDeviceInfo"});

    CallSignal call;
    call.ignoreItems = {"target"};
    EXPECT_EQ(writtenKeys(call), (std::vector<std::string>{"cmdType", "src", "sessionId", "sessionStringID"}));

    MultiAuthGroupCfg group(parsed(R"({"validperiodcfg":{"enable":1}})").get());
    EXPECT_TRUE(group.ValidPeriodCfg.enable);
    group.ignoreItems = {"ValidPeriodCfg"};
    EXPECT_EQ(written(group), R"({"enable":false,"groupName":""})");

    FaceParamConfig face;
    face.ignoreItems = {"FaceParamDVR"};
    EXPECT_EQ(written(face), "{}");

    AcsWorkStatus status(parsed(R"({"doorStatus":[1,2],"cardNum":3})").get());
    status.ignoreMode = AcsWorkStatus::kWriteOnlyListed;
    status.ignoreItems = {"doorStatus"};
    EXPECT_EQ(written(status), R"({"doorStatus":[1,2]})");
}
