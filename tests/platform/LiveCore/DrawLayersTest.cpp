#include <AvBridge/Sharp.h>
#include <LiveCore/DrawLayers.h>
#include <support/Wait.h>

#include <QImage>
#include <QPainter>

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

using namespace LiveCore;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

constexpr QSize kPicture{64, 36};
constexpr Qt::GlobalColor kBackground = Qt::darkGray;

// Layers drawn over a picture of their own, with a record of who drew.
class DrawLayers : public testing::Test {
protected:
    DrawLayers() { m_picture.fill(kBackground); }

    QRgb pixel(const QPoint& place = {}) const { return m_picture.pixel(place); }

    void drawPass()
    {
        QPainter painter(&m_picture);
        layers.draw(painter, kPicture);
    }

    /// A layer that notes its order and fills the picture with its colour.
    DrawFun filling(int order, QColor colour)
    {
        return [this, order, colour](CDrawContext& context) {
            drawn.push_back(order);
            context.painter().fillRect(QRect({}, context.size()), colour);
        };
    }

    CDrawLayers layers;
    std::vector<int> drawn;

private:
    QImage m_picture{kPicture, QImage::Format_RGB32};
};

TEST_F(DrawLayers, DrawInTheirOrderInOnePass)
{
    layers.set(20, filling(20, Qt::green));
    layers.set(30, filling(30, Qt::blue));
    layers.set(10, filling(10, Qt::red));
    drawPass();
    EXPECT_THAT(drawn, ElementsAre(10, 20, 30));
    EXPECT_EQ(pixel(), qRgb(0, 0, 255));

    // One set again takes the old one's place, and a null one takes the layer away.
    drawn.clear();
    layers.set(20, filling(21, Qt::yellow));
    layers.set(30, nullptr);
    drawPass();
    EXPECT_THAT(drawn, ElementsAre(10, 21));
    EXPECT_EQ(pixel(), qRgb(255, 255, 0));
}

TEST_F(DrawLayers, EachGetsThePainterAsItWasHandedIn)
{
    layers.set(1, [](CDrawContext& context) {
        QPainter& painter = context.painter();
        painter.translate(context.size().width(), 0);
        painter.setOpacity(0.5);
        painter.setPen(Qt::NoPen);
    });
    layers.set(2, [](CDrawContext& context) {
        context.painter().setBrush(Qt::white);
        context.painter().drawRect(context.toWindow({0, 0, 0.5, 0.5}));
    });
    drawPass();
    EXPECT_EQ(pixel({0, 0}), qRgb(0, 0, 0)); // the outline, in the default pen
    EXPECT_EQ(pixel({10, 10}), qRgb(255, 255, 255));
    EXPECT_EQ(pixel({40, 10}), QColor(kBackground).rgb());
}

TEST_F(DrawLayers, ALayerMayTakeItselfAndOthersAwayWhileItDraws)
{
    layers.set(10, filling(10, Qt::red));
    layers.set(30, filling(30, Qt::blue));
    layers.set(40, filling(40, Qt::green));
    layers.set(20, [this](CDrawContext&) {
        drawn.push_back(20);
        layers.set(20, nullptr);
        layers.set(30, nullptr);
        layers.set(5, filling(5, Qt::white)); // from the next pass on
    });

    drawPass();
    EXPECT_THAT(drawn, ElementsAre(10, 20, 40));
    drawn.clear();
    drawPass();
    EXPECT_THAT(drawn, ElementsAre(5, 10, 40));
}

TEST_F(DrawLayers, ARemovalWaitsForAPassOnAnotherThreadThatIsDrawingTheLayer)
{
    std::atomic<bool> inside = false;
    layers.set(1, [&](CDrawContext&) {
        inside = true;
        std::this_thread::sleep_for(50ms);
        inside = false;
    });
    std::thread painting([this] { drawPass(); });
    ASSERT_TRUE(test::waitUntil([&] { return inside.load(); }));

    layers.set(1, nullptr);
    EXPECT_FALSE(inside);
    painting.join();
}

// Every layer lives on the heap only until its removal has returned, so that the sanitizers report a call after it.
TEST_F(DrawLayers, NoLayerRunsOnceItsRemovalFromAnotherThreadHasReturned)
{
    constexpr int kLayers = 2000;
    constexpr uint32_t kAlive = 0x600dcafe;
    struct Watched {
        uint32_t mark = kAlive;
    };

    std::atomic<bool> done = false;
    std::atomic<int> passes = 0;
    std::atomic<int> callsAfterRemoval = 0;
    std::thread painting([&] {
        QImage picture(kPicture, QImage::Format_RGB32);
        while (!done) {
            QPainter painter(&picture);
            layers.draw(painter, kPicture);
            ++passes;
        }
    });

    for (int i = 0; i < kLayers; ++i) {
        auto watched = std::make_unique<Watched>();
        layers.set(i % 3, [&, state = watched.get()](CDrawContext& context) {
            if (state->mark != kAlive)
                ++callsAfterRemoval;
            context.painter().fillRect(QRect({}, context.size() / 2), QColor::fromRgb(state->mark));
        });
        if (i % 100 == 0) {
            const int seen = passes;
            ASSERT_TRUE(test::waitUntil([&] { return passes > seen + 1; }));
        }
        layers.set(i % 3, nullptr);
        watched->mark = 0;
        watched.reset();
    }
    done = true;
    painting.join();
    EXPECT_EQ(callsAfterRemoval, 0);
}

// The shapes that a window hands its preview: a dot fills the box of its corners, and a box one pixel wide keeps its
// colour on its pixels, as it must to show on a bright picture.
TEST(RegionShapes, ADotFillsItsBoxAndABoxIsDrawnCrisp)
{
    QImage picture(QSize(100, 100), QImage::Format_RGB32);
    picture.fill(Qt::white);
    AvBridge::Sharp dot;
    dot.kind = AvBridge::Sharp::Dot;
    dot.fill = 1;
    dot.colour = 0x004141D5; // RGB(213, 65, 65)
    dot.points = {{37, 37}, {63, 63}};
    AvBridge::Sharp box;
    box.kind = AvBridge::Sharp::Rectangle;
    box.colour = 0x00A8A8AC; // RGB(172, 168, 168)
    box.points = {{10, 10}, {90, 80}};
    {
        QPainter painter(&picture);
        AvBridge::DrawSharps(painter, {dot, box});
    }
    EXPECT_EQ(picture.pixel(50, 50), qRgb(213, 65, 65)) << "the dot lies around the point, not at its corner";
    EXPECT_EQ(picture.pixel(40, 50), qRgb(213, 65, 65));
    EXPECT_EQ(picture.pixel(37, 37), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(50, 10), qRgb(172, 168, 168));
    EXPECT_EQ(picture.pixel(10, 50), qRgb(172, 168, 168));
    EXPECT_EQ(picture.pixel(50, 11), qRgb(255, 255, 255));
}

} // namespace
