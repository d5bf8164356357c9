// Work and results that cross between threads: to the GUI thread, and to Qt's pool.
//
// Qt's event queue and its pool hand what they carry over under locks of their own. The calls here carry their work
// in a queue of ours, under a std::mutex, and give Qt only a note that the queue holds something, which is posted
// while that mutex is held: whatever a call captured was written before the thread that runs it takes the mutex, in a
// way that tools which follow the standard library's locks, the thread sanitizer among them, can check.
#pragma once

#include <functional>

namespace utilkitlib {

/// Runs `call` on the GUI thread once it is back in its event loop, in the order of posting; from any thread. Without
/// an application the call is dropped. A call that refers to an object checks, there, that the object still exists.
void PostToGuiThread(std::function<void()> call);

/// Runs `call` on the GUI thread and returns when it has, with what it threw; at once when the caller is the GUI
/// thread. The GUI thread must not be waiting for the caller meanwhile. Nothing runs without an application.
void RunOnGuiThread(const std::function<void()>& call);

/// Runs `work` on a thread of Qt's global pool, which the application waits for as it ends.
void StartOnQtPool(std::function<void()> work);

} // namespace utilkitlib
