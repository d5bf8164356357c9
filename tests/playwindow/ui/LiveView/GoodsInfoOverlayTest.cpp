/*
 * Paints goods tags over a black picture and reads single pixels back to check their place, colour
 * and spacing. item() builds a record from a centre given as a fraction of the picture, and
 * paint() sets the overlay's size, wraps the records and draws them. The last test calls Draw()
 * directly, because it needs null arguments.
 */
#include <playwindow/ui/LiveView/GoodsInfoOverlay.h>

#include <QImage>
#include <QPainter>

#include <gmock/gmock.h>

#include <cstring>

namespace {

using LiveCore::INTEL_ITEM_EX;

// Centre 0.5 gives left 0.25 and width 0.5, so the middle falls on pixel 400 of 800. The default
// index 99 leaves the item's own colour in force; index 2 replaces it.
INTEL_ITEM_EX item(QPointF centre, const char* text, QRgb colour, uint32_t colourIndex = 99)
{
    INTEL_ITEM_EX goods;
    std::memset(&goods, 0, sizeof goods);
    // Sides that floats hold exactly, so that the centre falls on a whole pixel.
    goods.left = static_cast<float>(centre.x()) - 0.25F;
    goods.top = static_cast<float>(centre.y()) - 0.25F;
    goods.width = goods.height = 0.5F;
    goods.red = static_cast<uint8_t>(qRed(colour));
    goods.green = static_cast<uint8_t>(qGreen(colour));
    goods.blue = static_cast<uint8_t>(qBlue(colour));
    goods.colourIndex = colourIndex;
    goods.textLength = static_cast<uint8_t>(std::strlen(text));
    std::memcpy(goods.text, text, std::min<std::size_t>(goods.textLength, INTEL_ITEM_EX::kMaxTextBytes));
    return goods;
}

/// Paints the items over a black picture of that size.
QImage paint(CGoodsInfoOverlay& overlay, QSize size, const std::vector<INTEL_ITEM_EX>& items)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    overlay.SetSize(size.width(), size.height());
    LiveCore::FRAME_INFO frame{size.width(), size.height(), 0, 0, 25, 1};
    LiveCore::INTEL_INFO_EX info{};
    info.count = static_cast<uint32_t>(items.size());
    // Borrowed, not copied here: the vector must outlive the Draw() call.
    info.items = items.data();
    QPainter painter(&picture);
    overlay.Draw(&painter, &frame, &info);
    return picture;
}

TEST(GoodsInfoOverlay, StacksTheTagsOfObjectsThatShareACentre)
{
    CGoodsInfoOverlay overlay;
    const QImage picture = paint(
        overlay, {800, 400}, {item({0.5, 0.5}, "Box", qRgb(10, 200, 10)), item({0.5, 0.5}, "Tin", qRgb(10, 10, 200))});
    EXPECT_EQ(picture.pixel(402, 24), qRgb(0, 0, 0)) << "the first tag keeps below the top";
    // The sampled rows lie one pitch apart, 26 + 24 = 50. Both lines start from the same centre,
    // and the second item's covers the first's.
    EXPECT_EQ(picture.pixel(447, 26), qRgb(10, 200, 10));
    EXPECT_EQ(picture.pixel(447, 50), qRgb(10, 10, 200)) << "the second a pitch lower, clear of the first";
    EXPECT_EQ(picture.pixel(400, 100), qRgb(10, 10, 200)) << "a line leads from the centre up to the tag";
}

TEST(GoodsInfoOverlay, TakesThePlayersColourForAnIndexAndCutsALongText)
{
    CGoodsInfoOverlay overlay;
    const QImage picture =
        paint(overlay, {800, 400}, {item({0.125, 0.5}, "A label far longer than it may be", qRgb(1, 2, 3), 2)});
    // The centre is 0.125 * 800 = 100, and 22 characters take 15 pixels each: x = 432 is still
    // inside the tag, 436 is past it.
    EXPECT_EQ(picture.pixel(100 + 15 * 22 + 2, 30), qRgb(250, 50, 57)) << "22 characters at most";
    EXPECT_EQ(picture.pixel(100 + 15 * 22 + 6, 30), qRgb(0, 0, 0));
}

TEST(GoodsInfoOverlay, SpacesTheTagsByThePicturesHeight)
{
    // Pairs on both sides of each limit: the pitch is 24 up to 500, and again at exactly 1080 and
    // 2160, though their neighbours differ.
    const std::pair<int, int> cases[] = {{500, 24},  {501, 32},  {1079, 32}, {1080, 24},
                                         {1081, 48}, {2159, 48}, {2160, 24}};
    for (const auto& [height, pitch] : cases) {
        // A new overlay per height, so no pitch carries over.
        CGoodsInfoOverlay overlay;
        paint(overlay, {64, height}, {item({0.5, 0.5}, "x", qRgb(9, 9, 9))});
        EXPECT_EQ(overlay.Pitch(), pitch) << height;
    }
}

TEST(GoodsInfoOverlay, DrawsNothingWithoutAFrameOrItems)
{
    CGoodsInfoOverlay overlay;
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    const LiveCore::FRAME_INFO frame{100, 100, 0, 0, 25, 1};
    // Value-initialised: no items and a null pointer to them.
    const LiveCore::INTEL_INFO_EX info{};
    overlay.Draw(&painter, nullptr, &info);
    overlay.Draw(&painter, &frame, nullptr);
    overlay.Draw(&painter, &frame, &info);
    painter.end();
    EXPECT_EQ(picture, [] {
        QImage black(100, 100, QImage::Format_RGB32);
        black.fill(Qt::black);
        return black;
    }());
}

} // namespace
