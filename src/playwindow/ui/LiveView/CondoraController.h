// The panoramic linkage of one window: turns and zooms the view that the player shows of a panoramic camera's
// picture. Each window has its own.
#pragma once

#include <AvBridge/CondoraCtrl.h>

#include <QObject>

namespace OvixPlayWindow {

class CCondoraController : public QObject {
    Q_OBJECT

public:
    explicit CCondoraController(QObject* parent = nullptr) : QObject(parent) {}

    /// The port is the player's, of the window's running preview.
    bool CondoraRotate(int port, const AvBridge::CondoraTransform& transform)
    {
        return m_condora.CondoraRotate(port, transform);
    }
    bool CondoraSetParam(int port, int command, const void* value)
    {
        return m_condora.CondoraSetParam(port, command, value);
    }

private:
    AvBridge::CCondoraCtrl m_condora;
};

} // namespace OvixPlayWindow
