// Runs a blocking job on a pool thread while the window is shaded and shows a wait dialog.
#pragma once

#include "ChaseDialog.h"

#include <OvixGUIToolkit/core/UiSingleton.h>

#include <functional>

namespace OvixGUIToolkit {

class CWaitWatcher : public CUiSingleton<CWaitWatcher> {
public:
    /// Returns when the job has; events are processed meanwhile. The parent may be null.
    void Wait(const std::function<void()>& job, QWidget* parent, const QString& text) const;
};

} // namespace OvixGUIToolkit
