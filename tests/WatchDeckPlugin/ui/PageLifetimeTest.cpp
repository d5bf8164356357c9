#include "PageTest.h"

#include <JSONStruct/Devices/TimeSyncMessages.h>
#include <OvixGUIToolkit/widgets/FullScreenWidget.h>
#include <WatchDeckPlugin/container/MainViewContainer.h>
#include <WatchDeckPlugin/container/Screens/ScreenSet.h>
#include <support/Environment.h>
#include <support/Notices.h>
#include <support/Operator.h>
#include <viewmodels/MVResourceModel.h>
#include <viewmodels/MainViewGroupModel.h>
#include <viewmodels/MainViewModel.h>

#include <QPointer>

using namespace testing;
using namespace WatchDeckPlugin;

namespace {

class PageLifetime : public test::PageTest {
protected:
    static const CScreenSet& screens() { return CMainViewContainer::Instance()->GetScreens(); }

    /// Counts the time checks that reach the host and answers each as a success.
    void countTimeChecks()
    {
        ON_CALL(host, Call("http /Zentor/v1/video/synTimes 1", _, _))
            .WillByDefault([this](const std::string&, void*, void* response) {
                ++timeChecks;
                static_cast<protocol::DeviceResultListData*>(response)->deviceResultList.emplace_back().code = "17-0";
            });
    }

    std::atomic<int> timeChecks = 0;
};

TEST_F(PageLifetime, APageThatGoesStopsWhatItShowedBeforeAnyOfItsPartsDoes)
{
    Page* second = open(1);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->GetCurrentController()->AddView(Split::Split4, "Night", {&site.camera("Gate")}, {}));
    CMainViewModel& views = *screens().viewsModel(1);
    ASSERT_TRUE(second->OpenView(views.FindViewIndexByName("Night")));
    const QList<CStreamPlayWindow*> windows = second->GetPlayWindowRange(0, 2);
    ASSERT_TRUE(second->StartCameraLiveView(&site.camera("Dock"), windows[1], false));
    test::settle();
    ASSERT_EQ(views.FindViewIndexByName("Night").data().toString(), "Night   Editing");

    const QPointer<CStreamPlayWindow> watched = windows[1];
    second->SetFullScreen(true);
    const QPointer<QWidget> screenWindow = second->GetFullScreenWidget()->window();
    ASSERT_NE(screenWindow, second->window());
    delete second;
    test::settle();

    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(screenWindow.isNull()) << "the play area in full screen goes with its page";
    EXPECT_EQ(screens().window(CScreenSet::kWindowsPerScreen), nullptr);
    EXPECT_EQ(views.FindViewIndexByName("Night").data().toString(), "Night");
    const auto codes = test::operationCodes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), ScreenModelKit::OperationLog::StopLiveView), 2);
    EXPECT_EQ(page->GetPlayWindowCount(), 64) << "the other pages keep theirs";
}

TEST_F(PageLifetime, AWindowTakenFromThePageReachesNoneOfItsSlots)
{
    countTimeChecks();
    const test::Notices notices;
    const QList<CStreamPlayWindow*> all = page->GetPlayWindowRange(0, 64);
    page->SetPlayWindows(all);
    page->SetPlayWindows(all);
    page->SetPlayWindows(all.mid(0, 4));
    EXPECT_EQ(page->GetPlayWindowCount(), 4);
    EXPECT_FALSE(page->HasPlayWindow(all[10]));

    const std::string gate = site.camera("Gate").getGUID();
    emit all[10]->signalCheckTime(gate);
    emit all[1]->signalCheckTime(gate);
    ASSERT_TRUE(test::waitUntil([&] { return notices.saw("SynchronizationCompleted"); }));
    test::settle();
    EXPECT_EQ(timeChecks, 1) << "one window asked once, whatever the number of times it was handed over";

    page->SetPlayWindows(all);
    emit all[10]->signalCheckTime(gate);
    EXPECT_TRUE(test::waitUntil([&] { return timeChecks == 2; }));
}

TEST_F(PageLifetime, RangesAndPositionsCountOnlyThePagesOwnWindows)
{
    const Page* second = open(1);
    CStreamPlayWindow* foreign = second->GetPlayWindowRange(0, 1).value(0);
    ASSERT_NE(foreign, nullptr);
    EXPECT_FALSE(page->HasPlayWindow(foreign));
    EXPECT_EQ(page->GetPlayWindowPosition(foreign->GetWindowIndex()), -1);
    EXPECT_EQ(second->GetPlayWindowPosition(CScreenSet::kWindowsPerScreen + 5), 5);

    const struct {
        int start, count, size;
    } ranges[] = {{0, 64, 64}, {60, 4, 4}, {61, 4, 0}, {-1, 2, 0}, {3, -1, 0}, {64, 0, 0}};
    for (const auto& range : ranges)
        EXPECT_EQ(page->GetPlayWindowRange(range.start, range.count).size(), range.size)
            << range.start << ", " << range.count;
}

TEST_F(PageLifetime, NewModelsReplaceTheOldOnesBehindTheSameFilterAndNullOnesAreIgnored)
{
    const auto& resources = *qobject_cast<const CMVResourceModel*>(tree().model());
    const QAbstractProxyModel* filter = resources.GetGroupFilterModel();
    CMainViewModel* views = screens().viewsModel(kPrimaryScreen);
    page->SetModel(nullptr, views);
    page->SetModel(&screens().groupModel(), nullptr);
    EXPECT_EQ(resources.GetGroupModel(), &screens().groupModel());

    CMainViewGroupModel groups(site.groupManager(), nullptr, /*showElements*/ true, /*withAudioInputsAndTasks*/ true);
    page->SetModel(&groups, views);
    EXPECT_EQ(resources.GetGroupFilterModel(), filter);
    EXPECT_EQ(resources.GetGroupModel(), &groups);
    doubleClick("Dock");
    EXPECT_THAT(shown(1), ElementsAre("Dock"));

    page->SetModel(&screens().groupModel(), views);
    EXPECT_EQ(resources.GetGroupModel(), &screens().groupModel());
}

using PageExports = test::PluginTest;

// Only the first camera's device is logged in, found where the tree lists it: here under its third top row.
TEST_F(PageExports, ThePageLogsInTheDeviceOfTheFirstCameraInItsTree)
{
    site.removeCamera("Gate");
    site.removeCamera("Dock");
    const int earlier = test::logText().count("ahead of live view.");
    start();
    int windowId = 0;
    ASSERT_TRUE(GetMainViewWndId(0, &windowId));

    const QString line = "ahead of live view. [" + QString::fromStdString(site.camera("Lobby").getDeviceGUID());
    ASSERT_TRUE(test::waitUntil([&] { return test::logText().contains(line); }));
    test::settle();
    EXPECT_EQ(test::logText().count("ahead of live view."), earlier + 1);
}

// Without a page, and then with one: the host learns from the result which it is.
TEST_F(PageExports, AnswerFalseUntilStartUpHasBuiltThePrimaryPage)
{
    int windowId = -7;
    std::string id = "stale", title = id, icon = id, selectedIcon = id;
    EXPECT_FALSE(createMainViewWidget("SecondLiveView"));
    EXPECT_FALSE(GetMainViewWndId(0, &windowId));
    EXPECT_FALSE(GetAssistScreenWndId(&windowId, "SecondLiveView"));
    EXPECT_EQ(windowId, -7);
    EXPECT_FALSE(getAuxiliaryScreenAppId(&id, &title, &icon, &selectedIcon));
    EXPECT_THAT((std::vector{id, title, icon, selectedIcon}), Each(IsEmpty()));
    EXPECT_FALSE(closeWnd("SecondLiveView"));
    EXPECT_FALSE(moveFrameWorkWnd("MainView", 1, 2));
    EXPECT_FALSE(mainViewVisible(true));
    setMainviewWorkState(true, true, 0);

    start();
    const QString log = test::logText();
    EXPECT_GT(log.lastIndexOf("Init MainView UI Success."), log.lastIndexOf("Finish Create PlayWindows."));

    ASSERT_TRUE(GetMainViewWndId(0, &windowId));
    const auto* primary = qobject_cast<CMainViewMulit*>(QWidget::find(static_cast<unsigned>(windowId)));
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(primary->GetMainViewIndex(), kPrimaryScreen);
    EXPECT_EQ(primary->GetPlayWindowCount(), 64);
    EXPECT_TRUE(mainViewVisible(false));
    EXPECT_TRUE(moveFrameWorkWnd("MainView", 1, 2));

    EXPECT_FALSE(closeWnd("SecondLiveView")) << "that page has never been made";
    EXPECT_TRUE(createMainViewWidget("SecondLiveView"));
    EXPECT_TRUE(GetAssistScreenWndId(&windowId, "SecondLiveView"));
    EXPECT_TRUE(closeWnd("SecondLiveView"));
    EXPECT_EQ(CMainViewContainer::Instance()->GetScreens().openPage(1), nullptr);
}

} // namespace
