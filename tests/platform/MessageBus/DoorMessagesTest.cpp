#include <Bedrock/ErrorPairs.h>
#include <FeatureMatrix/Intercom.h>
#include <JSONStruct/JSONItem.h>
#include <MessageBus/DialLogComm.h>
#include <MessageBus/DoorControlComm.h>
#include <MessageBus/OrbiskCMSComm.h>
#include <devices/DeviceRegistry.h>
#include <support/Printers.h>

#include <gmock/gmock.h>

using namespace Bedrock::Error;
using devices::CDeviceRegistry;
using devices::DoorState;

namespace {

class DoorMessages : public testing::Test {
protected:
    DoorMessages()
    {
        access = registry.add({"access", "Access Control", devices::kAccessControlCategory, {}});
        access->doors().adjust([](devices::Doors& doors) {
            doors.accessPoints = {{"front", "Front Door"}, {"side", "Side Door"}};
        });
        devices::ChannelSpec camera;
        camera.guid = "station-camera";
        camera.name = "Door Station";
        station = registry.add({"station", "Door Station", 15, {camera}});
        devices::prepareDoorStation(station->doors());
    }

    ~DoorMessages() override
    {
        for (const auto& device : registry.all())
            registry.remove(device->spec().guid);
    }

    static protocol::DoorControl command(const char* cmd, std::vector<std::string> guids)
    {
        protocol::DoorControl request;
        request.cmd = cmd;
        request.guidList = std::move(guids);
        return request;
    }

    static std::vector<std::string> codesOf(const protocol::DoorControlRspData& answer)
    {
        std::vector<std::string> codes;
        for (const auto& result : answer.doorControlRsp.doorControlResultList)
            codes.push_back(result.guid + ' ' + result.code);
        return codes;
    }

    static protocol::ResourceControl lock(int number, const char* command)
    {
        protocol::ResourceControl request;
        request.resourceNo = number;
        request.command = command;
        return request;
    }

    CDeviceRegistry& registry = *CDeviceRegistry::Instance();
    std::shared_ptr<devices::CDevice> access;
    std::shared_ptr<devices::CDevice> station;
};

TEST_F(DoorMessages, TheDeviceGetsTheCommandAsItIsBuiltAndTheDoorStaysOpen)
{
    const protocol::DoorControl request = command("OPEN", {"front"});
    std::string ignored;
    ASSERT_FALSE(request.validate(ignored)) << "a record built in code lacks its present keys";

    protocol::DoorControlRspData answer;
    ASSERT_TRUE(msgbus::CDoorControlComm::request(answer, request, "access"));
    EXPECT_THAT(codesOf(answer), testing::ElementsAre("front 17-0"));

    const devices::Doors doors = access->doors().state();
    ASSERT_EQ(doors.doorRequests.size(), 1U);
    const protocol::JSONTree received = protocol::parseJSON(doors.doorRequests.front());
    protocol::DoorControl seen;
    seen.fromJSON(received.get());
    EXPECT_EQ(seen.cmd, "OPEN");
    EXPECT_THAT(seen.guidList, testing::ElementsAre("front"));
    EXPECT_EQ(doors.accessPoints[0].state, DoorState::Open);
    EXPECT_EQ(doors.accessPoints[1].state, DoorState::Closed);

    ASSERT_TRUE(msgbus::CDoorControlComm::request(answer, command("ALWAYSCLOSE", {"front", "side"}), "access"));
    EXPECT_EQ(access->doors().state().accessPoints[1].state, DoorState::AlwaysClosed);
}

TEST_F(DoorMessages, EachDoorReportsWhatCameOfIt)
{
    const struct {
        const char* what;
        std::function<void()> arrange;
        const char* cmd;
        std::vector<std::string> codes;
    } cases[] = {
        {"an unknown door", [] {}, "OPEN", {"front 17-0", "gone 2-202"}},
        {"an unknown command", [] {}, "LIFT", {"front 50-17", "gone 50-17"}},
        {"a code of the device's own",
         [this] { access->doors().adjust([](devices::Doors& doors) { doors.resultCode = "17-03"; }); },
         "CLOSE",
         {"front 17-03", "gone 17-03"}},
        {"an offline device", [this] { access->setOnline(false); }, "OPEN", {"front 50-7", "gone 50-7"}},
    };
    for (const auto& row : cases) {
        row.arrange();
        protocol::DoorControlRspData answer;
        EXPECT_TRUE(msgbus::CDoorControlComm::request(answer, command(row.cmd, {"front", "gone"}), "access"));
        EXPECT_EQ(codesOf(answer), row.codes) << row.what;
    }
}

TEST_F(DoorMessages, ASilentOrUnknownDeviceGivesNoResultAndAReason)
{
    protocol::DoorControlRspData answer;
    answer.doorControlRsp.doorControlResultList.emplace_back();
    EXPECT_FALSE(msgbus::CDoorControlComm::request(answer, command("OPEN", {"front"}), "nowhere"));
    EXPECT_EQ(GetLastError(), kCameraNotFound);
    EXPECT_TRUE(answer.doorControlRsp.doorControlResultList.empty());

    access->doors().adjust([](devices::Doors& doors) { doors.silent = true; });
    EXPECT_FALSE(msgbus::CDoorControlComm::request(answer, command("OPEN", {"front"}), "access"));
    EXPECT_EQ(GetLastError(), kStreamTimedOut);
    EXPECT_TRUE(answer.doorControlRsp.doorControlResultList.empty());
    EXPECT_EQ(access->doors().state().accessPoints[0].state, DoorState::Closed);
}

TEST_F(DoorMessages, TheGatewaySwitchesTheLocksThatAreOnline)
{
    ASSERT_TRUE(msgbus::DialLogComm::resourceControlGateway(lock(1, "ALWAYSOPEN"), "station"));
    EXPECT_EQ(station->doors().state().locks[1].state, DoorState::AlwaysOpen);
    ASSERT_TRUE(msgbus::DialLogComm::orbiskNorvoControlGateway(lock(0, "OPEN"), "station"));
    EXPECT_EQ(station->doors().state().locks[0].state, DoorState::Open);
    EXPECT_EQ(station->doors().state().lockRequests.size(), 2U);

    station->doors().adjust([](devices::Doors& doors) { doors.locks[1].status = "offline"; });
    EXPECT_FALSE(msgbus::DialLogComm::resourceControlGateway(lock(1, "CLOSE"), "station"));
    EXPECT_EQ(GetLastError(), kDeviceOffline);
    EXPECT_FALSE(msgbus::DialLogComm::resourceControlGateway(lock(2, "OPEN"), "station"));
    EXPECT_EQ(station->doors().state().locks[1].state, DoorState::AlwaysOpen);

    protocol::RemoteControlDoor capability;
    ASSERT_TRUE(msgbus::DialLogComm::getNorvoControlGatewayCap(capability, "station"));
    EXPECT_EQ(capability.cmd.opt, "open,close,alwaysOpen,resume");
    EXPECT_FALSE(msgbus::DialLogComm::getNorvoControlGatewayCap(capability, "access"));
}

TEST_F(DoorMessages, TheStationReportsItsLocksAndDoorStates)
{
    const int login = registry.login("station");
    int error = 0;
    FeatureMatrix::IntercomDeviceWorkStatus status{std::string()};
    ASSERT_TRUE(FeatureMatrix::IntercomDeviceWorkStatus::GetIntercomDeviceWorkStatus(status, error, login, 0));
    EXPECT_THAT(status.lockStatus, testing::ElementsAre("online", "online"));

    FeatureMatrix::IntercomDeviceIpViewAbility ipView{std::string()};
    ASSERT_TRUE(FeatureMatrix::IntercomDeviceIpViewAbility::GetIntercomDeviceIpViewAbility(ipView, error, login, 0));
    EXPECT_THAT(ipView.doorStates, testing::ElementsAre("open", "close", "alwaysOpen", "resume"));

    FeatureMatrix::IntercomDeviceWorkStatusAbility ability{std::string()};
    station->doors().adjust([](devices::Doors& doors) { doors.reportsLockStatus = true; });
    ASSERT_TRUE(
        FeatureMatrix::IntercomDeviceWorkStatusAbility::GetIntercomDeviceWorkStatusAbility(ability, error, login, 0));
    EXPECT_NE(ability.lockStatus, 0);

    // A device without locks is no door station.
    EXPECT_FALSE(FeatureMatrix::IntercomDeviceWorkStatus::GetIntercomDeviceWorkStatus(status, error,
                                                                                      registry.login("access"), 0));
    EXPECT_EQ(error, kNotSupported.code);
}

TEST_F(DoorMessages, ThePlatformListsTheChannelsOfADevice)
{
    protocol::ChanStatusList answer;
    ASSERT_TRUE(msgbus::COrbiskCMSComm::request(answer, "station"));
    ASSERT_EQ(answer.ChanStatus.size(), 1U);
    EXPECT_EQ(answer.ChanStatus[0].strName, "Door Station");
    EXPECT_TRUE(answer.ChanStatus[0].online);

    station->setOnline(false);
    EXPECT_FALSE(msgbus::COrbiskCMSComm::request(answer, "station"));
    EXPECT_EQ(GetLastError(), kDeviceOffline);
    EXPECT_TRUE(answer.ChanStatus.empty());
}

} // namespace
