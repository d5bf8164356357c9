/*
 * Sets, removes and streams manual temperature rules on a simulated device with one plain and one
 * thermal channel. The fixture wraps the SDK calls: put() and remove() change the rules of a
 * channel, and open() starts a link that reports them. The link calls Batches::receive, which
 * gathers records into batches under a mutex, while the test waits in Batches::next() for a batch
 * newer than its last change. Refusals are read from the SDK's last error straight after the
 * failed call, before another call can replace it.
 */
#include <Bedrock/ErrorPairs.h>
#include <QuarnNetSDK/ManualThermometry.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <devices/DeviceRegistry.h>
#include <support/Wait.h>

#include <gmock/gmock.h>

#include <cstring>
#include <mutex>

using namespace Bedrock::Error;

namespace {

constexpr int kPlainChannel = 1;
constexpr int kThermalChannel = 2;

/// The batches that a link of manual rules has delivered.
struct Batches {
    // Guards both lists, which the link's callback fills while the test polls them.
    std::mutex mutex;
    std::vector<std::vector<QKIT_MANUAL_THERMOMETRY>> complete;
    std::vector<QKIT_MANUAL_THERMOMETRY> pending;

    static void receive(uint32_t, void* data, uint32_t length, void* user)
    {
        auto& self = *static_cast<Batches*>(user);
        // The copy below reads a whole record, so a call with any other length is dropped.
        if (length != sizeof(QKIT_MANUAL_THERMOMETRY))
            return;
        QKIT_MANUAL_THERMOMETRY record;
        std::memcpy(&record, data, sizeof record);
        const std::lock_guard lock(self.mutex);
        self.pending.push_back(record);
        // Marker 2 closes a batch. Two rules arrive with markers 1 and 2: the first waits in
        // pending, the second completes the pair, and the exchange leaves pending empty for the
        // next batch. A single record carries marker 2 at once.
        if (record.byBatchMarker == 2)
            self.complete.push_back(std::exchange(self.pending, {}));
    }

    /// The next batch that is complete after the call.
    std::vector<QKIT_MANUAL_THERMOMETRY> next()
    {
        // Batches that are already there may show the rules as they were before the last change,
        // so they are skipped by count: with 3 seen, the wait ends once there are 4.
        std::size_t seen = 0;
        {
            const std::lock_guard lock(mutex);
            seen = complete.size();
        }
        // Stays empty if no batch arrives in time; the expectation then fails, but the test goes
        // on.
        std::vector<QKIT_MANUAL_THERMOMETRY> batch;
        EXPECT_TRUE(test::waitUntil([&] {
            const std::lock_guard lock(mutex);
            if (complete.size() <= seen)
                return false;
            // Several batches may have come between two polls; the newest is taken.
            batch = complete.back();
            return true;
        }));
        return batch;
    }
};

class ManualThermometry : public testing::Test {
protected:
    ManualThermometry()
    {
        devices::DeviceSpec spec{"thermal-device", "Thermal device", 0, {{}, {}}};
        spec.channels[1].number = kThermalChannel;
        spec.channels[1].isThermal = true;
        device = registry.add(spec);
        login = registry.login("thermal-device");
    }

    // Returns the link's handle, or -1 on refusal. The link keeps only the address of the batches,
    // so they must live until it is stopped.
    int open(int channel, Batches& batches) const
    {
        QDEV_MANUALTHERM_COND condition{};
        condition.size = sizeof condition;
        condition.channel = channel;
        return QDEV_StartRemoteConfig(login, QDEV_GET_MANUALTHERM_INFO, &condition, sizeof condition, &Batches::receive,
                                      &batches);
    }

    bool put(int channel, QKIT_MANUAL_THERMOMETRY record) const
    {
        // Here the condition is the bare channel number, unlike the sized structure that open()
        // and remove() pass.
        const int32_t condition = channel;
        QDEV_STD_CONFIG block{};
        block.lpCondBuffer = &condition;
        block.dwCondSize = sizeof condition;
        block.lpInBuffer = &record;
        block.dwInSize = sizeof record;
        return QDEV_SetSTDConfig(login, QDEV_SET_MANUALTHERM, &block);
    }

    bool remove(int channel, uint8_t ruleId) const
    {
        QDEV_MANUALTHERM_COND condition{};
        condition.size = sizeof condition;
        condition.channel = channel;
        condition.ruleId = ruleId;
        QDEV_STD_CONFIG block{};
        block.lpCondBuffer = &condition;
        block.dwCondSize = sizeof condition;
        return QDEV_STDControl(login, QDEV_DELETE_MANUALTHERM_RULE, &block);
    }

    // A rule that a thermal channel accepts: its size is filled in and it is switched on. Tests
    // spoil one field of it to provoke a refusal or a removal.
    static QKIT_MANUAL_THERMOMETRY pointRule(uint8_t id, QPointF at)
    {
        QKIT_MANUAL_THERMOMETRY record{};
        record.dwSize = sizeof record;
        record.byRuleID = id;
        record.byEnable = 1;
        record.byRuleType = QKIT_MANUAL_THERMOMETRY::PointRule;
        record.struPoint = {static_cast<float>(at.x()), static_cast<float>(at.y())};
        return record;
    }

    static int lastError() { return static_cast<int>(QDEV_GetLastError()); }

    devices::CDeviceRegistry& registry = *devices::CDeviceRegistry::Instance();
    std::shared_ptr<devices::CDevice> device;
    int login = devices::kNoLogin;
};

TEST_F(ManualThermometry, TheStreamReportsEachRuleWithTheTemperatureOfItsPlace)
{
    Batches batches;
    const int link = open(kThermalChannel, batches);
    ASSERT_GE(link, 0);
    // A channel without rules still sends batches, each with one placeholder record, so an empty
    // list can be told from a silent link.
    const std::vector<QKIT_MANUAL_THERMOMETRY> none = batches.next();
    ASSERT_THAT(none, testing::SizeIs(1));
    EXPECT_EQ(none[0].byRuleID, 0) << "no rule is reported as rule 0";

    ASSERT_TRUE(put(kThermalChannel, pointRule(1, devices::hottestPlace())));
    ASSERT_TRUE(put(kThermalChannel, pointRule(2, devices::coldestPlace())));
    std::vector<QKIT_MANUAL_THERMOMETRY> two = batches.next();
    ASSERT_THAT(two, testing::SizeIs(2));
    EXPECT_EQ(two[0].byBatchMarker, 1);
    EXPECT_EQ(two[1].byBatchMarker, 2);
    EXPECT_EQ(two[1].dwChannel, static_cast<uint32_t>(kThermalChannel));
    EXPECT_GT(two[0].fPointTemperature, 80);
    EXPECT_LT(two[1].fPointTemperature, -5);
    EXPECT_FLOAT_EQ(two[1].struPoint.fX, static_cast<float>(devices::coldestPlace().x()));

    ASSERT_TRUE(remove(kThermalChannel, 1));
    // The rule went with the first call, so removing it again is an invalid parameter.
    EXPECT_FALSE(remove(kThermalChannel, 1));
    EXPECT_EQ(lastError(), kInvalidParameter.code);
    // The place does not matter here: putting a known rule with byEnable 0 deletes it, which
    // leaves the channel with no rules.
    QKIT_MANUAL_THERMOMETRY off = pointRule(2, {});
    off.byEnable = 0;
    ASSERT_TRUE(put(kThermalChannel, off)) << "a rule that is switched off goes";
    EXPECT_EQ(batches.next()[0].byRuleID, 0);

    EXPECT_TRUE(QDEV_StopRemoteConfig(link));
}

TEST_F(ManualThermometry, OnlyAThermalChannelTakesRules)
{
    Batches batches;
    EXPECT_EQ(open(kPlainChannel, batches), -1);
    EXPECT_EQ(lastError(), kNotSupported.code);
    EXPECT_FALSE(put(kPlainChannel, pointRule(1, {0.5, 0.5})));
    EXPECT_EQ(lastError(), kNotSupported.code);
    // The device has only channels 1 and 2, so 7 is unknown, which is a different error from a
    // channel that exists but is not thermal.
    EXPECT_FALSE(remove(7, 1));
    EXPECT_EQ(lastError(), kUnknownChannel.code);

    QKIT_MANUAL_THERMOMETRY unsized = pointRule(1, {0.5, 0.5});
    unsized.dwSize = 0;
    EXPECT_FALSE(put(kThermalChannel, unsized));
    EXPECT_EQ(lastError(), kInvalidParameter.code);

    device->setOnline(false);
    EXPECT_FALSE(put(kThermalChannel, pointRule(1, {0.5, 0.5})));
    EXPECT_EQ(lastError(), kDeviceOffline.code);
    // None of the refused calls may have left a rule behind.
    EXPECT_TRUE(device->features(kThermalChannel)->thermometry.state().manual.empty());
}

TEST_F(ManualThermometry, AFullChannelRefusesAnotherRule)
{
    // kMaxManualRules must stay below 99, so that 99 below is a new id. At 255 the uint8_t counter
    // would wrap to 0 and the loop would never end.
    for (uint8_t id = 1; id <= devices::ThermalRules::kMaxManualRules; ++id)
        ASSERT_TRUE(put(kThermalChannel, pointRule(id, {0.5, 0.5})));
    EXPECT_FALSE(put(kThermalChannel, pointRule(99, {0.5, 0.5})));
    EXPECT_EQ(lastError(), devices::kNoMoreRules.code);
    // Id 3 is already taken, so this replaces a rule instead of adding one, and the limit does not
    // apply.
    EXPECT_TRUE(put(kThermalChannel, pointRule(3, {0.6, 0.6}))) << "a rule that it has may change";
}

} // namespace
