// Gives the host's own widgets, and whatever the plug-in's skin leaves alone, the skin's dark colours.
#pragma once

class QMenu;

namespace host {

void applyDarkLook();
/// A menu of the host's own, such as that of its menu bar.
void dressMenu(QMenu& menu);

} // namespace host
