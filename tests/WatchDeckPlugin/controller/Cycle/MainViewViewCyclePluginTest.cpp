#include "../LiveView/GridTest.h"

#include <WatchDeckPlugin/controller/Cycle/MainViewViewCyclePlugin.h>
#include <WatchDeckPlugin/logical/Views/ViewManager.h>

using namespace WatchDeckPlugin;
using ScreenModelKit::Right::LiveView;
using test::Split;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

constexpr int kSub = 0;
constexpr int kMain = 1;

// The page's answers for a view cycle, with nine main-stream windows at most, as the settings have it by default.
class ViewCyclePlugin : public test::GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        plugin.emplace(&grid->layout, &grid->groups, &grid->views);
    }

    std::string addView(const QString& name, Split::SplitType type, const CameraList& cameras,
                        const ovixzentor::CustomSplitStruct& split = {})
    {
        EXPECT_TRUE(grid->controller.AddView(type, name, cameras, split));
        return CMainViewModel::GetViewGUID(grid->views.FindViewIndexByName(name));
    }

    std::vector<int> streamTypes(unsigned layout, const std::string& viewGuid = {})
    {
        std::vector<int> answered{-1};
        EXPECT_TRUE(plugin->GetStreamTypes(answered, layout, viewGuid)) << layout;
        return answered;
    }

    std::optional<CMainViewViewCyclePlugin> plugin;
};

TEST_F(ViewCyclePlugin, SmallWindowsOfABigDivisionTakeTheSubStreamAndAMaximisedOneTheMain)
{
    EXPECT_THAT(streamTypes(0), ElementsAre(kMain)) << "one window";
    EXPECT_THAT(streamTypes(1), ElementsAre(kMain, kMain, kMain, kMain));
    EXPECT_THAT(streamTypes(6), ElementsAreArray(std::vector<int>(16, kSub)));
    std::vector<int> nine(9, kSub);
    EXPECT_THAT(streamTypes(4), ElementsAreArray(nine));

    ASSERT_TRUE(grid->area.SetSplitType(Split::Split9));
    grid->layout.ShowMaximized(grid->layout.GetWidget(4));
    nine[4] = kMain;
    EXPECT_THAT(streamTypes(4), ElementsAreArray(nine));
}

TEST_F(ViewCyclePlugin, ALargeCellOfACustomDivisionTakesTheMainStreamWhateverTheCount)
{
    // One cell of two by two in the corner of a four by four grid, and twelve small cells.
    ovixzentor::CustomSplitStruct split{"", 16, 4, 4, {{0, 0, 2, 2}}};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (row >= 2 || column >= 2)
                split.cells.push_back({row, column, 1, 1});
        }
    }
    const std::string guid = addView("Corner", Split::FirstCustom, CameraList(13, nullptr), split);
    std::vector<int> expected(13, kSub);
    expected[0] = kMain;
    EXPECT_THAT(streamTypes(ovixzentor::kCustomViewLayout, guid), ElementsAreArray(expected));
    EXPECT_THAT(streamTypes(ovixzentor::kCustomViewLayout, "no such view"), IsEmpty());
}

TEST_F(ViewCyclePlugin, RefusesALayoutWithoutADivision)
{
    for (const unsigned layout : {11u, 99u, 109u, 201u, 300u}) {
        std::vector<int> answered{kMain};
        EXPECT_FALSE(plugin->GetStreamTypes(answered, layout, {})) << layout;
        EXPECT_THAT(answered, IsEmpty()) << layout;
    }
}

TEST_F(ViewCyclePlugin, AnswersNullForAnEmptyWindowAnUnknownCameraAndOneThatMayNotBeViewed)
{
    const std::string guid = addView("Four", Split::Split4, {&gate, nullptr, &dock, &lobby});
    test::deny(LiveView, dock.getGUID());
    std::vector<ovixzentor::ICamera*> cameras{&gate};
    ASSERT_TRUE(plugin->GetCameras(cameras, guid));
    EXPECT_THAT(cameras, ElementsAre(&gate, nullptr, nullptr, &lobby));

    EXPECT_TRUE(plugin->GetCameras(cameras, "no such view"));
    EXPECT_THAT(cameras, IsEmpty());
}

// The steps of a custom window cycle are views that the views model leaves out.
TEST_F(ViewCyclePlugin, FindsTheViewOfACycleStepInTheViewManager)
{
    const ViewRef step = CViewManager::Instance()->CreateView(std::string(), 1,
                                                              {gate.getGUID(), "", "", lobby.getGUID()}, true, "cycle");
    ASSERT_TRUE(step);
    ASSERT_FALSE(grid->views.FindIndexByGUID(step->GetGUID()).isValid());
    std::vector<ovixzentor::ICamera*> cameras;
    ASSERT_TRUE(plugin->GetCameras(cameras, step->GetGUID()));
    EXPECT_THAT(cameras, ElementsAre(&gate, nullptr, nullptr, &lobby));
}

} // namespace
