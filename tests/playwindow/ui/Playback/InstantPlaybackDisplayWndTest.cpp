// The instant playback surface of a live window over the simulated recorders: starting, what it tells the window,
// and the entries of its menu.
#include "../../controller/Playback/PlaybackFixture.h"

#include <playwindow/controller/Playback/InstantPlaybackController.h>
#include <playwindow/ui/Playback/InstantPlaybackDisplayWnd.h>
#include <site/SiteDescription.h>

using namespace testing;
using OvixPlayWindow::CInstantPlaybackDisplayWnd;
using Surface = OvixPlayWindow::CInstantPlaybackDisplayWnd;
namespace Right = ScreenModelKit::Right;

namespace {

class InstantSurface : public PlaybackFixture {
protected:
    InstantSurface()
    {
        QList<Action> every;
        for (int number = Action::ActionReversePlay; number <= Action::ActionPrivacy; ++number)
            every.append(static_cast<Action>(number));
        menu.InitMenu(every);
        window.resize(820, 620);
        surface->resize(800, 600);
        window.show();
    }

    ~InstantSurface() override { delete surface; }

    /// Two hours back, from two minutes ago.
    [[nodiscard]] bool play()
    {
        QSignalSpy started(surface, &Surface::SignalPlaybackStarted);
        const std::time_t now = std::time(nullptr);
        return surface->StartInstantPlayback(&gate, now - 7200, now, now - 120)
               && test::waitUntil([&] { return !started.isEmpty(); });
    }

    void pick(Action action, const QDateTime& time = {})
    {
        OvixPlayWindow::PlaybackMenuParam param;
        param.eActionType = action;
        param.dtTime = time;
        emit menu.SignalPlaybackMenuTriggered(param);
    }

    OvixPlayWindow::CBaseCameraPlaybackController& controller() { return *surface->GetInstantController(); }

    QWidget window;
    OvixPlayWindow::CPlaybackMenuManager menu{&window};
    CInstantPlaybackDisplayWnd* surface = new CInstantPlaybackDisplayWnd(&menu, &window);
};

TEST_F(InstantSurface, PlaysTheCamerasRecordsAndTellsTheWindow)
{
    QSignalSpy failed(surface, &Surface::SignalStartPlaybackFailed);
    QSignalSpy speed(surface, &Surface::SignalPlaySpeedChanged);
    QSignalSpy recording(surface, &Surface::SignalRecordChanged);
    QSignalSpy stopped(surface, &Surface::SignalPlaybackStopped);
    ASSERT_TRUE(play());
    EXPECT_TRUE(surface->IsSequencePlaybacking());
    EXPECT_EQ(controller().GetPlayWnd(), surface) << "the surface is the player's window";
    unsigned width = 0;
    unsigned height = 0;
    EXPECT_TRUE(test::waitUntil([&] { return surface->GetPictureSize(width, height) && width > 0; }));
    EXPECT_GT(height, 0u);
    EXPECT_EQ(surface->GetPlaybackSpeed(), 0);

    const auto heard = [](const QSignalSpy& spy, const QVariant& value) {
        return std::any_of(spy.begin(), spy.end(), [&](const QList<QVariant>& call) { return call.at(0) == value; });
    };
    pick(Action::ActionFastForward);
    EXPECT_TRUE(test::waitUntil([&] { return heard(speed, 1); }));
    EXPECT_EQ(surface->GetPlaybackSpeed(), 1);

    recording.clear();
    EXPECT_TRUE(surface->TriggerPlaybackAction(Action::ActionClip));
    EXPECT_TRUE(test::waitUntil([&] { return surface->IsClips() && heard(recording, true); }));
    EXPECT_TRUE(surface->TriggerPlaybackAction(Action::ActionClip));
    EXPECT_TRUE(test::waitUntil([&] { return !surface->IsClips() && !recording.last().at(0).toBool(); }));
    EXPECT_TRUE(surface->TriggerPlaybackAction(Action::ActionPause)) << "the menu's, not the toolbar's";

    surface->StopInstantPlayback();
    EXPECT_FALSE(surface->IsSequencePlaybacking());
    EXPECT_TRUE(test::waitUntil([&] { return !stopped.isEmpty(); }));
    EXPECT_THAT(failed, IsEmpty());
}

TEST_F(InstantSurface, AStartThatCannotBeginIsAFailure)
{
    QSignalSpy failed(surface, &Surface::SignalStartPlaybackFailed);
    const std::time_t now = std::time(nullptr);
    EXPECT_FALSE(surface->StartInstantPlaybackByTimes(&gate, {}, now - 30)) << "a camera without a span";
    EXPECT_EQ(failed.size(), 1);
    EXPECT_FALSE(surface->StartInstantPlayback(nullptr, now - 7200, now, now - 30));
    EXPECT_GE(failed.size(), 2);

    failed.clear();
    site.device("Gate").features(gate.getChannelNo())->records.failWith(Bedrock::Error::kDeviceOffline);
    surface->StartInstantPlayback(&gate, now - 7200, now, now - 30);
    EXPECT_TRUE(test::waitUntil([&] { return !failed.isEmpty(); })) << "the failed search reaches the window";
    EXPECT_FALSE(surface->IsSequencePlaybacking());
}

TEST_F(InstantSurface, PlaysTheSpansOfACamerasRecordsFromTheFirstToTheLast)
{
    QSignalSpy started(surface, &Surface::SignalPlaybackStarted);
    const QDateTime now = QDateTime::currentDateTime();
    const std::vector<OvixPlayWindow::PlaybackTimeRange> spans{{now.addSecs(-3600), now.addSecs(-3000)},
                                                               {now.addSecs(-600), now}};
    ASSERT_TRUE(surface->StartInstantPlaybackByTimes(&gate, spans, now.addSecs(-1800).toSecsSinceEpoch()));
    ASSERT_TRUE(test::waitUntil([&] { return !started.isEmpty(); }));
    std::time_t begin = 0;
    std::time_t end = 0;
    surface->GetInstantController()->GetFilesTimeRange(begin, end);
    EXPECT_LE(begin, now.addSecs(-3600).toSecsSinceEpoch() + 60);
    EXPECT_GE(end, now.addSecs(-600).toSecsSinceEpoch());
    EXPECT_TRUE(test::waitUntil([&] { return controller().GetOSDTime() >= now.addSecs(-1800).toSecsSinceEpoch(); }));
}

TEST_F(InstantSurface, MayGoWhileItPlays)
{
    ASSERT_TRUE(play());
    delete std::exchange(surface, nullptr);
    test::settle();
    EXPECT_FALSE(notices.saw("PlaybackFailed"));
}

TEST(InstantSurfaceSound, TellsTheWindowOfTheSoundAndItsVolume)
{
    // Its main gate is filmed with its sound.
    test::Site site{host::demonstrationSite()};
    InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
    QWidget window;
    OvixPlayWindow::CPlaybackMenuManager menu{&window};
    auto surface = std::make_unique<CInstantPlaybackDisplayWnd>(&menu, &window);
    window.show();
    QSignalSpy started(surface.get(), &Surface::SignalPlaybackStarted);
    QSignalSpy sound(surface.get(), &Surface::SignalSoundChanged);
    QSignalSpy volume(surface.get(), &Surface::SignalSoundValueChanged);
    const std::time_t now = std::time(nullptr);
    ASSERT_TRUE(surface->StartInstantPlayback(&site.camera("Main Gate"), now - 7200, now, now - 600));
    ASSERT_TRUE(test::waitUntil([&] { return !started.isEmpty(); }));
    // The sound can be opened once its first packet has come.
    ASSERT_TRUE(test::waitUntil([&] { return surface->OpenSound(); }));
    ASSERT_TRUE(test::waitUntil([&] { return !sound.isEmpty(); }));
    EXPECT_TRUE(sound.last().at(0).toBool());
    EXPECT_TRUE(surface->IsOpenSound());

    ASSERT_TRUE(surface->SetVolume(0x4000));
    ASSERT_TRUE(test::waitUntil([&] { return !volume.isEmpty(); }));
    EXPECT_EQ(volume.last().at(0).toUInt(), surface->GetVolume()) << "the volume of the moment";

    surface->CloseSound();
    ASSERT_TRUE(test::waitUntil([&] { return !sound.last().at(0).toBool(); }));
    EXPECT_FALSE(surface->IsOpenSound());
    surface.reset();
    UninitPlayWindowLogical();
}

} // namespace
