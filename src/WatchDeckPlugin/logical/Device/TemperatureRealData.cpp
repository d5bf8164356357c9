/*
 * Opens a remote-config link to the camera and feeds each block that the SDK delivers to the
 * batcher. The link handle is the only state kept here about whether data is flowing.
 */
#include "TemperatureRealData.h"

#include <Bedrock/Error.h>
#include <Bedrock/Logger.h>
#include <ovixzentor/ICamera.h>
#include <utility_kit/SDKError.h>

namespace WatchDeckPlugin {

CTemperatureRealData::~CTemperatureRealData()
{
    // The SDK holds this object's address as its user pointer, so the link must be closed before
    // the batcher is destroyed.
    StopCallBack();
}

bool CTemperatureRealData::StartCallBack(ovixzentor::ICamera* camera)
{
    // A null camera is turned down before the open link is touched, so that link stays open.
    if (!camera)
        return false;
    StopCallBack();

    QDEV_THERMOMETRY_COND condition{};
    condition.size = sizeof condition;
    condition.channel = camera->getChannelNo();
    const int link = QDEV_StartRemoteConfig(camera->getUserID(0), QDEV_GET_REALTIME_THERMOMETRY, &condition,
                                            sizeof condition, &CTemperatureRealData::onData, this);
    if (link < 0) {
        int module = 0;
        int code = 0;
        utility_kit::getLastSDKError(module, code, true);
        LOG_ERROR("QDEV_StartRemoteConfig failed, [%d]-[%d].", module, code);
        Bedrock::Error::SetLastError({module, code});
        return false;
    }
    m_link = link;
    return true;
}

bool CTemperatureRealData::StopCallBack()
{
    if (m_link == kNoLink)
        return false;
    QDEV_StopRemoteConfig(m_link);
    // Forgetting the handle keeps a second stop, or the destructor, from closing it again.
    m_link = kNoLink;
    return true;
}

void CTemperatureRealData::onData(std::uint32_t /*type*/, void* data, std::uint32_t length, void* user)
{
    if (data && user)
        static_cast<CTemperatureRealData*>(user)->m_batcher.AddBlock(data, length);
}

} // namespace WatchDeckPlugin
