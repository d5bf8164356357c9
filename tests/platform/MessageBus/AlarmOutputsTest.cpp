#include <Bedrock/ErrorPairs.h>
#include <FeatureMatrix/JsonConfigApp.h>
#include <MessageBus/AlarmoutputComm.h>
#include <devices/DeviceRegistry.h>
#include <support/Printers.h>

#include <gmock/gmock.h>

using namespace Bedrock::Error;
using devices::CDeviceRegistry;
using testing::ElementsAre;
using testing::Field;

namespace {

class AlarmOutputs : public testing::Test {
protected:
    AlarmOutputs()
    {
        devices::ChannelSpec channel;
        channel.guid = "channel";
        channel.alarmOutputs = {{{"Siren", false}, {"Strobe", true}}, true, false};
        device = registry.add({"device", "Device", 0, {channel}});
    }
    ~AlarmOutputs() override
    {
        for (const auto& each : registry.all())
            registry.remove(each->spec().guid);
    }

    std::vector<devices::AlarmOutputPort> ports() const { return device->alarmOutputs().state().ports; }

    CDeviceRegistry& registry = *CDeviceRegistry::Instance();
    std::shared_ptr<devices::CDevice> device;
};

TEST_F(AlarmOutputs, AreListedWithTheirStatesAndTheDevicesAddress)
{
    protocol::AlarmOutputInfoData answer;
    ASSERT_TRUE(msgbus::CAlarmoutputComm::requestSingleDeviceAlarmoutput(answer, "device"));
    const auto& list = answer.alarmOutputInfo.alarmOutputParamList;
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0].name, "Siren");
    EXPECT_FALSE(list[0].state);
    EXPECT_EQ(list[1].name, "Strobe");
    EXPECT_TRUE(list[1].state);
    for (const protocol::AlarmOutputParam& output : list) {
        EXPECT_EQ(output.deviceGuid, "device");
        EXPECT_EQ(output.deviceIp, "127.0.0.1");
    }
    EXPECT_NE(list[0].guid, list[1].guid);
    EXPECT_EQ(list[0].guid, ports()[0].guid);
}

TEST_F(AlarmOutputs, OutputsKeepTheirGuidsForTheSameDevice)
{
    const std::string first = ports()[0].guid;
    devices::ChannelSpec channel;
    channel.alarmOutputs = {{{"Siren", false}}, false, false};
    const auto again = registry.add({"device", "Device", 0, {channel}});
    EXPECT_EQ(again->alarmOutputs().state().ports[0].guid, first);
    const auto other = registry.add({"other", "Other", 0, {channel}});
    EXPECT_NE(other->alarmOutputs().state().ports[0].guid, first);
}

// A record built in code has read no keys and fails its own validation; the device still gets what it says.
TEST_F(AlarmOutputs, ASwitchReachesTheOutputThatItsGuidNames)
{
    protocol::AlarmOutputControl control;
    control.enable = true;
    std::string error;
    ASSERT_FALSE(control.validate(error));

    const std::string siren = ports()[0].guid;
    ASSERT_TRUE(msgbus::CAlarmoutputComm::requestControl("device", siren, control));
    EXPECT_THAT(
        device->alarmOutputs().state().requests,
        ElementsAre(testing::AllOf(Field(&devices::AlarmOutputRequest::outputGuid, siren),
                                   Field(&devices::AlarmOutputRequest::body, R"({"enable":true,"alarmOutPort":0})"))));
    EXPECT_TRUE(ports()[0].on);
    EXPECT_TRUE(ports()[1].on);

    control.enable = false;
    ASSERT_TRUE(msgbus::CAlarmoutputComm::requestControl("device", ports()[1].guid, control));
    EXPECT_TRUE(ports()[0].on);
    EXPECT_FALSE(ports()[1].on);
}

TEST_F(AlarmOutputs, ARefusalLeavesTheOutputAndTellsWhy)
{
    protocol::AlarmOutputControl control;
    control.enable = true;
    const std::string siren = ports()[0].guid;
    const struct {
        std::string deviceGuid;
        std::string outputGuid;
        std::function<void()> fault;
        ErrorCode error;
    } cases[] = {
        // Each fault stays for the cases that follow it, and an offline device answers before its features.
        {"device", "no such output", [] {}, kInvalidParameter},
        {"gone", siren, [] {}, kNotLoggedIn},
        {"device", siren, [this] { device->alarmOutputs().failWith(kNotSupported); }, kNotSupported},
        {"device", siren, [this] { device->setOnline(false); }, kDeviceOffline},
    };
    for (const auto& each : cases) {
        each.fault();
        SetLastError(kNoError);
        EXPECT_FALSE(msgbus::CAlarmoutputComm::requestControl(each.deviceGuid, each.outputGuid, control));
        EXPECT_EQ(GetLastError(), each.error);
        EXPECT_FALSE(ports()[0].on);

        protocol::AlarmOutputInfoData answer;
        EXPECT_EQ(msgbus::CAlarmoutputComm::requestSingleDeviceAlarmoutput(answer, each.deviceGuid),
                  each.error == kInvalidParameter);
    }
}

TEST_F(AlarmOutputs, TheAudibleWarningSoundsForTheRoundsAskedFor)
{
    const int login = registry.login("device");
    FeatureMatrix::setAudioAlarmConfig config{std::string()};
    config.action = "start";
    config.alarmTimes = 5;
    uint32_t error = 1;
    ASSERT_TRUE(FeatureMatrix::JsonConfigApp::SetAudioAlarmInfo(config, error, login));
    EXPECT_EQ(error, 0U);
    devices::AlarmSignal warning = device->alarmOutputs().state().audibleWarning;
    EXPECT_TRUE(warning.on);
    EXPECT_EQ(warning.lastAction, "start");
    EXPECT_EQ(warning.lastValue, 5);

    config.action = "stop";
    ASSERT_TRUE(FeatureMatrix::JsonConfigApp::SetAudioAlarmInfo(config, error, login));
    EXPECT_FALSE(device->alarmOutputs().state().audibleWarning.on);

    // This device has no light of its own.
    FeatureMatrix::setLightAlarmConfig light{std::string()};
    light.action = "start";
    SetLastError(kNoError);
    EXPECT_FALSE(FeatureMatrix::JsonConfigApp::SetLightAlarmConfig(light, error, login));
    EXPECT_EQ(GetLastError(), kNotSupported);
    EXPECT_EQ(error, uint32_t(kNotSupported.code));
    EXPECT_FALSE(device->alarmOutputs().state().light.on);
}

TEST(AlarmSignalConfig, ReadsWhatItsTextGives)
{
    const FeatureMatrix::setAudioAlarmConfig empty{std::string()};
    EXPECT_EQ(empty.action, "");
    EXPECT_EQ(empty.alarmTimes, 0);
    const FeatureMatrix::setAudioAlarmConfig given{R"({"action":"start","audioID":2,"alarmTimes":5})"};
    EXPECT_EQ(given.action, "start");
    EXPECT_EQ(given.audioID, 2);
    EXPECT_EQ(given.alarmTimes, 5);
    const FeatureMatrix::setLightAlarmConfig broken{"{"};
    EXPECT_EQ(broken.lightMode, 0);
}

} // namespace
