#include "MessageDefaults.h"

#include <JSONStruct/Host/AppMessages.h>
#include <JSONStruct/Host/ClientSettingsMessages.h>
#include <JSONStruct/Host/CloudMessages.h>
#include <JSONStruct/Host/ComponentMessages.h>
#include <JSONStruct/Host/DownloadCentreMessages.h>
#include <JSONStruct/Host/GroupImportMessages.h>
#include <JSONStruct/Host/GroupStatusMessages.h>
#include <JSONStruct/Host/JoystickMessages.h>
#include <JSONStruct/Host/MainFrameMessages.h>
#include <JSONStruct/Host/ResourceNameMessages.h>
#include <JSONStruct/Host/ResourceQueryMessages.h>
#include <JSONStruct/Host/SystemConfigPageMessages.h>
#include <JSONStruct/Host/TabMessages.h>
#include <JSONStruct/Host/WidgetMessages.h>

namespace {

using namespace protocol;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(HostMessages, DownloadCentreMessagesHaveTheirKeysAndNames)
{
    expectDefaults<ProgressD>(nullptr, R"({"notifyIndex":0,"guid":"","name":"","taskType":"","updateType":"",)"
                                       R"("progress":0,"fileSize":0,"filePath":"","firstErrorCode":0,)"
                                       R"("secondErrorCode":0,"component":""})");
    expectDefaults<ShowDownloadProgressRequestData>("showDownloadProgress",
                                                    R"({"progressDList":[],"WaitDownloadNum":-1})");
    expectDefaults<Operation>(nullptr, R"({"guid":"","operationType":""})");
    expectDefaults<OperateDownloadRequestData>("operateDownload", R"({"component":"","operationList":[]})");

    const auto report = read<ShowDownloadProgressRequestData>(R"({"waitdownloadnum":3,
        "progressDList":[{"name":"Gate", "filePath":"/a.mp4", "fileSize":5000000000}]})");
    EXPECT_EQ(report.WaitDownloadNum, 3);
    EXPECT_EQ(report.progressDList.at(0).strName, "Gate");
    EXPECT_EQ(report.progressDList.at(0).filePath, "/a.mp4");
    EXPECT_EQ(report.progressDList.at(0).fileSize, 5'000'000'000);
    EXPECT_EQ(read<Operation>(R"({"guid":"g", "operationType":"Pause"})").strOperationType, "Pause");
}

TEST(HostMessages, ComponentAndWidgetMessagesMostlyRecordNoKeys)
{
    expectDefaults<Component>(nullptr, R"({"id":"","arguments":"","filePath":""})", Recording::NoKeys);
    expectDefaults<LoadComponentsRequestData>("loadComponents", R"({"componentList":[],"timeOut":0})",
                                              Recording::NoKeys);
    expectDefaults<LoadComponentsResponseData>("loadComponents",
                                               R"({"complete":false,"componentLoaded":[],"componentUnloaded":[],)"
                                               R"("componentsLoadingPercent":0})",
                                               Recording::NoKeys);
    expectDefaults<GetWndHandleRequestData>("getWndHandle", R"({"type":0,"id":""})", Recording::NoKeys);
    expectDefaults<GetWndHandleResponseData>("getWndHandle", R"({"wndId":0})", Recording::NoKeys);
    expectDefaults<ShowWndRequestData>("showWnd", R"({"type":0,"id":""})");
    expectDefaults<ComponentClosedResponseData>("componentClosed", R"({"id":""})", Recording::NoKeys);

    expectDefaults<PermissionCodeRequestData>("getPermCode", R"({"url":"","method":0})", Recording::NoKeys);
    expectDefaults<PermissionCodeResponseData>("getPermCode", R"({"pcode":""})", Recording::NoKeys);
    expectDefaults<ShowMenuWndRequestData>("showMenuWnd", R"({"id":""})", Recording::NoKeys);
    expectDefaults<WidgetOperationRequestData>("widgetOperation", R"({"type":0,"command":0,"id":""})",
                                               Recording::NoKeys);
    expectDefaults<WidgetOperateParamRequestData>("widgetOperateParam", R"({"type":0,"id":"","param":""})",
                                                  Recording::NoKeys);

    const auto load = read<LoadComponentsRequestData>(R"({"componentList":[{"id":"a"}, 5], "timeOut":3000})");
    ASSERT_EQ(load.componentList.size(), 2U);
    EXPECT_EQ(written(load.componentList[1]), R"({"id":"","arguments":"","filePath":""})");
    EXPECT_EQ(rewritten<LoadComponentsRequestData>(R"({"componentList":[{"id":"a", "arguments":"-x", "filePath":"/c"}],
        "timeOut":3000})"),
              R"({"componentList":[{"id":"a","arguments":"-x","filePath":"/c"}],"timeOut":3000})");
    EXPECT_EQ(rewritten<GetWndHandleResponseData>(R"({"wndId":4294967296})"), R"({"wndId":2147483647})");
}

TEST(HostMessages, AGroupImportAndItsResultComeBackWhole)
{
    expectDefaults<ResourceImport>(nullptr, R"({"type":0,"guidList":[]})");
    expectDefaults<DeviceImport>(nullptr, R"({"guid":"","resourceImportList":[]})");
    expectDefaults<ImportGroupRequestData>("importGroup", R"({"groupGuid":"","deviceImportList":[]})");
    expectDefaults<ResourceImportResult>(nullptr, R"({"guid":"","elementGuid":"","code":""})");
    expectDefaults<DeviceImportResult>(nullptr, R"({"guid":"","code":"","resourceImportResultList":[]})");
    expectDefaults<ImportGroupResponseData>("importGroup", R"({"deviceImportResultList":[]})");

    const std::string request = compact(R"({"groupGuid":"g", "deviceImportList":[
        {"guid":"d1", "resourceImportList":[{"type":1, "guidList":["r1", "r2"]}, {"type":2, "guidList":[]}]},
        {"guid":"d2", "resourceImportList":[]}]})");
    ImportGroupRequestData groupImport(parsed(request).get());
    groupImport.fromJSON(parsed(request).get());
    EXPECT_EQ(written(groupImport), request);
    EXPECT_THAT(groupImport.presentKeys, ElementsAre("groupGuid", "deviceImportList"));
    EXPECT_THAT(groupImport.deviceImportList.at(0).presentKeys, ElementsAre("guid", "resourceImportList"));

    expectComesBack<ImportGroupResponseData>(R"({"deviceImportResultList":[{"guid":"d1", "code":"17-0",
        "resourceImportResultList":[{"guid":"r1", "elementGuid":"e1", "code":"17-0"},
                                    {"guid":"r2", "elementGuid":"", "code":"50-7"}]}]})");
}

TEST(HostMessages, SystemConfigPageKeysKeepTheirTrailingBlank)
{
    expectDefaults<SystemConfigPageChangedRequestData>("systemConfigPageChanged", R"({"id ":""})", Recording::NoKeys);
    expectDefaults<SystemConfigPageChangedResponseData>("systemConfigPageChanged", R"({"result":false})",
                                                        Recording::NoKeys);
    expectDefaults<SystemConfigPageSaveRequestData>("systemConfigPageSave", R"({"id":"","save":false})",
                                                    Recording::NoKeys);
    expectDefaults<SystemConfigPageSaveResponseData>(
        "systemConfigPageSave", R"({"result":false,"needReboot":false,"needGetStream ":false,"needSearchRecord":false,)"
                                R"("needSearchEvent":false,"needSearchVca":false,"playPerformanceChanged":false})");

    EXPECT_EQ(read<SystemConfigPageChangedRequestData>(R"({"id ":"p1"})").id, "p1");
    EXPECT_EQ(read<SystemConfigPageSaveRequestData>(R"({"id":"p1"})").id, "p1");
    const auto saved =
        read<SystemConfigPageSaveResponseData>(R"({"result":true, "needReboot":1, "needGetStream":true})");
    EXPECT_FALSE(saved.needGetStream);
    EXPECT_THAT(saved.presentKeys, ElementsAre("result", "needReboot"));
}

TEST(HostMessages, DeviceQueriesKeepTheHostsSpelling)
{
    expectDefaults<QueryDeviceInfoCondition>(nullptr, R"({"deivceCategoryList":[],"guidList":[],"resourceType":0,)"
                                                      R"("devAddtionalFieldList":[],"resAddtionalFieldList":[]})");
    expectDefaults<GetDeviceInfoRequestData>(
        "getDeviceInfo", R"({"queryDeviceInfoCondition":{"deivceCategoryList":[],"guidList":[],"resourceType":0,)"
                         R"("devAddtionalFieldList":[],"resAddtionalFieldList":[]}})");
    expectDefaults<DevResource>(nullptr,
                                R"({"guid":"","type":0,"subtype":0,"no":0,"id":"","enable":false,"online":false})");
    expectDefaults<DeviceInfo>(nullptr, R"({"guid":"","name":"","ip":"","serialNo":"","devResourceList":[]})");
    expectDefaults<GetDeviceInfoResponseData>("getDeviceInfo", R"({"deviceInfoList":[]})");
    expectDefaults<ResourceOverview>(nullptr, R"({"resourceName":"","resourceType":"","used":0,"total":0})");
    expectDefaults<GetResourceOverviewResponseData>("getResourceOverview", R"({"resourceOverviewList":[]})");

    const auto query = read<GetDeviceInfoRequestData>(
        R"({"queryDeviceInfoCondition":{"deivceCategoryList":[1, 2], "deviceCategoryList":[3], "resourceType":3}})");
    EXPECT_THAT(query.queryDeviceInfoCondition.deivceCategoryList, ElementsAre(1, 2));
    EXPECT_THAT(query.queryDeviceInfoCondition.presentKeys, ElementsAre("deivceCategoryList", "resourceType"));

    expectComesBack<GetDeviceInfoResponseData>(R"({"deviceInfoList":[{"guid":"d", "name":"Gate", "ip":"10.0.0.2",
        "serialNo":"S1", "devResourceList":[{"guid":"r", "type":1, "subtype":2, "no":3, "id":"c3", "enable":true,
        "online":false}, {"guid":"", "type":0, "subtype":0, "no":0, "id":"", "enable":false, "online":true}]}]})");
    expectComesBack<GetResourceOverviewResponseData>(
        R"({"resourceOverviewList":[{"resourceName":"Cameras", "resourceType":"camera", "used":3, "total":64}]})");
    EXPECT_EQ(read<ResourceOverview>(R"({"resourceType":5})").resourceType, "");
}

TEST(HostMessages, FrameAndJoystickMessagesHaveTheirKeysAndNames)
{
    expectDefaults<SyncTimeRequestData>("SyncTime", R"({"SyncTime":false})");
    expectDefaults<JoystickKeyboardCtrlRequestData>(
        "JoystickKeyboardCtrl", R"({"OuterDeviceControlWndType":0,"iWindowIndex":0,"OuterDeviceControlType":0,)"
                                R"("bStop":false,"iIndex":0,"iSpeed":0,"bNeedJudge3DPTZAbility":false})");
    expectDefaults<JoystickKeyboard3DPtzCtrlRequestData>(
        "JoystickKeyboard3DPtzCtrl", R"({"OuterDeviceControlWndType":0,"iWindowIndex":0,"cPDirect":0,"cPSpeed":0,)"
                                     R"("cTDirect":0,"cTSpeed":0,"cZDirect":0,"cZSpeed":0,"cRes":"","bStop":false})");
    expectDefaults<SwitchUserStopWorkingRequestData>("switchUserStopWorking", R"({"stopWorking":false})");
    expectDefaults<FrameworkWindowMoveRequestData>("frameworkMove", R"({"moveX":-1,"moveY":-1,"appID":""})");
    expectDefaults<SwitchUserUpdateFrameRequestData>("switchUserUpdateFrame", R"({"updateFrame":false})");
    expectDefaults<JumpWndRequestData>("jumpWnd", R"({"wndType":0,"primaryWnd":"","secondayWnd":"","tertiaryWnd":""})");

    const auto command = read<JoystickKeyboardCtrlRequestData>(R"({"bStop":true, "iSpeed":5})");
    EXPECT_EQ(written(command), R"({"OuterDeviceControlWndType":0,"iWindowIndex":0,"OuterDeviceControlType":0,)"
                                R"("bStop":true,"iIndex":0,"iSpeed":5,"bNeedJudge3DPTZAbility":false})");
    EXPECT_THAT(command.presentKeys, ElementsAre("bStop", "iSpeed"));
    expectComesBack<JoystickKeyboard3DPtzCtrlRequestData>(R"({"OuterDeviceControlWndType":1, "iWindowIndex":65,
        "cPDirect":2, "cPSpeed":3, "cTDirect":4, "cTSpeed":5, "cZDirect":6, "cZSpeed":7, "cRes":"r", "bStop":true})");
    EXPECT_EQ(rewritten<FrameworkWindowMoveRequestData>(R"({"appID":"SecondLiveView"})"),
              R"({"moveX":-1,"moveY":-1,"appID":"SecondLiveView"})");
    EXPECT_EQ(read<JumpWndRequestData>(R"({"SECONDAYWND":"a", "secondaryWnd":"b"})").secondayWnd, "a");
}

TEST(HostMessages, AppAndTabMessagesHaveTheirKeysAndNames)
{
    expectDefaults<GetAuxiliaryScreenAppRequestData>("getAuxiliaryScreenApp", R"({"id":""})");
    expectDefaults<GetAuxiliaryScreenAppResponseData>("getAuxiliaryScreenApp",
                                                      R"({"id":"","name":"","tabIconPath":"","tabSelIconPath":""})");
    expectDefaults<AppTabRemovedRequestData>("appTabRemoved", R"({"id":""})");
    expectDefaults<UnloadAllComponentsRequestData>("unloadAllComponents", R"({"timeOut":0})");
    expectDefaults<UnloadComponentsResponseData>(
        "unloadComponents", R"({"complete":false,"componentUnloaded":[],"componentUnloadingPercent":0})");

    expectDefaults<ComponentStateNotifyRequestData>("componentStateNotify",
                                                    R"({"strappid":"","brecover":false,"bsavestate":false})");
    expectDefaults<ShowShadeFrameRequestData>("showShadeFrame", R"({"title":"","type":0,"id":"","wndId":0})");
    expectDefaults<HideShadeFrameRequestData>("hideShadeFrame", R"({"type":0,"id":""})");
    expectDefaults<TabSwitchRequestData>("tabSwitch", R"({"frameID":"","pluginID":"","visible":false})");
    expectDefaults<CloseOpenTabData>("CloseOpenTab", R"({"FrameID":"","PluginID":""})");
    expectDefaults<ShowTIPWndRequestData>("ShowTipWidget", R"({"FrameID":"","PluginID":""})");

    auto unloading = read<UnloadComponentsResponseData>(
        R"({"complete":true, "componentUnloaded":["a", 5, "b"], "componentUnloadingPercent":50})");
    EXPECT_THAT(unloading.componentUnloaded, ElementsAre("a", "", "b"));
    unloading.fromJSON(parsed("{}").get());
    EXPECT_THAT(unloading.componentUnloaded, IsEmpty());
    EXPECT_TRUE(unloading.complete);
    EXPECT_EQ(unloading.componentUnloadingPercent, 50);

    const auto tab = read<TabSwitchRequestData>(R"({"FrameID":"f", "PluginID":"p", "visible":true})");
    EXPECT_EQ(written(tab), R"({"frameID":"f","pluginID":"p","visible":true})");
    EXPECT_THAT(tab.presentKeys, ElementsAre("frameID", "pluginID", "visible"));
    const auto tip = read<ShowTIPWndRequestData>(R"({"pluginID":"p", "frameID":"f"})");
    EXPECT_EQ(tip.FrameID, "f");
    EXPECT_EQ(written(tip), R"({"FrameID":"f","PluginID":"p"})");
}

TEST(HostMessages, ResourceNamesAreAskedForAndAnswered)
{
    expectDefaults<RefreshResourceGuid>(nullptr, R"({"type":0,"guid":"","deviceGuid":""})");
    expectDefaults<RefreshResourceNameRequestData>("refreshResourceName", R"({"refreshResourceGuidList":[]})");
    expectDefaults<RefreshResourceResult>(nullptr, R"({"guid":"","name":"","code":""})");
    expectDefaults<RefreshResourceNameResponseData>("refreshResourceName", R"({"refreshResourceResultList":[]})");

    EXPECT_EQ(rewritten<RefreshResourceNameRequestData>(R"({"refreshResourceGuidList":[
        {"type":1, "guid":"c", "deviceGuid":"d"}, {"guid":"e"}, 7]})"),
              compact(R"({"refreshResourceGuidList":[{"type":1, "guid":"c", "deviceGuid":"d"},
                  {"type":0, "guid":"e", "deviceGuid":""}, {"type":0, "guid":"", "deviceGuid":""}]})"));
    EXPECT_EQ(rewritten<RefreshResourceNameResponseData>(R"({"refreshResourceResultList":[
        {"guid":"c", "name":"Gate", "code":0}]})"),
              R"({"refreshResourceResultList":[{"guid":"c","name":"Gate","code":""}]})");
}

TEST(HostMessages, ClientSettingsHaveTheirKeysAndNames)
{
    expectDefaults<ChangeLanguageTypeRequestData>("changeLanguageType", R"({"languageType":0})");
    expectDefaults<CheckPasswordRequestData>("checkPassword", R"({"password":""})");
    expectDefaults<CalendarTypeRequestData>("calendartype", R"({"CalendarType":0})");
    expectDefaults<PurePwdVerifyAutoGenRequestData>("purePwdVerifyAutoGen", R"({"showAutoGen":false})");
    expectDefaults<GDPRRequestData>("enableGdpr", R"({"enableGdpr":false})");
    expectDefaults<EnableExportPersonInforRequestData>("enableExportPersonInfor",
                                                       R"({"enableExportPersonInfor":false})");
    expectDefaults<ExportConfigurationFilesRequestData>("exportConfigurationFiles", R"({"path":"","exportall":false})");
    expectDefaults<ImportConfigurationFilesRequestData>("importConfigurationFiles", R"({"path":""})");

    expectDefaults<AccessGroupStatusDownloadRequestData>("accessGroupStatusDownload",
                                                         R"({"accessGroupGuidList":[],"download":false})");
    expectDefaults<ConsumpGroupStatusDownloadRequestData>("consumpGroupStatusDownload",
                                                          R"({"accessGroupGuidList":[],"download":false})");
    expectDefaults<AccessGroupStatusChangedRequestData>("accessGroupStatusChanged",
                                                        R"({"groupGuidList":[],"operationType":0,"show":false})");

    expectDefaults<OpenTarnConnectWebData>("openTarnConnectWeb", R"({"bOpenTarnConnectWeb":false})");
    expectDefaults<InitSDKByZentorData>("initByOvixAppKey", R"({"AppKey":""})");
    expectDefaults<InitSDKByTarnLinkData>("initByTarnLinkAppKey", R"({"AppKey":""})");
    expectDefaults<GetTarnConnectWebRequestState>("getTarnConnectWebState", "{}");
    expectDefaults<GetTarnConnectWebResponseState>("getTarnConnectWebState", R"({"isOpened":false})");

    EXPECT_EQ(rewritten<CalendarTypeRequestData>(R"({"calendartype":2})"), R"({"CalendarType":2})");
    EXPECT_EQ(rewritten<InitSDKByTarnLinkData>(R"({"appkey":"k"})"), R"({"AppKey":"k"})");
    EXPECT_EQ(rewritten<ConsumpGroupStatusDownloadRequestData>(R"({"accessGroupGuidList":["a", 1, "b"]})"),
              R"({"accessGroupGuidList":["a","","b"],"download":false})");
    const auto state = read<GetTarnConnectWebRequestState>(R"({"isOpened":true})");
    EXPECT_EQ(written(state), "{}");
    EXPECT_THAT(state.presentKeys, IsEmpty());
}

} // namespace
