/*
 * Drives a live view page with clicks, emitted signals and host calls, then checks which cameras
 * its windows show, which window is selected, what the operation log holds and what reached the
 * mocked host. The base fixture supplies the page, its tree and a site of cameras and groups; the
 * fixture here adds steps that several cases share. A list of four names stands for the first four
 * windows, with an empty name for a window without a camera. Work may finish after the call that
 * starts it, so test::settle often stands between a step and its check.
 */
#include "PageTest.h"

#include <DeskSharedCore/ConfigMgr.h>
#include <LiveCore/PreviewICamera.h>
#include <OvixGUIToolkit/layout/SelectCutNum.h>
#include <OvixGUIToolkit/widgets/BubbleTip.h>
#include <OvixGUIToolkit/widgets/FullScreenWidget.h>
#include <OvixGUIToolkit/widgets/ShadeFrame.h>
#include <UtilityKit/UserDataPath.h>
#include <WatchDeckPlugin/HostRequests.h>
#include <WatchDeckPlugin/logical/PluginContext.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <support/ModalBoxes.h>
#include <support/Notices.h>
#include <support/Operator.h>

#include <QLineEdit>
#include <QScopeGuard>
#include <QSettings>

namespace {

using namespace OvixGUIToolkit;
using namespace WatchDeckPlugin;
using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LiveViewPage : public test::PageTest {
protected:
    // A failed ASSERT_TRUE returns from this helper alone, so the test body goes on after it, with
    // the failure recorded. The cases call it before they hide a window.
    void stopHiddenWindows() { ASSERT_TRUE(site.videoSystemConfig()->set(::host::VideoSetting::StopHiddenWindows, 1)); }

    // The same call maximises a window and, made a second time, restores the division. The window
    // is selected first, as a real double click would also have done, and the signal is emitted
    // directly instead of sending mouse events.
    void toggleMaximised(int position)
    {
        area().SelectPlayWindow(window(position));
        emit window(position)->SignalLiveViewPlayWindowDoubleClick(0, 0, false);
        test::settle();
    }

    // Takes the route through the toolbar: its button opens the picker, and the picker's button
    // for the division is clicked. That runs the page's handling of a picked division, which a
    // bare SetSplitType call might not.
    void pick(Split::SplitType division)
    {
        click("m_pBtnCutMore");
        child<CSelectCutNum>().GetButton(division)->click();
        test::settle();
    }

    template <class Record> void record(const std::string& request, std::vector<Record>& records)
    {
        // The untyped data is cast without a check, so Record must be the very struct that the
        // request carries. It is copied during the call, while the vector is held by reference and
        // has to outlive the calls. ON_CALL sets no expectation: a request that never comes shows
        // up only as an empty vector.
        ON_CALL(host, Call(HasSubstr(request), _, _)).WillByDefault([&records](const std::string&, void* data, void*) {
            records.push_back(*static_cast<Record*>(data));
        });
    }

    std::vector<TreeClickRecord> treeClicks;
    std::vector<KeyboardEventRecord> keys;
};

TEST_F(LiveViewPage, DoubleClicksFillTheIdleWindowsAndASecondOneStopsTheCamera)
{
    doubleClick("Gate");
    doubleClick("Dock");
    EXPECT_THAT(shown(), ElementsAre("Gate", "Dock", "", ""));
    // The selection runs ahead to the next idle window: with windows 0 and 1 filled it stands on
    // 2, where the next camera would go.
    EXPECT_EQ(selected(), 2);

    page->SetSelectedPlayWindow(window(0));
    EXPECT_EQ(tree().currentIndex(), row("Gate"));
    // Window 0 is selected and already plays Gate, so this double click stops it instead of
    // starting it again. Dock keeps its place, and the selection stays on the emptied window.
    doubleClick("Gate");
    EXPECT_THAT(shown(), ElementsAre("", "Dock", "", ""));
    EXPECT_EQ(selected(), 0);

    pick(Split::Split1);
    doubleClick("Lobby");
    EXPECT_EQ(selected(), 0) << "hidden windows are not offered";
}

// The selection does not move on to the idle windows behind a maximised one, where a camera would play unseen.
TEST_F(LiveViewPage, AMaximisedWindowTakesEveryDoubleClickedCamera)
{
    doubleClick("Gate");
    toggleMaximised(0);
    doubleClick("Dock");
    doubleClick("Lobby");
    // Gate, Dock and Lobby followed each other in window 0. Had the selection moved on, Dock and
    // Lobby would stand in the windows behind it.
    EXPECT_THAT(shown(), ElementsAre("Lobby", "", "", ""));
}

TEST_F(LiveViewPage, AGroupReplacesEverythingAndADroppedCameraLeavesTheSelection)
{
    using ScreenModelKit::OperationLog;
    // The second argument is the zero-based window of the drop, here the fourth. Dropping Dock on
    // the same window stops Lobby first, which gives the log its order of start, stop, start,
    // while the selection stays on window 0.
    emit area().SignalStartCameraLiveView(site.camera("Lobby").getGUID(), 3);
    emit area().SignalStartCameraLiveView(site.camera("Dock").getGUID(), 3);
    EXPECT_THAT(shown(), ElementsAre("", "", "", "Dock"));
    EXPECT_EQ(selected(), 0);
    EXPECT_THAT(test::operationCodes(),
                ElementsAre(OperationLog::StartLiveView, OperationLog::StopLiveView, OperationLog::StartLiveView));

    // Yard holds Gate and Dock. They fill the windows from the first one, and the Dock that played
    // in window 3 is gone, so nothing of the earlier picture is left beside the group.
    doubleClick("Yard");
    EXPECT_THAT(shown(), ElementsAre("Gate", "Dock", "", ""));

    click("m_pBtnStopPreview");
    EXPECT_FALSE(page->IsWorking());
}

// The records of an instant playback take a while to be found. Stopping everything and playing the group in that
// time must leave the window with the group's live picture, not the old camera's records over it.
TEST_F(LiveViewPage, StopAllTakesAnInstantPlaybackAlongThatHasNotShownYet)
{
    doubleClick("Dock");
    window(0)->StartInstantPlayback(&site.camera("Dock"), 180);
    click("m_pBtnStopPreview");
    doubleClick("Yard");
    EXPECT_THAT(shown(), ElementsAre("Gate", "Dock", "", ""));
    // The condition has to stay false, so a good run waits out the full two seconds. A shorter
    // wait could end before the late records arrive and would then prove nothing.
    EXPECT_FALSE(test::waitUntil([&] { return window(0)->IsInstantPlayback(); }, std::chrono::seconds(2)));
    // Checked after the wait, so that a late playback has had its chance to take the picture away
    // from the live stream.
    EXPECT_TRUE(window(0)->GetLiveViewController()->GetPreview().IsRendering());
}

TEST_F(LiveViewPage, AWindowThatADroppedGroupHidesDoesNotBecomeTheSelectedOne)
{
    pick(Split::Split9);
    emit area().SignalStartGroupLiveView(site.group("Yard").getGUID());
    // Window 8 is the last of nine and has no place in a division of four. Selecting it after the
    // group has started must neither move the page's selection from window 0 nor leave the window
    // itself marked as selected.
    window(8)->SetPlayWindowSelected(true);

    EXPECT_EQ(page->GetSplitType(), Split::Split4);
    EXPECT_EQ(selected(), 0);
    EXPECT_FALSE(window(8)->IsSelected());
}

TEST_F(LiveViewPage, AChangedStreamSettingRestartsOnlyTheWindowsThatItConcerns)
{
    for (const char* camera : {"Gate", "Dock", "Lobby"})
        doubleClick(camera);
    // Counts the starts logged so far, not those since the last call, so the expected numbers add
    // up: three cameras opened, one more for Lobby makes 4, and two more for the group's Gate and
    // Dock make 6.
    const auto starts = [] {
        test::settle();
        const auto codes = test::operationCodes();
        return std::count(codes.begin(), codes.end(), ScreenModelKit::OperationLog::StartLiveView);
    };

    emit window(0)->signalStreamChangedLiveView(site.camera("Lobby").getGUID(), ScreenModelKit::CItemType::Camera);
    EXPECT_EQ(starts(), 4);
    // The tree sends the same signal as a window does, here for a group. Lobby is not in Yard and
    // must not be restarted; a seventh start would give that away.
    emit tree().signalStreamChangedLiveView(site.group("Yard").getGUID(), ScreenModelKit::CItemType::Group);
    EXPECT_EQ(starts(), 6);
    EXPECT_THAT(shown(), ElementsAre("Gate", "Dock", "Lobby", ""));
}

TEST_F(LiveViewPage, HiddenWindowsStopAndGetTheirCamerasBackUnlessThoseAreGone)
{
    stopHiddenWindows();
    for (const char* camera : {"Gate", "Dock", "Lobby"})
        doubleClick(camera);

    // With the host's option on, maximising stops the cameras behind the window, and restoring
    // must bring each back to its own window.
    toggleMaximised(1);
    EXPECT_THAT(shown(), ElementsAre("", "Dock", "", ""));
    toggleMaximised(1);
    EXPECT_THAT(shown(), ElementsAre("Gate", "Dock", "Lobby", ""));

    pick(Split::Split1);
    // Picking the same division again is deliberate: the second pick finds the other windows
    // already stopped and must not overwrite the remembered cameras with empty ones.
    pick(Split::Split1);
    EXPECT_THAT(shown(), ElementsAre("Gate", "", "", ""));
    // Dock goes while its window is hidden. On the way back its place stays empty and Lobby
    // returns to window 2; the cameras do not move up to close the gap.
    site.removeCamera("Dock");
    test::settle();
    pick(Split::Split4);
    EXPECT_THAT(shown(), ElementsAre("Gate", "", "Lobby", ""));
}

TEST_F(LiveViewPage, AMaximisedTranscodedCameraTakesTheMainStreamWhileTheOthersRest)
{
    using namespace ovixzentor::Stream;
    const auto stream = [this](int position) {
        return window(position)->GetLiveViewController()->GetLastStreamTypeOfRealStream();
    };
    stopHiddenWindows();
    // The stream follows the window's size only for a camera with this flag, so it is set before
    // Gate is opened. In a division of nine Gate then starts on the sub stream.
    site.camera("Gate").setAutoChangeStreamType(true);
    pick(Split::Split9);
    doubleClick("Gate");
    doubleClick("Dock");
    ASSERT_EQ(stream(0), SubStream);
    // Despite its name this is the number of all codes logged so far. It marks where the later
    // comparison begins, so that opening the two cameras does not count.
    const auto starts = test::operationCodes().size();

    toggleMaximised(0);
    EXPECT_EQ(stream(0), MainStream);
    // Only the first two windows are read here, as nothing else was opened in the division of
    // nine.
    EXPECT_THAT(shown(2), ElementsAre("Gate", ""));
    toggleMaximised(0);
    EXPECT_EQ(stream(0), SubStream);
    EXPECT_THAT(shown(2), ElementsAre("Gate", "Dock"));
    // Gate only changes its stream; Dock is stopped once and started once.
    using ScreenModelKit::OperationLog;
    const auto codes = test::operationCodes();
    EXPECT_THAT(std::vector(codes.begin() + long(starts), codes.end()),
                ElementsAre(OperationLog::StopLiveView, OperationLog::StartLiveView));
}

TEST_F(LiveViewPage, HiddenCamerasDoNotTurnUpInAViewThatIsOpenedLater)
{
    stopHiddenWindows();
    addView("Night", {&site.camera("Lobby")});
    doubleClick("Yard");
    // Dock is hidden in window 1 and remembered for it. Opening another view has to forget that,
    // or Dock would come back beside Lobby.
    pick(Split::Split1);

    doubleClick("Night");
    EXPECT_THAT(shown(), ElementsAre("Lobby", "", "", ""));
}

// A window maximised over a view, with the host's option to stop the hidden windows, changes only what is on show: the
// view is not marked, and a save keeps the cameras of the windows that wait behind it.
TEST_F(LiveViewPage, AViewKeepsTheCamerasOfTheWindowsThatAMaximisedWindowHides)
{
    stopHiddenWindows();
    addView("Night", {&site.camera("Gate"), &site.camera("Dock"), &site.camera("Lobby")});
    doubleClick("Night");

    toggleMaximised(1);
    EXPECT_THAT(shown(), ElementsAre("", "Dock", "", ""));
    // The plain name is the check: a view that differs from its saved state carries an added word
    // after its name in the tree.
    EXPECT_EQ(row("Night").data(), "Night");

    // The save may open a dialog that blocks the click until it is answered, so the helper that
    // accepts it must exist before the click and live until the save is done.
    const test::ModalBoxes boxes([](QDialog& box) { box.accept(); });
    // The save button goes by one of two object names, and the case takes the first if the page
    // has it.
    click(page->findChild<QWidget*>("m_pBtnViewSave") ? "m_pBtnViewSave" : "m_pBtnViewSaveEx");
    child<QLineEdit>("m_lineEditViewName").setText("Night");
    click("m_btnSave");
    test::settle();
    std::vector<ovixzentor::ViewStruct> records;
    CPluginContext::Instance()->GetViewManager()->GetCustomViewRecords(records);
    // Saving under the name that the view already has must replace its record; a second one would
    // mean that a copy was added.
    ASSERT_EQ(records.size(), 1u);
    const std::vector<std::string>& saved = records.front().cameraGuids;
    // The four entries are compared by position, so the list must be that long before the
    // iterators are built. An idle window is saved as an empty GUID, which is what the fourth
    // entry checks.
    ASSERT_GE(saved.size(), 4u);
    EXPECT_THAT(
        std::vector(saved.begin(), saved.begin() + 4),
        ElementsAre(site.camera("Gate").getGUID(), site.camera("Dock").getGUID(), site.camera("Lobby").getGUID(), ""));

    toggleMaximised(1);
    EXPECT_THAT(shown(), ElementsAre("Gate", "Dock", "Lobby", ""));
    EXPECT_EQ(row("Night").data(), "Night");
}

TEST_F(LiveViewPage, AChangedViewIsMarkedAndTheTipIsShownOnce)
{
    addView("Night", {&site.camera("Gate"), &site.camera("Dock")});
    const CBubbleTip& tip = child<CBubbleTip>();
    doubleClick("Night");
    // Stopping everything and opening the view again must count as no change, so neither the mark
    // nor the tip may appear yet.
    click("m_pBtnStopPreview");
    doubleClick("Night");
    EXPECT_EQ(row("Night").data(), "Night");
    EXPECT_FALSE(tip.isVisible());

    doubleClick("Lobby");
    EXPECT_EQ(row("Night").data(), "Night   Editing");
    EXPECT_TRUE(child<QLabel>("m_pLabelViewSaveTip").text().endsWith("\"Night\""));
    EXPECT_TRUE(tip.isVisible());
    // The tip's "already shown" state is kept in a file. Reading it through a fresh QSettings
    // shows that it was written there and is not merely held in memory.
    const auto file =
        QString::fromStdString(utilkitlib::CUserDataPath::Instance()->componentPath() + "CustomConfig.ini");
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("CustomConfig/FirstViewChanged").toString(), "false");

    click("m_pBtnShrink");
    const QWidget& save = child<QWidget>("m_pBtnViewSaveEx");
    // The tip's geometry is in screen coordinates, so the button's centre is mapped to the screen
    // before the two are compared. Folding the panel moves the button, and the tip has to follow.
    EXPECT_EQ(tip.geometry().center().x(), save.mapToGlobal(save.rect().center()).x());

    emit child<CBubbleTip>().signalKnow();
    page->SetSelectedPlayWindow(window(0));
    // The mark is not lasting: with Gate in window 0 the page agrees with the saved view again,
    // and the name reads plain.
    doubleClick("Gate");
    EXPECT_EQ(row("Night").data(), "Night");

    // A different division counts as a change just as a different camera does. The mark returns,
    // but the tip was acknowledged and stays away.
    pick(Split::Split9);
    EXPECT_EQ(row("Night").data(), "Night   Editing");
    EXPECT_FALSE(tip.isVisible());

    click("m_pBtnStopPreview");
    test::settle();
    EXPECT_EQ(row("Night").data(), "Night");
    EXPECT_EQ(child<QLabel>("m_pLabelViewSaveTip").text(), "");
}

TEST_F(LiveViewPage, OnlyThePrimaryPageSharesItsTreeSelectionWithTheHost)
{
    record("TreeClickedMsg", treeClicks);
    QTreeView* auxiliary = open(1)->findChild<CMVResourceView*>();
    const QModelIndex before = auxiliary->currentIndex();

    setTreeClickMsg(site.group("Hall").getGUID(), ScreenModelKit::NodeType::GroupNode, true);
    // An unknown GUID must leave the tree where the earlier message put it, on Hall.
    setTreeClickMsg("gone", ScreenModelKit::NodeType::ElementNode, false);
    test::settle();
    EXPECT_EQ(tree().currentIndex(), row("Hall"));
    EXPECT_TRUE(tree().isExpanded(row("Hall")));
    EXPECT_EQ(auxiliary->currentIndex(), before);
    auxiliary->setCurrentIndex(auxiliary->model()->index(1, 0));
    // Nothing was reported so far: neither the selection that the host itself asked for, which
    // would echo back to it, nor the one made on the auxiliary page.
    EXPECT_THAT(treeClicks, IsEmpty());

    tree().setCurrentIndex(row("Dock"));
    ASSERT_EQ(treeClicks.size(), 1u);
    EXPECT_EQ(treeClicks[0].itemGuid, site.camera("Dock").getGUID());
    EXPECT_EQ(treeClicks[0].itemType, 2u);
}

TEST_F(LiveViewPage, EscapeLeavesFullScreenAndEveryOtherKeyEventGoesToTheHost)
{
    record("keyboardEvent", keys);
    click("m_pBtnFullScreen");
    EXPECT_TRUE(page->IsFullScreen());
    // The notice is a top-level window and no child of the page, so it is looked for among the
    // application's windows, by class name and visibility.
    EXPECT_THAT(QApplication::topLevelWidgets(), testing::Contains(testing::Truly([](const QWidget* widget) {
                    return widget->inherits("WatchDeckPlugin::CFullScreenNotifyWidget") && widget->isVisible();
                })));

    QTest::keyClick(window(0), Qt::Key_A);
    QTest::keyClick(window(0), Qt::Key_Escape);
    EXPECT_FALSE(page->IsFullScreen());
    using testing::FieldsAre;
    // Each keyClick sends a press and a release. Both of A's reach the host, but the press of
    // Escape is used up by leaving full screen, so three records arrive instead of four.
    EXPECT_THAT(keys, ElementsAre(FieldsAre(QEvent::KeyPress, false, Qt::Key_A),
                                  FieldsAre(QEvent::KeyRelease, false, Qt::Key_A),
                                  FieldsAre(QEvent::KeyRelease, false, Qt::Key_Escape)));
}

TEST_F(LiveViewPage, TheDivisionEditorNeedsItsRightAndCancellingTakesTheShadeAway)
{
    // The search is limited to direct children, which keeps it from finding a shade that belongs
    // to a widget deeper in the page.
    const CShadeFrame* shade = page->findChild<CShadeFrame*>({}, Qt::FindDirectChildrenOnly);
    CAddCustomLayoutWidget& editor = child<CAddCustomLayoutWidget>();
    emit child<CSelectCutNum>().SignalClickedEditCustomBtn(true);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(shade->isVisible());

    emit editor.signalCancelBtnClicked();
    EXPECT_FALSE(shade->isVisible());

    // The right is withdrawn after the editor has opened once, so it must be asked for at each
    // request and not just when the page is built.
    test::deny(ScreenModelKit::Right::EditCustomDivisions);
    emit child<CSelectCutNum>().SignalClickedEditCustomBtn(true);
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(LiveViewPage, ACustomDivisionIsKeptUnderThePagesNumberAndItsDeletionReachesEveryPage)
{
    Page* auxiliary = open(2);
    const auto press = [this](const char* button) {
        child<CAddCustomLayoutWidget>().findChild<QAbstractButton*>(button)->click();
    };
    emit child<CSelectCutNum>().SignalClickedEditCustomBtn(true);
    child<CAddCustomLayoutWidget>().findChild<QLineEdit*>("nameEdit")->setText("Wall");
    press("saveButton");
    // The division was saved on the first page, yet the auxiliary one can take it at once, without
    // being opened again.
    ASSERT_TRUE(auxiliary->SetSplitType(Split::FirstCustom));

    CWidgetLayoutMgr stored;
    // A fresh manager reads the file, so the check covers what was really stored. The entry lies
    // at FirstPageCustom plus the page's number: the auxiliary page 2 took the division and has
    // one, while nothing stands at offset 0.
    stored.ReLoadCustomLayout(CMWController::CustomLayoutFile());
    EXPECT_NE(stored.GetLayoutElementConfig(Split::SplitType(Split::FirstPageCustom + 2)), nullptr);
    EXPECT_EQ(stored.GetLayoutElementConfig(Split::FirstPageCustom), nullptr);

    int32_t modifiedByHost[] = {CAddCustomLayoutWidget::ConfigModified, Split::FirstCustom};
    const test::Notices notices;
    CustomLayoutConfigChanged(modifiedByHost);
    EXPECT_EQ(notices.shown().filter("SaveSuccess").size(), 1);

    // Deleting asks for confirmation in a modal box, which would block the click; the helper has
    // to be in place first. The page that was using the deleted division falls back to four
    // windows.
    const test::ModalBoxes confirm(QDialog::Accepted);
    emit child<CSelectCutNum>().SignalClickedEditCustomBtn(false);
    press("deleteButton");
    EXPECT_EQ(auxiliary->GetSplitType(), Split::Split4);
}

TEST_F(LiveViewPage, TheHostsSettingsAreAskedForAndMoveToThePageThatWantsThem)
{
    const CShadeFrame* shade = page->findChild<CShadeFrame*>({}, Qt::FindDirectChildrenOnly);
    click("m_pBtnConfig");
    EXPECT_FALSE(shade->isVisible()) << "the id that the host gave names no window";

    // The page adopts this widget as a child, but the pointer still owns it. It is deleted at the
    // end of the body, before the fixture's members, and a QWidget leaves its parent when it is
    // destroyed, so the page does not delete it again.
    const auto settings = std::make_unique<QWidget>();
    SetPreviewSystemConfigWidgetWndID(0);
    // The host answers from within the request: the id is set before Call returns, and the click
    // that asked can use it straight away.
    ON_CALL(host, Call(HasSubstr("GetSystemConfigWinID"), _, _)).WillByDefault([&settings] {
        SetPreviewSystemConfigWidgetWndID(static_cast<int>(settings->winId()));
    });
    ON_CALL(host, Call(HasSubstr("HideSystemConfig"), _, _)).WillByDefault([] { HideMainViewShadeWindow(); });
    click("m_pBtnConfig");
    EXPECT_TRUE(settings->isVisible());
    EXPECT_TRUE(page->isAncestorOf(settings.get()));

    const Page* auxiliary = open(1);
    auxiliary->findChild<QAbstractButton*>("m_pBtnConfig")->click();
    EXPECT_TRUE(settings->isVisible());
    EXPECT_TRUE(auxiliary->isAncestorOf(settings.get()));
    // One settings widget serves both pages. When the second takes it, the first must lose its
    // shade, or it would stay covered with nothing on top.
    EXPECT_FALSE(shade->isVisible());
}

TEST_F(LiveViewPage, TheLeftPanelFoldsAwayAndItsButtonFollowsTheReadingDirection)
{
    constexpr int kPanel = 288;
    const QWidget& button = child<QWidget>("m_pBtnShrink");
    EXPECT_EQ(button.x(), kPanel - button.width());
    click("m_pBtnShrink");
    EXPECT_FALSE(tree().isVisible());
    EXPECT_EQ(button.x(), 0);

    desksharedcore::CConfigMgr& config = *desksharedcore::CConfigMgr::Instance();
    // The language is the process's own: the tests that come after this one read left to right again.
    const auto readingBefore = config.getLanguage();
    // The guard also runs when the test is left early. It captures by reference and is declared
    // after the saved value, so it is destroyed, and runs, while that value still exists.
    const auto restore = qScopeGuard([&] { config.setLanguage(readingBefore); });
    config.setLanguage(static_cast<desksharedcore::CConfigMgr::LanguageType>(13));
    click("m_pBtnShrink");
    EXPECT_TRUE(tree().isVisible());
    // The panel now lies on the right and the button sits at its inner, left edge: on a page 1264
    // pixels wide that is 1264 - 288 = 976.
    EXPECT_EQ(button.x(), page->width() - kPanel);
    EXPECT_TRUE(button.styleSheet().contains("SepShow"));
}

} // namespace
