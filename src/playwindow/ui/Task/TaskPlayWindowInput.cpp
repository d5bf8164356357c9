// The task window's fisheye view and device slots, and its pointer, wheel, drag and drop.
#include "StreamPlayWindowWithTask.h"

#include <playwindow/ui/CameraWindowCore.h>

void CStreamPlayWindowWithTask::connectInput() {}
