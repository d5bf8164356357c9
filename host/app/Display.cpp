#include "Display.h"

#include <QByteArray>

#include <xcb/xcb.h>

#include <stdexcept>

namespace host {

CDisplay::CDisplay()
{
    constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";
    const QByteArray platform = qgetenv(kPlatformVariable);

    // Pages are embedded by window id and place windows of their own on the screen; Wayland allows neither.
    if (platform.isEmpty() || platform.contains("wayland"))
        qputenv(kPlatformVariable, "xcb");
    else if (!platform.startsWith("xcb"))
        return;

    m_connection.reset(xcb_connect(nullptr, nullptr), xcb_disconnect);
    if (xcb_connection_has_error(m_connection.get())) {
        const std::string name = qgetenv("DISPLAY").toStdString();
        throw std::runtime_error((name.empty() ? "no display: DISPLAY is not set" : "cannot open the display " + name)
                                 + ". WatchDeck needs X11 or XWayland.");
    }
}

} // namespace host
