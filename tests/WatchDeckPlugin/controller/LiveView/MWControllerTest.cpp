/*
 * Drives the split area with real clicks, drops and signals, and checks what it shows, selects and
 * announces. The tests start from nine windows of which four are shown, change the division or the
 * window list, and then read the result back through the grid's helpers or through signal spies.
 * Selection, division and maximised state all live in the area, so the steps within a test build
 * on each other and their order matters. Custom divisions travel through the layout file, which is
 * written before the area is told of a change.
 */
#include "GridTest.h"

#include <playwindow/ui/WindowParts/SelectBoderWnd.h>

#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

using namespace WatchDeckPlugin;
using namespace ovixzentor::Stream;
using Editor = OvixGUIToolkit::CAddCustomLayoutWidget;
using OvixGUIToolkit::CLayoutElementConfig;
using OvixGUIToolkit::CWidgetLayoutMgr;
using test::Split;
using testing::_;

namespace {

class SplitArea : public test::GridTest {
protected:
    // Clicks the middle of the window with no modifier key held.
    void doubleClick(int position) { QTest::mouseDClick(grid->windows[position], Qt::LeftButton); }

    // The frame lies one pixel outside the window on every side: a window at 0,0 of 100 by 100
    // needs a frame at -1,-1 of 102 by 102. The two geometries compare only because both are
    // relative to the same parent.
    bool frameSurrounds(int position) const
    {
        return grid->page.findChild<OvixPlayWindow::CSelectBoderWnd*>()->geometry()
               == grid->windows[position]->geometry().adjusted(-1, -1, 1, 1);
    }

    // Stores the division first and announces it afterwards, because the announcement carries just
    // the type and not the new layout. A failed assertion leaves this helper alone; the calling
    // test goes on.
    void draw(const CLayoutElementConfig& config, Editor::ConfigChangedType change)
    {
        ASSERT_TRUE(OvixGUIToolkit::StoreDivision(CMWController::CustomLayoutFile(), Split::FirstCustom, config));
        grid->area.ApplyCustomLayoutChange(change, Split::FirstCustom, true);
    }
};

TEST_F(SplitArea, AClickSelectsOneWindowAndTellsThePageAndTheHost)
{
    // The window needs a camera, otherwise the selection would have no GUID to pass on to the
    // page.
    ASSERT_TRUE(grid->start(gate, 2));
    std::string followed;
    QObject::connect(&grid->area, &CMWController::SignalUpdateGroupSelectState,
                     [&](const std::string& guid) { followed = guid; });
    WindowIndexRecord told;
    // The record is copied during the call, and a later call overwrites an earlier one, so `told`
    // ends up with the last.
    EXPECT_CALL(host, Call(testing::HasSubstr("contrlWindIndex"), _, _)).WillRepeatedly([&](auto, void* request, auto) {
        told = *static_cast<WindowIndexRecord*>(request);
    });

    QTest::mouseClick(grid->windows[2], Qt::LeftButton);

    EXPECT_EQ(grid->selected(), 2);
    EXPECT_FALSE(grid->windows[0]->IsSelected());
    EXPECT_TRUE(frameSurrounds(2));
    EXPECT_EQ(followed, gate.getGUID());
    EXPECT_EQ(told.windowType, 2);
    // Position 2 plus the first index 64.
    EXPECT_EQ(told.windowIndex, 66);
    // Drops the expectation while `told` still exists, since the mock outlives this test body and
    // its action refers to the local variable.
    testing::Mock::VerifyAndClearExpectations(&host);

    // Moved directly, without the area being asked, so the frame must follow the window's own
    // move.
    grid->windows[2]->move(7, 9);
    EXPECT_TRUE(frameSurrounds(2));
}

TEST_F(SplitArea, ASelectedWindowThatPlaysAnAudioInputPointsTheTreeAtIt)
{
    host::CAudioInput& reception = site.addAudioInput("Yard", "Reception");
    // Built anew so that the models are constructed with the audio input already on the site.
    grid.emplace(9);
    ASSERT_TRUE(grid->controller.StartAudioPreview(&reception, grid->windows[1]));
    std::vector<std::string> followed;
    QObject::connect(&grid->area, &CMWController::SignalUpdateGroupSelectState,
                     [&](const std::string& guid) { followed.push_back(guid); });

    grid->area.SelectPlayWindow(grid->windows[1]);

    // One selection sends the signal twice, both times with the input's GUID; the test pins the
    // count as well as the value.
    EXPECT_EQ(followed, std::vector<std::string>(2, reception.getGUID()));
}

TEST_F(SplitArea, ASmallerDivisionHidesWindowsAndTakesTheSelectionBack)
{
    ASSERT_TRUE(grid->area.SetSplitType(Split::Split9));
    // Window 4 is shown among nine but not among four, so the smaller division has to move the
    // selection to the first window.
    grid->area.SelectPlayWindow(grid->windows[4]);
    QSignalSpy laidOut(&grid->area, &CMWController::SignalReDisplay);
    QSignalSpy resized(&grid->area, &CMWController::SignalUpdatePlayWindowStreamType);

    ASSERT_TRUE(grid->area.SetSplitType(Split::Split4));
    EXPECT_EQ(grid->visibleCount(), 4);
    EXPECT_EQ(grid->selected(), 0);
    EXPECT_TRUE(frameSurrounds(0));
    // One signal per window of the grid, the hidden ones included, in order of position. Entry 3
    // is index 67, the last one shown; entry 4 is index 68, the first one hidden.
    ASSERT_EQ(resized.size(), 9);
    EXPECT_EQ(resized[3], QVariantList({67, false}));
    EXPECT_EQ(resized[4], QVariantList({68, true}));

    // Asking for the current division succeeds without a new layout; with `true` as second
    // argument it is laid out again, which the spy counts as the second.
    EXPECT_TRUE(grid->area.SetSplitType(Split::Split4));
    EXPECT_EQ(laidOut.size(), 1);
    EXPECT_TRUE(grid->area.SetSplitType(Split::Split4, true));
    EXPECT_EQ(laidOut.size(), 2);
}

TEST_F(SplitArea, ADivisionThatCannotBeShownLeavesTheOldOne)
{
    const QSignalSpy laidOut(&grid->area, &CMWController::SignalReDisplay);
    // Split16 is refused because the grid has nine windows, and 99 because no division has that
    // number.
    for (const auto type : {Split::NoSplit, Split::SplitType(99), Split::Split16, Split::FirstPageCustom})
        EXPECT_FALSE(grid->area.SetSplitType(type)) << type;

    // `overlapping` puts two cells in the same place and so leaves another uncovered; `miscounted`
    // announces two windows but lists three cells. The default-constructed division has no cells
    // to show.
    auto overlapping = threeWindows();
    overlapping.cells[1] = overlapping.cells[2];
    auto miscounted = threeWindows();
    miscounted.gridCount = 2;
    for (const auto& split : {overlapping, miscounted, ovixzentor::CustomSplitStruct()})
        EXPECT_FALSE(grid->area.SetCustomSplit(split));

    EXPECT_EQ(grid->area.GetSplitType(), Split::Split4);
    EXPECT_EQ(grid->visibleCount(), 4);
    // A refusal must come before any layout work, so not even a redisplay signal may be sent.
    EXPECT_TRUE(laidOut.isEmpty());
}

TEST_F(SplitArea, AViewsOwnDivisionIsShownReadBackAndKeptInTheFile)
{
    // Position 3 falls outside a division of three windows, which makes the reset of the selection
    // visible.
    grid->area.SelectPlayWindow(grid->windows[3]);
    ASSERT_TRUE(grid->area.SetCustomSplit(threeWindows()));

    EXPECT_EQ(grid->visibleCount(), 3);
    EXPECT_EQ(grid->selected(), 0);
    // The first cell spans both columns, the second just one.
    EXPECT_GT(grid->windows[0]->width(), grid->windows[1]->width());
    // The division comes back equal to the one given. A built-in division such as Split4 has no
    // cells to report and comes back with a count of 0.
    EXPECT_EQ(grid->area.GetCustomSplit(grid->area.GetSplitType()), threeWindows());
    EXPECT_EQ(grid->area.GetCustomSplit(Split::Split4).gridCount, 0);
    EXPECT_EQ(OvixGUIToolkit::ReadDivisions(CMWController::CustomLayoutFile())[Split::ViewCustom].GetWndCount(), 3);
}

TEST_F(SplitArea, FollowsTheEditorOfCustomDivisions)
{
    // One by five makes five windows, so a request for five finds this division instead of a
    // built-in one.
    draw(CLayoutElementConfig::Grid(1, 5), Editor::ConfigAdded);
    EXPECT_EQ(grid->area.GetSuitableSplitType(5), Split::FirstCustom);
    ASSERT_TRUE(grid->area.SetSplitType(Split::FirstCustom));
    ASSERT_TRUE(grid->start(gate, 4));
    grid->area.SelectPlayWindow(grid->windows[4]);

    // The edit takes away the window that is both playing and selected, position 4, and the
    // division on show shrinks at once.
    draw(CLayoutElementConfig::Grid(1, 3), Editor::ConfigModified);
    EXPECT_EQ(grid->visibleCount(), 3);
    EXPECT_EQ(grid->selected(), 0);
    // Exactly one notice after two edits, the added division and the modified one.
    EXPECT_EQ(notices.shown(), QStringList("SaveSuccess18WX73S8"));

    grid->area.SetTitle("Second");
    // Two by five needs ten windows and the grid has nine, so the three stay on show and the
    // notice is headed by the area's title.
    draw(CLayoutElementConfig::Grid(2, 5), Editor::ConfigModified);
    EXPECT_EQ(grid->visibleCount(), 3);
    EXPECT_TRUE(notices.saw("Second : TheWindowNumberDoesntFitTheCustomWindowDivision"));

    // The division is removed from the file before the area hears of it; losing the division on
    // show, the area falls back to Split6.
    ASSERT_TRUE(OvixGUIToolkit::RemoveDivision(CMWController::CustomLayoutFile(), Split::FirstCustom));
    grid->area.ApplyCustomLayoutChange(Editor::ConfigDeleted, Split::FirstCustom, true);
    EXPECT_EQ(grid->area.GetSplitType(), Split::Split6);
}

TEST_F(SplitArea, ADoubleClickMaximisesAPlayingWindowOntoTheMainStreamAndRestoresIt)
{
    // Without automatic change the camera would keep its stored stream, and resizing the window
    // would not switch it.
    gate.setAutoChangeStreamType(true);
    site.videoSystemConfig()->set(host::VideoSetting::StopHiddenWindows, true);
    grid->area.SetSplitType(Split::Split9);
    ASSERT_TRUE(grid->start(gate, 1));
    EXPECT_EQ(grid->streamType(1), SubStream);

    // An empty window is not maximised, so all nine stay.
    doubleClick(0);
    EXPECT_EQ(grid->visibleCount(), 9);

    const QSignalSpy hiding(&grid->area, &CMWController::SignalUpdateHideWnd);
    doubleClick(1);
    EXPECT_EQ(grid->visibleCount(), 1);
    EXPECT_EQ(grid->streamType(1), MainStream);
    // The signal names the window that stays on show, index 65, rather than those that go.
    EXPECT_EQ(hiding, QList<QVariantList>({{65}}));
    // While a window is maximised it is its own neighbour, and a hidden window is answered with
    // the first one. Once nine are back, the window below position 1 is 1 + 3 = 4.
    EXPECT_EQ(grid->area.GetNeighbourPlayWindow(grid->windows[1], CWidgetLayoutMgr::Down), grid->windows[1]);
    EXPECT_EQ(grid->area.GetNeighbourPlayWindow(grid->windows[5], CWidgetLayoutMgr::Down), grid->windows[0]);

    doubleClick(1);
    EXPECT_EQ(grid->visibleCount(), 9);
    EXPECT_EQ(grid->streamType(1), SubStream);
    EXPECT_EQ(grid->area.GetNeighbourPlayWindow(grid->windows[1], CWidgetLayoutMgr::Down), grid->windows[4]);

    doubleClick(1);
    // Unlike an ordinary repeat of the current division, this one has work to do: it ends the
    // maximised state and brings the sub stream back.
    grid->area.SetSplitType(Split::Split9);
    EXPECT_EQ(grid->visibleCount(), 9);
    EXPECT_EQ(grid->streamType(1), SubStream);

    site.videoSystemConfig()->set(host::VideoSetting::StopHiddenWindows, false);
    doubleClick(1);
    // Counted from the creation of the spy, so the earlier double clicks and the repeated division
    // are part of the four.
    EXPECT_EQ(hiding.size(), 4);
}

TEST_F(SplitArea, ADoubleClickWithCtrlZoomsAZeroChannelOntoTheSubPictureUnderThePointerAndBack)
{
    gate.amendRecords(
        [](host::CameraRecords& records) { records.channel.channelKind = ovixzentor::Channel::ZeroChannel; });
    auto& zoom = site.device("Gate").features(gate.getChannelNo())->zeroChannel;
    // Two by two pictures, four of them in use, numbered from 1 row by row; 0 stands for the whole
    // image.
    zoom.adjust([](devices::ZeroChannelZoom& state) {
        state.grid = 2;
        state.previewNumber = 4;
    });
    grid->area.SetSplitType(Split::Split9);
    ASSERT_TRUE(grid->start(gate, 1));
    auto* window = grid->windows[1];
    const QRect picture = window->GetPlayRect();
    // A quarter across and three quarters down is column 0 of row 1, hence picture 1 * 2 + 0 + 1 =
    // 3. The point is taken from the play rectangle, since the picture need not fill the window.
    const QPoint lowerLeft = picture.topLeft() + QPoint(picture.width() / 4, picture.height() * 3 / 4);

    QTest::mouseDClick(window, Qt::LeftButton, Qt::ControlModifier, lowerLeft);
    EXPECT_EQ(zoom.state().zoomedPicture(), 3);
    EXPECT_EQ(grid->visibleCount(), 9) << "a zoom leaves the division as it is";
    // The same click on a zoomed picture zooms out again, wherever the pointer is taken to be
    // within it.
    QTest::mouseDClick(window, Qt::LeftButton, Qt::ControlModifier, lowerLeft);
    EXPECT_EQ(zoom.state().zoomedPicture(), 0);

    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, lowerLeft);
    EXPECT_EQ(zoom.state().zoomedPicture(), 0);
    EXPECT_EQ(grid->visibleCount(), 1) << "without Ctrl the window is maximised as any other";

    // A zero channel with nothing to zoom onto is maximised and restored as well.
    zoom.adjust([](devices::ZeroChannelZoom& state) { state.previewNumber = 0; });
    // The window is still maximised from the previous click, so treating this one as an ordinary
    // double click brings nine windows back.
    QTest::mouseDClick(window, Qt::LeftButton, Qt::ControlModifier, lowerLeft);
    EXPECT_EQ(grid->visibleCount(), 9);
}

TEST_F(SplitArea, ChoosesTheStreamByTheWindowsSizeAndTheKindOfCamera)
{
    // The first window covers nine of sixteen cells, the second one, and the ninth is hidden.
    ASSERT_TRUE(grid->area.SetSplitType(Split::Split8));
    // `stored` is the camera's own setting; `large` and `small` are the answers expected for the
    // first and the second window. On a direct link the size matters only with automatic change.
    // On a cloud link the small window gets 10 whatever is stored, while the large one depends on
    // the stored type and on automatic change: with MainStream stored it is StoredStream with the
    // change and 12 without.
    const struct {
        bool cloud, autoChange;
        int stored, large, small;
    } cases[] = {
        {false, false, SubStream, StoredStream, StoredStream},
        {false, true, SubStream, MainStream, SubStream},
        {true, true, MainStream, StoredStream, 10},
        {true, false, MainStream, 12, 10},
        {true, false, SubStream, 11, 10},
        {true, false, ThirdStream, 10, 10},
        {true, false, FifthStream, StoredStream, 10},
    };
    for (const auto& row : cases) {
        // Puts the number of the row into a failure message.
        SCOPED_TRACE(&row - cases);
        gate.amendRecords([&](host::CameraRecords& records) {
            records.device.linkKind = row.cloud ? ovixzentor::Device::CloudLink : ovixzentor::Device::DirectLink;
            records.stream.autoChange = row.autoChange;
            records.stream.streamType = row.stored;
        });
        EXPECT_EQ(grid->area.GetStreamType(grid->windows[0], &gate), row.large);
        EXPECT_EQ(grid->area.GetStreamType(grid->windows[1], &gate), row.small);
    }
    // With no camera given there is nothing to judge by, and the answer is the stored stream.
    EXPECT_EQ(grid->area.GetStreamType(grid->windows[0]), StoredStream);

    dock.setAutoChangeStreamType(true);
    grid->area.SetSplitType(Split::Split4);
    // A quarter of the page is still large enough for the main stream. Position 4 is hidden in
    // this division and gets the sub stream.
    EXPECT_EQ(grid->area.GetStreamType(grid->windows[3], &dock), MainStream);
    EXPECT_EQ(grid->area.GetStreamType(grid->windows[4], &dock), SubStream);
}

TEST_F(SplitArea, ADropAsksForWhatItCarries)
{
    Names asked;
    QObject::connect(&grid->area, &CMWController::signalStartViewLiveView,
                     [&](const std::string& id) { asked.push_back("view " + id); });
    QObject::connect(&grid->area, &CMWController::SignalStartGroupLiveView,
                     [&](const std::string& id) { asked.push_back("group " + id); });
    QObject::connect(&grid->area, &CMWController::SignalStartCameraLiveView,
                     [&](const std::string& id, int index) { asked.push_back(id + " in " + std::to_string(index)); });

    // A view wins over a group and a camera. Otherwise both other properties must be present: an
    // empty camera means the whole group, while a missing one, as in the third case, starts
    // nothing. Index 67 is position 3, where the drop lands.
    const std::pair<std::map<std::string, QString>, Names> cases[] = {
        {{{"GroupGUID", "g"}, {"CameraGUID", "c"}}, {"c in 67"}},
        {{{"GroupGUID", "g"}, {"CameraGUID", ""}}, {"group g"}},
        {{{"GroupGUID", "g"}}, {}},
        {{{"GroupGUID", ""}, {"CameraGUID", "c"}, {"ViewID", "v"}}, {"view v"}},
    };
    for (const auto& [properties, expected] : cases) {
        QMimeData data;
        for (const auto& [name, value] : properties)
            data.setProperty(name.c_str(), value);
        QDropEvent drop({}, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        emit grid->windows[3]->SignalDropEvent(&drop);
        // `exchange` empties the list as it is compared, so no request is carried into the next
        // case.
        EXPECT_EQ(std::exchange(asked, {}), expected);
    }
}

TEST_F(SplitArea, LetsGoOfWindowsThatAreTakenAwayOrDeleted)
{
    grid->area.SetSplitType(Split::Split9);
    const QSignalSpy exchanges(&grid->area, &CMWController::SignalExchangePlayWindow);
    const QSignalSpy cycleStates(&grid->area, &CMWController::SignalUpdateCycleState);

    // Hands over positions 1 to 5. Five windows cannot fill nine places, so the area goes to four,
    // selects the first of the new list, and has nothing to offer for a division of six.
    grid->area.SetPlayWindowList(test::Grid::faces(grid->windows.mid(1, 5)));
    EXPECT_EQ(grid->area.GetSplitType(), Split::Split4);
    EXPECT_EQ(grid->selected(), 1);
    EXPECT_TRUE(grid->area.GetPlayWindowsForSplit(Split::Split6).isEmpty());
    // Window 0 has left the area, so its signal must go unheard; of the two, one exchange is
    // passed on.
    emit grid->windows[0]->SignalExchangePlayWindow(1, 2);
    emit grid->windows[1]->SignalExchangePlayWindow(1, 2);
    EXPECT_EQ(exchanges.size(), 1);
    // Counted here because the earlier steps may have announced cycle states too; what matters is
    // that just one of the next two signals adds to it.
    const int selectionStates = cycleStates.size();
    emit grid->windows[0]->GetLiveViewController()->SignalUpdateCycleState(CLiveViewController::CycleStopped);
    emit grid->windows[1]->GetLiveViewController()->SignalUpdateCycleState(CLiveViewController::CycleStopped);
    EXPECT_EQ(cycleStates.size(), selectionStates + 1);

    // From here on `grid->windows[1]` points to a deleted window, so helpers that look into the
    // windows, such as `visibleCount`, can no longer be used.
    delete grid->windows[1];
    EXPECT_EQ(grid->area.GetSelectedPlayWindow(), nullptr);
    EXPECT_EQ(grid->area.GetPlayWindows().size(), 4);
}

TEST_F(SplitArea, FollowsTheSoundOfTheSelectedWindowAndTellsWindowsWhetherTheyFillThePage)
{
    grid->area.SetSplitType(Split::Split9);
    grid->area.SelectPlayWindow(grid->windows[1]);
    const QSignalSpy sound(&grid->area, &CMWController::SignalUpdateSoundState);

    // A change of play type counts for the selected window alone, but a change of playback sound
    // is passed on from window 2 too, which is not selected.
    emit grid->windows[2]->SignalPlayTypeChanged(true);
    EXPECT_EQ(sound.size(), 0);
    emit grid->windows[1]->SignalPlayTypeChanged(true);
    EXPECT_EQ(sound.size(), 1);
    emit grid->windows[2]->SignalUpdatePlaybackSoundState();
    EXPECT_EQ(sound.size(), 2);

    // Both start as true, so an expected false proves that the area really answered.
    struct Answer {
        bool maximized = true;
        bool single = true;
    };
    const auto ask = [&](int position) {
        Answer answer;
        // The answers are written through the pointers while the signal is being sent, which is
        // why the local variable can be read right after it.
        emit grid->windows[position]->signalGetMaximized(&answer.maximized, &answer.single);
        return std::pair(answer.maximized, answer.single);
    };
    EXPECT_EQ(ask(2), std::pair(false, false));
    grid->area.GetLayoutMgr()->ShowMaximized(grid->windows[1]);
    // Filling the page by being maximised and by being the only window are told apart: a maximised
    // window of nine is not single, and the one window of Split1 is not maximised.
    EXPECT_EQ(ask(1), std::pair(true, false));
    ASSERT_TRUE(grid->area.SetSplitType(Split::Split1));
    EXPECT_EQ(ask(0), std::pair(false, true));
    // Either answer may be left out; null pointers must not be written to.
    emit grid->windows[0]->signalGetMaximized(nullptr, nullptr);
}

} // namespace
