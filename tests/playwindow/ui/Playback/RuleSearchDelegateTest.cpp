/*
 * Checks a search rule that the operator drags about on a widget, an area with four corners or a
 * line, with a button floating beside it. Signals become lines of text in the order they arrive,
 * pointer input goes through the hand, and take() returns the lines since the last look. Shapes
 * are reported in pixels of the surface, while GetPolygon gives fractions of its size from 0 to 1:
 * on the surface of 400 by 300, the corner (100,75) is (0.25,0.25). The button's place is in the
 * page's coordinates.
 */
#include "DrawingSupport.h"

#include <playwindow/ui/Playback/RuleSearchDelegate.h>

#include <QImage>
#include <QToolButton>

#include <gmock/gmock.h>

namespace {

using OvixPlayWindow::CRuleSearchDelegate;
using testing::ElementsAre;
using testing::IsEmpty;

class RuleSearch : public testing::Test {
protected:
    RuleSearch()
    {
        page.resize(1000, 800);
        surface.resize(400, 300);
        page.show();
        QObject::connect(&rule, &CRuleSearchDelegate::SignalDrawDigitalZoom,
                         [this](const QVector<AvBridge::Sharp>& shapes) {
                             heard << "shapes " + test::shapesText(shapes).join("; ");
                         });
        test::listenToRegions(rule, heard);
        QObject::connect(&rule, &CRuleSearchDelegate::SignalClickedSearchBtn, [this] { heard << "search"; });
    }

    // Drops the lines of the opening, so that the next take() starts with what the test itself
    // does. A failed ASSERT leaves this helper, not the test that called it.
    void open(int type)
    {
        rule.SetRuleType(type);
        ASSERT_TRUE(rule.OpenDraw(&surface));
        heard.clear();
    }

    QStringList take() { return std::exchange(heard, {}); }
    QToolButton* button() const { return page.findChild<QToolButton*>(); }
    /// Where the button is, on the page.
    QPoint buttonAt() const { return button() ? button()->pos() : QPoint(-1, -1); }

    QImage drawn() { return test::drawnBy(rule, surface.size()); }

    QWidget page;
    QWidget surface{&page};
    CRuleSearchDelegate rule{nullptr};
    test::Hand hand{surface};
    QStringList heard;
};

TEST_F(RuleSearch, OpensWithTheRuleInTheMiddleAndTheButtonBesideIt)
{
    struct Case {
        int type;
        const char* shapes; // nothing when empty
        QPoint button;
    };
    // The button stands 5 to the right of the rule's right edge, level with its lowest point: 300
    // + 5 and 225. A type that draws nothing leaves it at (5,0).
    const Case cases[] = {
        {CRuleSearchDelegate::Area, "shapes polygon #00ff00 w3 (100,75) (100,225) (300,225) (300,75)", {305, 225}},
        {CRuleSearchDelegate::Line, "shapes line #ffc000 w3 (100,75) (300,225)", {305, 225}},
        {2, "", {5, 0}},
    };
    for (const Case& c : cases) {
        rule.SetRuleType(c.type);
        ASSERT_TRUE(rule.OpenDraw(&surface));
        QStringList opening = take();
        EXPECT_EQ(opening.takeLast(), "opened");
        EXPECT_EQ(opening.join(' '), c.shapes) << c.type;
        ASSERT_TRUE(button());
        EXPECT_TRUE(button()->isVisible()) << c.type;
        EXPECT_EQ(buttonAt(), c.button) << c.type;
        EXPECT_EQ(button()->parentWidget(), &page) << "the button floats over the surface";
        EXPECT_EQ(button()->size(), QSize(48, 48));
        rule.CloseDraw();
        take();
    }
    EXPECT_EQ(page.findChildren<QToolButton*>().size(), 1) << "one button, made once";
}

TEST_F(RuleSearch, PlacesTheButtonBesideTheRuleWhereverTheSurfaceLies)
{
    surface.move(50, 40);
    open(CRuleSearchDelegate::Area);
    // The surface's own position is added, as the button is a child of the page: 50 + 305 and 40 +
    // 225.
    EXPECT_EQ(buttonAt(), QPoint(355, 265));
}

TEST_F(RuleSearch, ACornerFollowsThePointerAndStopsAtTheWidgetsEdges)
{
    open(CRuleSearchDelegate::Area);
    // Inside the area and near its third corner: the corner moves, not the area.
    hand.press({297, 222});
    // The corner goes to the pointer itself: though pressed 3 short of it, it lands on (347,272)
    // and not on (350,275).
    hand.move({347, 272});
    EXPECT_THAT(take(), ElementsAre("shapes polygon #00ff00 w3 (100,75) (100,225) (347,272) (300,75)"));
    // Across, 347 + 5 + 48 = 400 just fits. Downwards, 272 + 48 = 320 passes 300, so the button
    // goes up to 300 - 48 - 5 = 247.
    EXPECT_EQ(buttonAt(), QPoint(352, 247)) << "kept inside the widget";
    hand.move({-50, 400});
    EXPECT_THAT(take(), ElementsAre("shapes polygon #00ff00 w3 (100,75) (100,225) (0,300) (300,75)"));
    hand.release({-50, 400});
    EXPECT_THAT(rule.GetPolygon(),
                ElementsAre(QPointF(0.25, 0.25), QPointF(0.25, 0.75), QPointF(0, 1), QPointF(0.75, 0.25)));
}

TEST_F(RuleSearch, APressNearTwoCornersTakesTheFirst)
{
    // At 16 by 16 the corners lie at 4 and 12, so a press at (4,8) is equally far, 4 pixels, from
    // the first corner (4,4) and the second (4,12).
    surface.resize(16, 16);
    open(CRuleSearchDelegate::Area);
    hand.press({4, 8});
    hand.move({0, 0});
    EXPECT_THAT(rule.GetPolygon(),
                ElementsAre(QPointF(0, 0), QPointF(0.25, 0.75), QPointF(0.75, 0.75), QPointF(0.75, 0.25)));
}

TEST_F(RuleSearch, TheWholeAreaMovesWithThePointerButNeverOutOfTheWidget)
{
    open(CRuleSearchDelegate::Area);
    hand.press({200, 150});
    // Unchecked, the area would reach from 250 to 450. It stops at 400 and keeps its width of 200
    // instead of being squeezed.
    hand.move({350, 150});
    EXPECT_THAT(take(), ElementsAre("shapes polygon #00ff00 w3 (200,75) (200,225) (400,225) (400,75)"));
    hand.move({-300, -300});
    EXPECT_THAT(take(), ElementsAre("shapes polygon #00ff00 w3 (0,0) (0,150) (200,150) (200,0)"));
    hand.move({400, 300});
    EXPECT_THAT(take(), ElementsAre("shapes polygon #00ff00 w3 (200,150) (200,300) (400,300) (400,150)"));
    EXPECT_EQ(buttonAt(), QPoint(347, 247));
    // Checked while the area lies against two edges, where a fraction could slip past 1.
    for (const QPointF& vertex : rule.GetPolygon()) {
        EXPECT_THAT(vertex.x(), testing::AllOf(testing::Ge(0), testing::Le(1)));
        EXPECT_THAT(vertex.y(), testing::AllOf(testing::Ge(0), testing::Le(1)));
    }
}

TEST_F(RuleSearch, TheLineIsTakenBetweenItsEndsOnly)
{
    open(CRuleSearchDelegate::Line);
    hand.press({340, 255}); // on the line's extension beyond its end
    hand.move({340, 280});
    EXPECT_THAT(take(), IsEmpty());
    hand.release({340, 280});
    // What the release reported is not the subject here and must not reach the next check.
    take();

    hand.press({200, 150});
    hand.move({300, 225});
    EXPECT_THAT(take(), ElementsAre("shapes line #ffc000 w3 (200,150) (400,300)"));
    hand.release({300, 225});
    EXPECT_THAT(take(), IsEmpty()) << "a drag rightwards and down asks for no region";
    hand.press({300, 200});
    hand.release({300, 200});
    EXPECT_THAT(take(), ElementsAre("region -1,-1,-1,-1")) << "as a click does";
}

TEST_F(RuleSearch, DrawsTheRuleInItsOwnColour)
{
    open(CRuleSearchDelegate::Area);
    QImage picture = drawn();
    EXPECT_EQ(picture.pixelColor(100, 150), QColor(0, 255, 0)) << "the left side";
    EXPECT_EQ(picture.pixelColor(99, 150), QColor(0, 255, 0)) << "three pixels wide";
    EXPECT_EQ(picture.pixelColor(200, 150), Qt::black) << "not filled";
    // This is 5 left of the corner, beyond the side's three pixels, so the side cannot have
    // coloured it.
    EXPECT_EQ(picture.pixelColor(95, 75), QColor(0, 255, 0)) << "a handle round the corner";

    rule.CloseDraw();
    open(CRuleSearchDelegate::Line);
    picture = drawn();
    EXPECT_EQ(picture.pixelColor(200, 150), QColor(255, 192, 0));
    EXPECT_EQ(picture.pixelColor(100, 150), Qt::black);

    rule.CloseDraw();
    EXPECT_EQ(drawn().pixelColor(200, 150), Qt::black) << "nothing once closed";
}

TEST_F(RuleSearch, TheButtonAsksForTheSearchOnce)
{
    open(CRuleSearchDelegate::Line);
    button()->click();
    EXPECT_THAT(take(), ElementsAre("search"));
    EXPECT_THAT(rule.GetPolygon(), ElementsAre(QPointF(0.25, 0.25), QPointF(0.75, 0.75)));
}

TEST_F(RuleSearch, ARuleFollowsTheWidgetsSizeAndKeepsItsKind)
{
    for (const auto& [type, shapes] :
         {std::pair{CRuleSearchDelegate::Area, "shapes polygon #00ff00 w3 (200,150) (200,450) (600,450) (600,150)"},
          std::pair{CRuleSearchDelegate::Line, "shapes line #ffc000 w3 (200,150) (600,450)"}}) {
        // Back to the small size on each pass; otherwise the second pass would start at 800 by 600
        // and the resize below would change nothing.
        surface.resize(400, 300);
        open(type);
        surface.resize(800, 600);
        EXPECT_THAT(take(), ElementsAre(shapes));
        EXPECT_EQ(buttonAt(), QPoint(605, 450));
        rule.CloseDraw();
    }
}

TEST_F(RuleSearch, ClosingTakesTheRuleAwayOnce)
{
    open(CRuleSearchDelegate::Area);
    rule.CloseDraw();
    // The order counts: the region is reset first, then comes the notice of closing, then an empty
    // list that takes the shapes away.
    EXPECT_THAT(take(), ElementsAre("region -1,-1,-1,-1", "closed", "shapes "));
    EXPECT_FALSE(rule.IsOpened());
    EXPECT_FALSE(button()->isVisible());
    EXPECT_THAT(rule.GetPolygon(), IsEmpty());
    rule.CloseDraw();
    EXPECT_THAT(take(), IsEmpty());

    hand.press({200, 150});
    hand.move({300, 150});
    EXPECT_THAT(take(), IsEmpty()) << "a closed rule does not watch the widget";
    EXPECT_FALSE(rule.OpenDraw(nullptr));
}

} // namespace
