// Switches the windows of a view to instant playback of their cameras at once. The container makes the one manager
// with the primary screen and deletes it with the screens.
#pragma once

#include <OvixGUIToolkit/core/ObjectSingleton.h>

#include <QObject>
#include <QPair>
#include <QVector>

namespace ovixzentor {
class ICamera;
}
namespace OvixPlayWindow {
class IPlayWindow;
}

namespace WatchDeckPlugin {

class CIntancePlaybackMgr : public QObject, public OvixGUIToolkit::CObjectSingleton<CIntancePlaybackMgr> {
    Q_OBJECT

public:
    using WindowCamera = QPair<OvixPlayWindow::IPlayWindow*, ovixzentor::ICamera*>;

    explicit CIntancePlaybackMgr(QObject* parent);

    /// Each window plays its camera from that many seconds back, in the order given; a pair that lacks either is
    /// passed over.
    void StartInstantPlayback(const QVector<WindowCamera>& windows, int seconds) const;
};

} // namespace WatchDeckPlugin
