// Remembers how each fisheye camera was dewarped in each play window.
#pragma once

#include <DewarpPane/FisheyeStateInfo.h>

/// Completes a record that names a window and a camera. With nothing stored it stays as it is and the result is true.
bool QueryFisheyeWorkState(dewarppane::FisheyeStateInfo& state);

/// Replaces what is stored for the window and camera. A record without sub-windows only deletes it and gives false.
bool SaveFisheyeWorkState(const dewarppane::FisheyeStateInfo& state);

void DeleteFisheyeWorkState(int windowNo, const std::string& cameraGuid);
