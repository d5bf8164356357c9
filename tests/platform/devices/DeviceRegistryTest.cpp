/*
 * Follows login numbers through the registry: a login succeeds while the device is online and
 * without a fault, and otherwise yields kNoLogin with the reason in GetLastError(). Replacing or
 * removing a device takes it offline and ends its login.
 */
#include <Bedrock/ErrorPairs.h>
#include <devices/DeviceRegistry.h>
#include <support/Printers.h>

#include <gmock/gmock.h>

using namespace Bedrock::Error;
using namespace devices;

namespace {

TEST(DeviceRegistry, LogsInOnlyWhileTheDeviceAnswers)
{
    CDeviceRegistry registry;
    const auto device = registry.add({"gate", "Gate", 0, {{}}});
    const int login = registry.login("gate");
    EXPECT_EQ(registry.findByLogin(login), device);

    device->failWith(kWrongPassword);
    EXPECT_EQ(registry.login("gate"), kNoLogin);
    EXPECT_EQ(GetLastError(), kWrongPassword);

    // The password fault is still set, so this also shows that being offline is reported ahead of
    // it.
    device->setOnline(false);
    EXPECT_EQ(registry.login("gate"), kNoLogin);
    EXPECT_EQ(GetLastError(), kDeviceOffline);

    device->setOnline(true);
    device->failWith({});
    // The first number comes back, so the failed attempts in between did not replace it.
    EXPECT_EQ(registry.login("gate"), login);
}

TEST(DeviceRegistry, AReplacedOrRemovedDeviceGoesOfflineAndLosesItsLogin)
{
    CDeviceRegistry registry;
    const auto first = registry.add({"gate", "Old", 0, {}});
    const int firstLogin = registry.login("gate");
    const auto second = registry.add({"gate", "New", 0, {}});

    EXPECT_FALSE(first->isOnline());
    EXPECT_EQ(registry.findByLogin(firstLogin), nullptr);
    EXPECT_THAT(registry.all(), testing::ElementsAre(second));

    registry.remove("gate");
    EXPECT_FALSE(second->isOnline());
    EXPECT_EQ(registry.find("gate"), nullptr);
    EXPECT_EQ(registry.login("gate"), kNoLogin);
}

} // namespace
