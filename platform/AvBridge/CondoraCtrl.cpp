#include "CondoraCtrl.h"

#include <Bedrock/ErrorPairs.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace AvBridge {
namespace {

using namespace Bedrock::Error;

// The view starts as half the panorama's width and height, and zooms no closer than a twentieth of it.
constexpr double kStartSize = 0.5;
constexpr double kSmallestSize = 0.05;

struct Port {
    CCondoraCtrl::RegionSetter setter;
    bool on = false;
    QRectF view;
};

struct Ports {
    // Held while a setter runs, so that unregistering waits for it.
    std::mutex mutex;
    std::map<int, Port> byNumber;
};

Ports& ports()
{
    static Ports instance;
    return instance;
}

QRectF moved(const QRectF& view, const CondoraMove& move)
{
    const double scale = std::clamp(1.0 - move.fValue, 0.0, 2.0);
    const double width = std::clamp(view.width() * scale, kSmallestSize, 1.0);
    const double height = std::clamp(view.height() * scale, kSmallestSize, 1.0);
    QRectF next(0, 0, width, height);
    next.moveCenter(view.center() + QPointF(move.fX, move.fY));
    next.moveLeft(std::clamp(next.left(), 0.0, 1.0 - width));
    next.moveTop(std::clamp(next.top(), 0.0, 1.0 - height));
    return next;
}

} // namespace

void CCondoraCtrl::RegisterPort(int port, RegionSetter setter)
{
    const std::lock_guard lock(ports().mutex);
    ports().byNumber[port] = Port{std::move(setter), false, {}};
}

void CCondoraCtrl::UnregisterPort(int port)
{
    const std::lock_guard lock(ports().mutex);
    ports().byNumber.erase(port);
}

bool CCondoraCtrl::CondoraRotate(int port, const CondoraTransform& transform)
{
    if (!transform.pMove)
        return Fail(kInvalidParameter);
    const std::lock_guard lock(ports().mutex);
    const auto found = ports().byNumber.find(port);
    if (found == ports().byNumber.end())
        return Fail(kNotPreviewing);
    Port& view = found->second;
    if (!view.on)
        return Fail(kNotSupported);
    view.view = moved(view.view, *transform.pMove);
    view.setter(view.view);
    return true;
}

bool CCondoraCtrl::CondoraSetParam(int port, int command, const void* value)
{
    if (command != kCondoraViewCommand || !value)
        return Fail(kInvalidParameter);
    const auto& param = *static_cast<const CondoraViewParam*>(value);
    const std::lock_guard lock(ports().mutex);
    const auto found = ports().byNumber.find(port);
    if (found == ports().byNumber.end())
        return Fail(kNotPreviewing);
    Port& view = found->second;
    view.on = param.byEnable != 0;
    view.view = view.on ? QRectF((1 - kStartSize) / 2, (1 - kStartSize) / 2, kStartSize, kStartSize) : QRectF();
    view.setter(view.view);
    return true;
}

QRectF CCondoraCtrl::ViewOf(int port)
{
    const std::lock_guard lock(ports().mutex);
    const auto found = ports().byNumber.find(port);
    return found == ports().byNumber.end() ? QRectF() : found->second.view;
}

} // namespace AvBridge
