#include "FrameStep.h"

#include <QThread>

namespace OvixPlayWindow {
namespace {

constexpr int kFrameAttempts = 10;
constexpr unsigned long kFrameRetryMs = 10;
/// How long a step waits for a playback that is being started, in steps of kFrameRetryMs.
constexpr int kBusyWaits = 20;

} // namespace

bool WaitWhileStarting(const ReplayCore::CBasePlayback& playback)
{
    for (int wait = 0; playback.IsAbortToPlayback(); ++wait) {
        if (wait == kBusyWaits)
            return Bedrock::Error::Fail(kFrameNotReady);
        QThread::msleep(kFrameRetryMs);
    }
    return true;
}

bool StepFrame(ReplayCore::CBasePlayback& playback)
{
    bool stepped = playback.Frame();
    for (int attempt = 1; !stepped && attempt < kFrameAttempts && Bedrock::Error::GetLastError() == kFrameNotReady;
         ++attempt) {
        QThread::msleep(kFrameRetryMs);
        stepped = playback.Frame();
    }
    return stepped;
}

} // namespace OvixPlayWindow
