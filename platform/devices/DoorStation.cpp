#include "DoorStation.h"

#include "Device.h"

#include <Bedrock/ErrorPairs.h>

#include <cjson/cJSON.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace devices {
namespace {

using namespace Bedrock::Error;

struct CommandRow {
    const char* command;
    DoorState state;
};

constexpr CommandRow kCommands[] = {
    {"OPEN", DoorState::Open},
    {"CLOSE", DoorState::Closed},
    {"ALWAYSOPEN", DoorState::AlwaysOpen},
    {"ALWAYSCLOSE", DoorState::AlwaysClosed},
};

constexpr char kDoneCode[] = "17-0";
constexpr char kUnknownDoorCode[] = "2-202";
constexpr char kUnknownCommandCode[] = "50-17";

struct JsonDeleter {
    void operator()(cJSON* item) const { cJSON_Delete(item); }
};
using Json = std::unique_ptr<cJSON, JsonDeleter>;

std::string textOf(const cJSON* object, const char* key)
{
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsString(item) ? item->valuestring : std::string();
}

std::string codeText(const ErrorCode& error)
{
    return std::to_string(error.module) + '-' + std::to_string(error.code);
}

/// Waits as a slow device does, and answers whether it answers at all.
bool awaitAnswer(CFeature<Doors>& doors)
{
    const Doors state = doors.state();
    if (state.answerDelay.count() > 0) {
        doors.adjust([](Doors& d) { ++d.delayedRequests; });
        std::this_thread::sleep_for(state.answerDelay);
    }
    return !state.silent;
}

} // namespace

bool doorStateOfCommand(const std::string& command, DoorState& state)
{
    const auto* row = std::find_if(std::begin(kCommands), std::end(kCommands),
                                   [&](const CommandRow& r) { return command == r.command; });
    if (row == std::end(kCommands))
        return false;
    state = row->state;
    return true;
}

void prepareDoorStation(CFeature<Doors>& doors)
{
    doors.adjust([](Doors& state) {
        state.locks = {DoorLock(), DoorLock()};
        state.reportedDoorStates = {"open", "close", "alwaysOpen", "resume"};
        state.gatewayCommands = state.reportedDoorStates;
    });
}

Refusal serveDoorRequest(CDevice& device, const std::string& request, std::vector<DoorResult>& results)
{
    results.clear();
    const Json json(cJSON_Parse(request.c_str()));
    if (!cJSON_IsObject(json.get()))
        return kInvalidParameter;
    const std::string command = textOf(json.get(), "cmd");
    std::vector<std::string> guids;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, cJSON_GetObjectItemCaseSensitive(json.get(), "guidList"))
    {
        if (cJSON_IsString(item))
            guids.emplace_back(item->valuestring);
    }

    // The platform answers for a device that it cannot reach, with the reason for each door.
    if (const Refusal fault = device.controlFault()) {
        for (const std::string& guid : guids)
            results.push_back({guid, codeText(*fault)});
        return {};
    }
    device.doors().adjust([&](Doors& doors) { doors.doorRequests.push_back(request); });
    if (!awaitAnswer(device.doors()))
        return kStreamTimedOut;

    return device.doors().change([&](Doors& doors) -> Refusal {
        DoorState state = DoorState::Closed;
        const bool known = doorStateOfCommand(command, state);
        for (const std::string& guid : guids) {
            auto point = std::find_if(doors.accessPoints.begin(), doors.accessPoints.end(),
                                      [&](const AccessPoint& p) { return p.guid == guid; });
            std::string code = !known                              ? kUnknownCommandCode
                               : point == doors.accessPoints.end() ? kUnknownDoorCode
                                                                   : kDoneCode;
            if (code == kDoneCode)
                point->state = state;
            results.push_back({guid, doors.resultCode.empty() ? code : doors.resultCode});
        }
        return {};
    });
}

Refusal serveLockRequest(CDevice& device, const std::string& request)
{
    const Json json(cJSON_Parse(request.c_str()));
    const cJSON* number = cJSON_GetObjectItemCaseSensitive(json.get(), "resourceNo");
    if (!cJSON_IsNumber(number))
        return kInvalidParameter;
    device.doors().adjust([&](Doors& doors) { doors.lockRequests.push_back(request); });
    if (!awaitAnswer(device.doors()))
        return kStreamTimedOut;

    DoorState state = DoorState::Closed;
    if (!doorStateOfCommand(textOf(json.get(), "command"), state))
        return kInvalidParameter;
    return device.doors().change([&](Doors& doors) -> Refusal {
        const auto lock = static_cast<size_t>(number->valueint);
        if (number->valueint < 0 || lock >= doors.locks.size())
            return kUnknownChannel;
        if (doors.locks[lock].status != "online")
            return kDeviceOffline;
        doors.locks[lock].state = state;
        return {};
    });
}

} // namespace devices
