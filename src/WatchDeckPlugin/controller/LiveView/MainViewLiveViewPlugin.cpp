/*
 * Looks up an element by its id in the camera-group model and hands it out only if it is a camera
 * or an audio input.
 */
#include "MainViewLiveViewPlugin.h"

#include <viewmodels/MainViewGroupModel.h>

using ovixzentor::IElement;

IElement* CMainViewLiveViewPlugin::GetCameraByID(const std::string& elementId) const
{
    IElement* element = elementId.empty() ? nullptr : m_pGroupModel->FindElementByElementID(elementId);
    if (!element)
        return nullptr;

    const IElement::ElementType type = element->getElementType();
    return type == IElement::Camera || type == IElement::AudioInput ? element : nullptr;
}
