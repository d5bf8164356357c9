#include <Bedrock/ErrorPairs.h>
#include <FeatureMatrix/IoTGateway.h>
#include <MessageBus/DataStatisticsComm.h>
#include <devices/Device.h>
#include <devices/DeviceRegistry.h>
#include <support/Printers.h>

#include <gmock/gmock.h>

using namespace Bedrock::Error;
using devices::CDeviceRegistry;
using devices::IoTSensor;
using testing::ElementsAre;

namespace {

constexpr char kSearch[] = "POST /Norvo/IoTGateway/SensorDetaiMgr/SearchSensorDetailInfo?format=json\r\n";
constexpr char kPushPull[] = "PUT /Norvo/IoTGateway/PushPullSense/PushPullControlParams?format=json&childDevID=";

class NorvoRequest : public testing::Test {
protected:
    NorvoRequest()
    {
        devices::ChannelSpec channel;
        channel.guid = "camera";
        channel.isIoTGateway = true;
        gateway = registry.add({"gateway", "Gateway", 0, {channel}});
    }
    ~NorvoRequest() override
    {
        for (const auto& device : registry.all())
            registry.remove(device->spec().guid);
    }

    bool send(const std::string& line, const std::string& body, std::string* reply = nullptr)
    {
        protocol::NorvoPassThroughReq request;
        request.requestUrl = line;
        request.inBuffer = body;
        protocol::NorvoPassThroughRspData answer;
        const bool sent = msgbus::CDataStatisticsComm::norvoRequest("gateway", answer, request);
        if (reply)
            *reply = answer.norvoPassThroughRsp.outBuffer;
        return sent;
    }

    FeatureMatrix::SensorDetailsInfoRes search()
    {
        FeatureMatrix::SensorDetailsInfoRes sensors;
        std::string reply;
        EXPECT_TRUE(send(kSearch, sensors.Make(), &reply));
        EXPECT_TRUE(sensors.Parse(reply));
        return sensors;
    }

    void setSensors(std::vector<IoTSensor> sensors)
    {
        gateway->iotSensors().adjust([&](devices::IoTSensors& state) { state.sensors = std::move(sensors); });
    }

    CDeviceRegistry& registry = *CDeviceRegistry::Instance();
    std::shared_ptr<devices::CDevice> gateway;
};

TEST_F(NorvoRequest, ListsTheGatewaysSensorsAndPullsOne)
{
    setSensors({{"s1", "Barrier", 0, false}, {"s2", "", 1, true}});

    const FeatureMatrix::SensorDetailsInfoRes before = search();
    EXPECT_THAT(before.childDevIDs, ElementsAre("s1", "s2"));
    EXPECT_THAT(before.names, ElementsAre("Barrier", ""));
    EXPECT_THAT(before.offline, ElementsAre(false, true));
    EXPECT_THAT(before.statuses, ElementsAre(0U, 1U));
    EXPECT_EQ(before.total, 2);
    EXPECT_EQ(before.position, 2);

    FeatureMatrix::PushPullControlParams pull;
    pull.control = FeatureMatrix::PushPullControlParams::Pull;
    ASSERT_TRUE(send(std::string(kPushPull) + "s1\r\n", pull.Make()));
    EXPECT_THAT(search().statuses, ElementsAre(1U, 1U));

    // An offline sensor cannot be moved.
    SetLastError(kNoError);
    EXPECT_FALSE(send(std::string(kPushPull) + "s2\r\n", pull.Make()));
    EXPECT_EQ(GetLastError(), kInvalidParameter);
}

TEST_F(NorvoRequest, ReadsPercentEncodedSensorIdsAndRefusesWhatWouldChangeTheRequest)
{
    setSensors({{"a b&c#d\r\n", "", 0, false}, {"s1", "", 0, false}});
    FeatureMatrix::PushPullControlParams pull;
    pull.control = FeatureMatrix::PushPullControlParams::Pull;

    struct Case {
        const char* id;
        bool accepted;
    };
    for (const Case& c : {Case{"a%20b%26c%23d%0D%0A", true}, Case{"s1&childDevID=a", false},
                          Case{"s1\r\nPUT /other", false}, Case{"s1 HTTP/1.1", false}, Case{"s1%2", false}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(send(std::string(kPushPull) + c.id + "\r\n", pull.Make()), c.accepted);
    }
    EXPECT_THAT(search().statuses, ElementsAre(1U, 0U));
}

TEST_F(NorvoRequest, IsRefusedByACameraWithoutSensorsAndByAnUnknownDevice)
{
    setSensors({});
    SetLastError(kNoError);
    EXPECT_FALSE(send(kSearch, "{}"));
    EXPECT_EQ(GetLastError(), kNotSupported);

    protocol::NorvoPassThroughRspData answer;
    EXPECT_FALSE(msgbus::CDataStatisticsComm::norvoRequest("nobody", answer, {}));
    EXPECT_EQ(GetLastError(), kNotLoggedIn);

    gateway->setOnline(false);
    setSensors(devices::demonstrationSensors());
    EXPECT_FALSE(send(kSearch, "{}"));
    EXPECT_EQ(GetLastError(), kDeviceOffline);
}

TEST(SensorDetailsInfoRes, AppendsEachPageAndKeepsTheListsParallelWhereTheReplyAllows)
{
    FeatureMatrix::SensorDetailsInfoRes sensors;
    ASSERT_TRUE(sensors.Parse(R"({"SensorSearchResult":{"totalMatches":3,"position":2,"pageSize":2,
        "SensorList":[{"childDevID":"a","name":"A","offline":false,"status":1},{"childDevID":"b"}]}})"));
    ASSERT_TRUE(sensors.Parse(R"({"SensorSearchResult":{"totalMatches":3,"position":3,"pageSize":100,
        "SensorList":[{"childDevID":"c","offline":true,"status":0}]}})"));
    EXPECT_THAT(sensors.childDevIDs, ElementsAre("a", "b", "c"));
    EXPECT_THAT(sensors.offline, ElementsAre(false, false, true));
    EXPECT_EQ(sensors.position, 3);
    EXPECT_EQ(sensors.pageSize, 100);

    EXPECT_FALSE(sensors.Parse("<html>"));
    EXPECT_EQ(sensors.childDevIDs.size(), 3U);
}

} // namespace
