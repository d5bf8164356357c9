#include "DemonstrationAlarmOutputs.h"

namespace devices {

AlarmOutputSpec demonstrationAlarmOutputs(const std::string& cameraName)
{
    // The loading bay's device drives a siren and a strobe; the strobe is on when the site starts.
    if (cameraName == "Loading Bay")
        return {{{"Bay Siren", false}, {"Bay Strobe", true}}, false, false};
    // The post room's camera has a loudspeaker and a white light of its own, and one relay for the door bell.
    if (cameraName == "Post Room")
        return {{{"Door Bell", false}}, true, true};
    return {};
}

} // namespace devices
