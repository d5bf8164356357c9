#include "PreviewFixture.h"

#include <devices/PictureMarks.h>

#include <QPainter>

#include <array>

using namespace Bedrock::Error;

namespace {

/// What the goods-information callback was handed, in the last pass that called it. Passes run on the GUI thread.
struct Passes {
    int count = 0;
    long port = LiveCore::kNoPlayPort;
    QSize frame;
    std::vector<LiveCore::INTEL_ITEM_EX> items;

    static void receive(long port, QPainter* painter, const LiveCore::FRAME_INFO* frame,
                        const LiveCore::INTEL_INFO_EX* info, void* user)
    {
        auto& self = *static_cast<Passes*>(user);
        ++self.count;
        self.port = port;
        self.frame = {frame->nWidth, frame->nHeight};
        self.items.assign(info->items, info->items + info->count);
        painter->fillRect(0, 0, 8, 8, Qt::magenta);
    }
};

class GoodsInfo : public PreviewFixture {
protected:
    void playLabellingGoods()
    {
        changeChannel([](devices::ChannelSpec& channel) { channel.labelsGoods = true; });
        play();
    }

    bool registerPasses(Passes& passes)
    {
        return preview.RegisterGoodsInfoDataFun(preview.GetPlayPort(), &Passes::receive, &passes);
    }

    /// Paints the window until the picture has been painted that many more times.
    [[nodiscard]] bool paintPictures(int more)
    {
        int painted = 0;
        // A layer of the test's own, above those of the preview.
        constexpr int kCountingLayer = LiveCore::RegionShapesLayer + 10;
        preview.RegisterDrawFun(kCountingLayer, [&painted](LiveCore::CDrawContext&) { ++painted; });
        const bool done = test::waitUntil([&] {
            window.grab();
            return painted >= more;
        });
        preview.RegisterDrawFun(kCountingLayer, nullptr);
        return done;
    }
};

TEST_F(GoodsInfo, HandsTheGoodsOfTheCameraToTheCallbackAsThePictureIsPainted)
{
    playLabellingGoods();
    Passes passes;
    ASSERT_TRUE(registerPasses(passes));
    ASSERT_TRUE(test::waitUntil([&] { return window.grab().toImage().pixel(2, 2) == qRgb(255, 0, 255); }));

    EXPECT_EQ(passes.port, preview.GetPlayPort());
    EXPECT_EQ(passes.frame, window.size());
    const std::vector<devices::GoodsLabel> goods = devices::goodsLabels(device().spec().channels.front());
    ASSERT_EQ(passes.items.size(), goods.size());
    ASSERT_FALSE(goods.empty());
    for (std::size_t i = 0; i < goods.size(); ++i) {
        const LiveCore::INTEL_ITEM_EX& item = passes.items[i];
        EXPECT_EQ(std::string(item.text, item.textLength), goods[i].text);
        const QRectF& area = goods[i].area;
        EXPECT_EQ((std::array{item.left, item.top, item.width, item.height}),
                  (std::array{static_cast<float>(area.left()), static_cast<float>(area.top()),
                              static_cast<float>(area.width()), static_cast<float>(area.height())}));
        EXPECT_EQ(qRgb(item.red, item.green, item.blue), goods[i].colour);
        EXPECT_EQ(item.colourIndex, goods[i].colourIndex);
    }
}

TEST_F(GoodsInfo, RefusesWithoutAPreviewForAnotherPortAndForACameraThatLabelsNoGoods)
{
    Passes passes;
    EXPECT_FALSE(preview.RegisterGoodsInfoDataFun(0, &Passes::receive, &passes));
    EXPECT_EQ(GetLastError(), kNotPreviewing);
    EXPECT_TRUE(preview.RegisterGoodsInfoDataFun(0, nullptr, nullptr));

    play();
    EXPECT_FALSE(registerPasses(passes));
    EXPECT_EQ(GetLastError(), kNotSupported);
    preview.StopPreview();

    playLabellingGoods();
    EXPECT_FALSE(preview.RegisterGoodsInfoDataFun(preview.GetPlayPort() + 1, &Passes::receive, &passes));
    EXPECT_EQ(GetLastError(), kInvalidParameter);
    ASSERT_TRUE(paintPictures(2));
    EXPECT_EQ(passes.count, 0);
}

// The receivers go as soon as they are let go of, so a late call would be caught by the address sanitizer.
TEST_F(GoodsInfo, NoPassCallsTheCallbackOnceItIsTakenAwayOrThePreviewStops)
{
    playLabellingGoods();
    auto passes = std::make_unique<Passes>();
    ASSERT_TRUE(registerPasses(*passes));
    ASSERT_TRUE(paintPictures(1));
    ASSERT_GT(passes->count, 0);
    ASSERT_TRUE(preview.RegisterGoodsInfoDataFun(preview.GetPlayPort(), nullptr, nullptr));
    const int before = passes->count;
    ASSERT_TRUE(paintPictures(2));
    EXPECT_EQ(passes->count, before);
    passes.reset();
    ASSERT_TRUE(paintPictures(2));

    passes = std::make_unique<Passes>();
    ASSERT_TRUE(registerPasses(*passes));
    ASSERT_TRUE(paintPictures(1));
    preview.StopPreview();
    const int stopped = passes->count;
    // A new start does not bring the callback back.
    play();
    ASSERT_TRUE(paintPictures(2));
    EXPECT_EQ(passes->count, stopped);
}

} // namespace
