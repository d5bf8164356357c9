// The dwell timing that the camera and view cycle runners share: the timer runs for the cycle's dwell time while
// the cycle is not paused, and a step gives what it brought a full period.
#pragma once

#include <LiveCore/CycleClock.h>

namespace OvixPlayWindow::CycleDwell {

template <class Cycle> void restart(const Cycle& cycle, LiveCore::CCycleTimer& timer)
{
    timer.start(int(cycle.GetCycleTime() * 1000));
}

/// False unless the cycle runs; asking for the state that holds already succeeds.
template <class Cycle> bool pause(const Cycle& cycle, LiveCore::CCycleTimer& timer, bool& paused, bool pause)
{
    if (!cycle.IsCycle())
        return false;
    if (paused == pause)
        return true;
    paused = pause;
    if (pause)
        timer.stop();
    else
        restart(cycle, timer);
    return true;
}

/// Moves the cycle by `move`; false when it did not move.
template <class Cycle> bool step(Cycle& cycle, bool (Cycle::*move)(), LiveCore::CCycleTimer& timer, bool paused)
{
    if (!(cycle.*move)())
        return false;
    if (!paused)
        restart(cycle, timer);
    return true;
}

} // namespace OvixPlayWindow::CycleDwell
