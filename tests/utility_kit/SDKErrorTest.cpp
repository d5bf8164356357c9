/*
 * Lets a device fail with chosen errors and checks which module and code getLastSDKError reports.
 * A known model code comes back unchanged, an unknown one under the general device module. The log
 * is to name the SDK call only on request.
 */
#include <Bedrock/ErrorPairs.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <devices/DeviceRegistry.h>
#include <support/Environment.h>
#include <support/Printers.h>
#include <utility_kit/SDKError.h>

#include <gtest/gtest.h>

using namespace Bedrock::Error;

namespace {

TEST(SDKError, NamesAFailureByItsModelCodeOnlyWhenThatIsKnown)
{
    auto* registry = devices::CDeviceRegistry::Instance();
    const auto device = registry->add({"device", "Device", 0, {devices::ChannelSpec()}});
    const int login = registry->login("device");
    // The fault is set first, then a call has to fail with it, and only then is there an error to
    // read back.
    const auto pairAfter = [&](ErrorCode fault, bool log) {
        device->failWith(fault);
        QDEV_AUDIO_VOLUME volume{};
        EXPECT_FALSE(QDEV_GetDVRConfig(login, QDEV_GET_AUDIO_IN_VOLUME, 1, &volume, sizeof volume));
        ErrorCode pair;
        utility_kit::getLastSDKError(pair.module, pair.code, log);
        return pair;
    };

    EXPECT_EQ(pairAfter(kDeviceOffline, false), kDeviceOffline);
    for (const int known : {0x100001, 0x500030, 0x1400009})
        EXPECT_EQ(pairAfter({kDeviceModelModule, known}, false), (ErrorCode{kDeviceModelModule, known}));
    // Each is the direct neighbour of a known code above, such as 0x500031 after 0x500030. Only
    // the module is compared.
    for (const int unknown : {0x100000, 0x500031, 0x140000A})
        EXPECT_EQ(pairAfter({kDeviceModelModule, unknown}, false).module, kDeviceModule);
    // Has to precede the logging call below, whose line would make it fail.
    EXPECT_FALSE(test::logText().contains("QDEV_GetLastError"));

    pairAfter(kDeviceOffline, true);
    EXPECT_TRUE(test::logText().contains("QDEV_GetLastError: [7]"));
}

} // namespace
