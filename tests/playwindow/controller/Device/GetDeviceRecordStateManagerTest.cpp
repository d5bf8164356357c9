#include <devices/DeviceRegistry.h>
#include <playwindow/controller/Device/GetDeviceRecordStateManager.h>
#include <playwindow/logical/PlayWindowLogical.h>
#include <support/Site.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

using OvixPlayWindow::CGetDeviceRecordStateManager;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A recorder whose channels 3 and 5 play in windows; the test steps the rounds of the cache itself.
class RecordStates : public testing::Test {
protected:
    RecordStates()
    {
        InitPlayWindowLogical(site.groupManager().get(), site.localDataManager().get());
        cache.SetRefreshInterval(std::chrono::hours(1));
        devices::DeviceSpec spec{"recorder", "Recorder", 0, {{}, {}}};
        spec.channels[0].number = 3;
        spec.channels[1].number = 5;
        recorder = devices::CDeviceRegistry::Instance()->add(spec);
        setRecording(3, false);
        setRecording(5, false);
        showSetting(true);

        QObject::connect(&cache, &CGetDeviceRecordStateManager::signalDeviceRecordStateChange, &receiver,
                         [this](bool recording, int channel, const std::string& device) {
                             changes.push_back(device + ' ' + std::to_string(channel) + (recording ? " on" : " off"));
                         });
        QObject::connect(&cache, &CGetDeviceRecordStateManager::signalCameraShowChange, &receiver,
                         [this](bool shown) { shows.push_back(shown); });
        // Told after the cache's own merge of the same result, which was connected first.
        QObject::connect(&cache, &CGetDeviceRecordStateManager::signalUpdateDeviceRecordState, &receiver,
                         [this] { ++rounds; });
    }

    ~RecordStates() override
    {
        for (const auto& [channel, device] : registered)
            cache.RemoveChannel(channel, device);
        devices::CDeviceRegistry::Instance()->remove("recorder");
        cache.SetRefreshInterval(CGetDeviceRecordStateManager::kRefreshInterval);
        UninitPlayWindowLogical();
    }

    void add(int channel, const std::string& device = "recorder")
    {
        cache.AddChannel(channel, device);
        registered.emplace_back(channel, device);
    }

    void setRecording(int channel, bool recording)
    {
        recorder->workState().adjust([&](devices::WorkState& state) { state.channels[channel].recording = recording; });
    }

    void showSetting(bool on) { site.videoSystemConfig()->set(host::VideoSetting::ShowRecordState, on); }
    unsigned queries() const { return recorder->workState().state().queries; }

    /// One tick of the timer, and the round that it starts.
    void round()
    {
        const int before = rounds;
        cache.onTimeUpdate();
        ASSERT_TRUE(test::waitUntil([&] { return rounds > before; }));
    }

    test::Site site;
    CGetDeviceRecordStateManager& cache = *CGetDeviceRecordStateManager::Instance();
    std::shared_ptr<devices::CDevice> recorder;
    std::vector<std::pair<int, std::string>> registered;
    QObject receiver;
    std::vector<std::string> changes;
    std::vector<bool> shows;
    int rounds = 0;
};

TEST_F(RecordStates, OneQueryEachRoundServesEveryWindowOfTheDevice)
{
    add(3);
    add(3);
    add(5);
    round();
    EXPECT_EQ(queries(), 1u);
    EXPECT_THAT(changes, IsEmpty());

    setRecording(3, true);
    round();
    EXPECT_EQ(queries(), 2u);
    EXPECT_THAT(changes, ElementsAre("recorder 3 on"));
    EXPECT_TRUE(cache.GetRecordState(3, "recorder"));
    EXPECT_FALSE(cache.GetRecordState(5, "recorder"));

    // The channel stays while one of its two windows still shows it.
    cache.RemoveChannel(3, "recorder");
    registered.erase(registered.begin());
    EXPECT_TRUE(cache.GetRecordState(3, "recorder"));
    setRecording(3, false);
    round();
    EXPECT_THAT(changes, ElementsAre("recorder 3 on", "recorder 3 off"));
}

TEST_F(RecordStates, TheHostSettingSwitchesTheIconsAndTheQueries)
{
    add(3);
    setRecording(3, true);
    round();
    ASSERT_THAT(changes, ElementsAre("recorder 3 on"));
    // An earlier test may have left the display switched off.
    shows.clear();

    showSetting(false);
    cache.onTimeUpdate();
    cache.onTimeUpdate();
    test::settle();
    EXPECT_THAT(shows, ElementsAre(false));
    EXPECT_THAT(changes, ElementsAre("recorder 3 on", "recorder 3 off"));
    EXPECT_FALSE(cache.IsShowRecordState());
    EXPECT_EQ(queries(), 1u) << "no query while the setting is off";

    showSetting(true);
    round();
    EXPECT_THAT(shows, ElementsAre(false, true));
    EXPECT_THAT(changes, ElementsAre("recorder 3 on", "recorder 3 off", "recorder 3 on"));
    EXPECT_EQ(queries(), 2u);
}

TEST_F(RecordStates, WhatCannotBeAskedIsNotRecording)
{
    // Neither an invalid channel nor a device without a GUID is cached.
    add(0);
    add(3, "");
    EXPECT_FALSE(cache.GetRecordState(0, "recorder"));
    cache.onTimeUpdate();
    test::settle();
    EXPECT_EQ(queries(), 0u) << "an empty cache never asks";

    add(3);
    add(513);
    add(1, "gone");
    setRecording(3, true);
    round();
    EXPECT_THAT(changes, ElementsAre("recorder 3 on"));

    recorder->setOnline(false);
    round();
    EXPECT_THAT(changes, ElementsAre("recorder 3 on", "recorder 3 off"));
    EXPECT_FALSE(cache.GetRecordState(513, "recorder"));
    EXPECT_FALSE(cache.GetRecordState(1, "gone"));
}

} // namespace
