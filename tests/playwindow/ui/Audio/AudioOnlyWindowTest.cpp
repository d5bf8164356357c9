/*
 * Plays audio inputs in a complete play window, where the audio pane takes the place of the
 * camera's picture. While an input plays, the window's sound, volume, title and toolbar belong to
 * it, and the start of a camera or the window's stop ends it. State changes reach the tests as
 * live view events, some of them after the call that caused them has returned, so the tests wait
 * for those.
 */
#include "../PlayWindowFixture.h"

#include <playwindow/ui/Audio/AudioRecordTimer.h>
#include <playwindow/ui/Audio/AudioStreamPlayWnd.h>
#include <playwindow/ui/LiveView/LiveViewWndTitle.h>
#include <playwindow/ui/Playback/StreamPlayStateBarSupportTimeSlider.h>
#include <playwindow/ui/Toolbar/StreamPlayToolBar.h>
#include <support/Operator.h>

#include <QFile>

using OvixPlayWindow::AudioStreamPlayWnd;
using ScreenModelKit::LogElementType;
using ScreenModelKit::OperationLog;
using testing::ElementsAre;
using testing::Pair;

namespace {

class AudioOnlyWindow : public PlayWindowFixture {
protected:
    AudioOnlyWindow()
    {
        QObject::connect(&window, &CStreamPlayWindow::SignalUpdateLiveViewState,
                         [this](const OvixPlayWindow::CLiveViewEvent& event) {
                             // The window also reports its cameras through this signal, so only
                             // the input's own events are kept.
                             if (event.GetCameraID() == input.getGUID())
                                 inputStates.push_back(event.GetState());
                         });
    }

    // Stops while inputStates still exists, since the lambda connected above writes to it.
    ~AudioOnlyWindow() override { window.StopLiveView(); }

    AudioStreamPlayWnd& pane() { return *window.GetAudioStreamPlayWnd(); }
    int playType() { return window.findChild<CStreamPlayToolBar*>()->GetPlayType(); }
    bool hears(int state)
    {
        // Looks through all states since the fixture began, so one that came before the call
        // counts as well.
        return test::waitUntil([&] { return std::count(inputStates.begin(), inputStates.end(), state) > 0; });
    }

    host::CAudioInput& input = site.addAudioInput("Yard", "Reception");
    std::vector<int> inputStates;
};

TEST_F(AudioOnlyWindow, AnAudioInputTakesTheWindowOverWithItsNameToolbarAndRecordingUntilACameraStarts)
{
    play("Gate");
    ASSERT_TRUE(pane().StartAudioPreview(&input));
    // The pane shows itself only once the start has been reported, not when StartAudioPreview
    // returns.
    ASSERT_TRUE(test::waitUntil([&] { return pane().isVisible(); }));
    EXPECT_EQ(window.GetPreviewCamera(), nullptr) << "the camera gave way";
    EXPECT_TRUE(window.IsAudioPreview());
    EXPECT_EQ(child<QLabel>("m_pWndLabel")->text(), "Reception");
    EXPECT_TRUE(hears(10)) << "the sound opened";
    EXPECT_EQ(playType(), CStreamPlayToolBar::AudioPreview);

    // The window's sound is the input's while it plays.
    window.SetVolume(1000);
    EXPECT_EQ(pane().GetVolume(), 1000);
    window.CloseSound();
    EXPECT_FALSE(window.IsOpenSound());
    // Closed sound reads as volume 0, but the 1000 is kept and returns with OpenSound.
    EXPECT_EQ(window.GetVolume(), 0);
    EXPECT_TRUE(hears(11)) << "the sound closed";
    EXPECT_TRUE(window.OpenSound());
    EXPECT_EQ(window.GetVolume(), 1000);

    // The toolbar's one command of an audio input.
    action(Menu::ActionAudioRecord)->trigger();
    EXPECT_TRUE(pane().IsAudioRecord());
    ASSERT_NE(pane().recordTimer(), nullptr);
    EXPECT_TRUE(pane().recordTimer()->isVisible());
    // The menu action learns of the recording later than the pane does, hence the wait.
    ASSERT_TRUE(test::waitUntil([&] { return action(Menu::ActionAudioRecord)->data().toBool(); }));

    // Starting a camera ends the preview and its recording before the call returns; the pane is
    // hidden a little later.
    play("Dock");
    EXPECT_FALSE(window.IsAudioPreview());
    EXPECT_FALSE(pane().IsAudioRecord());
    EXPECT_TRUE(hears(1)) << "the input's stop reaches the tree";
    ASSERT_TRUE(test::waitUntil([&] { return pane().isHidden(); }));
    EXPECT_EQ(window.GetPreviewCamera(), &site.camera("Dock"));
    EXPECT_EQ(playType(), CStreamPlayToolBar::LiveView);

    std::vector<std::pair<OperationLog, LogElementType>> audioLog;
    for (const auto& entry : test::operationLog()) {
        // Leaves out entries about the cameras, so exactly one start and one stop of the input
        // remain.
        if (entry.subject.guid == input.getGUID())
            audioLog.emplace_back(entry.code, entry.subject.elementType);
    }
    EXPECT_THAT(audioLog, ElementsAre(Pair(OperationLog::StartLiveView, LogElementType::AudioInput),
                                      Pair(OperationLog::StopLiveView, LogElementType::AudioInput)));
}

TEST_F(AudioOnlyWindow, TheWindowsStopEndsThePreviewAlsoBeforeItHasReportedItsStart)
{
    ASSERT_TRUE(pane().StartAudioPreview(&input));
    // No events are handled between start and stop, so the report of the start is still on its
    // way.
    window.StopLiveView();
    EXPECT_FALSE(window.IsAudioPreview());
    EXPECT_TRUE(hears(1));
    // Lets that late report arrive; it must not bring the pane back.
    test::settle();
    EXPECT_FALSE(pane().isVisible()) << "a start reported after the stop shows nothing";
}

TEST_F(AudioOnlyWindow, OnlyTheWindowOfTheRemovedInputStops)
{
    host::CAudioInput& other = site.addAudioInput("Hall", "Boiler", devices::AudioSignal::Tone);
    ASSERT_TRUE(pane().StartAudioPreview(&input));
    // The GUID must match the playing input: removing another one leaves the preview running.
    window.RemoveAudioInput(other.getGUID());
    EXPECT_TRUE(window.IsAudioPreview());
    window.RemoveAudioInput(input.getGUID());
    EXPECT_FALSE(window.IsAudioPreview());
}

} // namespace
