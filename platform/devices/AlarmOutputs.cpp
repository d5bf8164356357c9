#include "AlarmOutputs.h"

#include "Device.h"

#include <Bedrock/ErrorPairs.h>

#include <cjson/cJSON.h>

#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <memory>
#include <thread>

namespace devices {
namespace {

using Bedrock::Error::kInvalidParameter;
using Bedrock::Error::kNotSupported;

constexpr char kStart[] = "start";
constexpr char kStop[] = "stop";

std::string outputGuid(const std::string& deviceGuid, int number)
{
    const std::string path = deviceGuid + "/alarm-output/" + std::to_string(number);
    return QUuid::createUuidV5({}, QByteArray::fromStdString(path)).toByteArray(QUuid::Id128).toUpper().toStdString();
}

// A device on the network takes its time with each request; the answer comes from the state it then has.
void takeTime(const CDevice& device)
{
    const std::chrono::milliseconds delay = device.alarmOutputs().state().answerDelay;
    if (delay.count() > 0)
        std::this_thread::sleep_for(delay);
}

struct JsonDeleter {
    void operator()(cJSON* item) const { cJSON_Delete(item); }
};

} // namespace

std::string addressOf(const DeviceSpec& spec)
{
    if (spec.channels.empty() || spec.channels.front().isSimulated())
        return "127.0.0.1";
    return QUrl(QString::fromStdString(spec.channels.front().mainAddress)).host().toStdString();
}

AlarmOutputs alarmOutputsOf(const DeviceSpec& spec)
{
    AlarmOutputs outputs;
    for (const ChannelSpec& channel : spec.channels) {
        for (const AlarmOutputSpec::Output& output : channel.alarmOutputs.outputs) {
            const int number = int(outputs.ports.size()) + 1;
            outputs.ports.push_back({outputGuid(spec.guid, number), output.name, number, output.on});
        }
        outputs.hasAudibleWarning = outputs.hasAudibleWarning || channel.alarmOutputs.audibleWarning;
        outputs.hasLight = outputs.hasLight || channel.alarmOutputs.light;
    }
    return outputs;
}

Refusal serveAlarmOutputList(const CDevice& device, std::vector<AlarmOutputPort>& ports)
{
    takeTime(device);
    AlarmOutputs state;
    if (const Refusal refusal = device.alarmOutputs().fetch(state))
        return refusal;
    ports = std::move(state.ports);
    return std::nullopt;
}

Refusal serveAlarmOutputControl(CDevice& device, const std::string& outputGuid, const std::string& body)
{
    takeTime(device);
    const std::unique_ptr<cJSON, JsonDeleter> json(cJSON_Parse(body.c_str()));
    const cJSON* enable = json ? cJSON_GetObjectItemCaseSensitive(json.get(), "enable") : nullptr;
    const cJSON* port = json ? cJSON_GetObjectItemCaseSensitive(json.get(), "alarmOutPort") : nullptr;
    if (!cJSON_IsBool(enable))
        return kInvalidParameter;
    const bool on = cJSON_IsTrue(enable);
    const int number = cJSON_IsNumber(port) ? port->valueint : 0;

    return device.alarmOutputs().change([&](AlarmOutputs& state) -> Refusal {
        state.requests.push_back({outputGuid, body});
        const auto found = std::find_if(state.ports.begin(), state.ports.end(), [&](const AlarmOutputPort& p) {
            return outputGuid.empty() ? p.number == number : p.guid == outputGuid;
        });
        if (found == state.ports.end())
            return kInvalidParameter;
        found->on = on;
        return std::nullopt;
    });
}

Refusal serveAlarmSignal(CDevice& device, AlarmSignalKind kind, const std::string& action, int value)
{
    takeTime(device);
    if (action != kStart && action != kStop)
        return kInvalidParameter;
    return device.alarmOutputs().change([&](AlarmOutputs& state) -> Refusal {
        const bool present = kind == AlarmSignalKind::AudibleWarning ? state.hasAudibleWarning : state.hasLight;
        if (!present)
            return kNotSupported;
        AlarmSignal& signal = kind == AlarmSignalKind::AudibleWarning ? state.audibleWarning : state.light;
        signal.on = action == kStart;
        signal.lastAction = action;
        signal.lastValue = value;
        ++signal.requestCount;
        return std::nullopt;
    });
}

} // namespace devices
