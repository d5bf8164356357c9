#include "../MessageText.h"

#include <JSONStruct/Catalogue/AccessAbilities/AcsAbility.h>
#include <JSONStruct/Catalogue/AccessControl/AccessEvents.h>
#include <JSONStruct/Catalogue/AccessControl/Faces.h>
#include <JSONStruct/Catalogue/AccessControl/MultiCardAuthentication.h>
#include <JSONStruct/Catalogue/AccessControl/OperationResults.h>
#include <JSONStruct/Catalogue/AccessControl/SearchConditions.h>

using namespace protocol;
using namespace test;

namespace {

std::string keyList(const KeySet& keys)
{
    std::string text;
    for (std::string_view key : keys)
        text += (text.empty() ? "" : ",") + std::string(key);
    return text;
}

template <class T> std::string recorded(const std::string& text)
{
    return keyList(read<T>(text).presentKeys);
}

/// The default output of a document, with its name() where it has one.
struct DefaultDocument {
    std::string name;
    std::string written;
    std::string expected;
};

template <class T> DefaultDocument defaults(std::string expected)
{
    T document;
    std::string name;
    if constexpr (std::is_base_of_v<IInboundData, T>)
        name = document.name();
    return {name, written(document), compact(expected)};
}

std::string objectOf(const std::vector<std::string>& keys, const std::string& value)
{
    std::string text;
    for (const std::string& key : keys)
        text += (text.empty() ? "{\"" : ",\"") + key + "\":" + value;
    return text + '}';
}

constexpr char kRange[] = R"({"min":0,"max":0})";
constexpr char kOption[] = R"({"opt":""})";

} // namespace

// The devices' documents spell their keys, nesting and "@" forms as these literals do, misspellings included.
TEST(AccessAbilityRecords, DefaultsWriteEveryKeyAsDevicesSpellIt)
{
    const std::string hostKeys =
        objectOf({"enableRS485Backup", "showCapPic", "showCardNo", "showUserInfo", "overlayUserInfo", "voicePrompt",
                  "uploadCapPic", "saveCapPic", "inputCardNo", "wifiDetect", "enable3G4G", "protocol", "QRCodeEnabled"},
                 kOption);
    const DefaultDocument documents[] = {
        defaults<RealteUserInfo>(R"({"enabled":{"opt":""},"userNameLen":{"min":0,"max":0}})"),
        defaults<DelFingerPrint>(R"({"delFingerPrintMode":{"opt":""},
            "FingerPrintStatus":{"cardReaderNo":{"min":0,"max":0},"status":{"min":0,"max":0}},
            "employeeNo":{"min":0,"max":0}})"),
        defaults<AcsHostCfg>(hostKeys),
        defaults<MultiHostAntiSneak>(R"({"startAntiSnealHost":{"opt":""},"antiSnealHostNum":{"min":0,"max":0},
            "ReadersCfg":{"oneRouteReadersNum":{"min":0,"max":0}}})"),
        defaults<AcsUpgrade>(R"({"hostUpgrade":"","cardReaderUpgrade":"","localControllerUpgrade":"",
            "channelControllerUpgrade":"","extensionModuleUpgrade":"","smartLockUpgrade":"",
            "cardReaderFPAlgorithmUpgrade":""})"),
        defaults<AcsWorkStatusCap>(R"({"doorLogicalStatus":"","doorStatus":{"opt":""},"magneticStatus":"",
            "relayStatus":"","caseSensorStatus":"","BatteryVoltage":"","BatteryLowVoltage":"","PowerSupplyStatus":"",
            "multiDoorInterlockStatus":"","antiSneakStatus":"","hostAntiDismantleStatus":"","indicatorLightStatus":"",
            "cardReaderOnlineStatus":"","netReaderOnlineStatus":"","cardReaderAntiDismantleStatus":"",
            "cardReaderVerifyMode":{"opt":""},"setupAlarmStatus":"","alarmInStatus":"","alarmOutStatus":"",
            "cardNum":"","fireAlarmStatus":{"opt":""},"batteryChargeStatus":{"opt":""},
            "masterChannelControllerStatus":"","slaveChannelControllerStatus":"","antiSneakServerStatus":{"opt":""},
            "whiteFaceNum":"","blackFaceNum":""})"),
        defaults<CaseSensor>(R"({"triggerHostBuzzer":"","triggerCardReaderBuzzer":"","triggerAlarmOut":"",
            "triggerDoorOpen":"","triggerDoorClose":"","triggerAlarmOutClose":"","triggerAlarmInSetup":"",
            "triggerAlarmInClose":""})"),
        defaults<MultiDoorInterlock>(
            R"({"maxMultiDoorInterlockGroup":0,"maxInterlockDoorNum":0,"minDelayTime":0,"maxDelayTime":0})"),
        defaults<AntiSneak>(R"({"startCardReaderNo":""})"),
        defaults<Card>(R"({"cardNo":{"min":0,"max":0},"modifyParamType":{"opt":""},"cardValid":"",
            "timeRangeBegin":"","timeRangeEnd":"","cardValidUnit":{"opt":""},"cardType":{"opt":""},"doorRight":"",
            "leaderCard":"","swipeNum":{"min":0,"max":0},"maxBelongGroup":"","cardPassword":{"min":0,"max":0},
            "swipeTime":"","onlyPasswdOpen":{"opt":""},"employeeNo":{"min":0,"max":0},"name":{"min":0,"max":0},
            "departmentNo":{"min":0,"max":0},"schedulePlanNo":{"min":0,"max":0},"schedulePlanType":{"opt":""},
            "isSupportCardModify":false})"),
        defaults<MultiCard>(R"({"swipeIntervalTimeout":{"min":0,"max":0},"remoteOpenDoor":"",
            "maxMultiCardGroupNum":"","maxGroupCombinationNum":"","offlineVerifyMode":"","maxGroupMember":""})"),
        defaults<PersonGroup>(R"({"ValidCfg":{"TimeAccuracy":{"year":"","month":"","day":"","hour":"","minute":"",
            "second":""},"timeType":{"@opt":""}},"groupName":{"min":0,"max":0}})"),
        defaults<Action>(R"({"doorNo":"","cardReaderNo":""})"),
        defaults<GateOpenDirectionNum>(R"({"opt":""})"),
        defaults<UserInfoSearchCond>(R"({"searchID":"","searchResultPosition":0,"maxResults":0,
            "EmployeeNoList":[]})"),
        defaults<CardInfoSearchCond>(R"({"searchID":"","searchResultPosition":0,"maxResults":0,
            "EmployeeNoList":[],"CardNoList":[]})"),
        defaults<SearchFaceByPer>(R"({"searchResultPosition":0,"maxResults":0,"faceLibType":"","FDID":"",
            "FPID":"","EnabledGDPR":false})"),
        defaults<AcsEventTotalNumCond>(R"({"major":0,"minor":0,"startTime":"","endTime":"","cardNo":"","name":"",
            "picEnable":false,"beginSerialNo":0,"endSerialNo":0,"employeeNoString":""})"),
        defaults<AcsEventTotalNumData>(R"({"AcsEventTotalNum":{"totalNum":0}})"),
        defaults<FDLib>(R"({"FDID":"","faceLibType":"","name":"","customInfo":""})"),
        defaults<FPID>(R"({"value":""})"),
        defaults<SupportedFunc>(R"({"SupportedFuncList":[]})"),
        defaults<ValidPeriodCfg>(R"({"enable":false,"beginTime":"","endTime":""})"),
        defaults<GroupCombination>(R"({"enable":false,"memberNum":0,"sequenceNo":0,"groupNo":0})"),
        defaults<AuthGroupCfg>(R"({"id":0,"enable":false,"enableOfflineVerifyMode":false,
            "GroupCombinationList":[]})"),
        defaults<ReturnRst>(R"({"OperateCommand":0,"InterfaceResultList":[]})"),
    };
    for (const DefaultDocument& document : documents)
        EXPECT_EQ(document.written, document.expected) << document.name;
}

// Several names are the key that the parent holds the record under, not a form of the class name.
TEST(AccessAbilityRecords, NamesAreTheKeysTheirParentsUse)
{
    const std::pair<std::string, const char*> names[] = {
        {StatusRange().name(), "status"},       {CardReaderList().name(), "listCardReaderNo"},
        {DoorStatusCap().name(), "doorStatus"}, {AcsWorkStatusCap().name(), "AcsWorkStatus"},
        {PersonGroup().name(), "Group"},        {DateTimeAccuracy().name(), "TimeAccuracy"},
        {AuthGroupCfg().name(), "GroupCfg"},    {EmployeeNoInfo().name(), "EmployeeNo"},
        {CardNoInfo().name(), "CardNo"},        {FingerPrintStatus().name(), "FingerPrintStatus"},
        {AcsAbility().name(), "AcsAbility"},
    };
    for (const auto& [actual, expected] : names)
        EXPECT_EQ(actual, expected);
}

TEST(AccessAbilityRecords, TheAbilityDocumentWritesItsKeysInTheDevicesOrder)
{
    const std::vector<std::string> keys = {"channelControllerNo",
                                           "doorNo",
                                           "simulateDoorNo",
                                           "cardReaderNo",
                                           "listCardReaderNo",
                                           "caseSensorNo",
                                           "gateOpenDirectionNum",
                                           "DoorStatusPlan",
                                           "CardReaderVerifyTypePlan",
                                           "CardRightPlan",
                                           "Door",
                                           "Group",
                                           "MultiCard",
                                           "Card",
                                           "AntiSneak",
                                           "MultiDoorInterlock",
                                           "AcsWorkStatus",
                                           "CaseSensor",
                                           "CardReaderCfg",
                                           "AcsUpgrade",
                                           "clearAcsParam",
                                           "MultiHostAntiSneak",
                                           "AcsHostCfg",
                                           "EventLinkage",
                                           "FingerPrint",
                                           "DelFingerPrint",
                                           "SMS",
                                           "RealteUserInfo",
                                           "ContinuousShootCfg",
                                           "PictureCfg",
                                           "ExternalDevCfg",
                                           "PersonnelChannelCfg",
                                           "PlatformVerifyCfg",
                                           "PersonStatisticsCfg",
                                           "ScreenDisplayCfg",
                                           "GateTimeCfg",
                                           "sequenceNo",
                                           "VerificationCode",
                                           "CaptureFingerPrint",
                                           "LocalControllerStatus",
                                           "searchLocalController",
                                           "showDeviceType",
                                           "FaceParam",
                                           "CaptureFace",
                                           "isSupportGetRegisterInfo",
                                           "isSupportGetDeviceEvent",
                                           "isSupportDeployType",
                                           "UploadRightControllerAudio",
                                           "DownloadRightControllerAudio",
                                           "BlackListPictureParam",
                                           "IDBlackListParam",
                                           "CheckFacePicture",
                                           "UserRightWeekPlanCfg",
                                           "isThroughDoorElevator",
                                           "isDoorSecurityModule"};
    EXPECT_EQ(writtenKeys(AcsAbility()), keys);

    const std::vector<std::pair<const char*, const char*>> cardReaderKeys = {
        {"cardReaderType", kOption},
        {"okLedPolarity", kOption},
        {"errorLedPolarity", kOption},
        {"buzzerLedPolarity", kOption},
        {"swipeInterval", kRange},
        {"pressTimeout", kRange},
        {"enableFailAlarm", R"("")"},
        {"maxReadCardFailNum", kRange},
        {"enableTamperCheck", R"("")"},
        {"QRCodeEnabled", R"("")"},
        {"offlineCheckTime", kRange},
        {"fingerPrintCheckLevel", kOption},
        {"cardReaderChannel", kOption},
        {"fingerPrintImageQuality", kRange},
        {"fingerPrintContrastTimeOut", kRange},
        {"fingerPrintRecogizeInterval", kRange},
        {"fingerPrintMatchFastMode", kRange},
        {"fingerPrintModuleSensitive", kRange},
        {"fingerPrintModuleLightCondition", kOption},
        {"faceMatchThresholdN", kRange},
        {"faceQuality", kRange},
        {"faceRecogizeTimeOut", kRange},
        {"faceRecogizeInterval", kRange},
        {"cardReaderFunction", kOption},
        {"envirMode", kOption},
        {"liveDetLevelSet", kOption},
        {"enableLiveDetAntiAttack", kOption},
        {"cardReaderDescription", kRange},
        {"isSupportOfflineSendPermission", "false"},
        {"faceImageSensitometryl", kRange},
        {"livingBodyDetect", kOption},
        {"faceMatchThreshold1", kRange},
        {"buzzerTime", kRange},
        {"liveDetAntiAttackCntLimit", kRange},
        {"faceMatch1SecurityLevel", kOption},
        {"faceMatchNSecurityLevel", kOption},
        {"supportDelFPByID", kOption},
        {"defaultVerifyMode", kOption},
        {"fingerPrintCapacity", kRange},
        {"fingerPrintNum", kRange},
        {"enableFingerPrintNum", kOption},
        {"faceRecogizeEnable", kOption},
        {"independSwipeIntervals", kRange},
    };
    std::string cardReader;
    for (const auto& [key, value] : cardReaderKeys)
        cardReader += (cardReader.empty() ? "{\"" : ",\"") + std::string(key) + "\":" + value;
    EXPECT_EQ(written(CardReaderCfg()), cardReader + '}');
}

// Most leaves know one spelling only, the card reader's know both, and the time type only the "@" one.
TEST(AccessAbilityRecords, LeavesReadOnlyTheirOwnSpellingOfTheirKeys)
{
    struct Case {
        const char* what;
        std::string written;
        std::string recorded;
        std::string expectedWritten;
        std::string expectedRecorded;
    };
    const auto of = [](auto document) { return std::pair(written(document), keyList(document.presentKeys)); };
    const auto row = [](const char* what, std::pair<std::string, std::string> actual, const std::string& written,
                        const std::string& recorded) {
        return Case{what, actual.first, actual.second, compact(written), recorded};
    };

    const DelFingerPrint deletion(parsed(R"({"fingerPrintStatus":{"cardReaderNo":{"@min":1,"@max":4},
        "status":{"MIN":2,"max":3}},"delFingerPrintMode":{"@opt":"byId"}})")
                                      .get());
    const Card card(parsed(R"({"cardNo":{"@min":1,"@max":9},"name":{"min":1,"max":32}})").get());
    const PersonGroup group(parsed(R"({"validcfg":{"timeType":{"opt":"local"},"TimeAccuracy":{"year":"y"}}})").get());
    const Case cases[] = {
        row("no fallback to the '@' forms", of(deletion),
            R"({"delFingerPrintMode":{"opt":""},"FingerPrintStatus":{"cardReaderNo":{"min":0,"max":0},
                "status":{"min":2,"max":3}},"employeeNo":{"min":0,"max":0}})",
            "delFingerPrintMode,FingerPrintStatus"),
        row("the reader range records nothing", of(deletion.FingerPrintStatus.cardReaderNo), kRange, ""),
        row("the status range records its plain keys", of(deletion.FingerPrintStatus.status), R"({"min":2,"max":3})",
            "min,max"),
        row("a related-user option that is no object", of(read<RealteUserInfo>(R"({"ENABLED":true})")),
            R"({"enabled":{"opt":""},"userNameLen":{"min":0,"max":0}})", "enabled"),
        row("a start key spelled like the document", of(read<MultiHostAntiSneak>(R"({"startAntiSneakHost":
            {"opt":"x"},"readersCfg":{"oneRouteReadersNum":{"min":1,"max":2}}})")),
            R"({"startAntiSnealHost":{"opt":""},"antiSnealHostNum":{"min":0,"max":0},
                "ReadersCfg":{"oneRouteReadersNum":{"min":1,"max":2}}})",
            "ReadersCfg"),
        row("the time type without '@'", of(group.ValidCfg),
            R"({"TimeAccuracy":{"year":"y","month":"","day":"","hour":"","minute":"","second":""},
                "timeType":{"@opt":""}})",
            "TimeAccuracy,timeType"),
        row("the time type with '@'", of(read<ValidCfg>(R"({"timeType":{"@opt":"local,utc"}})").timeType),
            R"({"@opt":"local,utc"})", "@opt"),
        row("a card range with '@'", of(card.cardNo), kRange, ""),
        row("the name range", of(card.strName), R"({"min":1,"max":32})", "min,max"),
        row("numbering in capitals", of(read<ChannelControllerNo>(R"({"MIN":1,"MAX":"5","@max":9})")),
            R"({"min":1,"max":0})", "min,max"),
        row("the plain bound before the '@' one", of(read<SwipeInterval>(R"({"@min":7,"min":1,"@max":30})")),
            R"({"min":1,"max":30})", "min,max"),
        row("an '@' option of the card reader", of(read<CardReaderType>(R"({"@opt":"a,b"})")), R"({"opt":"a,b"})",
            "opt"),
        row("an option given as text", of(read<LivingBodyDetect>(R"("true,false")")), R"({"opt":"true,false"})", "opt"),
        row("an empty object to an option that takes text", of(read<EnableLiveDetAntiAttack>("{}")), kOption, "opt"),
        row("an empty object to an ordinary option", of(read<CardReaderType>("{}")), kOption, ""),
        row("a text to an ordinary option", of(read<CardReaderType>(R"("a")")), kOption, ""),
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.written, c.expectedWritten) << c.what;
        EXPECT_EQ(c.recorded, c.expectedRecorded) << c.what;
    }
    EXPECT_EQ(keyList(card.presentKeys), "cardNo,name");
    EXPECT_EQ(keyList(group.presentKeys), "ValidCfg");

    LivingBodyDetect kept(parsed(R"({"opt":"x"})").get());
    kept.fromJSON(parsed(R"({"other":1})").get());
    EXPECT_EQ(kept.opt, "x");
}

TEST(AccessAbilityRecords, InterlockLimitsReadFromTextsAsFromNumbers)
{
    const std::pair<const char*, int32_t> values[] = {
        {R"("4")", 4}, {"4", 4},     {R"("12abc")", 12}, {R"("abc")", 0}, {R"("  -12")", -12},
        {"7.9", 7},    {R"("")", 0}, {"true", 1},        {"null", 0},     {R"({"a":5})", 0},
    };
    for (const auto& [value, expected] : values) {
        const auto interlock = read<MultiDoorInterlock>(std::string(R"({"MINDELAYTIME":)") + value + '}');
        EXPECT_EQ(interlock.minDelayTime, expected) << value;
        EXPECT_EQ(keyList(interlock.presentKeys), "minDelayTime") << value;
        EXPECT_EQ(written(interlock), R"({"maxMultiDoorInterlockGroup":0,"maxInterlockDoorNum":0,"minDelayTime":)"
                                          + std::to_string(expected) + R"(,"maxDelayTime":0})")
            << value;
    }

    MultiDoorInterlock filtered;
    filtered.ignoreMode = MultiDoorInterlock::kWriteOnlyListed;
    filtered.ignoreItems = {"minDelayTime", "maxDelayTime"};
    EXPECT_EQ(written(filtered), R"({"minDelayTime":0,"maxDelayTime":0})");
}

TEST(AccessAbilityRecords, SomeDocumentsDoNotRecordWhatTheyRead)
{
    const auto host = [] {
        AcsHostCfg cfg(parsed(R"({"enableRS485Backup":{"opt":"true,false"}})").get());
        cfg.fromJSON(parsed(R"({"enableRS485Backup":{"opt":"false"}})").get());
        return cfg;
    }();
    EXPECT_EQ(host.enableRS485Backup.opt, "false");
    EXPECT_EQ(keyList(host.presentKeys), "enableRS485Backup");
    for (const char* backup : {R"({"opt":"False"})", "true", R"({"opt":"no"})"})
        EXPECT_EQ(recorded<AcsHostCfg>(std::string(R"({"enableRS485Backup":)") + backup + "}"), "enableRS485Backup")
            << backup;
    EXPECT_THAT(written(read<AcsHostCfg>(R"({"enableRS485Backup":{"opt":"false"}})")),
                testing::HasSubstr(R"({"enableRS485Backup":{"opt":"false"},)"));

    const auto search = read<SearchFaceByPer>(R"({"searchResultPosition":1,"maxResults":2,"faceLibType":"t",
        "FDID":"d","FPID":"p","EnabledGDPR":true})");
    EXPECT_TRUE(search.EnabledGDPR);
    EXPECT_EQ(keyList(search.presentKeys), "searchResultPosition,maxResults,faceLibType,FDID,FPID");
    EXPECT_TRUE(read<SearchFaceByPer>(R"({"EnabledGDPR":1})").EnabledGDPR);
    EXPECT_FALSE(read<SearchFaceByPer>(R"({"EnabledGDPR":"true"})").EnabledGDPR);

    const auto count = read<AcsEventTotalNumCond>(R"({"major":5,"minor":75,"startTime":3,"endTime":"e",
        "cardNo":"c","name":"n","picEnable":true,"beginSerialNo":1,"endSerialNo":9,"employeeNoString":"7"})");
    EXPECT_TRUE(count.presentKeys.empty());
    EXPECT_EQ(written(count), compact(R"({"major":5,"minor":75,"startTime":"","endTime":"e","cardNo":"c",
        "name":"n","picEnable":true,"beginSerialNo":1,"endSerialNo":9,"employeeNoString":"7"})"));

    const auto total = read<AcsEventTotalNumData>(R"({"acsEventTotalNum":{"TOTALNUM":12}})");
    EXPECT_EQ(total.AcsEventTotalNum.totalNum, 12);
    EXPECT_TRUE(total.presentKeys.empty());
    EXPECT_TRUE(total.AcsEventTotalNum.presentKeys.empty());
    EXPECT_EQ(written(total), R"({"AcsEventTotalNum":{"totalNum":12}})");

    AcsEventTotalNumData filtered = total;
    filtered.ignoreItems = {"AcsEventTotalNum"};
    EXPECT_EQ(written(filtered), "{}");
}

TEST(AccessAbilityRecords, AFaceSearchPrintsItselfIndented)
{
    SearchFaceByPer search(parsed(R"({"FDID":"1","EnabledGDPR":true})").get());
    search.ignoreItems = {"FPID"};
    const std::string text = search.toString();
    EXPECT_THAT(text, testing::HasSubstr("\n\t\"FDID\":\t\"1\""));
    EXPECT_EQ(compact(text), written(search));
}

TEST(AccessAbilityRecords, ListsAreReplacedByEachRead)
{
    const std::string combinations = R"({"templateNo":0,"GroupCombinationList":[{"enable":true,"groupNo":2},5]})";
    AuthGroupCfg group(parsed(combinations).get());
    group.fromJSON(parsed(combinations).get());
    EXPECT_EQ(written(group), compact(R"({"id":0,"enable":false,"enableOfflineVerifyMode":false,
        "GroupCombinationList":[{"enable":true,"memberNum":0,"sequenceNo":0,"groupNo":2},
                                {"enable":false,"memberNum":0,"sequenceNo":0,"groupNo":0}]})"));
    EXPECT_EQ(keyList(group.presentKeys), "templateNo,GroupCombinationList");
    group.templateNo = 7;
    EXPECT_THAT(written(group), testing::HasSubstr(R"("enableOfflineVerifyMode":false,"templateNo":7,)"));
    group.fromJSON(nullptr);
    EXPECT_EQ(group.GroupCombinationList.size(), 2U);
    group.fromJSON(parsed("{}").get());
    EXPECT_TRUE(group.GroupCombinationList.empty());

    CardInfoSearchCond cards(parsed(R"({"EmployeeNoList":[{"employeeNo":"1"},{}],"CardNoList":[3],
        "maxResults":"30"})")
                                 .get());
    EXPECT_EQ(written(cards), compact(R"({"searchID":"","searchResultPosition":0,"maxResults":0,
        "EmployeeNoList":[{"employeeNo":"1"},{"employeeNo":""}],"CardNoList":[{"cardNo":""}]})"));
    cards.fromJSON(parsed(R"({"searchID":"s"})").get());
    EXPECT_TRUE(cards.EmployeeNoList.empty());
    EXPECT_TRUE(cards.CardNoList.empty());

    ReturnRst result(parsed(R"({"OperateCommand":"3","InterfaceResultList":[{"SingleInterface":"a",
        "SingleResult":"ok"},"b"]})")
                         .get());
    EXPECT_EQ(written(result), compact(R"({"OperateCommand":0,"InterfaceResultList":[
        {"SingleInterface":"a","SingleResult":"ok"},{"SingleInterface":"","SingleResult":""}]})"));
    result.ignoreItems = {"InterfaceResultList"};
    EXPECT_EQ(written(result), R"({"OperateCommand":0})");

    EXPECT_EQ(rewritten<SupportedFunc>(R"({"supportedFuncList":["a","b",3]})"),
              R"({"SupportedFuncList":["a","b",""]})");
}
