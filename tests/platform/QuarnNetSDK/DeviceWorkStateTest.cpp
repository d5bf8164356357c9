/*
 * Asks a simulated recorder for its work state through the SDK's C interface and compares the
 * answer with what was set on the device object. The fixture registers the recorder and logs in,
 * and query() sends the request with the fixture's own condition, status and answer buffers. The
 * tests change the device through the registry's object, then read the buffers or the last error.
 */
#include <Bedrock/ErrorPairs.h>
#include <QuarnNetSDK/DeviceWorkState.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <devices/DeviceRegistry.h>

#include <gmock/gmock.h>

#include <cstring>
#include <memory>

using namespace Bedrock::Error;

namespace {

// A recorder whose channels are not numbered from 1 without a gap, and one beyond what the query reports.
class DeviceWorkState : public testing::Test {
protected:
    DeviceWorkState()
    {
        devices::DeviceSpec spec{"recorder", "Recorder", 0, {{}, {}, {}}};
        spec.channels[0].number = 3;
        spec.channels[1].number = 5;
        spec.channels[2].number = 513;
        device = registry.add(spec);
        login = registry.login("recorder");
    }

    // The registry is a singleton that outlives the fixture, so the recorder has to be taken out
    // again for the next test.
    ~DeviceWorkState() override { registry.remove("recorder"); }

    bool query()
    {
        // Set on each call, so a test that wants a wrong size has to call the SDK itself.
        condition.size = sizeof condition;
        return QDEV_GetDeviceConfig(login, QDEV_GET_WORK_STATE, 0, &condition, sizeof condition, &status, answer.get(),
                                    sizeof *answer);
    }

    devices::CDeviceRegistry& registry = *devices::CDeviceRegistry::Instance();
    std::shared_ptr<devices::CDevice> device;
    int login = -1;
    QDEV_WORK_STATE_COND condition{};
    // Starts at a value other than 0, so that the 0 expected later must have been written by the
    // query.
    uint32_t status = 7;
    std::unique_ptr<QDEV_WORK_STATE> answer = std::make_unique<QDEV_WORK_STATE>();
};

TEST_F(DeviceWorkState, EachChannelStandsAtItsNumberWithWhatTheDeviceDoes)
{
    device->workState().adjust([](devices::WorkState& state) {
        devices::ChannelWorkState& third = state.channels[3];
        third.recording = true;
        third.hardwareFault = true;
        third.totalBitrate = 4194304;
        third.ipChannelConnections = 2;
        third.clients = {{"192.0.2.7", "::"}, {"0.0.0.0", "2001:db8::7"}};
        state.channels[5].recording = false;
        state.channels[5].signalLost = true;
    });
    // With every byte at 0xff, an entry that the query skips would show up as nonzero in the
    // checks for absent channels.
    std::memset(answer.get(), 0xff, sizeof *answer);
    ASSERT_TRUE(query());

    EXPECT_EQ(status, 0u);
    // Channel n stands at index n - 1: channel 3 at 2 and channel 5 at 4, while the entries
    // between them stay empty.
    const QDEV_CHANNEL_WORK_STATE& third = answer->channels[2];
    EXPECT_EQ(third.channel, 3);
    EXPECT_EQ(third.recording, 1);
    EXPECT_EQ(third.signalLoss, 0);
    EXPECT_EQ(third.hardwareFault, 1);
    EXPECT_EQ(third.totalBitrate, 4194304);
    // Counts the two clients set above; the IP channel connections have a count of their own.
    EXPECT_EQ(third.linkCount, 2);
    EXPECT_EQ(third.ipChannelLinkCount, 2);
    EXPECT_STREQ(third.clients[0].ipv4, "192.0.2.7");
    EXPECT_STREQ(third.clients[1].ipv4, "0.0.0.0");
    EXPECT_STREQ(third.clients[1].ipv6, "2001:db8::7");
    const QDEV_CHANNEL_WORK_STATE& fifth = answer->channels[4];
    EXPECT_EQ(fifth.channel, 5);
    EXPECT_EQ(fifth.recording, 0);
    EXPECT_EQ(fifth.signalLoss, 1);
    // What the device does not have is cleared, however the buffer came.
    EXPECT_EQ(answer->channels[0].channel, 0);
    EXPECT_EQ(answer->channels[511].channel, 0);
    EXPECT_EQ(device->workState().state().queries, 1u);
}

TEST_F(DeviceWorkState, RefusesWhatItCannotAnswer)
{
    ASSERT_TRUE(query());
    condition.size = 0;
    EXPECT_FALSE(QDEV_GetDeviceConfig(login, QDEV_GET_WORK_STATE, 0, &condition, sizeof condition, &status,
                                      answer.get(), sizeof *answer));
    EXPECT_EQ(QDEV_GetLastError(), static_cast<uint32_t>(kInvalidParameter.code));
    // The condition's size is still 0 here, and the output buffer is also declared one byte short.
    EXPECT_FALSE(QDEV_GetDeviceConfig(login, QDEV_GET_WORK_STATE, 0, &condition, sizeof condition, &status,
                                      answer.get(), sizeof *answer - 1));

    device->workState().failWith(kNotSupported);
    EXPECT_FALSE(query());
    EXPECT_EQ(QDEV_GetLastError(), static_cast<uint32_t>(kNotSupported.code));
    // Lifts the refusal, so that the next failure can only come from the device being offline.
    device->workState().failWith({});
    device->setOnline(false);
    EXPECT_FALSE(query());
    EXPECT_EQ(QDEV_GetLastError(), static_cast<uint32_t>(kDeviceOffline.code));
    // Only the first query of this test was answered; the four after it were refused.
    EXPECT_EQ(device->workState().state().queries, 1u) << "refused queries are not counted as asked";
}

} // namespace
