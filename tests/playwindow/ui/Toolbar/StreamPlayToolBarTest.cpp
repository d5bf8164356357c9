/*
 * Checks which buttons the play window's toolbar shows, in which order, and what a click on them
 * does. The bar is built over a live view menu and a playback menu whose actions its buttons stand
 * for. What is placed depends on the play type, the flags of the camera and the host's
 * configuration together, so tests set some of these and read the two sides back as lists of
 * codes. Menus opened by a click hold it until they close, so a timer queued before the click
 * reads and closes them.
 */
#include <OvixGUIToolkit/core/Windows.h>
#include <OvixGUIToolkit/menus/Action.h>
#include <playwindow/ui/Device/AlarmIOControlWidget.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <playwindow/ui/Playback/PlaybackMenuManager.h>
#include <playwindow/ui/Toolbar/StreamPlayToolBar.h>
#include <support/Printers.h>
#include <support/Wait.h>

#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <gmock/gmock.h>

namespace {

using OvixPlayWindow::CPlaybackMenuManager;
using OvixPlayWindow::PlaybackMenuParam;
using Bar = CStreamPlayToolBar;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Live = LiveViewActionTypes;

constexpr auto kSeparator = "|";

// Gives each test a wide, shown bar with all its actions in place, and turns its widgets into
// short names that a failed comparison can print.
class ToolBar : public testing::Test {
protected:
    ToolBar()
    {
        QList<Live::LiveViewActionType> live;
        // Both ends are included, and the numbers run downwards, so the live menu receives its
        // actions from the highest to the lowest.
        for (int number = Live::ActionSmartRule; number >= Live::ActionElecLock; --number)
            live << static_cast<Live::LiveViewActionType>(number);
        liveMenu.CreateMenu(live);
        QList<PlaybackMenuParam::PlaybackActionType> playback;
        // The playback numbers start at 1, and ActionPrivacy is the last one included.
        for (int number = 1; number <= PlaybackMenuParam::ActionPrivacy; ++number)
            playback << static_cast<PlaybackMenuParam::PlaybackActionType>(number);
        playbackMenu.InitMenu(playback);
        toolbar = std::make_unique<Bar>(&liveMenu, &playbackMenu, &window);
        // As for a camera linked to a door, without which the fire-source button does not show.
        toolbar->SetFireSourceInfoVisible(true);
        // At this width all the buttons fit; the test of the overflow menu narrows the bar itself.
        toolbar->setFixedSize(800, 24);
        window.resize(800, 100);
        window.show();
    }

    // A group as the operator sees it: configuration codes and playback numbers, "|" for the separator; what is
    // hidden is left out.
    QStringList group(OvixGUIToolkit::CPlayWndToolBar::Side side) const
    {
        QStringList names;
        for (QWidget* widget : toolbar->Widgets(side)) {
            // isHidden speaks of the widget alone, whereas isVisible would also depend on its
            // parents.
            if (widget->isHidden())
                continue;
            if (widget == toolbar->Separator()) {
                names << kSeparator;
                continue;
            }
            // The flag ends both searches at the first match, so a widget adds exactly one name.
            // Live codes are tried first.
            bool named = false;
            for (int code = 0; code < Bar::kCodeCount && !named; ++code) {
                if (toolbar->Button(code) == widget) {
                    names << QString::number(code);
                    named = true;
                }
            }
            for (int action = 1; action <= PlaybackMenuParam::ActionSwitchToLiveView && !named; ++action) {
                if (toolbar->PlaybackButton(action) == widget) {
                    // The prefix keeps the two number ranges apart: "2" is a live code and "p2" a
                    // playback action.
                    names << "p" + QString::number(action);
                    named = true;
                }
            }
            // A widget that belongs to neither range is kept as "?", so it breaks a comparison and
            // does not slip through.
            if (!named)
                names << "?";
        }
        return names;
    }
    QStringList right() const { return group(Bar::Right); }
    QStringList left() const { return group(Bar::Left); }

    static ToolbarCameraInfo cameraWith(std::initializer_list<int> flags)
    {
        ToolbarCameraInfo info;
        // Every camera made here carries the same device id, so two of them differ only in their
        // flags.
        info.deviceId = "device";
        for (const int flag : flags)
            info.set(flag);
        return info;
    }

    static ovixzentor::ToolbarStruct configWith(std::initializer_list<std::pair<int, bool>> positions)
    {
        ovixzentor::ToolbarStruct config;
        // Positions that are not named keep what a fresh ToolbarStruct holds.
        for (const auto& [position, shown] : positions)
            config.buttonShow[position] = shown;
        return config;
    }

    struct Popup {
        QStringList entries;
        bool popupFlagWhileOpen = false;
    };

    // Clicks the button and reads the menu that it opens, which is closed again at once.
    Popup popupOf(QToolButton* button)
    {
        Popup popup;
        // Queued before the click because click() returns only after the menu is closed; the shot
        // runs in the menu's own loop.
        QTimer::singleShot(0, toolbar.get(), [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                // All actions are taken, hidden ones too, so the entries are what the menu was
                // built with.
                for (const QAction* action : menu->actions())
                    popup.entries << action->text();
                // Read before the close, because the flag falls back as soon as the menu is gone.
                popup.popupFlagWhileOpen = toolbar->IsPopupShown();
                menu->close();
            }
        });
        button->click();
        return popup;
    }

    // The window is declared first and so destroyed last. The menus and the bar made on it are
    // gone by then, and the window does not delete them a second time.
    QWidget window;
    CLiveViewMenuMgr liveMenu{&window};
    CPlaybackMenuManager playbackMenu{&window};
    std::unique_ptr<Bar> toolbar;
};

TEST_F(ToolBar, ShowsTheBasicButtonsInTheirOrderWithoutACamera)
{
    toolbar->SetPlayType(Bar::LiveView, false, false);
    EXPECT_THAT(right(), ElementsAre("1", "2", "4", "5", "6", "15"));
    EXPECT_TRUE(left().isEmpty());
    // These two have no button at all, which is more than being hidden.
    EXPECT_EQ(toolbar->Button(Bar::StopButton), nullptr);
    EXPECT_EQ(toolbar->Button(Bar::PtzButton), nullptr);
}

TEST_F(ToolBar, PutsWhatTheCameraOffersBeforeASeparatorInReverseOrder)
{
    using Info = ToolbarCameraInfo;
    toolbar->SetPlayType(Bar::LiveView, false, false);
    toolbar->SetCameraDeviceData(
        cameraWith({Info::FisheyeExpansion, Info::ShieldedArea, Info::ExhaustGas, Info::FireSource}));
    // The order comes from the codes and not from the flags: the fire source was named last and
    // still stands third, as 17.
    EXPECT_THAT(right(), ElementsAre("23", "22", "17", "7", kSeparator, "1", "2", "4", "5", "6", "15"));

    // What the camera does not offer takes no place, and without it no separator either.
    toolbar->SetCameraDeviceData(cameraWith({}));
    EXPECT_THAT(right(), ElementsAre("1", "2", "4", "5", "6", "15"));
}

TEST_F(ToolBar, TheFireSourceButtonNeedsTheCamerasFunctionAndALinkedDoor)
{
    toolbar->SetPlayType(Bar::LiveView, false, false);
    // The last row repeats the first, so the button must also come back after it has been away.
    const struct {
        bool offered;
        bool linked;
        bool shown;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offered " << c.offered << ", linked " << c.linked);
        toolbar->SetFireSourceInfoVisible(c.linked);
        ToolbarCameraInfo camera = cameraWith({});
        if (c.offered)
            camera.set(ToolbarCameraInfo::FireSource);
        toolbar->SetCameraDeviceData(camera);
        EXPECT_EQ(right().contains("17"), c.shown);
    }
    // The link switches the button of a camera that is shown.
    toolbar->SetFireSourceInfoVisible(false);
    EXPECT_FALSE(right().contains("17"));
    toolbar->SetFireSourceInfoVisible(true);
    EXPECT_TRUE(right().contains("17"));
}

TEST_F(ToolBar, FollowsTheHostsChoiceOfButtons)
{
    toolbar->SetCameraDeviceData(cameraWith({ToolbarCameraInfo::FireSource}));
    // The pointer serves to set up the spy; after the button is destroyed it is not used again.
    QToolButton* before = toolbar->Button(Bar::ScreenshotButton);
    ASSERT_NE(before, nullptr);
    QSignalSpy gone(before, &QObject::destroyed);

    // The button that the lists held goes, and the next layout hands the base nothing of it.
    toolbar->SetToolbarStruct(configWith({{1, false}, {2, false}}));
    // The count is read with no events run in between, so the button is destroyed within the call
    // and not later.
    EXPECT_EQ(gone.count(), 1);
    toolbar->SetPlayType(Bar::LiveView, false, false);
    EXPECT_THAT(right(), ElementsAre("17", kSeparator, "4", "5", "6", "15"));

    // An empty configuration brings the default buttons back, and the screenshot button is created
    // anew.
    toolbar->SetToolbarStruct({});
    toolbar->SetPlayType(Bar::LiveView, false, false);
    EXPECT_THAT(right(), ElementsAre("17", kSeparator, "1", "2", "4", "5", "6", "15"));
    EXPECT_NE(toolbar->Button(Bar::ScreenshotButton), nullptr);
}

TEST_F(ToolBar, LaysOutTheButtonsInTheConfiguredOrderAndIgnoresUnknownCodes)
{
    ovixzentor::ToolbarStruct config;
    config.buttonOrder[1] = Bar::StreamButton;
    config.buttonOrder[15] = Bar::ScreenshotButton;
    config.buttonOrder[2] = 99;
    config.buttonOrder[3] = Bar::PlaybackClipButton;
    config.buttonShow[3] = true;
    config.buttonOrder[9] = Bar::RecordButton;
    toolbar->SetToolbarStruct(config);
    toolbar->SetPlayType(Bar::LiveView, false, false);
    // Position 1 gives 15, position 2 holds the unknown 99 and position 3 a playback code, so both
    // stay empty. Positions 4 to 6 keep their own codes, 9 gives 2 and 15 gives 1.
    EXPECT_THAT(right(), ElementsAre("15", "4", "5", "6", "2", "1"));

    // A playback code outside its positions gets no place.
    toolbar->SetPlayType(Bar::CameraPlayback, true, false);
    // Against the default right side, p22 is the one that is missing.
    EXPECT_THAT(right(), ElementsAre("p17", "p9", "p23", "p28"));
}

// What SetPlayType is told about the camera, and the left side that must follow from it.
struct PlaybackCase {
    bool reversePlayback;
    bool speedControlDisabled;
    std::vector<QString> left;
};

class PlaybackToolBar : public ToolBar, public testing::WithParamInterface<PlaybackCase> {};

TEST_P(PlaybackToolBar, OffersTheControlsThatTheCameraAllows)
{
    toolbar->SetPlayType(Bar::CameraPlayback, GetParam().reversePlayback, GetParam().speedControlDisabled);
    EXPECT_THAT(left(), ElementsAreArray(GetParam().left));
    // The right side is the same in all cases, so neither flag may touch it.
    EXPECT_THAT(right(), ElementsAre("p17", "p22", "p9", "p23", "p28"));
}

// Without reverse playback p1 and p7 drop out. With speed control disabled p1, p2, p5 and p6 do,
// although reverse playback is allowed.
INSTANTIATE_TEST_SUITE_P(ToolBar, PlaybackToolBar,
                         testing::Values(PlaybackCase{true, false, {"p1", "p2", "p3", "p4", "p6", "p5", "p8", "p7"}},
                                         PlaybackCase{false, false, {"p2", "p3", "p4", "p6", "p5", "p8"}},
                                         PlaybackCase{true, true, {"p3", "p4", "p8", "p7"}}));

TEST_F(ToolBar, EmptiesItselfForAPlayTypeItDoesNotKnowAndComesBackForLiveView)
{
    // The bar is filled first, so that the unknown type has something to clear away.
    toolbar->SetPlayType(Bar::CameraPlayback, true, false);
    toolbar->SetPlayType(6, false, false);
    EXPECT_TRUE(left().isEmpty() && right().isEmpty());
    // The unknown type is still remembered as the current one.
    EXPECT_EQ(toolbar->GetPlayType(), 6);

    toolbar->SetPlayType(Bar::LiveView, false, false);
    EXPECT_THAT(right(), ElementsAre("1", "2", "4", "5", "6", "15"));
    // The playback buttons are out of sight, whatever their actions show.
    EXPECT_FALSE(toolbar->PlaybackButton(PlaybackMenuParam::ActionStop)->isVisible());
}

TEST_F(ToolBar, AButtonFollowsItsActionOnlyWhileItIsPlaced)
{
    toolbar->SetPlayType(Bar::LiveView, false, false);
    QAction* record = liveMenu.GetAction(Live::ActionRecord);
    record->setVisible(false);
    EXPECT_THAT(right(), ElementsAre("1", "4", "5", "6", "15"));
    record->setVisible(true);
    EXPECT_THAT(right(), ElementsAre("1", "2", "4", "5", "6", "15"));

    toolbar->SetPlayType(Bar::CameraPlayback, true, false);
    // Setting visible to true on an action that already shows would signal nothing, so it is
    // hidden first to cause a real change.
    record->setVisible(false);
    record->setVisible(true);
    EXPECT_FALSE(toolbar->Button(Bar::RecordButton)->isVisible());
}

TEST_F(ToolBar, AButtonIsTheCommandOfItsMenuEntry)
{
    toolbar->SetPlayType(Bar::LiveView, false, false);
    QSignalSpy triggered(liveMenu.GetAction(Live::ActionCapture), &QAction::triggered);
    // A disabled button ignores click(), so the action is enabled before it.
    liveMenu.GetAction(Live::ActionCapture)->setEnabled(true);
    toolbar->Button(Bar::ScreenshotButton)->click();
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(toolbar->Button(Bar::ScreenshotButton)->toolTip(), "Screenshot");
}

TEST_F(ToolBar, TellsOfAPressOnlyOnButtonsThatActAtOnce)
{
    toolbar->SetPlayType(Bar::LiveView, false, false);
    QSignalSpy pressed(toolbar.get(), &Bar::SignalToolButtonPressed);
    const auto press = [](QWidget* button) {
        QMouseEvent event(QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &event);
        // The release lies far outside the button, so the press never becomes a click. Otherwise
        // the stream button would open its menu and hold the test.
        QMouseEvent release(QEvent::MouseButtonRelease, {200, 200}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &release);
    };
    press(toolbar->Button(Bar::StreamButton));
    // The alarm output button needs a camera that offers it, hence the data before the second
    // press.
    toolbar->SetCameraDeviceData(cameraWith({ToolbarCameraInfo::AlarmOutput}));
    press(toolbar->Button(Bar::AlarmOutputButton));
    EXPECT_EQ(pressed.count(), 0);
    press(toolbar->Button(Bar::ScreenshotButton));
    EXPECT_EQ(pressed.count(), 1);
}

TEST_F(ToolBar, ShowsTheCancelAlarmButtonAsTheWindowSays)
{
    toolbar->SetCameraDeviceData(cameraWith({ToolbarCameraInfo::CancelAlarm}));
    // The camera offers the function, yet the window's word decides, for the button and the menu
    // entry alike.
    toolbar->SetCancelAlarmVisible(false);
    EXPECT_FALSE(toolbar->Button(Bar::CancelAlarmButton)->isVisible());
    EXPECT_FALSE(liveMenu.GetAction(Live::ActionCancelAlarm)->isVisible());
    toolbar->SetCancelAlarmVisible(true);
    EXPECT_TRUE(toolbar->Button(Bar::CancelAlarmButton)->isVisible());
}

TEST_F(ToolBar, OpensTheStreamsUnderItsButtonAndHidesItselfWhenTheyClose)
{
    toolbar->SetPlayType(Bar::LiveView, false, false);
    QSignalSpy hide(toolbar.get(), &Bar::signalHideToolBarAndTopWidget);
    const Popup popup = popupOf(toolbar->Button(Bar::StreamButton));
    // value() gives an empty text where there is no entry, so a menu that did not open fails the
    // comparison and does not crash.
    EXPECT_EQ(popup.entries.value(0), "Ovix-Zentor_Client.3f0fe9311dfe46ff9ea7f16dab6eef2a.name");
    EXPECT_EQ(popup.entries.value(1), "Sub-stream");
    EXPECT_TRUE(popup.popupFlagWhileOpen);
    EXPECT_FALSE(toolbar->IsPopupShown());
    // The bar asks to be hidden once, for the closing of the menu.
    EXPECT_EQ(hide.count(), 1);
}

TEST_F(ToolBar, OpensTheAlarmOutputPanelOfTheCamerasDeviceUnderItsButton)
{
    using Info = ToolbarCameraInfo;
    toolbar->SetCameraDeviceData(cameraWith({}));
    EXPECT_FALSE(right().contains("25"));
    toolbar->SetCameraDeviceData(cameraWith({Info::AlarmOutput}));
    EXPECT_THAT(right().mid(0, 2), ElementsAre("25", kSeparator));
    QToolButton* button = toolbar->Button(Bar::AlarmOutputButton);
    EXPECT_EQ(button->toolTip(), "AlarmOutputControl");
    // This button shows although its menu entry is hidden, so it does not follow its action as the
    // record button does.
    EXPECT_FALSE(liveMenu.GetAction(Live::ActionAlarmOutput)->isVisible());

    // The device is not in the site, so the panel lists only the rows that the camera's flags ask for.
    button->click();
    OvixPlayWindow::CAlarmIOControlWidget* panel = toolbar->AlarmOutputPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(toolbar->IsPopupShown());
    // The alarm output flag alone adds no row.
    EXPECT_EQ(panel->Model()->rowCount(), 0);
    // The panel may open above the bar, but no higher than its own height over it: with the button
    // at 500, a bar of 24 and a panel of 100, its top is at 376 or below.
    EXPECT_GE(panel->y(), button->mapToGlobal(QPoint()).y() - toolbar->height() - panel->height());

    toolbar->SetCameraDeviceData(cameraWith({Info::AlarmOutput, Info::AudibleWarningOutput, Info::LightOutput}));
    toolbar->Button(Bar::AlarmOutputButton)->click();
    // The second click uses the same panel again and fills it anew, with one row for each of the
    // two further flags.
    EXPECT_EQ(toolbar->AlarmOutputPanel(), panel);
    EXPECT_EQ(panel->Model()->rowCount(), 2);

    // Leaving the panel closes it and the bar; both events end there.
    QSignalSpy hideBar(toolbar.get(), &Bar::signalHideToolBar);
    QEvent leave(QEvent::Leave);
    // A true result means that the panel consumed the event and did not pass it on.
    EXPECT_TRUE(QApplication::sendEvent(panel, &leave));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(toolbar->IsPopupShown());
    EXPECT_EQ(hideBar.count(), 1);
}

// A narrow window at the right edge of the screen: the bar's menu offers every button that has no room, the bell too,
// whose entry opens the panel on the screen.
TEST_F(ToolBar, OffersEveryButtonWithoutRoomInItsMenuAndOpensTheAlarmOutputsFromThere)
{
    using Info = ToolbarCameraInfo;
    const QRect screen = OvixGUIToolkit::GetScreenArea(&window);
    // QRect::right() is left + width - 1, hence the added 1. On a screen from 0 to 1919, a window
    // 800 wide starts at 1120 and ends on the last column.
    window.move(screen.right() + 1 - window.width(), screen.top());
    toolbar->setFixedSize(200, 24);
    toolbar->SetCameraDeviceData(
        cameraWith({Info::AlarmOutput, Info::ShieldedArea, Info::ExhaustGas, Info::AccessControlPoint}));
    // The rest of the test rests on this: the bell must be among the buttons that found no room.
    ASSERT_TRUE(toolbar->OverflowWidgets().contains(toolbar->Button(Bar::AlarmOutputButton)));
    int hidden = 0;
    for (const QWidget* widget : toolbar->OverflowWidgets())
        hidden += widget != toolbar->Separator();

    QStringList entries;
    QTimer::singleShot(0, toolbar.get(), [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* bell = nullptr;
        for (QAction* action : menu->actions()) {
            // Only visible entries are counted here, since hidden ones are not offered to the
            // operator.
            if (action->isVisible())
                entries << action->text();
            if (action->isVisible() && action->text() == "AlarmOutputControl")
                bell = action;
        }
        // The menu closes before the entry is triggered, so the panel does not open while another
        // popup is still up.
        menu->close();
        if (bell)
            bell->trigger();
    });
    toolbar->ExtensionButton()->click();
    // Equal sizes mean one visible entry for each button without room, none lost and none twice.
    EXPECT_EQ(entries.size(), hidden) << entries.join(", ").toStdString();
    EXPECT_THAT(entries, testing::Contains("AlarmOutputControl"));

    OvixPlayWindow::CAlarmIOControlWidget* panel = toolbar->AlarmOutputPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    // The bar ends at the edge of the screen, so the panel has to be kept inside it on every side.
    EXPECT_TRUE(screen.contains(panel->frameGeometry()));
}

// The flags that a door has besides LockOperations, and the menu entries that must follow.
struct LockCase {
    std::vector<int> flags;
    QStringList entries;
};

class LockToolBar : public ToolBar, public testing::WithParamInterface<LockCase> {};

TEST_P(LockToolBar, OffersTheLockCommandsOfTheDoor)
{
    // This flag alone brings the button; the flags of the case only change what its menu lists.
    ToolbarCameraInfo camera = cameraWith({ToolbarCameraInfo::LockOperations});
    for (const int flag : GetParam().flags)
        camera.set(flag);
    toolbar->SetCameraDeviceData(camera);
    QToolButton* lock = toolbar->Button(Bar::LockButton);
    ASSERT_NE(lock, nullptr);
    EXPECT_THAT(right().mid(0, 2), ElementsAre("24", kSeparator));
    EXPECT_EQ(popupOf(lock).entries, GetParam().entries);
}

// With no further flag there is one lock and one entry, TwoLocks adds the second, and DoorResume
// replaces them by four door commands.
INSTANTIATE_TEST_SUITE_P(ToolBar, LockToolBar,
                         testing::Values(LockCase{{ToolbarCameraInfo::TwoLocks}, {"Lock1", "Lock2"}},
                                         LockCase{{ToolbarCameraInfo::DoorResume},
                                                  {"OpenLock", "CloseLock", "AlwaysOpen", "Recovery"}},
                                         LockCase{{}, {"Lock1"}}));

} // namespace
