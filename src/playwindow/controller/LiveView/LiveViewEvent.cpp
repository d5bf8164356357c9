/*
 * Both constructors put the state code in two places: the base event and the parameter record that
 * it carries.
 */
#include "LiveViewEvent.h"

namespace OvixPlayWindow {

CLiveViewEvent::CLiveViewEvent(const Param& param) : CLibraryEvent(param.code, param) {}

CLiveViewEvent::CLiveViewEvent(int state, const std::string& cameraId, std::string text, int errorModule, int errorCode)
    : CLibraryEvent(state, {state, cameraId, std::move(text), true, 0, {}, errorModule, errorCode})
{
}

} // namespace OvixPlayWindow
