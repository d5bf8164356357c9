// Gives the host's own widgets, and whatever the plug-in's skin leaves alone, the skin's dark colours.
#pragma once

namespace host {

void applyDarkLook();

} // namespace host
