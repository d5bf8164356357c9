/*
 * Drives the manager of a live view's context menu through its public calls, then checks the
 * visible entries, their order and the signals they send. The fixture owns a parent window and one
 * manager, and gathers one of its signals as tuples; the other signals are spied on where a test
 * needs them. A list of actions has to be handed over before entries can be looked up, and the
 * menu itself is made only when first asked for. State set in between must show up in it all the
 * same. Menus are compared as one flattened line of text, so a single expectation covers order,
 * separators, texts and check marks.
 */
#include <OvixGUIToolkit/menus/Action.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <support/Printers.h>
#include <support/Site.h>

#include <QSignalSpy>

using testing::ElementsAre;

namespace {

/// The visible entries, with "-" for a separator and "*" before a checked one.
QString entriesOf(const QMenu* menu)
{
    // Hidden entries are left out here, yet they still count in `actions().at(i)`, which the tests
    // use to reach entries by position.
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (action->isVisible())
            entries.append(action->isSeparator() ? "-" : (action->isChecked() ? "*" : "") + action->text());
    }
    // Removing the prefix from the joined line takes it off every entry at once. A test that
    // compares `text()` directly still sees it.
    return entries.join(' ').remove("Ovix-Zentor_Client.");
}

class LiveViewMenu : public testing::Test, protected LiveViewActionTypes {
protected:
    using Menu = CLiveViewMenuMgr;
    using Report = std::tuple<int, int, unsigned>;

    LiveViewMenu()
    {
        // The lambda writes to `reports` of this fixture, so only entries triggered after
        // construction and sent through this one signal end up there.
        QObject::connect(&menu, &Menu::SignalLiveViewActionTriggered,
                         [this](int type, int relay, unsigned channel) { reports.emplace_back(type, relay, channel); });
    }

    void listEverything()
    {
        // Listed from the highest number down to the lowest, both included, so that an order found
        // in the menu cannot simply be that of the list.
        QList<LiveViewActionType> list;
        for (int number = ActionSmartRule; number >= ActionElecLock; --number)
            list.append(static_cast<LiveViewActionType>(number));
        menu.CreateMenu(list);
    }

    // Null when the entry opens no menu. The opener itself must have been listed, since
    // `GetAction` gives null for an unlisted one and that would be dereferenced here.
    QMenu* subMenu(LiveViewActionType opener) { return menu.GetAction(opener)->menu(); }

    QWidget window;
    // Takes a pointer to `window`, which therefore has to be declared before it: built first and
    // destroyed last.
    Menu menu{&window};
    std::vector<Report> reports;
};

TEST_F(LiveViewMenu, HasAFixedOrderAndIsBuiltOnFirstUse)
{
    listEverything();
    // Set before any menu exists. The state has to survive until the menu is built, where it shows
    // as "StopRecording".
    menu.SetRecordState(true);
    QAction extra("Extra");
    menu.SetExtraAction(&extra);
    EXPECT_EQ(window.findChild<QMenu*>(), nullptr);

    EXPECT_EQ(entriesOf(menu.GetMenu()),
              "- StopLiveView - Screenshot OtherCaptureModes StopRecording OpenPTZControl OpenDigitalZoom "
              "EnableAuto-traking SwitchToInstantPlayback FireSourceInformation DisplayShieldedArea "
              "DisplayExhaustGasInfUsXmWXnq EnableSmartRule.button Stream - StartAudio StartIPTwo-wayAudio "
              "ChannelVoiceTalk.name AudioOn - CameraStatus VCAConfig Synchronization ShowTemperatureInformation "
              "EnableManualTemperatureDisplay CancelAlarm FisheyeExpansion ballLinkAge.button PanoramicView "
              "LinkToAccessControlPoint - OpenLock OpenLock LockOperations DoorAction Extra");
    // Reached by position because `GetAction` gives null for this opener: separator 0,
    // StopLiveView 1, separator 2, Screenshot 3, OtherCaptureModes 4.
    EXPECT_EQ(entriesOf(menu.GetMenu()->actions().at(4)->menu()), "PrintSnapshot SendCaptureFileEmail CustomCapture");
    EXPECT_EQ(entriesOf(subMenu(ActionLockMenu)), "Lock1 Lock2");
    EXPECT_EQ(menu.GetAction(ActionCaptureModes), nullptr);
    // The extra entry is shown last but is not one of the manager's own actions, so it cannot be
    // looked up. Passing null takes it out of the menu again.
    EXPECT_EQ(menu.GetAction(ActionExtra), nullptr);
    menu.SetExtraAction(nullptr);
    EXPECT_TRUE(entriesOf(menu.GetMenu()).endsWith("DoorAction"));
}

TEST_F(LiveViewMenu, KnowsOnlyTheListedActions)
{
    menu.CreateMenu({});
    // With nothing listed the call must still return and leave the manager usable for the next
    // list.
    menu.ShowPopupMenu({});
    EXPECT_EQ(menu.GetAction(ActionAudioRecord), nullptr);

    menu.CreateMenu({ActionOpenLock, ActionFisheyeExpansion, ActionSound});
    // Setters for entries that were not listed must change nothing and must not fail; the
    // thermometry state, for one, still reads false afterwards.
    menu.SetActionVisible(ActionRecord, true);
    menu.SetManualThermometryState(true);
    menu.SetVoiceTalkChannels(3);
    EXPECT_FALSE(menu.GetManualThermometryState());
    EXPECT_EQ(menu.GetAction(ActionPrintSnapshot), nullptr);
    EXPECT_EQ(menu.GetInstantPlaybackMenu(), nullptr);
    // The list came as lock, fisheye, sound and is shown the other way round, in the fixed order.
    // Only one separator appears, while the full menu also has one at its start and one before the
    // locks.
    EXPECT_EQ(entriesOf(menu.GetMenu()), "AudioOn - FisheyeExpansion OpenLock");
}

TEST_F(LiveViewMenu, OnlyTheMainMenuOfTheTouchClientHasRoomyEntries)
{
    // Each client type gets its own window and manager, and the type is set before the entries are
    // created.
    const auto entryHeights = [](int client) {
        QWidget touchWindow;
        Menu touchMenu(&touchWindow);
        touchMenu.SetClientType(client);
        touchMenu.CreateMenu({ActionCapture, ActionStreamType});
        const auto heightOf = [](QMenu* menu) {
            // These menus are never shown, so their style has to be applied by hand before an
            // entry is measured.
            menu->ensurePolished();
            return menu->actionGeometry(menu->actions().front()).height();
        };
        return std::make_pair(heightOf(touchMenu.GetMenu()), heightOf(touchMenu.GetAction(ActionStreamType)->menu()));
    };
    constexpr int kTouchClient = 34;
    const auto [mainEntry, subEntry] = entryHeights(0);
    const auto [touchMainEntry, touchSubEntry] = entryHeights(kTouchClient);

    EXPECT_GT(touchMainEntry, mainEntry);
    EXPECT_EQ(touchSubEntry, subEntry);
}

TEST_F(LiveViewMenu, ReportsEachKindOfEntryThroughItsOwnSignal)
{
    listEverything();
    QSignalSpy toggles(&menu, &Menu::SignalLiveViewActionToggled);
    QSignalSpy doors(&menu, &Menu::SignalDoorActionTriggered);
    QSignalSpy fires(&menu, &Menu::SignalLiveViewCheckActionTriggered);
    QSignalSpy streams(&menu, &Menu::siganlStreamTyperActionTriggered);
    // Has to come before the triggers: the second fire entry starts checked, so triggering it
    // unchecks it and reports false.
    menu.SetFireActionsChecked(true);

    menu.GetAction(ActionLockAlwaysOpen)->trigger();
    menu.GetInstantPlaybackMenu()->actions().at(2)->trigger();
    menu.GetAction(ActionAlarmLamp)->trigger();
    subMenu(ActionDoorMenu)->actions().at(1)->trigger();
    subMenu(ActionFireSource)->actions().at(1)->trigger();
    subMenu(ActionStreamType)->actions().at(6)->trigger();

    // Six entries are triggered but only two report here; the other four must use their own
    // signals. The second field is -1 for an ordinary entry and 180 for the third instant playback
    // entry.
    EXPECT_THAT(reports, ElementsAre(Report(35, -1, 1), Report(14, 180, 1)));
    // `value(0)` gives an empty list when no signal came, so a missing one fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(toggles.value(0), (QVariantList{QVariant::fromValue(ActionAlarmLamp), true}));
    EXPECT_EQ(doors.value(0), QVariantList{QVariant::fromValue(ActionCloseDoor)});
    EXPECT_EQ(fires.value(0), (QVariantList{QVariant::fromValue(CheckMaxTemperatureRegion), false}));
    EXPECT_EQ(entriesOf(subMenu(ActionFireSource)), "*ShowFireRegion LocateMaxTemperatureRegion *ShowFireTarget");
    // The stream entries count from 0 and the stream types from 1: the entry at 6 is type 7.
    EXPECT_EQ(Menu::StreamTypeOf(streams.value(0).value(0).value<CheckActionType>()), 7);
}

TEST_F(LiveViewMenu, AnActionAndItsButtonFollowTheState)
{
    listEverything();
    QToolButton button;
    qobject_cast<OvixGUIToolkit::CAction*>(menu.GetAction(ActionDigitalZoom))->SetLinkButton(&button);
    menu.SetDigitalZoomState(false);
    // Rendered and kept before the state changes. Icons have no comparison of their own, so the
    // pixels are compared.
    const QImage off = button.icon().pixmap(16).toImage();
    menu.SetDigitalZoomState(true);
    menu.SetRecordState(true);
    menu.SetTrackState(false);

    EXPECT_NE(button.icon().pixmap(16).toImage(), off);
    EXPECT_EQ(button.toolTip(), "CloseDigitalZoom");
    EXPECT_TRUE(menu.IsCheckActionChecked(ActionDigitalZoom));
    // Recording changes the entry's text rather than its check mark, so it reads unchecked even
    // while the state is on.
    EXPECT_FALSE(menu.IsCheckActionChecked(ActionRecord));
    EXPECT_EQ(menu.GetAction(ActionAutoTracking)->text(), "DisableAuto-tracking");
}

TEST_F(LiveViewMenu, OffersVoiceChannelsOnlyWhenThereIsAChoice)
{
    listEverything();
    menu.SetVoiceTalkChannels(3);
    // The second entry stands for channel 2, which arrives as the third field of the report.
    subMenu(ActionTwoWayAudio)->actions().at(1)->trigger();
    EXPECT_THAT(reports, ElementsAre(Report(15, -1, 2)));

    menu.SetCameraTalkState(true);
    // A count set during a talk offers no choice yet, but it is kept: once the talk ends, both
    // channels appear without another call.
    menu.SetVoiceTalkChannels(2);
    EXPECT_EQ(subMenu(ActionTwoWayAudio), nullptr);
    menu.SetCameraTalkState(false);
    EXPECT_EQ(entriesOf(subMenu(ActionTwoWayAudio)), "ChannelRKQ33T391 ChannelRKQ33T392");
    menu.SetVoiceTalkChannels(1);
    EXPECT_EQ(subMenu(ActionTwoWayAudio), nullptr);
}

TEST_F(LiveViewMenu, RemoteConfigurationIsAnEntryOrASubMenu)
{
    listEverything();
    menu.SetActionEnabled(ActionRemoteConfig, true);
    menu.SetRemoteConfigMenu(true);
    // Repeated on purpose: a second call must not add the two entries again.
    menu.SetRemoteConfigMenu(true);
    EXPECT_EQ(entriesOf(subMenu(ActionRemoteConfig)), "BasicSettings AdvancedConfig");
    // While it opens a sub-menu the entry itself reports nothing, so the three triggers in this
    // test leave two reports, 49 from the sub-menu and 20 from the plain entry.
    menu.GetAction(ActionRemoteConfig)->trigger();
    menu.GetAction(ActionAdvancedConfig)->trigger();
    menu.SetRemoteConfigMenu(false);
    menu.GetAction(ActionRemoteConfig)->trigger();
    EXPECT_THAT(reports, ElementsAre(Report(49, -1, 1), Report(20, -1, 1)));
}

TEST_F(LiveViewMenu, ClosingTheBallLinkageEndsOnlyTheManualMode)
{
    listEverything();
    QSignalSpy links(&menu, &Menu::SignalBallLinkActionTriggered);
    const QMenu* modes = subMenu(ActionBallLinkage)->actions().front()->menu();
    QAction* close = subMenu(ActionBallLinkage)->actions().back();

    modes->actions().front()->trigger();
    close->trigger();
    EXPECT_FALSE(entriesOf(modes).contains('*'));
    // The manual mode sent the first signal, so closing is the second, at index 1.
    EXPECT_EQ(links.value(1), QVariantList{QVariant::fromValue(BallLinkClose)});
    menu.SetBallLinkState(BallLinkAuto);
    // Closing leaves the automatic mode checked; only setting the state to `BallLinkNone` clears
    // that mark.
    close->trigger();
    EXPECT_EQ(entriesOf(modes), "ManualBallLink.button *AutoBallLink.button");
    menu.SetBallLinkState(BallLinkNone);
    EXPECT_FALSE(entriesOf(modes).contains('*'));
}

TEST_F(LiveViewMenu, ShowsTheStreamsAndTheSmartRuleOfItsCamera)
{
    const test::Site site;
    // The logic gets plain pointers into `site`, so it has to be shut down at the end of the test,
    // before `site` goes out of scope.
    InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
    listEverything();
    const auto streamsOf = [this](host::CCamera& camera) {
        // The entries are made for the camera first; only then is there one to mark as its current
        // stream.
        menu.updateStreamTypeMenu(&camera);
        menu.UpdateStreamChecked();
        return entriesOf(subMenu(ActionStreamType));
    };

    host::CCamera& cloud = site.camera("Dock");
    cloud.amendRecords([](host::CameraRecords& records) { records.device.linkKind = ovixzentor::Device::CloudLink; });
    cloud.setAutoChangeStreamType(true);
    EXPECT_EQ(streamsOf(cloud), "HighDefinition Fluent Balanced *Auto-changeStreamType");
    site.camera("Gate").setStreamType(ovixzentor::Stream::SeventhStream);
    EXPECT_EQ(streamsOf(site.camera("Gate")),
              "3f0fe9311dfe46ff9ea7f16dab6eef2a.name Sub-stream ThirdStream VirtualStream FifthStream SixthStream "
              "*SeventhStream EighthStream NinthStream TenthStream Auto-changeStreamType");

    site.videoSystemConfig()->set(host::VideoSetting::SmartRule, true);
    menu.UpdateSmartRuleText();
    EXPECT_EQ(menu.GetAction(ActionSmartRule)->text(), "Ovix-Zentor_Client.EnableSmartRule.button");
    // Nothing changes between the two calls but the call itself, and the text still flips: each
    // call here switches the rule over.
    menu.UpdateSmartRuleText();
    EXPECT_EQ(menu.GetAction(ActionSmartRule)->text(), "Ovix-Zentor_Client.DisableSmartRule.button");
    UninitPlayWindowLogical();
}

} // namespace
