#include "../MessageText.h"

#include <JSONStruct/Catalogue/AccessCapabilities/CardCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/CredentialRanges.h>
#include <JSONStruct/Catalogue/AccessCapabilities/DoorCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/EmployeeNumberCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/EventLinkageCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/EventSearchCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/FaceCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/FingerprintCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/PersonAttributeRanges.h>
#include <JSONStruct/Catalogue/AccessCapabilities/PersonCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/PictureCheckCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/PlanCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/RightPlanCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/SmsCapability.h>
#include <JSONStruct/Catalogue/AccessCapabilities/SnapshotCapability.h>

#include <algorithm>
#include <utility>

using namespace protocol;
using namespace test;
using testing::HasSubstr;

namespace {

// The four empty leaves, so that a table can say which keys each range and option list uses.
std::string expanded(std::string text)
{
    const std::pair<std::string, std::string> leaves[] = {
        {"$r", R"({"min":0,"max":0})"},
        {"$a", R"({"@min":0,"@max":0})"},
        {"$o", R"({"opt":""})"},
        {"$p", R"({"@opt":""})"},
    };
    for (const auto& [token, leaf] : leaves) {
        for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + leaf.size()))
            text.replace(at, token.size(), leaf);
    }
    return text;
}

struct Defaults {
    std::string name;
    std::string written;
    const char* expected;
};

template <class T> Defaults defaults(const char* expected)
{
    const T document;
    return {document.name(), written(document), expected};
}

const char kPlans[] = R"({"WeekPlan":{"weekPlanNo":$r,"maxDaySegment":"","status":$o,"verifyType":$o,)"
                      R"("purePwdVerifyEnable":"","TimeAccuracy":{"hour":"","minute":"","second":""}},)"
                      R"("HolidayPlan":{"holidayPlanNo":$r,"maxDaySegment":"","status":$o,)"
                      R"("TimeAccuracy":{"hour":"","minute":"","second":""}},)"
                      R"("HolidayGroup":{"holidayGroupNo":$r,"holidayGroupName":$r},)"
                      R"("PlanTemplate":{"templateNo":$r,"templateName":$r}})";

} // namespace

// Which leaf carries an "@" before its keys is the one thing that tells many near-twins apart.
TEST(AccessCapabilities, NewDocumentsWriteEveryKeyInTheirOrderAndForm)
{
    const Defaults documents[] = {
        defaults<UserInfoCapPer>(
            R"({"supportFunction":$p,"UserInfoSearchCond":{"maxResults":$a,"EmployeeNoList":{"maxSize":0,)"
            R"("employeeNo":$a}},"UserInfoDelCond":{"EmployeeNoList":{"maxSize":0,"employeeNo":$a}},)"
            R"("employeeNo":$a,"name":$a,"userType":$p,"closeDelayEnabled":"","Valid":{"enable":"",)"
            R"("beginTime":$a,"endTime":$a,"timeRangeBegin":"","timeRangeEnd":"","timeType":$p},"enable":"",)"
            R"("beginTime":$a,"endTime":$a,"timeRangeBegin":"","timeRangeEnd":"","timeType":$p,)"
            R"("userVerifyMode":$p,"maxBelongGroup":0,"belongGroup":$a,"onlyVerify":{"@opt":[]},)"
            R"("callNumbers":false})"),
        defaults<CardInfoCapPer>(
            R"({"supportFunction":$p,"CardInfoSearchCond":{"maxResults":$a,)"
            R"("EmployeeNoList":{"maxSize":0,"employeeNo":$a},"CardNoList":{"maxSize":0,"cardNo":$a}},)"
            R"("CardInfoDelCond":{"EmployeeNoList":{"maxSize":0,"employeeNo":$a},)"
            R"("CardNoList":{"maxSize":0,"cardNo":$a}},"cardNo":$a,"employeeNo":$a,"cardType":$p,)"
            R"("leaderCard":$a,"checkCardNo":"","checkEmployeeNo":"","addCard":""})"),
        defaults<UserInfoDetail>(R"({"mode":$p,"EmployeeNoList":{"maxSize":0,"employeeNo":$r}})"),
        defaults<CardNoList>(R"({"maxSize":0,"cardNo":$r})"),
        defaults<CardType>(R"($o)"),
        defaults<RightPlanCapPer>(R"({"maxSize":0,"doorNo":$a,"maxPlanTemplate":0,"planTemplateNo":$a})"),
        defaults<MaxOpenDoorTimeCapPer>(R"($a)"),
        defaults<SupportFunction>(R"($p)"),
        defaults<RightPlan>(R"({"maxSize":0,"doorNo":$r,"maxPlanTemplate":0,"planTemplateNo":$a})"),
        defaults<UserRightWeekPlanAbility>(
            R"({"authenticationTimesEnabled":false,"TimeSegment":{"beginTime":"","endTime":"","validUnit":""}})"),
        defaults<CheckFacePictureAbility>(R"({"pictureNum":$r,"checkStatus":$o})"),
        defaults<BlackListPictureParam>(R"({"BlackListPictureCond":{"pictureNum":$r},"cardNo":$r,"name":$r,)"
                                        R"("sex":$o,"pictureValid":$o,"pictureLen":$r})"),
        defaults<JpegCaptureAbility>(
            R"({"isSupportSnapshot":false,"channelNO":"","ManualCapture":{"ResolutionEntry":[],"picQuality":$o}})"),
        defaults<ContinuousShootCfg>(R"({"enabled":$o,"relatedDriveWay":$r,"snapTimes":$r,"snapWaitTime":$r,)"
                                     R"("IntervalTimeList":{"size":0,"intervalTime":$r},)"
                                     R"("JpegParam":{"picSize":$o,"picQuality":$o}})"),
        defaults<AcsEvent>(R"({"AcsEventCond":{"searchID":$r,"searchResultPosition":$r,"maxResults":$a,)"
                           R"("startTime":$r,"endTime":$a,"cardNo":$r,"name":$r,"picEnable":"",)"
                           R"("beginSerialNo":$r,"endSerialNo":$r,"employeeNoString":$r}})"),
        defaults<ChanCtrlEventLinkAbility>(R"({"masterAlarmOutNum":$r,"slaveAlarmOutNum":$r,"eventType":""})"),
        defaults<EventLinkage>(
            R"({"maxEventNum":"","supportMode":$o,"isSupportMainDevBuzzer":$o,"isSupportReaderBuzzer":$o,)"
            R"("isSupportCapture":$o,"isSupportAlarmOut":$o,"isSupportDoor":$o,"isSupportRecordVideo":$o,)"
            R"("isSupportAlarmOutClose":$o,"isSupportAlarmInSetup":$o,"isSupportAlarmInClose":$o,)"
            R"("isSupportMainDevStopBuzzer":$o,"isSupportReaderStopBuzzer":$o,"audioDisplayMode":$o,)"
            R"("audioDisplayID":$r,"isNotSupportOpenDoor":"","isNotSupportCloseDoor":"",)"
            R"("isNotSupportNormalOpen":"","isNotSupportNormalClose":"","isNotSupportAlarmout":"",)"
            R"("isNotSupportCapturePic":"","isNotSupportMainDevBuzzer":"","isNotSupportReaderBuzzer":"",)"
            R"("purePwdVerifyEnable":"","readerCapturePic":{"size":0,"min":0,"max":0},)"
            R"("readerCapturePicOpt":$o,"readerAlarmout":$r,"ReaderAlarmoutList":[],"EventList":[]})"),
        defaults<FaceParam>(
            R"({"enable":$o,"cardNo":$r,"faceLen":$r,"enableCardReader":$r,"faceID":$r,"faceDataType":$o})"),
        defaults<CaptureFace>(R"({"isSupportFaceTemplate1":$o,"isSupportFaceTemplate2":$o,"isSupportFacePic":$o,)"
                              R"("faceQuality":$r,"captureProgress":$o})"),
        defaults<FingerPrint>(R"({"enable":$o,"cardNo":$r,"fingerPrintLen":$r,"EnableCardReader":$r,)"
                              R"("fingerType":$o,"fingerPrintID":$r,"callbackMode":$o,"recvStatus":$o,)"
                              R"("employeeNo":$r,"leaderFP":$o,"isSupportFingerCover":""})"),
        defaults<CaptureFingerPrint>(R"({"pictureType":$o,"fingerNo":$r,"isSupportFingerData":$o,)"
                                     R"("isSupportFingerPicture":$o,"fingerPrintQuality":$r})"),
        defaults<DoorCap>(R"({"doorName":$r,"magneticMode":$o,"openButtonMode":$o,"openDuration":$r,)"
                          R"("disabledOpenDuration":$r,"magneticAlarmTimeout":$r,"doorLock":"","leaderCard":"",)"
                          R"("leaderCardOpenDuration":$r,"stressPassword":$r,"superPassword":$r,"unlockPassword":$r,)"
                          R"("ladderControlDelayTime":$r,"leaderCardMode":$o,"lockInputCheck":"","lockInputType":$o,)"
                          R"("doorTerminalMode":$o,"openButton":"","leaderCap":{"continuousVerificationTimes":$r,)"
                          R"("continuousVerificationDuration":$r,"effectiveTimeEnabled":$o},"preCloseDoorEnabled":"",)"
                          R"("preCloseDoorTime":$r,"passingDetectEnabled":""})"),
        defaults<CardRightPlan>(kPlans),
        defaults<CardReaderVerifyTypePlan>(kPlans),
        defaults<DoorStatusPlan>(kPlans),
        defaults<EmployeeNoInfoCap>(R"({"employeeNo":$r,"characterType":$o,"isSupportCompress":""})"),
        defaults<LocalController>(R"({"isSupportLocalControllerManage":"","isSupportLocalControllerControl":""})"),
        defaults<SMS>(R"({"enable":$o,"PhoneLinkageDoor":{"openRight":$o,"closeRight":$o,"NormalOpenRight":$o,)"
                      R"("NormalCloseRight":$o,"armRight":$o,"DisarmRight":$o},"whiteListNum":$r})"),
    };
    for (const Defaults& document : documents)
        EXPECT_EQ(document.written, expanded(document.expected)) << document.name;
}

namespace {

struct ReadOrder {
    std::vector<std::string> found;
    std::vector<std::string> written;
    std::vector<std::pair<const char*, const char*>> readRightAfter; // a key, and the one that precedes it
};

/// Reads everything that a new document writes, and notes the order in which the keys were found.
template <class T> ReadOrder readOrder(std::vector<std::pair<const char*, const char*>> readRightAfter)
{
    const std::vector<std::string> written = writtenKeys(T());
    const T document = read<T>(test::written(T()));
    return {{document.presentKeys.begin(), document.presentKeys.end()}, written, std::move(readRightAfter)};
}

std::vector<std::string> movedAfter(std::vector<std::string> keys, const std::string& key, const std::string& after)
{
    keys.erase(std::find(keys.begin(), keys.end(), key));
    keys.insert(std::find(keys.begin(), keys.end(), after) + 1, key);
    return keys;
}

} // namespace

// A few documents look up some keys earlier or later than they write them; the found keys keep the reading order.
TEST(AccessCapabilities, SomeKeysAreReadOutOfTheirWrittenPlace)
{
    const ReadOrder documents[] = {
        readOrder<UserInfoCapPer>({{"maxBelongGroup", "closeDelayEnabled"}, {"belongGroup", "maxBelongGroup"}}),
        readOrder<EventLinkage>({{"isSupportRecordVideo", "supportMode"}}),
        readOrder<DoorCap>({{"leaderCardMode", "leaderCard"}}),
        readOrder<WeekPlan>({{"purePwdVerifyEnable", "TimeAccuracy"}}),
    };
    for (const ReadOrder& document : documents) {
        std::vector<std::string> expected = document.written;
        for (const auto& [key, after] : document.readRightAfter)
            expected = movedAfter(expected, key, after);
        EXPECT_EQ(document.found, expected) << document.readRightAfter.front().first;
    }
}

TEST(AccessCapabilities, VerifyOnlyOptionsAreAListOfFlags)
{
    auto person = read<UserInfoCapPer>(R"({"onlyVerify":{"@opt":[true,false,1,"1",2]}})");
    EXPECT_EQ(person.onlyVerify.opt, (std::vector<bool>{true, false, true, false, false}));
    EXPECT_THAT(written(person), HasSubstr(R"("onlyVerify":{"@opt":[true,false,true,false,false]})"));
    EXPECT_EQ(person.presentKeys.count("onlyVerify"), 1U);
    EXPECT_TRUE(person.onlyVerify.presentKeys.empty());

    person.fromJSON(parsed(R"({"callNumbers":null})").get());
    EXPECT_EQ(person.onlyVerify.opt.size(), 5U);
    person.fromJSON(parsed(R"({"onlyVerify":{}})").get());
    EXPECT_TRUE(person.onlyVerify.opt.empty());

    EXPECT_THAT(rewritten<UserInfoCapPer>(R"({"onlyVerify":{"@opt":"true,false"}})"),
                HasSubstr(R"("onlyVerify":{"@opt":[]})"));
}
