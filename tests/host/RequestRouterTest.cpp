#include <app/RequestRouter.h>

#include <Bedrock/ErrorPairs.h>
#include <JSONStruct/Devices/TimeSyncMessages.h>
#include <support/Site.h>

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using namespace testing;

TEST(RequestRouter, SynchronisesClocksAndAnswersForEachDevice)
{
    const test::Site site;
    const host::CRequestRouter router;
    site.device("Gate").clock().adjust([](devices::Clock& clock) { clock.offset = 1h; });
    site.device("Dock").failWith(Bedrock::Error::kWrongPassword);

    protocol::DeviceList request;
    request.guidList = {site.camera("Gate").getDeviceGUID(), site.camera("Dock").getDeviceGUID(), "unknown"};
    protocol::DeviceResultListData response;
    WatchDeckPlugin::HostRequests::kSyncTimes.send(router.callback(), &request, &response);

    const auto code = [](const char* text) { return Field(&protocol::DeviceResult::code, text); };
    EXPECT_THAT(response.deviceResultList, ElementsAre(code("17-0"), code("50-1"), code("50-7")));
    EXPECT_EQ(site.device("Gate").clock().state().offset, 0s);
}

} // namespace
