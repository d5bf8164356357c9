// What the tests of clicks on a playing window share: the gate's last two hours, played from half an hour back.
#pragma once

#include <support/Wait.h>

#include <QDateTime>

#include <ctime>

/// Starts the playback on the surface, with the bar's slider over the same two days, and waits until the picture and
/// the slider's mark have reached half an hour back.
template <class Surface, class Bar, class Controller, class Camera>
[[nodiscard]] bool playTheLastTwoHours(Surface& surface, Bar& bar, Controller& instant, Camera& camera)
{
    const std::time_t now = std::time(nullptr);
    bar.SetTimeRange(QDateTime::fromSecsSinceEpoch(now - 7200).date(), QDateTime::fromSecsSinceEpoch(now).date());
    return surface.StartInstantPlayback(&camera, now - 7200, now, now - 1800) && test::waitUntil([&] {
               return instant.IsSequencePlaybacking() && instant.GetOSDTime() >= now - 1800
                      && bar.TimeSlider()->GetPlayTime(0);
           });
}
