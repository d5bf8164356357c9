/*
 * Checks that the steps shown by the cycle editor and the records kept by the view manager agree
 * after drops, additions from the tree, moves, closes and refused writes. The tests act through
 * drop events, signals and directly called slots, then read the views and the cycle back by GUID
 * and compare them with the canvases. Where a change has to outlast the running manager, a second
 * CViewManager is initialised and asked the same questions. Snapshots arrive later than the action
 * that asks for them, so tests that need one wait for it. Element numbers count from 1 while tiles
 * and the canvas list count from 0, and the last canvas is the empty one.
 */
#include "../../PluginTest.h"
#include <Bedrock/GuidUtil.h>

#include <WatchDeckPlugin/logical/Views/ViewManager.h>
#include <WatchDeckPlugin/ui/CycleEditor/AddCustomWndCycle.h>
#include <WatchDeckPlugin/ui/CycleEditor/CanvasSwitchWidget.h>
#include <WatchDeckPlugin/ui/CycleEditor/CycleEditorPage.h>
#include <WatchDeckPlugin/ui/CycleEditor/CycleElement.h>
#include <WatchDeckPlugin/ui/CycleEditor/CycleElementController.h>
#include <WatchDeckPlugin/ui/CycleEditor/CyclePictureWid.h>
#include <WatchDeckPlugin/ui/Tree/MVResourceView.h>
#include <playwindow/logical/DragProperties.h>
#include <support/ViewStoreFaults.h>
#include <support/Wait.h>

#include <QApplication>
#include <QDropEvent>
#include <QFrame>
#include <QMimeData>
#include <QStackedWidget>
#include <QToolButton>

#include <functional>
#include <optional>

using namespace WatchDeckPlugin;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

using Guids = std::vector<std::string>;

// An identifier of a layout, not its number of windows: a view with this layout is created here
// with four camera entries.
constexpr uint32_t kFourWindowLayout = 1;
// The layout a step has after its fifth camera, when its record holds six entries.
constexpr uint32_t kSixWindowLayout = 2;

// The editor on the real plug-in, its view manager and simulated cameras, showing one custom cycle.
class CycleEditor : public test::PluginTest {
protected:
    // The cycle has to be stored before LoadCustomCycle() can find it by its GUID. It has no steps
    // yet, so the editor starts with the empty canvas alone.
    void SetUp() override
    {
        // These six join Gate, Dock and Lobby, which the site already has, and so make up the nine
        // cameras that the nine-window test needs.
        for (const char* name : {"Mast", "Pier", "Quay", "Ramp", "Shed", "Silo"})
            site.addCamera("Yard", name);
        start();
        cycleGuid = addCycle("Tour");
        editor = std::make_unique<AddCustomWndCycle>();
        editor->resize(1200, 800);
        editor->show();
        editor->LoadCustomCycle(cycleGuid);
    }

    // The editor is destroyed first, while the plug-in it works on is still there, and settle()
    // then gives pending work its chance to finish. A test may already have reset the editor, in
    // which case the reset does nothing.
    void TearDown() override
    {
        editor.reset();
        test::settle();
    }

    // Returns the GUID from the manager's response, not the one put into the request. A failure is
    // reported with EXPECT, because ASSERT cannot be used in a function that returns a value.
    static std::string addCycle(const std::string& name)
    {
        protocol::ViewgroupAdd request;
        request.strName = name;
        request.cycleGuid = Bedrock::GuidUtil::CreateGuid();
        // Later checks look for this same 45 after the cycle's order was rewritten.
        request.cycleTime = 45;
        protocol::ViewgroupAddRspData response;
        EXPECT_TRUE(views().AddCustomCycle(response, request));
        return response.viewgroupAddRsp.guid;
    }

    static CViewManager& views() { return *CViewManager::Instance(); }

    std::string guidOf(const std::string& camera) const { return site.camera(camera).getGUID(); }

    // The camera is described by properties set on the QMimeData object itself, not by a mime
    // format. The events made from it keep only a pointer, so the caller has to hold the result
    // until the drop has been handled.
    std::unique_ptr<QMimeData> cameraDrag(const std::string& name) const
    {
        const host::CCamera& camera = site.camera(name);
        auto data = std::make_unique<QMimeData>();
        data->setProperty(DragProperty::kGroupGUID, QString::fromStdString(camera.getGroupGUID()));
        data->setProperty(DragProperty::kCameraGUID, QString::fromStdString(camera.getGUID()));
        data->setProperty(DragProperty::kElementGUID, QString::fromStdString(camera.getElementGUID()));
        data->setProperty(DragProperty::kDeviceGUID, QString::fromStdString(camera.getDeviceGUID()));
        data->setProperty(DragProperty::kElementName, QString::fromStdString(camera.getName()));
        return data;
    }

    // Carries a view's GUID and none of the camera properties, which is what sets a dropped view
    // apart from a dropped camera.
    static std::unique_ptr<QMimeData> viewDrag(const std::string& viewGuid)
    {
        auto data = std::make_unique<QMimeData>();
        data->setProperty(DragProperty::kViewID, QString::fromStdString(viewGuid));
        return data;
    }

    /// As the operator drops something on the empty canvas at the end.
    void dropOnEmptyCanvas(const QMimeData& data)
    {
        // Taken before the drop, since the drop turns this canvas into a step and puts a new empty
        // one behind it.
        CanvasSwitchWidget* empty = editor->Canvases().back();
        const QPoint centre = empty->rect().center();
        // The enter event has to come first, because Qt delivers a drop to the widget that
        // accepted the drag when it entered.
        QDragEnterEvent enter(centre, Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(empty, &enter);
        QDropEvent drop(centre, Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(empty, &drop);
    }

    /// As the operator drops a camera on the half of an element that adds.
    void addToElement(int number, const std::string& camera)
    {
        const std::unique_ptr<QMimeData> data = cameraDrag(camera);
        // The point (1, 1) lies in the half that adds. The event goes straight into the element's
        // signal, so no hit test on the canvas takes part.
        QDropEvent drop(QPoint(1, 1), Qt::MoveAction, data.get(), Qt::LeftButton, {});
        // The drop is handled before emit returns, as the tests read the window count right
        // afterwards, so the event and its data may live on this stack frame.
        emit element(number).SignalDropEvent(&drop);
    }

    // Number 1 is the canvas at index 0. A number beyond the canvases makes at() throw instead of
    // reading past the end.
    CCyleElement& element(int number) const { return editor->Canvases().at(number - 1)->Element(); }
    CCycleElementController& controller(int number) const { return element(number).Controller(); }

    // Counts the windows of the division on show, empty ones included, so two cameras in a
    // division of four give 4.
    int windowCount(int number) const
    {
        const CCycleElementController& shown = controller(number);
        return shown.GetWndCountByType(shown.GetSplitType());
    }

    // True only when each listed tile has its picture. Tiles count from 0, and one that the
    // element lacks makes at() throw. It is meant to be polled, as the pictures come in one by
    // one.
    bool snapshotsShown(int number, const std::vector<int>& tiles) const
    {
        const auto& all = controller(number).GetPictureWidgets();
        return std::all_of(tiles.begin(), tiles.end(), [&](int tile) { return all.at(tile)->HasPicture(); });
    }

    /// With one camera for each window.
    static ovixzentor::ViewStruct storedView(CViewManager& manager, const std::string& viewGuid)
    {
        // An unknown GUID gives an empty record, so that a caller's comparison fails instead of
        // the test crashing.
        const ViewRef view = manager.GetViewByGUID(viewGuid);
        if (!view)
            return {};
        ovixzentor::ViewStruct record = view->GetViewRecord();
        // The camera list is fetched separately into the record. An empty window is an empty
        // string in it, which keeps each camera at the index of its window.
        view->GetCameraGUIDList(record.cameraGuids);
        return record;
    }

    ovixzentor::ViewStruct storedView(int number) const { return storedView(views(), element(number).GetViewGUID()); }

    /// As the operator clicks the add button of a camera in the editor's tree.
    void addFromTree(int number, const std::string& camera)
    {
        const QAbstractItemModel* tree = editor->ResourceView().model();
        // Searches the tree at all depths for the first row with exactly this name. Without a hit,
        // value(0) gives an invalid index, which the assertion reports with the camera's name.
        const QModelIndex row = tree->match(tree->index(0, 0), Qt::DisplayRole, QString::fromStdString(camera), 1,
                                            Qt::MatchExactly | Qt::MatchRecursive)
                                    .value(0);
        ASSERT_TRUE(row.isValid()) << camera;
        // The tree's signal names only the row, so the canvas that is to get the camera has to be
        // chosen first.
        editor->onWindowSelect(number);
        emit editor->ResourceView().signalAddElement(row);
    }

    // Takes the manager as an argument so that a freshly initialised one can be asked as well as
    // the running one.
    static Guids storedOrder(CViewManager& manager, const std::string& cycle)
    {
        protocol::Viewgroup record;
        manager.GetViewGroupByGUID(record, cycle);
        Guids order;
        for (const protocol::ViewPa& entry : record.viewList)
            order.push_back(entry.guid);
        return order;
    }

    // Changing the order of the steps also touches the record that holds this value, so the tests
    // read it to see that it came through.
    static int32_t storedDwell(CViewManager& manager, const std::string& cycle)
    {
        protocol::Viewgroup record;
        manager.GetViewGroupByGUID(record, cycle);
        return record.cycleTime;
    }

    Guids shownOrder() const
    {
        Guids order;
        for (CanvasSwitchWidget* canvas : editor->Canvases())
            order.push_back(canvas->GetViewGUID());
        // Drops the entry of the empty canvas at the end, which has no stored step to compare
        // with.
        order.pop_back();
        return order;
    }

    std::string cycleGuid;
    std::unique_ptr<AddCustomWndCycle> editor;
};

TEST_F(CycleEditor, FiveCamerasGrowTheDivisionAndAreStoredAsAViewOfTheCycle)
{
    const char* const cameras[] = {"Gate", "Dock", "Lobby", "Mast", "Pier"};
    dropOnEmptyCanvas(*cameraDrag(cameras[0]));
    ASSERT_EQ(editor->Canvases().size(), 2u) << "the dropped-on canvas became a step, and a new empty one follows";
    std::vector<int> windows{windowCount(1)};
    for (int i = 1; i < 5; ++i) {
        addToElement(1, cameras[i]);
        windows.push_back(windowCount(1));
    }
    // One camera fills a single window. The second needs a division of four, where the third and
    // fourth take the free windows, and the fifth moves the step on to six.
    EXPECT_THAT(windows, ElementsAre(1, 4, 4, 4, 6));

    // Five cameras in six windows leave the last one free, hence the empty string at the end.
    const Guids expected{guidOf("Gate"), guidOf("Dock"), guidOf("Lobby"), guidOf("Mast"), guidOf("Pier"), ""};
    const std::string viewGuid = element(1).GetViewGUID();
    // Runs the same checks twice, first on the running manager and then, for the null entry, on a
    // new one that reads what was stored. The cast gives both entries one type, without which the
    // loop's list would not compile.
    for (CViewManager* manager : {&views(), static_cast<CViewManager*>(nullptr)}) {
        CViewManager restarted;
        if (!manager) {
            // Initialised only here, after all changes were made, so what it knows can only come
            // from the store.
            restarted.Init();
            manager = &restarted;
        }
        const ovixzentor::ViewStruct record = storedView(*manager, viewGuid);
        EXPECT_EQ(record.name, "");
        EXPECT_EQ(record.layout, kSixWindowLayout);
        EXPECT_EQ(record.cameraGuids, expected);
        EXPECT_TRUE(record.cycleElement);
        EXPECT_EQ(record.ownerGUID, cycleGuid);
        EXPECT_THAT(storedOrder(*manager, cycleGuid), ElementsAre(viewGuid));
        EXPECT_EQ(storedDwell(*manager, cycleGuid), 45) << "storing a step keeps the cycle's dwell time";

        std::vector<ViewRef> listed;
        manager->GetCustomViews(listed);
        EXPECT_THAT(listed, IsEmpty()) << "a cycle's steps are not views of the operator";
        EXPECT_EQ(manager->GetViewCount(), 0);
    }
}

// The record is read right after the drops and must already name both cameras, in a division of
// four with two free windows.
TEST_F(CycleEditor, ACameraIsStoredAsSoonAsItIsAddedNotOnlyWhenItsSnapshotComes)
{
    dropOnEmptyCanvas(*cameraDrag("Gate"));
    addToElement(1, "Dock");

    // Nothing has run the event loop, so no snapshot has been answered yet.
    EXPECT_THAT(storedView(1).cameraGuids, ElementsAre(guidOf("Gate"), guidOf("Dock"), "", ""));
    // Destroys the editor while its snapshots are still due, so that their answers come in with no
    // widget left to take them.
    editor.reset();
    test::settle();
}

TEST_F(CycleEditor, AUsersViewIsShownLockedAndADroppedCameraMakesANewViewLeavingItAlone)
{
    // The last two arguments, false and an empty owner, make this a view of the operator. A step
    // of a cycle is created with true and the cycle's GUID.
    const ViewRef usersView =
        views().CreateView("Entrance", kFourWindowLayout, {guidOf("Gate"), guidOf("Dock"), "", ""}, false, "");
    ASSERT_TRUE(usersView);
    // Kept as it was before the editor touches it, for the comparison at the end.
    const ovixzentor::ViewStruct before = storedView(views(), usersView->GetGUID());

    dropOnEmptyCanvas(*viewDrag(usersView->GetGUID()));
    ASSERT_TRUE(test::waitUntil([&] { return snapshotsShown(1, {0, 1}); }));
    EXPECT_EQ(element(1).GetName(), "Entrance");
    EXPECT_EQ(element(1).GetViewGUID(), usersView->GetGUID());
    for (int tile : {0, 1})
        EXPECT_TRUE(controller(1).GetPictureWidgets().at(tile)->IsCloseSuppressed());
    // Asks isHidden(), which tells whether the button itself was hidden and does not depend on its
    // parents being visible.
    EXPECT_TRUE(element(1).findChild<QToolButton*>("m_pBtnCutMore")->isHidden());

    addFromTree(1, "Lobby");
    // The new view starts with the added camera alone. Had it taken over Gate and Dock from the
    // operator's view, there would be four windows.
    EXPECT_EQ(windowCount(1), 1);
    const std::string newView = element(1).GetViewGUID();
    EXPECT_NE(newView, usersView->GetGUID());
    EXPECT_THAT(storedView(1).cameraGuids, ElementsAre(guidOf("Lobby")));
    EXPECT_TRUE(storedView(1).cycleElement);
    // The new view takes the place of the operator's view in the step instead of following it as a
    // second entry.
    EXPECT_THAT(storedOrder(views(), cycleGuid), ElementsAre(newView));

    const ovixzentor::ViewStruct after = storedView(views(), usersView->GetGUID());
    EXPECT_EQ(after.layout, before.layout);
    EXPECT_EQ(after.cameraGuids, before.cameraGuids);
    EXPECT_EQ(after.name, before.name);
}

TEST_F(CycleEditor, AnUnknownCameraKeepsItsWindowAndTheRestLoads)
{
    const Guids cameras{guidOf("Gate"), "a-camera-that-has-gone", guidOf("Dock"), guidOf("Lobby")};
    // This stores the view only. The cycle's list does not name it until ModifyCustomCycle() below
    // puts it there.
    const ViewRef step = views().CreateView("", kFourWindowLayout, cameras, true, cycleGuid);
    ASSERT_TRUE(step);
    // The request carries the name and the dwell time along with the order, so both repeat what
    // the cycle already has.
    protocol::ViewgroupModify order;
    order.strName = "Tour";
    order.cycleTime = 45;
    order.viewGuidList = {step->GetGUID()};
    ASSERT_TRUE(views().ModifyCustomCycle(order, cycleGuid));

    // SetUp() loaded the cycle while it had no steps, so it has to be loaded again to show this
    // one.
    editor->LoadCustomCycle(cycleGuid);
    ASSERT_EQ(editor->Canvases().size(), 2u);
    // Tile 1 is left out because its picture never comes. The settle() after it gives a wrong one
    // time to turn up before the checks below.
    ASSERT_TRUE(test::waitUntil([&] { return snapshotsShown(1, {0, 2, 3}); }));
    test::settle();

    const auto& tiles = controller(1).GetPictureWidgets();
    EXPECT_EQ(tiles.at(1)->GetElementID(), "a-camera-that-has-gone");
    EXPECT_FALSE(tiles.at(1)->HasPicture());
    EXPECT_EQ(tiles.at(1)->GetText(), "");
    // Loading must not write the list back without the missing camera, or the cameras after it
    // would move to other windows.
    EXPECT_EQ(storedView(views(), step->GetGUID()).cameraGuids, cameras);
    EXPECT_EQ(element(1).GetName(), "Gate  Dock Lobby ") << "each camera gives its name and a blank, the gone one "
                                                            "the blank alone";
    EXPECT_EQ(element(1).findChild<QLabel*>("m_pLabelName")->text(), "Gate  Dock Lobby ");
}

TEST_F(CycleEditor, AfterClosedWindowsAnAddedCameraDoesNotHideTheCamerasFurtherBack)
{
    const char* const cameras[] = {"Gate", "Dock", "Lobby", "Mast", "Pier", "Quay", "Ramp", "Shed", "Silo"};
    dropOnEmptyCanvas(*cameraDrag(cameras[0]));
    for (int i = 1; i < 9; ++i)
        addToElement(1, cameras[i]);
    ASSERT_EQ(windowCount(1), 9);

    // Empties windows 0 to 3, so the five cameras left sit in windows 4 to 8.
    for (int tile = 0; tile < 4; ++tile)
        controller(1).GetPictureWidgets().at(tile)->onCloseWindow();
    EXPECT_EQ(windowCount(1), 9) << "a close before the last camera changes no division";

    // The camera goes into window 0, the first free one. Six cameras would fit a division of six,
    // but that would hide Ramp, Shed and Silo in windows 6 to 8, so the division has to follow the
    // last window in use and not the number of cameras.
    addToElement(1, "Gate");
    EXPECT_EQ(windowCount(1), 9);
    EXPECT_THAT(storedView(1).cameraGuids, ElementsAre(guidOf("Gate"), "", "", "", guidOf("Pier"), guidOf("Quay"),
                                                       guidOf("Ramp"), guidOf("Shed"), guidOf("Silo")));
}

// The editor is created once, at the first Open() with a real GUID, and used again for other
// cycles. Opening the cycle that is already loaded only brings its page to the front.
TEST_F(CycleEditor, OpensAsThePagesSecondPageAndKeepsTheCycleThatIsOpen)
{
    QWidget page;
    // A child of page although it lives on the stack. It is destroyed before page and so leaves
    // its parent in time, which avoids a second deletion.
    QStackedWidget pages(&page);
    // Takes index 0, so the editor becomes the second page.
    pages.addWidget(new QWidget);
    CCycleEditorPage editorPage(page, pages);
    EXPECT_FALSE(editorPage.Editor()) << "made only when a cycle is edited";
    editorPage.Open({});
    EXPECT_FALSE(editorPage.Editor());

    editorPage.Open(cycleGuid);
    AddCustomWndCycle* opened = editorPage.Editor();
    ASSERT_TRUE(opened);
    EXPECT_EQ(pages.currentWidget(), opened);
    EXPECT_EQ(pages.indexOf(opened), CCycleEditorPage::kEditorPage);
    // Choosing a canvas leaves a mark that a reload would lose, which shows below whether Open()
    // loaded the cycle again.
    opened->onWindowSelect(1);
    pages.setCurrentIndex(0);
    editorPage.Open(cycleGuid);
    EXPECT_EQ(pages.currentWidget(), opened);
    EXPECT_EQ(opened->Canvases().front()->DefaultPageName(), "m_pDefaultPage_1")
        << "not loaded again, so the canvas is still chosen";

    const std::string other = addCycle("Night");
    editorPage.Open(other);
    EXPECT_EQ(editorPage.Editor(), opened);
    EXPECT_EQ(opened->GetCustomCycleID(), other);
    editorPage.Rename(cycleGuid, "Not open");
    editorPage.Rename(other, "Late night");
    EXPECT_EQ(opened->findChild<QLabel*>("m_pCyclePlanName")->toolTip(), "Late night");
}

// Starts each test with three stored steps of one camera each, whose snapshots have all arrived. A
// failed assertion in SetUp() keeps the test body from running.
class CycleEditorWithThreeSteps : public CycleEditor {
protected:
    void SetUp() override
    {
        CycleEditor::SetUp();
        for (const char* camera : {"Gate", "Dock", "Lobby"}) {
            dropOnEmptyCanvas(*cameraDrag(camera));
            // The empty canvas is last, so the newest step is the one before it: after the first
            // drop there are two canvases and the step is number 1.
            const int number = static_cast<int>(editor->Canvases().size()) - 1;
            ASSERT_TRUE(test::waitUntil([&] { return snapshotsShown(number, {0}); })) << camera;
        }
        for (int number = 1; number <= 3; ++number)
            steps.push_back(element(number).GetViewGUID());
    }

    // The view GUIDs in their first order, Gate, Dock and Lobby at indices 0 to 2, against which
    // the tests compare later orders.
    Guids steps;
};

TEST_F(CycleEditorWithThreeSteps, EachStepShowsItsSnapshotAndTheGridHasRoomForTheEmptyCanvas)
{
    ASSERT_EQ(editor->Canvases().size(), 4u);
    EXPECT_EQ(editor->Canvases().back()->GetWidgetType(), CanvasSwitchWidget::EmptyPage);
    EXPECT_THAT(storedOrder(views(), cycleGuid), ElementsAreArray(steps));
    for (int number = 1; number <= 3; ++number)
        EXPECT_TRUE(snapshotsShown(number, {0})) << number;
    const QSize canvas = editor->Canvases().front()->size();
    for (CanvasSwitchWidget* other : editor->Canvases())
        EXPECT_EQ(other->size(), canvas);
    // The canvases fill the grid row by row, so indices 0 and 1 share the upper row while 2 and
    // the empty canvas at 3 share the lower one.
    const auto& c = editor->Canvases();
    EXPECT_EQ(c[0]->y(), c[1]->y());
    EXPECT_EQ(c[2]->y(), c[3]->y());
    EXPECT_GT(c[2]->y(), c[0]->y());
    EXPECT_EQ(c[0]->x(), c[2]->x()) << "two by two";
}

TEST_F(CycleEditorWithThreeSteps, MovingAStepOntoTheEmptyCanvasStoresTheNewOrder)
{
    // Number 4 is the empty canvas, so this is no swap: step 1 goes to the end and the other two
    // move up, while the empty canvas stays last.
    editor->onSignalExchangeWindow(1, 4);
    EXPECT_THAT(shownOrder(), ElementsAre(steps[1], steps[2], steps[0]));
    EXPECT_THAT(storedOrder(views(), cycleGuid), ElementsAre(steps[1], steps[2], steps[0]));

    CViewManager restarted;
    restarted.Init();
    EXPECT_THAT(storedOrder(restarted, cycleGuid), ElementsAre(steps[1], steps[2], steps[0]));
    EXPECT_EQ(storedDwell(restarted, cycleGuid), 45);
    std::vector<ViewRef> listed;
    restarted.GetCustomViews(listed);
    EXPECT_THAT(listed, IsEmpty());

    // A later save of the moved step writes its own entry, not another step's.
    addToElement(3, "Mast");
    // Element 3 is now the step that was first. Saving it under its former number 1 would
    // overwrite the entry of steps[1].
    EXPECT_THAT(storedOrder(views(), cycleGuid), ElementsAre(steps[1], steps[2], steps[0]));
}

TEST_F(CycleEditorWithThreeSteps, AnOrderThatCannotBeStoredIsNotShown)
{
    {
        // The writes are refused only within this block, so the checks after it read an ordinary
        // store.
        const test::UnwritableViewStore refusing({"ViewGroups"});
        editor->onSignalExchangeWindow(1, 2);
    }
    EXPECT_THAT(shownOrder(), ElementsAreArray(steps));
    for (int number = 1; number <= 4; ++number)
        EXPECT_EQ(editor->Canvases().at(number - 1)->GetIndex(), number);
    EXPECT_THAT(storedOrder(views(), cycleGuid), ElementsAreArray(steps));
}

// However the store keeps a change out, the steps are shown in their stored order and with their stored numbers again,
// and the record keeps its name and dwell time.
TEST_F(CycleEditorWithThreeSteps, AChangeThatCannotBeStoredIsUndoneAndOverwritesNothing)
{
    struct Change {
        const char* what;
        std::function<void(AddCustomWndCycle&)> make;
    };
    const Change changes[] = {
        {"exchange", [](AddCustomWndCycle& shown) { shown.onSignalExchangeWindow(1, 2); }},
        {"move onto the empty canvas", [](AddCustomWndCycle& shown) { shown.onSignalExchangeWindow(1, 4); }},
        {"close", [](AddCustomWndCycle& shown) { shown.onSignalCloseCycleElement(2); }},
    };
    // Three changes with two kinds of failure give six rounds on the same editor, each starting
    // from the state that the round before had to restore.
    for (const Change& change : changes) {
        for (const bool readFails : {false, true}) {
            SCOPED_TRACE(std::string(change.what) + (readFails ? ", the record unreadable" : ", the write refused"));
            {
                // Of the two faults only one is set up in a round, and the end of the block lifts
                // it before anything is read back.
                std::optional<test::UnwritableViewStore> refusing;
                std::optional<test::UnreadableViewGroups> unreadable;
                if (readFails)
                    unreadable.emplace();
                else
                    refusing.emplace(std::vector<std::string>{"ViewGroups"});
                change.make(*editor);
            }
            EXPECT_THAT(shownOrder(), ElementsAreArray(steps));
            for (int number = 1; number <= 4; ++number) {
                EXPECT_EQ(editor->Canvases().at(number - 1)->GetIndex(), number);
                EXPECT_FALSE(editor->Canvases().at(number - 1)->isHidden()) << number;
            }
            protocol::Viewgroup record;
            ASSERT_TRUE(views().GetViewGroupByGUID(record, cycleGuid));
            // Writing a blank record after a failed read would lose the name and the dwell time,
            // even if the order were right.
            EXPECT_EQ(record.name, "Tour");
            EXPECT_EQ(record.cycleTime, 45);
            EXPECT_THAT(storedOrder(views(), cycleGuid), ElementsAreArray(steps));
        }
    }
    // The second step saves itself by its number, which is its own again.
    addToElement(2, "Mast");
    EXPECT_THAT(storedOrder(views(), cycleGuid), ElementsAreArray(steps));
}

TEST_F(CycleEditorWithThreeSteps, AnEnlargedStepStaysOverTheCanvasesAndGoesBackToItsPlace)
{
    CanvasSwitchWidget* second = editor->Canvases().at(1);
    const QRect before = second->geometry();
    const auto* frame = editor->findChild<QFrame*>("frame");
    // The frame's area in the editor's coordinates, because an enlarged step becomes a child of
    // the editor and its geometry is then relative to it.
    const QRect area(frame->mapTo(editor.get(), QPoint()), frame->size());

    editor->onSignalMaxCycleElement(2);
    ASSERT_TRUE(second->IsMaximized());
    EXPECT_EQ(second->parentWidget(), editor.get());
    EXPECT_GT(second->width(), before.width());
    EXPECT_TRUE(area.contains(second->geometry())) << "not over the header";
    EXPECT_EQ(second->geometry().right(), area.right()) << "moved left to end at the frame's edge";

    editor->onSignalCloseCycleElement(3);
    EXPECT_FALSE(second->IsMaximized()) << "a close while a step is enlarged only restores it";
    EXPECT_EQ(editor->Canvases().size(), 4u);
    // Layouts place their widgets through posted events, so the old geometry is back only after
    // the event loop has run.
    test::settle();
    EXPECT_EQ(second->geometry(), before);
}

TEST_F(CycleEditorWithThreeSteps, ClosingAStepTakesItOutOfTheCycle)
{
    editor->onSignalCloseCycleElement(2);
    EXPECT_THAT(shownOrder(), ElementsAre(steps[0], steps[2]));
    EXPECT_THAT(storedOrder(views(), cycleGuid), ElementsAre(steps[0], steps[2]));
    // The step that was number 3 has moved up and must carry number 2, since a step is saved under
    // its number.
    EXPECT_EQ(editor->Canvases().at(1)->GetIndex(), 2);
}

} // namespace
