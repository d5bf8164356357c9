// Waiting without freezing the interface.
#pragma once

namespace OvixGUIToolkit {

/// Runs the calling thread's events meanwhile, so anything may have changed when it returns.
void qWait(int milliseconds);

} // namespace OvixGUIToolkit
