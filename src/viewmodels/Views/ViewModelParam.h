// Chooses the branches of a view tree.
#pragma once

namespace ScreenModelKit {

struct StruViewModelParam {
    bool bShowViewRoot = false;
    bool bShowCustomViewGroup = false; // the heading of the custom views
    bool bShowCustomViews = false;
    bool bShowNewViewItem = false;
    bool bShowDefaultViewGroup = false; // the heading of the default views
    bool bShowDefaultViews = false;
    bool bShowViewGroups = false;
    bool bShowViewGroupViews = false; // the views below each view group or custom cycle
    bool bShowCustomCycles = false;
};

} // namespace ScreenModelKit
