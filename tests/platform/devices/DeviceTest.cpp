/*
 * Exercises the faults, state and streams of a simulated device, feature by feature. A request is
 * refused first for the device being offline, then for the device's own fault, then for the fault
 * of the feature it uses. Two tests walk one table of features, so the same rule is checked on
 * volumes, clock and the streams of both channels. The rest cover state after failed requests,
 * dropped streams, concurrent changes and memory use over many status requests.
 */
#include <Bedrock/ErrorPairs.h>
#include <devices/Device.h>
#include <devices/IPSpeaker.h>
#include <devices/SimulatedStream.h>
#include <media/ErrorPair.h>
#include <ovixzentor/StreamKinds.h>
#include <support/Footprint.h>
#include <support/Printers.h>

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

using namespace Bedrock::Error;
using namespace devices;
using namespace std::chrono_literals;

namespace {

DeviceSpec twoChannels()
{
    ChannelSpec first;
    first.number = 1;
    ChannelSpec second = first;
    second.number = 2;
    return {"gate", "Gate", 0, {first, second}};
}

/// What the device answers when a stream of the channel is opened.
Refusal openStream(const std::shared_ptr<CDevice>& device, int channel)
{
    CSimulatedStream stream(device, channel, ovixzentor::Stream::SubStream);
    media::SourceFormat format;
    const std::error_code error = stream.open(format, media::Interrupt());
    if (!error)
        return {};
    // The stream reports a std::error_code while the tests compare refusals, so the code is
    // matched against the converted form of each refusal expected here.
    for (const ErrorCode known : {kDeviceOffline, kWrongPassword, kModelNotSupported, kUnknownChannel})
        if (error == media::fromErrorPair(known))
            return known;
    // An error outside the list marks the test as failed at once; the value returned after it
    // merely lets the caller go on.
    ADD_FAILURE() << error.message();
    return kNotSupported;
}

/// One request to each feature, and the handle that makes that feature fail.
struct FeatureRow {
    const char* name;
    std::function<void(CDevice&, Refusal)> failWith;
    std::function<Refusal(const std::shared_ptr<CDevice>&)> request;
};

// A row added here takes part in both table-driven tests. Each request must succeed on a fresh
// device, so that a refusal can come only from a fault that the test has set.
const FeatureRow kFeatures[] = {
    {"volumes", [](CDevice& d, Refusal e) { d.volumes().failWith(e); },
     [](const auto& d) {
         return d->volumes().change([](Volumes& v) {
             v.input = 3;
             return Refusal();
         });
     }},
    {"clock", [](CDevice& d, Refusal e) { d.clock().failWith(e); },
     [](const auto& d) { return d->synchroniseClock(); }},
    {"streams of channel 1", [](CDevice& d, Refusal e) { d.features(1)->streams.failWith(e); },
     [](const auto& d) { return openStream(d, 1); }},
    {"streams of channel 2", [](CDevice& d, Refusal e) { d.features(2)->streams.failWith(e); },
     [](const auto& d) { return openStream(d, 2); }},
};

TEST(DeviceFeatures, AFaultOfOneFeatureFailsThatFeatureOnly)
{
    for (const FeatureRow& faulty : kFeatures) {
        // A fresh device for each row keeps the changes made by earlier requests out of the next
        // round.
        const auto device = std::make_shared<CDevice>(twoChannels());
        faulty.failWith(*device, kModelNotSupported);
        for (const FeatureRow& feature : kFeatures) {
            // Rows are told apart by address, which works because both loops take references into
            // the same array. Four faulty rows against four requests give 16 checks, of which four
            // expect the refusal.
            const Refusal expected = &feature == &faulty ? Refusal(kModelNotSupported) : Refusal();
            EXPECT_EQ(feature.request(device), expected) << feature.name << " while " << faulty.name << " fails";
        }
        faulty.failWith(*device, {});
        EXPECT_EQ(faulty.request(device), Refusal()) << faulty.name << " once it fails no longer";
    }
}

TEST(DeviceFeatures, TheDevicesOwnFaultComesBeforeEveryFeature)
{
    const auto device = std::make_shared<CDevice>(twoChannels());
    // Each feature gets a fault that differs from the device's, so the code that comes back tells
    // which of the two was consulted first.
    for (const FeatureRow& feature : kFeatures)
        feature.failWith(*device, kModelNotSupported);

    device->failWith(kWrongPassword);
    for (const FeatureRow& feature : kFeatures)
        EXPECT_EQ(feature.request(device), kWrongPassword) << feature.name;
    // The password fault stays set, so kDeviceOffline here has to win over both the device's fault
    // and the features' faults.
    device->setOnline(false);
    for (const FeatureRow& feature : kFeatures)
        EXPECT_EQ(feature.request(device), kDeviceOffline) << feature.name;
}

TEST(DeviceFeatures, AFailedRequestChangesNothingAndAReadSeesWhatARequestSet)
{
    const auto device = std::make_shared<CDevice>(twoChannels());
    device->clock().adjust([](Clock& clock) { clock.offset = 1h; });
    device->clock().failWith(kModelNotSupported);
    EXPECT_EQ(device->synchroniseClock(), kModelNotSupported);
    Clock clock;
    EXPECT_EQ(device->clock().fetch(clock), kModelNotSupported);
    // state() answers in spite of the fault that makes fetch() fail, which lets the test see that
    // the refused synchronisation left the hour's offset in place.
    EXPECT_EQ(device->clock().state().offset, 1h);

    device->clock().failWith({});
    EXPECT_EQ(device->synchroniseClock(), Refusal());
    EXPECT_EQ(device->clock().fetch(clock), Refusal());
    // A successful synchronisation brings the offset from one hour to zero, and fetch() copies
    // that into the caller's clock.
    EXPECT_EQ(clock.offset, 0s);
}

TEST(DeviceFeatures, ACameraThatIsOnlyAStreamAddressStreamsButTakesNoRequest)
{
    ChannelSpec real;
    real.mainAddress = "rtsp://192.0.2.10/1";
    CDevice device({"real", "Real", 0, {real}});
    Volumes volumes;
    EXPECT_EQ(device.volumes().fetch(volumes), kNotSupported);
    EXPECT_EQ(device.synchroniseClock(), kNotSupported);
    // The device itself reports no fault, so the two refusals above come from what this kind of
    // camera offers and not from its condition.
    EXPECT_EQ(device.fault(), Refusal());
}

TEST(DeviceFeatures, DroppingTheStreamsOfOneChannelEndsOnlyThose)
{
    const auto device = std::make_shared<CDevice>(twoChannels());
    const media::Interrupt interrupt;
    media::SourceFormat format;
    CSimulatedStream first(device, 1, ovixzentor::Stream::SubStream);
    CSimulatedStream second(device, 2, ovixzentor::Stream::SubStream);
    ASSERT_FALSE(first.open(format, interrupt));
    ASSERT_FALSE(second.open(format, interrupt));

    device->features(1)->dropStreams();
    media::Packet packet;
    EXPECT_EQ(first.read(packet, interrupt), media::Error::StreamLost);
    EXPECT_FALSE(second.read(packet, interrupt));

    // The first stream has to be opened again after its loss, while the second is still open from
    // before. Both are therefore running when the whole device drops its streams.
    ASSERT_FALSE(first.open(format, interrupt));
    device->dropStreams();
    EXPECT_EQ(first.read(packet, interrupt), media::Error::StreamLost);
    EXPECT_EQ(second.read(packet, interrupt), media::Error::StreamLost);
}

TEST(DeviceFeatures, ConcurrentRequestsLoseNoChangeWhileOtherFeaturesFailAndStreamsDrop)
{
    constexpr int kChangers = 4;
    constexpr int kChangesEach = 500;
    const auto device = std::make_shared<CDevice>(twoChannels());
    std::atomic<bool> changing = true;

    std::vector<std::thread> threads;
    threads.emplace_back([&] {
        // The fault is switched on and off for as long as the changers run. It touches volumes and
        // channel 1 but not the clock, whose changes must all succeed.
        for (bool fail = true; changing; fail = !fail) {
            device->volumes().failWith(fail ? Refusal(kModelNotSupported) : Refusal());
            device->features(1)->streams.failWith(fail ? Refusal(kModelNotSupported) : Refusal());
            device->dropStreams();
        }
    });
    threads.emplace_back([&] {
        Volumes volumes;
        while (changing) {
            (void)device->volumes().fetch(volumes);
            (void)device->features(2)->streams.state();
            (void)device->clock().state();
        }
    });
    const auto tick = [](Clock& clock) {
        ++clock.offset;
        return Refusal();
    };
    std::vector<std::thread> changers;
    for (int i = 0; i < kChangers; ++i) {
        changers.emplace_back([&] {
            for (int change = 0; change < kChangesEach; ++change)
                EXPECT_EQ(device->clock().change(tick), Refusal());
        });
    }
    // The order matters: the two background threads loop until the flag is cleared, so joining
    // them before that would wait forever, and clearing it earlier would take the disturbance away
    // from the changers.
    for (std::thread& changer : changers)
        changer.join();
    changing = false;
    for (std::thread& thread : threads)
        thread.join();

    // Four threads with 500 changes of one second each make 2000 seconds; two changes that
    // overwrote each other would leave less.
    EXPECT_EQ(device->clock().state().offset, std::chrono::seconds(kChangers * kChangesEach));
}

// A broadcast asks its speakers how they are for as long as it lasts, and one may last all day.
TEST(Speakers, AskedForTheirStatusAllDayHoldNoMoreThanBefore)
{
    constexpr size_t kRequests = 20'000;
    ChannelSpec channel;
    channel.isSpeaker = true;
    channel.speakerId = "1";
    const auto speaker = std::make_shared<CDevice>(DeviceSpec{"column", "Column", 0, {channel}});
    std::string reply;
    // This call comes before the footprint is taken, so memory set up on first use does not count
    // as growth. It is also the one added to kRequests below, which makes 20001.
    ASSERT_FALSE(serveSpeakerStatus(*speaker, reply));

    const test::Footprint footprint;
    for (size_t request = 0; request < kRequests; ++request)
        serveSpeakerStatus(*speaker, reply);
    EXPECT_EQ(speaker->speakers().state().statusRequests, kRequests + 1);
    footprint.expectNoGrowth();
}

} // namespace
