#include "PTZPanelPart.h"

// The panel's collaborators. A new one adds its class and a row here.
const std::vector<PTZPanelPartFactory>& PanelPartFactories()
{
    static const std::vector<PTZPanelPartFactory> factories = {};
    return factories;
}
