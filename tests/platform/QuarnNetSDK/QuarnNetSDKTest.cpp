/*
 * Exercises the SDK's general calls against a simulated device with a plain and a thermal channel:
 * volumes, error reports, channel numbers, the device's clock and the live temperature upload. The
 * fixture registers the device, logs in and wraps the calls, so that a test changes the device
 * object and then sees what the SDK returns. Most failures are checked in two steps, first the
 * call's result and then the last error, which must be read before the next SDK call. The upload
 * reports through a callback into the fixture's atomic members, on which the test waits.
 */
#include <Bedrock/ErrorPairs.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <devices/DeviceRegistry.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

#include <chrono>
#include <ctime>

using namespace Bedrock::Error;

namespace {

constexpr int kPlainChannel = 1;
constexpr int kThermalChannel = 2;

class QuarnNetSDK : public testing::Test {
protected:
    QuarnNetSDK()
    {
        devices::DeviceSpec spec{"device", "Device", 0, {{}, {}}};
        spec.channels[1].number = kThermalChannel;
        spec.channels[1].isThermal = true;
        device = registry.add(spec);
        login = registry.login("device");
    }

    bool setVolume(uint32_t command, uint16_t volume) const
    {
        const QDEV_AUDIO_VOLUME record{sizeof record, volume, {}};
        return QDEV_SetDVRConfig(login, command, 1, &record, sizeof record);
    }

    // Gives -1 when the read is refused, which no 16-bit volume can be mistaken for.
    int volume(uint32_t command) const
    {
        QDEV_AUDIO_VOLUME record{};
        return QDEV_GetDVRConfig(login, command, 1, &record, sizeof record) ? record.volume : -1;
    }

    int startThermometry(int channel)
    {
        const QDEV_THERMOMETRY_COND condition{sizeof condition, channel, {}};
        // The SDK takes a plain function pointer, so the lambda captures nothing and finds the
        // fixture through the user pointer.
        const auto receive = [](uint32_t, void* data, uint32_t length, void* user) {
            auto& self = *static_cast<QuarnNetSDK*>(user);
            // A call without data marks the end of the upload. It has to be tested first, as there
            // is no record to read then.
            if (length == 0)
                self.uploadEnded = true;
            else if (static_cast<QDEV_THERMOMETRY_UPLOAD*>(data)->batchMark == QDEV_THERMOMETRY_UPLOAD::EndOfBatch)
                ++self.batches;
        };
        return QDEV_StartRemoteConfig(login, QDEV_GET_REALTIME_THERMOMETRY, &condition, sizeof condition, receive,
                                      this);
    }

    static int lastError() { return static_cast<int>(QDEV_GetLastError()); }

    // Gives the device's own error code, or -1 when the last failure was not one of the device
    // model.
    static int lastModelCode()
    {
        int code = -1;
        int detail = -1;
        QDEV_GetLastErrorModelCode(&code, &detail);
        return code;
    }

    devices::CDeviceRegistry& registry = *devices::CDeviceRegistry::Instance();
    std::shared_ptr<devices::CDevice> device;
    int login = devices::kNoLogin;
    // Written by the upload's callback while the test polls them, hence atomic.
    std::atomic_int batches = 0;
    std::atomic_bool uploadEnded = false;
};

TEST_F(QuarnNetSDK, KeepsEachVolumeAndRefusesBadRecords)
{
    ASSERT_TRUE(setVolume(QDEV_SET_AUDIO_IN_VOLUME, 2));
    ASSERT_TRUE(setVolume(QDEV_SET_AUDIO_OUT_VOLUME, 10));

    // 10 was accepted above, so 11 is the first volume beyond the range.
    EXPECT_FALSE(setVolume(QDEV_SET_AUDIO_IN_VOLUME, 11));
    EXPECT_EQ(lastError(), kInvalidParameter.code);
    char tooSmall = 0;
    EXPECT_FALSE(QDEV_GetDVRConfig(login, QDEV_GET_AUDIO_IN_VOLUME, 1, &tooSmall, sizeof tooSmall));
    // A command for reading, sent through the call for writing, is refused as not supported.
    EXPECT_FALSE(setVolume(QDEV_GET_AUDIO_IN_VOLUME, 3));
    EXPECT_EQ(lastError(), kNotSupported.code);

    // The refused 11 and 3 must not have replaced the stored 2. The successful reads also reset
    // the last error to 0.
    EXPECT_EQ(volume(QDEV_GET_AUDIO_IN_VOLUME), 2);
    EXPECT_EQ(volume(QDEV_GET_AUDIO_OUT_VOLUME), 10);
    EXPECT_EQ(lastError(), 0);
}

TEST_F(QuarnNetSDK, ReportsWhyADeviceRefused)
{
    device->failWith(kModelNotSupported);
    EXPECT_EQ(volume(QDEV_GET_AUDIO_IN_VOLUME), -1);
    EXPECT_EQ(lastModelCode(), kModelNotSupported.code);

    // The model error is still set, but being offline takes precedence, and the model code of the
    // earlier failure is gone.
    device->setOnline(false);
    EXPECT_EQ(volume(QDEV_GET_AUDIO_IN_VOLUME), -1);
    EXPECT_EQ(lastError(), kDeviceOffline.code);
    EXPECT_EQ(lastModelCode(), -1);

    devices::DeviceSpec addressOnly{"device", "Device", 0, {{}}};
    addressOnly.channels[0].mainAddress = "rtsp://127.0.0.1/main";
    // Adding a device under the same id ends the logins to the old one: the number in login is
    // unchanged but no longer valid.
    registry.add(addressOnly);
    EXPECT_EQ(volume(QDEV_GET_AUDIO_IN_VOLUME), -1);
    EXPECT_EQ(lastError(), kNotLoggedIn.code);

    login = registry.login("device");
    EXPECT_EQ(volume(QDEV_GET_AUDIO_IN_VOLUME), -1);
    // After a new login the refusal has another reason: a device whose channel is given only by
    // its address has no volume to read.
    EXPECT_EQ(lastError(), kNotSupported.code);
}

TEST_F(QuarnNetSDK, NumbersOnlyTheVideoChannelsThatTheDeviceHas)
{
    constexpr int kVideo = 1;
    EXPECT_EQ(QDEV_SDKChannelToNorvo(login, kThermalChannel, kVideo), kThermalChannel);
    // Each row gets one argument wrong and leaves the other two valid, so the error names the
    // argument at fault.
    const struct {
        int login;
        int channel;
        int kind;
        ErrorCode error;
    } refused[] = {
        {login, 3, kVideo, kUnknownChannel},
        {login, kPlainChannel, 2, kNotSupported},
        {login + 100, kPlainChannel, kVideo, kNotLoggedIn},
    };
    for (const auto& row : refused) {
        EXPECT_EQ(QDEV_SDKChannelToNorvo(row.login, row.channel, row.kind), -1) << row.channel;
        EXPECT_EQ(lastError(), row.error.code) << row.channel;
    }
}

TEST_F(QuarnNetSDK, TellsTheTimeOfTheDevicesOwnClockUntilItGoesOffline)
{
    constexpr std::chrono::hours kAhead{50};
    device->clock().adjust([&](devices::Clock& clock) { clock.offset = kAhead; });
    const auto deviceTime = [this](QDEV_TIME& time) {
        return QDEV_GetDVRConfig(login, QDEV_GET_TIMECFG, -1, &time, sizeof time);
    };
    // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2. With
    // tm_isdst at -1, mktime works out for itself whether summer time applies.
    const auto asTime = [](const QDEV_TIME& time) {
        std::tm local{};
        local.tm_year = static_cast<int>(time.year) - 1900;
        local.tm_mon = static_cast<int>(time.month) - 1;
        local.tm_mday = static_cast<int>(time.day);
        local.tm_hour = static_cast<int>(time.hour);
        local.tm_min = static_cast<int>(time.minute);
        local.tm_sec = static_cast<int>(time.second);
        local.tm_isdst = -1;
        return std::mktime(&local);
    };

    // The clock that the device reads: std::time may read a coarser one, a few milliseconds behind it.
    const auto now = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
    // The device reads its clock between the two readings, so its time must lie between them,
    // shifted by the offset. With 50 hours, or 180000 seconds, readings of 1000 and 1001 allow
    // 181000 to 181001.
    const std::time_t before = now();
    QDEV_TIME time{};
    ASSERT_TRUE(deviceTime(time));
    const std::time_t after = now();
    const auto ahead = std::chrono::seconds(kAhead).count();
    EXPECT_GE(asTime(time), before + ahead);
    EXPECT_LE(asTime(time), after + ahead);

    device->setOnline(false);
    EXPECT_FALSE(deviceTime(time));
    EXPECT_EQ(lastError(), kDeviceOffline.code);
    char tooSmall = 0;
    // Back online, so that the short buffer is the only reason left for a refusal.
    device->setOnline(true);
    EXPECT_FALSE(QDEV_GetDVRConfig(login, QDEV_GET_TIMECFG, -1, &tooSmall, sizeof tooSmall));
    EXPECT_EQ(lastError(), kInvalidParameter.code);
}

TEST_F(QuarnNetSDK, AThermalChannelUploadsUntilItsDeviceFails)
{
    EXPECT_EQ(startThermometry(kPlainChannel), -1);
    EXPECT_EQ(lastError(), kNotSupported.code);

    const int link = startThermometry(kThermalChannel);
    EXPECT_TRUE(test::waitUntil([&] { return batches > 0; }));
    device->setOnline(false);
    EXPECT_TRUE(test::waitUntil([&] { return uploadEnded.load(); }));

    // The link still has to be stopped after its upload has ended by itself; a second stop finds
    // no link and fails.
    EXPECT_TRUE(QDEV_StopRemoteConfig(link));
    EXPECT_FALSE(QDEV_StopRemoteConfig(link));
}

} // namespace
