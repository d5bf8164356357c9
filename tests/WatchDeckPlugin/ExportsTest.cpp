/*
 * Starts and stops the plug-in against the fixture's site and checks the effects in its
 * singletons, in the component folder and in the log. Whatever a test wants start-up to find, such
 * as a stored view or a damaged file, has to be in place before it calls start(). The last test
 * needs no plug-in and runs CStartUpJob by itself.
 */
#include "PluginTest.h"

#include <Bedrock/FileUtil.h>
#include <StoreHostModule/ViewStore.h>
#include <UtilityKit/UserDataPath.h>
#include <WatchDeckPlugin/StartUpJob.h>
#include <WatchDeckPlugin/WatchDeckPlugin.h>
#include <WatchDeckPlugin/logical/WorkState/MainViewWorkStateMgr.h>
#include <ovixzentor/IViewManager.h>
#include <playwindow/logical/PlayWindowContext.h>
#include <support/Environment.h>

using namespace WatchDeckPlugin;

namespace {

using Exports = test::PluginTest;

std::string componentFile(const char* name)
{
    // No separator is added here, so the component path has to end with one.
    return utilkitlib::CUserDataPath::Instance()->componentPath() + name;
}

TEST_F(Exports, TheHostsServicesAreHeldFromStartUpToShutDown)
{
    const CPluginContext* context = CPluginContext::Instance();
    start();
    EXPECT_EQ(context->GetGroupManager(), site.groupManager());
    EXPECT_EQ(context->GetDeviceManager(), site.deviceManager());
    EXPECT_EQ(context->GetVideoSystemConfig(), site.videoSystemConfig().get());
    EXPECT_EQ(CPlayWindowContext::Instance()->GetGroupManager(), site.groupManager().get());
    EXPECT_TRUE(test::logText().contains("Init MainView UI Success."));

    // Shutting down lets go of the host's services, but the client type, the window number and the
    // main view outlast it.
    EXPECT_TRUE(UninitPreview(0));
    EXPECT_EQ(context->GetGroupManager(), nullptr);
    EXPECT_EQ(context->GetLocalDataManager(), nullptr);
    EXPECT_EQ(context->GetViewManager(), nullptr);
    EXPECT_EQ(context->GetNotifyCallback(), nullptr);
    EXPECT_EQ(context->GetClientType(), unsigned{kClientType});
    EXPECT_EQ(context->GetSystemConfigWidgetWndID(), kSystemConfigWindow);
    EXPECT_NE(CWatchDeckPlugin::Instance()->GetMainViewUI(), nullptr);
}

TEST_F(Exports, StartUpLoadsTheStoredViews)
{
    // Stored before start(), because the views are read from the database during start-up.
    const std::string guid = StoreHostModule::AddViewToDB(protocol::ViewParam());
    start();

    const ovixzentor::IViewManager* views = CPluginContext::Instance()->GetViewManager();
    ASSERT_NE(views, nullptr);
    EXPECT_NE(ownView(views->GetViewByGUID(guid), *views), nullptr);
}

TEST_F(Exports, StartsAfreshWhenTheDatabaseAndTheSettingsAreDamaged)
{
    // Neither a database nor XML, so both files are unreadable to their owners.
    const std::string garbage(300, '#');
    const auto names = {"MainView", "WatchDeckPluginSetup.xml"};
    for (const char* name : names)
        ASSERT_TRUE(Bedrock::FileUtil::WriteAtomically(componentFile(name), garbage));

    start();
    // Saving fails without an open database, as the next test shows, so success here means that a
    // working one took the damaged one's place.
    EXPECT_TRUE(CMainViewWorkStateMgr::Instance()->SaveWorkState());
    for (const char* name : names) {
        // The damaged content is kept under another name, and a new file stands at the old one.
        EXPECT_EQ(Bedrock::FileUtil::ReadAll(componentFile(name) + ".damaged"), garbage);
        EXPECT_TRUE(Bedrock::FileUtil::Exists(componentFile(name)));
    }
}

TEST_F(Exports, StartsWithoutADatabaseWhenItCannotBeOpened)
{
    // A folder in the file's place cannot be opened as a database, which SQLite reports as error
    // 14. Start-up has to go on regardless.
    ASSERT_TRUE(Bedrock::FileUtil::CreateFolder(componentFile("MainView")));
    start();
    EXPECT_TRUE(test::logText().contains("data base error, error code: 14, error message: unable to open"));
    EXPECT_FALSE(CMainViewWorkStateMgr::Instance()->SaveWorkState());
    EXPECT_FALSE(CWatchDeckPlugin::Instance()->InitDatabase());
    EXPECT_TRUE(test::logText().contains("InitDatabase error, msg: unable to open"));

    // Once the empty folder is gone, opening can be tried again in the same process, without
    // another start().
    std::filesystem::remove(componentFile("MainView"));
    EXPECT_TRUE(CWatchDeckPlugin::Instance()->InitDatabase());
}

TEST_F(Exports, OnlyTheFourScreenNamesMeanAnything)
{
    // Before start-up even the right name is refused.
    EXPECT_FALSE(createMainViewWidget("MainView"));
    EXPECT_FALSE(closeWnd("MainView"));
    start();
    // Names are matched with their case. For an unknown one closeWnd still reports success,
    // whereas moveFrameWorkWnd does not.
    for (const char* name : {"mainview", "PrimaryLiveView", ""}) {
        EXPECT_TRUE(closeWnd(name));
        EXPECT_FALSE(moveFrameWorkWnd(name, 1, 2));
    }
    EXPECT_TRUE(createMainViewWidget("MainView"));
}

TEST(StartUpJob, ReportsWhatItsWorkThrew)
{
    EXPECT_TRUE(CStartUpJob("calm", [] {}).Wait());
    EXPECT_FALSE(CStartUpJob("loading", [] { throw std::runtime_error("no store"); }).Wait());
    // An int is not a std::exception, so the job has to catch it separately, and Wait must still
    // report failure.
    EXPECT_FALSE(CStartUpJob("odd", [] { throw 1; }).Wait());
    EXPECT_TRUE(test::logText().contains("loading failed, [no store]."));
}

} // namespace
