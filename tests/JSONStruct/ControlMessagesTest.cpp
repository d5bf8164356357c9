#include "MessageDefaults.h"

#include <JSONStruct/Devices/AlarmOutputMessages.h>
#include <JSONStruct/Devices/ChannelInfoMessages.h>
#include <JSONStruct/Doors/DoorControlMessages.h>
#include <JSONStruct/PassThrough/BatchPassThrough.h>
#include <JSONStruct/PassThrough/DagPassThrough.h>
#include <JSONStruct/PassThrough/NorvoPassThrough.h>
#include <JSONStruct/PassThrough/SdkPassThrough.h>
#include <JSONStruct/PassThrough/VetrixPassThrough.h>

namespace {

using namespace protocol;
using namespace test;
using testing::ElementsAre;

TEST(ControlMessages, AlarmOutputsAreListedAndSwitched)
{
    expectDefaults<AlarmOutputParam>(nullptr,
                                     R"({"id":0,"guid":"","name":"","state":false,"deviceGuid":"","deviceIp":""})");
    expectDefaults<AlarmOutputInfoData>(nullptr, R"({"alarmOutputInfo":{"alarmOutputParamList":[]}})");
    expectDefaults<AlarmOutputControl>("alarmOutputControl", R"({"enable":false,"alarmOutPort":0})");

    expectComesBack<AlarmOutputInfoData>(R"({"alarmOutputInfo":{"alarmOutputParamList":[
        {"id":1, "guid":"o1", "name":"Siren", "state":true, "deviceGuid":"d", "deviceIp":"10.0.0.2"},
        {"id":2, "guid":"o2", "name":"Lamp", "state":false, "deviceGuid":"d", "deviceIp":"10.0.0.2"}]}})");

    AlarmOutputControl control;
    control.enable = true;
    std::string error;
    EXPECT_FALSE(control.validate(error));
    EXPECT_EQ(error, "enable field not exist!");
    EXPECT_EQ(written(control), R"({"enable":true,"alarmOutPort":0})");
}

TEST(ControlMessages, AChannelComesBackWithItsLinkage)
{
    expectDefaults<Condora>(nullptr, R"({"type":0,"axisX":"","axisY":"","value":""})");

    expectComesBack<ChannelInfoData>(R"({"channelInfo":{"name":"Gate", "type":1, "no":2, "enable":true,
        "online":true, "relatedServer":"s", "fishEyeType":3, "condora":{"type":4, "axisX":"0.5", "axisY":"-1",
        "value":"v"}, "support":5, "support1":6, "support2":7, "support4":8, "multiStreamProto":9,
        "enablePicture":true, "enableAddInfo":true, "relatedDoorGUID":"door", "relatedDoorGroupGUID":"doors",
        "streamKey":"k", "batteryPercentage":40}})");
    const auto channel = read<ChannelInfo>(R"({"NO":12, "condora":{"axisX":5}})");
    EXPECT_EQ(channel.no, 12);
    EXPECT_EQ(channel.condora.axisX, "");
    EXPECT_THAT(channel.presentKeys, ElementsAre("no", "condora"));
}

TEST(ControlMessages, ADoorCommandAndItsOutcomeComeBack)
{
    expectDefaults<DoorControl>("doorControl", R"({"cmd":"","guidList":[]})");
    expectDefaults<DoorControlResult>(nullptr, R"({"guid":"","code":""})");
    expectDefaults<DoorControlRspData>(nullptr, R"({"doorControlRsp":{"doorControlResultList":[]}})");

    EXPECT_EQ(rewritten<DoorControl>(R"({"cmd":"OPEN", "guidList":["d1", 5]})"),
              R"({"cmd":"OPEN","guidList":["d1",""]})");
    expectComesBack<DoorControlRspData>(R"({"doorControlRsp":{"doorControlResultList":[
        {"guid":"d1", "code":"17-0"}, {"guid":"d2", "code":"50-7"}]}})");

    DoorControl command;
    command.cmd = "OPEN";
    command.guidList = {"d1"};
    std::string error;
    EXPECT_FALSE(command.validate(error));
    EXPECT_EQ(error, "cmd field not exist!");
}

TEST(ControlMessages, AnHttpRequestIsReadInOneOrderAndWrittenInAnother)
{
    const auto request = read<NorvoPassThroughReq>(R"({"requestUrl":"POST /a?format=json\r\n", "FileName":"f",
        "FilePath":"/p", "inBuffer":"{}", "inBufferEncoding":"i", "outBufferEncoding":"o", "picBuffer":"pic",
        "jsonBuffer":"j", "RECVTIMEOUT":30000, "numOfMultiPart":2, "forceEncrypt":true, "operateType":"t",
        "contentType":"c"})");

    EXPECT_EQ(written(request), compact(R"({"requestUrl":"POST /a?format=json\r\n", "FileName":"f", "FilePath":"/p",
        "inBuffer":"{}", "picBuffer":"pic", "jsonBuffer":"j", "inBufferEncoding":"i", "outBufferEncoding":"o",
        "recvTimeOut":30000, "numOfMultiPart":2, "forceEncrypt":true, "operateType":"t", "contentType":"c"})"));
    EXPECT_EQ(request.presentKeys.size(), 13U);
    EXPECT_EQ(request.FileName, "f");
    EXPECT_EQ(request.picBuffer, "pic");

    expectDefaults<NorvoPassThroughRspData>(nullptr, R"({"norvoPassThroughRsp":{"outBuffer":"","statusBuffer":""}})");
    const auto answer = read<NorvoPassThroughRspData>(R"({"norvoPassThroughRsp":{"outBuffer":"{\"a\":1}"}})");
    EXPECT_EQ(answer.norvoPassThroughRsp.outBuffer, R"({"a":1})");
}

TEST(ControlMessages, SdkCommandsPassThroughWithTheirBuffersUntouched)
{
    expectDefaults<SdkPassThrough>("sdkPassThrough",
                                   R"({"func":"","commandType":0,"channelNo":0,"inBufferBase64":""})");
    expectDefaults<SdkPassThroughResponseData>(nullptr, R"({"sdkPassThroughResponse":{"outBufferBase64":""}})");
    expectDefaults<NetsdkPassThroughReq>("netsdkPassThroughReq",
                                         R"({"func":"","command":0,"resourceNo":0,"count":0,"outBufferLen":0,)"
                                         R"("condBuffer":"","condBufferEncoding":"raw","inBuffer":"",)"
                                         R"("inBufferEncoding":"raw"})");
    expectDefaults<NetsdkPassThroughRspData>(nullptr, R"({"netsdkPassThroughRsp":{"outBuffer":"",)"
                                                      R"("outBufferEncoding":"","statusBuffer":"",)"
                                                      R"("statusBufferEncoding":""}})");

    expectComesBack<SdkPassThrough>(R"({"func":"NET_GetConfig", "commandType":3, "channelNo":1,
        "inBufferBase64":"not base64 ==="})");
    EXPECT_EQ(read<SdkPassThroughResponseData>(R"({"outBufferBase64":"QQ=="})").sdkPassThroughResponse.outBufferBase64,
              "");
    expectComesBack<NetsdkPassThroughRspData>(R"({"netsdkPassThroughRsp":{"outBuffer":"b", "outBufferEncoding":"base64",
        "statusBuffer":"s", "statusBufferEncoding":"raw"}})");
}

TEST(ControlMessages, ABatchCarriesItemsAndTheirResults)
{
    expectDefaults<BatchSendData>("batchSendData", R"({"id":"","inBuffer":"","inBufferEncoding":"raw"})");
    expectDefaults<BatchReturnData>(nullptr, R"({"id":"","code":"0-0","outBuffer":"","outBufferEncoding":"",)"
                                             R"("statusBuffer":"","statusBufferEncoding":""})");
    expectDefaults<BatchPassThroughRspData>(nullptr, R"({"batchPassThroughRsp":{"guid":"","isFinish":false,)"
                                                     R"("batchReturnDataList":[]}})");
    expectDefaults<CredCfgCond>("CredCfgCond", R"({"totalNum":0,"enableCardReader":""})");

    expectComesBack<BatchPassThroughReq>(R"({"guid":"g", "flagGuid":"f", "cancel":true, "getPreviousData":true,
        "command":7, "hasNext":true, "condBuffer":"c", "condBufferEncoding":"base64", "maxResultNum":100,
        "batchSendDataList":[{"id":"1", "inBuffer":"a", "inBufferEncoding":"raw"},
                             {"id":"2", "inBuffer":"b", "inBufferEncoding":"base64"}]})");
    expectComesBack<BatchPassThroughRspData>(R"({"batchPassThroughRsp":{"guid":"g", "isFinish":true,
        "batchReturnDataList":[{"id":"1", "code":"17-0", "outBuffer":"o", "outBufferEncoding":"raw",
        "statusBuffer":"s", "statusBufferEncoding":"raw"}]}})");
    EXPECT_EQ(rewritten<BatchPassThroughReq>(R"({"cancel":"true", "batchSendDataList":[5, {"id":"2"}]})"),
              compact(R"({"guid":"", "flagGuid":"", "cancel":false, "getPreviousData":false, "command":0,
                  "hasNext":false, "condBuffer":"", "condBufferEncoding":"raw", "maxResultNum":0,
                  "batchSendDataList":[{"id":"", "inBuffer":"", "inBufferEncoding":"raw"},
                                       {"id":"2", "inBuffer":"", "inBufferEncoding":"raw"}]})"));
    expectComesBack<CredCfgCond>(R"({"totalNum":3, "enableCardReader":"true"})");
}

TEST(ControlMessages, DagAndVetrixRequestsPassThrough)
{
    expectDefaults<DagPassThroughReq>("dagPassThroughReq", R"({"command":0,"condBuffer":"","inBuffer":""})");
    expectDefaults<DagPassThroughRspData>(nullptr, R"({"dagPassThroughRsp":{"outBuffer":"","statusBuffer":""}})");
    expectDefaults<VetrixPassThroughRspData>(nullptr, R"({"vetrixPassThroughRsp":{"outBuffer":""}})");

    expectComesBack<DagPassThroughReq>(R"({"command":4, "condBuffer":"c", "inBuffer":"i"})");
    expectComesBack<DagPassThroughRspData>(R"({"dagPassThroughRsp":{"outBuffer":"o", "statusBuffer":"s"}})");
    expectComesBack<VetrixPassThroughReq>(R"({"requestUrl":"GET /x", "inBuffer":"{}", "recvTimeOut":100,
        "operType":"get", "childID":"c1", "localIndex":"2", "resType":"camera", "domain":"d", "identifier":"id"})");
    EXPECT_EQ(read<VetrixPassThroughReq>(R"({"localIndex":3})").localIndex, "");
    EXPECT_EQ(rewritten<VetrixPassThroughRspData>(R"({"vetrixPassThroughRsp":{"outBuffer":"o", "statusBuffer":"s"}})"),
              R"({"vetrixPassThroughRsp":{"outBuffer":"o"}})");
}

} // namespace
