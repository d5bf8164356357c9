// What reading and writing a long device list costs on top of cJSON's own parsing and printing.

#include <JSONStruct/Devices/DeviceResponse.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

namespace {

using namespace protocol;

constexpr int kShortList = 1'000;
constexpr int kLongList = 10'000;
constexpr int kRounds = 5;
// A ratio of whole times, so 1 would mean that the structs cost nothing extra.
constexpr double kMaxOverhead = 3;
constexpr double kMaxGrowthPerDevice = 2; // caches and page faults add a little; a quadratic step gives 10

// The fold over the comma appends one element to each list in turn, so every list passed needs
// elements with a guid and a name.
template <class... Resource> void addOneToEach(const std::string& guid, std::vector<Resource>&... lists)
{
    ((lists.emplace_back().guid = guid, lists.back().name = "Resource"), ...);
}

std::string deviceListText(int count)
{
    DeviceResponseListData list;
    for (int i = 0; i < count; ++i) {
        DeviceResponse& d = list.deviceResponseList.emplace_back();
        // The large base keeps the last group at twelve digits for every device, 100000000007 for
        // the eighth, and makes the sum wider than an int.
        d.guid = d.serialNo = "5f0c2a9e-77b1-4c3d-9a41-" + std::to_string(100'000'000'000 + i);
        d.alias = "Recorder " + std::to_string(i);
        d.address = d.loginIp = d.ipAddress = "192.168.10.20";
        d.port = d.loginPort = 8000;
        addOneToEach(d.guid, d.channelList, d.taskList, d.alarmInputList, d.alarmOutputList, d.radarList, d.doorList,
                     d.cardReaderList, d.laneControllerList, d.relayList, d.partitionList, d.zoneList, d.portList,
                     d.audioInputList, d.broadcastList);
    }
    return printJSON(JSONTree(list.toJSON()).get());
}

std::string parseAndPrint(const std::string& text)
{
    return printJSON(parseJSON(text).get());
}

std::string readAndWrite(const std::string& text)
{
    // The temporary from parseJSON ends with this statement, so the list has to stand on its own
    // when it is written below.
    const DeviceResponseListData list(parseJSON(text).get());
    return printJSON(JSONTree(list.toJSON()).get());
}

// Counts the processor time of the whole process, so time spent waiting is left out. Freeing the
// trees and the returned text falls inside the measurement.
double processorMilliseconds(std::string (*run)(const std::string&), const std::string& text)
{
    const std::clock_t start = std::clock();
    benchmark::DoNotOptimize(run(text));
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

struct Cost {
    // Starting at the largest value lets the first round replace it.
    double bare = std::numeric_limits<double>::max();
    double full = std::numeric_limits<double>::max();
};

// The best of several rounds, taken in turns so that both sides meet the same machine.
Cost measure(int devices)
{
    // Built before any clock starts, and both sides read the same text.
    const std::string text = deviceListText(devices);
    Cost cost;
    for (int round = 0; round < kRounds; ++round) {
        cost.bare = std::min(cost.bare, processorMilliseconds(parseAndPrint, text));
        cost.full = std::min(cost.full, processorMilliseconds(readAndWrite, text));
    }
    std::printf("%6d devices: cJSON alone %7.1f ms, through the structs %7.1f ms\n", devices, cost.bare, cost.full);
    return cost;
}

} // namespace

int main()
{
    const Cost shortList = measure(kShortList);
    const Cost longList = measure(kLongList);
    const double overhead = shortList.full / shortList.bare;
    // With 10 ms for the short list and 120 ms for the long one, this is 0.012 / 0.010 = 1.2.
    const double growth = (longList.full / kLongList) / (shortList.full / kShortList);

    std::printf("Against cJSON alone: %.2f (at most %.1f)\n", overhead, kMaxOverhead);
    std::printf("Cost per device, long list against short: %.2f (at most %.1f)\n", growth, kMaxGrowthPerDevice);
    // Both limits are inclusive, and exceeding either one gives exit status 1.
    return overhead <= kMaxOverhead && growth <= kMaxGrowthPerDevice ? 0 : 1;
}
