#include "LiveViewEvent.h"

namespace OvixPlayWindow {

CLiveViewEvent::CLiveViewEvent(Param param) : QEvent(QEvent::User), m_param(std::move(param))
{
    qRegisterMetaType<CLiveViewEvent>();
}

CLiveViewEvent::CLiveViewEvent(int state, const std::string& cameraId, std::string text, int errorModule, int errorCode)
    : CLiveViewEvent()
{
    m_param.code = state;
    m_param.cameraId = cameraId;
    m_param.text = std::move(text);
    m_param.errorModule = errorModule;
    m_param.errorCode = errorCode;
}

} // namespace OvixPlayWindow
