// Where a play window looks up the element behind an id.
#pragma once

#include <string>

namespace ovixzentor {
class IElement;
}

class CLiveViewControllerPlugin {
public:
    virtual ~CLiveViewControllerPlugin() = default;

    // Null unless the id names something that a window can show live. The element belongs to the host.
    virtual ovixzentor::IElement* GetCameraByID(const std::string& elementId) const = 0;
};
