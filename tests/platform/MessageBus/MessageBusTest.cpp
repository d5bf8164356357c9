#include <Bedrock/ErrorPairs.h>
#include <MessageBus/GetAllDeviceInfo.h>
#include <MessageBus/GetChannelInfoComm.h>
#include <devices/DeviceRegistry.h>
#include <support/Printers.h>

#include <gmock/gmock.h>

using namespace Bedrock::Error;
using devices::CDeviceRegistry;

namespace {

// The registry belongs to the process, so each test leaves it as empty as it found it.
class MessageBus : public testing::Test {
protected:
    ~MessageBus() override
    {
        for (const auto& device : registry.all())
            registry.remove(device->spec().guid);
    }

    CDeviceRegistry& registry = *CDeviceRegistry::Instance();
};

TEST_F(MessageBus, TellsAnOfflineChannelFromOneThatIsGone)
{
    devices::ChannelSpec channel;
    channel.guid = "channel";
    channel.name = "Gate";
    registry.add({"device", "Device", 0, {channel}})->setOnline(false);

    protocol::ChannelInfoData answer;
    ASSERT_TRUE(msgbus::CGetChannelInfoComm::request(answer, "device", "channel"));
    EXPECT_EQ(answer.channelInfo.name, "Gate");
    EXPECT_FALSE(answer.channelInfo.online);

    for (const auto& [device, element] : {std::pair{"device", "other"}, {"other", "channel"}}) {
        SetLastError(kNoError);
        EXPECT_FALSE(msgbus::CGetChannelInfoComm::request(answer, device, element));
        EXPECT_EQ(GetLastError(), kChannelRemoved);
    }
}

TEST_F(MessageBus, ListsTheDevicesOfTheWantedCategories)
{
    registry.add({"camera", "Camera", 0, {}});
    registry.add({"door", "Door", 19, {}});

    protocol::DeviceResponseListData answer;
    protocol::DeviceQueryCondition condition;
    ASSERT_TRUE(msgbus::CGetAllDeviceInfo::request(answer, condition));
    EXPECT_EQ(answer.deviceResponseList.size(), 2U);

    condition.deviceCategoryFilterList = {102, 19};
    ASSERT_TRUE(msgbus::CGetAllDeviceInfo::request(answer, condition));
    EXPECT_THAT(answer.deviceResponseList,
                testing::ElementsAre(testing::Field(&protocol::DeviceResponse::guid, "door")));
}

} // namespace
