#include "JsonConfigApp.h"

#include <Bedrock/ErrorPairs.h>
#include <JSONStruct/JSONItem.h>
#include <devices/DeviceRegistry.h>

namespace FeatureMatrix {
namespace {

void read(const std::string& text, std::string& action, const char* numberKey, int& number, int& alarmTimes)
{
    if (text.empty())
        return;
    const protocol::JSONTree tree = protocol::parseJSON(text);
    if (!tree)
        return;
    if (const cJSON* item = protocol::findMember(*tree, "action"); item && cJSON_IsString(item))
        action = item->valuestring;
    if (const cJSON* item = protocol::findMember(*tree, numberKey))
        number = protocol::int32Of(*item);
    if (const cJSON* item = protocol::findMember(*tree, "alarmTimes"))
        alarmTimes = protocol::int32Of(*item);
}

bool send(devices::AlarmSignalKind kind, const std::string& action, int alarmTimes, uint32_t& error, int login)
{
    const auto device = devices::CDeviceRegistry::Instance()->findByLogin(login);
    const devices::Refusal refusal = device ? devices::serveAlarmSignal(*device, kind, action, alarmTimes)
                                            : devices::Refusal(Bedrock::Error::kNotLoggedIn);
    if (refusal) {
        error = static_cast<uint32_t>(refusal->code);
        return Bedrock::Error::Fail(*refusal);
    }
    error = 0;
    return true;
}

} // namespace

setAudioAlarmConfig::setAudioAlarmConfig(const std::string& text)
{
    read(text, action, "audioID", audioID, alarmTimes);
}

setLightAlarmConfig::setLightAlarmConfig(const std::string& text)
{
    read(text, action, "lightMode", lightMode, alarmTimes);
}

bool JsonConfigApp::SetAudioAlarmInfo(const setAudioAlarmConfig& config, uint32_t& error, int login)
{
    return send(devices::AlarmSignalKind::AudibleWarning, config.action, config.alarmTimes, error, login);
}

bool JsonConfigApp::SetLightAlarmConfig(const setLightAlarmConfig& config, uint32_t& error, int login)
{
    return send(devices::AlarmSignalKind::Light, config.action, config.alarmTimes, error, login);
}

} // namespace FeatureMatrix
