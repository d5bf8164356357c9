// The instant playback surface of a live window over the simulated recorders: starting, what it tells the window,
// and the entries of its menu.
#include "../../controller/Playback/PlaybackFixture.h"

#include "../../controller/Download/DownloadFixture.h"
#include "DrawingSupport.h"

#include <ScreenModelKit/SendEmailDlg.h>
#include <devices/AudioInputs.h>
#include <playwindow/controller/Download/DownloadInterface.h>
#include <playwindow/controller/Playback/InstantPlaybackController.h>
#include <playwindow/ui/Playback/AbstractDrawDelegate.h>
#include <playwindow/ui/Playback/ConvertPlaybackMenuWidget.h>
#include <playwindow/ui/Playback/DigitalZoomDelegate.h>
#include <playwindow/ui/Playback/InstantPlaybackDisplayWnd.h>
#include <playwindow/ui/Playback/PlaybackEditTag.h>
#include <playwindow/ui/Snapshot/CustomCaptureDialog.h>
#include <site/SiteDescription.h>
#include <support/ModalBoxes.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <QToolTip>

#include <cstring>
#include <filesystem>

using namespace testing;
using OvixPlayWindow::CInstantPlaybackDisplayWnd;
using Surface = OvixPlayWindow::CInstantPlaybackDisplayWnd;
using OvixPlayWindow::CAbstractDrawDelegate;
namespace Right = ScreenModelKit::Right;

namespace {

// Fixture for the tests on the "Gate" camera and base of the audio one. The constructor body fills
// the menu, sizes the surface and shows the window; a test then calls play() to start, pick() to
// act as the menu does, and controller() or a signal spy to see the outcome. Most outcomes arrive
// through the event loop, so they are polled with test::waitUntil instead of being read at once.
class InstantSurface : public PlaybackFixture {
protected:
    InstantSurface() { setUp(); }
    // Lets a derived fixture bring its own site. The description has to go to the base at
    // construction, and both constructors then share setUp().
    explicit InstantSurface(const host::SiteDescription& description) : PlaybackFixture(description) { setUp(); }

    void setUp()
    {
        QList<Action> every;
        // Walks the actions by number, so every value from ActionReversePlay to ActionPrivacy goes
        // into the menu. An action declared outside these two bounds would not be in it, and
        // pick() or GetAction() on it would no longer match a prepared menu.
        for (int number = Action::ActionReversePlay; number <= Action::ActionPrivacy; ++number)
            every.append(static_cast<Action>(number));
        menu.InitMenu(every);
        window.resize(820, 620);
        // The tests compute their mouse points and pixel positions from exactly 800x600: x = 200
        // is a quarter of the width and y = 150 a quarter of the height. Another size here would
        // change the expected zoom regions and the place where the wave's background is sampled.
        surface->resize(800, 600);
        window.show();
    }

    // Runs before the members are destroyed, so the surface goes while the menu and the window it
    // was built with still exist. Deleting it also takes it off its parent window, which then does
    // not delete it again. A test that has deleted the surface itself must leave the pointer null,
    // which makes this a no-op.
    ~InstantSurface() override { delete surface; }

    /// Two hours back, from two minutes ago.
    [[nodiscard]] bool play()
    {
        // Made before the start, so a signal emitted during the call itself is counted too. Being
        // local, it cannot be satisfied by the start of an earlier play() in the same test.
        QSignalSpy started(surface, &Surface::SignalPlaybackStarted);
        // Each playback of a test searches the same span, so that a record does not leave it or come into it.
        const std::time_t now = m_startedAt;
        // The span is 7200 s long and the picture starts 120 s before its end, which leaves the
        // tests some two minutes to play forward. The result is false both when the start is
        // refused and when the signal does not come in time.
        return surface->StartInstantPlayback(&gate, now - 7200, now, now - 120)
               && test::waitUntil([&] { return !started.isEmpty(); });
    }

    // Goes through the menu's own signal instead of calling the surface, so the connection between
    // the two is tested as well. The time stays a null QDateTime except for an action that needs
    // one, such as ActionPrecisePositioning.
    void pick(Action action, const QDateTime& time = {})
    {
        OvixPlayWindow::PlaybackMenuParam param;
        param.eActionType = action;
        param.dtTime = time;
        emit menu.SignalPlaybackMenuTriggered(param);
    }

    // Dereferences without a check, so the surface must still exist and have its controller.
    OvixPlayWindow::CBaseCameraPlaybackController& controller() { return *surface->GetInstantController(); }

    QWidget window;
    OvixPlayWindow::CPlaybackMenuManager menu{&window};
    // Has to stay below window and menu: members are initialised in the order of their
    // declaration, and this initialiser passes the addresses of both. The window is its Qt parent,
    // but the destructor above deletes it first.
    CInstantPlaybackDisplayWnd* surface = new CInstantPlaybackDisplayWnd(&menu, &window);
    // Read once per test, so a second play() asks for the same span as the first, and tests can
    // place their own spans relative to it.
    const std::time_t m_startedAt = std::time(nullptr);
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

    // Looks through all the calls and not just the last one, because further reports may follow
    // the awaited one before the condition is polled again. It compares the first argument of the
    // signal.
    const auto heard = [](const QSignalSpy& spy, const QVariant& value) {
        return std::any_of(spy.begin(), spy.end(), [&](const QList<QVariant>& call) { return call.at(0) == value; });
    };
    pick(Action::ActionFastForward);
    EXPECT_TRUE(test::waitUntil([&] { return heard(speed, 1); }));
    // Speeds are steps around normal play: 0 is normal and one fast forward gives 1. One slow
    // forward from normal gives -1, as the test of the menu's entries shows.
    EXPECT_EQ(surface->GetPlaybackSpeed(), 1);

    // Drops the reports made while the playback started, so that the next wait can be met only by
    // the clip.
    recording.clear();
    // The same action starts and ends a clip. The wait between the two calls matters: the second
    // one is a stop only when the first has taken effect. State and signal are both required,
    // since the window follows the signal.
    EXPECT_TRUE(surface->TriggerPlaybackAction(Action::ActionClip));
    EXPECT_TRUE(test::waitUntil([&] { return surface->IsClips() && heard(recording, true); }));
    EXPECT_TRUE(surface->TriggerPlaybackAction(Action::ActionClip));
    EXPECT_TRUE(test::waitUntil([&] { return !surface->IsClips() && !recording.last().at(0).toBool(); }));
    EXPECT_TRUE(surface->TriggerPlaybackAction(Action::ActionPause)) << "the menu's, not the toolbar's";

    surface->StopInstantPlayback();
    // Read without a wait, so the state has to change within StopInstantPlayback(); the signal
    // that tells the window may come later and is awaited.
    EXPECT_FALSE(surface->IsSequencePlaybacking());
    EXPECT_TRUE(test::waitUntil([&] { return !stopped.isEmpty(); }));
    EXPECT_THAT(failed, IsEmpty());
}

// Covers two ways to fail. An empty list of spans or a null camera is refused within the call,
// with a false result and a signal. A recorder that fails its search is noticed later, so there
// the return value is ignored and the signal is what counts.
TEST_F(InstantSurface, AStartThatCannotBeginIsAFailure)
{
    QSignalSpy failed(surface, &Surface::SignalStartPlaybackFailed);
    const std::time_t now = std::time(nullptr);
    EXPECT_FALSE(surface->StartInstantPlaybackByTimes(&gate, {}, now - 30)) << "a camera without a span";
    EXPECT_EQ(failed.size(), 1);
    EXPECT_FALSE(surface->StartInstantPlayback(nullptr, now - 7200, now, now - 30));
    EXPECT_GE(failed.size(), 2);

    // Without this the two refusals above would already satisfy the wait for the failed search.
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
    // The start time, 1800 s back, lies in the gap between the spans, which ends the first one
    // 3000 s back and begins the second 600 s back. The start must be accepted all the same, and
    // the clock must then show a time no earlier than the one asked for.
    ASSERT_TRUE(surface->StartInstantPlaybackByTimes(&gate, spans, now.addSecs(-1800).toSecsSinceEpoch()));
    ASSERT_TRUE(test::waitUntil([&] { return !started.isEmpty(); }));
    std::time_t begin = 0;
    std::time_t end = 0;
    surface->GetInstantController()->GetFilesTimeRange(begin, end);
    // The bounds are loose on purpose of the check: the first record may begin up to 60 s after
    // the first span does, and the last need only reach the beginning of the second span.
    EXPECT_LE(begin, now.addSecs(-3600).toSecsSinceEpoch() + 60);
    EXPECT_GE(end, now.addSecs(-600).toSecsSinceEpoch());
    EXPECT_TRUE(test::waitUntil([&] { return controller().GetOSDTime() >= now.addSecs(-1800).toSecsSinceEpoch(); }));
}

/// How many pixels of the wave's colour the column holds.
int barLength(const QImage& picture, int x)
{
    // Counts exact matches of this colour over the full height, so a blended or scaled pixel does
    // not count. The matches need not be adjacent: a bar gives its length, a dot gives 1 and an
    // empty column gives 0.
    const QColor bar(0xf4, 0x25, 0x2c);
    int length = 0;
    for (int y = 0; y < picture.height(); ++y)
        length += picture.pixelColor(x, y) == bar ? 1 : 0;
    return length;
}

/// The gate and the microphone at the reception desk, which hears speech.
host::SiteDescription withReceptionDesk()
{
    host::SiteDescription description;
    description.groups.push_back({"Yard", {}});
    description.groups.back().cameras.emplace_back().name = "Gate";
    // Takes the channel from the demonstration inputs so that the desk has their settings. Should
    // no input bear this name, the group is left without one and the test that looks the desk up
    // has nothing to play.
    for (const devices::DemonstrationAudioInput& input : devices::demonstrationAudioInputs()) {
        if (input.channel.name == "Reception Desk")
            description.groups.back().audioInputs.push_back(input.channel);
    }
    return description;
}

class AudioInputSurface : public InstantSurface {
protected:
    AudioInputSurface() : InstantSurface(withReceptionDesk()) {}
};

TEST_F(AudioInputSurface, PlaysTheSpeechThatItKeptAndDrawsItsWave)
{
    host::CAudioInput& desk = site.audioInput("Reception Desk");
    QSignalSpy started(surface, &Surface::SignalPlaybackStarted);
    QSignalSpy failed(surface, &Surface::SignalStartPlaybackFailed);
    QSignalSpy sound(surface, &Surface::SignalSoundChanged);
    QSignalSpy speed(surface, &Surface::SignalPlaySpeedChanged);
    const QDateTime now = QDateTime::fromSecsSinceEpoch(m_startedAt);
    const std::vector<OvixPlayWindow::PlaybackTimeRange> spans{{now.addSecs(-900), now.addSecs(-600)},
                                                               {now.addSecs(-300), now.addSecs(-120)}};
    // 20 s into the first span, which runs from 900 to 600 s back. The spans and this time all
    // come from m_startedAt, so they keep their distances however long the set-up took.
    const std::time_t from = now.addSecs(-880).toSecsSinceEpoch();
    ASSERT_TRUE(surface->StartInstantPlaybackByTimes(&desk, spans, from));
    ASSERT_TRUE(test::waitUntil([&] { return !started.isEmpty(); }));
    EXPECT_TRUE(controller().IsAudioChannel());
    EXPECT_EQ(controller().GetPlayWnd(), surface);

    std::vector<ReplayCore::CPlaybackFile*> files;
    surface->GetInstantController()->GetPlaybackFiles(files);
    // Must be an ASSERT, since the loop below indexes spans with the position of the file. One
    // file is expected for each span, in the same order and with exactly its two ends.
    ASSERT_EQ(files.size(), spans.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_NE(dynamic_cast<ReplayCore::CAudioContinuousFile*>(files[i]), nullptr);
        EXPECT_EQ(files[i]->GetIndex(), static_cast<int>(i));
        EXPECT_EQ(files[i]->GetFileKind(), ReplayCore::DVRContinuousKind);
        EXPECT_EQ(files[i]->GetFileBegTime(), spans[i].dtBegin.toSecsSinceEpoch());
        EXPECT_EQ(files[i]->GetFileEndTime(), spans[i].dtEnd.toSecsSinceEpoch());
    }
    EXPECT_TRUE(test::waitUntil([&] { return controller().GetOSDTime() >= from; }));

    // The wave is the picture: bars as long as the voice is loud, and a dot on the line while the speaker pauses
    // between phrases, which only the sound of speech has.
    const CAbstractDrawDelegate* wave = surface->GetDrawDelegate(CAbstractDrawDelegate::AudioLevel);
    // The pointer is used again after the playback has stopped, so the delegate has to outlive the
    // playback and merely close with it.
    ASSERT_NE(wave, nullptr);
    EXPECT_TRUE(wave->IsOpened());
    const QColor background(0x19, 0x1c, 0x1f);
    // Grabs the surface again and again until one picture holds the whole pattern. The counters
    // live outside the polled condition and are reset in each round, so that after a timeout they
    // describe the last picture alone.
    const auto drawsTheWave = [&] {
        int loud = 0;
        int pauses = 0;
        QColor corner;
        QSize grabbed;
        const bool drawn = test::waitUntil([&] {
            const QImage picture = surface->grab().toImage();
            loud = 0;
            pauses = 0;
            // Bars stand three pixels apart, so x = 0, 3, ... 687 visits 230 of them. A column
            // with at least 40 matching pixels is loud. A pause is a column with a single one
            // whose right neighbour has none, which tells a dot from a continuous line.
            for (int x = 0; x < 690; x += 3) {
                const int length = barLength(picture, x);
                loud += length >= 40 ? 1 : 0;
                pauses += length == 1 && barLength(picture, x + 1) == 0 ? 1 : 0;
            }
            corner = picture.pixelColor(795, 5);
            grabbed = picture.size();
            return loud >= 10 && pauses >= 4 && corner == background;
        });
        // Returns an AssertionResult instead of a bool, so a failed EXPECT_TRUE prints what was
        // last measured and how many seconds the playback had advanced from its start.
        return drawn ? testing::AssertionSuccess()
                     : testing::AssertionFailure()
                           << "last seen: " << loud << " loud bars, " << pauses << " pauses, "
                           << corner.name().toStdString() << " at the top right of " << grabbed.width() << "x"
                           << grabbed.height() << ", the playback at " << controller().GetOSDTime() - from << " s";
    };
    EXPECT_TRUE(drawsTheWave());

    // A pause holds the wave, and the playback that goes on draws it on.
    pick(Action::ActionPause);
    // The pause has to be in effect before the same action is picked again, because the entry
    // toggles and the second pick is meant to resume.
    EXPECT_TRUE(test::waitUntil([&] { return controller().IsPause(); }));
    pick(Action::ActionPause);
    EXPECT_TRUE(test::waitUntil([&] { return !controller().IsPause(); }));
    EXPECT_TRUE(drawsTheWave()) << "after a pause";

    // Heard also on the loudspeaker, when the operator opens it.
    EXPECT_TRUE(surface->OpenSound());
    EXPECT_TRUE(test::waitUntil([&] { return !sound.isEmpty() && sound.last().at(0).toBool(); }));
    EXPECT_TRUE(surface->IsOpenSound());

    pick(Action::ActionFastForward);
    EXPECT_TRUE(test::waitUntil([&] { return !speed.isEmpty() && surface->GetPlaybackSpeed() == 1; }));
    // Paused before the seek so that the clock stands still. That is why the time can be compared
    // for equality below, where a running playback would need a tolerance.
    pick(Action::ActionPause);
    EXPECT_TRUE(test::waitUntil([&] { return controller().IsPause(); }));
    // 200 s back is 100 s into the second span, which runs from 300 to 120 s back, while the
    // playback began in the first. The seek therefore crosses the gap between the two files.
    const std::time_t sought = now.addSecs(-200).toSecsSinceEpoch();
    EXPECT_TRUE(surface->SetPlaybackTime(sought));
    EXPECT_TRUE(test::waitUntil([&] { return controller().GetOSDTime() == sought; })) << "in the second span";

    surface->StopInstantPlayback();
    EXPECT_FALSE(surface->IsSequencePlaybacking());
    EXPECT_TRUE(test::waitUntil([&] { return !wave->IsOpened(); }));
    EXPECT_THAT(failed, IsEmpty());
}

TEST_F(InstantSurface, MayGoWhileItPlays)
{
    ASSERT_TRUE(play());
    // The exchange leaves null behind, so the fixture's destructor does not delete the surface a
    // second time. Settling afterwards lets reports that were already under way arrive with no
    // surface to receive them, and none may turn into a failure notice.
    delete std::exchange(surface, nullptr);
    test::settle();
    EXPECT_FALSE(notices.saw("PlaybackFailed"));
}

TEST_F(InstantSurface, TheMenusEntriesDriveThePlayback)
{
    ASSERT_TRUE(play());
    OvixPlayWindow::CBaseCameraPlaybackController& c = controller();
    const auto settled = [&](auto condition) { return test::waitUntil(condition); };
    // kNoTime stands until a picture has given the clock a time. The target is computed from the
    // clock, so going on without one would make it meaningless.
    ASSERT_TRUE(settled([&] { return c.GetOSDTime() != ReplayCore::CBasePlayback::kNoTime; }));
    // Ahead, into the records that the player has fetched already.
    const QDateTime target = QDateTime::fromSecsSinceEpoch(c.GetOSDTime() + 40);
    pick(Action::ActionPrecisePositioning, target);
    // The playback keeps running while the condition is polled, so the clock may have passed the
    // target; two seconds either way are allowed.
    EXPECT_TRUE(settled([&] { return std::abs(c.GetOSDTime() - target.toSecsSinceEpoch()) <= 2; }))
        << "without windows in step, this window seeks";

    pick(Action::ActionPause);
    EXPECT_TRUE(settled([&] { return c.IsPause(); }));
    pick(Action::ActionPause);
    EXPECT_TRUE(settled([&] { return !c.IsPause(); })) << "the entry toggles";

    pick(Action::ActionSingleFrame);
    EXPECT_TRUE(settled([&] { return c.IsFrame(); }));
    pick(Action::ActionPlay);
    EXPECT_TRUE(settled([&] { return !c.IsFrame() && c.IsSequencePlaybacking(); })) << "back to normal play";

    pick(Action::ActionSlowForward);
    EXPECT_TRUE(settled([&] { return c.GetPlaybackSpeed() == -1; }));

    pick(Action::ActionReversePlay);
    // The operator picks Play again once the reverse playback has its records.
    EXPECT_TRUE(settled([&] {
        // Being in reverse is not enough to go on. The menu must offer Play again, no abort may be
        // pending and the clock must show a time; picking Play earlier would test the change-over
        // and not the return from a running reverse playback.
        return c.IsReversePlaybacking() && menu.IsActionEnabled(Action::ActionPlay) && !c.IsAbortToPlayback()
               && c.GetOSDTime() != ReplayCore::CBasePlayback::kNoTime;
    })) << "reverse from the picture's time";
    pick(Action::ActionPlay);
    EXPECT_TRUE(settled([&] { return c.IsSequencePlaybacking() && menu.IsActionEnabled(Action::ActionPause); }))
        << "forward again";

    pick(Action::ActionStop);
    // Waits for the menu as well as the player, since the next pick stands for an operator who can
    // choose only an enabled entry.
    EXPECT_TRUE(settled([&] { return !c.IsPlaybacking() && menu.IsActionEnabled(Action::ActionPlay); }));
    pick(Action::ActionPlay);
    EXPECT_TRUE(settled([&] { return c.IsSequencePlaybacking(); })) << "a stopped playback starts again";
}

TEST_F(InstantSurface, TheTranscodingFormPlaysTheRecordsSmallerAndPlayGoesBackToThem)
{
    ASSERT_TRUE(play());
    OvixPlayWindow::CBaseCameraPlaybackController& c = controller();
    ASSERT_TRUE(test::waitUntil([&] { return c.GetOSDTime() != ReplayCore::CBasePlayback::kNoTime; }));
    // Asks the controller for its playback at every call instead of keeping the pointer, so it
    // follows whatever playback is current after the switch to transcoding and back. It gives 0
    // while no picture size is known.
    const auto pictureWidth = [&] {
        unsigned width = 0;
        unsigned height = 0;
        return c.GetPlayback()->GetPictureSize(width, height) ? width : 0;
    };
    EXPECT_EQ(pictureWidth(), 640U);

    // The form under the entry: QCIF, with the first bit rate and every picture.
    auto* form = menu.findChild<OvixPlayWindow::CConvertPlaybackMenuWidget*>();
    ASSERT_NE(form, nullptr);
    auto* resolutions = form->findChild<QComboBox*>("m_pComboResolution");
    ASSERT_NE(resolutions, nullptr);
    // findText gives -1 for a missing entry, which would clear the selection. The width of 176
    // expected below is that of QCIF, against 640 for the records themselves.
    resolutions->setCurrentIndex(resolutions->findText("QCIF"));
    auto* start = form->findChild<QAbstractButton*>("m_pBtnPlayback");
    ASSERT_NE(start, nullptr);
    const std::time_t before = c.GetOSDTime();
    // Made after play() has returned, so only the start of the transcoded playback can fill it,
    // and before the click, so that start is not missed.
    QSignalSpy started(surface, &Surface::SignalPlaybackStarted);
    start->click();
    EXPECT_TRUE(test::waitUntil([&] { return !started.isEmpty(); }));
    EXPECT_TRUE(c.IsConvertPlaybacking());
    EXPECT_EQ(pictureWidth(), 176U);
    EXPECT_LE(std::abs(c.GetOSDTime() - before), 3) << "from the picture's time";

    pick(Action::ActionPlay);
    EXPECT_TRUE(test::waitUntil([&] { return !c.IsConvertPlaybacking() && pictureWidth() == 640; }));
}

TEST_F(InstantSurface, ZoomsIntoTheDraggedPartUntilStopped)
{
    ASSERT_TRUE(play());
    auto* zoom = qobject_cast<OvixPlayWindow::CDigitalZoomDelegate*>(
        surface->GetDrawDelegate(OvixPlayWindow::CAbstractDrawDelegate::DigitalZoom));
    ASSERT_NE(zoom, nullptr);
    QSignalSpy region(zoom, &OvixPlayWindow::CDigitalZoomDelegate::SignalDigitalZoomRegion);
    QAction* entry = menu.GetAction(Action::ActionDigitalZoom);
    ASSERT_NE(entry, nullptr);

    pick(Action::ActionDigitalZoom);
    EXPECT_TRUE(surface->IsDrawDelegateActive(OvixPlayWindow::CAbstractDrawDelegate::DigitalZoom));
    EXPECT_EQ(entry->text(), "CloseDigitalZoom");
    test::Hand hand(*surface);
    // Reads the four edges of the newest region as left, top, right and bottom. It needs at least
    // one report, hence the ASSERT after the first drag.
    const auto last = [&] {
        const QList<QVariant> call = region.last();
        return std::make_tuple(call.at(0).toFloat(), call.at(1).toFloat(), call.at(2).toFloat(), call.at(3).toFloat());
    };
    hand.drag({200, 150}, {600, 450});
    ASSERT_FALSE(region.isEmpty());
    // On the 800x600 surface 200/800 and 150/600 give 0.25, and 600/800 and 450/600 give 0.75.
    // These values and those of the next step are exact in binary, so the floats can be compared
    // for equality.
    EXPECT_EQ(last(), std::make_tuple(0.25F, 0.25F, 0.75F, 0.75F));
    hand.drag({200, 150}, {600, 450});
    // The same drag now covers the middle half of a picture that already shows 0.25 to 0.75: 0.25
    // + 0.25 * 0.5 = 0.375 and 0.25 + 0.75 * 0.5 = 0.625. The delegate reports regions of the
    // whole picture, not of the part in view.
    EXPECT_EQ(last(), std::make_tuple(0.375F, 0.375F, 0.625F, 0.625F)) << "a part of the part";
    hand.click({400, 300});
    EXPECT_EQ(last(), std::make_tuple(-1.0F, -1.0F, -1.0F, -1.0F)) << "a click shows the whole picture";

    pick(Action::ActionStop);
    EXPECT_TRUE(test::waitUntil(
        [&] { return !surface->IsDrawDelegateActive(OvixPlayWindow::CAbstractDrawDelegate::DigitalZoom); }));
    EXPECT_EQ(entry->text(), "OpenDigitalZoom");
}

TEST_F(InstantSurface, MailsACaptureOnlyWithTheRightAndUpToFiveMebibytes)
{
    namespace fs = std::filesystem;
    ASSERT_TRUE(play());
    const auto mailDialog = [&] { return surface->findChild<ScreenModelKit::CSendEmailDlg*>(); };
    const auto captures = [] {
        const std::vector<Log> codes = test::operationCodes();
        return std::count(codes.begin(), codes.end(), Log::PlaybackSnapshot);
    };

    test::deny(Right::SendEmail);
    pick(Action::ActionEmailCapture);
    EXPECT_TRUE(notices.saw("UserHasNoPermission"));
    EXPECT_EQ(captures(), 0) << "no picture is taken";
    EXPECT_EQ(mailDialog(), nullptr);
    ScreenModelKit::CPermissionManager::Instance()->grantAll();

    // The capture is logged before it is measured, which is the moment to pad it.
    std::uintmax_t size = 5 * 1024 * 1024 + 1;
    // Runs inside the logging of the capture, at every entry written, and gives the picture file
    // the wanted size before the surface checks it. No large picture is needed to reach the limit.
    QObject::connect(ScreenModelKit::CLocalLogManager::Instance(),
                     &ScreenModelKit::CLocalLogManager::SignalEntryWritten, surface,
                     [&] { fs::resize_file(controller().GetLastSnapshotPath(), size); });
    pick(Action::ActionEmailCapture);
    // The refusal concerns the mail, not the picture: the capture has been taken and logged
    // although no dialog opens.
    EXPECT_EQ(captures(), 1);
    EXPECT_TRUE(notices.saw("TheFilesSizeCantBeLargerThan5M"));
    EXPECT_EQ(mailDialog(), nullptr);

    --size;
    pick(Action::ActionEmailCapture);
    ASSERT_NE(mailDialog(), nullptr) << "a picture of exactly five mebibytes goes";
    EXPECT_TRUE(mailDialog()->isVisible());
    ScreenModelKit::CSendEmailDlg* first = mailDialog();
    first->hide();
    pick(Action::ActionEmailCapture);
    EXPECT_EQ(mailDialog(), first) << "the dialog is kept and filled again";
    EXPECT_TRUE(first->isVisible());
    // The slot refers to the local size, which ends with this function, while the surface lives on
    // until the fixture is destroyed. A log entry written in between would otherwise reach a dead
    // variable.
    QObject::disconnect(ScreenModelKit::CLocalLogManager::Instance(), nullptr, surface, nullptr);
}

TEST_F(InstantSurface, ACustomCaptureIsKeptUnderTheNameGivenOrDiscarded)
{
    namespace fs = std::filesystem;
    ASSERT_TRUE(play());
    // Searched from the window, not from the surface, and looked up afresh at every use.
    const auto naming = [&] { return window.findChild<OvixPlayWindow::CCustomCaptureDialog*>(); };

    pick(Action::ActionCustomCapture);
    ASSERT_NE(naming(), nullptr);
    EXPECT_TRUE(naming()->isVisible());
    EXPECT_EQ(naming()->windowTitle(), "CustomImageName");
    EXPECT_THAT(test::operationCodes(), Not(Contains(Log::PlaybackSnapshot))) << "not before it has its name";
    // Copied before the naming, because the controller reports the new path afterwards. The
    // picture is on disk from the moment of the capture; confirming the name moves it to gate.jpg
    // in the same folder, and from then on the old path must be gone.
    const fs::path taken = controller().GetLastSnapshotPath();
    ASSERT_TRUE(fs::exists(taken));

    naming()->SetFileName("gate");
    QTest::keyClick(naming(), Qt::Key_Return);
    // The player's own report of the picture comes after it was named, and records nothing more.
    test::settle();
    EXPECT_FALSE(naming()->isVisible());
    const fs::path named = taken.parent_path() / "gate.jpg";
    EXPECT_TRUE(fs::exists(named));
    EXPECT_FALSE(fs::exists(taken));
    EXPECT_EQ(controller().GetLastSnapshotPath(), named.string()) << "the player is told the new name";
    ASSERT_THAT(site.fileRecords(), SizeIs(1));
    EXPECT_EQ(site.fileRecords().front().filePath, named.string());
    const std::vector<ScreenModelKit::OperationLogEntry> log = test::operationLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().code, Log::PlaybackSnapshot);
    // The log entry points to the picture by its record id, so the file record has to exist before
    // the entry is written.
    EXPECT_EQ(log.back().files.picture, site.fileRecords().front().recordId);

    // The same name again: the first picture keeps it, and the second goes when the operator gives up.
    pick(Action::ActionCustomCapture);
    const fs::path second = controller().GetLastSnapshotPath();
    ASSERT_TRUE(fs::exists(second));
    naming()->SetFileName("gate");
    QTest::keyClick(naming(), Qt::Key_Return);
    EXPECT_TRUE(naming()->isVisible());
    EXPECT_TRUE(test::waitUntil([] { return QToolTip::text() == "TheImageFileAlreadyExistsPleaseEditTheName"; }));
    // Giving up deletes the file of the second capture and adds no record, so the single record is
    // still that of the first picture.
    naming()->GetCancelBtn()->click();
    EXPECT_FALSE(fs::exists(second));
    EXPECT_TRUE(fs::exists(named));
    EXPECT_THAT(site.fileRecords(), SizeIs(1));
}

TEST_F(InstantSurface, LiftsThePrivacyMasksOnlyForADeviceUserWithBothRightsOnTheChannel)
{
    using devices::DeviceUsers;
    const int channel = gate.getChannelNo();
    // The site logs in to its simulated devices as "operator".
    const struct {
        const char* what;
        std::function<void(DeviceUsers&)> rights;
        bool lifted;
    } rows[] = {
        {"no unmasked playback", [&](DeviceUsers& d) { d.users[1].channels[channel].unmaskedPlayback = 0; }, false},
        {"no playback", [&](DeviceUsers& d) { d.users[1].channels[channel].playback = 0; }, false},
        {"the channel not listed", [&](DeviceUsers& d) { d.users[1].channels.erase(channel); }, false},
        {"no such account", [](DeviceUsers& d) { d.users[1].name = "guard"; }, false},
        {"both rights", [](DeviceUsers&) {}, true},
    };
    ASSERT_TRUE(play());
    const devices::DeviceUsers before = site.device("Gate").users().state();
    // The rows change users[1] by position, so this makes sure that it is the account the site
    // logs in with.
    ASSERT_EQ(before.users.at(1).name, "operator");
    for (const auto& row : rows) {
        site.device("Gate").users().adjust([&](DeviceUsers& users) {
            // Starts from the saved accounts, so the rows do not add up: a right taken away in one
            // row is back in the next.
            users = before;
            row.rights(users);
        });
        // True means that the masks are on. A refusal must leave it so, while a success turns it
        // to false; setting it for each row keeps the result of one from showing in another.
        menu.SetPrivacyActionState(true);
        test::ModalBoxes boxes(QDialog::Accepted);
        pick(Action::ActionPrivacy);
        EXPECT_EQ(boxes.saw("Ovix-Zentor_Client.cda96963c367406aac62762cb065b984.msg"), !row.lifted) << row.what;
        EXPECT_EQ(menu.GetPrivacyActionState(), !row.lifted) << row.what;
        EXPECT_EQ(controller().GetPlayback()->GetPlaybackParam().privacy, row.lifted) << row.what;
        EXPECT_TRUE(surface->IsSequencePlaybacking()) << row.what;
    }
}

// Two causes, told apart by what is shown. An operator without the right on this camera leaves
// everything as it was. A device that cannot be asked gives a failure notice with the camera's
// name and the error, and not the message box of a device that refused.
TEST_F(InstantSurface, PrivacyThatCannotStartLeavesTheMasksAndTellsWhy)
{
    ASSERT_TRUE(play());
    test::ModalBoxes boxes(QDialog::Accepted);

    test::deny(Right::PrivacyPlayback, gate.getGUID());
    pick(Action::ActionPrivacy);
    EXPECT_TRUE(menu.GetPrivacyActionState()) << "the operator may not lift them here";
    EXPECT_FALSE(controller().GetPlayback()->GetPlaybackParam().privacy);
    ScreenModelKit::CPermissionManager::Instance()->grantAll();

    // Forgets what the first half may have shown, so the notices checked below belong to the
    // device's failure.
    notices.clear();
    site.device("Gate").users().failWith(Bedrock::Error::kDeviceOffline);
    pick(Action::ActionPrivacy);
    EXPECT_TRUE(notices.saw("PlaybackFailed"));
    EXPECT_TRUE(notices.saw("Gate"));
    EXPECT_TRUE(notices.saw("ErrorDeviceOffline")) << notices.shown().join('|').toStdString();
    EXPECT_FALSE(boxes.saw("Ovix-Zentor_Client.cda96963c367406aac62762cb065b984.msg"))
        << "a device that does not answer has refused nothing";
    EXPECT_TRUE(menu.GetPrivacyActionState());
    EXPECT_FALSE(controller().GetPlayback()->GetPlaybackParam().privacy);
}

/// A thermometry frame as the player delivers it: one area rule with its outline in thousandths of the picture.
std::vector<uint8_t> areaRuleFrame()
{
    std::vector<uint8_t> bytes(OvixPlayWindow::CPlaybackThermometricData::kFrameBytes, 0);
    // Copies as many bytes as the argument's type has, so the type of each value is part of the
    // layout: int32_t and float fill four bytes, uint8_t one. memcpy also allows offsets that are
    // not aligned, such as 71.
    const auto put = [&](std::size_t offset, auto value) { std::memcpy(bytes.data() + offset, &value, sizeof value); };
    constexpr std::size_t kFirstRule = 116;
    put(40, int32_t(0));
    put(71, uint8_t(1));
    put(kFirstRule, int32_t(OvixPlayWindow::CPlaybackThermometricData::AreaRule));
    // Four floats in a row: minimum, maximum, average and difference. The text that the click test
    // expects shows them with at most one decimal, so 36.46 reads 36.5, 28.04 reads 28 and 16.46
    // reads 16.5.
    put(kFirstRule + 40, 20.0F);
    put(kFirstRule + 44, 36.46F);
    put(kFirstRule + 48, 28.04F);
    put(kFirstRule + 52, 16.46F);
    // A square from a quarter to three quarters of the picture. On the 800x600 surface its corners
    // are (200,150) and (600,450).
    const int32_t outline[][2] = {{250, 250}, {750, 250}, {750, 750}, {250, 750}};
    // The number of corners, followed by eight bytes for each: x at 76 + 8j and y at 80 + 8j from
    // the start of the rule. The last corner, j = 3, has its x at 100 and its y at 104.
    put(kFirstRule + 72, int32_t(4));
    for (std::size_t j = 0; j < 4; ++j) {
        put(kFirstRule + 76 + 8 * j, outline[j][0]);
        put(kFirstRule + 80 + 8 * j, outline[j][1]);
    }
    return bytes;
}

TEST_F(InstantSurface, DownloadsWhatItPlaysWithTheRecordsThatItFound)
{
    test::DownloadCentre centre;
    ASSERT_TRUE(play());
    const std::time_t now = std::time(nullptr);
    // Thirty seconds that lie well inside the two hours being played, so the records already found
    // cover them.
    surface->DownloadPlaybackRecord(&gate, now - 180, now - 150, "MainView");
    std::string guid;
    // Keeps the guid of the last report whose first entry is an "add"; it stays empty when there
    // is none, which the ASSERT below catches.
    for (const auto& report : centre.reports())
        guid = report.progressDList.front().updateType == "add" ? report.progressDList.front().guid : guid;
    ASSERT_FALSE(guid.empty());
    EXPECT_TRUE(test::waitUntil([&] {
        const auto states = centre.statesOf(guid);
        return std::find(states.begin(), states.end(), "autoStop") != states.end();
    }));
    EXPECT_THAT(site.fileRecords(), SizeIs(1));
    // The download interface is a single shared instance, so it is taken down here, while the
    // centre declared at the top still exists, and is not carried into the next test.
    OvixPlayWindow::DownloadInterface::DestroyInstance();
}

TEST_F(InstantSurface, TagsTheRecordsItPlaysAndFindsTheTagsAgain)
{
    ASSERT_TRUE(play());
    OvixPlayWindow::CSearchLabelFileController* tags = surface->GetInstantController()->GetAuxSearchController();
    ASSERT_NE(tags, nullptr);
    // Waits for the search to end and then reads the list. A timeout and a failed read both give
    // an empty list, so a caller that needs tags must check the size.
    const auto found = [&] {
        std::vector<ReplayCore::CPlaybackFile*> files;
        return test::waitUntil([&] { return !tags->IsSearching(); }) && tags->GetFiles(files) ? files
                                                                                              : decltype(files){};
    };
    const std::size_t recorded = found().size();
    ASSERT_GT(recorded, 0u) << "the tags of the records being played were searched";
    ASSERT_TRUE(test::waitUntil([&] { return controller().GetOSDTime() != ReplayCore::CBasePlayback::kNoTime; }));

    // What the custom tag's dialog saves.
    surface->OnAddCustomTag(QDateTime::fromSecsSinceEpoch(controller().GetOSDTime()).toString("yyyy-MM-dd hh:mm:ss"),
                            "Van");
    const devices::TagEdits edits = site.device("Gate").features(gate.getChannelNo())->records.tagEdits();
    ASSERT_THAT(edits.added, SizeIs(1)) << "the recorder holds the tag; " << notices.shown().join(" / ").toStdString();
    EXPECT_TRUE(notices.saw("Gate TagAdded"));
    const std::vector<ReplayCore::CPlaybackFile*> withIt = found();
    ASSERT_THAT(withIt, SizeIs(recorded + 1));
    // Found by its time, as the recorder holds it, and not by its name or by its place: the new
    // tag need not be the last of the list.
    const auto added = std::find_if(withIt.begin(), withIt.end(), [&](const ReplayCore::CPlaybackFile* tag) {
        return tag->GetFileBegTime() == edits.added.front().time;
    });
    ASSERT_NE(added, withIt.end());
    // The tag is renamed by its position in the list just read, so the list must not change
    // between found() and this call.
    EXPECT_TRUE(tags->ModifyLabelFile(static_cast<unsigned>(added - withIt.begin()), "Van at the gate"));

    pick(Action::ActionEditTag);
    auto* editor = surface->findChild<OvixPlayWindow::CPlaybackEditTag*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->windowTitle().contains("Gate")) << editor->windowTitle().toStdString();
    editor->hide();

    surface->StopInstantPlayback();
    EXPECT_THAT(found(), IsEmpty()) << "a stopped playback keeps no tags";
    ASSERT_TRUE(play());
    // The list was emptied by the stop, so whatever is here comes from a new search. The count
    // shows that the rename made no second tag, and the check below that it kept its time.
    const std::vector<ReplayCore::CPlaybackFile*> again = found();
    ASSERT_THAT(again, SizeIs(recorded + 1)) << "a new playback finds the tag on the recorder";
    EXPECT_TRUE(std::any_of(again.begin(), again.end(), [&](const ReplayCore::CPlaybackFile* tag) {
        return tag->GetFileName() == "Van at the gate" && tag->GetFileBegTime() == edits.added.front().time;
    })) << "under its new name";
}

TEST_F(InstantSurface, ADefaultTagIsNamedByTheRecorderAfterItsTime)
{
    ASSERT_TRUE(play());
    OvixPlayWindow::CSearchLabelFileController* tags = surface->GetInstantController()->GetAuxSearchController();
    ASSERT_NE(tags, nullptr);
    std::vector<ReplayCore::CPlaybackFile*> files;
    ASSERT_TRUE(test::waitUntil([&] { return !tags->IsSearching(); }) && tags->GetFiles(files));
    const std::size_t recorded = files.size();
    ASSERT_TRUE(test::waitUntil([&] { return controller().GetOSDTime() != ReplayCore::CBasePlayback::kNoTime; }));

    pick(Action::ActionAddDefaultTag);
    const devices::TagEdits edits = site.device("Gate").features(gate.getChannelNo())->records.tagEdits();
    ASSERT_THAT(edits.added, SizeIs(1)) << notices.shown().join(" / ").toStdString();
    const devices::RecordTag tag = edits.added.front();
    // The expected name is the tag's own time, formatted as local date and time. It is built from
    // the time the recorder holds, so it does not matter how far the clock had moved when the
    // entry was picked.
    EXPECT_EQ(tag.name, QDateTime::fromSecsSinceEpoch(tag.time).toString("yyyy-MM-dd hh:mm:ss").toStdString());
    EXPECT_TRUE(notices.saw("Gate TagAdded"));
    EXPECT_FALSE(notices.saw("AddingTagFailed"));

    // Read straight after the pick with no wait for a search, so adding the tag has to put it into
    // the list as well as on the recorder.
    ASSERT_TRUE(tags->GetFiles(files));
    ASSERT_THAT(files, SizeIs(recorded + 1));
    EXPECT_TRUE(std::any_of(files.begin(), files.end(), [&](const ReplayCore::CPlaybackFile* file) {
        return file->GetFileName() == tag.name && file->GetFileBegTime() == tag.time;
    })) << "the tag list shows it under the recorder's name";
}

TEST_F(InstantSurface, AClickOnARuleReadsItsTemperatures)
{
    ASSERT_TRUE(play());
    pick(Action::ActionTemperatureInfo);
    ASSERT_TRUE(controller().IsTemperatureShown());
    test::Hand hand(*surface);
    const std::vector<uint8_t> frame = areaRuleFrame();
    OvixPlayWindow::CPlaybackThermometricData* data = controller().GetThermometricData();
    ASSERT_NE(data, nullptr);

    hand.click({400, 300}); // hands over the surface's size
    data->SetThermometricData(frame.data(), static_cast<unsigned>(frame.size()));
    test::settle();
    // The centre of the surface is (500,500) in thousandths, inside the rule's square of 250 to
    // 750.
    hand.click({400, 300});
    ASSERT_TRUE(test::waitUntil([] { return QToolTip::isVisible(); })) << "and it stays after the click";
    EXPECT_EQ(QToolTip::text(), "AverageTemperature28DegreeC\nMaxTemperature36.5DegreeC\nMinTemperature20DegreeC\n"
                                "TemperatureDifference16.5DegreeC");

    // (100,100) is 125 thousandths across and about 167 down, outside the square on both axes.
    hand.click({100, 100});
    EXPECT_TRUE(test::waitUntil([] { return !QToolTip::isVisible(); })) << "a click beside the rule";
}

TEST(PlaybackTemperatureText, NamesEachValueWithItsUnit)
{
    using OvixPlayWindow::CBasePlaybackDisplayWnd;
    struct Case {
        int32_t ruleType;
        int32_t unit;
        const char* expected;
    };
    // The type of the rule picks the lines: 3 gives the current value alone, 2 gives average,
    // maximum and minimum, and 1 adds the difference. The unit picks the ending, and 3 has none.
    // The reading is the same in all cases, so a line that is absent was left out by the type.
    const Case cases[] = {
        {3, 0, "CurrentTemperature21.5DegreeC"},
        {2, 1, "AverageTemperature3DegreeF\nMaxTemperature12.5DegreeF\nMinTemperature-4DegreeF"},
        {1, 2,
         "AverageTemperature3xYyCxaTr\nMaxTemperature12.5xYyCxaTr\nMinTemperature-4xYyCxaTr\n"
         "TemperatureDifference16.5xYyCxaTr"},
        {1, 3, "AverageTemperature3\nMaxTemperature12.5\nMinTemperature-4\nTemperatureDifference16.5"},
    };
    for (const Case& c : cases) {
        OvixPlayWindow::PlaybackRuleTemperature reading;
        reading.maximum = 12.5F;
        reading.minimum = -4;
        reading.average = 3;
        reading.difference = 16.5F;
        reading.current = 21.5F;
        reading.unit = c.unit;
        reading.ruleType = c.ruleType;
        EXPECT_EQ(CBasePlaybackDisplayWnd::TemperatureText(reading), c.expected) << c.ruleType << " " << c.unit;
    }
}

TEST(InstantSurfaceSound, TellsTheWindowOfTheSoundAndItsVolume)
{
    // Its main gate is filmed with its sound.
    test::Site site{host::demonstrationSite()};
    // There is no fixture here, so the test does this itself: the managers are handed over before
    // the surface is made, and they are withdrawn at the end after the surface has gone.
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
    // Compared with the volume read back and not with 0x4000, so the test does not depend on the
    // sound output keeping exactly the value it was given.
    EXPECT_EQ(volume.last().at(0).toUInt(), surface->GetVolume()) << "the volume of the moment";

    surface->CloseSound();
    ASSERT_TRUE(test::waitUntil([&] { return !sound.last().at(0).toBool(); }));
    EXPECT_FALSE(surface->IsOpenSound());
    // Before the withdrawal of the managers, and before the menu and the window, which the surface
    // was built with.
    surface.reset();
    UninitPlayWindowLogical();
}

} // namespace
