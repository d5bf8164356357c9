#include "DoorStationOutputs.h"

#include <Bedrock/Error.h>
#include <Bedrock/Logger.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <utility_kit/SDKError.h>

namespace OvixPlayWindow {
namespace {

constexpr uint32_t kOutputTypes[] = {QDEV_ASSISTANT_ELECTRIC_LOCK, QDEV_ASSISTANT_ALARM_LAMP};
constexpr uint32_t kFirstOutput = 1;
constexpr int kWholeDevice = -1;

} // namespace

QString CDoorStationOutputs::Switch(int login, EnumOtherStatus output, bool on)
{
    if (QDEV_AlarmHostAssistantControl(login, kOutputTypes[output], kFirstOutput, on ? 1 : 0))
        return {};
    int module = 0;
    int code = 0;
    utility_kit::getLastSDKError(module, code, true);
    Bedrock::Error::SetLastError({module, code});
    const QString reason = ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfo();
    return reason.isEmpty() ? QStringLiteral("%1-%2").arg(module).arg(code) : reason;
}

bool CDoorStationOutputs::GetOtherStatus(int login, EnumOtherStatus output, bool& on)
{
    QDEV_ALARMHOST_OTHER_STATUS status{};
    status.size = sizeof status;
    if (!QDEV_GetDVRConfig(login, QDEV_GET_ALARMHOST_OTHER_STATUS, kWholeDevice, &status, sizeof status)) {
        int module = 0;
        int code = 0;
        utility_kit::getLastSDKError(module, code, false);
        LOG_ERROR("QDEV_GetDVRConfig failed, [%d]-[%d].", module, code);
        Bedrock::Error::SetLastError({module, code});
        return false;
    }
    const uint8_t value = status.outputs[output];
    if (value > 1)
        return false;
    on = value == 1;
    return true;
}

} // namespace OvixPlayWindow
