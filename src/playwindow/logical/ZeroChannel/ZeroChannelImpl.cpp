#include "ZeroChannelImpl.h"

#include <Bedrock/Logger.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <utility_kit/SDKError.h>

namespace OvixPlayWindow {
namespace {

/// Logs the failure of the call and gives its error pair.
void takeError(const char* call, unsigned long& module, unsigned long& code)
{
    int errorModule = 0;
    int errorCode = 0;
    utility_kit::getLastSDKError(errorModule, errorCode, true);
    LOG_ERROR("%s failed, [%d]-[%d].", call, errorModule, errorCode);
    module = static_cast<unsigned long>(errorModule);
    code = static_cast<unsigned long>(errorCode);
}

} // namespace

bool CZeroChannelImpl::GetZeroState(float& x, float& y, bool& zoomedIn, bool& whole) const
{
    QDEV_ZERO_ZOOM_CFG config{};
    if (!QDEV_GetDVRConfig(m_iLoginHandle, QDEV_GET_ZERO_ZOOM_CFG, m_iChannel, &config, sizeof config))
        return false;
    x = config.x;
    y = config.y;
    whole = config.previewNumber == 0;
    zoomedIn = config.state == QDEV_ZERO_ZOOM_CFG::ZoomedIn || whole;
    return true;
}

bool CZeroChannelImpl::SetZeroState(float x, float y, bool zoomIn, unsigned long& module, unsigned long& code) const
{
    // Everything but the point and the state goes back as the device gave it.
    QDEV_ZERO_ZOOM_CFG config{};
    if (!QDEV_GetDVRConfig(m_iLoginHandle, QDEV_GET_ZERO_ZOOM_CFG, m_iChannel, &config, sizeof config)) {
        takeError("QDEV_GetDVRConfig", module, code);
        return false;
    }
    config.x = x;
    config.y = y;
    config.state = zoomIn ? QDEV_ZERO_ZOOM_CFG::ZoomedIn : QDEV_ZERO_ZOOM_CFG::ShowsGrid;
    if (!QDEV_SetDVRConfig(m_iLoginHandle, QDEV_SET_ZERO_ZOOM_CFG, m_iChannel, &config, sizeof config)) {
        takeError("QDEV_SetDVRConfig", module, code);
        return false;
    }
    return true;
}

} // namespace OvixPlayWindow
