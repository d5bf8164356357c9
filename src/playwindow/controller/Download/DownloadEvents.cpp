#include "DownloadEvents.h"

namespace OvixPlayWindow {
namespace {

using namespace ReplayCore;

DownloadCode stateUpTo(DownloadCode last, int code)
{
    return code >= DownloadProgressed && code <= last ? static_cast<DownloadCode>(code) : NoDownloadState;
}

} // namespace

CPlaybackDownloadEvent::CPlaybackDownloadEvent(const Param& param)
    : CLibraryEvent(stateUpTo(RecombinationFailed, param.code), param)
{
}

CPictureDownloadEvent::CPictureDownloadEvent(const Param& param)
    : CLibraryEvent(stateUpTo(DownloadFailed, param.code), param)
{
}

CTaskPlaybackDownloadEvent::CTaskPlaybackDownloadEvent(const Param& param)
    : CLibraryEvent(stateUpTo(DownloadFailed, param.code), param)
{
}

CEventDownloadEvent::CEventDownloadEvent(const Param& param)
    : CLibraryEvent(stateUpTo(DownloadFailed, param.code), param)
{
}

} // namespace OvixPlayWindow
