/*
 * Holds one process-wide picture format in an atomic, so that any thread may set or read it
 * without a lock.
 */
#include "CaptureFormat.h"

#include <atomic>

namespace LiveCore {
namespace {

using ovixzentor::IVideoSystemConfig;

std::atomic captureFormat = IVideoSystemConfig::JpegCapture;

} // namespace

void SetCaptureFormat(IVideoSystemConfig::CaptureFormat format)
{
    captureFormat = format;
}

IVideoSystemConfig::CaptureFormat GetCaptureFormat()
{
    return captureFormat;
}

} // namespace LiveCore
