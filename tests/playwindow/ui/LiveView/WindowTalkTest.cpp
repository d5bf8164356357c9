#include "../PlayWindowFixture.h"

#include <TalkbackKit/Capture.h>
#include <playwindow/controller/Voice/CameraVoiceTalkController.h>

#include <QMenu>
#include <QTimer>

namespace {

class WindowTalk : public PlayWindowFixture {
protected:
    WindowTalk()
    {
        TalkbackKit::SourceChoice tone;
        tone.kind = TalkbackKit::SourceKind::Tone;
        TalkbackKit::chooseSource(tone);
    }

    ~WindowTalk() override
    {
        window.StopLiveView();
        ReleaseCameraVoiceTalkController();
        TalkbackKit::chooseSource(std::nullopt);
    }

    void openMenu()
    {
        QObject scope;
        QTimer::singleShot(0, &scope, [] {
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        });
        emit window.customContextMenuRequested({10, 10});
    }

    int talkChannelEntries()
    {
        const QMenu* channels = action(Menu::ActionTwoWayAudio)->menu();
        return channels ? channels->actions().size() : 0;
    }

    devices::VoiceTalk voice() const { return site.device("Gate").voiceTalk().state(); }
};

TEST_F(WindowTalk, TheMenuStartsAndStopsTheTalkAndTheWindowShowsIt)
{
    play();
    action(Menu::ActionTwoWayAudio)->trigger();
    EXPECT_EQ(voice().openCount(), 1);
    EXPECT_TRUE(shows("m_pLabTalkState"));
    EXPECT_EQ(action(Menu::ActionTwoWayAudio)->text(), "StopAudio");

    action(Menu::ActionTwoWayAudio)->trigger();
    EXPECT_EQ(voice().openCount(), 0);
    EXPECT_FALSE(shows("m_pLabTalkState"));
    EXPECT_EQ(action(Menu::ActionTwoWayAudio)->text(), "StartAudio");
}

TEST_F(WindowTalk, ADeviceWithMoreThanAHundredTalkChannelsOffersTwo)
{
    const struct {
        int reported;
        int offered;
    } cases[] = {{4, 4}, {100, 100}, {101, 2}, {1, 0}};
    play();
    for (const auto& row : cases) {
        site.camera("Gate").amendRecords(
            [&](host::CameraRecords& records) { records.device.talkChannelCount = row.reported; });
        openMenu();
        EXPECT_EQ(talkChannelEntries(), row.offered) << row.reported << " channels";
    }
}

TEST_F(WindowTalk, StoppingTheWindowEndsItsTalk)
{
    play();
    action(Menu::ActionTwoWayAudio)->trigger();
    window.StopLiveView();
    EXPECT_EQ(voice().openCount(), 0);
    EXPECT_FALSE(CCameraVoiceTalkController::ExistingInstance()->IsVoiceTalking());
}

} // namespace
