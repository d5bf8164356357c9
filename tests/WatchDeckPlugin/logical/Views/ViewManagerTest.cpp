/*
 * Checks the view manager, its views and the delegate by three things: what a call returns, what
 * the observers hear, and what the store holds afterwards. The fixture listens to the manager
 * through managerNews and, in tests that start from observedView(), to one view through viewNews.
 * For the store, afterRestart() loads a second manager from it, so that a change kept only in
 * memory shows as a failure. Faults of the store are switched on by objects and last as long as
 * these live.
 */
#include <StoreHostModule/ViewStore.h>
#include <WatchDeckPlugin/logical/Views/ViewManager.h>
#include <WatchDeckPlugin/logical/Views/ViewManagerDelegate.h>
#include <support/ViewStoreFaults.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

using namespace WatchDeckPlugin;
using ovixzentor::CustomSplitStruct;
using ovixzentor::IViewManagerObserver;
using ovixzentor::IViewObserver;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Guids = std::vector<std::string>;

constexpr uint32_t kOneWindow = 0;
constexpr uint32_t kFourWindows = 1;
constexpr uint32_t kCustom = ovixzentor::kCustomViewLayout;

const CustomSplitStruct kTwoCells{"", 2, 1, 3, {{0, 0, 1, 2}, {0, 2, 1, 1}}};

template <class Observer> class Recorder final : public Observer {
public:
    void Update(const typename Observer::Param& param) override { m_heard.push_back(param); }

    // What has arrived since the last call.
    std::vector<typename Observer::Param> take()
    {
        test::settle();
        return std::exchange(m_heard, {});
    }

private:
    std::vector<typename Observer::Param> m_heard;
};

MATCHER_P2(IsViewChange, type, cameras, "")
{
    return arg.type == type && arg.cameraGuids == cameras;
}

// A message about a view leaves groupGuid empty and one about a group leaves viewGuid empty, so
// joining the two gives the one that is set; a message with both filled would not match.
MATCHER_P2(IsAbout, type, guid, "")
{
    return arg.type == type && arg.viewGuid + arg.groupGuid == guid;
}

class ViewManager : public testing::Test {
protected:
    ViewManager()
    {
        manager.Init();
        manager.AddObserver(&managerNews);
    }

    // The manager is the shared instance and outlives the fixture. News still under way has to
    // arrive while managerNews exists, and the manager must forget the recorder before it is
    // destroyed with the other members.
    ~ViewManager() override
    {
        test::settle();
        manager.RemoveObserver(&managerNews);
    }

    // Gives a view of four windows named "Yard". The news of its creation is thrown away, so a
    // test finds in managerNews only what it causes itself.
    ViewRef observedView(const Guids& cameras)
    {
        ViewRef view = manager.CreateView("Yard", kFourWindows, cameras, false, "");
        view->AddObserver(&viewNews);
        managerNews.take();
        return view;
    }

    // An unknown guid gives an empty record, so an empty guid in the result means that the store
    // no longer has the view.
    static ovixzentor::ViewStruct afterRestart(const std::string& guid)
    {
        CViewManager restarted;
        restarted.Init();
        const ViewRef view = restarted.GetViewByGUID(guid);
        return view ? view->GetViewRecord() : ovixzentor::ViewStruct();
    }

    static Guids camerasOf(const ViewRef& view)
    {
        Guids cameras;
        view->GetCameraGUIDList(cameras);
        return cameras;
    }

    static protocol::ViewgroupAdd grouping(const std::string& name, const Guids& views, const std::string& cycle = "")
    {
        protocol::ViewgroupAdd request;
        request.strName = name;
        request.cycleGuid = cycle;
        for (const std::string& guid : views)
            request.viewGuidList.emplace_back().viewGuid = guid;
        return request;
    }

    CViewManager& manager = *CViewManager::Instance();
    CViewManagerDelegate host;
    Recorder<IViewManagerObserver> managerNews;
    Recorder<IViewObserver> viewNews;
    protocol::ViewgroupAddRspData response;
};

TEST_F(ViewManager, ACustomDivisionSurvivesARenameAndARestart)
{
    const ViewRef view = manager.CreateCustomView("Old", kCustom, {"", "b"}, kTwoCells, false, "");
    ASSERT_TRUE(view->ModifyName("New"));

    const ovixzentor::ViewStruct loaded = afterRestart(view->GetGUID());
    EXPECT_EQ(loaded.name, "New");
    EXPECT_EQ(loaded.layout, kCustom);
    // The comparison of divisions leaves splitGuid out: the loaded one has a guid, kTwoCells has
    // none, and yet they must be equal. That is why the guid gets checks of its own.
    EXPECT_EQ(loaded.customSplit, kTwoCells);
    EXPECT_EQ(loaded.customSplit.splitGuid, view->GetCustomSplit().splitGuid);
    EXPECT_NE(loaded.customSplit.splitGuid, "");
    EXPECT_EQ(loaded.cameraGuids.at(1), "b");

    ASSERT_TRUE(view->ModifyLayout(kFourWindows));
    EXPECT_EQ(afterRestart(view->GetGUID()).customSplit, CustomSplitStruct());
}

TEST_F(ViewManager, CreatesOnlyViewsWhoseCamerasFitTheirWindows)
{
    CustomSplitStruct tooLarge = kTwoCells;
    tooLarge.gridCount = 65;

    // Refused in turn: three cameras for four windows, a custom layout without a division, four
    // cameras for two windows, and 65 windows, one more than a view has positions. Each gives an
    // empty guid and no news.
    EXPECT_EQ(host.CreateView("x", kFourWindows, Guids(3), false, ""), "");
    EXPECT_EQ(host.CreateView("x", kCustom, Guids(4), false, ""), "");
    EXPECT_EQ(host.CreateCustomView("x", kCustom, Guids(4), kTwoCells, false, ""), "");
    EXPECT_EQ(host.CreateCustomView("x", kCustom, Guids(65), tooLarge, false, ""), "");
    const std::string guid = host.CreateView("x", kFourWindows, {}, false, "");

    EXPECT_THAT(managerNews.take(), ElementsAre(IsAbout(IViewManagerObserver::ViewCreated, guid)));
    EXPECT_EQ(manager.GetViewByGUID(guid)->GetViewRecord().cameraGuids, Guids(64));
}

// The default views are kept in the table so that the default-view trees have them, but they are none of the
// operator's stored views: counting them would take four places of the limit of stored views.
TEST_F(ViewManager, NeitherDefaultViewsNorCycleElementsCount)
{
    // The element belongs to the owner "cycle". It is stored, as the restart at the end shows, but
    // neither announced nor listed nor counted.
    const std::string element = host.CreateView("Element", kOneWindow, {}, true, "cycle");
    EXPECT_THAT(managerNews.take(), IsEmpty());
    host.CreateView("Mine", kOneWindow, {}, false, "");

    std::vector<ovixzentor::ViewStruct> all, custom;
    host.GetViewRecords(all);
    host.GetCustomViewRecords(custom);
    EXPECT_EQ(host.GetViewCount(), 1);
    EXPECT_EQ(all.size(), 5u);
    EXPECT_THAT(custom, ElementsAre(testing::Field(&ovixzentor::ViewStruct::name, "Mine")));
    EXPECT_EQ(afterRestart(element).ownerGUID, "cycle");
}

TEST_F(ViewManager, DefaultViewsRefuseEveryChange)
{
    std::vector<ViewRef> views;
    manager.GetDefaultViews(views);
    ASSERT_EQ(views.size(), 4u);

    EXPECT_EQ(camerasOf(views[2]), Guids(9));
    EXPECT_FALSE(views[0]->ModifyName(views[0]->GetName()));
    EXPECT_FALSE(views[0]->ModifyLayout(kOneWindow));
    EXPECT_FALSE(views[0]->ModifyCameras(Guids(1)));
    EXPECT_FALSE(views[0]->ModifyCustomSplit({}));
    EXPECT_FALSE(manager.DeleteView(views[0]->GetGUID()));
}

TEST_F(ViewManager, AViewAnnouncesEachRealChangeInOrder)
{
    const ViewRef view = observedView({"a", "b", "c", "d"});

    EXPECT_TRUE(view->ModifyName("Yard"));
    EXPECT_TRUE(view->ModifyLayout(kFourWindows));
    EXPECT_TRUE(view->ModifyCameras({"a", "b", "c", "d"}));
    EXPECT_TRUE(view->ModifyCustomSplit({}));
    EXPECT_FALSE(view->ModifyCameras({"a", "b", "c"}));
    EXPECT_THAT(viewNews.take(), IsEmpty());

    // Each message carries the cameras of the windows at that moment. Going to one window shows
    // only "a" but keeps b, c and d in their positions; setting "a" alone clears them, so on the
    // return to four windows three are empty.
    view->ModifyName("Hall");
    view->ModifyLayout(kOneWindow);
    view->ModifyCameras({"a"}); // a change, because it empties the positions beyond the one window
    view->ModifyLayout(kFourWindows);
    EXPECT_THAT(viewNews.take(), ElementsAre(IsViewChange(IViewObserver::NameChanged, Guids{"a", "b", "c", "d"}),
                                             IsViewChange(IViewObserver::LayoutChanged, Guids{"a"}),
                                             IsViewChange(IViewObserver::CamerasChanged, Guids{"a"}),
                                             IsViewChange(IViewObserver::LayoutChanged, Guids{"a", "", "", ""})));
}

TEST_F(ViewManager, ADivisionGetsItsGuidOnce)
{
    const ViewRef view = observedView({});
    CustomSplitStruct split = kTwoCells;
    split.splitGuid = "the caller's";

    // The division may be set while the view still has four windows. The guid it comes with is
    // replaced by a new one.
    ASSERT_TRUE(view->ModifyCustomSplit(split));
    const std::string guid = view->GetCustomSplit().splitGuid;
    EXPECT_THAT(guid, testing::Not(testing::AnyOf("", "the caller's")));

    // The taller cell makes this a real change. split still carries the caller's guid, yet the
    // view must keep the one it gave at first.
    split.cells[1].rowSpan = 2;
    ASSERT_TRUE(view->ModifyLayout(kCustom) && view->ModifyCustomSplit(split));
    EXPECT_EQ(afterRestart(view->GetGUID()).customSplit, split);
    EXPECT_EQ(afterRestart(view->GetGUID()).customSplit.splitGuid, guid);
}

// A view has 64 window positions at most, so a division with more windows, or with fewer than none, is refused
// rather than stored with windows that no position can fill.
TEST_F(ViewManager, NoDivisionOutgrowsTheWindowPositions)
{
    const ViewRef view = observedView({});
    for (const int gridCount : {65, -1}) {
        CustomSplitStruct odd = kTwoCells;
        odd.gridCount = gridCount;
        EXPECT_FALSE(view->ModifyCustomSplit(odd)) << gridCount;
    }
    EXPECT_THAT(viewNews.take(), IsEmpty());
    EXPECT_EQ(afterRestart(view->GetGUID()).customSplit, CustomSplitStruct());
}

// Emptying only the first window that held it would keep a removed camera in the view's other windows for good.
TEST_F(ViewManager, ARemovedCameraLeavesEveryWindowAtOnce)
{
    const ViewRef view = observedView({"a", "b", "a", ""});

    host.RemoveCameraFromViews("a");
    host.RemoveCameraFromViews("elsewhere");

    // Both windows with "a" are emptied in a single message, and the camera that no window holds
    // causes none.
    EXPECT_THAT(viewNews.take(), ElementsAre(IsViewChange(IViewObserver::CamerasChanged, Guids{"", "b", "", ""})));
    EXPECT_THAT(afterRestart(view->GetGUID()).cameraGuids, testing::Not(testing::Contains("a")));
}

TEST_F(ViewManager, WhatCannotBeStoredIsNeitherKeptNorAnnounced)
{
    const ViewRef view = observedView({"a", "", "", ""});
    // The view and the group have to be stored before the fault begins, and the news of the group
    // is cleared so that the last check hears only the failed calls.
    ASSERT_TRUE(host.AddViewGroup(response, grouping("Day", {})));
    protocol::ViewgroupDelete removal;
    removal.viewgroupGuidList = {response.viewgroupAddRsp.guid};
    managerNews.take();
    const test::UnwritableViewStore fault;

    EXPECT_FALSE(view->ModifyName("Hall"));
    EXPECT_FALSE(view->ModifyLayout(kOneWindow));
    EXPECT_FALSE(view->ModifyCameras(Guids(4)));
    EXPECT_FALSE(view->ModifyCustomSplit(kTwoCells));
    view->RemoveCamera("a");
    EXPECT_FALSE(manager.CreateView("Other", kOneWindow, {}, false, ""));
    EXPECT_FALSE(manager.DeleteView(view->GetGUID()));
    EXPECT_FALSE(host.AddViewGroup(response, grouping("Night", {})));
    EXPECT_FALSE(host.ModifyViewGroup(protocol::ViewgroupModify(), removal.viewgroupGuidList[0]));
    EXPECT_FALSE(host.DeleteViewGroup(removal));

    EXPECT_EQ(view->GetName(), "Yard");
    EXPECT_EQ(camerasOf(view), (Guids{"a", "", "", ""}));
    EXPECT_EQ(view->GetCustomSplit(), CustomSplitStruct());
    EXPECT_TRUE(view->IsAlive());
    EXPECT_EQ(manager.GetViewCount(), 1);
    EXPECT_THAT(viewNews.take(), IsEmpty());
    EXPECT_THAT(managerNews.take(), IsEmpty());
}

TEST_F(ViewManager, AFailedReadIsNotTakenForAnEmptyRecord)
{
    protocol::ViewgroupListData list;
    protocol::Viewgroup record;
    protocol::ViewgroupModify request;
    // A guid that the store does not have is still a successful read with nothing found; false is
    // kept for a read that failed, as the same calls show once the fault is on.
    EXPECT_TRUE(manager.GetViewGroupByGUID(record, "unknown"));
    EXPECT_TRUE(host.GetViewGroupByGUID(request, "unknown"));

    const test::UnreadableViewStore fault;
    EXPECT_FALSE(host.GetAllViewGroups(list));
    EXPECT_FALSE(host.GetAllCustomCycles(list));
    EXPECT_FALSE(manager.GetViewGroupByGUID(record, "unknown"));
    EXPECT_FALSE(host.GetViewGroupByGUID(request, "unknown"));
    std::vector<ovixzentor::IView*> views;
    EXPECT_FALSE(host.GetViewsOfGroup(views, "unknown"));
}

TEST_F(ViewManager, ADeletedViewStillAnswersItsHolder)
{
    const std::string guid = observedView({"a", "", "", ""})->GetGUID();
    const ovixzentor::OwnedView held = ownView(host.GetViewByGUID(guid), host);

    ASSERT_TRUE(host.DeleteView(guid));

    EXPECT_EQ(held->GetName(), "Yard");
    // A live view accepts its present name, so false here comes from the deletion alone.
    EXPECT_FALSE(held->ModifyName("Yard"));
    EXPECT_FALSE(held->ContainsCamera("a"));
    EXPECT_EQ(host.GetViewByGUID(guid), nullptr);
    EXPECT_FALSE(host.DeleteView(guid));
    EXPECT_EQ(afterRestart(guid).guid, "");
    EXPECT_THAT(managerNews.take(), ElementsAre(IsAbout(IViewManagerObserver::ViewDeleted, guid)));
}

TEST_F(ViewManager, TellsViewGroupsFromCustomCycles)
{
    // Views created with true as the fourth argument are not announced, even without an owner, so
    // the news below has only the cycle and the group.
    const std::string a = host.CreateView("A", kOneWindow, {}, true, "");
    const std::string b = host.CreateView("B", kOneWindow, {}, true, "");
    ASSERT_TRUE(host.AddCustomCycle(response, grouping("Night", {a}, "cycle")));
    // "gone" names no view. The group stores it in its place all the same, while GetViewsOfGroup()
    // passes over it and gives b and a in the order of the group.
    ASSERT_TRUE(host.AddViewGroup(response, grouping("Day", {b, "gone", a})));
    const std::string group = response.viewgroupAddRsp.guid;
    EXPECT_THAT(managerNews.take(), ElementsAre(IsAbout(IViewManagerObserver::CustomCycleAdded, "cycle"),
                                                IsAbout(IViewManagerObserver::ViewGroupAdded, group)));

    protocol::ViewgroupModify read;
    host.GetViewGroupByGUID(read, "cycle");
    EXPECT_EQ(read.strName, "");
    host.GetViewGroupByGUID(read, group);
    EXPECT_EQ(read.strName, "Day");
    EXPECT_EQ(read.viewGuidList, (Guids{b, "gone", a}));

    std::vector<ovixzentor::IView*> views;
    host.GetViewsOfGroup(views, group);
    Guids members;
    for (ovixzentor::IView* view : views)
        members.push_back(ownView(view, host)->GetGUID());
    EXPECT_EQ(members, (Guids{b, a}));

    // The second argument is the cycle that is being named, so its own name does not count as
    // used. Names of view groups do not count either.
    EXPECT_TRUE(manager.IsCustomCycleNameUsed("Night", "another"));
    EXPECT_FALSE(manager.IsCustomCycleNameUsed("Night", "cycle"));
    EXPECT_FALSE(manager.IsCustomCycleNameUsed("Day", "another"));
}

TEST_F(ViewManager, OffsetsWrapRoundTheTable)
{
    // Four default views and this one make a table of five, with the start at position 1. 1 - 2 =
    // -1 wraps to 4, and 1 + 7 = 8 wraps to 3. INT32_MIN leaves -3 on division by five, and 1 - 3
    // = -2 wraps to 3.
    observedView({});
    std::vector<ViewRef> views;
    manager.GetViews(views);

    for (const auto& [offset, position] : {std::pair{1, 2}, {-2, 4}, {7, 3}, {INT32_MIN, 3}})
        EXPECT_EQ(manager.GetViewByOffset(views[1]->GetGUID(), offset).get(), views[position].get()) << offset;
    EXPECT_FALSE(manager.GetViewByOffset("unknown", 0));
}

TEST_F(ViewManager, LoadsOddRecordsAndLoadsNothingTwice)
{
    const ViewRef held = observedView({});
    struct Case {
        int layout;
        int gridCount;
        std::size_t windows;
    };
    // The records go straight into the store, past the checks of the manager, and Init() has to
    // pick them up. A negative grid count gives no windows and a huge one is held to 64.
    for (const Case& odd : {Case{57, 0, 0}, {250, 6, 6}, {200, -1, 0}, {200, INT32_MAX, 64}}) {
        protocol::ViewParam stored;
        stored.layout = odd.layout;
        stored.splitGridNum = odd.gridCount;
        const std::string guid = StoreHostModule::AddViewToDB(stored);
        manager.Init();
        EXPECT_EQ(camerasOf(manager.GetViewByGUID(guid)).size(), odd.windows) << odd.gridCount;
    }

    // The held view and the four records, although Init() ran again for each record. The held view
    // is also still the same object, not a reloaded copy.
    EXPECT_EQ(manager.GetViewCount(), 5);
    EXPECT_EQ(manager.GetViewByGUID(held->GetGUID()).get(), held.get());
}

TEST(DestroyEntityTask, FreesAnEntityOnceNobodyHoldsIt)
{
    static std::atomic<bool> freed = false;
    struct Probe : CEntity {
        using CEntity::CEntity;
        ~Probe() override { freed = true; }
    };
    Bedrock::CRefPtr<CEntity> held(new Probe("guid"));

    // Run() marks the entity dead, but held still refers to it, so it must not be freed yet. The
    // second reference belongs to the task that waits for another try; once held lets go, a later
    // try frees the entity.
    CDestroyEntityTask(held).Run();
    EXPECT_FALSE(held->IsAlive());
    EXPECT_EQ(held->RefCount(), 2) << "the task has scheduled itself again";

    held = nullptr;
    EXPECT_TRUE(test::waitUntil([] { return freed.load(); }));
}

} // namespace
