/*
 * Sends presses, moves, wheel turns, shortcuts and menu commands to a task window and checks what
 * they reach: a drag of the window, the panoramic view, the fisheye expansion, the digital zoom or
 * the lens of a dome. A test first brings up a task or a camera, then sends events straight to the
 * window and reads the result back from the view, the bound panel or the simulated device. Playing
 * and steering finish later than the call that starts them, so the tests poll with waitUntil
 * before they check. Tests that change the action list or the settings make a new window
 * afterwards, and those that bind a local panel unbind it before it goes.
 */
#include "TaskPlayWindowFixture.h"

#include <AvBridge/CondoraCtrl.h>
#include <DewarpPane/DewarpPane.h>
#include <LiveCore/PreviewICamera.h>
#include <devices/DeviceRegistry.h>
#include <playwindow/controller/PTZ/PTZControl.h>
#include <playwindow/ui/LiveView/LiveViewWndTitle.h>
#include <playwindow/ui/PTZ/OnScreenPtzController.h>
#include <playwindow/ui/PTZ/PTZControlWnd.h>
#include <playwindow/ui/PTZ/PtzPresets.h>
#include <playwindow/ui/PTZ/WindowPtz.h>

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>

namespace {

using Window = CStreamPlayWindowWithTask;

// Adds the two ways to bring input to bear, a measured drag and a playing camera, and a reading of
// the panoramic view to compare before and after.
class TaskWindowInput : public TaskPlayWindowFixture {
protected:
    /// The drag data's properties of a drag that a press and a move start, or nothing; the drag is cancelled at
    /// once.
    QVariantMap dragged(int distance)
    {
        QVariantMap properties;
        // The timer is tied to this object, so a shot still pending at the return is dropped and
        // never touches the locals it refers to.
        QObject scope;
        // A started drag holds the move event below in its own event loop, so the look at it must
        // be queued beforehand. Without a drag the timer fires later, finds no QDrag and leaves
        // the result empty.
        QTimer::singleShot(0, &scope, [&] {
            if (const QDrag* drag = window->findChild<QDrag*>()) {
                // The properties are copied while the drag is running, since the mime data goes
                // with it.
                for (const QByteArray& name : drag->mimeData()->dynamicPropertyNames())
                    properties[name] = drag->mimeData()->property(name);
                // Escape ends the drag's loop, which lets the move event return.
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(window.get(), &escape);
            }
        });
        const QPoint press(50, 50);
        send(QMouseEvent(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        // The move is purely horizontal, so its length is exactly distance: 10 leads from (50, 50)
        // to (60, 50). A move names no button of its own and carries the held one in the buttons
        // argument.
        send(QMouseEvent(QEvent::MouseMove, press + QPoint(distance, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier));
        // The release ends the press in the cases without a drag, so the next call starts afresh.
        send(QMouseEvent(QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        test::settle();
        return properties;
    }

    void playCamera()
    {
        ASSERT_TRUE(window->StartLiveView(cameraGuid(), ovixzentor::Stream::SubStream, false));
        // The start returns before there is a picture; input that needs the camera makes sense
        // once the preview flag is set.
        ASSERT_TRUE(test::waitUntil([&] { return window->GetLiveViewController()->getPreviewFlag(); }));
        test::settle();
    }
    QRectF view() const
    {
        // The view is looked up by the play port of the current preview, so a camera must be
        // playing.
        return AvBridge::CCondoraCtrl::ViewOf(window->GetLiveViewController()->GetPreview().GetPlayPort());
    }
    QWidget* video() { return child("m_pLiveViewWindow"); }
};

TEST_F(TaskWindowInput, ADragCarriesTheWindowsIndexUnderTheTaskWindowsOwnName)
{
    window->SetWndIndex(6);
    QSignalSpy selected(window.get(), &Window::SignalPlayWindowSelected);
    EXPECT_THAT(dragged(QApplication::startDragDistance()), testing::IsEmpty()) << "nothing shows";
    // One call of dragged sends one press, and the count is read before the later calls add
    // theirs.
    EXPECT_EQ(selected.count(), 1) << "a press selects the window";

    playTask();
    // The limit itself counts as a drag: one pixel less starts nothing, exactly the start distance
    // does.
    EXPECT_THAT(dragged(QApplication::startDragDistance() - 1), testing::IsEmpty());
    EXPECT_EQ(dragged(QApplication::startDragDistance()), (QVariantMap{{"CStreamPlayWindowWithTaskDragFrom", 6}}));
}

TEST_F(TaskWindowInput, OnlyTaskWindowsOfTheSameDragGroupAreAcceptedAsSources)
{
    const std::unique_ptr<Window> neighbour = make(false);
    // A plain QObject is no task window and belongs to no group, so it is refused until it is
    // listed as a source.
    QObject tree;
    EXPECT_TRUE(window->IsDragSourceAccepted(neighbour.get())) << "all windows start in one group";
    EXPECT_FALSE(window->IsDragSourceAccepted(&tree));

    neighbour->SetDragGroup(2);
    // Groups are compared both ways: with 2 on one side, neither window takes the other until both
    // have 2.
    EXPECT_FALSE(window->IsDragSourceAccepted(neighbour.get()));
    EXPECT_FALSE(neighbour->IsDragSourceAccepted(window.get()));
    window->SetDragGroup(2);
    EXPECT_TRUE(window->IsDragSourceAccepted(neighbour.get()));

    window->SetDragSources({&tree});
    EXPECT_TRUE(window->IsDragSourceAccepted(&tree));
}

TEST_F(TaskWindowInput, TheTitleStaysAwayFromATasksPicture)
{
    playTask();
    // Enter and Leave are sent by hand, so the result does not depend on where the real pointer
    // is.
    send(QEvent(QEvent::Enter));
    EXPECT_FALSE(shows("m_pTitleWidget"));
    EXPECT_TRUE(shows("m_pCloseBtn"));
    send(QEvent(QEvent::Leave));
    EXPECT_FALSE(shows("m_pCloseBtn"));
}

TEST_F(TaskWindowInput, WithoutACameraTheShortcutsAndTheFisheyeViewDoNothing)
{
    playTask();
    int asked = 0;
    QObject::connect(window.get(), &Window::signalGetFisheyeInfo, [&asked] { ++asked; });
    dewarppane::FisheyeStateInfo state;
    // The -1 marks the state as untouched. It must still be there after the request, which shows
    // that neither the owner nor the window filled anything in.
    state.windowNo = -1;
    window->RequestFisheyeInfo(state);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(state.windowNo, -1);
    EXPECT_FALSE(window->IsFisheyeExpansionOpen());

    EXPECT_FALSE(window->TriggerLiveViewAction(4)) << "no camera to take a snapshot of";
    EXPECT_FALSE(window->TriggerLiveViewAction(9)) << "no camera to record";
    // This action goes through without a camera, so the check after it makes sure that the running
    // task is left alone.
    EXPECT_TRUE(window->TriggerLiveViewAction(5));
    EXPECT_EQ(window->GetPreviewTask(), &task()) << "the task plays on";
}

TEST_F(TaskWindowInput, OverThePanoramicViewADragTurnsTheViewInPlaceOfTheWindowAndTheWheelZoomsIt)
{
    window->SetWndIndex(3);
    playCamera();
    window->OpenCondora();
    const QRectF start = view();
    ASSERT_FALSE(start.isEmpty());

    const QPoint press = video()->geometry().center();
    // One pixel to the left, the smallest step that the pointer can make.
    const QPoint step(-1, 0);
    EXPECT_THAT(dragged(QApplication::startDragDistance()), testing::IsEmpty()) << "no window is dragged";
    // The drag went to the right, and the centre of the view moves to the right with it.
    EXPECT_GT(view().center().x(), start.center().x());

    const QRectF turned = view();
    send(QMouseEvent(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    send(QMouseEvent(QEvent::MouseMove, press + step, Qt::NoButton, Qt::LeftButton, Qt::NoModifier));
    // A view 0.4 wide on a video 400 pixels wide moves by 0.4 / 400 = 0.001 for one pixel. The
    // tolerance is a tenth of that, so a shift by the wrong share shows.
    EXPECT_NEAR(turned.center().x() - view().center().x(), turned.width() / video()->width(), 1e-4)
        << "the view follows the pointer by the share of the picture that it went";
    send(QMouseEvent(QEvent::MouseButtonRelease, press + step, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    const QRectF released = view();
    // The pointer goes on for another four pixels with no button held, which must not move the
    // view.
    send(QMouseEvent(QEvent::MouseMove, press + 5 * step, Qt::NoButton, Qt::NoButton, Qt::NoModifier));
    EXPECT_EQ(view(), released) << "the turn ends with the release";

    send(QWheelEvent(QPointF(press), QPointF(window->mapToGlobal(press)), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false));
    // One notch of 120 narrows the view to seven tenths: a width of 0.5 becomes 0.35.
    EXPECT_NEAR(view().width(), released.width() * 0.7, 1e-6);

    window->CloseCondora();
    // The same gesture drags the window again once the view is closed, with the index set at the
    // start.
    EXPECT_EQ(dragged(QApplication::startDragDistance()), (QVariantMap{{"CStreamPlayWindowWithTaskDragFrom", 3}}));
}

TEST_F(TaskWindowInput, TheFisheyeExpansionOfACameraAsksTheOwnerForTheStateOfThisWindowAndCamera)
{
    // The spec is a copy; the changed first channel counts only once it is added to the registry,
    // which has to happen before the camera is played.
    devices::DeviceSpec spec = site.device("Main Gate").spec();
    spec.channels.front().ptz = devices::PtzKind::FisheyeView;
    devices::CDeviceRegistry::Instance()->add(spec);
    liveViewActions << Menu::ActionFisheyeExpansion;
    // The new window is complete before the assignment destroys the fixture's first one. It is
    // neither placed nor shown by make, hence the lines below.
    window = make(true);
    window->setGeometry(100, 100, 402, 300);
    window->show();
    test::settle();
    std::vector<std::pair<int, std::string>> asked;
    // The state comes by reference and the slot runs within the signal, so what it writes is what
    // the window reads next. The number 8 is followed through to the last request.
    QObject::connect(window.get(), &Window::signalGetFisheyeInfo, [&](dewarppane::FisheyeStateInfo& state) {
        asked.emplace_back(state.windowNo, state.cameraGuid);
        state.expandType = 8;
    });
    // The answer goes back through the pointer in the same direct way.
    QObject::connect(window.get(), &Window::signalIsCycle, [](bool* cycling) { *cycling = false; });

    playCamera();
    window->findChild<CLiveViewMenuMgr*>()->GetAction(Menu::ActionFisheyeExpansion)->trigger();
    ASSERT_TRUE(window->IsFisheyeExpansionOpen());
    EXPECT_TRUE(window->findChild<dewarppane::DewarpPane*>()->isVisible());
    // Opening the expansion asks exactly once; the explicit request below makes it two.
    ASSERT_THAT(asked, testing::SizeIs(1));
    EXPECT_EQ(asked.front().second, cameraGuid());

    dewarppane::FisheyeStateInfo state;
    window->RequestFisheyeInfo(state);
    EXPECT_THAT(asked, testing::SizeIs(2));
    EXPECT_EQ(state.expandType, 8);

    // Stopping the live view has to close the expansion as well, without a second trigger of the
    // action.
    window->StopLiveView();
    EXPECT_FALSE(window->IsFisheyeExpansionOpen());
}

TEST_F(TaskWindowInput, ThePanelBoundToTheWindowSavesAFisheyePresetsZoomInWholeThousandthsCutOff)
{
    devices::DeviceSpec spec = site.device("Main Gate").spec();
    spec.channels.front().ptz = devices::PtzKind::FisheyeView;
    devices::CDeviceRegistry::Instance()->add(spec);
    liveViewActions << Menu::ActionFisheyeExpansion;
    window = make(true);
    window->setGeometry(100, 100, 402, 300);
    window->show();
    QObject::connect(window.get(), &Window::signalIsCycle, [](bool* cycling) { *cycling = false; });
    // The panel is a local and the window a member, so the panel dies first. That is why the
    // window is unbound from it at the end.
    CPTZControlWnd panel(nullptr, false, false, true);
    window->SetPTZControlWidget(&panel);
    playCamera();
    window->findChild<CLiveViewMenuMgr*>()->GetAction(Menu::ActionFisheyeExpansion)->trigger();
    ASSERT_TRUE(window->IsFisheyeExpansionOpen());
    window->SetPlayWindowSelected(true);
    auto& pane = *window->findChild<dewarppane::DewarpPane*>();
    pane.setExpandType(7);
    host::CCamera& camera = site.camera("Main Gate");
    panel.SetCamera(&camera, {});
    panel.SetPTZEnable(true);
    panel.GetAbilityFromDevice(&camera);
    panel.SetPTZPanelExpanded(true);
    // The panel is not ready as soon as its abilities are asked for, so the presets are used only
    // after it is enabled.
    ASSERT_TRUE(test::waitUntil([&] { return panel.isEnabled(); }));
    const auto& presets = *panel.FindPart<CPtzPresets>();

    // The zoom times 1000 is 1234.5 and is kept as 1234; rounding would give 1235.
    pane.setPTZ({20, 10, 1.2345F});
    emit panel.SignalSetPreset(2);
    ASSERT_EQ(presets.FishEyePresets().size(), 1U);
    EXPECT_EQ(presets.FishEyePresets().front().iPresetIndex, 2);
    EXPECT_EQ(presets.FishEyePresets().front().wZoom, 1234);

    // The pane is moved away first, so the values checked next can come only from the recalled
    // preset.
    pane.setPTZ({0, 0, 1});
    // The call with 0 brings back the one preset that was saved under the number 2.
    emit panel.SignalCallPreset(0);
    EXPECT_FLOAT_EQ(pane.getPTZ().x, 20);
    // The recalled zoom is 1234 / 1000, so the part that was cut off does not come back.
    EXPECT_FLOAT_EQ(pane.getPTZ().z, 1.234F);
    window->SetPTZControlWidget(nullptr);
}

// The wheel serves PTZ only when the settings give it to PTZ or a panel is bound; then a turn is one short pulse of
// the lens, or a step of the digital zoom while that is on.
TEST_F(TaskWindowInput, TheWheelZoomsOnlyWhenTheSettingsOrABoundPanelGiveItToPtz)
{
    liveViewActions << Menu::ActionDigitalZoom;
    // With digital zoom on, the setting or the panel alone is enough, and with neither the wheel
    // does nothing. With it off, the panel alone moves nothing, and the row with both pulses the
    // lens.
    const struct {
        bool wheelPtz;
        bool panelBound;
        bool digitalZoom;
        bool zoomsDigitally;
        bool pulsesLens;
    } cases[] = {
        {false, false, true, false, false}, {false, true, true, true, false}, {true, false, true, true, false},
        {false, true, false, false, false}, {true, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.wheelPtz << ", panel " << c.panelBound << ", zoom "
                                        << c.digitalZoom);
        // The setting is stored before the window of this row is made, so each row starts with a
        // window that has known no other.
        site.videoSystemConfig()->set(host::VideoSetting::WheelPtz, c.wheelPtz);
        window = make(true);
        window->setGeometry(100, 100, 402, 300);
        window->show();
        CPTZControlWnd panel(nullptr, false, false, true);
        if (c.panelBound) {
            panel.SetCamera(&site.camera("Gatehouse Dome"), {});
            panel.SetPTZEnable(true);
            window->SetPTZControlWidget(&panel);
        }
        ASSERT_TRUE(window->StartLiveView(cameraGuid("Gatehouse Dome"), ovixzentor::Stream::SubStream, false));
        ASSERT_TRUE(test::waitUntil([&] { return window->GetLiveViewController()->getPreviewFlag(); }));
        test::settle();
        auto& menu = *window->findChild<CLiveViewMenuMgr*>();
        if (c.digitalZoom)
            menu.GetAction(Menu::ActionDigitalZoom)->trigger();
        // The trigger toggles, so the check confirms that a row really starts with the zoom on or
        // off as listed.
        ASSERT_EQ(menu.IsCheckActionChecked(Menu::ActionDigitalZoom), c.digitalZoom);
        const COnScreenPtzController& onScreen = *window->GetOnScreenPtzController();
        const QRectF zoomBefore = onScreen.GetZoomRect();
        const auto commands = [&] { return site.device("Gatehouse Dome").features(1)->dome.state().commands(); };
        // The dome keeps its commands from row to row, because site lives for the whole test. Each
        // row therefore counts from where it began.
        const size_t before = commands().size();

        const QPoint at = video()->geometry().center();
        // Both turns are sent without letting events run in between, so the second falls into the
        // pulse of the first.
        for (int turn = 0; turn < 2; ++turn)
            send(QWheelEvent(QPointF(at), QPointF(window->mapToGlobal(at)), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false));
        // Done once the pulse and its rest are over and whatever the panel was given has reached the dome.
        const CWindowPtz& ptz = *window->findChild<CWindowPtz*>();
        ASSERT_TRUE(test::waitUntil([&] { return !ptz.IsWheelBusy() && panel.Control().IsSteeringIdle(); }));
        test::settle();

        EXPECT_EQ(onScreen.GetZoomRect() != zoomBefore, c.zoomsDigitally);
        const std::vector<devices::DomeCommand> sent = commands();
        // One pulse is a start and a stop, so 4 commands become 6; a second accepted turn would
        // make it 8. The ASSERT also guards the two indexed reads below.
        ASSERT_EQ(sent.size(), before + (c.pulsesLens ? 2 : 0)) << "a turn during a pulse is not taken";
        if (c.pulsesLens) {
            EXPECT_FALSE(sent[before].stop);
            EXPECT_TRUE(sent[before + 1].stop);
            EXPECT_EQ(sent[before].command, sent[before + 1].command);
        }
        // The panel ends with this pass of the loop, so the window lets go of it first and is then
        // destroyed.
        window->SetPTZControlWidget(nullptr);
        window.reset();
    }
}

// A live view that stops during a pulse of the lens stops the lens first, while its camera can still be reached.
TEST_F(TaskWindowInput, ALiveViewThatStopsDuringAPulseOfTheLensStopsTheLens)
{
    site.videoSystemConfig()->set(host::VideoSetting::WheelPtz, true);
    window = make(true);
    window->setGeometry(100, 100, 402, 300);
    window->show();
    CPTZControlWnd panel(nullptr, false, false, true);
    panel.SetCamera(&site.camera("Gatehouse Dome"), {});
    panel.SetPTZEnable(true);
    window->SetPTZControlWidget(&panel);
    ASSERT_TRUE(window->StartLiveView(cameraGuid("Gatehouse Dome"), ovixzentor::Stream::SubStream, false));
    ASSERT_TRUE(test::waitUntil([&] { return window->GetLiveViewController()->getPreviewFlag(); }));
    // The pulse outlasts the live view.
    window->findChild<CWindowPtz*>()->SetWheelZoomTime(3600 * 1000);
    const auto dome = [&] { return site.device("Gatehouse Dome").features(1)->dome.state(); };

    const QPoint at = video()->geometry().center();
    send(QWheelEvent(QPointF(at), QPointF(window->mapToGlobal(at)), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false));
    // The lens must be seen moving first. A dome at rest also has movement 0, and the last check
    // would pass without any stop.
    ASSERT_TRUE(test::waitUntil([&] { return dome().movement != 0; }));
    window->StopLiveView();
    // The pulse was set to an hour, far longer than the test waits, so its own end cannot be what
    // brings the movement to 0.
    EXPECT_TRUE(test::waitUntil([&] { return dome().movement == 0; }));
    window->SetPTZControlWidget(nullptr);
    window.reset();
}

} // namespace
