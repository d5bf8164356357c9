// What a view cycle asks of its owner about each view: the stream and the camera of each window.
#pragma once

#include <ovixzentor/ICamera.h>

#include <string>
#include <vector>

namespace LiveCore {

class CViewCyclePlugin {
public:
    virtual ~CViewCyclePlugin() = default;

    /// One value for each window of the view's division: 0 the sub-stream, 1 the main stream.
    virtual bool GetStreamTypes(std::vector<int>& streamTypes, unsigned int layout, std::string viewGuid) = 0;
    /// One camera, or null, for each window of the view.
    virtual bool GetCameras(std::vector<ovixzentor::ICamera*>& cameras, std::string viewGuid) = 0;
};

} // namespace LiveCore
