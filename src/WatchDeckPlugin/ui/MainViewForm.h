// The widgets of the live-view page, for its collaborators. A form is only found from its own folder.
#pragma once

#include "ui_MainViewMulit.h"
