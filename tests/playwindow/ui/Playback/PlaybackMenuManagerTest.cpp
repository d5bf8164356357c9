/*
 * Checks the playback menu by building it from lists of entry types and comparing the outcome as
 * one line of text. A menu is empty until InitMenu gets its types, so tests about its own entries
 * go through init or listEverything, or give a list to a second manager. They then find entries
 * with GetAction, trigger them or change their state, and read back texts, flags and reports. The
 * fixture connects to the menu's signal before a test body starts, so the reports lie in the order
 * they were sent.
 */
#include <OvixGUIToolkit/menus/Action.h>
#include <playwindow/ui/Playback/PlaybackMenuManager.h>
#include <support/Printers.h>

#include <QSignalSpy>
#include <QTimer>

#include <gmock/gmock.h>

namespace {

using OvixPlayWindow::CPlaybackMenuManager;
using OvixPlayWindow::PlaybackMenuParam;
using Type = PlaybackMenuParam::PlaybackActionType;
using testing::ElementsAre;

// The entries as the operator sees them, "-" for a separator, "(hidden)" after one that is not shown, and a sub-menu's
// entries in brackets.
QString entriesOf(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        QString entry = action->isSeparator() ? "-" : action->text();
        // Reads the action's own flag, not whether the menu is on screen, so the text can be made
        // without opening the menu.
        if (!action->isVisible())
            entry += "(hidden)";
        if (action->menu())
            entry += "[" + entriesOf(action->menu()) + "]";
        entries << entry;
    }
    return entries.join(' ');
}

class PlaybackMenu : public testing::Test {
protected:
    void init(std::initializer_list<int> numbers)
    {
        QList<Type> types;
        for (const int number : numbers)
            types << static_cast<Type>(number);
        menu.InitMenu(types);
    }

    // Lists the types from the highest number down, so a menu that merely copied the order of its
    // request would come out backwards.
    void listEverything()
    {
        QList<Type> types;
        for (int number = PlaybackMenuParam::ActionPrivacy; number >= PlaybackMenuParam::ActionReversePlay; --number)
            types << static_cast<Type>(number);
        menu.InitMenu(types);
    }

    // The reports of the menu, as numbers.
    QList<int> reported() const
    {
        QList<int> numbers;
        for (const PlaybackMenuParam& param : reports)
            numbers << param.eActionType;
        return numbers;
    }

    // Declared before the menu because it is its parent: members go in reverse order, so the menu
    // leaves first and the window does not delete a child that is itself a member.
    QWidget window;
    CPlaybackMenuManager menu{&window};
    QList<PlaybackMenuParam> reports;
    QMetaObject::Connection reporting = QObject::connect(&menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered,
                                                         [this](const PlaybackMenuParam& param) { reports << param; });
};

TEST_F(PlaybackMenu, KeepsItsOwnOrderAndNeverTwoSeparatorsInARow)
{
    // The numbers are out of order in places, such as 8 before 7 and 21 before 19, and the text is
    // not. Only 18 entries come from the 21 numbers: the three tag entries have no opener in the
    // list and drop out. The separator at the very end stays.
    init({1, 2, 3, 4, 5, 6, 8, 7, 9, 11, 12, 13, 17, 18, 21, 19, 20, 15, 22, 24, 28});
    EXPECT_EQ(entriesOf(&menu),
              "BackPlay Play Pause(hidden) Stop FastForward SlowForward SingleFrame SingleFrameReverse "
              "OpenDigitalZoom ShowTemperatureInformation - Screenshot "
              "OtherCaptureModes[PrintSnapshot SendCaptureFileEmail CustomCapture] StartRecording AudioOn - "
              "SwitchToLiveView -");
}

TEST_F(PlaybackMenu, BuildsTheEntriesOfASubMenuWithItsOpenerAndNeverWithout)
{
    // Ten entries of sub-menus, three, three and four, without the entries that open them: nothing
    // is left, not even a separator. Further down, the three openers alone bring the ten back.
    init({11, 12, 13, 19, 20, 21, 30, 31, 32, 33});
    EXPECT_EQ(entriesOf(&menu), "");

    CPlaybackMenuManager openers(&window);
    QList<Type> types{PlaybackMenuParam::ActionTagControl, PlaybackMenuParam::ActionCaptureModes,
                      PlaybackMenuParam::ActionVcaSearch};
    openers.InitMenu(types);
    EXPECT_EQ(entriesOf(&openers),
              "TagControl[AddDefaultTag AddCustomTag EditTag] - "
              "OtherCaptureModes[PrintSnapshot SendCaptureFileEmail CustomCapture] - "
              "VCASearch[EnableMotionDetection EnableTraversingPlane EnableIntrusionDetection VCAConfig]");
}

TEST_F(PlaybackMenu, StartsWithOnlyTemperatureLiveViewAndAnalysisEnabled)
{
    listEverything();
    QList<int> enabled;
    for (int number = 1; number <= PlaybackMenuParam::ActionPrivacy; ++number) {
        if (menu.IsActionEnabled(static_cast<Type>(number)))
            enabled << number;
    }
    EXPECT_THAT(enabled, ElementsAre(15, 28, 29, 30, 31, 32, 33));
    EXPECT_FALSE(menu.IsActionVisible(PlaybackMenuParam::ActionPause));
    EXPECT_TRUE(menu.IsActionVisible(PlaybackMenuParam::ActionPlay));
}

TEST_F(PlaybackMenu, ReportsEachPickOnceWithItsNumber)
{
    listEverything();
    for (const int number : {2, 22, 28, 12, 19, 31, 33}) {
        QAction* entry = menu.GetAction(static_cast<Type>(number));
        ASSERT_NE(entry, nullptr) << number;
        // Triggering a disabled action does nothing, and 2, 22, 12 and 19 start disabled.
        entry->setEnabled(true);
        // Qt announces a pick in a sub-menu to each menu up the chain as well.
        entry->trigger();
    }
    EXPECT_THAT(reported(), ElementsAre(2, 22, 28, 12, 19, 31, 33));
}

TEST_F(PlaybackMenu, CarriesTheChoicesOfPrecisePositioningAndTranscoding)
{
    const QDateTime when(QDate(2026, 3, 1), QTime(12, 30));
    menu.OnPrecisePosition(when);
    menu.OnStartConvertPlayback(3, 2048, 25);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0].eActionType, PlaybackMenuParam::ActionPrecisePositioning);
    EXPECT_EQ(reports[0].dtTime, when);
    EXPECT_EQ(reports[1].eActionType, PlaybackMenuParam::ActionTranscodingPlayback);
    EXPECT_EQ(std::make_tuple(reports[1].iResolution, reports[1].iBitRate, reports[1].iFrameRate),
              std::make_tuple(3, 2048, 25));
    // A time left over from the precise positioning before it would show here.
    EXPECT_TRUE(reports[1].dtTime.isNull());
}

TEST_F(PlaybackMenu, ClosesWithoutAPickAndReportsNothing)
{
    listEverything();
    // ExecAt does not return before the menu closes, so the closing is queued beforehand and runs
    // in the menu's own event loop. Placed after ExecAt, it would not be reached.
    QTimer::singleShot(0, &menu, [this] { menu.close(); });
    EXPECT_EQ(menu.ExecAt({10, 10}), nullptr);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(PlaybackMenu, ChangesTheFacesOfItsTwoStateEntries)
{
    listEverything();
    // The text names what a pick would do next, so switching a state on shows the way to end it:
    // while recording, the entry reads "StopRecording".
    menu.SetRecordActionState(true);
    menu.SetSoundActionState(true);
    menu.SetDigitalZoomActionState(true);
    menu.SetTemperatureActionState(true);
    menu.SetCondoraViewActionState(true);
    menu.SetMotionDetectionActionState(true);
    const auto text = [this](Type type) { return menu.GetAction(type)->text(); };
    EXPECT_EQ(text(PlaybackMenuParam::ActionClip), "StopRecording");
    EXPECT_EQ(menu.GetAction(PlaybackMenuParam::ActionClip)->toolTip(), "StopRecording");
    EXPECT_EQ(text(PlaybackMenuParam::ActionSound), "CloseVoice");
    EXPECT_EQ(text(PlaybackMenuParam::ActionDigitalZoom), "CloseDigitalZoom");
    EXPECT_EQ(text(PlaybackMenuParam::ActionTemperatureInfo), "HideTemperatureInformation");
    EXPECT_EQ(text(PlaybackMenuParam::ActionPanoramicView), "OriginalView");
    EXPECT_EQ(text(PlaybackMenuParam::ActionMotionDetection), "DisableMotionDetection");

    menu.SetRecordActionState(false);
    EXPECT_EQ(text(PlaybackMenuParam::ActionClip), "StartRecording");
}

TEST_F(PlaybackMenu, KeepsThePrivacyStateOnlyWithItsEntry)
{
    init({2});
    // Without a privacy entry in the menu this changes nothing and the state stays true; with the
    // entry listed, the same call below makes it false.
    menu.SetPrivacyActionState(false);
    EXPECT_TRUE(menu.GetPrivacyActionState());

    CPlaybackMenuManager withPrivacy(&window);
    QList<Type> types{PlaybackMenuParam::ActionPrivacy};
    withPrivacy.InitMenu(types);
    withPrivacy.SetPrivacyActionState(false);
    EXPECT_FALSE(withPrivacy.GetPrivacyActionState());
    EXPECT_EQ(withPrivacy.GetAction(PlaybackMenuParam::ActionPrivacy)->text(),
              "Ovix-Zentor_Client.701c741e58984decb9f57c2cfcf36cad.name");
}

TEST_F(PlaybackMenu, KeepsTheWindowsEntryLastAndVisible)
{
    QAction extra("Extra");
    menu.SetExtraAction(&extra);
    EXPECT_EQ(entriesOf(&menu), "Extra");

    CPlaybackMenuManager full(&window);
    QList<Type> types{PlaybackMenuParam::ActionPlay, PlaybackMenuParam::ActionSwitchToLiveView};
    full.InitMenu(types);
    full.SetExtraAction(&extra);
    // Hides the manager's own entries, but neither the separators nor the extra action.
    full.SetAllActionsVisible(false);
    EXPECT_EQ(entriesOf(&full), "Play(hidden) - SwitchToLiveView(hidden) - Extra");

    QAction other("Other");
    full.SetExtraAction(&other);
    // Setting another action takes the previous one out, and null takes out the last without
    // putting one in.
    full.SetExtraAction(nullptr);
    EXPECT_FALSE(full.actions().contains(&extra) || full.actions().contains(&other));
    EXPECT_EQ(full.GetAction(PlaybackMenuParam::ActionNone), nullptr);
}

} // namespace
