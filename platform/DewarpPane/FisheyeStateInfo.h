// How the picture of one fisheye camera is dewarped in one play window.
#pragma once

#include <string>
#include <vector>

namespace dewarppane {

/// Where one dewarped view looks.
struct SubWindowState {
    int index = -1;
    float x = 0;
    float y = 0;
    float z = 0;
};

struct FisheyeStateInfo {
    int windowNo = -1;
    std::string cameraGuid;
    int mountType = 0;
    int expandType = 0;
    std::vector<SubWindowState> subWindows;
};

} // namespace dewarppane
