#include "../MessageDefaults.h"

#include <JSONStruct/Catalogue/Analysis/AnalysisTasks.h>
#include <JSONStruct/Catalogue/Analysis/ModelParameters.h>
#include <JSONStruct/Catalogue/Apps/AppStore.h>
#include <JSONStruct/Catalogue/Client/ScheduleTemplates.h>
#include <JSONStruct/Catalogue/Client/VideoSystemConfig.h>
#include <JSONStruct/Catalogue/DeviceManagement/DeviceMaintenance.h>
#include <JSONStruct/Catalogue/DeviceManagement/DeviceSynchronisation.h>
#include <JSONStruct/Catalogue/DevicePlatform/HttpHosts.h>
#include <JSONStruct/Catalogue/DevicePlatform/PlatformStreams.h>

using namespace protocol;
using namespace test;
using testing::AllOf;
using testing::HasSubstr;

namespace {

std::string listOf(int count, const std::function<std::string(std::string)>& element)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + element(std::to_string(count - i));
    return '[' + text + ']';
}

} // namespace

TEST(ClientCatalogue, ScheduleTemplatesKeepTheirOrder)
{
    const auto period = [](auto n) { return R"({"periodType":)" + n + R"(,"beginTime":"b","endTime":"e"})"; };
    const auto day = [&](auto n) {
        return R"({"weekDay":)" + n + R"(,"templatePeriodList":)" + listOf(3, period) + '}';
    };
    const auto week = [&](std::string n) {
        return R"({"guid":"g","type":)" + n + R"(,"name":"n","custom":true,"templateDayList":)" + listOf(7, day) + '}';
    };
    const std::string text = R"({"templateList":)" + listOf(2, week) + '}';

    EXPECT_EQ(rewritten<ModifyTemplates>(text), text);
    EXPECT_EQ(rewritten<TemplateInfo>(week("1")),
              R"({"guid":"g","type":1,"name":"n","custom":true,"templateDayRspList":[]})");
}

TEST(ClientCatalogue, VideoSettingsSurviveWithoutBeingPrinted)
{
    const auto settings = read<VideoSystemConfigData>(R"({"enableToolbar":true,
        "toolbar":{"previewIconList":[{"enableShow":true}],"playbackIconList":[{"enableShow":true}]}})");
    const VideoSystemConfigData copy(JSONTree(settings.toJSON()).get());

    EXPECT_TRUE(copy.enableToolbar && copy.toolbar.previewIconList.at(0).enableShow
                && copy.toolbar.playbackIconList.at(0).enableShow);
    EXPECT_EQ(writtenKeys(copy).size(), 31U);
    EXPECT_TRUE(copy.presentKeys.empty() && copy.toolbar.presentKeys.empty()
                && copy.toolbar.previewIconList.at(0).presentKeys.empty());
    const auto request = read<VideoSystemConfigParam>(R"({"viewScale":2,"toolbarReq":{"previewIconReqList":[{}]}})");
    EXPECT_TRUE(request.presentKeys.empty() && request.toolbarReq.presentKeys.empty()
                && request.toolbarReq.previewIconReqList.at(0).presentKeys.empty());
    EXPECT_EQ(read<DownloadNotify>(R"({"show":true})").presentKeys.count("show"), 1U);
    EXPECT_THAT(written(VideoSystemConfigParam()),
                HasSubstr(R"("enableShowTransaction":false,"enableTargetPattern":false,"enableRenderingEffect":false,)"
                          R"("enableShowVcaRule":false,"enableExtractFrame":false,"videoFilePath")"));
}

TEST(ClientCatalogue, SomeRecordsStartBelowZeroOrAtThree)
{
    expectDefaults<DevicePermissionData>("DevicePermissionData",
                                         R"({"OperateType":-1,"OperateCode":-1,"DeviceSerial":""})");
    expectDefaults<DevicePermissionDataReturn>(nullptr, R"({"OperateType":-1,"OperateCode":-1,"DeviceSerial":""})");
    expectDefaults<DeviceExistedResult>(nullptr, R"({"guid":"","logined":false,"loginID":-1})");
    expectDefaults<TaskInfo>(nullptr, R"({"guid":"","name":"","ID":"","relatedServer":"","monitorPointIndex":"",)"
                                      R"("channelNo":0,"relateChannelNo":0,"TaskChannelInfoList":[],)"
                                      R"("algorithmType":"","taskType":-1})");
    EXPECT_EQ(rewritten<DeviceAutoRefreshConfigData>(R"({"deviceAutoRefreshConfig":{}})"),
              R"({"deviceAutoRefreshConfig":{"refreshTime":3}})");
}

TEST(ClientCatalogue, RecordSearchKeysKeepTheirBlanks)
{
    EXPECT_THAT(rewritten<OrbiskRecFindResult>(R"({" RecFileInfoList":[{" FileName ":"a","FileSize":3e9}]})"),
                AllOf(HasSubstr(R"({" RecFileInfoList":[{" FileName ":"a",)"), HasSubstr(R"("FileSize":2147483647)")));
    EXPECT_EQ(rewritten<OrbiskRecFindResult>(R"({"RecFileInfoList":[{}]})"), R"({" RecFileInfoList":[]})");
}

TEST(ClientCatalogue, ALaterLabelReplacesAnEarlierOne)
{
    EXPECT_EQ(rewritten<MindraDescription>(R"({
                  "mapLabel":[{"strKey":"b","strValue":"1"},{"strKey":"a"},{"strKey":"b","strValue":"3"}],
                  "mapLabelChild":[{"strKey":"c","mapValueChild":[{"strKey":"x"}]},
                                   {"strKey":"c","mapValueChild":[{"strKey":"y"}]}]})"),
              compact(R"({"model":"","type":0,"mutiProOld":false,
                  "mapLabel":[{"strKey":"a","strValue":""},{"strKey":"b","strValue":"3"}],
                  "mapLabelChild":[{"strKey":"c","mapValueChild":[{"strKey":"y","strValue":""}]}]})"));
    EXPECT_THAT(rewritten<MindraCoordinationModelParam>(R"({"SuperPrecisionMPID":"s"})"),
                HasSubstr(R"("strSuperPrecisionMPID":"s","ApplicationMode":-1)"));
}

TEST(ClientCatalogue, TaskChannelsAndCoordinationModelsAddUpOverReads)
{
    const JSONTree answer = parsed(R"({"TaskChannelInfoList":[{}],
        "MindraModelParamList":[{}],"MindraCoordinationModelParamList":[{}]})");
    TaskInfo task(answer.get());
    DeviceMindraModelData models(answer.get());
    task.fromJSON(answer.get());
    models.fromJSON(answer.get());

    EXPECT_EQ(task.TaskChannelInfoList.size(), 2U);
    EXPECT_EQ(models.MindraCoordinationModelParamList.size(), 2U);
    EXPECT_EQ(models.MindraModelParamList.size(), 1U);
}

TEST(ClientCatalogue, TheAppStoreIsReadOtherwiseThanItIsWritten)
{
    EXPECT_EQ(rewritten<FenwaAppListData>(R"([{"commodityId":5000000000.9},{"commodityId":-7.5},{"commodityId":0}])"),
              R"({"appList":[{"appName":"","commodityId":"5000000000"},{"appName":"","commodityId":"-7"},)"
              R"({"appName":"","commodityId":"0"}]})");
    EXPECT_EQ(rewritten<CommodityAppIdData>(R"({"commodityAppId":3.5,"auditStatus":"a"})"),
              R"({"commodityAppId":3.5,"enableFlag":""})");

    const std::pair<std::string, std::string> licences[] = {
        {R"("noFirstDistributeInfo":[{"ossFileUrl":"c"}],"firstDistributeInfo":[{},{"ossFileUrl":"a"}])", "a"},
        {R"("firstDistributeInfo":[],"noFirstDistributeInfo":[{"ossFileUrl":"b"},{"ossFileUrl":"c"}])", "b"},
        {R"("firstDistributeInfo":[7])", ""},
    };
    for (const auto& [lists, url] : licences) {
        const auto licence = read<LicenseInfoData>(R"({"distributeInfo":{)" + lists + "}}");
        EXPECT_EQ(licence.licenseInfo, url);
        EXPECT_EQ(licence.presentKeys.empty(), url.empty());
    }
}

// The store sends the id as a number. Anything else gives "0", also the text that this record writes.
TEST(ClientCatalogue, AnAppTakesItsCommodityIdOnlyFromANumber)
{
    const std::pair<std::string, std::string> ids[] = {
        {"1234", "1234"}, {"12.9", "12"}, {"-7.5", "-7"}, {"0", "0"},
        {R"("12")", "0"}, {"true", "0"},  {"null", "0"},  {"{}", "0"},
    };
    for (const auto& [value, id] : ids) {
        const auto app = read<FenwaApp>(R"({"commodityId":)" + value + '}');
        EXPECT_EQ(written(app), R"({"appName":"","commodityId":")" + id + R"("})") << value;
        EXPECT_EQ(app.presentKeys.count("commodityId"), 1U) << value;
    }
    EXPECT_EQ(written(FenwaApp()), R"({"appName":"","commodityId":""})");
}

TEST(ClientCatalogue, HttpHostsAreABareArrayAndTheirCapabilityMixesSpellings)
{
    EXPECT_THAT(rewritten<OrbiskEventHosts>(R"([{"id":1},{"id":2}])"),
                AllOf(testing::StartsWith(R"([{"id":1,)"), HasSubstr(R"(},{"id":2,)")));
    EXPECT_EQ(written(HttpHostNotificationCap()), compact(R"({"hostNumber":0,"urlLen":{"max":0},
        "protocolType":{"opt":""},"parameterFormatType":{"opt":""},"addressingFormatType":{"@opt":""},"hostName":"",
        "ipAddress":{"opt":""},"portNo":{"@min":0,"@max":0},"userNameLen":{"min":0,"max":0},
        "passwordLen":{"min":0,"max":0},"httpAuthenticationMethod":{"opt":""}})"));
}
