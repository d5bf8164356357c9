#include <OvixGUIToolkit/timeslider/MultiTimeSlider.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <playwindow/ui/Playback/PlaybackMenuManager.h>
#include <playwindow/ui/Playback/StreamPlayStateBarSupportTimeSlider.h>
#include <support/Printers.h>
#include <support/Site.h>

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

using OvixPlayWindow::CPlaybackMenuManager;
using OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider;
using Bar = CStreamPlayStateBarSupportTimeSlider;
using testing::ElementsAre;

class StateBar : public testing::Test {
protected:
    StateBar() { InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get()); }

    void enableToolBar(bool enabled)
    {
        ASSERT_TRUE(site.localDataManager()->getVideoSystemConfig()->set(host::VideoSetting::ToolBarEnabled, enabled));
    }

    // The height that each play type reports, from 0 to 6.
    QList<int> heights()
    {
        QList<int> reported;
        QSignalSpy changed(&bar, &Bar::SignalChangedToolBarHeight);
        for (int type = 0; type <= 6; ++type) {
            bar.SetPlayType(type, false, false);
            reported << bar.GetToolBarHeight();
        }
        for (int index = 0; index < changed.count(); ++index)
            EXPECT_EQ(changed.at(index).at(0).toInt(), reported.at(index));
        EXPECT_EQ(changed.count(), reported.size());
        return reported;
    }

    test::Site site;
    QWidget window;
    CLiveViewMenuMgr liveMenu{&window};
    CPlaybackMenuManager playbackMenu{&window};
    Bar bar{&liveMenu, &playbackMenu, &window};
};

TEST_F(StateBar, IsAsTallAsWhatTheWindowShowsNeeds)
{
    enableToolBar(true);
    EXPECT_THAT(heights(), ElementsAre(24, 48, 24, 24, 48, 24, 48));
    enableToolBar(false);
    EXPECT_THAT(heights(), ElementsAre(0, 24, 24, 24, 24, 24, 24));
}

TEST_F(StateBar, ShowsTheSliderOnlyForRecords)
{
    window.show();
    std::vector<bool> shown;
    for (int type = 0; type <= 5; ++type) {
        bar.SetPlayType(type, false, false);
        shown.push_back(bar.TimeSlider()->isVisibleTo(&bar));
    }
    EXPECT_THAT(shown, ElementsAre(false, true, false, false, true, false));
}

TEST_F(StateBar, KeepsALockedPlayTypeForGood)
{
    bar.SetPlayType(CStreamPlayToolBar::TaskLiveView, false, false);
    bar.LockPlayType();
    QSignalSpy changed(&bar, &Bar::SignalChangedToolBarHeight);
    bar.SetPlayType(CStreamPlayToolBar::TaskPlayback, false, false);
    bar.OnStopPlayBack();
    EXPECT_EQ(bar.GetPlayType(), CStreamPlayToolBar::TaskLiveView);
    EXPECT_EQ(bar.ToolBar()->GetPlayType(), CStreamPlayToolBar::TaskLiveView);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(StateBar, CentresTheSliderOnTheFirstTickAfterAStopOnly)
{
    bar.SetTimeRange(QDate(2026, 3, 1), QDate(2026, 3, 1));
    const time_t first = QDateTime(QDate(2026, 3, 1), QTime(10, 0)).toSecsSinceEpoch();
    bar.OnUpdateTimeSlider(first);
    EXPECT_EQ(bar.TimeSlider()->GetSpanType(), OvixGUIToolkit::TimeSliderOneScale1Hour);
    EXPECT_EQ(bar.TimeSlider()->GetPlayTime(0), QDateTime::fromSecsSinceEpoch(first));

    // The operator zooms out; the next tick moves the mark and leaves the zoom.
    bar.TimeSlider()->SetSpanType(OvixGUIToolkit::TimeSliderOneScale24Hours);
    bar.OnUpdateTimeSlider(first + 60);
    EXPECT_EQ(bar.TimeSlider()->GetSpanType(), OvixGUIToolkit::TimeSliderOneScale24Hours);
    EXPECT_EQ(bar.TimeSlider()->GetPlayTime(0), QDateTime::fromSecsSinceEpoch(first + 60));

    bar.OnStopPlayBack();
    bar.OnUpdateTimeSlider(first + 120);
    EXPECT_EQ(bar.TimeSlider()->GetSpanType(), OvixGUIToolkit::TimeSliderOneScale1Hour);
}

TEST_F(StateBar, TellsOfAClickOnTheSliderWithoutAPlaybackToSeek)
{
    QSignalSpy clicked(&bar, &Bar::signalTaskPlaybackSetTime);
    emit bar.TimeSlider()->SignalMouseClick(1'772'000'000);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<time_t>(), 1'772'000'000);
}

TEST_F(StateBar, HandsTheToolbarWhatTheWindowKnowsOfTheCamera)
{
    liveMenu.CreateMenu({CLiveViewMenuMgr::ActionFireSource, CLiveViewMenuMgr::ActionCapture});
    bar.SetMenuManagers(&liveMenu, &playbackMenu);
    bar.resize(400, 24);
    window.show();
    QWidget* fire = bar.ToolBar()->Button(CStreamPlayToolBar::FireSourceButton);
    ASSERT_NE(fire, nullptr);

    OvixPlayWindow::PlayToolBarDeviceState state;
    state.deviceId = "device";
    bar.UpdateToolBarForCamera(state);
    EXPECT_FALSE(fire->isVisibleTo(&window));
    state.set(ToolbarCameraInfo::FireSource);
    bar.UpdateToolBarForCamera(state);
    EXPECT_TRUE(fire->isVisibleTo(&window));
}

} // namespace
