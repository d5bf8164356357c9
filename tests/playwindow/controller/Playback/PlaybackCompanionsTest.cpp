#include <playwindow/controller/Playback/CameraPlaybackDelegate.h>
#include <playwindow/controller/Playback/PlaybackThermometricData.h>
#include <support/Notices.h>
#include <support/Wait.h>

#include <QSignalSpy>
#include <QWidget>

#include <gmock/gmock.h>

#include <atomic>
#include <cstring>
#include <thread>

using OvixPlayWindow::CPlaybackThermometricData;
using OvixPlayWindow::PlaybackRuleTemperature;

namespace {

TEST(CameraPlaybackDelegate, TellsWhenARecordOrAnAnalysisResultHasBeenPlayedToItsEnd)
{
    struct Case {
        int code;
        bool prompt;
        const char* said; // null: nothing
    };
    const Case cases[] = {
        {ReplayCore::PlaybackCompleted, true, "North Pier PlaybackCompleted"},
        {ReplayCore::PlaybackCompleted, false, nullptr},
        {ReplayCore::VcaPlaybackCompleted, false, "North Pier VCA PlaybackCompleted"},
        {ReplayCore::PlaybackStopped, true, nullptr},
    };
    QWidget window;
    QObject controller(&window);
    OvixPlayWindow::CCameraPlaybackDelegate delegate(&controller);
    OvixPlayWindow::CEventPlaybackDelegate quiet(&controller);
    for (const Case& c : cases) {
        test::Notices notices;
        ReplayCore::CPlaybackObserver::Param param;
        param.code = c.code;
        param.prompt = c.prompt;
        param.element.strName = "North Pier";
        quiet.OnPlaybackEvent(OvixPlayWindow::CPlaybackRemoteEvent(param));
        EXPECT_TRUE(notices.shown().isEmpty()) << c.code;
        delegate.OnPlaybackEvent(OvixPlayWindow::CPlaybackRemoteEvent(param));
        if (c.said) {
            EXPECT_EQ(notices.shown(), QStringList(c.said)) << c.code;
            EXPECT_EQ(notices.events(), QStringList(c.said)) << c.code;
        } else {
            EXPECT_TRUE(notices.shown().isEmpty()) << c.code;
        }
        notices.clear();
    }
}

/// A thermometry frame laid out as the library delivers it.
class Frame {
public:
    static constexpr std::size_t kRule = 208;

    Frame() : m_bytes(CPlaybackThermometricData::kFrameBytes, 0) {}

    Frame& unit(int32_t unit) { return put(40, unit); }
    Frame& ruleCount(uint8_t count) { return put(71, count); }
    Frame& rule(int index, int32_t type, float minimum, float maximum, float average, float difference)
    {
        const std::size_t at = 116 + kRule * static_cast<std::size_t>(index);
        return put(at, type).put(at + 40, minimum).put(at + 44, maximum).put(at + 48, average).put(at + 52, difference);
    }
    /// In thousandths of the picture's sides.
    Frame& outline(int index, std::vector<QPoint> points, int32_t count = -1)
    {
        const std::size_t at = 116 + kRule * static_cast<std::size_t>(index);
        put(at + 72, count >= 0 ? count : static_cast<int32_t>(points.size()));
        for (std::size_t j = 0; j < points.size(); ++j)
            put(at + 76 + 8 * j, int32_t(points[j].x())).put(at + 80 + 8 * j, int32_t(points[j].y()));
        return *this;
    }

    const uint8_t* data() const { return m_bytes.data(); }
    unsigned size() const { return static_cast<unsigned>(m_bytes.size()); }

private:
    template <class Value> Frame& put(std::size_t offset, Value value)
    {
        std::memcpy(m_bytes.data() + offset, &value, sizeof value);
        return *this;
    }

    std::vector<uint8_t> m_bytes;
};

using Polygons = QMap<int, QPolygon>;

class PlaybackThermometricDataTest : public testing::Test {
protected:
    PlaybackThermometricDataTest() { data.SetPictureSize(1000, 500); }

    /// The polygons that a frame gives.
    Polygons polygonsOf(const Frame& frame)
    {
        QSignalSpy spy(&data, &CPlaybackThermometricData::SignalRealPlaybackRect);
        data.SetThermometricData(frame.data(), frame.size());
        EXPECT_EQ(spy.size(), 1);
        return spy.isEmpty() ? Polygons() : spy.front().front().value<Polygons>();
    }

    CPlaybackThermometricData data;
};

TEST_F(PlaybackThermometricDataTest, DrawsEachRuleInThePicturesPixelsLeavingOutPointsAtTheOrigin)
{
    Frame frame;
    frame.outline(0, {{100, 200}, {0, 0}, {500, 600}})
        .outline(1, {{0, 0}, {0, 0}})
        .outline(20, {{999, 1000}})
        .outline(3, {{250, 500}, {750, 500}}, 99);
    EXPECT_EQ(polygonsOf(frame), (Polygons{{0, QPolygon(QVector<QPoint>{{100, 100}, {500, 300}})},
                                           {3, QPolygon(QVector<QPoint>{{250, 250}, {750, 250}})},
                                           {20, QPolygon(QVector<QPoint>{{999, 500}})}}))
        << "a count beyond the rule's room reads its fifteen points, all but two of them empty";
}

TEST_F(PlaybackThermometricDataTest, StopsAfterAsManyRulesAsTheFrameCounts)
{
    Frame frame;
    frame.outline(1, {{100, 100}}).outline(2, {{200, 200}});
    EXPECT_EQ(polygonsOf(frame.ruleCount(1)).keys(), QList<int>({1})) << "the empty rule 0 does not count";
    EXPECT_EQ(polygonsOf(frame.ruleCount(0)).keys(), QList<int>({1, 2}));
}

TEST_F(PlaybackThermometricDataTest, ReadsOutTheTemperaturesOfARuleToATenth)
{
    struct Case {
        const char* what;
        int32_t type;
        float values[4]; // minimum, maximum, average, difference
        PlaybackRuleTemperature expected;
    };
    const Case cases[] = {
        {"area", 1, {20, 36.46F, 28.04F, 16.46F}, {36.5F, 20, 28, 16.5F, 0, 2, false, 1}},
        {"area with only a difference", 1, {0, 0, 0, 3}, {0, 0, 0, 3, 0, 2, false, 1}},
        {"empty area", 1, {0, 0, 0, 0}, {0, 0, 0, 0, 0, 2, true, 1}},
        {"line", 2, {-4.04F, 12.25F, 3, 9}, {12.3F, -4, 3, 0, 0, 2, false, 2}},
        {"line with only a difference", 2, {0, 0, 0, 9}, {0, 0, 0, 0, 0, 2, true, 2}},
        {"point", 3, {1, 2, 21.06F, 0}, {0, 0, 0, 0, 21.1F, 2, false, 3}},
        {"point at zero", 3, {1, 2, 0, 0}, {0, 0, 0, 0, 0, 2, true, 3}},
    };
    for (const Case& c : cases) {
        Frame frame;
        frame.unit(2).rule(4, c.type, c.values[0], c.values[1], c.values[2], c.values[3]).outline(4, {{1, 1}});
        polygonsOf(frame);
        const PlaybackRuleTemperature read = data.GetRuleTemperature(4);
        const PlaybackRuleTemperature& e = c.expected;
        EXPECT_EQ(std::make_tuple(read.maximum, read.minimum, read.average, read.difference, read.current),
                  std::make_tuple(e.maximum, e.minimum, e.average, e.difference, e.current))
            << c.what;
        EXPECT_EQ(std::make_tuple(read.unit, read.invalid, read.ruleType),
                  std::make_tuple(e.unit, e.invalid, e.ruleType))
            << c.what;
    }
}

TEST_F(PlaybackThermometricDataTest, AnEmptyOrOversizedFrameLeavesNothingToReadOut)
{
    EXPECT_TRUE(data.GetRuleTemperature(0).invalid == false) << "before any frame: zeros, not marked";
    Frame frame;
    frame.rule(0, 1, 20, 30, 25, 10).outline(0, {{10, 10}});
    polygonsOf(frame);
    ASSERT_FALSE(data.GetRuleTemperature(0).invalid);

    QSignalSpy spy(&data, &CPlaybackThermometricData::SignalRealPlaybackRect);
    data.SetThermometricData(nullptr, frame.size());
    EXPECT_FALSE(data.GetRuleTemperature(0).invalid) << "a null frame is ignored";
    data.SetThermometricData(frame.data(), 0);
    EXPECT_TRUE(data.GetRuleTemperature(0).invalid);
    EXPECT_EQ(spy.size(), 0);
    EXPECT_TRUE(data.ResetThermometricData());

    std::vector<uint8_t> oversized(frame.data(), frame.data() + frame.size());
    oversized.resize(frame.size() + 1);
    data.SetThermometricData(oversized.data(), static_cast<unsigned>(oversized.size()));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_TRUE(spy.front().front().value<Polygons>().isEmpty());
    EXPECT_TRUE(data.GetRuleTemperature(0).invalid) << "the frame was refused";
    EXPECT_TRUE(data.GetRuleTemperature(21).invalid) << "a rule that a frame cannot hold";
}

TEST_F(PlaybackThermometricDataTest, FramesFromTheLibrarysThreadReachTheWindowWholeAndInOrder)
{
    // Two frames whose every value differs: a readout mixed from both shows a torn frame.
    Frame cold;
    cold.rule(0, 1, 10, 11, 12, 13).outline(0, {{100, 100}});
    Frame warm;
    warm.rule(0, 1, 20, 21, 22, 23).outline(0, {{200, 200}});

    QList<int> heardX;
    QObject receiver;
    QObject::connect(&data, &CPlaybackThermometricData::SignalRealPlaybackRect, &receiver,
                     [&](const Polygons& polygons) {
                         EXPECT_EQ(QThread::currentThread(), qApp->thread());
                         heardX.append(polygons.value(0).value(0).x());
                     });
    constexpr int kFrames = 4000;
    data.SetThermometricData(warm.data(), warm.size());
    std::atomic_bool done{false};
    std::thread library([&] {
        for (int i = 0; i < kFrames; ++i) {
            const Frame& frame = i % 2 == 0 ? cold : warm;
            data.SetThermometricData(frame.data(), frame.size());
        }
        done = true;
    });
    int torn = 0;
    while (!done) {
        const PlaybackRuleTemperature read = data.GetRuleTemperature(0);
        const float base = read.minimum;
        if (read.maximum != base + 1 || read.average != base + 2 || read.difference != base + 3)
            ++torn;
    }
    library.join();
    EXPECT_EQ(torn, 0);
    ASSERT_TRUE(test::waitUntil([&] { return heardX.size() == kFrames + 1; }));
    EXPECT_EQ(heardX.mid(0, 4), QList<int>({200, 100, 200, 100}));
}

} // namespace
