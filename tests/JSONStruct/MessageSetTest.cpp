/*
 * Pins the JSON that the message structs exchange: defaults, key order, nested lists and irregular
 * key spellings are compared with literal documents. Text goes through read, which parses it and
 * constructs the struct from the tree, and then through written, which prints what the struct's
 * toJSON returns. Expected documents that are laid out for reading pass through compact first, so
 * that keys, order and values count but spacing does not. The tests share no state and need no
 * particular order.
 */
#include "MessageText.h"

#include <JSONStruct/Devices/ChannelInfoMessages.h>
#include <JSONStruct/Devices/ChannelStatusMessages.h>
#include <JSONStruct/Devices/DeviceQueryCondition.h>
#include <JSONStruct/Devices/DeviceResponse.h>
#include <JSONStruct/Devices/TimeSyncMessages.h>
#include <JSONStruct/Doors/GatewayControlMessages.h>
#include <JSONStruct/Host/ComponentMessages.h>
#include <JSONStruct/Host/DownloadCentreMessages.h>
#include <JSONStruct/Host/ResourceQueryMessages.h>
#include <JSONStruct/Host/SystemConfigPageMessages.h>
#include <JSONStruct/PassThrough/BatchPassThrough.h>
#include <JSONStruct/PassThrough/NorvoPassThrough.h>
#include <JSONStruct/PassThrough/VetrixPassThrough.h>
#include <JSONStruct/Views/ViewGroupMessages.h>
#include <JSONStruct/Views/ViewMessages.h>

namespace {

using namespace protocol;
using namespace test;

// Suits only a document that names every key T writes, in T's order. A key left out comes back
// with its default, and a key that T does not know is dropped; either makes the two texts differ.
template <class T> void expectComesBack(const std::string& text)
{
    // Both sides leave through the same printer, so a difference lies in the data: ["v", "w"] and
    // ["v","w"] count as equal.
    EXPECT_EQ(rewritten<T>(text), compact(text));
}

TEST(MessageSet, ADefaultDeviceWritesItsKeysInOrder)
{
    // Several defaults are neither zero nor empty: showClientRemote and securityHasSet are true,
    // failTimes is -1, the upgrade code is "0-0" and textSearchMaxNum is 128. The comparison is of
    // text, so a key that moves fails the test as surely as a changed value.
    EXPECT_EQ(written(DeviceResponse()), compact(R"({
        "guid":"", "alias":"", "deviceCategory":0, "deviceType":0, "deviceClass":0, "addMode":0, "address":"",
        "port":0, "deviceInfo":"", "username":"", "password":"", "serialNo":"", "loginMode":0, "enableDDNS":false,
        "useTls":0, "upnpMappingMode":0, "deviceMode":0, "encrypt":false, "streamKey":"", "isOnline":false,
        "code":"", "loginIp":"", "loginPort":0, "httpPort":0,
        "loginFailParam":{"lock":false, "retryTimes":0, "lockTime":0},
        "startChanNo":0, "startDChanNo":0, "startTalkDChan":0, "audioChanNum":0, "encodeType":0,
        "softwareVersion":"", "supportWeb":false, "supportWebInsert":false, "showClientRemote":true,
        "supportClientVCAConfig":false, "securityHasSet":true, "support":0, "support1":0, "support2":0,
        "support4":0, "multiStreamProto":0, "componentId":"", "encryptLevel":0, "sdkLoginMode":0, "supportKedrin":0,
        "loginAbnormalEnable":false, "loginTime":"", "ipAddress":"", "failTimes":-1,
        "deviceUpgrade":{"state":0, "progress":0, "code":"0-0", "version":"", "newVersion":"", "content":""},
        "access_key":"", "secret_key":"", "channelList":[], "taskList":[], "alarmInputList":[],
        "alarmOutputList":[], "radarList":[], "doorList":[], "cardReaderList":[], "laneControllerList":[],
        "relayList":[], "partitionList":[], "zoneList":[], "portList":[], "audioInputList":[], "broadcastList":[],
        "AudioCompliance":false, "analyzeSupportNewTask":false, "supportTextSearch":false, "textSearchMaxNum":128})"));
}

TEST(MessageSet, ADeviceCarriesItsResources)
{
    // The numbers run from 1 to 24 across the lists, so a field filled from the wrong key shows up
    // in the result. Only 17 occurs twice, as the partition's own number and as the partitionNo of
    // the zone.
    const std::string lists = compact(R"({
        "channelList":[{"type":1, "guid":"c", "name":"C", "no":2, "enable":true, "online":false, "enablePicture":true}],
        "taskList":[{"guid":"t", "name":"T", "ID":"3", "monitorPointIndex":"4", "channelNo":5, "enable":true,
                     "online":false}],
        "alarmInputList":[{"type":6, "guid":"i", "name":"I", "no":7, "online":true}],
        "alarmOutputList":[{"guid":"o", "name":"O", "no":8, "online":true}],
        "radarList":[{"guid":"r", "name":"R", "no":9, "online":true}],
        "doorList":[{"guid":"d", "name":"D", "no":10, "online":true, "location":"Yard"}],
        "cardReaderList":[{"guid":"k", "name":"K", "no":11, "online":true, "doorNo":12}],
        "laneControllerList":[{"guid":"l", "name":"L", "no":13, "online":true}],
        "relayList":[{"guid":"y", "name":"Y", "no":14, "type":15, "online":true, "distractNo":16}],
        "partitionList":[{"guid":"p", "name":"P", "no":17, "online":true}],
        "zoneList":[{"guid":"z", "name":"Z", "no":18, "online":true, "partitionNo":17, "detectorType":"19"}],
        "portList":[{"guid":"s", "name":"S", "no":20, "type":21}],
        "audioInputList":[{"guid":"a", "name":"A", "no":22, "online":true}],
        "broadcastList":[{"guid":"b", "name":"B", "no":23, "online":true, "childDevID":"x", "childDevIndex":24}]})");

    // Without its outer braces the text can be found inside a larger object, since the device
    // writes its other keys around these lists: {"a":1} would become "a":1.
    const std::string members = lists.substr(1, lists.size() - 2);
    // The search needs the lists side by side and in this order. Wrapping the device in a
    // deviceResponseList checks the reading and writing of that outer list as well.
    EXPECT_THAT(rewritten<DeviceResponseListData>(R"({"deviceResponseList":[)" + lists + "]}"),
                testing::HasSubstr(members));
}

TEST(MessageSet, ADeviceReadsTwoKeysThatItNeverWrites)
{
    // Neither key is in the default document above, so a round trip would not show them. The
    // fields are therefore looked at straight after reading.
    const auto device = read<DeviceResponse>(R"({"remark":"Attic", "isAuthenticationSuccess":true})");

    EXPECT_EQ(device.remark, "Attic");
    EXPECT_TRUE(device.isAuthenticationSuccess);
}

TEST(MessageSet, AZoneKeepsItsDetectorTypeThroughWritingAndReading)
{
    // The field holds text even when the document gives a number: -12 is read, written, read
    // again, and ends as "-12".
    EXPECT_EQ(read<Zone>(rewritten<Zone>(R"({"detectorType":-12})")).detectorType, "-12");
    // Text that is no number has to survive too, so the value must not pass through an integer on
    // its way.
    EXPECT_EQ(read<Zone>(rewritten<Zone>(R"({"detectorType":"pir"})")).detectorType, "pir");
}

TEST(MessageSet, ViewsAndViewGroupsComeBack)
{
    // The second camera has an empty guid and window 0. It must come back as well: entries that
    // hold nothing but defaults are not skipped.
    expectComesBack<ViewParam>(R"({"viewName":"Yard", "layout":200,
        "cameraLayoutList":[{"cameraGuid":"c", "windowNo":1}, {"cameraGuid":"", "windowNo":0}],
        "splitGuid":"s", "splitGridNum":1, "splitRowStretch":2, "splitColumnStretch":3,
        "splitGridList":[{"startRow":4, "startColumn":5, "rowSpan":6, "columnSpan":7}]})");
    // The answer calls its lists cameraLayoutRspList and splitGridRspList, where the request above
    // has cameraLayoutList and splitGridList. The outer key is spelled viewResoponseList in the
    // JSON itself, so correcting the spelling in the struct would change the protocol.
    expectComesBack<ViewResoponseListData>(R"({"viewResoponseList":[{"viewGuid":"v", "viewName":"Yard", "layout":200,
        "cameraLayoutRspList":[{"cameraGuid":"c", "windowNo":1}],
        "splitGuid":"s", "splitGridNum":1, "splitRowStretch":2, "splitColumnStretch":3,
        "splitGridRspList":[{"startRow":4, "startColumn":5, "rowSpan":6, "columnSpan":7}]}]})");
    expectComesBack<ViewgroupListData>(
        R"({"viewgroupList":[{"guid":"g", "name":"Night", "viewList":[{"guid":"v", "name":"Yard"}]}]})");
    expectComesBack<ViewgroupAdd>(R"({"defaultName":true, "name":"Night", "viewGuidList":[{"viewGuid":"v"}]})");
    // The same key has two shapes: adding a group takes objects with a viewGuid, modifying one
    // takes plain strings.
    expectComesBack<ViewgroupModify>(R"({"name":"Night", "viewGuidList":["v"]})");
}

TEST(MessageSet, RequestsAndResultsComeBackWithTheirKeysInOrder)
{
    expectComesBack<ViewResultData>(R"({"viewResult":{"guid":"v", "name":"Yard"}})");
    expectComesBack<RemoveView>(R"({"guidList":["v", "w"]})");
    expectComesBack<ViewResultWithCodeListData>(
        R"({"viewResultWithCodeList":[{"guid":"v", "name":"Yard", "code":"17-0"}]})");
    expectComesBack<ViewgroupAddRspData>(R"({"viewgroupAddRsp":{"guid":"g"}})");
    expectComesBack<ViewgroupDelete>(R"({"viewgroupGuidList":["g"]})");
    expectComesBack<ViewgroupDeleteResultListData>(
        R"({"viewgroupDeleteResultList":[{"guid":"g", "name":"Night", "code":"17-5"}]})");
    expectComesBack<DeviceList>(R"({"guidList":["d"], "password":"p", "filepath":"f"})");
    // The categories are deliberately out of numeric order, 102 before 19, and must stay so; a
    // struct that kept them in a sorted container would fail here.
    expectComesBack<DeviceQueryCondition>(R"({"queryType":1, "deviceCategoryFilterList":[102, 19],
        "deviceFieldFilterList":["alias"], "resourceFieldFilterList":["name"]})");
    expectComesBack<ResourceControl>(R"({"resourceNo":1, "command":"ALWAYSOPEN", "recvTimeOut":3})");
    expectComesBack<RemoteControlDoor>(R"({"doorNo":{"min":1, "max":4}, "cmd":{"opt":"open,close,resume"}})");
}

TEST(MessageSet, DeviceAnswersHaveTheirDefaults)
{
    // The element 7 is not an object, yet it is not dropped: it yields an entry made of defaults.
    // Its deviceCategory is then -1, whereas a default DeviceResponse has 0.
    EXPECT_EQ(rewritten<DeviceResultListData>(R"({"deviceResultList":[7]})"),
              R"({"deviceResultList":[{"alias":"","guid":"","deviceCategory":-1,"code":""}]})");
    // An empty element also gets its defaults. Here enable is a number that starts at -1, while
    // online, record and signal are booleans.
    EXPECT_EQ(rewritten<ChanStatusList>(R"({"ChanStatus":[{}]})"), compact(R"({"ChanStatus":[{"chanNo":0, "name":"",
        "enable":-1, "online":false, "record":false, "recordStatus":0, "signal":false, "linkNum":0, "bitRate":0}]})"));
    EXPECT_EQ(written(RemoteControlDoor()), R"({"doorNo":{"min":0,"max":0},"cmd":{"opt":""}})");
    // batteryPercentage starts at 101, outside the range of a percentage, so an unset value
    // differs from every real one.
    EXPECT_EQ(written(ChannelInfoData()), compact(R"({"channelInfo":{"name":"", "type":0, "no":0, "enable":false,
        "online":false, "relatedServer":"", "fishEyeType":0, "condora":{"type":0, "axisX":"", "axisY":"", "value":""},
        "support":0, "support1":0, "support2":0, "support4":0, "multiStreamProto":0, "enablePicture":false,
        "enableAddInfo":false, "relatedDoorGUID":"", "relatedDoorGroupGUID":"", "streamKey":"",
        "batteryPercentage":101}})"));
}

TEST(MessageSet, PassThroughRequestsHaveTheirDefaultsAndOrder)
{
    // The time-out defaults differ between the two pass-through requests: 15000 here and 5000 in
    // the next one.
    EXPECT_EQ(written(NorvoPassThroughReq()), compact(R"({"requestUrl":"", "FileName":"", "FilePath":"", "inBuffer":"",
        "picBuffer":"", "jsonBuffer":"", "inBufferEncoding":"raw", "outBufferEncoding":"raw", "recvTimeOut":15000,
        "numOfMultiPart":0, "forceEncrypt":false, "operateType":"", "contentType":""})"));
    EXPECT_EQ(written(VetrixPassThroughReq()), compact(R"({"requestUrl":"", "inBuffer":"", "recvTimeOut":5000,
        "operType":"", "childID":"global", "localIndex":"0", "resType":"global", "domain":"", "identifier":""})"));
    // Defaults apply at both levels: the element gives only its id and still gets "raw" as its
    // encoding, just as the request does for condBufferEncoding.
    EXPECT_EQ(rewritten<BatchPassThroughReq>(R"({"batchSendDataList":[{"id":"a"}]})"), compact(R"({"guid":"",
        "flagGuid":"", "cancel":false, "getPreviousData":false, "command":0, "hasNext":false, "condBuffer":"",
        "condBufferEncoding":"raw", "maxResultNum":0,
        "batchSendDataList":[{"id":"a", "inBuffer":"", "inBufferEncoding":"raw"}]})"));
}

TEST(MessageSet, HostMessagesKeepTheirOddKeys)
{
    // A fileSize of 5000000000 is above 4294967295, the largest unsigned 32-bit value, so
    // narrowing the field to 32 bits would fail here.
    expectComesBack<ShowDownloadProgressRequestData>(R"({"progressDList":[{"notifyIndex":1, "guid":"g", "name":"Gate",
        "taskType":"t", "updateType":"add", "progress":2, "fileSize":5000000000, "filePath":"/a.mp4",
        "firstErrorCode":3, "secondErrorCode":4, "component":"c"}], "WaitDownloadNum":5})");
    expectComesBack<OperateDownloadRequestData>(
        R"({"component":"c", "operationList":[{"guid":"g", "operationType":"pause"}]})");
    // Keys such as deivceCategoryList and devAddtionalFieldList are matched as they are spelled
    // here. Tidying them in the struct would make it miss the values of the other side.
    expectComesBack<GetDeviceInfoRequestData>(R"({"queryDeviceInfoCondition":{"deivceCategoryList":[1],
        "guidList":["g"], "resourceType":2, "devAddtionalFieldList":["d"], "resAddtionalFieldList":["r"]}})");
    // The key "needGetStream " ends in a space, which belongs to the key.
    expectComesBack<SystemConfigPageSaveResponseData>(R"({"result":true, "needReboot":false, "needGetStream ":true,
        "needSearchRecord":false, "needSearchEvent":true, "needSearchVca":false, "playPerformanceChanged":true})");
    // This struct's key is "id " with a trailing space. The document's "id" is a different key, so
    // its value is ignored and the empty default is written.
    EXPECT_EQ(rewritten<SystemConfigPageChangedRequestData>(R"({"id":"page"})"), R"({"id ":""})");
}

TEST(MessageSet, OnlyHostMessagesThatStandAloneHaveAName)
{
    // Binding the temporary to a const reference keeps it alive until the end of the test, so the
    // call below reaches a living object.
    const ILPCData& element = ProgressD();

    // An element of a list has a null name, not an empty one, so a caller has to test for null
    // before it compares names.
    EXPECT_EQ(element.name(), nullptr);
    EXPECT_STREQ(LoadComponentsResponseData().name(), "loadComponents");
}

} // namespace
