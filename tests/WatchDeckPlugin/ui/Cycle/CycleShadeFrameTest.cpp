/*
 * Paints the shade of the guide over a white page and looks at single pixels to find what each
 * guide page leaves light. Guide pages count from 0, and paintedOn() reaches one through the
 * bubble's own buttons, as the hole and the place of the bubble depend on the page.
 */
#include <WatchDeckPlugin/ui/Cycle/CycleShadeFrame.h>
#include <WatchDeckPlugin/ui/CycleEditor/BubbleTip.h>

#include <support/Printers.h>

#include <QImage>

#include <gtest/gtest.h>

using WatchDeckPlugin::CBubbleTip;
using WatchDeckPlugin::CCycleShadeFrame;

namespace {

class GuideShade : public testing::Test {
protected:
    GuideShade()
    {
        page.resize(1920, 1080);
        shade.setGeometry(page.rect());
        page.show();
        shade.show();
    }

    // Paints the shade over a white page and turns the guide to the page.
    QImage paintedOn(int guidePage)
    {
        CBubbleTip& bubble = *shade.GetBubbleTip();
        while (bubble.GetCurrentStep() > guidePage)
            bubble.onClickedPreBtn();
        while (bubble.GetCurrentStep() < guidePage)
            bubble.onClickedNextBtn();
        QImage picture(shade.size(), QImage::Format_ARGB32);
        picture.fill(Qt::white);
        // Without DrawChildren no child widget of the shade gets into the picture and covers the
        // pixels.
        shade.render(&picture, {}, {}, QWidget::DrawWindowBackground);
        return picture;
    }

    static bool dark(const QImage& picture, int x, int y) { return qGray(picture.pixel(x, y)) < 128; }

    QWidget page;
    // Both a child of page and a member: declared last, it is destroyed first, so page does not
    // delete it again.
    CCycleShadeFrame shade{&page};
};

TEST_F(GuideShade, LeavesLightWhatEachGuidePageExplainsAndPlacesTheBubbleBesideIt)
{
    struct Case {
        int guidePage;
        QRect bubble;
        QPoint light;
        QPoint darkened;
    };
    // Neighbouring points pin the edges: on page 1 the hole begins at column 1632, and on page 3
    // it covers columns 289 to 1632 and reaches the last row, 1079.
    const Case cases[] = {
        {0, {1327, 139, 289, 152}, {1700, 1000}, {1700, 1050}},
        {1, {960, 149, 360, 396}, {1632, 0}, {1631, 0}},
        {3, {960, 886, 360, 132}, {1632, 1040}, {1633, 1050}},
        {3, {960, 886, 360, 132}, {289, 1079}, {288, 1079}},
    };
    for (const Case& c : cases) {
        const QImage picture = paintedOn(c.guidePage);
        const CBubbleTip& bubble = *shade.GetBubbleTip();
        EXPECT_EQ(bubble.geometry(), c.bubble) << c.guidePage;
        EXPECT_TRUE(bubble.isVisible());
        EXPECT_FALSE(dark(picture, c.light.x(), c.light.y())) << c.guidePage;
        EXPECT_TRUE(dark(picture, c.darkened.x(), c.darkened.y())) << c.guidePage;
    }
}

TEST_F(GuideShade, DarkensAllOfThePageOnTheThirdGuidePage)
{
    const QImage picture = paintedOn(2);
    EXPECT_TRUE(shade.Hole().isEmpty());
    for (const QPoint& point : {QPoint(1700, 500), QPoint(500, 1050), QPoint(0, 0)})
        EXPECT_TRUE(dark(picture, point.x(), point.y())) << point.x() << "," << point.y();
}

TEST_F(GuideShade, GoesWhenTheGuideIsCancelled)
{
    emit shade.GetBubbleTip()->signalCancel();
    EXPECT_FALSE(shade.isVisible());
}

} // namespace
