/*
 * Checks both directions of the link between the pages and the host, and the notices about
 * settings and a change of user. Signals that pages emit on the manager become calls to the host's
 * callback, and functions that the host calls become signals for the pages. Notices that arrive on
 * another thread are passed on to the GUI thread, except those for a change of user, which
 * observers get away from the caller's thread.
 */
#include "../../PluginTest.h"

#include <WatchDeckPlugin/logical/Host/MainViewSystemConfigManager.h>
#include <WatchDeckPlugin/logical/Host/SwitchUserUpdateMgr.h>
#include <support/Wait.h>

#include <QSignalSpy>

using namespace WatchDeckPlugin;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsNull;
using Manager = CMainViewSystemConfigManager;

namespace {

using HostLink = test::PluginTest;

// The callback gets an untyped pointer, so the matcher casts it to the expected record and
// compares the fields in their declared order. Each field of the record needs a value.
template <class Record, class... Fields> auto recordOf(Fields... fields)
{
    return testing::ResultOf([](void* record) { return *static_cast<Record*>(record); }, FieldsAre(fields...));
}

TEST_F(HostLink, ThePagesSignalsBecomeRequestsWhileThereIsACallback)
{
    start();
    Manager* manager = Manager::Instance();
    // Googlemock tries the newest expectation first, so this one catches whatever the three below
    // do not match. Each of those allows a single call, so the keyboard event repeated without a
    // callback would fail the test if it got through.
    EXPECT_CALL(host, Call).Times(0);
    EXPECT_CALL(host, Call("internal TreeClickedMsg 1", recordOf<TreeClickRecord>("guid", 4U, true), IsNull()));
    EXPECT_CALL(host, Call("http /Zentor/v1/internal/framework/system/contrlWindIndex 1",
                           recordOf<WindowIndexRecord>(1, 65), IsNull()));
    EXPECT_CALL(host, Call("http /Zentor/v1/internal/framework/system/keyboardEvent 1",
                           recordOf<KeyboardEventRecord>(6, false, 32), IsNull()));
    emit manager->signalPreviewTreeClickMsg("guid", 4, true);
    emit manager->signalControlWindowIndexChanged(1, 65);
    emit manager->signalMainViewPCEvent(6, false, 32);

    SetNotifyCallback(nullptr);
    emit manager->signalMainViewPCEvent(6, false, 32);
}

TEST_F(HostLink, TheHostsNoticesReachThePagesAlsoAfterARestart)
{
    start();
    UninitPreview(0);
    ASSERT_EQ(Manager::Instance(), nullptr);
    start();
    // The spies can be attached only now, because shut-down removed the earlier manager and the
    // second start made another.
    QSignalSpy clicks(Manager::Instance(), &Manager::signalPlayTreeClickMsg);
    QSignalSpy shade(Manager::Instance(), &Manager::signalHideShadeWindow);
    QSignalSpy layouts(Manager::Instance(), &Manager::signalCustomLayoutChanged);

    setTreeClickMsg("guid", 4, true);
    // A message with another name must not be taken for a tree click, so the count of clicks stays
    // at one.
    TreeClickRecord other;
    Manager::Instance()->ReceiveHostMessage("OtherMsg", &other);
    HideMainViewShadeWindow();
    CustomLayoutConfigChanged(nullptr);
    CustomLayoutConfigChanged(&other);

    ASSERT_EQ(clicks.size(), 1);
    EXPECT_TRUE(clicks.front() == QVariantList({"guid", 4U, true}));
    EXPECT_EQ(shade.size(), 1);
    ASSERT_EQ(layouts.size(), 1);
    // The host's pointer is passed on as it is, while the null one before it gives no signal.
    EXPECT_EQ(layouts.front().front().value<void*>(), &other);
}

TEST_F(HostLink, SettingsChangedOnAnotherThreadAreAnnouncedOnTheGuiThread)
{
    using host::VideoSetting;
    start();
    const auto config = site.videoSystemConfig();
    // Takes the opposite of the present values, so that both settings really change whatever their
    // defaults are.
    const bool enabled = !config->isEnablePlayWindowToolBar();
    const bool clocked = !config->isClockedPlayWindowToolBar();
    std::vector<std::pair<std::string, bool>> heard;
    Manager* manager = Manager::Instance();
    QObject::connect(manager, &Manager::SignalDisplayScaleChanged, [&] { heard.emplace_back("scale", true); });
    QObject::connect(manager, &Manager::SignalEnableToolBarChanged,
                     [&](bool on) { heard.emplace_back("enabled", on); });
    QObject::connect(manager, &Manager::SignalClockedToolBarChanged,
                     [&](bool on) { heard.emplace_back("clocked", on); });

    std::thread([&] {
        config->set(VideoSetting::ViewScale, ovixzentor::IVideoSystemConfig::Scale4To3);
        config->set(VideoSetting::ToolBarEnabled, enabled);
        config->set(VideoSetting::ToolBarClocked, clocked);
        manager->Update(Manager::Param{3});
    }).join();
    // The lambdas have no receiver object and run where the signal is emitted. An empty list
    // therefore shows that the manager itself has put the announcement off until the GUI thread
    // handles its events.
    EXPECT_TRUE(heard.empty());
    test::settle();
    EXPECT_THAT(heard,
                ElementsAre(FieldsAre("scale", true), FieldsAre("enabled", enabled), FieldsAre("clocked", clocked)));
}

TEST(SwitchUser, TellsThoseWhoAreRegisteredOffTheCallersThread)
{
    struct Observer : CSwitchUserMgrUpdateObserver {
        void Update(const Param& param) override
        {
            EXPECT_EQ(param.enumUpdateType, StopWorking);
            EXPECT_NE(std::this_thread::get_id(), guiThread);
            ++notices;
        }
        const std::thread::id guiThread = std::this_thread::get_id();
        int notices = 0;
    } observer;
    CSwitchUserUpdateMgr* manager = CSwitchUserUpdateMgr::Instance();
    EXPECT_FALSE(manager->AddObserver(nullptr));
    manager->AddObserver(&observer);
    // Registering twice is allowed and counts twice, so one change of user brings two notices.
    manager->AddObserver(&observer);

    // Each round removes one registration: two notices at first, one more for a total of 3, then
    // none. The last removal finds nothing to remove and still returns true.
    for (const int noticesSoFar : {2, 3, 3}) {
        switchUserStopMainViewWorking();
        test::settle();
        EXPECT_EQ(observer.notices, noticesSoFar);
        EXPECT_TRUE(manager->RemoveObserver(&observer));
    }
}

} // namespace
