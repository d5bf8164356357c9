/*
 * Supplies the icon of a row that the base model leaves without one: a group icon where no element
 * stands behind the index, otherwise one chosen by kind and online state. Other roles and invalid
 * indexes get the base's answer.
 */
#include "EncodeLogicModel.h"

#include "LogicIcon.h"

namespace ScreenModelKit {

QVariant CEncodeLogicModel::data(const QModelIndex& index, int role) const
{
    QVariant value = CLogicModel::data(index, role);
    if (role != Qt::DecorationRole || value.isValid() || !index.isValid())
        return value;

    const ovixzentor::IElement* element = FindElementByElementIndex(index);
    if (!element)
        return CLogicIcon::GetIcon(TreeIcon::kGroup);
    // An online camera on an offline device gets the offline icon.
    const bool online = IsReachable(*element);
    if (element->getElementType() == ovixzentor::IElement::AudioInput)
        return CLogicIcon::GetIcon(online ? TreeIcon::kAudioInputOnline : TreeIcon::kAudioInputOffline);
    return CLogicIcon::GetIcon(online ? TreeIcon::kCamera : TreeIcon::kCameraOffline);
}

bool CEncodeLogicModel::IsReachable(const ovixzentor::IElement& element)
{
    return element.isDeviceOnline() && element.isOnline();
}

} // namespace ScreenModelKit
