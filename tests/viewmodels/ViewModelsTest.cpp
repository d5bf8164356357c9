/*
 * Checks the view models against a real view manager: a test changes the manager's store, lets the
 * posted notifications run, and compares the model's tree, flattened to one line of text, with the
 * expected line. Models learn of a change through queued events, so a tree read before settling
 * may still show the old state. The fixture sets up the shared manager singleton and offers short
 * calls that build its requests. Two tests run long pseudo-random sequences from a fixed seed, so
 * a failing step number can be reproduced.
 */
#include <WatchDeckPlugin/logical/Views/ViewManager.h>
#include <WatchDeckPlugin/logical/Views/ViewManagerDelegate.h>
#include <support/Printers.h>
#include <support/Site.h>
#include <support/ViewStoreFaults.h>
#include <support/Wait.h>
#include <viewmodels/MVResourceModel.h>
#include <viewmodels/MainViewGroupModel.h>
#include <viewmodels/MainViewModel.h>
#include <viewmodels/Views/CheckedCustomViewGroupModel.h>
#include <viewmodels/Views/GroupListModels.h>
#include <viewmodels/Views/ViewLayouts.h>

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSortFilterProxyModel>
#include <QWidget>

#include <gmock/gmock.h>

using namespace ScreenModelKit;
using OvixGUIToolkit::SplitTypeData;

namespace {

using Guids = std::vector<std::string>;
using Option = bool StruViewModelParam::*;

// The second field is the number of windows and matches the two rectangles that follow. Camera
// lists stored together with this division therefore need two entries.
const ovixzentor::CustomSplitStruct kTwoCells{"", 2, 1, 1, {{0, 0, 1, 1}, {0, 1, 1, 1}}};

// Starts from a default StruViewModelParam and sets the chosen members to true through pointers to
// members, so a test names just the branches it wants. An empty list leaves the defaults as they
// are.
StruViewModelParam with(std::initializer_list<Option> chosen)
{
    StruViewModelParam options;
    for (Option option : chosen)
        options.*option = true;
    return options;
}

// The whole tree on one line: "Heading(A B) Other".
QString outline(const QAbstractItemModel& model, const QModelIndex& parent = {})
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex item = model.index(row, 0, parent);
        rows << item.data().toString() + (model.hasChildren(item) ? '(' + outline(model, item) + ')' : QString());
    }
    return rows.join(' ');
}

// Use this after a change in the store. Plain outline() is for places where the tree must already
// be up to date, or where several models are compared in one settled state.
QString settled(const QAbstractItemModel& model)
{
    test::settle();
    return outline(model);
}

// The tester is a child of the model it watches, so it goes when the model goes and needs no owner
// here. It checks the signals and indexes during each later change, which catches a wrong insert
// or remove that the final outline would hide. Warning mode logs a violation and lets the test run
// on.
void checkContinually(QAbstractItemModel& model)
{
    new QAbstractItemModelTester(&model, QAbstractItemModelTester::FailureReportingMode::Warning, &model);
}

// GoogleTest builds a new fixture for each test, so Init runs on the singleton before each test
// body. Models are locals of the test bodies and so are destroyed before the manager member they
// point to.
class ViewModels : public testing::Test {
protected:
    ViewModels() { WatchDeckPlugin::CViewManager::Instance()->Init(); }

    // Creates the view with split type 0 and one camera, "camera". The test of stored cameras
    // relies on that entry still being there after the division has changed.
    std::string addView(const std::string& name) { return manager.CreateView(name, 0, {"camera"}, false, ""); }

    // An empty cycleGuid makes a view group, and any other value makes a custom cycle that later
    // calls address by that same GUID. The GUID returned is the one in the response. A refused
    // request marks the test as failed but does not stop it.
    std::string addGrouping(const std::string& name, const Guids& views, const std::string& cycleGuid = "")
    {
        protocol::ViewgroupAdd request;
        request.strName = name;
        request.cycleGuid = cycleGuid;
        for (const std::string& guid : views)
            request.viewGuidList.emplace_back().viewGuid = guid;
        protocol::ViewgroupAddRspData response;
        EXPECT_TRUE(cycleGuid.empty() ? manager.AddViewGroup(response, request)
                                      : manager.AddCustomCycle(response, request));
        return response.viewgroupAddRsp.guid;
    }

    // The request carries the full new state: the name and the whole list of views, in the order
    // in which they are to be shown. Here the list holds plain GUIDs, while the add request wraps
    // each in an element.
    static protocol::ViewgroupModify content(const std::string& name, const Guids& views)
    {
        protocol::ViewgroupModify request;
        request.strName = name;
        request.viewGuidList = views;
        return request;
    }

    static protocol::ViewgroupDelete removal(const std::string& guid)
    {
        protocol::ViewgroupDelete request;
        request.viewgroupGuidList = {guid};
        return request;
    }

    // Gives a "CycleAllViews" heading over the custom views, followed by one heading per view
    // group. Custom cycles are left out, as they have an option of their own.
    const StruViewModelParam cycleTree =
        with({&StruViewModelParam::bShowCustomViewGroup, &StruViewModelParam::bShowCustomViews,
              &StruViewModelParam::bShowViewGroups, &StruViewModelParam::bShowViewGroupViews});
    WatchDeckPlugin::CViewManagerDelegate manager;
};

TEST(ViewLayouts, ConvertToSplitTypesAndBack)
{
    for (const ViewLayout& layout : kViewLayouts)
        EXPECT_EQ(CViewPublicDef::SplitTypeToViewLayout(CViewPublicDef::ViewLayoutToSplitType(layout.code)),
                  layout.code);
    // Several split types share a layout, so this direction cannot be reversed in general: 205 and
    // 300 both give 200. A split type without a layout of its own, such as 6, falls back to layout
    // 1.
    for (const auto& [splitType, layout] : {std::pair{4, 4},
                                            {5, 3},
                                            {17, 10},
                                            {102, 103},
                                            {103, 104},
                                            {104, 102},
                                            {205, 200},
                                            {300, 200},
                                            {6, 1},
                                            {200, 1},
                                            {206, 1}})
        EXPECT_EQ(CViewPublicDef::SplitTypeToViewLayout(splitType), layout) << splitType;
    // In this direction the fallback differs: an unknown layout code becomes Split4.
    for (const int unknown : {-1, 11, 150, 201})
        EXPECT_EQ(CViewPublicDef::ViewLayoutToSplitType(unknown), SplitTypeData::Split4) << unknown;
}

TEST_F(ViewModels, TheOptionsChooseTheBranches)
{
    using P = StruViewModelParam;
    const std::string a = addView("A");
    // No view has the GUID "gone". The group keeps the entry, but the tree must skip it and show
    // "Day(A)".
    addGrouping("Day", {a, "gone"});
    addGrouping("Night", {a}, "cycle");

    // The heading over the custom views reads "CustomView" when view groups are not shown and
    // "CycleAllViews" when they are. With bShowCustomViews alone there is no heading and the views
    // lie at the top level. The cycle "Night" holds A but shows no child.
    const std::pair<P, const char*> cases[] = {
        {{}, ""},
        {with({&P::bShowCustomViews}), "A"},
        {with({&P::bShowViewRoot, &P::bShowCustomViewGroup, &P::bShowCustomViews, &P::bShowNewViewItem,
               &P::bShowDefaultViewGroup, &P::bShowDefaultViews}),
         "View(CustomView(A NewView) DefaultView(1-ScreenPicture 4-ScreenPicture 9-ScreenPicture 16-ScreenPicture))"},
        {cycleTree, "CycleAllViews(A) Day(A)"},
        {with({&P::bShowCustomCycles}), "Night"},
    };
    for (const auto& [options, expected] : cases) {
        CViewManagerModel model(options, &manager);
        checkContinually(model);
        model.Init();
        EXPECT_EQ(settled(model), expected);
        // Uninit followed by Init must rebuild the same tree. A row left over from the first run
        // would show up twice in the outline.
        model.Uninit();
        model.Init();
        EXPECT_EQ(settled(model), expected);
    }
}

TEST_F(ViewModels, EveryTreeFollowsWhatTheHostDoesToAView)
{
    CMainViewModel page(&manager);
    CMainViewModel cycles(cycleTree, &manager);
    checkContinually(page);
    checkContinually(cycles);
    QStringList leaving;
    // The handler asks the item for its view while the signal is being emitted, so the signal has
    // to come before the item lets go of the view. Emitted later, GetView could not deliver the
    // name.
    QObject::connect(&page, &CMainViewModel::SignalCustomViewRemoved,
                     [&](const QModelIndex& item) { leaving << page.GetView(item)->GetName().c_str(); });

    const std::string a = addView("A");
    // The group lists B before A, while the table holds A before B. The rename must therefore
    // reach the first row under one heading and the second row under the other.
    addGrouping("Day", {addView("B"), a});
    test::settle();
    ownView(manager.GetViewByGUID(a), manager)->ModifyName("Yard");
    EXPECT_EQ(settled(page), "CustomView(Yard B)");
    EXPECT_EQ(settled(cycles), "CycleAllViews(Yard B) Day(B Yard)");

    manager.DeleteView(a);
    EXPECT_EQ(settled(page), "CustomView(B)");
    EXPECT_EQ(settled(cycles), "CycleAllViews(B) Day(B)");
    EXPECT_EQ(leaving, QStringList{"Yard"});
}

TEST_F(ViewModels, GroupsAndCyclesComeChangeAndGoInTheirOwnLists)
{
    CMainViewModel groups(cycleTree, &manager);
    CMainViewModel cycles(with({&StruViewModelParam::bShowCustomCycles}), &manager);
    checkContinually(groups);
    checkContinually(cycles);
    const std::string a = addView("A");
    const std::string b = addView("B");

    // No event runs in between, so the changes are posted before the branches exist.
    const std::string first = addGrouping("First", {a});
    const std::string second = addGrouping("Second", {a});
    addGrouping("Night", {}, "cycle");
    manager.ModifyViewGroup(content("Day", {b, a}), second);
    manager.ModifyCustomCycle(content("Dusk", {}), "cycle");
    EXPECT_EQ(settled(groups), "CycleAllViews(A B) First(A) Day(B A)");
    EXPECT_EQ(settled(cycles), "Dusk");
    // Views are counted once per place where they appear: two under "CycleAllViews", one under
    // "First" and two under "Day" make 5.
    EXPECT_EQ(groups.GetViewListIndex().size(), 5);
    // The same view GUID occurs under several headings, so the search is limited to one group by
    // passing its item as the parent. In "Day(B A)" view A is in row 1.
    EXPECT_EQ(groups.FindIndexByGUID(a, groups.FindItemOfType107(second.c_str())).row(), 1);

    manager.DeleteViewGroup(removal(first));
    manager.DeleteCustomCycle(removal("cycle"));
    EXPECT_EQ(settled(groups), "CycleAllViews(A B) Day(B A)");
    EXPECT_EQ(settled(cycles), "");
}

// Every branch under the root at once, through a long run of changes of views and view groups.
TEST_F(ViewModels, TheWholeTreeMirrorsTheStoreThroughRandomChanges)
{
    using P = StruViewModelParam;
    CViewManagerModel tree(
        with({&P::bShowViewRoot, &P::bShowCustomViewGroup, &P::bShowCustomViews, &P::bShowNewViewItem,
              &P::bShowDefaultViewGroup, &P::bShowDefaultViews, &P::bShowViewGroups, &P::bShowViewGroupViews}),
        &manager);
    checkContinually(tree);

    // What the test itself knows of a group. The list may keep GUIDs of views deleted since, as
    // the stored group does.
    struct Group {
        std::string guid;
        std::string name;
        Guids views;
    };
    std::vector<std::pair<std::string, std::string>> views; // GUID and name, in the order of the table
    std::vector<Group> groups;
    // Gives an empty string for a view that no longer exists. That is unambiguous because the
    // names used here, such as "v7", are not empty.
    const auto nameOf = [&](const std::string& guid) {
        const auto view =
            std::find_if(views.begin(), views.end(), [&](const auto& entry) { return entry.first == guid; });
        return view == views.end() ? QString() : QString::fromStdString(view->second);
    };
    // Builds the outline from the test's own records, without asking the manager. "NewView" comes
    // last among the custom views, deleted members of a group are left out, and a group without
    // remaining members has no parentheses.
    const auto expected = [&] {
        QStringList custom;
        for (const auto& [guid, name] : views)
            custom << QString::fromStdString(name);
        QStringList rows{"CycleAllViews(" + (custom + QStringList{"NewView"}).join(' ') + ')',
                         "DefaultView(1-ScreenPicture 4-ScreenPicture 9-ScreenPicture 16-ScreenPicture)"};
        for (const Group& group : groups) {
            QStringList members;
            for (const std::string& guid : group.views) {
                if (!nameOf(guid).isEmpty())
                    members << nameOf(guid);
            }
            rows << QString::fromStdString(group.name) + (members.isEmpty() ? "" : '(' + members.join(' ') + ')');
        }
        return "View(" + rows.join(' ') + ')';
    };
    // Picks zero to three views, and may pick the same one twice. A group may thus be empty or
    // hold a repeated member, which must then appear twice in the tree.
    const auto someViews = [&](QRandomGenerator& random) {
        Guids chosen;
        for (int count = random.bounded(4); count > 0 && !views.empty(); --count)
            chosen.push_back(views[random.bounded(int(views.size()))].first);
        return chosen;
    };

    QRandomGenerator random(11);
    for (int step = 0; step < 120; ++step) {
        // The order of the branches guards the random choices. With no views the step adds one,
        // and with no groups an action from 3 to 6 adds a group, so the later branches can index
        // both lists.
        const int action = random.bounded(7);
        const std::string name = "v" + std::to_string(step);
        if (action == 0 || views.empty()) {
            views.emplace_back(addView(name), name);
        } else if (action == 1) {
            const auto doomed = views.begin() + random.bounded(int(views.size()));
            ASSERT_TRUE(manager.DeleteView(doomed->first));
            views.erase(doomed);
        } else if (action == 2) {
            auto& renamed = views[random.bounded(int(views.size()))];
            ASSERT_TRUE(ownView(manager.GetViewByGUID(renamed.first), manager)->ModifyName(name));
            renamed.second = name;
        } else if (action == 3 || groups.empty()) {
            const Guids members = someViews(random);
            groups.push_back({addGrouping("g" + std::to_string(step), members), "g" + std::to_string(step), members});
        } else if (action == 4) {
            Group& changed = groups[random.bounded(int(groups.size()))];
            changed.name = "g" + std::to_string(step);
            changed.views = someViews(random);
            ASSERT_TRUE(manager.ModifyViewGroup(content(changed.name, changed.views), changed.guid));
        } else if (action == 5) {
            const auto doomed = groups.begin() + random.bounded(int(groups.size()));
            ASSERT_TRUE(manager.DeleteViewGroup(removal(doomed->guid)));
            groups.erase(doomed);
        } else {
            // Several changes before the tree hears of the first.
            views.emplace_back(addView(name), name);
            groups.push_back({addGrouping("g" + std::to_string(step), {views.back().first}),
                              "g" + std::to_string(step),
                              {views.back().first}});
            // The view goes while the notices of its creation and of its group are still waiting.
            // The tree must end with the group shown as a bare "g" and step number, and with no
            // trace of the view.
            ASSERT_TRUE(manager.DeleteView(views.back().first));
            views.pop_back();
        }
        ASSERT_EQ(settled(tree), expected()) << "step " << step;
    }
}

TEST_F(ViewModels, AGroupListStaysEmptyAfterUninit)
{
    CCustomViewGroupListModel groups(cycleTree, &manager, nullptr);
    CViewManagerEvent late;
    late.change = CViewManagerEvent::Change::ViewGroupAdded;
    late.groupGuid = addGrouping("Day", {});

    groups.Uninit();
    // Raises the signal by hand to play a notification that arrives after Uninit. The list must
    // ignore it, although the group it names does exist in the manager.
    emit groups.SignalViewManagerEvent(late);
    EXPECT_EQ(groups.rowCount(), 0);

    groups.Init();
    // "Day" must appear exactly once: Init reads the group from the manager, and no earlier notice
    // may add it a second time.
    EXPECT_EQ(settled(groups), "Day");
}

TEST_F(ViewModels, AnItemCarriesTheDivisionAndCamerasThatWereStored)
{
    const std::string guid = addView("A");
    CMainViewModel model(&manager);
    // The lookup follows construction directly, so the constructor must already have filled the
    // tree from the store. The index is not a persistent one and stays usable because no row is
    // inserted or removed in this test.
    const QModelIndex item = model.FindIndexByGUID(guid);
    Guids cameras;
    ovixzentor::CustomSplitStruct split;

    ASSERT_TRUE(model.ModifyViewLayout(item, SplitTypeData::FirstCustom));
    ASSERT_TRUE(model.ModifyViewCustomSplit(item, kTwoCells));
    EXPECT_FALSE(model.ModifyViewCustomSplit(item, {"", 65, 1, 1, {}})) << "more windows than a view can have";
    test::settle();
    // The view was given FirstCustom and then a division of its own, yet its type is reported as
    // ViewCustom. The refused request with 65 windows must leave kTwoCells in place.
    EXPECT_EQ(model.GetViewType(item), SplitTypeData::ViewCustom);
    EXPECT_TRUE(model.GetViewCustomSplit(item, split) && split == kTwoCells);

    // The list must match the number of windows, so one entry for two windows is refused. What is
    // read back keeps the camera from the view's creation and has a second entry for the second
    // window.
    EXPECT_FALSE(model.ModifyViewCameras(item, {"too few"}));
    model.GetViewCameraList(item, cameras);
    EXPECT_EQ(cameras, (Guids{"camera", ""}));

    EXPECT_TRUE(model.ModifyViewCameras(item, {"", "other"}));
    model.GetViewCameraList(item, cameras);
    EXPECT_EQ(cameras, (Guids{"", "other"}));

    // The parent is a heading and has no view. Reading reports failure or an empty name, and
    // changing is refused.
    EXPECT_FALSE(model.GetViewCameraList(item.parent(), cameras));
    EXPECT_FALSE(model.ModifyViewLayout(item.parent(), SplitTypeData::Split1));
    EXPECT_EQ(model.GetViewName(item.parent()), "");
}

TEST_F(ViewModels, TheEditingMarkOutlastsARenameAndIsNoPartOfTheName)
{
    addView("A");
    CMainViewModel model(&manager);
    const QModelIndex item = model.FindViewItemByText("A");

    ASSERT_TRUE(model.SetEditing(item, true));
    ASSERT_TRUE(model.RenameView(item, "NewView1"));
    EXPECT_EQ(settled(model), "CustomView(NewView1   Editing)");
    // The lookup by name must ignore the mark that the displayed text carries. The existence check
    // below also depends on the mark: the same arguments give false while the view is being edited
    // and true afterwards.
    EXPECT_EQ(model.FindViewIndexByName("NewView1"), item);
    EXPECT_FALSE(model.CheckViewNameExists("NewView1", 1));
    // The number is read from the name, not from the text shown: read from the text, the mark would hide it, and
    // the next new view would get the same name.
    EXPECT_EQ(model.GetNextNewViewNumber(), 2);

    ASSERT_TRUE(model.SetEditing(item, false));
    EXPECT_TRUE(model.CheckViewNameExists("NewView1", 1));
    EXPECT_FALSE(model.CheckViewNameExists("NewView1", 2));
    EXPECT_FALSE(model.SetEditing(item.parent(), true));
}

// The numbers are counted from one whatever else the names hold: a name with a negative number alone would
// otherwise make the next "free" number negative.
TEST_F(ViewModels, ANewViewGetsTheSmallestFreeNumber)
{
    CMainViewModel model(&manager);
    // The names add up from one entry to the next. After "NewView4" the numbers 1, 2 and 4 are
    // taken, so 3 is free, since "NewView3a" does not count as a number. "My NewView 3" does count
    // as 3, which leaves 5.
    for (const auto& [name, next] : {std::pair{"NewView-3", 1},
                                     {"NewView2", 1},
                                     {"NewView1", 3},
                                     {"NewView3a", 3},
                                     {"NewView4", 3},
                                     {"My NewView 3", 5}}) {
        addView(name);
        test::settle();
        EXPECT_EQ(model.GetNextNewViewNumber(), next) << name;
    }
    // Positions count from zero: "NewView1" was added third. An index that is not valid gives the
    // number of views, here 6, which is the position after the last one.
    EXPECT_EQ(model.GetCustomViewPosition(model.FindViewIndexByName("NewView1")), 2);
    EXPECT_EQ(model.GetCustomViewPosition({}), 6);
}

TEST_F(ViewModels, AddingAViewReturnsOnceItsItemIsThere)
{
    QWidget page;
    CMainViewModel model(&manager);
    const int unknownSplitType = 6;

    // The camera list has nine entries for nine windows. A list of the wrong length is refused, as
    // "Misfit" shows, while an empty list is accepted, as "Odd" shows.
    EXPECT_TRUE(model.AddView(SplitTypeData::Split9, "Nine", Guids(9), &page));
    EXPECT_TRUE(model.AddCustomView(SplitTypeData::LastCustom, kTwoCells, "Two", Guids(2), &page));
    EXPECT_TRUE(model.AddView(unknownSplitType, "Odd", {}, &page));
    // Uses outline() without settling on purpose: the calls above must not return before their
    // items are in the tree.
    EXPECT_EQ(outline(model), "CustomView(Nine Two Odd)");

    EXPECT_FALSE(model.AddView(SplitTypeData::Split9, "Misfit", Guids(4), &page));
    const test::UnwritableViewStore fault;
    EXPECT_FALSE(model.AddView(SplitTypeData::Split9, "Unstored", {}, &page));
}

TEST_F(ViewModels, TheWaitForANewViewEndsWhenTheViewOrTheModelGoes)
{
    CMainViewModel model(&manager);
    // What is posted first runs before the view is announced.
    const auto duringTheWait = [&](auto action) { QMetaObject::invokeMethod(&model, action, Qt::QueuedConnection); };

    // Deletes the view that AddView has just stored, which is the first record because the test
    // adds no other. The wait must notice this and return false, or it would go on for an item
    // that cannot come.
    duringTheWait([this] {
        std::vector<ovixzentor::ViewStruct> views;
        manager.GetCustomViewRecords(views);
        manager.DeleteView(views.at(0).guid);
    });
    EXPECT_FALSE(model.AddView(SplitTypeData::Split4, "Deleted", {}, nullptr));

    auto doomed = std::make_unique<CMainViewModel>(&manager);
    // Destroys the model while its own AddView is still running, so nothing of the model may be
    // touched after the wait. The action is posted to the other model, which outlives it.
    duringTheWait([&] { doomed.reset(); });
    EXPECT_FALSE(doomed->AddView(SplitTypeData::Split4, "Orphan", {}, nullptr));
}

TEST_F(ViewModels, DefaultViewsAreFoundButCannotBeChanged)
{
    CMainViewModel model(with({&StruViewModelParam::bShowDefaultViewGroup, &StruViewModelParam::bShowDefaultViews}),
                         &manager);
    addView("Not a default view");
    test::settle();

    // Default views have a GUID and a name and can be found by split type, but there is no view
    // object behind them. GetView therefore gives null and deletion is refused.
    const QModelIndex nine = model.GetDefaultViewIndexBySplitType(SplitTypeData::Split9);
    EXPECT_EQ(model.GetViewListIndex().size(), 4);
    EXPECT_EQ(model.GetViewNameByGUID(model.GetViewGUID(nine)), "9-ScreenPicture");
    EXPECT_EQ(model.GetView(nine), nullptr);
    EXPECT_FALSE(model.DeleteView(nine));
}

TEST_F(ViewModels, TheModelTypeChoosesTheButtons)
{
    using Type = CMainViewModel::ModelType;
    const std::string guid = addView("A");
    addGrouping("Night", {}, "cycle");
    CMainViewModel model(with({&StruViewModelParam::bShowCustomViewGroup, &StruViewModelParam::bShowCustomViews,
                               &StruViewModelParam::bShowCustomCycles}),
                         &manager);
    const QModelIndex view = model.FindIndexByGUID(guid);
    // Counts the button roles that deliver a picture. A role without data converts to a null
    // QPixmap and adds nothing. The loop relies on the three icon roles having consecutive values.
    const auto buttonsOn = [](const QModelIndex& item) {
        int count = 0;
        for (int role = OvixGUIToolkit::ItemButton1IconRole; role <= OvixGUIToolkit::ItemButton3IconRole; ++role)
            count += !item.data(role).value<QPixmap>().isNull();
        return count;
    };

    EXPECT_EQ(view.data(OvixGUIToolkit::ItemButton1ToolTipRole).toString(), "ClickToStartTheInstantPlaybackOfTheView");
    EXPECT_EQ(view.data(OvixGUIToolkit::ItemButton3ToolTipRole).toString(), "DeleteView");
    EXPECT_TRUE(view.data(Qt::ToolTipRole).toString().startsWith("ViewName: A\n"));
    // On the heading, on a view and on a custom cycle.
    for (const auto& [type, expected] : {std::pair{Type::ResourcePanel, std::tuple{1, 3, 0}},
                                         {Type::CycleTree, {0, 0, 0}},
                                         {Type::CycleEditor, {0, 1, 0}},
                                         {Type::CustomCycleList, {0, 0, 3}}}) {
        model.SetModelType(type);
        // Row 0 is the heading and row 1 the cycle "Night". The new type must show in the data at
        // once, as nothing settles between setting it and reading.
        EXPECT_EQ(std::tuple(buttonsOn(view.parent()), buttonsOn(view), buttonsOn(model.index(1, 0))), expected);
    }
}

TEST_F(ViewModels, TheCheckableListReportsTheCheckedViewsInRowOrder)
{
    const Guids views{addView("A"), addView("B"), addView("C")};
    WatchDeckPlugin::CCheckedCustomViewGroupModel model(with({&StruViewModelParam::bShowCustomViews}), &manager,
                                                        nullptr);
    checkContinually(model);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "All");
    EXPECT_EQ(model.GetCheckedViews(), Guids());

    // An unknown GUID is ignored. C is checked before A, yet the result lists A first, because the
    // order comes from the rows and not from the order of checking.
    model.SetCheckedViews({views[2], "not shown"});
    model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(model.GetCheckedViews(), (Guids{views[0], views[2]}));

    model.ClearChecked();
    EXPECT_EQ(model.GetCheckedViews(), Guids());
}

TEST_F(ViewModels, ModelsMayComeAndGoWhileNotificationsAreUnderWay)
{
    const ovixzentor::OwnedView view = ownView(manager.GetViewByGUID(addView("A")), manager);
    const std::string group = addGrouping("Day", {view->GetGUID()});

    // Each model is destroyed at the end of its round, without the test settling first, so notices
    // may still be waiting for a model that is gone. Each one showed the view in two places, and a
    // reference kept by an item would raise the count checked below.
    for (int round = 0; round < 20; ++round) {
        const CMainViewModel model(cycleTree, &manager);
        view->ModifyName(std::to_string(round));
        manager.ModifyViewGroup(content("Day", {view->GetGUID()}), group);
    }
    test::settle();

    // The manager's table, `view` and the reference taken here: every item gave its view back.
    EXPECT_EQ(WatchDeckPlugin::CViewManager::Instance()->GetViewByGUID(view->GetGUID())->RefCount(), 3);
}

TEST_F(ViewModels, TheResourceTreeJoinsViewsAndFilteredGroups)
{
    test::Site site;
    CMainViewGroupModel groups(site.groupManager(), nullptr, true, true);
    CMainViewModel views(&manager);
    QSortFilterProxyModel filter;
    filter.setSourceModel(&groups);
    filter.setFilterRegExp("^(?!Dock)");
    CMVResourceModel tree;
    checkContinually(tree);
    tree.SetModels(&views, &filter);
    // Passing null for the groups keeps the model set before. The outline below still has the
    // groups, still without "Dock", and GetGroupModel gives the model beneath the filter.
    tree.SetModels(&views, nullptr);

    const std::string guid = addView("A");
    site.addCamera("Hall", "Stairs");
    site.removeCamera("Lobby");
    EXPECT_EQ(settled(tree), "CustomView(A) Yard(Gate) Hall(Stairs)");
    EXPECT_EQ(tree.GetGroupModel(), &groups);

    const auto camera = [&](const char* name) {
        return groups.GetElementIndexByElementID(site.camera(name).getGUID());
    };
    // The group index belongs to the unfiltered model, so the mapping has to pass through the
    // filter in both directions. Comparing indexes also compares their models, so an index of the
    // filter would not be equal.
    const std::pair<QModelIndex, int> sources[] = {{views.FindIndexByGUID(guid), CMVResourceModel::ViewsSource},
                                                   {camera("Stairs"), CMVResourceModel::GroupsSource}};
    QModelIndex joint, back;
    for (const auto& [source, which] : sources) {
        ASSERT_TRUE(tree.MapFromSourceIndex(joint, source, which));
        EXPECT_TRUE(tree.MapToSourceIndex(back, joint, which));
        EXPECT_EQ(back, source);
    }
    // After the loop `joint` still points to the camera "Stairs", the last source mapped.
    EXPECT_FALSE(tree.MapToSourceIndex(back, joint, CMVResourceModel::ViewsSource)) << "a camera is no view";
    EXPECT_FALSE(tree.MapFromSourceIndex(joint, camera("Dock"), CMVResourceModel::GroupsSource));
}

TEST_F(ViewModels, TheResourceTreeStaysTheSumOfItsPartsWhileTheSiteChanges)
{
    test::Site site({{"Yard", {"Gate"}}});
    CMainViewGroupModel groups(site.groupManager(), nullptr, true, true);
    CMainViewModel views(&manager);
    QSortFilterProxyModel filter;
    filter.setSourceModel(&groups);
    filter.setFilterRegExp("^(?!Hidden)");
    // With recursive filtering a group named "Hidden" appears as soon as it holds a camera that
    // matches, and disappears with the last such camera. Changes to a camera can thus insert or
    // remove a whole group in the joint tree.
    filter.setRecursiveFilteringEnabled(true);
    CMVResourceModel tree;
    tree.SetModels(&views, &filter);
    checkContinually(groups);
    checkContinually(tree);

    std::vector<std::string> cameras{"Gate"};
    std::vector<std::string> viewGuids;
    QRandomGenerator random(5);
    for (int step = 0; step < 150; ++step) {
        const std::string name = (random.bounded(4) == 0 ? "Hidden " : "C") + std::to_string(step);
        // Read anew in each step, because a group removed in an earlier step would leave its
        // pointer dangling.
        const std::vector<ovixzentor::IGroup*> areas = [&] {
            std::vector<ovixzentor::IGroup*> found;
            for (const auto& area : site.groupManager()->getGroups())
                found.push_back(&site.group(area->getName()));
            return found;
        }();
        const int action = random.bounded(8);
        if (action == 0 || areas.empty()) {
            site.groupManager()->addGroup(name);
        } else if (action == 1) {
            ovixzentor::IGroup& doomed = *areas[random.bounded(int(areas.size()))];
            // Removing a group takes its cameras along, so they are struck from the test's list
            // first, while the group can still be asked for its elements. Names contain the step
            // number and are therefore unique.
            for (const auto& element : site.groupManager()->getElements(doomed.getGUID()))
                cameras.erase(std::find(cameras.begin(), cameras.end(), element->getName()));
            site.groupManager()->removeGroup(doomed.getGUID());
        } else if (action <= 3) {
            site.addCamera(areas[random.bounded(int(areas.size()))]->getName(), name);
            cameras.push_back(name);
        } else if (action == 4 && !cameras.empty()) {
            const auto doomed = cameras.begin() + random.bounded(int(cameras.size()));
            site.removeCamera(*doomed);
            cameras.erase(doomed);
        } else if (action == 5 && !cameras.empty()) {
            const std::string& camera = cameras[random.bounded(int(cameras.size()))];
            site.setOnline(camera, random.bounded(2));
            // The camera is looked up in the model, which works because the previous step ended
            // with settling. A change of state or alarm must leave the joint tree equal to its
            // parts.
            groups.UpdateCameraState(groups.GetElementIndexByElementID(site.camera(camera).getGUID()), {true, false},
                                     CMainViewGroupModel::AlarmChange{{1, "Tamper"}, bool(random.bounded(2))});
        } else if (action == 6) {
            viewGuids.push_back(addView(name));
        } else if (!viewGuids.empty()) {
            manager.DeleteView(viewGuids.back());
            viewGuids.pop_back();
        }
        test::settle();
        // Settling is done once beforehand, so the three outlines describe the same state. The
        // groups are compared with what the filter shows, not with a separate forecast, and
        // trimming drops the trailing space when the filter shows nothing.
        ASSERT_EQ(outline(tree), (outline(views) + ' ' + outline(filter)).trimmed()) << "step " << step;
    }
}

} // namespace
