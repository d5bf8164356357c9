/*
 * Checks the icon that tells whether a camera's device is recording its channel. The test changes
 * the simulated device's work state, runs a query round of the shared cache by hand, and looks for
 * the icon in the windows that play the channel. The number of queries the device has received
 * shows whether windows share a query and whether queries stop when nobody needs them.
 */
#include "../PlayWindowFixture.h"

#include <playwindow/controller/Device/GetDeviceRecordStateManager.h>
#include <playwindow/ui/Alarm/CameraStateBars.h>
#include <playwindow/ui/Alarm/CameraStateParentBar.h>

using OvixPlayWindow::CGetDeviceRecordStateManager;

namespace {

class DeviceRecordingIcon : public PlayWindowFixture {
protected:
    DeviceRecordingIcon()
    {
        // With an hour between automatic rounds, only the tests' own calls of onTimeUpdate cause
        // queries, so the counts are exact.
        cache.SetRefreshInterval(std::chrono::hours(1));
        QObject::connect(&cache, &CGetDeviceRecordStateManager::signalUpdateDeviceRecordState, &page,
                         [this] { ++rounds; });
        for (const char* camera : {"Gate", "Dock"})
            setRecording(camera, false);
        showSetting(true);
    }

    // The cache is a shared instance, so the long interval would otherwise stay in force for later
    // tests.
    ~DeviceRecordingIcon() override { cache.SetRefreshInterval(CGetDeviceRecordStateManager::kRefreshInterval); }

    void setRecording(const char* camera, bool recording)
    {
        const int channel = site.camera(camera).getChannelNo();
        site.device(camera).workState().adjust(
            [&](devices::WorkState& state) { state.channels[channel].recording = recording; });
    }

    void showSetting(bool on) { site.videoSystemConfig()->set(host::VideoSetting::ShowRecordState, on); }
    unsigned queries(const char* camera) const { return site.device(camera).workState().state().queries; }

    void round()
    {
        // The result arrives after onTimeUpdate has returned, so the helper waits for a new update
        // signal and then lets the windows handle it.
        const int before = rounds;
        cache.onTimeUpdate();
        ASSERT_TRUE(test::waitUntil([&] { return rounds > before; }));
        test::settle();
    }

    static bool showsRecording(const CStreamPlayWindow& window)
    {
        const auto* strip = window.findChild<CCameraStateParentBar*>();
        // A strip or icon that has not been created yet counts as not showing.
        const auto* icon = strip ? strip->findChild<CCameraRecordStateBar*>() : nullptr;
        return icon && strip->isVisible() && icon->isVisible();
    }

    CGetDeviceRecordStateManager& cache = *CGetDeviceRecordStateManager::Instance();
    int rounds = 0;
};

TEST_F(DeviceRecordingIcon, ShowsOnTheWindowsOfTheChannelThatTheDeviceRecords)
{
    const auto second = neighbour();
    const auto third = neighbour();
    play("Gate");
    playOn(*second, guid("Gate"));
    playOn(*third, guid("Dock"));

    round();
    EXPECT_FALSE(showsRecording(window));
    setRecording("Gate", true);
    const unsigned asked = queries("Gate");
    round();
    EXPECT_TRUE(showsRecording(window));
    EXPECT_TRUE(showsRecording(*second));
    EXPECT_FALSE(showsRecording(*third));
    EXPECT_EQ(queries("Gate"), asked + 1) << "one query for both windows of the device";

    showSetting(false);
    // Called directly, because round() fails if no update is signalled.
    cache.onTimeUpdate();
    test::settle();
    EXPECT_FALSE(showsRecording(window));
    EXPECT_FALSE(showsRecording(*second));
    // A further tick with the setting off must not reach the device.
    cache.onTimeUpdate();
    test::settle();
    EXPECT_EQ(queries("Gate"), asked + 1) << "the queries stop with the setting";
}

TEST_F(DeviceRecordingIcon, GoesWithTheLiveView)
{
    setRecording("Gate", true);
    play("Gate");
    round();
    ASSERT_TRUE(showsRecording(window));

    window.StopLiveView();
    test::settle();
    EXPECT_FALSE(showsRecording(window));
    // Read only after the stop has settled, so a late query of the running view is not mistaken
    // for a new one.
    const unsigned asked = queries("Gate");
    cache.onTimeUpdate();
    test::settle();
    EXPECT_EQ(queries("Gate"), asked) << "a stopped window no longer registers its channel";
}

} // namespace
