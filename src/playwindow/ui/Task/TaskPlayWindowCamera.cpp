// The camera side of the task window: the camera's live view and instant playback, the device controls, and the
// menus and their actions.
#include "StreamPlayWindowWithTask.h"

#include <playwindow/ui/CameraWindowCore.h>

void CStreamPlayWindowWithTask::connectCameraSide() {}
