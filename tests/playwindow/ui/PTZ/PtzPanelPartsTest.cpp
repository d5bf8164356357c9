/*
 * Runs the PTZ panel against simulated domes and checks both what it shows and which commands
 * reach the device. A test describes a site, adjusts the domes, binds a DomePanel to a camera,
 * clicks the buttons in the tables and then compares the received commands, the dome's state and
 * the notices. Device answers arrive later, so tests wait for a visible result or let the device
 * pool run empty before they look. Many of them move the panel to another camera while a request,
 * an editor or a box is still open, because nothing meant for the first camera may reach the
 * second.
 */
#include <ovixzentor/IPTZInfo.h>
#include <playwindow/controller/PTZ/PTZControl.h>
#include <playwindow/ui/PTZ/PTZControlWnd.h>
#include <playwindow/ui/PTZ/PatrolPointModel.h>
#include <playwindow/ui/PTZ/PatrolTable.h>
#include <playwindow/ui/PTZ/PatternTable.h>
#include <playwindow/ui/PTZ/PtzPresets.h>
#include <playwindow/ui/PTZ/PtzTableRoles.h>

#include <Bedrock/Error.h>
#include <Bedrock/ErrorPairs.h>
#include <Bedrock/ThreadPoolDevCfg.h>
#include <OvixGUIToolkit/views/TableWidget.h>
#include <OvixGUIToolkit/views/TreeViewWithRightPixmapDelegate.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/PermissionManager.h>
#include <support/ModalBoxes.h>
#include <support/Notices.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <OvixGUIToolkit/dialogs/BaseDialogWithBottom.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <gmock/gmock.h>

using namespace OvixPlayWindow;
using devices::Dome;
using devices::DomeCommand;

namespace {

// Puts one dome per name into a single group. Tests that need another kind of camera or a cloud
// connection change the description before they build the Site from it.
host::SiteDescription domes(std::initializer_list<const char*> names)
{
    host::SiteDescription site;
    host::GroupDescription group{"Roof", {}};
    for (const char* name : names) {
        host::CameraDescription camera;
        camera.name = name;
        camera.ptz = devices::PtzKind::Dome;
        group.cameras.push_back(camera);
    }
    site.groups.push_back(group);
    return site;
}

/// A panel bound to a simulated dome, expanded, with the PTZ right.
struct DomePanel {
    // Keeps a reference to the site, which must outlive the panel. The camera is remembered by
    // name, and the helpers below look it up again on each call, so they follow a change of name.
    explicit DomePanel(test::Site& site, const std::string& camera = "North") : site(site), name(camera)
    {
        ScreenModelKit::CPermissionManager::Instance()->grantAll();
        // The capabilities are cached by the device's serial number, which simulated domes share.
        FeatureMatrix::PTZAbility::ClearCache();
        bind();
    }

    // Also moves the panel to another camera: set name first, then call this. The camera is set
    // before the right and the abilities are applied to it, and the call returns once the panel
    // has been enabled again.
    void bind()
    {
        host::CCamera& camera = site.camera(name);
        panel.SetCamera(&camera, {});
        panel.SetPTZEnable(true);
        panel.GetAbilityFromDevice(&camera);
        panel.SetPTZPanelExpanded(true);
        waitUntilEnabled();
    }

    void waitUntilEnabled()
    {
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_TRUE(test::waitUntil([&] { return panel.isEnabled(); }));
    }

    /// Waits until the part shows on an enabled panel. The answer of any request enables the panel again, also that
    /// of a request sent before the one that shows the part, so only the part tells that its own answer has come.
    [[nodiscard]] bool showsEnabled(const char* part) const
    {
        return test::waitUntil([&] { return child<QWidget>(part).isVisible() && panel.isEnabled(); });
    }

    // Throws if the panel has no such widget, so that a renamed part fails the test with its name
    // instead of through a null pointer.
    template <class Widget> Widget& child(const char* name) const
    {
        auto* widget = panel.findChild<Widget*>(name);
        if (!widget)
            throw std::logic_error(name);
        return *widget;
    }
    OvixGUIToolkit::CTableWidget& presets() const { return child<OvixGUIToolkit::CTableWidget>("m_pTreeViewPreset"); }
    // Column 0 of the preset table holds the number, column 1 the name and column 2 the buttons.
    // Rows count from 0 and presets from 1, so row 4 is preset 5.
    QString presetName(int row) const { return presets().item(row, 1)->text(); }
    // Returns a snapshot by value. Call it again to see what the dome has done since.
    Dome dome() const { return site.device(name).features(1)->dome.state(); }
    void adjust(const std::function<void(Dome&)>& change) { site.device(name).features(1)->dome.adjust(change); }

    /// The commands that the dome received since the last call, as (command, value) pairs.
    std::vector<std::pair<int, int>> newCommands()
    {
        std::vector<std::pair<int, int>> fresh;
        const std::vector<DomeCommand> all = dome().commands();
        for (std::size_t i = seen; i < all.size(); ++i)
            fresh.emplace_back(all[i].command, all[i].value);
        // Remembers how far the list has been read. Tests call newCommands() and ignore the result
        // to drop what binding has sent, so that the next call returns just what the test caused.
        seen = all.size();
        return fresh;
    }

    test::Site& site;
    std::string name;
    CPTZControlWnd panel{nullptr, false, false, true};
    std::size_t seen = 0;
};

using Commands = std::vector<std::pair<int, int>>;

/// Whatever the panels have given the device pool has run, and what it answered has been shown.
void settleDeviceTasks()
{
    // The pool is emptied first, since its tasks may still post answers to the GUI thread;
    // settling before that could miss them. Tests call this before they check that something did
    // not happen.
    Bedrock::CThreadPoolDevCfg::Instance()->WaitUntilIdle();
    test::settle();
}

// Asks the delegate where it places the button of this role and clicks the middle of it. The
// rectangle is in viewport coordinates, so the click goes to the viewport and not to the view.
void clickButton(QAbstractItemView& view, const QModelIndex& cell, OvixGUIToolkit::CItemDataRole button)
{
    const QRect rect =
        OvixGUIToolkit::CTreeViewWithRightPixmapDelegate::ButtonRect(view.visualRect(cell), cell, button);
    // An empty rectangle means there is no button to hit, and a click there would prove nothing.
    ASSERT_FALSE(rect.isEmpty());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rect.center());
}

TEST(PtzPresets, KeepTheNamesOfTheHostAndShareThemWithTheOtherPanelsOfTheCamera)
{
    test::Site site(domes({"North"}));
    // The dome is adjusted before any panel is bound, because the panel takes the number of rows
    // and the place where names are kept from the abilities it reads while binding.
    site.device("North").features(1)->dome.adjust([](Dome& dome) {
        dome.abilities.maxPresets = 128;
        dome.abilities.presetNames = false;
    });
    DomePanel first(site);
    DomePanel second(site);
    first.panel.show();
    ASSERT_EQ(first.presets().rowCount(), 128);
    EXPECT_EQ(first.presets().item(0, 0)->text(), "01");
    EXPECT_EQ(first.presetName(0), "Preset 1");
    first.newCommands();

    // Renaming in place saves the position under the new name.
    first.presets().setCurrentCell(4, 1);
    // The point is taken from the item's rectangle after the cell has been made current, as that
    // may scroll the table.
    const QPoint nameCell = first.presets().visualItemRect(first.presets().item(4, 1)).center();
    QTest::mouseClick(first.presets().viewport(), Qt::LeftButton, {}, nameCell);
    // The double click on the name opens the editor, which then appears as a child of the
    // viewport.
    QTest::mouseDClick(first.presets().viewport(), Qt::LeftButton, {}, nameCell);
    auto* editor = first.presets().viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("Gate");
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits what was typed once the key has been handled.
    ASSERT_TRUE(test::waitUntil([&] { return first.presetName(4) == "Gate"; }));
    // The value 5 is the preset number of row 4, and renaming sends one command only.
    EXPECT_EQ(first.newCommands(), Commands({{8, 5}}));
    EXPECT_EQ(first.presetName(4), "Gate");
    EXPECT_EQ(second.presetName(4), "Gate") << "the other panel of the camera follows";

    first.presets().setCurrentCell(4, 2);
    clickButton(first.presets(), first.presets().model()->index(4, 2), OvixGUIToolkit::ItemButton3IconRole);
    EXPECT_EQ(first.newCommands(), Commands({{39, 5}}));

    test::Notices notices;
    // Has to exist before the click, because the confirmation box is modal and would otherwise
    // wait for an operator.
    const test::ModalBoxes confirm(QDialog::Accepted);
    clickButton(first.presets(), first.presets().model()->index(4, 2), OvixGUIToolkit::ItemButton1IconRole);
    EXPECT_EQ(first.newCommands(), Commands({{9, 5}}));
    EXPECT_TRUE(notices.saw("DeletingPresetSucceeded"));
    // Once cleared, the preset goes back to the name made from its number, in the second panel
    // too.
    EXPECT_EQ(first.presetName(4), "Preset 5");
    EXPECT_EQ(second.presetName(4), "Preset 5");
}

TEST(PtzPresets, AreNotCommandedWithoutThePtzRight)
{
    test::Site site(domes({"North"}));
    site.device("North").features(1)->dome.adjust([](Dome& dome) { dome.abilities.presetNames = false; });
    // The host's name is set before the panel is built, so that the row is already filled when the
    // right is withdrawn. Preset 3 is row 2.
    site.camera("North").getPTZInfo()->setPresetName("Door", 3);
    DomePanel panel(site);
    panel.panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel.panel));
    ASSERT_EQ(panel.presetName(2), "Door");
    panel.newCommands();

    // The right is taken away after the rows have been loaded. The buttons can still be hit, so it
    // is the handling of the click that has to refuse.
    panel.panel.SetPTZEnable(false);
    const test::ModalBoxes confirm(QDialog::Accepted);
    panel.presets().setCurrentCell(2, 2);
    // Nothing is asked either: the answer could not be carried out.
    for (const auto button : {OvixGUIToolkit::ItemButton2IconRole, OvixGUIToolkit::ItemButton3IconRole,
                              OvixGUIToolkit::ItemButton1IconRole})
        clickButton(panel.presets(), panel.presets().model()->index(2, 2), button);
    EXPECT_TRUE(panel.newCommands().empty());
    // A box that was opened would be accepted automatically and listed here, so an empty list
    // shows that the operator was not asked.
    EXPECT_TRUE(confirm.seen().isEmpty());
    EXPECT_EQ(panel.presetName(2), "Door");
}

TEST(PtzPresets, ShowTheNamesThatTheDeviceKeeps)
{
    test::Site site(domes({"North"}));
    site.device("North").features(1)->dome.adjust([](Dome& dome) {
        // The table follows the number the device reports, here 300 rows, and preset 2 appears in
        // row 1.
        dome.abilities.maxPresets = 300;
        dome.presets[2].name = "Dock";
    });
    DomePanel panel(site);
    ASSERT_EQ(panel.presets().rowCount(), 300);
    EXPECT_EQ(panel.presetName(1), "Dock");
}

TEST(PtzPresets, OfAConsumerCloudDeviceAreKeptByTheHostWithTheIdsThatTheCloudGives)
{
    host::SiteDescription description = domes({"North"});
    // The description is changed before the Site is built from it.
    description.groups.front().cameras.front().throughCloud = true;
    test::Site site(description);
    site.device("North").features(1)->dome.adjust([](Dome& dome) { dome.abilities.presetNames = false; });
    DomePanel panel(site);
    test::Notices notices;
    auto& table = panel.presets();
    table.show();
    ASSERT_EQ(table.rowCount(), 255);
    ovixzentor::IPTZInfo& names = *site.camera("North").getPTZInfo();

    table.setCurrentCell(4, 1);
    // No dialog is answered here: adding from the row's button takes the default name of the row.
    // The preset must then exist on the dome and in the host's list under the same number.
    clickButton(table, table.model()->index(4, 2), OvixGUIToolkit::ItemButton2IconRole);
    EXPECT_EQ(panel.dome().presets.count(5), 1U);
    EXPECT_EQ(names.getPresetName(5), "Preset 5");
    EXPECT_EQ(names.getPresetId("Preset 5"), 5);
    // testPresetName() returns false while the name is taken and true once it is free again, as
    // the check after the clear shows.
    EXPECT_FALSE(names.testPresetName("Preset 5"));
    EXPECT_TRUE(notices.saw("Index5 AddSuccess")) << notices.shown().join("|").toStdString();

    {
        // The inner block limits the automatic yes to the clearing.
        const test::ModalBoxes yes(QDialog::Accepted);
        clickButton(table, table.model()->index(4, 2), OvixGUIToolkit::ItemButton1IconRole);
    }
    EXPECT_EQ(panel.dome().presets.count(5), 0U) << "the preset of that name's id is cleared";
    // The host keeps an empty name for the cleared preset, while the row goes on showing "Preset
    // 5", which is made from the number.
    EXPECT_TRUE(names.getPresetName(5).empty());
    EXPECT_TRUE(names.testPresetName("Preset 5"));
    EXPECT_EQ(panel.presetName(4), "Preset 5");
}

// A cycle moves the panel on to the next camera while the operator types a preset's new name. Saving it there would
// put that camera's preset where it looks now.
TEST(PtzPresets, ANameBeingTypedWhenThePanelGoesOnToAnotherCameraIsSavedNowhere)
{
    // Both ways of keeping names are tried, since a typed name goes to the device in one and to
    // the host in the other.
    for (const bool deviceNames : {true, false}) {
        SCOPED_TRACE(deviceNames ? "names kept by the device" : "names kept by the host");
        test::Site site(domes({"North", "South"}));
        for (const char* name : {"North", "South"})
            site.device(name).features(1)->dome.adjust([&](Dome& dome) {
                dome.abilities.presetNames = deviceNames;
                // Both domes hold preset 5 at pan 40. A save on the wrong camera would show as a
                // received command, and in the position if the head looks elsewhere.
                dome.presets[5] = {"Quay", {40, 10, 1}};
            });
        // The host's list needs the name as well, so that row 4 reads "Quay" in the run where the
        // host keeps the names.
        site.camera("South").getPTZInfo()->setPresetName("Quay", 5);
        DomePanel panel(site, "North");
        panel.panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel.panel));
        panel.presets().setCurrentCell(4, 1);
        const QPoint nameCell = panel.presets().visualItemRect(panel.presets().item(4, 1)).center();
        QTest::mouseClick(panel.presets().viewport(), Qt::LeftButton, {}, nameCell);
        QTest::mouseDClick(panel.presets().viewport(), Qt::LeftButton, {}, nameCell);
        // Moving the panel may destroy the editor. The QPointer then becomes null, and Return is
        // pressed only if the editor is still there. Either course is allowed as long as nothing
        // is saved.
        QPointer<QLineEdit> editor = panel.presets().viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText("Gate");

        panel.name = "South";
        panel.bind();
        if (editor)
            QTest::keyClick(editor, Qt::Key_Return);
        test::settle();
        for (const char* name : {"North", "South"}) {
            const Dome dome = site.device(name).features(1)->dome.state();
            EXPECT_TRUE(std::none_of(dome.received.begin(), dome.received.end(), [](const DomeCommand& command) {
                return command.command == 8;
            })) << name;
            // The preset must still be there as well: it may be neither overwritten nor cleared.
            ASSERT_EQ(dome.presets.count(5), 1u) << name;
            EXPECT_EQ(dome.presets.at(5).position.pan, 40) << name;
        }
        EXPECT_EQ(panel.presetName(4), "Quay");
        EXPECT_EQ(site.camera("South").getPTZInfo()->getPresetName(5), "Quay");
    }
}

TEST(PtzPresets, OfAConsumerCloudDeviceAreNotAddedToTheCameraThatThePanelWentOnToWhileTheDialogWasOpen)
{
    host::SiteDescription description = domes({"North", "South"});
    for (host::CameraDescription& camera : description.groups.front().cameras)
        camera.throughCloud = true;
    test::Site site(description);
    DomePanel panel(site, "North");
    panel.presets().setCurrentCell(4, 1);
    // The callback runs while the add dialog is open. It moves the panel to South and only then
    // fills in and confirms the dialog that was opened for North.
    const test::ModalBoxes answer([&](QDialog& dialog) {
        panel.name = "South";
        panel.bind();
        // Selects the same row on the new camera, so that an add going by the current row would
        // find a target there and the test would notice it.
        panel.presets().setCurrentCell(4, 1);
        dialog.findChild<QLineEdit*>("m_pEditName")->setText("Gate");
        qobject_cast<OvixGUIToolkit::CBaseDialogWithBottom*>(&dialog)->GetConfirmBtn()->click();
        // A dialog that stayed open would hold the test.
        if (dialog.isVisible())
            dialog.reject();
    });
    // Returns only after the dialog has closed, so the checks below can follow at once.
    panel.panel.FindPart<CPtzPresets>()->OnClickBtnPresetAdd();
    for (const char* name : {"North", "South"}) {
        EXPECT_TRUE(site.device(name).features(1)->dome.state().presets.empty()) << name;
        // The name has to be free on both cameras: the add is dropped altogether and not carried
        // out on the earlier one.
        EXPECT_TRUE(site.camera(name).getPTZInfo()->testPresetName("Gate")) << name;
    }
}

TEST(PtzPatterns, RecordingOneAndPlayingAnotherEndsTheRecordingFirst)
{
    test::Site site(domes({"North"}));
    DomePanel panel(site);
    panel.newCommands();
    auto& view = panel.child<CPatternTableView>("m_pPatternView");
    ASSERT_EQ(view.model()->rowCount(), 4);
    view.show();
    const auto cell = [&](int row) { return view.model()->index(row, OperationColumn); };
    // Row 0 starts recording pattern 1 and row 2 then plays pattern 3. The expected values 1, 1, 3
    // show that the recording of pattern 1 is ended before pattern 3 begins.
    clickButton(view, cell(0), OvixGUIToolkit::ItemButton2IconRole);
    clickButton(view, cell(2), OvixGUIToolkit::ItemButton3IconRole);
    EXPECT_EQ(panel.newCommands(), Commands({{34, 1}, {35, 1}, {36, 3}}));
    // A second click on the button of the playing row stops it, with a single command.
    clickButton(view, cell(2), OvixGUIToolkit::ItemButton3IconRole);
    const Commands stop = panel.newCommands();
    ASSERT_EQ(stop.size(), 1u);
    EXPECT_EQ(stop[0].first, 44);
}

TEST(PtzPatterns, GoByTheDevicesOwnNumbersAlsoInAnotherPanelOfTheCamera)
{
    test::Site site(domes({"North"}));
    site.device("North").features(1)->dome.adjust([](Dome& dome) {
        // Patterns 3 to 6 give four rows, and the number of a row is the first pattern plus the
        // row. Row 2 is pattern 5, which is what the command has to carry instead of 3.
        dome.abilities.firstPattern = 3;
        dome.abilities.lastPattern = 6;
    });
    DomePanel panel(site);
    panel.newCommands();
    auto& view = panel.child<CPatternTableView>("m_pPatternView");
    ASSERT_EQ(view.model()->rowCount(), 4);
    EXPECT_EQ(view.model()->index(0, IndexColumn).data().toString(), "03");
    view.show();
    clickButton(view, view.model()->index(2, OperationColumn), OvixGUIToolkit::ItemButton3IconRole);
    EXPECT_EQ(panel.newCommands(), Commands({{36, 5}}));
    EXPECT_EQ(panel.dome().runningPattern, 5);

    // This panel is bound after the pattern was started and has not sent the command itself, yet
    // it must mark the same row. PlayingRow() counts rows, so pattern 5 is row 2.
    DomePanel other(site);
    const auto* shown =
        qobject_cast<const CPatternTableModel*>(other.child<CPatternTableView>("m_pPatternView").model());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->PlayingRow(), 2);
}

// The dome goes on recording while the panel shows another camera; back on the dome, or on another panel of it, the
// recording shows, so that it can be stopped there.
TEST(PtzPatterns, ARecordingShowsWhereverTheCameraIsShownSoThatItCanBeStopped)
{
    test::Site site(domes({"North", "South"}));
    DomePanel panel(site, "North");
    auto& view = panel.child<CPatternTableView>("m_pPatternView");
    // This reference is used across the camera changes below, so the panel has to keep the same
    // model and change only its contents.
    const auto& rows = static_cast<const CPatternTableModel&>(*view.model());
    view.show();
    panel.newCommands();
    clickButton(view, rows.index(1, OperationColumn), OvixGUIToolkit::ItemButton2IconRole);
    ASSERT_EQ(panel.newCommands(), Commands({{34, 2}}));
    ASSERT_EQ(rows.RecordingRow(), 1);

    panel.name = "South";
    panel.bind();
    // The mark belongs to the camera and not to the row: South has a row 1 too, and it must stay
    // unmarked.
    EXPECT_EQ(rows.RecordingRow(), -1) << "the other camera records nothing";
    DomePanel other(site, "North");
    const auto& otherRows =
        static_cast<const CPatternTableModel&>(*other.child<CPatternTableView>("m_pPatternView").model());
    EXPECT_EQ(otherRows.RecordingRow(), 1);
    panel.name = "North";
    panel.bind();
    ASSERT_EQ(rows.RecordingRow(), 1);
    // The same button starts and stops a recording, and its tooltip tells which of the two the
    // next click will do.
    EXPECT_EQ(rows.index(1, OperationColumn).data(OvixGUIToolkit::ItemButton2ToolTipRole).toString(),
              "StopRecordingPattern");

    clickButton(view, rows.index(1, OperationColumn), OvixGUIToolkit::ItemButton2IconRole);
    EXPECT_EQ(panel.newCommands(), Commands({{35, 2}}));
    // The dome reports 0 when it is recording no pattern.
    EXPECT_EQ(panel.dome().recordingPattern, 0);
    EXPECT_EQ(rows.RecordingRow(), -1);
}

TEST(PtzPatrols, SaveTheEditedPointsWithTheUsualSpeedAndDwell)
{
    test::Site site(domes({"North"}));
    site.device("North").features(1)->dome.adjust([](Dome& dome) {
        // With both limits at 0 the new points still get speed 30 and a dwell of 15 seconds.
        dome.abilities.maxDwell = 0;
        dome.abilities.maxSpeed = 0;
        dome.presets[1].name = "Door";
        dome.presets[2].name = "Yard";
    });
    DomePanel panel(site);
    panel.panel.show();
    panel.child<QTabWidget>("m_pTabWidget").setCurrentWidget(&panel.child<QWidget>("m_pTabCruise"));
    panel.waitUntilEnabled();
    auto& list = panel.child<CPatrolTableView>("m_pPatrolView");
    // Row 1 is patrol 2, the one that is read back from the dome at the end.
    clickButton(list, list.model()->index(1, OperationColumn), OvixGUIToolkit::ItemButton2IconRole);
    ASSERT_TRUE(panel.showsEnabled("m_pEditFrame"));
    panel.child<QAbstractButton>("m_pAddBtn").click();
    panel.child<QAbstractButton>("m_pAddBtn").click();
    panel.child<QAbstractButton>("m_pConfirmBtn").click();
    // Checked right after the click, before the answer can be handled. While the save is under way
    // the button says so and the panel is disabled, which keeps a second save from being clicked.
    EXPECT_EQ(panel.child<QAbstractButton>("m_pConfirmBtn").text(), "Saving");
    EXPECT_FALSE(panel.panel.isEnabled());
    // The list shows again once the save has been answered, and the button must have its usual
    // text back for the next edit.
    ASSERT_TRUE(panel.showsEnabled("m_pPatrolView"));
    EXPECT_EQ(panel.child<QAbstractButton>("m_pConfirmBtn").text(), "Confirm");

    const auto points = panel.dome().patrols[2];
    ASSERT_EQ(points.size(), 2u);
    for (const auto& point : points) {
        EXPECT_EQ(point.speed, 30);
        EXPECT_EQ(point.dwell, 15);
    }
}

TEST(PtzPatrols, SaveThePresetsThatTheOperatorChoseAndVisitThemInTurn)
{
    test::Site site(domes({"North"}));
    site.device("North").features(1)->dome.adjust([](Dome& dome) {
        dome.presets[1].name = "Door";
        dome.presets[2].name = "Yard";
    });
    DomePanel panel(site);
    panel.panel.show();
    // The device names its presets, so writing a name keeps the preset where the head looks.
    panel.adjust([](Dome& dome) { dome.origin = {10, 0, 1}; });
    clickButton(panel.presets(), panel.presets().model()->index(0, 2), OvixGUIToolkit::ItemButton2IconRole);
    // The head is turned between the two saves, so preset 1 holds pan 10 and preset 2 pan 20. The
    // positions at the end of the test tell the two apart.
    panel.adjust([](Dome& dome) { dome.origin = {20, 0, 1}; });
    clickButton(panel.presets(), panel.presets().model()->index(1, 2), OvixGUIToolkit::ItemButton2IconRole);
    test::settle();
    panel.child<QTabWidget>("m_pTabWidget").setCurrentWidget(&panel.child<QWidget>("m_pTabCruise"));
    panel.waitUntilEnabled();
    auto& list = panel.child<CPatrolTableView>("m_pPatrolView");
    clickButton(list, list.model()->index(0, OperationColumn), OvixGUIToolkit::ItemButton2IconRole);
    // The patrol's points fill the editor when the device's answer comes, and would replace the points added before.
    ASSERT_TRUE(panel.showsEnabled("m_pEditFrame"));
    panel.child<QAbstractButton>("m_pAddBtn").click();
    panel.child<QAbstractButton>("m_pAddBtn").click();

    auto& points = panel.child<QAbstractItemView>("m_pPatrolEditView");
    const QModelIndex second = points.model()->index(1, 0);
    points.setCurrentIndex(second);
    // Opens the preset list of the second point, which becomes a child of the view. Both added
    // points start with the same preset, so only this choice makes the patrol visit "Yard".
    points.edit(second);
    auto* editor = points.findChild<QComboBox*>();
    ASSERT_NE(editor, nullptr);
    editor->setCurrentIndex(editor->findText("Yard"));
    // Moving the current index away closes the editor and commits the choice to the model; Confirm
    // writes what the model holds.
    points.setCurrentIndex(points.model()->index(0, 0));
    EXPECT_EQ(second.data().toString(), "Yard");

    panel.child<QAbstractButton>("m_pConfirmBtn").click();
    // The answer of any request enables the panel again, also that of a request from before the save, so the test
    // waits for the patrol on the dome.
    ASSERT_TRUE(test::waitUntil([&] { return !panel.dome().patrols[1].empty() && panel.panel.isEnabled(); }));
    const auto saved = panel.dome().patrols[1];
    ASSERT_EQ(saved.size(), 2u);
    // The order of the rows is the order of the visits.
    EXPECT_EQ(saved[0].preset, 1);
    EXPECT_EQ(saved[1].preset, 2);

    // The dome stays at each preset for the usual fifteen seconds.
    clickButton(list, list.model()->index(0, OperationColumn), OvixGUIToolkit::ItemButton3IconRole);
    ASSERT_TRUE(test::waitUntil([&] { return panel.dome().runningPatrol == 1; }));
    const Dome running = panel.dome();
    // One second after the start the dome is at the first preset, pan 10. After 16 seconds the
    // dwell of 15 is over and it is at the second, pan 20.
    EXPECT_EQ(running.positionAt(running.patrolStart + std::chrono::seconds(1)).pan, 10);
    EXPECT_EQ(running.positionAt(running.patrolStart + std::chrono::seconds(16)).pan, 20);
}

TEST(PtzPatrols, ARunningPatrolIsStoppedBeforeTheCameraIsSteeredAndLosesItsMark)
{
    using Type = CPTZControlWnd::PtzControlType;
    // Each way of steering comes with the command that the dome should receive last.
    const struct {
        const char* steering;
        std::function<void(CPTZControlWnd&)> steer;
        int command;
    } cases[] = {
        {"3D positioning", [](CPTZControlWnd& panel) { panel.SelZoomIn(10, 20, 110, 120); }, 11},
        {"a direction", [](CPTZControlWnd& panel) { panel.PtzControl(Type::Up, false, -1, -1, false, {}); }, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steering);
        test::Site site(domes({"North"}));
        site.device("North").features(1)->dome.adjust([](Dome& dome) {
            dome.presets[1].name = "Door";
            dome.presets[2].name = "Yard";
            // The patrol is put on the dome before the panel is bound, so the panel finds it there
            // and does not have to save it first.
            dome.patrols[2] = {{1, 5, 30}, {2, 5, 30}};
        });
        DomePanel panel(site);
        panel.panel.show();
        panel.child<QTabWidget>("m_pTabWidget").setCurrentWidget(&panel.child<QWidget>("m_pTabCruise"));
        panel.waitUntilEnabled();
        auto& list = panel.child<CPatrolTableView>("m_pPatrolView");
        auto& rows = static_cast<CPatrolTableModel&>(*list.model());
        panel.newCommands();
        clickButton(list, rows.index(1, OperationColumn), OvixGUIToolkit::ItemButton3IconRole);
        // Reading the commands here also consumes the start of the patrol, so that the next list
        // begins with what the steering has caused.
        ASSERT_EQ(panel.newCommands().front().first, 37);
        ASSERT_EQ(panel.dome().runningPatrol, 2);
        ASSERT_EQ(rows.RunningRow(), 1);

        c.steer(panel.panel);
        // Steering may reach the dome a little later than the call returns, so the test waits for
        // the command itself.
        ASSERT_TRUE(test::waitUntil([&] { return panel.dome().commands().back().command == c.command; }));
        const Commands sent = panel.newCommands();
        // The stop and the steering command make at least two. Others may lie between them, so
        // only the first and the last are fixed.
        ASSERT_GE(sent.size(), 2u);
        EXPECT_EQ(sent.front().first, 38) << "the patrol stops first";
        EXPECT_EQ(panel.dome().runningPatrol, 0);
        EXPECT_EQ(rows.RunningRow(), -1);
        // The cell's role has to agree with RunningRow(), since the running mark can be read
        // either way.
        EXPECT_FALSE(rows.index(1, OperationColumn).data(OvixPlayWindow::RunningRole).toBool());
        panel.panel.PtzControl(Type::Up, true, -1, -1, false, {});
    }
}

TEST(PtzHeaters, OnlyThePanelThatAskedConfirmsAndSwitches)
{
    test::Site site(domes({"North", "South"}));
    DomePanel north(site, "North");
    DomePanel south(site, "South");
    south.newCommands();

    auto& dome = site.device("North").features(1)->dome;
    // The first box asks for confirmation. The failure is set only while it is open, so that
    // reading the heater has succeeded and switching it fails, which brings up the second box.
    // Setting the same failure again for that one changes nothing.
    const test::ModalBoxes answer([&](QDialog& box) {
        // The heater was read as off; now the device refuses to switch it on at this temperature.
        dome.failWith(Bedrock::Error::ErrorCode{50, 3003});
        box.accept();
    });
    north.child<QAbstractButton>("m_pBtnDeicing").click();
    ASSERT_TRUE(test::waitUntil([&] { return answer.seen().size() >= 2; }));
    // Two boxes are expected and already there. Waiting for the pool gives a third one, from the
    // panel that did not ask, the time to appear before they are counted.
    settleDeviceTasks();
    ASSERT_EQ(answer.seen().size(), 2u) << answer.seen().join("|").toStdString();
    EXPECT_TRUE(answer.seen()[0].contains("ConfirmToEnableTheDe-icingHeater"));
    EXPECT_TRUE(answer.seen()[1].contains("TheCurrentTemperaturVpxWstJO"));
    dome.failWith(std::nullopt);
    EXPECT_FALSE(north.dome().lensHeater);
    // The camera of the other panel must not be switched either.
    EXPECT_FALSE(south.dome().lensHeater);
}

TEST(PtzPresets, AFailedReadIsToldWithItsOwnErrorAndAStaleAnswerFillsNothing)
{
    test::Site site(domes({"North", "South"}));
    site.device("South").features(1)->dome.adjust([](Dome& dome) { dome.presets[1].name = "Quay"; });
    DomePanel panel(site, "North");
    test::Notices notices;
    // Drops the notices from binding, so that the count below covers the failed read alone.
    notices.clear();
    auto& north = site.device("North").features(1)->dome;
    north.failWith(Bedrock::Error::ErrorCode{50, 23});
    // Collapsing and expanding the panel makes it read the presets again, this time with the
    // failure in force.
    panel.panel.SetPTZPanelExpanded(false);
    panel.panel.SetPTZPanelExpanded(true);
    panel.waitUntilEnabled();
    ASSERT_EQ(notices.shown().filter("GettingThePresetFailed").size(), 1);
    // The text is that of the read's own error, not whatever the GUI thread failed at last.
    EXPECT_TRUE(notices.shown().filter("GettingThePresetFailed").front().contains("23"))
        << notices.shown().join("|").toStdString();
    north.failWith(std::nullopt);

    // The panel moves on to another camera while the first one is still answering.
    north.adjust([](Dome& dome) {
        dome.presets[1].name = "Slow";
        dome.answerDelay = std::chrono::milliseconds(300);
    });
    // Kept as a pointer to recognise the answer of the first camera by the sender's argument in
    // the signal.
    const ovixzentor::ICamera* const slow = &site.camera("North");
    bool lateAnswerCame = false;
    const QMetaObject::Connection watch =
        QObject::connect(&panel.panel.Control(), &CPTZControl::signalGetAllDevicePresetFinish,
                         [&](ovixzentor::ICamera* camera, Bedrock::Error::ErrorCode,
                             std::shared_ptr<QDEV_PRESET_NAME>) { lateAnswerCame = lateAnswerCame || camera == slow; });
    panel.panel.SetPTZPanelExpanded(false);
    panel.panel.SetPTZPanelExpanded(true);
    // The panel moves on while North still holds back its answer for 300 milliseconds.
    panel.name = "South";
    panel.bind();
    // Both are needed: the rows of South must be there, and the late answer must really have
    // arrived, or there would be nothing to ignore.
    ASSERT_TRUE(test::waitUntil([&] { return lateAnswerCame && panel.presetName(0) == "Quay"; }));
    test::settle();
    // The watcher refers to local variables, so it is disconnected as soon as it is no longer
    // needed.
    QObject::disconnect(watch);
    EXPECT_EQ(panel.presetName(0), "Quay") << "the late answer of the first camera is not shown";
}

// The window leaves its fisheye view while the view's presets are still being read. The rows of the camera's own
// presets are not to give way to those of the view when that answer comes.
TEST(PtzPresets, ALateAnswerOfTheFisheyeViewFillsNothingOnceThePanelHasLeftFisheyeMode)
{
    host::SiteDescription description = domes({"Hall"});
    description.groups.front().cameras.front().ptz = devices::PtzKind::FisheyeView;
    test::Site site(description);
    auto& view = site.device("Hall").features(1)->dome;
    view.adjust([](Dome& dome) { dome.presets[2] = {"Door", {10, 5, 1}}; });
    DomePanel panel(site, "Hall");
    const auto names = [&] {
        QStringList shown;
        for (int row = 0; row < panel.presets().rowCount(); ++row)
            shown << panel.presetName(row);
        return shown;
    };
    // Taken in the normal mode before the fisheye view is opened. The same list has to be there at
    // the end.
    const QStringList before = names();
    ASSERT_GT(before.size(), 2);
    bool lateAnswerCame = false;
    const QMetaObject::Connection watch =
        QObject::connect(&panel.panel.Control(), &CPTZControl::signalGetAllFishEyePresetFinish,
                         [&](ovixzentor::ICamera*, Bedrock::Error::ErrorCode,
                             const std::vector<LiveCore::FishEyePresetInfo>&) { lateAnswerCame = true; });

    // The delay begins only after binding, so the panel's own presets were read without it.
    view.adjust([](Dome& dome) { dome.answerDelay = std::chrono::milliseconds(300); });
    panel.panel.SetFishEyeMode(true);
    // Waits until the read is really held up in the device. Leaving the mode sooner might end it
    // before any request had been sent.
    ASSERT_TRUE(test::waitUntil([&] { return view.state().delayedRequests > 0; }));
    panel.panel.SetFishEyeMode(false);
    ASSERT_TRUE(test::waitUntil([&] { return lateAnswerCame; }));
    view.adjust([](Dome& dome) { dome.answerDelay = {}; });
    panel.waitUntilEnabled();
    // The signal may reach this watcher before the panel's other receivers have finished, so the
    // events are settled before the rows are compared.
    test::settle();
    QObject::disconnect(watch);
    EXPECT_EQ(names(), before);
}

// A cycle or the joystick may move the panel on to the next camera while a box asks the operator. What they then
// confirm was asked of the camera before, and is not done to the next one.
TEST(PtzPanel, WhatIsConfirmedOnceThePanelWentOnToAnotherCameraIsNotDone)
{
    // Patterns keep their buttons in OperationColumn, so this needs only the row.
    const auto click = [](QAbstractItemView& view, int row, OvixGUIToolkit::CItemDataRole button) {
        clickButton(view, view.model()->index(row, OperationColumn), button);
    };
    // Each case pairs the click that opens a box with a check on a dome's state. The check is run
    // on both domes, since the action may reach neither.
    const struct {
        const char* action;
        std::function<void(DomePanel&)> ask;
        std::function<bool(const Dome&)> untouched;
    } cases[] = {
        {"clearing a preset",
         [](DomePanel& panel) {
             panel.presets().setCurrentCell(2, 2);
             clickButton(panel.presets(), panel.presets().model()->index(2, 2), OvixGUIToolkit::ItemButton1IconRole);
         },
         [](const Dome& dome) { return dome.presets.count(3) == 1; }},
        {"deleting a pattern",
         [&](DomePanel& panel) {
             click(panel.child<CPatternTableView>("m_pPatternView"), 1, OvixGUIToolkit::ItemButton1IconRole);
         },
         [](const Dome& dome) {
             return std::none_of(dome.received.begin(), dome.received.end(),
                                 [](const DomeCommand& command) { return command.command == 45; });
         }},
        {"parking", [](DomePanel& panel) { panel.child<QAbstractButton>("m_pBtnLighthouse").click(); },
         [](const Dome& dome) { return !dome.parked; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        test::Site site(domes({"North", "South"}));
        for (const char* name : {"North", "South"})
            site.device(name).features(1)->dome.adjust([name](Dome& dome) { dome.presets[3].name = name; });
        DomePanel panel(site, "North");
        panel.panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel.panel));
        int asked = 0;
        // Runs while the box is open: it moves the panel to South first and confirms afterwards,
        // as when the camera changes under the operator's hands.
        const test::ModalBoxes answer([&](QDialog& box) {
            ++asked;
            panel.name = "South";
            panel.bind();
            // Only the parking dialog has this field. It is filled with a time inside the allowed
            // range, so that the dialog closes and parking is held back by the change of camera
            // alone.
            if (auto* time = box.findChild<QLineEdit*>("m_pLineEditTime"))
                time->setText("30");
            qobject_cast<OvixGUIToolkit::CBaseDialogWithBottom*>(&box)->GetConfirmBtn()->click();
        });
        c.ask(panel);
        // Without a box nothing would have been confirmed, and the checks below would pass for the
        // wrong reason.
        ASSERT_EQ(asked, 1);
        settleDeviceTasks();
        panel.waitUntilEnabled();
        // Makes sure that the panel really shows South by now.
        EXPECT_EQ(panel.panel.CameraGuid(), site.camera("South").getGUID());
        EXPECT_TRUE(c.untouched(site.device("South").features(1)->dome.state())) << "the camera shown now";
        EXPECT_TRUE(c.untouched(site.device("North").features(1)->dome.state())) << "the camera shown before";
    }
}

// The next camera's presets are read from the device. Until its answer comes, and when the read fails, the rows show
// nothing of the camera before, whose names a call, a clear or a save would take for this camera's.
TEST(PtzPresets, TheNextCamerasRowsShowNothingOfTheCameraBeforeWhileTheyAreRead)
{
    test::Site site(domes({"North", "South"}));
    site.device("North").features(1)->dome.adjust([](Dome& dome) { dome.presets[3].name = "Door"; });
    DomePanel panel(site, "North");
    ASSERT_EQ(panel.presetName(2), "Door");
    // A row counts as set when its first button has an icon, which an unset preset lacks.
    const auto shownAsSet = [&](int row) {
        return panel.presets().item(row, 2)->data(OvixGUIToolkit::ItemButton1IconRole).isValid();
    };
    ASSERT_TRUE(shownAsSet(2));
    test::Notices notices;

    auto& south = site.device("South").features(1)->dome;
    south.adjust([](Dome& dome) {
        dome.presets[3].name = "Quay";
        dome.answerDelay = std::chrono::milliseconds(300);
    });
    panel.name = "South";
    // bind() is not used here, because it waits until the panel is enabled again, and the rows
    // have to be seen before that.
    panel.panel.SetCamera(&site.camera("South"), {});
    panel.panel.SetPTZEnable(true);
    panel.panel.GetAbilityFromDevice(&site.camera("South"));
    // The read of the names has begun to take its time; it fails.
    ASSERT_TRUE(test::waitUntil([&] { return south.state().delayedRequests > 0; }));
    // The request is already waiting in the device when the failure is set, so it answers with the
    // error after the delay.
    south.failWith(Bedrock::Error::ErrorCode{50, 23});
    EXPECT_EQ(panel.presetName(2), "Preset 3") << "while the device is asked";
    EXPECT_FALSE(shownAsSet(2));
    // The panel has to become usable again after a failed read too.
    panel.waitUntilEnabled();
    ASSERT_TRUE(test::waitUntil([&] { return notices.saw("GettingThePresetFailed"); }));
    south.failWith(std::nullopt);
    EXPECT_EQ(panel.presetName(2), "Preset 3") << "once the read has failed";
    EXPECT_FALSE(shownAsSet(2));
}

TEST(PtzFunctions, AFailedFunctionIsToldOnceWithTheErrorOfItsOwnCall)
{
    test::Site site(domes({"North", "South"}));
    DomePanel north(site, "North");
    DomePanel south(site, "South");
    test::Notices notices;
    notices.clear();
    auto& dome = site.device("North").features(1)->dome;
    dome.failWith(Bedrock::Error::ErrorCode{50, 23});
    // What the GUI thread failed at last has nothing to do with the device's answer.
    Bedrock::Error::SetLastError({50, 77});
    north.child<QAbstractButton>("m_pBtnKeyFocus").click();
    ASSERT_TRUE(test::waitUntil([&] { return notices.saw("AuxiliaryFocusFailed"); }));
    dome.failWith(std::nullopt);
    // Waits for the remaining answers after the first notice, so that a second notice from the
    // other panel would still be counted.
    settleDeviceTasks();
    EXPECT_EQ(notices.count("AuxiliaryFocusFailed"), 1) << "the other panel shows another camera";
    const QString told = notices.shown().filter("AuxiliaryFocusFailed").front();
    // The notice gives the error as "50-23", the pair that the device answered with. 50-77, left
    // in the GUI thread, must not show up in it.
    EXPECT_TRUE(told.contains("50-23")) << told.toStdString();
    EXPECT_FALSE(told.contains("50-77")) << told.toStdString();
}

TEST(PtzFunctions, ParkOnlyWithAConfirmedTime)
{
    test::Site site(domes({"North"}));
    DomePanel panel(site);
    auto& park = panel.child<QAbstractButton>("m_pBtnLighthouse");
    {
        // The block ends before the second click, so that this refusal does not answer the next
        // dialog.
        const test::ModalBoxes cancel(QDialog::Rejected);
        park.click();
    }
    // Nothing should be sent after a cancel. The pool is emptied first, so that a request on its
    // way would have parked the dome by now.
    settleDeviceTasks();
    EXPECT_FALSE(panel.dome().parked);
    {
        const test::ModalBoxes confirm([](QDialog& dialog) {
            // 30 differs from the 5 that the dialog offers, so the dome's park time shows that the
            // typed value was used.
            dialog.findChild<QLineEdit*>("m_pLineEditTime")->setText("30");
            auto* base = qobject_cast<OvixGUIToolkit::CBaseDialogWithBottom*>(&dialog);
            base->GetConfirmBtn()->click();
        });
        park.click();
    }
    ASSERT_TRUE(test::waitUntil([&] { return panel.dome().parked; }));
    EXPECT_EQ(panel.dome().parkTime, 30);
}

// A dome that takes its time over the first click answers the second at once; it still ends as the last click asked.
TEST(PtzFunctions, TheOneTouchPatrolEndsAsTheLastClickAskedThoughTheDomeAnswersTheFirstLate)
{
    test::Site site(domes({"North"}));
    DomePanel panel(site);
    auto& patrol = panel.child<QAbstractButton>("m_pBtnCurise");
    panel.adjust([](Dome& dome) { dome.answerDelay = std::chrono::milliseconds(500); });
    patrol.click();
    // The first request must already be held up before the delay is removed; otherwise both clicks
    // would be answered quickly and in order.
    ASSERT_TRUE(test::waitUntil([&] { return panel.dome().delayedRequests > 0; }));
    panel.adjust([](Dome& dome) { dome.answerDelay = {}; });
    // This click is answered without delay and could overtake the first. It asks for the patrol to
    // end, so the dome may not be left running when the late request is through.
    patrol.click();
    settleDeviceTasks();
    EXPECT_EQ(panel.dome().runningPatrol, 0);
}

TEST(PtzModeButtons, ThreeDPositioningFollowsItsClicksAndNeedsACamera)
{
    test::Site site(domes({"North"}));
    DomePanel panel(site);
    // The signal carries the state the mode is to take, so two clicks have to give true and then
    // false.
    QSignalSpy opened(&panel.panel, &CPTZControlWnd::SignalOpen3DPos);
    auto& button = panel.child<QAbstractButton>("m_pBtn3D");
    button.click();
    button.click();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0].at(0).toBool());
    EXPECT_FALSE(opened[1].at(0).toBool());

    // This panel has no SetCamera() call behind it, so its button must stay without effect and
    // emit nothing.
    CPTZControlWnd unbound(nullptr, false, false, true);
    QSignalSpy closed(&unbound, &CPTZControlWnd::SignalOpen3DPos);
    unbound.findChild<QAbstractButton*>("m_pBtn3D")->click();
    EXPECT_TRUE(closed.isEmpty()) << "a panel without a camera has no right to switch a mode on";
}

TEST(PtzModeButtons, ARegionalExposureThatTheDeviceLacksIsToldWithThatReason)
{
    test::Site site(domes({"North"}));
    site.device("North").features(1)->dome.adjust([](Dome& dome) { dome.abilities.regionalExposure = false; });
    DomePanel panel(site);
    test::Notices notices;
    notices.clear();
    // Leaves an unrelated error behind, so that a notice built from the thread's last error would
    // be caught.
    Bedrock::Error::SetLastError({50, 77});
    QSignalSpy opened(&panel.panel, &CPTZControlWnd::SignalOpenRegionalExposure);
    panel.child<QAbstractButton>("m_pBtnRegionalExposure").click();
    ASSERT_TRUE(test::waitUntil([&] { return notices.saw("ControllingPTZFailed"); }));
    const QString told = notices.shown().filter("ControllingPTZFailed").front();
    // The expected text is looked up by its code, which keeps the test independent of the wording.
    const QString reason = ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(Bedrock::Error::kNotSupported);
    EXPECT_TRUE(told.contains(reason)) << told.toStdString();
    EXPECT_FALSE(told.contains("50-77")) << told.toStdString();
    EXPECT_TRUE(opened.isEmpty());
    // A refused mode must leave its button unselected, or the next click would try to switch off
    // something that was not on.
    EXPECT_FALSE(panel.panel.IsRegionalExposureSelected());
}

TEST(PtzModeButtons, ACloudCameraRefusesThreeDPositioningAndACategoryHundredDeviceRegionalExposure)
{
    test::Site site(domes({"North", "South"}));
    // The records are changed before a panel is bound to either camera.
    site.camera("North").amendRecords(
        [](host::CameraRecords& records) { records.device.linkKind = ovixzentor::Device::CloudLink; });
    site.camera("South").amendRecords([](host::CameraRecords& records) { records.device.deviceCategory = 100; });
    // The signal is stored as a member pointer, so one loop can watch a different mode for each
    // camera.
    const struct {
        const char* camera;
        const char* button;
        void (CPTZControlWnd::*mode)(bool);
    } cases[] = {{"North", "m_pBtn3D", &CPTZControlWnd::SignalOpen3DPos},
                 {"South", "m_pBtnRegionalExposure", &CPTZControlWnd::SignalOpenRegionalExposure}};
    for (const auto& each : cases) {
        DomePanel panel(site, each.camera);
        test::Notices notices;
        notices.clear();
        QSignalSpy opened(&panel.panel, each.mode);
        panel.child<QAbstractButton>(each.button).click();
        // No waiting here: the refusal has to come within the click itself, without asking the
        // device.
        ASSERT_TRUE(notices.saw("ControllingPTZFailed")) << each.button;
        EXPECT_TRUE(notices.shown().filter("ControllingPTZFailed").front().contains("62-320015"))
            << notices.shown().join("|").toStdString();
        // The device tasks are given time to finish, so that a mode switched on by a later answer
        // would still be noticed.
        settleDeviceTasks();
        EXPECT_TRUE(opened.isEmpty()) << each.button;
        EXPECT_FALSE(panel.panel.Is3DSelected() || panel.panel.IsRegionalExposureSelected());
    }
}

} // namespace
