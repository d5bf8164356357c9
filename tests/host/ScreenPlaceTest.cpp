#include <app/ScreenWindow.h>

#include <gtest/gtest.h>

#include <QWidget>

namespace {

constexpr QMargins kFrame{8, 40, 8, 8};

// A place saved on another screen must not leave the window, or its toolbar, off this one.
TEST(ScreenPlace, KeepsAWindowWithItsFrameInsideTheAvailableArea)
{
    const QRect desktop{0, 0, 1280, 800};
    const QRect rightScreenBelowAPanel{1280, 24, 1024, 616};
    struct Case {
        QRect window;
        QRect available;
        QSize minimum;
        QRect placed;
    };
    const Case cases[] = {
        {{100, 100, 800, 600}, desktop, {}, {100, 100, 800, 600}},
        {{8, 40, 1584, 852}, desktop, {}, {8, 40, 1264, 752}},
        {{0, 20, 1264, 752}, desktop, {}, {8, 40, 1264, 752}},
        {{1200, 700, 800, 600}, desktop, {}, {472, 192, 800, 600}},
        {{-300, -50, 800, 600}, desktop, {}, {8, 40, 800, 600}},
        {{100, 100, 800, 600}, rightScreenBelowAPanel, {}, {1288, 64, 800, 568}},
        {{8, 40, 1584, 852}, {0, 0, 1024, 640}, {1206, 436}, {8, 40, 1206, 592}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(host::placeInside(c.window, c.available, kFrame, c.minimum), c.placed) << "case " << i;
    }
}

// A window opens again where the operator left it, on whichever display that is, and only a place on no display that
// is there is left to the rule for a first place.
TEST(ScreenPlace, OpensAWindowAgainWhereItWasOnTheDisplaysThatAreThere)
{
    const QRect left{0, 0, 1600, 900};
    const QRect right{1600, 0, 1600, 900};
    const QRect smallerRight{1600, 0, 1280, 800};
    const QRect beforeLeft{-1280, 0, 1280, 800};
    const QSize minimum{800, 436};
    struct Case {
        const char* what;
        QRect saved;
        QVector<QRect> displays;
        std::optional<QRect> placed;
    };
    const Case cases[] = {
        {"on the first display", {8, 40, 1584, 852}, {left, right}, QRect{8, 40, 1584, 852}},
        {"on the second display", {1608, 40, 1584, 852}, {left, right}, QRect{1608, 40, 1584, 852}},
        {"across both", {800, 40, 1584, 852}, {left, right}, QRect{800, 40, 1584, 852}},
        {"left of the primary display", {-1272, 40, 1264, 752}, {left, beforeLeft}, QRect{-1272, 40, 1264, 752}},
        {"partly off the second display", {2000, 40, 1584, 852}, {left, right}, QRect{1608, 40, 1584, 852}},
        {"below a smaller second display", {1608, 40, 1264, 800}, {left, smallerRight}, QRect{1608, 40, 1264, 752}},
        {"from a larger display", {8, 40, 1584, 852}, {{0, 0, 1280, 800}}, QRect{8, 40, 1264, 752}},
        {"mostly on a display that is gone", {800, 40, 1584, 852}, {left}, QRect{8, 40, 1584, 852}},
        {"on a display that is gone", {1608, 40, 1584, 852}, {left}, std::nullopt},
        {"left of the primary display, gone", {-1272, 40, 1264, 752}, {left}, std::nullopt},
        {"no display", {8, 40, 1584, 852}, {}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::placeAgain(c.saved, c.displays, kFrame, minimum), c.placed) << c.what;
}

// A window manager moves a maximised window onto another display and leaves Qt the area that the window would return
// to on the display before: the window opens again maximised where it was, and returns to an area on that display.
TEST(ScreenPlace, ReturnsFromMaximisedOntoTheDisplayThatTheWindowFilled)
{
    const QRect left{0, 0, 1600, 900};
    const QRect right{1600, 0, 1600, 900};
    const QRect smallerRight{1600, 0, 1280, 800};
    const QRect gone{3200, 0, 1600, 900};
    const QSize minimum{800, 436};
    struct Case {
        const char* what;
        QRect normal;
        QRect filled;
        QVector<QRect> displays;
        QRect placed;
    };
    const Case cases[] = {
        {"the display of its area", {100, 100, 800, 600}, left, {left, right}, {100, 100, 800, 600}},
        {"the second display", {100, 100, 800, 600}, right, {left, right}, {1700, 100, 800, 600}},
        {"back on the first display", {1700, 100, 800, 600}, left, {left, right}, {100, 100, 800, 600}},
        {"a smaller display", {8, 40, 1584, 852}, smallerRight, {left, smallerRight}, {1608, 40, 1264, 752}},
        {"a display that is gone", {100, 100, 800, 600}, gone, {left, right}, {100, 100, 800, 600}},
        {"coming from a display that is gone", {3208, 40, 800, 600}, right, {left, right}, {2392, 40, 800, 600}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::onTheDisplayFilled(c.normal, c.filled, c.displays, kFrame, minimum), c.placed) << c.what;
}

// A window that the operator left maximised or in full screen opens so again, also where its display is gone and it
// takes the place that it would have had without one.
TEST(ScreenPlace, OpensAWindowAgainMaximisedOrInFullScreenAsItWas)
{
    const QRect left{0, 0, 1600, 900};
    const QRect right{1600, 0, 1600, 900};
    const QSize minimum{800, 436};
    const QRect normal{1800, 100, 1200, 700};
    struct Case {
        const char* what;
        Qt::WindowStates state;
        QRect shown;
        QVector<QRect> displays;
        std::optional<QRect> placed;
    };
    const Case cases[] = {
        {"normal", Qt::WindowNoState, normal, {left, right}, normal},
        {"maximised", Qt::WindowMaximized, right, {left, right}, normal},
        {"in full screen", Qt::WindowFullScreen, right, {left, right}, normal},
        {"normal, its display gone", Qt::WindowNoState, normal, {left}, std::nullopt},
        {"maximised, its display gone", Qt::WindowMaximized, right, {left}, std::nullopt},
        {"in full screen, its display gone", Qt::WindowFullScreen, right, {left}, std::nullopt},
    };
    for (const Case& c : cases) {
        const host::Reopening reopening = host::reopen({normal, c.state, c.shown}, c.displays, kFrame, minimum);
        EXPECT_EQ(reopening.area, c.placed) << c.what;
        EXPECT_EQ(reopening.state, c.state) << c.what;
    }
}

// The place is read as Qt saved it, before Qt would move it by a display's number.
TEST(ScreenPlace, ReadsTheSavedPlaceOfAWindow)
{
    QWidget window;
    window.setGeometry(1608, 40, 1584, 852);
    const std::optional<host::SavedPlace> normal = host::readSavedPlace(window.saveGeometry());
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->area, QRect(1608, 40, 1584, 852));
    EXPECT_EQ(normal->state, Qt::WindowNoState);

    window.setWindowState(Qt::WindowMaximized);
    const std::optional<host::SavedPlace> maximised = host::readSavedPlace(window.saveGeometry());
    ASSERT_TRUE(maximised);
    EXPECT_EQ(maximised->area, QRect(1608, 40, 1584, 852));
    EXPECT_EQ(maximised->state, Qt::WindowMaximized);
    EXPECT_EQ(maximised->shown, window.geometry());

    const QByteArray saved = window.saveGeometry();
    for (const QByteArray& unreadable : {QByteArray(), QByteArray("place"), saved.left(saved.size() / 2)})
        EXPECT_FALSE(host::readSavedPlace(unreadable)) << unreadable.toHex().toStdString();
}

} // namespace

// An auxiliary screen opens where the operator looks for it: on a display of its own where there is one, else beside
// the windows that are open, never over the main window where it has room beside it.
TEST(ScreenPlace, PutsAnAuxiliaryScreenOnADisplayOfItsOwnOrBesideTheOpenWindows)
{
    const QRect left{0, 0, 1600, 900};
    const QRect right{1600, 0, 1600, 900};
    const QRect third{3200, 0, 1280, 800};
    const QRect mainFilling{8, 40, 1584, 852};
    const QSize preferred{1600, 900};
    const QSize minimum{800, 436};
    struct Case {
        const char* what;
        QVector<QRect> open;
        QVector<QRect> displays;
        QRect placed;
    };
    const Case cases[] = {
        {"the next display", {mainFilling}, {left, right}, {1608, 40, 1584, 852}},
        {"round to the first", {{1608, 40, 1584, 852}}, {left, right}, {8, 40, 1584, 852}},
        {"after the main window's", {{1608, 40, 1584, 852}}, {left, right, third}, {3208, 40, 1264, 752}},
        {"the free one", {mainFilling, {1608, 40, 1584, 852}}, {left, right, third}, {3208, 40, 1264, 752}},
        {"every display taken", {mainFilling, {1608, 40, 1584, 852}}, {left, right}, {2392, 40, 800, 852}},
        {"beside on the right", {{100, 100, 600, 400}}, {left}, {716, 40, 876, 852}},
        {"beside on the left", {{900, 40, 692, 852}}, {left}, {8, 40, 876, 852}},
        {"half over a main window that fills", {mainFilling}, {left}, {792, 40, 800, 852}},
        {"small screen", {{8, 40, 1008, 592}}, {{0, 0, 1024, 640}}, {216, 40, 800, 592}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::placeAmong(c.open, c.displays, kFrame, preferred, minimum), c.placed) << c.what;
}
