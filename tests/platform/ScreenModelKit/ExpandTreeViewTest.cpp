/*
 * Sets a model of a ten-group site on the view and expects the second group (row 1) open and the
 * tenth (row 9) closed.
 */
#include <ScreenModelKit/ExpandTreeView.h>
#include <ScreenModelKit/LogicModel.h>

#include <gtest/gtest.h>
#include <support/Site.h>

using namespace ScreenModelKit;

TEST(ExpandTreeView, OpensOnlyTheFirstGroupsOfALargeSite)
{
    const test::Site site(10, 50);
    CLogicModel model(site.groupManager(), nullptr, {true, true, false});
    CExpandTreeView view;
    view.setModel(&model);

    EXPECT_TRUE(view.isExpanded(model.index(1, 0)));
    EXPECT_FALSE(view.isExpanded(model.index(9, 0)));
}
