#include "CondoraController.h"

#include <ovixzentor/IGroupManager.h>
#include <playwindow/logical/PlayWindowContext.h>

namespace OvixPlayWindow {

bool CCondoraController::CondoraLinkage(ovixzentor::ICamera::CondoraPlayBackStruct& record, int port,
                                        const ovixzentor::ElementParam& element,
                                        const AvBridge::CondoraTransform& transform, bool rotateOnly)
{
    const bool rotated = CondoraRotate(port, transform);
    if (rotateOnly)
        return rotated;
    if (!rotated)
        return false;
    ovixzentor::IGroupManager* groups = CPlayWindowContext::Instance()->GetGroupManager();
    if (!groups)
        return false;
    const std::shared_ptr<ovixzentor::IElement> copy = groups->CreateElementCopy(element.strGroupGUID, element.strGUID);
    auto* camera = copy && copy->getElementType() == ovixzentor::IElement::Camera
                       ? dynamic_cast<ovixzentor::ICamera*>(copy.get())
                       : nullptr;
    record.iActive = 1;
    if (const AvBridge::CondoraMove* move = transform.pMove) {
        record.fHorizontal += move->fX;
        record.fVertical += move->fY;
        record.fZoom += move->fValue;
    }
    if (camera)
        camera->setCondoraPlayBackParam(record);
    return true;
}

} // namespace OvixPlayWindow
