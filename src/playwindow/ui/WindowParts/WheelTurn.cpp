#include "WheelTurn.h"

#include <QWheelEvent>

#include <cstdlib>

bool IsSidewaysTurn(const QWheelEvent& event)
{
    const QPoint angle = event.angleDelta();
    return std::abs(angle.x()) > std::abs(angle.y());
}
