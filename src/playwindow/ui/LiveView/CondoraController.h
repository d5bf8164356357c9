// The panoramic linkage of one window: turns and zooms the view that the player shows of a panoramic camera's
// picture, and in playback keeps with the camera where the view was left. Each window has its own.
#pragma once

#include <AvBridge/CondoraCtrl.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/Records.h>

#include <QObject>

namespace OvixPlayWindow {

class CCondoraController : public QObject {
    Q_OBJECT

public:
    explicit CCondoraController(QObject* parent = nullptr) : QObject(parent) {}

    /// The port is the player's, of the window's running preview or playback.
    bool CondoraRotate(int port, const AvBridge::CondoraTransform& transform)
    {
        return m_condora.CondoraRotate(port, transform);
    }
    bool CondoraSetParam(int port, int command, const void* value)
    {
        return m_condora.CondoraSetParam(port, command, value);
    }
    /// Turns the view of a playback and, unless only that is asked, adds the move to the record, which then shows
    /// the view, and hands the camera a copy. The result is the turn's; the record changes only when it succeeds.
    bool CondoraLinkage(ovixzentor::ICamera::CondoraPlayBackStruct& record, int port,
                        const ovixzentor::ElementParam& element, const AvBridge::CondoraTransform& transform,
                        bool rotateOnly);

private:
    AvBridge::CCondoraCtrl m_condora;
};

} // namespace OvixPlayWindow
