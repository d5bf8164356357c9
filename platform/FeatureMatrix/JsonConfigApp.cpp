#include "JsonConfigApp.h"

#include <Bedrock/ErrorPairs.h>
#include <JSONStruct/JSONItem.h>
#include <devices/DeviceRegistry.h>

#include <QRectF>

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

using devices::Refusal;

constexpr char kClearAlarm[] = "clearAlarm";

bool conclude(int& errorCode, Refusal refusal)
{
    errorCode = refusal ? refusal->code : 0;
    if (refusal)
        Bedrock::Error::SetLastError(*refusal);
    return !refusal;
}

template <class Access> bool onDevice(int& errorCode, int login, Access access)
{
    const auto device = devices::CDeviceRegistry::Instance()->findByLogin(login);
    return conclude(errorCode, device ? access(*device) : Refusal(Bedrock::Error::kNotLoggedIn));
}

constexpr int kStatusOk = 1;

devices::Refusal addRule(const ManualClickThermometry& rule, int login, int channel)
{
    const auto device = devices::CDeviceRegistry::Instance()->findByLogin(login);
    if (!device)
        return Bedrock::Error::kNotLoggedIn;
    const devices::ChannelSpec* spec = device->channel(channel);
    if (!spec)
        return Bedrock::Error::kUnknownChannel;
    if (!spec->isThermal)
        return Bedrock::Error::kNotSupported;
    if (rule.points.size() != 1)
        return Bedrock::Error::kInvalidParameter;
    const QPointF at(rule.points.front().x, rule.points.front().y);
    return device->features(channel)->thermometry.change(
        [at](devices::ThermalRules& rules) { return devices::addPointRule(rules, at); });
}

} // namespace

ManualPersonArmingTrack::ManualPersonArmingTrack(const std::string& /*text*/) {}

bool JsonConfigApp::setManualPersonTrack(const ManualPersonArmingTrack& record, int& error, int login, int channel)
{
    return onDevice(error, login, [&](devices::CDevice& device) -> Refusal {
        const devices::ChannelSpec* spec = device.channel(channel);
        if (!spec)
            return Bedrock::Error::kUnknownChannel;
        if (spec->ptz != devices::PtzKind::Dome)
            return Bedrock::Error::kNotSupported;
        const QRectF box =
            QRectF(QPointF(record.fStartX, 1 - record.fStartY), QPointF(record.fEndX, 1 - record.fEndY)).normalized();
        return device.features(channel)->dome.change(
            [&box](devices::Dome& dome) { return dome.followPerson(box, devices::Dome::Clock::now()); });
    });
}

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

DetectorSilenceCap::DetectorSilenceCap(const std::string& /*document*/) {}
DetectorSilence::DetectorSilence(const std::string& /*document*/) {}
CAudioDectionCfg::CAudioDectionCfg(const std::string& /*document*/) {}
AlarmForAudioDection::AlarmForAudioDection(const std::string& /*document*/) {}

bool JsonConfigApp::GetDetectorSilenceCap(DetectorSilenceCap& cap, int& errorCode, int login)
{
    return onDevice(errorCode, login, [&](devices::CDevice& device) {
        devices::DetectorSilence detector;
        if (const Refusal refusal = device.detectorSilence().fetch(detector))
            return refusal;
        if (!detector.supported)
            return Refusal(Bedrock::Error::kNotSupported);
        cap.bSupport = true;
        cap.commands = {kClearAlarm};
        return Refusal();
    });
}

bool JsonConfigApp::SetDetectorSilence(std::string& status, const DetectorSilence& request, int& errorCode, int login,
                                       int /*kind*/, int channel)
{
    return onDevice(errorCode, login, [&](devices::CDevice& device) {
        if (channel != -1 && !device.channel(channel))
            return Refusal(Bedrock::Error::kUnknownChannel);
        return device.detectorSilence().change([&](devices::DetectorSilence& detector) -> Refusal {
            if (!detector.supported)
                return Bedrock::Error::kNotSupported;
            detector.requests.push_back({request.command, channel});
            if (request.command != kClearAlarm)
                return Bedrock::Error::kInvalidParameter;
            detector.alarming = false;
            status = R"({"statusCode":1,"statusString":"OK"})";
            return {};
        });
    });
}

bool JsonConfigApp::GetAudioDectioinCfg(CAudioDectionCfg& cfg, int& errorCode, int login, int channel)
{
    return onDevice(errorCode, login, [&](devices::CDevice& device) {
        return device.audioDetection().change([&](devices::AudioDetection& detection) -> Refusal {
            detection.readChannels.push_back(channel);
            if (!detection.supported)
                return Bedrock::Error::kNotSupported;
            cfg.bEnable = detection.enabled;
            return {};
        });
    });
}

bool JsonConfigApp::SetAudioDectioinCfg(const CAudioDectionCfg& /*cfg*/, int& errorCode, int login, bool enable,
                                        int channel)
{
    return onDevice(errorCode, login, [&](devices::CDevice& device) {
        return device.audioDetection().change([&](devices::AudioDetection& detection) -> Refusal {
            detection.writtenChannels.push_back(channel);
            if (!detection.supported)
                return Bedrock::Error::kNotSupported;
            detection.enabled = enable;
            return {};
        });
    });
}

bool AlarmForAudioDection::GetAlarmForAudioDection(AlarmForAudioDection& record, int /*errorCode*/, int login,
                                                   int /*channel*/)
{
    int errorCode = 0;
    return onDevice(errorCode, login, [&](devices::CDevice& device) {
        devices::AudioDetection detection;
        if (const Refusal refusal = device.audioDetection().fetch(detection))
            return refusal;
        record.bValid = true;
        record.bAlarmLinked = detection.supported;
        return Refusal();
    });
}

bool JsonConfigApp::SetMaunalClickThermomtry(JsonStatus& status, const ManualClickThermometry& rule,
                                             unsigned int& error, int login, int channel)
{
    if (const devices::Refusal refusal = addRule(rule, login, channel)) {
        error = static_cast<unsigned int>(refusal->code);
        status = {refusal->code, "Invalid Operation"};
        Bedrock::Error::SetLastError(*refusal);
        return false;
    }
    error = 0;
    status = {kStatusOk, "OK"};
    return true;
}

} // namespace FeatureMatrix
