// A thermal camera's records hold the temperatures that it measured: a playback hands them on, reads the heat of a
// place in the picture shown, and outlines the measured areas.
#include "ReplayFixture.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/Thermal.h>

#include <QtEndian>

#include <cmath>

using namespace ReplayCore;

namespace {

// The tests pause the playback first, so that the time shown stays put while it is compared with
// timestamps, temperatures and pixels.
class PlaybackThermometry : public testing::Test {
protected:
    PlaybackThermometry()
    {
        window.resize(320, 180);
        window.show();
        playback.RegisterObserver(&heard);
    }

    ~PlaybackThermometry() override
    {
        // A null callback takes the registration away. The observer follows because heard is
        // declared after playback and so is destroyed before it.
        playback.ReisterPlaybackThermometricDataFun(playback.GetPort(), nullptr, nullptr);
        playback.AsyncUnregisterObserver(&heard);
    }

    // Static, since it runs while site is being initialised, before the members below exist. Only
    // Heat sets isThermal; Gate keeps the default.
    static host::SiteDescription heatAndGate()
    {
        devices::ChannelSpec heat;
        heat.name = "Heat";
        heat.isThermal = true;
        devices::ChannelSpec gate;
        gate.name = "Gate";
        host::SiteDescription site;
        site.groups.push_back({"Store", {heat, gate}});
        return site;
    }

    /// Plays five minutes of the camera's records from ten minutes back, and stands on a picture.
    [[nodiscard]] bool playPaused(const std::string& name)
    {
        const std::time_t end = std::time(nullptr) - 600;
        // With now at 10000 the span is 9100 to 9400. The conditions stop at the first failure, so
        // files are fetched only after the search has ended, and front() is not reached with an
        // empty list.
        if (!searcher.SearchRecordFiles({&site.camera(name), end - 300, end})
            || !test::waitUntil([&] { return !searcher.IsSearching(); }) || !searcher.GetFiles(files) || files.empty()
            || !playback.SetParams(window.winId(), &site.camera(name), files))
            return false;
        PlaybackParam param;
        param.startTime = files.front()->GetFileBegTime() + 10;
        // A time other than kNoTime shows that a picture is up; a pause straight after
        // PlaybackStarted could come before there is one.
        return playback.StartSequencePlayback(param) && heard.next(PlaybackStarted).code == PlaybackStarted
               && test::waitUntil([&] { return playback.GetOSDTime() != CBasePlayback::kNoTime; })
               && playback.Pause(true);
    }

    // receive appends to both vectors under one lock, so entries with the same index come from the
    // same call.
    struct Blocks {
        std::mutex mutex;
        std::vector<ThermometryBlock> received;
        std::vector<uint64_t> times;
    };

    static void receive(long /*port*/, PlaybackAdditionData* data, void* user)
    {
        auto& blocks = *static_cast<Blocks*>(user);
        ThermometryBlock block{};
        // Shorter data leaves the rest of the block zero; longer data is cut at the block's size.
        std::copy_n(reinterpret_cast<const uint8_t*>(data->pData), std::min<size_t>(data->dataLength, block.size()),
                    block.begin());
        const std::lock_guard lock(blocks.mutex);
        blocks.received.push_back(block);
        blocks.times.push_back(data->timeStamp);
    }

    // Takes x and y as fractions of a 320 by 180 picture. The checks are EXPECTs because ASSERT
    // cannot be used in a function that returns a value.
    float celsiusAt(QPointF at)
    {
        AvBridge::TemperatureData data;
        EXPECT_TRUE(
            playback.GetTemperatureData(data, 320, 180, static_cast<float>(at.x()), static_cast<float>(at.y())));
        EXPECT_EQ(data.show, 1);
        EXPECT_EQ(data.ruleType, AvBridge::TemperatureData::PointRule);
        return data.current;
    }

    test::Site site{heatAndGate()};
    QWidget window;
    CSearchFileCamera searcher;
    CPlaybackCamera playback{false};
    Heard<CPlaybackObserver> heard;
    std::vector<CPlaybackFile*> files;
};

TEST_F(PlaybackThermometry, HandsOnTheRulesOfTheRecordShownWithThePicturesTime)
{
    ASSERT_TRUE(playPaused("Heat"));
    Blocks blocks;
    ASSERT_TRUE(playback.ReisterPlaybackThermometricDataFun(playback.GetPort(), &receive, &blocks));
    // Two blocks are awaited, so a single delivery at registration is not enough. The lock is let
    // go between tries to let receive add them.
    ASSERT_TRUE(test::waitUntil([&] {
        const std::lock_guard lock(blocks.mutex);
        return blocks.received.size() >= 2;
    }));
    ASSERT_TRUE(playback.ReisterPlaybackThermometricDataFun(playback.GetPort(), nullptr, nullptr));
    const std::lock_guard lock(blocks.mutex);
    // Integer division drops the milliseconds, as 1700000000500 becomes 1700000000, to match the
    // whole seconds of GetOSDTime; the next check divides by 1000.0 and keeps the fraction.
    EXPECT_EQ(blocks.times.front() / 1000, static_cast<uint64_t>(playback.GetOSDTime()));
    EXPECT_EQ(blocks.received.front(), recordedThermometry(blocks.times.front() / 1000.0))
        << "what the camera measured when the picture was recorded";
    const ThermometryBlock& block = blocks.received.front();
    EXPECT_EQ(block[71], devices::deviceRules().size()) << "the number of rules";
    EXPECT_EQ(qFromLittleEndian<int32_t>(block.data() + 116), static_cast<int32_t>(devices::RuleShape::Area));
    const size_t received = blocks.received.size();
    EXPECT_FALSE(test::waitUntil([&] { return blocks.received.size() > received; }, std::chrono::milliseconds(500)))
        << "nothing after the callback was taken away";
}

TEST_F(PlaybackThermometry, ReadsTheHeatOfAPlaceAsRecorded)
{
    ASSERT_TRUE(playPaused("Heat"));
    const float hottest = celsiusAt(devices::hottestPlace());
    EXPECT_GT(hottest, celsiusAt(devices::coldestPlace()) + 10);
    // 36.5 times ten is whole and passes; 36.54 gives 365.4 and fails.
    EXPECT_FLOAT_EQ(hottest * 10, std::round(hottest * 10)) << "to a tenth of a degree";
    AvBridge::TemperatureData data;
    EXPECT_FALSE(playback.GetTemperatureData(data, 0, 180, 0.5f, 0.5f));
    EXPECT_FALSE(playback.GetTemperatureData(data, 320, 180, 1.5f, 0.5f));
}

TEST_F(PlaybackThermometry, ACameraThatMeasuresNothingHasNoTemperatures)
{
    ASSERT_TRUE(playPaused("Gate"));
    Blocks blocks;
    EXPECT_FALSE(playback.ReisterPlaybackThermometricDataFun(playback.GetPort(), &receive, &blocks));
    EXPECT_EQ(Bedrock::Error::GetLastError(), Bedrock::Error::kNotSupported);
    AvBridge::TemperatureData data;
    EXPECT_FALSE(playback.GetTemperatureData(data, 320, 180, 0.5f, 0.5f));
}

TEST_F(PlaybackThermometry, OutlinesTheMeasuredAreasWhileAsked)
{
    ASSERT_TRUE(playPaused("Heat"));
    // The left side of the measured area round the hot spot, halfway down.
    const QPoint edge(static_cast<int>(0.35 * 320), static_cast<int>((0.28 + 0.18) * 180));
    // The edge is pixel (112, 82), as 0.46 * 180 = 82.8 is cut to 82. The mask drops the alpha
    // byte, without which an opaque 0xffffcc00 would not equal outline.
    const auto colourAtEdge = [&] { return window.grab().toImage().pixelColor(edge).rgb() & 0xffffff; };
    const QRgb outline = 0xffcc00;
    // Black counts as no picture yet; without this wait the next check would pass on an empty
    // window.
    ASSERT_TRUE(test::waitUntil([&] { return colourAtEdge() != 0; }));
    EXPECT_NE(colourAtEdge(), outline);

    playback.OpenShowRegion();
    EXPECT_TRUE(test::waitUntil([&] { return colourAtEdge() == outline; }));
    playback.CloseShowRegion();
    EXPECT_TRUE(test::waitUntil([&] { return colourAtEdge() != outline; }));
}

} // namespace
