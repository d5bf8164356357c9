#include <app/ScreenWindow.h>

#include <gtest/gtest.h>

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
