// The camera side of the task window: the camera's live view and instant playback, its doors and its menu.
#include "TaskPlayWindowFixture.h"

#include <Bedrock/ErrorPairs.h>
#include <ScreenModelKit/PermissionManager.h>
#include <devices/DeviceRegistry.h>
#include <playwindow/controller/Playback/InstantPlaybackController.h>
#include <playwindow/controller/Playback/LiveViewPlaybackPlugin.h>
#include <playwindow/ui/Device/GroupComboBox.h>
#include <playwindow/ui/Device/LinkageAccessPoint.h>
#include <playwindow/ui/LiveView/StreamKeyConfigWindow.h>
#include <playwindow/ui/Playback/InstantPlaybackDisplayWnd.h>
#include <site/StableGuid.h>
#include <support/ContextMenu.h>

#include <QCheckBox>
#include <QMenu>
#include <QStandardItemModel>
#include <QTimer>

#include <cstdlib>

namespace {

using OvixPlayWindow::CInstantPlaybackDisplayWnd;
using OvixPlayWindow::CLinkageAccessPoint;
using ScreenModelKit::CPermissionManager;
namespace Right = ScreenModelKit::Right;

constexpr char kAccess[] = "Entrance Access Control";
constexpr char kDoor[] = "Front Door";
// The simulated records begin with whole seconds, and a seek lands on the picture at or before its time.
constexpr int kToleranceSeconds = 5;

class TaskWindowCamera : public TaskPlayWindowFixture {
protected:
    TaskWindowCamera()
    {
        liveViewActions << Menu::ActionInstantPlayback << Menu::ActionAccessControlPoint << Menu::ActionDoorMenu;
        playbackActions << OvixPlayWindow::PlaybackMenuParam::ActionSwitchToLiveView;
        window = make(true);
        window->setGeometry(100, 100, 402, 300);
        window->show();
        test::settle();
    }

    ~TaskWindowCamera() override
    {
        window->StopLiveView();
        CPermissionManager::Instance()->grantAll();
    }

    // Up to the first picture, as the controller reports it to every part of the window.
    void playCamera(const std::string& name = "Main Gate")
    {
        bool played = false;
        QObject scope;
        QObject::connect(window->GetLiveViewController(), &CLiveViewController::SignalStateHandled, &scope,
                         [&](int state, const ovixzentor::ICamera*) { played |= state == LiveCore::PlaySucceeded; });
        ASSERT_TRUE(window->StartLiveView(cameraGuid(name), ovixzentor::Stream::SubStream, false));
        ASSERT_TRUE(test::waitUntil([&] { return played; }));
        test::settle();
    }

    host::CCamera& camera(const std::string& name = "Main Gate") const { return site.camera(name); }
    CLiveViewMenuMgr& menu() const { return *window->findChild<CLiveViewMenuMgr*>(); }
    QAction* action(Menu::LiveViewActionType type) const { return menu().GetAction(type); }
    CInstantPlaybackDisplayWnd* display() const { return window->findChild<CInstantPlaybackDisplayWnd*>(); }
    bool playsBack() const { return display() && display()->isVisible(); }

    // How far the recorded picture shown is from the moment given, in seconds.
    long long offBy(std::time_t expected) const
    {
        return std::llabs(static_cast<long long>(display()->GetInstantController()->GetOSDTime() - expected));
    }

    void chooseSecondsBack(const QString& caption)
    {
        QMenu* durations = menu().GetInstantPlaybackMenu();
        ASSERT_TRUE(durations);
        for (QAction* entry : durations->actions()) {
            if (entry->text() == caption)
                return entry->trigger();
        }
        FAIL() << "no entry " << caption.toStdString();
    }

    void openMenu()
    {
        QObject scope;
        QTimer::singleShot(0, &scope, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        emit window->customContextMenuRequested({10, 10});
    }

    bool rightClickOpensMenu()
    {
        const bool opened = test::rightClickOpensMenu(*window);
        test::settle();
        return opened;
    }

    OvixPlayWindow::CStreamKeyConfigWindow* keyPrompt()
    {
        return child<OvixPlayWindow::CStreamKeyConfigWindow>("m_pStreamKeyConfigWindow");
    }

    /// The last notice, once one has come.
    QString awaitNotice()
    {
        EXPECT_TRUE(test::waitUntil([this] { return !notices.shown().isEmpty(); })) << "no notice";
        return notices.shown().isEmpty() ? QString() : notices.shown().last();
    }

    static std::string accessGuid() { return host::accessDeviceGuidFor(kAccess); }
    static std::string pointGuid() { return host::accessPointGuidFor(accessGuid(), kDoor); }
    devices::CDevice& access() const { return *devices::CDeviceRegistry::Instance()->find(accessGuid()); }
};

// Picks the door in the linkage dialog that the menu's entry opens.
void chooseTheDoor()
{
    auto* dialog = qobject_cast<CLinkageAccessPoint*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    dialog->EnableSwitch()->setChecked(true);
    const QStandardItemModel& model = *dialog->LocationModel();
    const QModelIndexList found =
        model.match(model.index(0, 0), Qt::DisplayRole, kDoor, 1, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    dialog->Selector()->SetCurrentModelIndex(found.front());
    dialog->ConfirmButton()->click();
}

TEST_F(TaskWindowCamera, ALiveViewStartsOnlyWithTheRightToWatchTheCamera)
{
    CPermissionManager::Instance()->deny(Right::LiveView, cameraGuid());
    EXPECT_FALSE(window->StartLiveView(cameraGuid(), ovixzentor::Stream::SubStream, false));
    EXPECT_EQ(tip(), "TheUserHasNoPermission");
    EXPECT_EQ(window->GetLiveViewController()->GetPreviewCamera(), nullptr);

    CPermissionManager::Instance()->grantAll();
    playCamera();
    EXPECT_EQ(window->GetLiveViewController()->GetPreviewCamera(), &camera());
    EXPECT_TRUE(tip().isEmpty());
}

// The span searched is the one before the moment, and the playback starts at its beginning, not as far again before.
TEST_F(TaskWindowCamera, AnInstantPlaybackAtAMomentPlaysFromTheBeginningOfItsSpan)
{
    constexpr int kSeconds = 180;
    const QDateTime moment = QDateTime::currentDateTime().addSecs(-600);
    window->DoInstantPlayback(&camera(), kSeconds, moment);
    ASSERT_TRUE(test::waitUntil([&] { return playsBack(); }));
    const std::time_t begin = moment.toSecsSinceEpoch() - kSeconds;
    EXPECT_TRUE(test::waitUntil([&] { return offBy(begin) <= kToleranceSeconds; }))
        << "plays at " << display()->GetInstantController()->GetOSDTime() << ", not " << begin;
}

// What a host's playback plug-in could say is playable.
class PlayableSpan : public CLiveViewPlaybackPlugin {
public:
    std::int64_t GetPlayableStart() const override { return reference - 3600; }
    std::int64_t GetPlayableEnd() const override { return reference + 60; }
    std::int64_t GetPlaybackReferenceTime() const override { return reference; }

    std::int64_t reference = std::time(nullptr) - 900;
};

TEST_F(TaskWindowCamera, AnInstantPlaybackGoesBackFromThePlugInsMomentRatherThanTheDevicesClock)
{
    PlayableSpan span;
    window = make(true, &span);
    window->setGeometry(100, 100, 402, 300);
    window->show();
    window->StartInstantPlayback(&camera(), 60);
    ASSERT_TRUE(test::waitUntil([&] { return playsBack(); }));
    EXPECT_TRUE(test::waitUntil([&] { return offBy(span.reference - 60) <= kToleranceSeconds; }))
        << "plays at " << display()->GetInstantController()->GetOSDTime() << ", not " << span.reference - 60;
    window->ClearPlugins();
}

TEST_F(TaskWindowCamera, AnInstantPlaybackThatMayNotPlayShowsNothing)
{
    const struct {
        const char* camera;
        bool denied;
        const char* tip;
    } cases[] = {
        {"Zero Channel", false, ""},
        {"Main Gate", true, "TheUserHasNoPermission"},
    };
    for (const auto& row : cases) {
        if (row.denied)
            CPermissionManager::Instance()->deny(Right::Playback, cameraGuid(row.camera));
        window->StartInstantPlayback(&camera(row.camera), 180);
        test::settle();
        EXPECT_FALSE(playsBack()) << row.camera;
        EXPECT_EQ(tip(), row.tip) << row.camera;
        CPermissionManager::Instance()->grantAll();
    }
}

// The records are not on the camera, so a camera that does not answer for its clock is played back by this machine's.
TEST_F(TaskWindowCamera, AnInstantPlaybackOfACameraThatDoesNotAnswerGoesBackFromThisMachinesClock)
{
    playCamera();
    site.device("Main Gate").clock().failWith(Bedrock::Error::kDeviceOffline);
    window->StartInstantPlayback(&camera(), 60);
    const std::time_t pcNow = std::time(nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return playsBack(); }));
    EXPECT_TRUE(test::waitUntil([&] { return offBy(pcNow - 60) <= kToleranceSeconds; }))
        << "plays at " << display()->GetInstantController()->GetOSDTime() << ", not " << pcNow - 60;
    EXPECT_THAT(notices.shown(), testing::Not(testing::Contains("DeviceOfflineOrConnectionTimeout")));
}

// The prompt for the live stream's key goes once the records show; while it waits, a right click opens no menu, also
// over the task's picture.
TEST_F(TaskWindowCamera, TheStreamKeyPromptLeavesForThePlaybackAndKeepsTheMenuShut)
{
    playCamera();
    window->ShowStreamKeyWindow(true, &camera());
    ASSERT_TRUE(test::waitUntil([&] { return keyPrompt()->isVisible(); }));
    window->StartInstantPlayback(&camera(), 60);
    ASSERT_TRUE(test::waitUntil([&] { return playsBack(); }));
    EXPECT_FALSE(keyPrompt()->isVisible());
    EXPECT_TRUE(rightClickOpensMenu());

    playTask();
    ASSERT_TRUE(rightClickOpensMenu());
    window->ShowStreamKeyWindow(true, &camera());
    ASSERT_TRUE(keyPrompt()->isVisible());
    EXPECT_FALSE(rightClickOpensMenu());
}

// A playback that the owner asked for plays on without the live view; one picked in the live view's menu goes with it.
TEST_F(TaskWindowCamera, StoppingTheLiveViewEndsOnlyThePlaybackOfItsMenu)
{
    playCamera();
    chooseSecondsBack("3m");
    ASSERT_TRUE(test::waitUntil([&] { return playsBack(); }));
    window->StopLiveView();
    EXPECT_FALSE(playsBack());
    EXPECT_EQ(window->GetLiveViewController()->GetPreviewCamera(), nullptr);

    playCamera();
    window->StartInstantPlayback(&camera(), 180);
    ASSERT_TRUE(test::waitUntil([&] { return playsBack(); }));
    window->StopLiveView();
    EXPECT_TRUE(playsBack());
    EXPECT_EQ(window->GetLiveViewController()->GetPreviewCamera(), nullptr);
}

TEST_F(TaskWindowCamera, StoppingTheCamerasLiveViewLeavesTheTasksPicture)
{
    playTask();
    window->StopLiveView();
    EXPECT_EQ(window->GetPreviewTask(), &task());
}

// The link is written where the door commands read it, so the next command goes to the door just linked.
TEST_F(TaskWindowCamera, ADoorLinkedInTheMenuOpensByTheDoorCommand)
{
    playCamera();
    QTimer::singleShot(0, chooseTheDoor);
    action(Menu::ActionAccessControlPoint)->trigger();
    EXPECT_EQ(awaitNotice(), "Saved");
    const ovixzentor::CameraDoorInfo door = camera().getDoorInfo();
    EXPECT_EQ(door.doorGroupGuid, accessGuid());
    EXPECT_EQ(door.doorGuid, pointGuid());

    const QString prefix = QString("AccessControlPointsInTheGroup%1%2 OpenDoor").arg(kAccess, kDoor);
    notices.clear();
    action(Menu::ActionOpenDoor)->trigger();
    EXPECT_EQ(awaitNotice(), prefix + " Succeed");
    EXPECT_THAT(access().doors().state().doorRequests,
                testing::ElementsAre(R"({"cmd":"OPEN","guidList":[")" + pointGuid() + R"("]})"));

    access().doors().adjust([](devices::Doors& d) { d.silent = true; });
    notices.clear();
    action(Menu::ActionOpenDoor)->trigger();
    const QString failed = awaitNotice();
    EXPECT_TRUE(failed.startsWith(prefix + " OperationFailed")) << failed.toStdString();
}

// The stream entries count on from the sixth stream past a type that no stream has.
TEST_F(TaskWindowCamera, TheMenuMarksTheStreamThatTheCameraIsSetTo)
{
    const auto marked = [this] {
        QStringList checked;
        for (const QAction* entry : action(Menu::ActionStreamType)->menu()->actions()) {
            if (entry->isChecked())
                checked << entry->text();
        }
        return checked.join(' ');
    };
    playCamera();
    const std::pair<int, const char*> cases[] = {
        {ovixzentor::Stream::SixthStream, "SixthStream"},
        {ovixzentor::Stream::SeventhStream, "SeventhStream"},
        {ovixzentor::Stream::TenthStream, "TenthStream"},
    };
    for (const auto& [type, name] : cases) {
        ASSERT_TRUE(camera().setStreamType(type));
        openMenu();
        EXPECT_EQ(marked(), name);
    }
}

TEST(TaskWindowPanoramicView, StepsGrowWithTheSpeedUpToTheFastest)
{
    const struct {
        int mode;
        int level;
        float step;
    } cases[] = {
        {0, 1, 0.005F}, {0, 7, 0.011F}, {1, 1, 0.0075F}, {1, 7, 0.0375F}, {2, 3, 0.00195F},
        {2, 0, 0},      {2, 8, 0},      {1, -1, 0},      {3, 1, 0},
    };
    for (const auto& row : cases)
        EXPECT_FLOAT_EQ(CStreamPlayWindowWithTask::ScaleCondoraSpeed(row.mode, row.level), row.step)
            << row.mode << " " << row.level;
}

} // namespace
