/*
 * Loads the built plug-in from PLUGIN_PATH at run time and calls its exported functions by name,
 * as a host process does. The fixture looks up each symbol through EXPORTED, start() hands
 * InitPreview the services of one shared site, and callTheOthers() runs through the remaining
 * exports. The tests check the Qt metadata, calls made outside the span between InitPreview and
 * UninitPreview, and the thread count after a shutdown.
 */
#include <Bedrock/Singleton.h>
#include <WatchDeckPlugin/Exports.h>
#include <support/Site.h>
#include <support/Threads.h>
#include <support/Wait.h>

#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// The name serves twice: decltype takes the pointer type from the header's declaration, so the
// arguments are checked at compile time, and #name is the string to look up. The operand of
// decltype is not evaluated, so the test needs no link to the plug-in itself.
#define EXPORTED(name) resolve<decltype(&(name))>(#name)

namespace {

class Module : public testing::Test {
protected:
    template <class Function> Function resolve(const char* name)
    {
        const QFunctionPointer function = library.resolve(name);
        // A missing export ends the test with the loader's own message instead of a call through a
        // null pointer.
        if (!function)
            throw std::runtime_error(library.errorString().toStdString());
        return reinterpret_cast<Function>(function);
    }

    void start()
    {
        int initialised = 0;
        ASSERT_TRUE(EXPORTED(InitPreview)(site.groupManager(), site.deviceManager(), site.videoSystemConfig(),
                                          site.localDataManager(), 0, 0, nullptr, initialised));
    }

    void callTheOthers()
    {
        int windowId = 0;
        std::string appId, name, icon, selectedIcon;
        const WatchDeckPlugin::ClientAlarmEventData alarm;
        EXPECT_TRUE(EXPORTED(SetNotifyCallback)(nullptr));
        EXPECT_TRUE(EXPORTED(SetPreviewSystemConfigWidgetWndID)(1));
        EXPORTED(getAuxiliaryScreenAppId)(&appId, &name, &icon, &selectedIcon);
        EXPORTED(createMainViewWidget)("SecondLiveView");
        EXPORTED(GetMainViewWndId)(0, &windowId);
        EXPORTED(GetAssistScreenWndId)(&windowId, "SecondLiveView");
        EXPORTED(moveFrameWorkWnd)("MainView", 1, 2);
        EXPORTED(mainViewVisible)(true);
        EXPORTED(setMainviewWorkState)(true, false, 0);
        EXPORTED(setMainviewWorkState)(false, true, 0);
        EXPORTED(closeWnd)("SecondLiveView");
        EXPORTED(switchUserStopMainViewWorking)();
        EXPORTED(saveMainviewFisheyeWorkState)();
        EXPORTED(stopVoiceTalk)();
        EXPORTED(setTreeClickMsg)("guid", 1, true);
        EXPORTED(HideMainViewShadeWindow)();
        EXPORTED(CustomLayoutConfigChanged)(nullptr);
        EXPORTED(postMainViewAlarmMessage)(&alarm);
        EXPORTED(ctrlJoysticKeyboard)(1, 0, 1, false, 0, 0, false);
        EXPORTED(ctrlJoysticKeyboard3DPtzCtrl)(1, 0, 1, 1, 1, 1, 1, 1, "", false);
        test::settle();
    }

    // A host's services outlive the plug-in's widgets, which go only with the application.
    const test::Site& site = *Bedrock::CSingleton<test::Site>::Instance();
    // QLibrary loads on the first resolve(), and its destructor does not unload, so the plug-in
    // and its state stay in the process from one test to the next.
    QLibrary library{PLUGIN_PATH};
};

TEST_F(Module, IsAQtPlugIn)
{
    QPluginLoader loader(PLUGIN_PATH);
    EXPECT_EQ(loader.metaData()["IID"].toString().toStdString(), "WatchDeckPlugin");
    EXPECT_EQ(loader.metaData()["className"].toString().toStdString(), "CWatchDeckPlugin");
    EXPECT_NE(loader.instance(), nullptr) << loader.errorString().toStdString();
}

TEST_F(Module, EveryExportIsHarmlessBeforeStartUpAndAfterShutDown)
{
    // The page's widgets stay until the application goes, so "before start-up" is a process that has not started
    // the plug-in yet: a fresh one, which the threadsafe style of an exit test runs.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Failed expectations in the child do not reach the parent, so HasFailure() goes into the exit
    // code. windowId starts at -1 to show that a refused call leaves it untouched.
    EXPECT_EXIT(
        {
            int windowId = -1;
            const bool given = EXPORTED(GetMainViewWndId)(0, &windowId);
            callTheOthers();
            const bool shut = EXPORTED(UninitPreview)(0);
            std::fprintf(stderr, "window id %s (%d), shut down %d\n", given ? "given" : "refused", windowId, shut);
            std::_Exit(!given && windowId == -1 && shut && !testing::Test::HasFailure() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "window id refused \\(-1\\), shut down 1");

    start();
    EXPECT_TRUE(EXPORTED(UninitPreview)(0));
    callTheOthers();
}

TEST_F(Module, NoPoolThreadOutlivesShutDown)
{
    // The first round starts the threads that stay, such as the notify loop's.
    start();
    EXPORTED(UninitPreview)(0);
    const std::size_t idleThreads = test::threadCount();

    start();
    // Shows that a start really adds threads; without it the last check could pass with nothing to
    // clean up.
    EXPECT_GT(test::threadCount(), idleThreads);
    EXPORTED(UninitPreview)(0);
    EXPECT_TRUE(test::waitUntil([&] { return test::threadCount() <= idleThreads; }));
}

} // namespace
