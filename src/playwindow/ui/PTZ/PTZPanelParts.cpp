#include "PTZPanelPart.h"
#include "PtzFunctionParts.h"

// The panel's collaborators. A new one adds its class and a row here.
const std::vector<PTZPanelPartFactory>& PanelPartFactories()
{
    static const std::vector<PTZPanelPartFactory> factories = {
        MakePtzPresets, MakePtzPatterns, MakePtzPatrols, MakePtzFunctions, MakePtzHeaters, MakePtzModeButtons,
    };
    return factories;
}
