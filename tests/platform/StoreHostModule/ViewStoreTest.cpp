#include <StoreHostModule/ViewStore.h>
#include <support/Environment.h>
#include <support/ViewStoreFaults.h>

#include <gmock/gmock.h>

#include <fstream>

using namespace StoreHostModule;
using testing::ElementsAre;
using testing::Field;

namespace {

std::vector<protocol::ViewResoponse> storedViews()
{
    protocol::ViewResoponseListData views;
    EXPECT_TRUE(GetAllViewsFromDB(views));
    return views.viewResoponseList;
}

std::vector<protocol::Viewgroup> storedGroups()
{
    protocol::ViewgroupListData groups;
    EXPECT_TRUE(GetAllGroupViewsFromDB(groups));
    return groups.viewgroupList;
}

protocol::ViewParam request(const std::string& name, const std::vector<std::string>& cameras = {})
{
    protocol::ViewParam view;
    view.viewName = name;
    for (const std::string& camera : cameras)
        view.cameraLayoutList.emplace_back().cameraGuid = camera;
    return view;
}

auto camera(const std::string& guid)
{
    return Field(&protocol::CameraLayoutRsp::cameraGuid, guid);
}

auto member(const std::string& name)
{
    return Field(&protocol::ViewPa::name, name);
}

TEST(ViewStore, BeginsWithFourDefaultViewsThatStay)
{
    const auto seeded = storedViews();
    const auto layout = [](int code) { return Field(&protocol::ViewResoponse::layout, code); };
    ASSERT_THAT(seeded, ElementsAre(layout(0), layout(1), layout(4), layout(6)));

    EXPECT_FALSE(DeleteViewFromDB(seeded[0].viewGuid));
    EXPECT_FALSE(ModifyViewToDB(request("Mine"), seeded[0].viewGuid));
    const std::string added = AddViewToDB(request("Mine"));

    const auto views = storedViews();
    ASSERT_EQ(views.size(), 5u);
    EXPECT_EQ(views[0].viewGuid, seeded[0].viewGuid);
    EXPECT_EQ(views[0].viewName, seeded[0].viewName);
    EXPECT_EQ(views[4].viewGuid, added);
}

TEST(ViewStore, AChangeKeepsWhatItsRequestLeavesOut)
{
    protocol::ViewParam added = request("Old", {"a"});
    added.isCycleElement = true;
    added.ownerGuid = "cycle";
    added.splitGuid = "split";
    added.splitGridNum = 1;
    added.splitGridList.emplace_back().rowSpan = 3;
    const std::string guid = AddViewToDB(added);

    ASSERT_TRUE(ModifyViewToDB(request("O'Hara; --", {"", "b", ""}), guid));
    protocol::ViewResoponse view = storedViews().back();
    EXPECT_EQ(view.viewName, "O'Hara; --");
    EXPECT_THAT(view.cameraLayoutRspList, ElementsAre(camera(""), camera("b"), camera("")));
    EXPECT_TRUE(view.isCycleElement);
    EXPECT_EQ(view.ownerGuid, "cycle");
    EXPECT_THAT(view.splitGridRspList, ElementsAre(Field(&protocol::SplitGridRsp::rowSpan, 3)));

    protocol::ViewParam withoutCells = request("New");
    withoutCells.splitGuid = "split";
    ASSERT_TRUE(ModifyViewToDB(withoutCells, guid));
    view = storedViews().back();
    EXPECT_EQ(view.splitGridNum, 0);
    EXPECT_TRUE(view.splitGridRspList.empty());
}

TEST(ViewStore, AChangeThatFailsHalfwayLeavesNoTrace)
{
    const std::string guid = AddViewToDB(request("Old", {"a"}));
    const test::UnwritableViewStore fault({"ViewCameras"});

    EXPECT_FALSE(ModifyViewToDB(request("New", {"b"}), guid));
    EXPECT_EQ(AddViewToDB(request("Other", {"c"})), "");

    EXPECT_EQ(storedViews().back().viewName, "Old");
    EXPECT_THAT(storedViews().back().cameraLayoutRspList, ElementsAre(camera("a")));
    EXPECT_TRUE(test::logText().contains("the disk is full"));
}

TEST(ViewStore, KeepsACycleUnderItsOwnGuidWithItsViewsInOrder)
{
    const std::string first = AddViewToDB(request("First"));
    const std::string second = AddViewToDB(request("Second"));
    protocol::ViewgroupAdd cycle;
    cycle.cycleGuid = "cycle";
    cycle.viewGuidList.emplace_back().viewGuid = first;
    ASSERT_EQ(AddViewGroupToDB(cycle), "cycle");

    protocol::ViewgroupModify change;
    change.strName = "Night";
    change.cycleTime = 45;
    change.viewGuidList = {second, first, second};
    EXPECT_FALSE(ModifyViewGroupToDB(change, "unknown"));
    ASSERT_TRUE(ModifyViewGroupToDB(change, "cycle"));
    const protocol::Viewgroup stored = storedGroups().at(0);
    EXPECT_EQ(std::tie(stored.guid, stored.cycleGuid, stored.name, stored.cycleTime),
              std::tuple("cycle", "cycle", "Night", 45));
    EXPECT_THAT(stored.viewList, ElementsAre(member("Second"), member("First"), member("Second")));

    ASSERT_TRUE(DeleteViewFromDB(second));
    EXPECT_THAT(storedGroups().at(0).viewList, ElementsAre(member("First")));

    ASSERT_TRUE(DeleteViewGroupFromDB({"cycle"}));
    EXPECT_TRUE(storedGroups().empty());
    EXPECT_EQ(AddViewGroupToDB(cycle), "cycle") << "its members went with it";
}

TEST(ViewStore, StartsAfreshBesideADamagedFile)
{
    std::ofstream(DatabasePath()) << std::string(4096, 'x');

    EXPECT_EQ(storedViews().size(), kDefaultViewCount);
}

} // namespace
