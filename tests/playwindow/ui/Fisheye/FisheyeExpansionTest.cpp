/*
 * Drives a fisheye play window through its menu entries, its mode chooser and a PTZ panel, then
 * checks the dewarped views, the saved expansion state, the snapshots and the presets that result.
 * The fixture gives the device "Gate" a fisheye view and plays the part of the page: a map behind
 * two signals keeps the expansion states, and a flag answers whether a cycle runs. A test first
 * starts the stream with playFisheye() and then triggers the expansion, because without a picture
 * the entry opens nothing. Selection decides whether commands from the panel reach the views, so
 * tests that steer set it explicitly.
 */
#include "../PlayWindowFixture.h"

#include <DewarpPane/DewarpPane.h>
#include <DewarpPane/FishEyeModeFrame.h>
#include <OvixGUIToolkit/dialogs/BaseDialogWithBottom.h>
#include <OvixGUIToolkit/views/TableWidget.h>
#include <UtilityKit/UserDataPath.h>
#include <devices/DeviceRegistry.h>
#include <playwindow/ui/Fisheye/FisheyeExpansion.h>
#include <playwindow/ui/PTZ/PTZCloud.h>
#include <playwindow/ui/PTZ/PTZControlWnd.h>
#include <playwindow/ui/PTZ/PlayWindowsPtzMgr.h>
#include <playwindow/ui/PTZ/PtzPresets.h>
#include <playwindow/ui/Playback/StreamPlayStateBarSupportTimeSlider.h>
#include <playwindow/ui/Toolbar/StreamPlayToolBar.h>
#include <support/ModalBoxes.h>
#include <support/Operator.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTimer>

#include <map>

namespace {

using namespace testing;
using Log = ScreenModelKit::OperationLog;
using dewarppane::DewarpPane;
using dewarppane::FishEyeModeFrame;
using dewarppane::FisheyeStateInfo;

// Local name and name are joined by an underscore, and separators, colons, quotes, angle brackets
// and question marks each turn into one underscore. Dots and spaces stay: "../Dock" with "A/1"
// gives ".._Dock_A_1", where the dots no longer name a parent folder because no separator follows
// them.
TEST(FisheyeCapturePrefix, KeepsOrdinaryNamesAndLeadsNoFileOutOfTheFolder)
{
    const struct {
        const char* localName;
        const char* name;
        const char* prefix;
    } cases[] = {
        {"Gate", "Gate", "Gate_Gate"},
        {"Hall", "Fisheye 1.2", "Hall_Fisheye 1.2"},
        {"../Dock", "A/1", ".._Dock_A_1"},
        {"Yard\\North", "..\\..\\x", "Yard_North_.._.._x"},
        {"Pier", "Dock: \"7\" <east>?", "Pier_Dock_ _7_ _east__"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFisheyeExpansion::CapturePrefix(c.localName, c.name).toStdString(), c.prefix);
}

class FisheyeExpansion : public PlayWindowFixture {
protected:
    // The default member initialisers have run before this body starts, so the window and the map
    // exist when the signals are connected.
    FisheyeExpansion()
    {
        // A local copy: the changed PTZ kind reaches the registry through add() below. front()
        // needs the device to have at least one channel.
        devices::DeviceSpec spec = site.device("Gate").spec();
        spec.channels.front().ptz = devices::PtzKind::FisheyeView;
        devices::CDeviceRegistry::Instance()->add(spec);
        site.device("Gate").playbackAbilities().adjust([](devices::PlaybackAbilities& lens) { lens.fisheye = true; });
        site.device("Gate").playbackAbilities().adjust([](devices::PlaybackAbilities& lens) { lens.fisheye = true; });
        // The page's store of expansion states, and its answer whether a cycle runs.
        QObject::connect(fisheye.get(), &CStreamPlayWindow::signalSetFisheyeInfo, [this](FisheyeStateInfo& state) {
            // A later state for the same window number and camera replaces the earlier one.
            saved[{state.windowNo, state.cameraGuid}] = state;
        });
        // The argument is a reference that the slot fills in. Connected to a plain lambda, the
        // slot runs inside the emit, so the answer is in place when the emit returns. Without a
        // match the state is left as the sender prepared it.
        QObject::connect(fisheye.get(), &CStreamPlayWindow::signalGetFisheyeInfo, [this](FisheyeStateInfo& state) {
            const auto found = saved.find({state.windowNo, state.cameraGuid});
            if (found != saved.end())
                state = found->second;
        });
        QObject::connect(fisheye.get(), &CStreamPlayWindow::signalIsCycle,
                         [this](bool* cycling) { *cycling = pageCycles; });
        // This number becomes the first half of the key in the map, which is why the tests look
        // under {3, guid()}.
        fisheye->SetWndIndex(3);
    }

    // An ASSERT in a helper leaves just the helper: a failed start is recorded and the wait is
    // skipped, but the calling test goes on. The recorded states are emptied first, so what they
    // hold afterwards belongs to this play.
    void playFisheye()
    {
        states.clear();
        ASSERT_TRUE(fisheye->StartLiveView(guid(), ovixzentor::Stream::MainStream, false));
        await(LiveCore::PlaySucceeded);
    }

    // Fires the action itself, so whatever is connected to the entry runs as it would for a click.
    // The lookup's result is used unchecked; the two kinds triggered here are both among the
    // entries given to windowWith().
    void trigger(Menu::LiveViewActionType type) { fisheye->GetLiveViewMenuMgr()->GetAction(type)->trigger(); }
    // Null when the window has no such child, as for modeFrame() below. Both search anew at each
    // call, so ask again after a close or a reopening instead of holding on to a pointer.
    DewarpPane* pane() const { return fisheye->findChild<DewarpPane*>(); }
    FishEyeModeFrame* modeFrame() const { return fisheye->findChild<FishEyeModeFrame*>(); }

    std::unique_ptr<CStreamPlayWindow> fisheye = windowWith(
        {Menu::ActionStopLiveView, Menu::ActionCapture, Menu::ActionPtzControl, Menu::ActionFisheyeExpansion});
    // Keyed by window number and camera guid, so two windows on the same camera keep separate
    // states.
    std::map<std::pair<int, std::string>, FisheyeStateInfo> saved;
    // Read when the signal arrives, so a test may change it while the window is already playing.
    bool pageCycles = false;
    const std::string snapshots = utilkitlib::CUserDataPath::Instance()->snapshotPath();
};

// One entry works as a toggle. While the views are open the window gives up its own context menu,
// and closing must restore the custom policy or the menu would stay unreachable by a right click.
TEST_F(FisheyeExpansion, EntryTwentyThreeOpensTheViewsOverThePictureAndClosesThem)
{
    playFisheye();
    trigger(Menu::ActionFisheyeExpansion);
    ASSERT_TRUE(fisheye->isFisheyeShow());
    ASSERT_TRUE(pane());
    EXPECT_TRUE(pane()->isVisible());
    EXPECT_EQ(pane()->geometry(), fisheye->rect());
    EXPECT_EQ(fisheye->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(modeFrame()->isVisible()) << "the mode chooser waits for its button";

    trigger(Menu::ActionFisheyeExpansion);
    EXPECT_FALSE(fisheye->isFisheyeShow());
    EXPECT_EQ(fisheye->contextMenuPolicy(), Qt::CustomContextMenu);
    // Stricter than a check for a hidden chooser: after closing, the lookup must find none.
    EXPECT_FALSE(modeFrame());
}

// The window fixes the chooser's height, which is more than its buttons need.
TEST_F(FisheyeExpansion, TheModeChooserKeepsItsHeadingOnTopAndItsButtonsFillTheRest)
{
    playFisheye();
    trigger(Menu::ActionFisheyeExpansion);
    auto* bar = fisheye->findChild<CStreamPlayToolBar*>();
    ASSERT_TRUE(bar);
    // Stands in for a click on the bar's button.
    emit bar->signalFisheyeModeBtnClicked();
    FishEyeModeFrame* frame = modeFrame();
    ASSERT_TRUE(frame->isVisible());
    // A layout otherwise waits for an event to place its items; activating it now makes the
    // geometries read below current.
    frame->layout()->activate();

    const QLabel* heading = frame->findChild<QLabel*>();
    ASSERT_TRUE(heading);
    // The minima start at the frame's height and the maxima at 0, so that the first button
    // replaces them.
    int buttonsTop = frame->height(), buttonsBottom = 0, lowest = frame->height(), highest = 0;
    for (const QPushButton* button : frame->findChildren<QPushButton*>()) {
        buttonsTop = std::min(buttonsTop, button->geometry().top());
        buttonsBottom = std::max(buttonsBottom, button->geometry().bottom());
        lowest = std::min(lowest, button->height());
        highest = std::max(highest, button->height());
    }
    // One pixel is allowed for a height that does not divide evenly: 100 pixels over three lines
    // give 33, 33 and 34.
    EXPECT_LE(highest - lowest, 1) << "every line of buttons has the same height";
    const QRect inside = frame->contentsRect().marginsRemoved(frame->layout()->contentsMargins());
    EXPECT_EQ(heading->geometry().top(), inside.top());
    EXPECT_EQ(heading->height(), heading->sizeHint().height());
    // QRect::bottom() is the last row inside, not the one after it. A heading at top 10 with
    // height 20 has bottom 29, so buttons from 35 on leave 35 - 29 - 1 = 5 pixels between them.
    EXPECT_LE(buttonsTop - heading->geometry().bottom() - 1, frame->layout()->spacing());
    EXPECT_EQ(buttonsBottom, inside.bottom());
}

// The chooser is taller than a window of a divided page; it stays whole inside the top-level window, over the bar if
// it has to.
TEST_F(FisheyeExpansion, TheModeChooserRisesFromTheBarAndStaysInsideTheTopLevelWindow)
{
    playFisheye();
    trigger(Menu::ActionFisheyeExpansion);
    ASSERT_TRUE(fisheye->isFisheyeShow());
    auto* toolbar = fisheye->findChild<CStreamPlayToolBar*>();
    auto* bar = fisheye->findChild<OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider*>();
    ASSERT_TRUE(toolbar && bar);
    // The chooser is 404 pixels high. A window ending at 100 + 360 = 460 has room for it above the
    // bar's lower edge; one ending at 0 + 300 = 300 has not, so the chooser is held at the top.
    // The third window starts so far right that the chooser is held at the right edge instead of
    // the bar's left corner.
    enum Placement { OnTheBar, AtTheTop, AtTheRight };
    const struct {
        QRect window;
        Placement placement;
    } cases[] = {{{100, 100, 640, 360}, OnTheBar}, {{100, 0, 640, 300}, AtTheTop}, {{500, 100, 300, 460}, AtTheRight}};
    const QRect top = page.geometry();
    for (const auto& c : cases) {
        fisheye->setGeometry(c.window);
        // The chooser is placed against the bar, so the bar must have taken its new position
        // before the signal goes out.
        test::settle();
        emit toolbar->signalFisheyeModeBtnClicked();
        const QRect frame = modeFrame()->geometry();
        // Screen position of the row just below the bar, at its left edge. It lies one past the
        // last row, hence the + 1 on the chooser's bottom.
        const QPoint corner = bar->mapToGlobal(QPoint(0, bar->height()));
        EXPECT_EQ(frame.height(), 404);
        EXPECT_TRUE(top.contains(frame)) << c.window.y();
        if (c.placement == AtTheTop)
            EXPECT_EQ(frame.top(), top.top());
        else
            EXPECT_EQ(frame.bottom() + 1, corner.y()) << c.window.y();
        if (c.placement == AtTheRight)
            EXPECT_EQ(frame.right(), top.right());
        else
            EXPECT_EQ(frame.left(), corner.x());
        // Lets the next case start from a closed chooser.
        modeFrame()->hide();
    }
}

TEST_F(FisheyeExpansion, IsNotOfferedForADeviceThatIsRegisteredWithThePlatform)
{
    // Reads the entry's visibility at the time of the call, so the same lambda serves before and
    // after the change.
    const auto offered = [this] {
        return fisheye->GetLiveViewMenuMgr()->GetAction(Menu::ActionFisheyeExpansion)->isVisible();
    };
    playFisheye();
    EXPECT_TRUE(offered());

    // The record is changed between two plays, and the entry is judged again after the second
    // start. The lens keeps its fisheye ability, so the protocol alone takes the entry away.
    fisheye->StopLiveView();
    site.camera("Gate").amendRecords(
        [](host::CameraRecords& records) { records.device.registerProtocol = ovixzentor::Device::PlatformProtocol; });
    playFisheye();
    EXPECT_FALSE(offered());
}

TEST_F(FisheyeExpansion, OpensNothingWithoutAPictureOrWhileACycleRuns)
{
    trigger(Menu::ActionFisheyeExpansion);
    EXPECT_FALSE(fisheye->isFisheyeShow());

    playFisheye();
    // Set once the picture is there, so that the cycle is the one reason left for a refusal.
    pageCycles = true;
    trigger(Menu::ActionFisheyeExpansion);
    EXPECT_FALSE(fisheye->isFisheyeShow());
    EXPECT_FALSE(pane());
}

TEST_F(FisheyeExpansion, ClosingSavesTheStateFirstAndReopeningGivesItBack)
{
    playFisheye();
    trigger(Menu::ActionFisheyeExpansion);
    pane()->setExpandType(8);
    pane()->setPTZ({120, 30, 2});
    // The stop itself must hand the state to the page; the menu entry is not triggered a second
    // time before the map is read.
    fisheye->StopLiveView();
    EXPECT_FALSE(fisheye->isFisheyeShow()) << "the stop ends the expansion";

    // at() throws when nothing was saved under the key, which fails the test, whereas operator[]
    // would insert an empty state.
    const FisheyeStateInfo& state = saved.at({3, guid()});
    EXPECT_EQ(state.expandType, 8);
    // Type 8 has four views, and the position set on the pane is found in the first of them.
    ASSERT_THAT(state.subWindows, SizeIs(4));
    EXPECT_FLOAT_EQ(state.subWindows.front().x, 120);
    EXPECT_FLOAT_EQ(state.subWindows.front().z, 2);

    // The reopened window asks the page for its state, and the map answers with type 8 and the
    // position 120, 30.
    playFisheye();
    trigger(Menu::ActionFisheyeExpansion);
    ASSERT_TRUE(pane());
    EXPECT_EQ(pane()->expandType(), 8);
    EXPECT_FLOAT_EQ(pane()->getPTZ().x, 120);
    EXPECT_FLOAT_EQ(pane()->getPTZ().y, 30);
}

TEST_F(FisheyeExpansion, AStreamExceptionClosesItAndTheWindowsOwnStateIsKeptApart)
{
    playFisheye();
    trigger(Menu::ActionFisheyeExpansion);
    pane()->setExpandType(1);
    // A lost stream must close the views and save their state just as a stop does, though nobody
    // asked for it.
    reportOn(*fisheye, guid(), LiveCore::StreamException, Bedrock::Error::kStreamLost);
    EXPECT_FALSE(fisheye->isFisheyeShow());
    EXPECT_EQ(saved.at({3, guid()}).expandType, 1);
    // count() looks without inserting. The camera is the same, so only the window number tells the
    // two keys apart.
    EXPECT_EQ(saved.count({1, guid()}), 0U);
}

TEST_F(FisheyeExpansion, ThePanelSteersTheViewsOnlyOfTheSelectedWindow)
{
    CPTZControlWnd panel(nullptr, false, false, true);
    fisheye->SetPtzControlWnd(&panel);
    playFisheye();
    trigger(Menu::ActionFisheyeExpansion);
    EXPECT_TRUE(panel.IsFishEyeMode());
    pane()->setExpandType(7);
    const float start = pane()->getPTZ().x;

    // Deselected, the window must ignore a command that does reach it through the panel's signal.
    fisheye->SetPlayWindowSelected(false);
    emit panel.SignalPTZControlStart(dewarppane::PTZCtrlCmd::Right, 4);
    EXPECT_FLOAT_EQ(pane()->getPTZ().x, start);

    fisheye->SetPlayWindowSelected(true);
    emit panel.SignalPTZControlStart(dewarppane::PTZCtrlCmd::Right, 4);
    // Read without any waiting: the first step is taken within the emit, and the later ones come
    // from the repetition.
    const float moved = pane()->getPTZ().x;
    EXPECT_GT(moved, start);
    // Held, the direction goes on every 30 ms until it is released.
    EXPECT_TRUE(test::waitUntil([&] { return pane()->getPTZ().x > moved; }));
    emit panel.SignalPTZControlStop();
    const float stopped = pane()->getPTZ().x;
    test::settle();
    EXPECT_FLOAT_EQ(pane()->getPTZ().x, stopped);

    trigger(Menu::ActionFisheyeExpansion);
    EXPECT_FALSE(panel.IsFishEyeMode());
    // The panel is a local and dies before the fixture's window, so the window has to let go of
    // its pointer first.
    fisheye->SetPtzControlWnd(nullptr);
}

// The stop of a turn may come once another window is selected: the panel stops what it moved as it goes on to the
// next camera, and the disc may be let go after a joystick's key selected another window. The turn ends all the same,
// and does not go on when the window is selected again.
TEST_F(FisheyeExpansion, ATurnEndsAtItsStopThoughAnotherWindowWasSelectedMeanwhile)
{
    CPTZControlWnd panel(nullptr, false, false, true);
    fisheye->SetPtzControlWnd(&panel);
    playFisheye();
    trigger(Menu::ActionFisheyeExpansion);
    pane()->setExpandType(7);
    fisheye->SetPlayWindowSelected(true);
    emit panel.SignalPTZControlStart(dewarppane::PTZCtrlCmd::Right, 4);
    const float moved = pane()->getPTZ().x;
    // Proves that the turn really repeats. Without this, the final check would also pass for a
    // turn that took a single step.
    ASSERT_TRUE(test::waitUntil([&] { return pane()->getPTZ().x > moved; }));

    fisheye->SetPlayWindowSelected(false);
    emit panel.SignalPTZControlStop();
    fisheye->SetPlayWindowSelected(true);
    // Taken after the window is selected again, so a turn that had merely been held back would
    // show as a move from here on.
    const float stopped = pane()->getPTZ().x;
    // A clock of the turn's own pace, started after it: by its third tick a turn that went on has taken a step.
    QTimer pace;
    int ticks = 0;
    QObject::connect(&pace, &QTimer::timeout, [&] { ++ticks; });
    pace.start(30);
    ASSERT_TRUE(test::waitUntil([&] { return ticks >= 3; }));
    EXPECT_FLOAT_EQ(pane()->getPTZ().x, stopped);
    fisheye->SetPtzControlWnd(nullptr);
}

TEST_F(FisheyeExpansion, ThePagesPanelStaysInFisheyeModeWhenTheExpandedWindowIsSelectedAgain)
{
    CPTZControlWnd panel(nullptr, false, false, true);
    // Declared after the panel and therefore destroyed before it, so the pointer it is given stays
    // valid throughout its life.
    CPlayWindowsPtzMgr panels(&page);
    panels.SetPTZControlWnd(&panel);
    panels.SetPlayWindows({fisheye.get()});
    playFisheye();
    trigger(Menu::ActionFisheyeExpansion);
    // Selecting must not reset the mode. It follows the expansion: on while the views are open,
    // off once they are closed, whichever way the window is selected afterwards.
    fisheye->SetPlayWindowSelected(true);
    EXPECT_TRUE(panel.IsFishEyeMode());

    trigger(Menu::ActionFisheyeExpansion);
    fisheye->SetPlayWindowSelected(true);
    EXPECT_FALSE(panel.IsFishEyeMode());
    // Empties the manager's list while the manager, the panel and the window are all still alive.
    panels.ClearPlayWindows();
}

TEST_F(FisheyeExpansion, ASnapshotOfTheViewsIsShownRegisteredAndLogged)
{
    playFisheye();
    trigger(Menu::ActionFisheyeExpansion);
    pane()->setExpandType(7);
    // Starting and expanding may already have left records and log entries, so the test compares
    // with the counts taken here and not with zero.
    const size_t records = site.fileRecords().size();
    const std::vector<Log> earlier = test::operationCodes();
    const auto logged = static_cast<size_t>(std::count(earlier.begin(), earlier.end(), Log::Snapshot));
    trigger(Menu::ActionCapture);

    // An ASSERT, because back() below needs a record and must read the new one.
    ASSERT_THAT(site.fileRecords(), SizeIs(records + 1));
    const std::string name = site.fileRecords().back().fileName;
    // Local name and name are both "Gate", which gives the prefix of the first row in the
    // CapturePrefix table.
    EXPECT_THAT(name, StartsWith("Gate_Gate_"));
    EXPECT_TRUE(QFile::exists(QDir(QString::fromStdString(snapshots)).filePath(QString::fromStdString(name))));
    EXPECT_TRUE(notices.saw(QString::fromStdString(name)));
    const std::vector<Log> codes = test::operationCodes();
    EXPECT_EQ(static_cast<size_t>(std::count(codes.begin(), codes.end(), Log::Snapshot)), logged + 1);
}

TEST_F(FisheyeExpansion, ASnapshotThatWritesNoFileShowsRegistersAndLogsNothing)
{
    playFisheye();
    trigger(Menu::ActionFisheyeExpansion);
    const size_t records = site.fileRecords().size();
    const std::vector<Log> before = test::operationCodes();
    // Hidden, no view has a picture to give.
    pane()->hide();
    trigger(Menu::ActionCapture);
    EXPECT_THAT(site.fileRecords(), SizeIs(records));
    // Compares the whole log, so an extra entry of any kind fails, not just one for a snapshot.
    EXPECT_EQ(test::operationCodes(), before);
    EXPECT_FALSE(notices.saw("Gate_Gate_"));
}

TEST_F(FisheyeExpansion, ANewMountTypeIsWrittenToTheDeviceOffTheGuiThread)
{
    playFisheye();
    trigger(Menu::ActionFisheyeExpansion);
    // Ceiling comes last on purpose for the check: its 0 might equal an untouched field, but after
    // Wall's 2 and Desktop's 1 it can be seen only if it was written.
    const struct {
        dewarppane::MountType::Type mount;
        uint8_t written;
    } cases[] = {
        {dewarppane::MountType::Wall, 2}, {dewarppane::MountType::Desktop, 1}, {dewarppane::MountType::Ceiling, 0}};
    for (const auto& c : cases) {
        emit modeFrame()->signalMountChanged(c.mount);
        // The write happens on another thread, so its result has to be waited for; the pane's own
        // mount type is checked straight after.
        EXPECT_TRUE(test::waitUntil([&] {
            return site.device("Gate").playbackAbilities().state().fisheyeMount == c.written;
        })) << "mount "
            << c.mount;
        EXPECT_EQ(pane()->mountType(), c.mount);
    }
}

TEST_F(FisheyeExpansion, PresetsOfTheViewsAreKeptCalledReplacedAndCleared)
{
    CPTZControlWnd panel(nullptr, false, false, true);
    fisheye->SetPtzControlWnd(&panel);
    playFisheye();
    trigger(Menu::ActionFisheyeExpansion);
    fisheye->SetPlayWindowSelected(true);
    pane()->setExpandType(7);
    host::CCamera& camera = site.camera("Gate");
    panel.SetCamera(&camera, {});
    panel.SetPTZEnable(true);
    panel.GetAbilityFromDevice(&camera);
    panel.SetPTZPanelExpanded(true);
    auto& table = *panel.findChild<OvixGUIToolkit::CTableWidget*>("m_pTreeViewPreset");
    // Without presets the table holds only the row that adds one.
    ASSERT_TRUE(test::waitUntil([&] { return panel.isEnabled() && table.rowCount() == 1; }));
    auto& presets = *panel.FindPart<CPtzPresets>();
    // Reads the device's own state anew at each call, so a preset can be checked in the table, in
    // the panel's list and on the device.
    const auto dome = [this] { return site.device("Gate").features(1)->dome.state(); };

    const auto saveAs = [&](int index) {
        // Must exist before the click below: the dialog is modal, so the click returns only once
        // something has answered it.
        const test::ModalBoxes confirm([index](QDialog& dialog) {
            dialog.findChild<QComboBox*>("m_pPresetComboBox")->setCurrentIndex(index);
            qobject_cast<OvixGUIToolkit::CBaseDialogWithBottom*>(&dialog)->GetConfirmBtn()->click();
        });
        // The last row is the one that adds a preset, wherever the existing presets have pushed
        // it.
        presets.onPresetTableClicked(table.model()->index(table.rowCount() - 1, 0), OvixGUIToolkit::ItemBodyRole);
    };
    pane()->setPTZ({120, 30, 2});
    // The combo box counts from 0, so index 4 is preset 5: the row reads "05" and the device
    // stores it under 5.
    saveAs(4);
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.item(0, 0)->text(), "05");
    EXPECT_EQ(table.item(0, 1)->text(), "Preset 5");
    ASSERT_EQ(dome().presets.count(5), 1U);
    EXPECT_DOUBLE_EQ(dome().presets.at(5).position.pan, 120);
    EXPECT_DOUBLE_EQ(dome().presets.at(5).position.zoom, 2);

    // Moves the view away first, so that running the preset has something to bring back.
    pane()->setPTZ({10, 10, 1});
    // Running and removing work on the table's current row, so it is set before either call.
    table.setCurrentCell(0, 1);
    presets.OnClickBtnPresetRun();
    EXPECT_FLOAT_EQ(pane()->getPTZ().x, 120);
    EXPECT_FLOAT_EQ(pane()->getPTZ().y, 30);
    EXPECT_FLOAT_EQ(pane()->getPTZ().z, 2);

    // The same number again takes the present view in its place.
    pane()->setPTZ({-100, 40, 1.5F});
    saveAs(4);
    EXPECT_EQ(table.rowCount(), 2);
    ASSERT_EQ(presets.FishEyePresets().size(), 1U);
    EXPECT_FLOAT_EQ(presets.FishEyePresets().front().fPan, -100);
    EXPECT_DOUBLE_EQ(dome().presets.at(5).position.pan, -100);

    {
        // Accepts the question that removal asks. The braces end its life there, so it answers no
        // later dialog.
        const test::ModalBoxes yes(QDialog::Accepted);
        table.setCurrentCell(0, 1);
        presets.OnClickBtnPresetRemove();
    }
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_TRUE(presets.FishEyePresets().empty());
    EXPECT_TRUE(dome().presets.empty());
    fisheye->SetPtzControlWnd(nullptr);
}

TEST_F(FisheyeExpansion, TheDiscShowsWhetherTheViewsTurnByThemselves)
{
    CPTZControlWnd panel(nullptr, false, false, true);
    fisheye->SetPtzControlWnd(&panel);
    playFisheye();
    trigger(Menu::ActionFisheyeExpansion);
    fisheye->SetPlayWindowSelected(true);
    pane()->setExpandType(7);
    const CPTZCloud& disc = *panel.findChild<CPTZCloud*>();
    // The same signal switches the turning on and then off again, and the disc's centre must
    // follow both times.
    emit panel.SignalPTZAutoScanClicked(4);
    ASSERT_TRUE(pane()->isAutoScan());
    EXPECT_EQ(disc.SectionStatus(CPTZCloud::kCentreSection), CPathWithStatus::Checked);
    emit panel.SignalPTZAutoScanClicked(4);
    ASSERT_FALSE(pane()->isAutoScan());
    EXPECT_NE(disc.SectionStatus(CPTZCloud::kCentreSection), CPathWithStatus::Checked);
    fisheye->SetPtzControlWnd(nullptr);
}

TEST_F(FisheyeExpansion, APatrolOutsideThePtzModesNamesThemAndIsStillTried)
{
    CPTZControlWnd panel(nullptr, false, false, true);
    fisheye->SetPtzControlWnd(&panel);
    playFisheye();
    trigger(Menu::ActionFisheyeExpansion);
    fisheye->SetPlayWindowSelected(true);
    pane()->setExpandType(3);
    test::ModalBoxes boxes(QDialog::Accepted);
    // Type 3 is outside the PTZ modes. The request must bring up a message that names a usable
    // mode, and the pane must not be on patrol afterwards.
    emit panel.SignalRunPratrol();
    EXPECT_TRUE(test::waitUntil([&] { return boxes.saw("PleaseUseTheCruiseFunctionInTheFollowingMode"); }));
    EXPECT_TRUE(boxes.saw("Panorama+8PTZ"));
    EXPECT_FALSE(pane()->isCurise()) << "mode 3 has no PTZ view to patrol";
    fisheye->SetPtzControlWnd(nullptr);
}

} // namespace
