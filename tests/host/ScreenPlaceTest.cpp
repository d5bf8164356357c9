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
