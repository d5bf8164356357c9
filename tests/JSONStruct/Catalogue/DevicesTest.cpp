#include "../MessageText.h"

#include <JSONStruct/Catalogue/DeviceManagement/DeviceCapabilities.h>
#include <JSONStruct/Catalogue/DeviceManagement/DeviceEditing.h>
#include <JSONStruct/Catalogue/DeviceManagement/SmsEntries.h>
#include <JSONStruct/Catalogue/DeviceStatus/AccessDeviceStatus.h>
#include <JSONStruct/Catalogue/DeviceStatus/DeviceStatusRecords.h>
#include <JSONStruct/Catalogue/Resources/ChannelSettings.h>
#include <JSONStruct/Catalogue/Resources/DoorResources.h>
#include <JSONStruct/Catalogue/Resources/ResourcesWithDevice.h>
#include <JSONStruct/Catalogue/SecurityPanel/Partitions.h>
#include <JSONStruct/Catalogue/SecurityPanel/Relays.h>

using namespace protocol;
using namespace test;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(DeviceCatalogue, AddingADeviceFollowsTheRulesOfItsMode)
{
    const std::string ddns = R"("addMode":7,"shortSerialNo":"AB1","enableDDNS":true,)";
    const std::pair<std::string, testing::Matcher<std::string>> cases[] = {
        {R"("alias":"a")", ""},
        {R"("addMode":1)", "Unknown addMode value."},
        {R"("ADDMODE":0,"addressList":["a","b"],"port":8000)", "valid"},
        {R"("addMode":0,"addressList":["a"],"port":8000)", "alias can't be empty!"},
        {R"("addMode":0,"addressList":["a","b"],"isOffline":true,"offlineCameras":33)", HasSubstr("offlineCameras")},
        {R"("addMode":3,"alias":"a","addressList":["a"],"port":8000)", "port is not match."},
        {R"("addMode":3,"alias":"a","addressList":["a","b"],"port":80)", ""},
        {R"("addMode":3,"alias":"a","addressList":["a"],"port":80)", "deviceInfo can't be empty!"},
        {R"("addMode":6,"alias":"a","deviceInfo":"d","username":"")", "valid"},
        {R"("addMode":8,"alias":"a","port":1,"password":"")", "password can't be empty!"},
        {R"("addMode":7,"shortSerialNo":"AB1","username":"")", "valid"},
        {ddns + R"("upnpMappingMode":1)", HasSubstr("upnpMappingMode")},
        {ddns + R"("deviceInfo":"AB1")", "valid"},
        {ddns + R"("deviceInfo":"camera-")", ""},
        {ddns + R"("deviceInfo":"1camera")", AllOf(HasSubstr("deviceInfo"), HasSubstr("97"))},
        {R"("addMode":0,"alias":"a","addressList":"a","port":1)", "addressList can't be empty!"},
        {R"("addMode":0,"addressList":["a","b"],"offlineCameras":33,"port":1)", "valid"},
    };
    for (const auto& [keys, expected] : cases)
        EXPECT_THAT(verdict<DeviceAddReq>("{" + keys + R"(,"username":"u","password":"p"})"), expected) << keys;

    EXPECT_EQ(written(DeviceAddReq()), compact(R"({"alias":"","addMode":0,"addressList":[],"port":0,"deviceInfo":"",
        "username":"","password":"","isOffline":false,"importGroup":false,"offlineCameras":0,"offlineAlarmInputs":0,
        "timeSynchronization":false,"shortSerialNo":"","verificationCode":"","enableDDNS":false,"upnpMappingMode":0,
        "useTls":0,"remark":"","lumoAddType":0})"));
}

TEST(DeviceCatalogue, RequestsNameTheFirstRuleTheyBreak)
{
    const auto with = [](const char* key, size_t length, const std::string& character = "a") {
        std::string value;
        for (size_t count = 0; count < length; ++count)
            value += character;
        return std::string("{\"") + key + "\":\"" + value + "\"}";
    };
    const std::string twoBytes = "\xC3\xA9"; // the limits count bytes, not characters
    const std::pair<std::string, std::string> cases[] = {
        {verdict<SmsModificationReq>("{}"), "no field exist!"},
        {verdict<SmsModificationReq>(with("alias", 33)), "alias not match format!"},
        {verdict<SmsModificationReq>(R"({"port":1})"), "valid"},
        {verdict<SmsModificationReq>(with("ip", 65)), "ip not match format!"},
        {verdict<SmsModificationReq>(R"({"alias":"","ip":""})"), "alias can't be empty!"},
        {verdict<SmsModificationReq>(R"({"ip":5})"), "ip can't be empty!"},
        {verdict<SmsGuidList>("{}"), "guidList can't be empty!"},
        {verdict<DoorStatusReq>("{}"), "guidList field not exist!"},
        {verdict<DoorStatusReq>(R"({"guidList":"abc"})"), "guidList can't be empty!"},
        {verdict<DoorStatusReq>(R"({"guidList":{"x":"1"}})"), "valid"},
        {verdict<DoorModification>("{}"), "no field exist!"},
        {verdict<DoorModification>(R"({"location":"x"})"), "valid"},
        {verdict<DoorModification>(R"({"NAME":null})"), "name can't be empty!"},
        {verdict<DoorModification>(with("name", 33)), "name not match format!"},
        {verdict<DoorModification>(with("name", 32)), "valid"},
        {verdict<DoorModification>(with("name", 16, twoBytes)), "valid"},
        {verdict<DoorModification>(with("name", 17, twoBytes)), "name not match format!"},
        {verdict<DoorModification>(R"({"name":"a\nb"})"), "name not match format!"},
        {verdict<CardReaderModification>("{}"), "name field not exist!"},
        {verdict<CardReaderModification>(R"({"name":5})"), "name can't be empty!"},
        {verdict<CardReaderModification>(with("name", 200)), "valid"},
        {verdict<ChannelExtra>("{}"), "valid"},
        {verdict<ChannelExtra>(R"({"fishEyeType":0})"), "Unknown fishEyeType value."},
        {verdict<ChannelExtra>(R"({"condoraInfo":{"type":2}})"), "Unknown type value."},
        {verdict<ChannelExtra>(R"({"FISHEYETYPE":4,"condoraInfo":{"type":2}})"), "Unknown fishEyeType value."},
        {verdict<ChannelExtra>(R"({"fishEyeType":2,"condoraInfo":{"type":1}})"), "valid"},
        {verdict<PartitionControl>(R"({"cmd":"Disarm","guidList":["p"]})"), "Unknown cmd value."},
        {verdict<PartitionControl>(R"({"CMD":"disarm","guidList":["p"]})"), "valid"},
        {verdict<PartitionControl>(R"({"cmd":5,"guidList":["p"]})"), "cmd can't be empty!"},
        {verdict<PartitionControl>(R"({"cmd":"stay"})"), "guidList field not exist!"},
        {verdict<RelayControl>(R"({"cmd":"close","noList":[1]})"), "valid"},
        {verdict<RelayControl>(R"({"cmd":"OPEN","noList":[1]})"), "Unknown cmd value."},
        {verdict<RelayControl>(R"({"noList":[1]})"), "cmd field not exist!"},
        {verdict<RelayControl>(R"({"cmd":"open"})"), "noList field not exist!"},
        {verdict<RelayControl>(R"({"cmd":"open","noList":"1"})"), "noList can't be empty!"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);

    auto control = read<PartitionControl>(R"({"cmd":"away","guidList":["p"]})");
    control.fromJSON(parsed(R"({"cmd":"bypass"})").get());
    std::string error;
    EXPECT_FALSE(control.validate(error));
    EXPECT_EQ(error, "guidList can't be empty!");
}

TEST(DeviceCatalogue, StatusRecordsFillInTheirOwnDefaults)
{
    const auto status = read<DeviceStatus>(R"({"videoDeviceStatus":{"channelStatusList":[{}],"detectorStatusList":[{}]},
        "securityCPStatus":{"flow":1.5,"ZoneList":[{"isAlarming":true}]}})");
    EXPECT_THAT(written(status), AllOf(HasSubstr(R"("batteryPercentage":101)"), HasSubstr(R"("zoneID":-1)"),
                                       HasSubstr(R"("flow":1.5)")));
    EXPECT_EQ(status.securityCPStatus.ZoneList.at(0).isAlarmingText, "true");
    EXPECT_EQ(read<SecurityCPZoneStatus>(R"({"isAlarming":0})").isAlarmingText, "false");
    EXPECT_EQ(read<SecurityCPZoneStatus>(R"({"name":"z"})").isAlarmingText, "");
    EXPECT_THAT(written(DeviceStatusData()),
                AllOf(HasSubstr(R"("detectorStatusList":[]},"securityCPStatus":{)"), HasSubstr(R"("sirenList":[])")));

    EXPECT_THAT(rewritten<DoorAndDeviceInfoRspData>(R"({"doorAndDeviceInfoRsp":{"door":{"name":"D","location":"L"}}})"),
                AllOf(HasSubstr(R"({"guid":"","name":"D","no":0,"online":false,"location":"L"},"deviceResponse":{)"),
                      HasSubstr(R"("failTimes":-1)"), HasSubstr(R"("textSearchMaxNum":128)")));
    // One door of a device is the same record wherever it is answered.
    EXPECT_EQ(rewritten<DoorInfoData>(R"({"doorInfo":{"NAME":"D","no":2}})"),
              R"({"doorInfo":{"guid":"","name":"D","no":2,"online":false,"location":""}})");
}

TEST(DeviceCatalogue, CapabilitiesAreWrittenOtherwiseThanTheyAreRead)
{
    EXPECT_THAT(written(CapabilitiesData()),
                AllOf(HasSubstr(R"("supportIEBrowser":true)"), HasSubstr(R"("showClientRemote":true)"),
                      HasSubstr(R"("TextSearchTextLength":-1)"), HasSubstr(R"("switchPriority":-1)"),
                      HasSubstr(R"("WhiteLightAlarm":false,"AudioAlarm":false)"), HasSubstr(R"("videoInNum":0,)"),
                      Not(HasSubstr("iVideoInNum"))));
    const JSONTree defaults(CapabilitiesData().toJSON());
    EXPECT_EQ(keysOf(JSONTree(cJSON_Duplicate(findMember(*defaults, "capabilities"), true))),
              (std::vector<std::string>{"softHardwareCapabilities", "securityCPCapabilities", "videoCapabilities",
                                        "detectorCapabilities", "SwitchCapabilities"}));
    EXPECT_THAT(rewritten<SoftHardwareCapabilities>(R"({"iVideoInNum":4})"), HasSubstr(R"("videoInNum":4)"));
    EXPECT_EQ(rewritten<DetectorCapability>(
                  R"({"channelDetectorCapList":[{"channelNo":5},{},{"channelNo":5,"channelSupportSilence":true}]})"),
              compact(R"({"supportSilence":false,"channelDetectorCapList":[
                  {"channelSupportSilence":false,"channelNo":-1},{"channelSupportSilence":true,"channelNo":5}]})"));

    auto video = read<VideoCapabilities>(R"({"IsCondoraPTZChannel":["1"]})");
    video.fromJSON(parsed(R"({"IsCondoraPTZChannel":["2"]})").get());
    EXPECT_THAT(video.IsCondoraPTZChannel, testing::ElementsAre("1", "2"));
}

TEST(DeviceCatalogue, AFullStatusReportComesBackTheSame)
{
    const std::string text = compact(R"({"doorState":[{"index":1,"doorStatus":2,"lockStauts":3,"magnetic":4}],
        "hostState":[{"name":"h","value":7}],
        "cardReaderState":[{"index":1,"cardNum":2,"onlineStatus":3,"antiDismantleStatus":4,"verifyMode":5,
                            "netReaderOnlineStatus":6}],
        "alarmOutputState":[{"index":1,"AlarmOutStatus":2}],"alarmInputState":[{"index":1,"setUpStatus":2,"alarmIn":3}],
        "eventState":[{"index":1,"caseIn":2}],"doorSafeState":[{"index":1,"online":2,"desmantel":3}],
        "defenceState":[{"index":1,"ip":"i","type":2}],"gateHostNumberState":[{"name":"a","value":"1"}],
        "gateAllState":[{"name":"b","value":"2"}],"gateRayState":[{"name":"c","value":"3"}],
        "gateDeviceState":[{"name":"d","value":"4"}],"supportStatus":["s"]})");
    const auto report = read<DeviceStatusResponse>(text);
    EXPECT_EQ(written(report), text);
    EXPECT_EQ(std::vector<std::string>(report.presentKeys.begin(), report.presentKeys.end()),
              std::vector<std::string>{"supportStatus"});
}
