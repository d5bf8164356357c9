// The action ids belong to the playback controllers, which set the actions' states; the menu and the toolbar find
// them here too.
#pragma once

#include <playwindow/controller/Playback/PlaybackMenuParam.h>
