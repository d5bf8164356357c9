/*
 * Hands each complete pair to its window's own StartInstantPlayback with the same number of
 * seconds, and keeps no record of what was started.
 */
#include "IntancePlaybackMgr.h"

#include <playwindow/controller/Window/PlayWindow.h>

namespace WatchDeckPlugin {

CIntancePlaybackMgr::CIntancePlaybackMgr(QObject* parent) : QObject(parent) {}

void CIntancePlaybackMgr::StartInstantPlayback(const QVector<WindowCamera>& windows, int seconds) const
{
    for (const auto& [window, camera] : windows) {
        if (window && camera)
            window->StartInstantPlayback(camera, seconds);
    }
}

} // namespace WatchDeckPlugin
