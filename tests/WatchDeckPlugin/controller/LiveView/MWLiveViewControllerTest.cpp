/*
 * Checks how live view is started, refused, moved and stopped window by window, with a second
 * controller working on the same area as the grid's own. Cameras and audio inputs are put into
 * windows singly or as lists, and the outcome is read from what the windows play, from the notices
 * shown and from the toolbars. Both controllers act on the same windows, so a start through one is
 * seen by the other. A test that replaces the grid has to replace `liveView` too, as it is tied to
 * the area.
 */
#include "GridTest.h"

#include <playwindow/ui/Audio/AudioStreamPlayWnd.h>

#include <QTest>

using namespace WatchDeckPlugin;
using Gaps = CMWLiveViewController::Gaps;
using ScreenModelKit::Right::LiveView;

namespace {

class LiveViewPerWindow : public test::GridTest {
protected:
    // The base class comes first because it builds the grid whose area and page the controller
    // takes.
    void SetUp() override
    {
        GridTest::SetUp();
        liveView.emplace(&grid->area, &grid->page);
    }

    /// Whether the window's bar shows while the pointer is over it, once the window has made it.
    bool barShowsOnHover(int position)
    {
        CStreamPlayWindow* window = grid->windows[position];
        EXPECT_TRUE(test::waitUntil([&] { return window->findChild<QWidget*>("m_pToolBar"); }));
        // Enter and leave are sent by hand, so the result does not hang on where the real pointer
        // is. The closing leave ends the hover before the next check.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(window, &enter);
        const bool shows = window->findChild<QWidget*>("m_pToolBar")->isVisible();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(window, &leave);
        return shows;
    }

    // Declared in the derived class, so it is destroyed before the grid it points into.
    std::optional<CMWLiveViewController> liveView;
};

TEST_F(LiveViewPerWindow, ARefusedCameraIsExplainedAndLeavesTheWindowPlaying)
{
    // Something must already be playing, to show that a refused start does not stop it first.
    ASSERT_TRUE(grid->start(lobby, 0));
    test::deny(LiveView, gate.getGUID());
    dock.amendRecords(
        [](host::CameraRecords& records) { records.device.deviceCategory = ovixzentor::Device::TranscodeOnlyDevice; });

    EXPECT_FALSE(grid->start(gate, 0));
    EXPECT_EQ(notices.shown().size(), 1);
    EXPECT_FALSE(grid->start(dock, 0));
    EXPECT_TRUE(notices.saw("TheThird-partyEncodingDeviceOnlySupportsTranscodedStream"));
    // A missing camera or window is turned down quietly rather than followed.
    EXPECT_FALSE(liveView->StartCameraLiveView(nullptr, grid->windows[0], false));
    EXPECT_FALSE(liveView->StartCameraLiveView(&lobby, nullptr, false));
    EXPECT_EQ(grid->playing(), Names({"Lobby", "", "", ""}));
}

TEST_F(LiveViewPerWindow, AListGoesOnAfterAStartThatFails)
{
    site.removeCamera("Gate");
    test::settle();
    ASSERT_TRUE(grid->start(lobby, 1));

    // Here a null entry keeps its place: Gate fails in window 0, the gap leaves Lobby playing in
    // window 1, and Dock still reaches window 2. One failure is enough to make the result false.
    EXPECT_FALSE(liveView->StartCamerasLiveView({&gate, nullptr, &dock}));
    EXPECT_EQ(grid->playing(), Names({"", "Lobby", "Dock", ""}));

    liveView->StopAll();
    EXPECT_FALSE(liveView->IsWorking());
    // In a list of elements a null takes no place, so Dock moves up to window 0 and Lobby to
    // window 1.
    EXPECT_TRUE(liveView->StartElementsLiveView({nullptr, &dock, &lobby}));
    EXPECT_EQ(grid->playing(), Names({"Dock", "Lobby", "", ""}));
}

TEST_F(LiveViewPerWindow, TheToolbarFollowsTheDivisionThatAWindowPlaysIn)
{
    grid.emplace(16);
    liveView.emplace(&grid->area, &grid->page);

    ASSERT_TRUE(grid->start(gate, 2));
    EXPECT_TRUE(barShowsOnHover(2));
    // Told four while it played, the window hears of the new division when it starts again.
    grid->windows[2]->StopLiveView();
    ASSERT_TRUE(grid->area.SetSplitType(test::Split::Split16));
    ASSERT_TRUE(grid->start(gate, 2));
    // The null is skipped, which puts Dock in window 0 and Lobby in window 1 beside Gate in window
    // 2.
    ASSERT_TRUE(liveView->StartElementsLiveView({nullptr, &dock, &lobby}));
    ASSERT_EQ(grid->playing()[1], "Lobby");
    for (const int position : {0, 1, 2})
        EXPECT_FALSE(barShowsOnHover(position)) << position;

    // Windows that are already playing are told of the smaller division, so no restart is needed
    // for the bars to return.
    ASSERT_TRUE(grid->area.SetSplitType(test::Split::Split4));
    for (const int position : {0, 1, 2})
        EXPECT_TRUE(barShowsOnHover(position)) << position;

    // The bar of the window under the pointer goes with a larger division and comes back with a smaller one.
    QEvent enter(QEvent::Enter);
    // No leave follows until the end of this part, so the bar has to react to the division alone.
    QApplication::sendEvent(grid->windows[0], &enter);
    const QWidget* bar = grid->windows[0]->findChild<QWidget*>("m_pToolBar");
    ASSERT_TRUE(bar->isVisible());
    ASSERT_TRUE(grid->area.SetSplitType(test::Split::Split16));
    test::settle();
    EXPECT_FALSE(bar->isVisible());
    ASSERT_TRUE(grid->area.SetSplitType(test::Split::Split4));
    test::settle();
    EXPECT_TRUE(bar->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(grid->windows[0], &leave);

    // Maximised, a window of a large division is as large as the only window of a page.
    ASSERT_TRUE(grid->area.SetSplitType(test::Split::Split16));
    QTest::mouseDClick(grid->windows[2], Qt::LeftButton);
    ASSERT_TRUE(grid->area.GetLayoutMgr()->Maximized(grid->windows[2]));
    EXPECT_TRUE(barShowsOnHover(2));
    // A start in a maximised window must go by the window's present size, not by the sixteen of
    // the division.
    ASSERT_TRUE(grid->start(dock, 2));
    EXPECT_TRUE(barShowsOnHover(2));
    QTest::mouseDClick(grid->windows[2], Qt::LeftButton);
    EXPECT_FALSE(barShowsOnHover(2));
    QTest::mouseDClick(grid->windows[2], Qt::LeftButton);
    grid->area.SelectPlayWindow(grid->windows[2]);
    // Repeating the division ends the maximised state without a double click, and the bar must go
    // on this path as well.
    ASSERT_TRUE(grid->area.SetSplitType(test::Split::Split16));
    ASSERT_FALSE(grid->area.GetLayoutMgr()->Maximized(grid->windows[2]));
    EXPECT_FALSE(barShowsOnHover(2));
}

TEST_F(LiveViewPerWindow, AnExchangeMovesCamerasWithTheirRecordings)
{
    ASSERT_TRUE(grid->start(gate, 0));
    ASSERT_TRUE(grid->start(dock, 1));
    grid->windows[0]->StartRecord();
    ASSERT_TRUE(grid->windows[0]->IsRecording());
    // Starts as a real camera, so a null at the end can only have come from the signal.
    ovixzentor::ICamera* announced = &gate;
    QObject::connect(&grid->area, &CMWController::signalSelectedWindowChanged,
                     [&](ovixzentor::ICamera* camera) { announced = camera; });

    // Takes window indexes: 64 is position 0 and 67 is position 3. Gate moves to an empty window
    // and the selected window is left with nothing, which is announced as null.
    EXPECT_TRUE(grid->controller.ExchangePlayWindow(64, 67));
    EXPECT_EQ(grid->playing(), Names({"", "Dock", "", "Gate"}));
    EXPECT_EQ(announced, nullptr);

    // Both windows play now. Gate goes from position 3 to 1 and its recording goes with it, while
    // Dock arrives at 3 without one.
    EXPECT_TRUE(grid->controller.ExchangePlayWindow(65, 67));
    test::settle();
    EXPECT_EQ(grid->playing(), Names({"", "Gate", "", "Dock"}));
    EXPECT_TRUE(grid->windows[1]->IsRecording());
    EXPECT_FALSE(grid->windows[3]->IsRecording());

    // 3 is a position and no window has that index, so nothing moves and the recording goes on.
    EXPECT_FALSE(grid->controller.ExchangePlayWindow(65, 3));
    EXPECT_TRUE(grid->windows[1]->IsRecording());
}

TEST_F(LiveViewPerWindow, AudioInputsFollowTheCamerasAndMoveWithTheirRecordingsButStayOutOfCycles)
{
    host::CAudioInput& reception = site.addAudioInput("Yard", "Reception");
    // Both are built again after the input was added, the grid first because the controller takes
    // its area.
    grid.emplace(9);
    liveView.emplace(&grid->area, &grid->page);
    const auto heard = [this](int position) -> std::string {
        CStreamPlayWindow* window = grid->windows[position];
        return window->IsAudioPreview() ? window->GetAudioStreamPlayWnd()->GetAudioInput()->getName() : "";
    };

    // Cameras are placed before audio inputs whatever their order in the list, and the null takes
    // no place: Gate gets window 0 and Reception window 1.
    EXPECT_TRUE(liveView->StartElementsLiveView({&reception, nullptr, &gate}));
    EXPECT_EQ(grid->playing(), Names({"Gate", "", "", ""}));
    EXPECT_EQ(heard(1), "Reception");
    // The window was idle, and shows its toolbar, with the input's commands, as a camera's window does.
    EXPECT_TRUE(test::waitUntil([&] { return barShowsOnHover(1); }));

    ASSERT_TRUE(grid->windows[1]->GetAudioStreamPlayWnd()->SwitchAudioRecord());
    // Window 3 is idle, so the input simply changes places and leaves window 1 silent, still
    // recording.
    EXPECT_TRUE(liveView->ExchangePlayWindow(grid->windows[1], grid->windows[3]));
    EXPECT_EQ(heard(1), "");
    EXPECT_EQ(heard(3), "Reception");
    EXPECT_TRUE(grid->windows[3]->GetAudioStreamPlayWnd()->IsAudioRecord());

    ASSERT_TRUE(grid->windows[2]->StartCycle(
        {QString::fromStdString(gate.getGUID()), QString::fromStdString(dock.getGUID())}, {0, 0}, 30));
    // A window that runs a cycle does not take an audio input, and the refusal is explained.
    EXPECT_FALSE(liveView->StartAudioInputLiveView(&reception, grid->windows[2]));
    EXPECT_TRUE(notices.saw("Ovix-Zentor_Client.7031d09614f7405eadef855a1a2b61a6.msg"));
    test::deny(LiveView, reception.getGUID());
    // The right is checked before the window is touched, so Gate goes on playing.
    EXPECT_FALSE(liveView->StartAudioInputLiveView(&reception, grid->windows[0]));
    EXPECT_EQ(grid->playing()[0], "Gate");

    liveView->RemoveAudioInput(reception.getGUID());
    EXPECT_EQ(heard(3), "");
}

TEST_F(LiveViewPerWindow, TheFiltersTellADeniedCameraFromASkippedOne)
{
    lobby.amendRecords(
        [](host::CameraRecords& records) { records.channel.channelKind = ovixzentor::Channel::SkippedChannel; });
    // A skipped camera is neither allowed nor denied: alone it allows nothing, and beside a
    // permitted one it does not count as a refusal.
    EXPECT_FALSE(liveView->FilterPermittedCameras({&lobby, nullptr}, Gaps::Close).anyAllowed);
    EXPECT_FALSE(liveView->FilterPermittedCameras({&lobby, &gate}, Gaps::Close).anyDenied);

    test::deny(LiveView, gate.getGUID());
    const CameraList cameras = {&gate, nullptr, &lobby, &dock};
    const auto inPlace = liveView->FilterPermittedCameras(cameras, Gaps::Keep);
    // Kept gaps hold the places: denied, null and skipped entries all become null, and Dock stays
    // fourth. With the gaps closed it is the only entry left.
    EXPECT_EQ(inPlace.elements, CameraList({nullptr, nullptr, nullptr, &dock}));
    EXPECT_TRUE(inPlace.anyDenied && inPlace.anyAllowed);
    EXPECT_EQ(liveView->FilterPermittedCameras(cameras, Gaps::Close).elements, CameraList{&dock});
    // The same four entries give three here, since a list of elements does not keep a place for
    // every gap.
    EXPECT_EQ(liveView->FilterPermittedElements({cameras.begin(), cameras.end()}, Gaps::Keep).elements,
              ElementList({nullptr, nullptr, &dock}));
    // Filtering reports through its result alone; telling the user is left to the caller.
    EXPECT_TRUE(notices.shown().isEmpty());
}

TEST_F(LiveViewPerWindow, KeepsOnlyTheTemperatureLinksThatOpened)
{
    host::CameraDescription boiler;
    boiler.name = "Boiler";
    boiler.isThermal = true;
    const test::Site thermal(host::SiteDescription{{{"Cellar", {boiler}}}, {}});

    // Gate is not thermal, so no link opens and there is none to stop.
    EXPECT_FALSE(liveView->StartTemperatureData(&gate));
    EXPECT_FALSE(liveView->StopTemperatureData());

    EXPECT_TRUE(liveView->StartTemperatureData(&thermal.camera("Boiler")));
    EXPECT_TRUE(liveView->StopTemperatureData());
    // The first stop has already let the link go, so a second one finds nothing.
    EXPECT_FALSE(liveView->StopTemperatureData());
}

} // namespace
