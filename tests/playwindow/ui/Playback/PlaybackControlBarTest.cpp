/*
 * Clicks the buttons of a playback control bar and checks what the controller, the labels and the
 * time slider make of it. One fixture has a bar without a surface, to check what the bar does by
 * itself; the other joins a simulated site, a menu, a surface and a bar, and plays a camera's
 * recent records. Direction, pause and speed are read right after a click, while whatever depends
 * on the picture's time is waited for. Signal spies are therefore set up before the step that
 * causes the signal, and a test that reverses waits until the controller has heard of the start
 * before it clicks on.
 */
#include <OvixGUIToolkit/core/File.h>
#include <OvixGUIToolkit/style/StyleSheet.h>
#include <OvixGUIToolkit/timeslider/MultiTimeSlider.h>
#include <OvixGUIToolkit/widgets/ComboBox.h>
#include <OvixGUIToolkit/widgets/VolumeButton.h>
#include <playwindow/controller/Playback/InstantPlaybackController.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <playwindow/ui/Playback/InstantPlaybackDisplayWnd.h>
#include <playwindow/ui/Playback/PlaybackMenuManager.h>
#include <playwindow/ui/Playback/StreamPlayBackStateBarSupportTimeSlider.h>
#include <support/Printers.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using OvixGUIToolkit::CMultiTimeSlider;
using OvixPlayWindow::CInstantPlaybackController;
using OvixPlayWindow::CInstantPlaybackDisplayWnd;
using Bar = OvixPlayWindow::CStreamPlayBackStateBarSupportTimeSlider;
using testing::ElementsAre;

/// The bar's widgets by the names they start with; some buttons change their names as they change what they do.
struct Row {
    // Looks each widget up once, so a Row must be built while the buttons still have their first
    // names. The pointers stay good after a rename, for example of m_pSequenceBtn to
    // m_pSequenceBtnPause.
    explicit Row(Bar& bar)
        : reverse(button(bar, "m_pReverseBtn")), forward(button(bar, "m_pSequenceBtn")),
          stop(button(bar, "m_pStopBtn")), frame(button(bar, "m_pFrameBtn")),
          reverseFrame(button(bar, "m_pRevFrameBtn")), slower(button(bar, "m_pSpeedDownBtn")),
          faster(button(bar, "m_pSpeedUpBtn")), zoomIn(button(bar, "m_pZoonInBtn")),
          zoomOut(button(bar, "m_pZoonOutBtn")), search(button(bar, "m_pAcuSearchBtn")),
          fullScreen(button(bar, "m_pFullScreenBtn")), speed(bar.findChild<QLabel*>("m_pSpeedLabel")),
          clipLength(bar.findChild<OvixGUIToolkit::CComboBox*>("m_pComboBox")),
          sound(bar.findChild<OvixGUIToolkit::CVolumeButton*>("m_pVoiceBtn"))
    {
    }

    static QPushButton* button(Bar& bar, const char* name)
    {
        auto* found = bar.findChild<QPushButton*>(name);
        // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that
        // returns void. The message gives the name that was not found.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QPushButton* reverse;
    QPushButton* forward;
    QPushButton* stop;
    QPushButton* frame;
    QPushButton* reverseFrame;
    QPushButton* slower;
    QPushButton* faster;
    // Named after the widget, not the effect: a click on this one makes the slider span more time.
    QPushButton* zoomIn;
    QPushButton* zoomOut;
    QPushButton* search;
    QPushButton* fullScreen;
    QLabel* speed;
    OvixGUIToolkit::CComboBox* clipLength;
    OvixGUIToolkit::CVolumeButton* sound;
};

// A bar of a form that plays nothing.
class PlaybackBarAlone : public testing::Test {
protected:
    PlaybackBarAlone()
    {
        // The members are built before this body runs, so the bar is already in the window when it
        // is shown. Qt leaves a child hidden if it is added to a visible window later.
        window.resize(662, 120);
        window.show();
    }

    QWidget window;
    // The null surface means there is no controller behind the buttons.
    Bar bar{nullptr, false, &window};
    Row row{bar};
};

TEST_F(PlaybackBarAlone, StartsAsARowOfWhatCanBeStartedAboveAShortSlider)
{
    EXPECT_EQ(bar.height(), 60);
    EXPECT_EQ(bar.TimeSlider()->height(), 25);
    EXPECT_EQ(bar.objectName(), "CPlaybackToolAndTimeSlider");
    EXPECT_EQ(bar.windowTitle(), "PlaybackToolAndTimeSlider");
    EXPECT_TRUE(bar.isVisible());
    // The casts give the list one element type, which the loop needs to deduce it from pointers to
    // different widgets.
    for (QWidget* hidden : {static_cast<QWidget*>(row.clipLength), static_cast<QWidget*>(row.search),
                            static_cast<QWidget*>(row.fullScreen), static_cast<QWidget*>(row.sound)})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_EQ(row.clipLength->currentText(), "30s");
    EXPECT_TRUE(row.forward->isEnabled());
    for (QPushButton* button : {row.reverse, row.stop, row.frame, row.reverseFrame, row.slower, row.faster})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_EQ(row.speed->text(), "1x");

    // Nothing to drive: the buttons only show the same again.
    row.forward->click();
    EXPECT_TRUE(row.forward->isEnabled());
    EXPECT_EQ(row.forward->objectName(), "m_pSequenceBtn");
}

TEST_F(PlaybackBarAlone, ZoomsTheSliderOutWithItsZoomInButtonAndInWithItsZoomOutButton)
{
    bar.TimeSlider()->SetSpanType(OvixGUIToolkit::TimeSliderOneScale1Hour);
    // From one hour, one click goes up to two hours; the two clicks back pass one hour again and
    // end at 30 minutes.
    row.zoomIn->click();
    EXPECT_EQ(bar.TimeSlider()->GetSpanType(), OvixGUIToolkit::TimeSliderOneScale2Hours);
    row.zoomOut->click();
    row.zoomOut->click();
    EXPECT_EQ(bar.TimeSlider()->GetSpanType(), OvixGUIToolkit::TimeSliderOneScale30Minutes);
}

TEST_F(PlaybackBarAlone, ChoosesAClipLengthQuietlyWhenToldAndTellsOfTheOperatorsChoice)
{
    QSignalSpy chosen(&bar, &Bar::SignalPlaybackTimeChanged);
    // The length is in seconds and has to match an offered entry: 300 finds "5min", while 7 finds
    // none and leaves the choice alone.
    bar.SetPlaybackTimeLength(300);
    EXPECT_EQ(row.clipLength->currentText(), "5min");
    bar.SetPlaybackTimeLength(7);
    EXPECT_EQ(row.clipLength->currentText(), "5min") << "a length that is not offered";
    EXPECT_TRUE(chosen.isEmpty());

    // Changes the box itself, as the operator would, and not through the bar's setter; only this
    // way is the choice reported, again in seconds: 15 * 60 = 900.
    row.clipLength->setCurrentIndex(row.clipLength->findText("15min"));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toUInt(), 900u);
}

TEST_F(PlaybackBarAlone, HidesTheFrameAndSpeedControlsTogether)
{
    bar.SetFrameAndSpeedButtonsVisible(false);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{row.reverseFrame, row.frame, row.reverse, row.slower, row.speed, row.faster})
        EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
    // Playing forward and stopping are not part of the group and stay in the row.
    EXPECT_TRUE(row.forward->isVisible());
    EXPECT_TRUE(row.stop->isVisible());
    bar.SetFrameAndSpeedButtonsVisible(true);
    EXPECT_TRUE(row.faster->isVisible());
}

// A window whose surface plays the simulated camera's records, with the bar below it.
class PlaybackBar : public testing::Test {
protected:
    PlaybackBar()
    {
        // Hands over plain pointers to the site's managers, so site has to live until
        // UninitPlayWindowLogical in the destructor.
        InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
        window.resize(662, 420);
        surface.setGeometry(0, 0, 662, 360);
        bar.setGeometry(0, 360, 662, 60);
        window.show();
    }
    ~PlaybackBar() override
    {
        // The order matters: the playback is stopped, then its controller is deleted, then the
        // logic lets go of the site's managers, and only after this body are the bar, the surface
        // and the site destroyed. The reference instant must not be used once the controller is
        // gone.
        surface.StopInstantPlayback();
        // The controller reports its last stop as it goes, which the surface hears only while it is whole.
        delete surface.GetInstantController();
        UninitPlayWindowLogical();
    }

    /// Half an hour back from the last two hours' records, where the bar was told to start.
    [[nodiscard]] bool play()
    {
        // The bar keeps this time for a later start with the forward button; the playback below is
        // given the same one, so both begin at kStart.
        bar.SetStartTime(QDateTime::fromSecsSinceEpoch(kStart));
        QSignalSpy started(&instant, &CInstantPlaybackController::SignalPlaybackStarted);
        // The row follows the picture's time, which the controller gives a few times a second.
        return surface.StartInstantPlayback(&gate, kNow - 7200, kNow, kStart)
               && test::waitUntil([&] { return !started.isEmpty() && instant.GetOSDTime() >= kStart; })
               && test::waitUntil([&] { return row.stop->isEnabled(); });
    }

    /// The picture's time, once it moves on from where it was.
    [[nodiscard]] bool movesOnFrom(std::time_t time)
    {
        // Times are whole seconds and the comparison is strict, so success means that at least one
        // second has been played.
        return test::waitUntil([&] { return instant.GetOSDTime() > time; });
    }

    /// A reverse playback shows no time until its first picture. Until the controller has heard that it started,
    /// which may come after that picture, the controller starts no other playback.
    [[nodiscard]] bool playsBackwards(const QSignalSpy& started)
    {
        // The spy has to be made before the reverse button is clicked, and the playback has to be
        // near kStart at that moment. Forward playing from kStart shows no time before it, so a
        // time at least two seconds earlier proves that the picture runs backwards.
        return test::waitUntil([&] {
            if (started.isEmpty())
                return false;
            // Read once, so that both comparisons judge the same moment.
            const std::time_t shown = instant.GetOSDTime();
            return instant.IsReversePlaybacking() && shown > 0 && shown < kStart - 1;
        });
    }

    // The label is read straight after each click, without a wait. A click on a disabled button
    // does nothing in Qt, so a click past the last speed would show up as a repeated text.
    std::vector<QString> speedsOnClicks(QPushButton* button, int clicks)
    {
        std::vector<QString> speeds;
        for (int click = 0; click < clicks; ++click) {
            button->click();
            speeds.push_back(row.speed->text());
        }
        return speeds;
    }

    // Taken once, so that the searched range, the start and the expected times of a test agree.
    // The order of the members counts: kStart needs kNow, gate needs site, and the bar needs the
    // surface and is destroyed before it.
    const std::time_t kNow = std::time(nullptr);
    const std::time_t kStart = kNow - 1800;
    test::Site site;
    host::CCamera& gate = site.camera("Gate");
    QWidget window;
    OvixPlayWindow::CPlaybackMenuManager menu{&window};
    CInstantPlaybackDisplayWnd surface{&menu, &window};
    CInstantPlaybackController& instant = *surface.GetInstantController();
    Bar bar{&surface, false, &window};
    Row row{bar};
};

TEST_F(PlaybackBar, TheSpeedButtonsGoAsFarAsTheSpeedsGoAndTheLabelTellsTheSpeed)
{
    ASSERT_TRUE(play());
    EXPECT_TRUE(row.faster->isEnabled() && row.slower->isEnabled());
    EXPECT_THAT(speedsOnClicks(row.faster, 4), ElementsAre("2x", "4x", "8x", "16x"));
    EXPECT_FALSE(row.faster->isEnabled());
    // The controller counts the doublings and not the factor: 2 to the power of 4 is 16x.
    EXPECT_EQ(instant.GetPlaybackSpeed(), 4);
    // Eight halvings lead from 16x through 1x to 1/16x, the far end on the other side.
    EXPECT_THAT(speedsOnClicks(row.slower, 8), ElementsAre("8x", "4x", "2x", "1x", "1/2x", "1/4x", "1/8x", "1/16x"));
    EXPECT_FALSE(row.slower->isEnabled());
    EXPECT_TRUE(row.faster->isEnabled());
}

TEST_F(PlaybackBar, ForwardTurnsAReversePlaybackRoundAtItsTimeAndAPressMorePauses)
{
    ASSERT_TRUE(play());
    // Made after play() has seen the first start, so it counts only the start of the reverse
    // playback.
    QSignalSpy reverseStarted(&instant, &CInstantPlaybackController::SignalPlaybackStarted);
    row.reverse->click();
    // The direction and the button names change with the click itself; only the pictures come
    // later.
    ASSERT_TRUE(instant.IsReversePlaybacking());
    EXPECT_EQ(row.reverse->objectName(), "m_pReverseBtnPause");
    EXPECT_EQ(row.reverse->toolTip(), "ReversePause?");
    EXPECT_EQ(row.forward->objectName(), "m_pSequenceBtn");
    ASSERT_TRUE(playsBackwards(reverseStarted));

    const std::time_t turned = instant.GetOSDTime();
    row.forward->click();
    EXPECT_TRUE(instant.IsSequencePlaybacking());
    EXPECT_EQ(row.forward->objectName(), "m_pSequenceBtnPause");
    EXPECT_EQ(row.forward->toolTip(), "Pause");
    EXPECT_EQ(row.reverse->objectName(), "m_pReverseBtn");
    EXPECT_EQ(row.reverse->toolTip(), "BackPlay");
    // Waits for a picture later than the turn before looking at the time. The margin of five
    // seconds covers what is played while the wait is polling.
    ASSERT_TRUE(movesOnFrom(turned));
    EXPECT_LE(instant.GetOSDTime(), turned + 5) << "forward from where the reverse playback was";

    // The same button now pauses, and its name and tip go back to offering play. The speeds can't
    // be changed until it plays again.
    row.forward->click();
    EXPECT_TRUE(instant.IsPause());
    EXPECT_EQ(row.forward->objectName(), "m_pSequenceBtn");
    EXPECT_EQ(row.forward->toolTip(), "PlayVideo");
    EXPECT_FALSE(row.faster->isEnabled() || row.slower->isEnabled());
    row.forward->click();
    EXPECT_FALSE(instant.IsPause());
}

TEST_F(PlaybackBar, AFrameStepGoesTheWayOfItsButtonAndPlayingGoesOnFromIt)
{
    ASSERT_TRUE(play());
    row.frame->click();
    EXPECT_TRUE(instant.IsSequencePlaybacking() && instant.IsFrame());
    EXPECT_EQ(row.forward->objectName(), "m_pSequenceBtn") << "a step is no playing to pause";
    EXPECT_FALSE(row.faster->isEnabled() || row.slower->isEnabled());
    // After a step the forward button plays on instead of pausing, which is why its name was not
    // the pausing one.
    row.forward->click();
    EXPECT_FALSE(instant.IsFrame());
    EXPECT_TRUE(instant.IsSequencePlaybacking());

    QSignalSpy reverseStarted(&instant, &CInstantPlaybackController::SignalPlaybackStarted);
    row.reverse->click();
    ASSERT_TRUE(playsBackwards(reverseStarted));
    // Stepping back is tried during a reverse playback, and it leaves the direction as it was.
    row.reverseFrame->click();
    EXPECT_TRUE(instant.IsReversePlaybacking() && instant.IsFrame());
    row.reverse->click();
    EXPECT_FALSE(instant.IsFrame());
    EXPECT_TRUE(instant.IsReversePlaybacking());
}

TEST_F(PlaybackBar, StopEndsThePlaybackAndForwardStartsAtTheStartTimeAgain)
{
    ASSERT_TRUE(play());
    // Plays to at least kStart + 3, beyond the kStart + 2 allowed at the end, so a playback that
    // merely went on from where it was stopped would fail the last check.
    ASSERT_TRUE(movesOnFrom(kStart + 2));
    row.stop->click();
    EXPECT_FALSE(instant.IsPlaybacking());
    // Forward is left out of the list, as it is the button that starts the playback again.
    for (QPushButton* button : {row.reverse, row.stop, row.frame, row.reverseFrame})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_FALSE(row.sound->isVisible());

    QSignalSpy started(&instant, &CInstantPlaybackController::SignalPlaybackStarted);
    row.forward->click();
    ASSERT_TRUE(test::waitUntil([&] { return !started.isEmpty(); }));
    ASSERT_TRUE(test::waitUntil([&] { return instant.GetOSDTime() >= kStart; }));
    EXPECT_LE(instant.GetOSDTime(), kStart + 2);
}

TEST_F(PlaybackBar, TheSliderShowsTheFindFollowsThePictureAndSeeksWhereItIsClicked)
{
    // The second round starts a new playback over the first and expects 30 minutes, so the day
    // that the first round left on the slider must not survive the search.
    for (const bool resetToTheDay : {true, false}) {
        SCOPED_TRACE(resetToTheDay);
        bar.SetResetSpanOnSearch(resetToTheDay);
        QSignalSpy found(&instant, &CInstantPlaybackController::SignalSearchFileSucc);
        ASSERT_TRUE(play());
        // Each start makes exactly one search, and it has been reported by the time play()
        // returns.
        ASSERT_EQ(found.count(), 1);
        CMultiTimeSlider& slider = *bar.TimeSlider();
        EXPECT_EQ(slider.GetSpanType(), resetToTheDay ? OvixGUIToolkit::TimeSliderOneScale24Hours
                                                      : OvixGUIToolkit::TimeSliderOneScale30Minutes);
        // The slider has no play time until the controller's first tick reaches it; only then is
        // its visible range worth comparing with the picture.
        ASSERT_TRUE(test::waitUntil([&] { return slider.GetPlayTime(0).has_value(); }));
        EXPECT_LE(slider.GetVisibleBegin().toSecsSinceEpoch(), instant.GetOSDTime());
        EXPECT_GE(slider.GetVisibleEnd().toSecsSinceEpoch(), instant.GetOSDTime());
    }

    // Each tick puts the picture's time in the middle.
    CMultiTimeSlider& slider = *bar.TimeSlider();
    // Lies near the left edge, earlier than the picture in the middle. Playing on only leads to
    // later times, so the picture can get there only by a seek.
    const std::time_t target = slider.GetVisibleBegin().toSecsSinceEpoch() + 120;
    const QRect scale = slider.GetTimeRect();
    // The target's share of the visible time, turned into a pixel below: with an hour in view, 120
    // / 3600 puts it a thirtieth of the way along the scale.
    const double fraction = double(target - slider.GetVisibleBegin().toSecsSinceEpoch())
                            / double(slider.GetVisibleBegin().secsTo(slider.GetVisibleEnd()));
    QTest::mouseClick(&slider, Qt::LeftButton, {},
                      QPoint(scale.left() + int(fraction * scale.width()), slider.height() - 3));
    // The 30 seconds take up the rounding to a whole pixel and the time played while waiting.
    ASSERT_TRUE(test::waitUntil([&] { return std::abs(instant.GetOSDTime() - target) <= 30; }))
        << "the picture is at " << instant.GetOSDTime() << " after a click at " << target;
    ASSERT_TRUE(test::waitUntil([&] {
        const std::time_t middle =
            (slider.GetVisibleBegin().toSecsSinceEpoch() + slider.GetVisibleEnd().toSecsSinceEpoch()) / 2;
        return std::abs(middle - instant.GetOSDTime()) <= 2;
    }));
}

TEST_F(PlaybackBar, OffersTheSoundWhileThePlaybackHasSomeAtItsVolume)
{
    ASSERT_TRUE(play());
    ASSERT_TRUE(test::waitUntil([&] { return row.sound->isVisible() && row.sound->isEnabled(); }));
    EXPECT_FALSE(row.sound->IsSoundOpen());
    EXPECT_EQ(row.sound->toolTip(), "CancelTheMute");
    // Set on the controller, not on the button, which has to pick the value up by itself and show
    // it unscaled.
    ASSERT_TRUE(instant.SetVolume(40000));
    EXPECT_TRUE(test::waitUntil([&] { return row.sound->GetVolumeValue() == 40000; }))
        << "over the playback's whole range: " << row.sound->GetVolumeValue();
}

TEST_F(PlaybackBar, TheSkinGivesEachButtonTheIconOfWhatItDoesNow)
{
    // The two sheets are joined into one text because a second setStyleSheet call would replace
    // the first.
    window.setStyleSheet(OvixGUIToolkit::handleQssByInputParams(
        OvixGUIToolkit::CFile::ReadAll(":/OvixZentor/Qss/Qss/WatchDeckPlugin/WatchDeckPlugin.qss")
            + OvixGUIToolkit::CFile::ReadAll(":/OvixZentor/Qss/Qss/OvixPlayWindow/OvixPlayWindow.qss"),
        {}));
    // Compares the drawn pixels, since QIcon has no comparison of its own and does not tell which
    // file it came from.
    const auto looksLike = [](const QPushButton* button, const char* picture) {
        const QString path = QStringLiteral(":/OvixGUIToolkit/Toolbar/Images/Toolbar/%1.svg").arg(picture);
        return button->icon().pixmap(24).toImage() == QIcon(path).pixmap(24).toImage();
    };
    bar.grab();
    EXPECT_TRUE(looksLike(row.forward, "Play"));
    EXPECT_TRUE(looksLike(row.reverse, "BackPlay"));
    EXPECT_TRUE(looksLike(row.stop, "Stop"));
    // The picture fits what the button does to the slider and not the button's name.
    EXPECT_TRUE(looksLike(row.zoomIn, "SliderZoomOut"));
    ASSERT_TRUE(play());
    // The button's name changes when the bar follows the playback, so the icon is looked at only
    // after that.
    ASSERT_TRUE(test::waitUntil([&] { return row.forward->objectName() == "m_pSequenceBtnPause"; }));
    EXPECT_TRUE(looksLike(row.forward, "Pause"));
    row.forward->click();
    EXPECT_TRUE(looksLike(row.forward, "Play"));
}

} // namespace
