#include "JsonConfigApp.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/DeviceRegistry.h>

namespace FeatureMatrix::JsonConfigApp {
namespace {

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

bool SetMaunalClickThermomtry(JsonStatus& status, const ManualClickThermometry& rule, unsigned int& error, int login,
                              int channel)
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

} // namespace FeatureMatrix::JsonConfigApp
