#include <Bedrock/ErrorPairs.h>
#include <FeatureMatrix/ConfigCapXML.h>
#include <MessageBus/OrbiskCMSComm.h>
#include <devices/DeviceRegistry.h>
#include <support/Printers.h>

#include <gmock/gmock.h>

using namespace Bedrock::Error;
using devices::CDeviceRegistry;

namespace {

class ChannelStatus : public testing::Test {
protected:
    ChannelStatus()
    {
        devices::DeviceSpec spec{"recorder", "Recorder", 0, {{}, {}}};
        spec.channels[0].name = "Gate";
        spec.channels[1].number = 2;
        spec.channels[1].name = "Dock";
        recorder = registry.add(spec);
        recorder->workState().adjust([](devices::WorkState& state) {
            state.channels[2].recording = false;
            state.channels[2].channelBitrate = 512000;
            state.channels[2].clients = {{}, {}, {}};
            state.channels[2].batteryPercentage = 55;
        });
    }

    ~ChannelStatus() override { registry.remove("recorder"); }

    CDeviceRegistry& registry = *CDeviceRegistry::Instance();
    std::shared_ptr<devices::CDevice> recorder;
};

TEST_F(ChannelStatus, ThePlatformListsEveryChannelOfTheDevice)
{
    protocol::ChanStatusList list;
    list.ChanStatus.resize(4);
    ASSERT_TRUE(msgbus::COrbiskCMSComm::request(list, "recorder"));
    ASSERT_EQ(list.ChanStatus.size(), 2u);
    EXPECT_EQ(list.ChanStatus[0].chanNo, 1);
    EXPECT_TRUE(list.ChanStatus[0].record) << "a simulated channel's recorder records";
    const protocol::ChanStatus& dock = list.ChanStatus[1];
    EXPECT_EQ(dock.chanNo, 2);
    EXPECT_EQ(dock.strName, "Dock");
    EXPECT_FALSE(dock.record);
    EXPECT_EQ(dock.linkNum, 3);
    EXPECT_EQ(dock.bitRate, 512000);

    recorder->setOnline(false);
    EXPECT_FALSE(msgbus::COrbiskCMSComm::request(list, "recorder"));
    EXPECT_EQ(GetLastError(), kDeviceOffline);
    EXPECT_FALSE(msgbus::COrbiskCMSComm::request(list, "nobody"));
}

TEST_F(ChannelStatus, TheChannelDocumentTellsTheBattery)
{
    const int login = registry.login("recorder");
    struct Case {
        int channel;
        bool read;
        int battery;
    };
    for (const Case& row : {Case{2, true, 55}, Case{1, true, FeatureMatrix::ChannelsStatus::kNoBattery},
                            Case{7, false, FeatureMatrix::ChannelsStatus::kNoBattery}}) {
        SCOPED_TRACE(row.channel);
        FeatureMatrix::ChannelsStatus status{std::string()};
        ErrorCode error;
        EXPECT_EQ(FeatureMatrix::ConfigCapXML::GetSingleChannelStatus(status, error, login, row.channel), row.read);
        EXPECT_EQ(status.batteryPercentage, row.battery);
        EXPECT_EQ(error == kNoError, row.read);
    }
}

} // namespace
