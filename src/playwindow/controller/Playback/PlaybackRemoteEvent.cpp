#include "PlaybackRemoteEvent.h"

namespace OvixPlayWindow {
namespace {

constexpr StateRow<PlaybackState> kStates[] = {
    {ReplayCore::PlaybackOpening, PlaybackState::Opening},
    {ReplayCore::PlaybackStarted, PlaybackState::Started},
    {ReplayCore::NextFileOpening, PlaybackState::NextFileOpening},
    {ReplayCore::NextFileStarted, PlaybackState::NextFileStarted},
    {ReplayCore::PlaybackStopped, PlaybackState::Stopped},
    {ReplayCore::PlaybackCompleted, PlaybackState::Completed},
    {ReplayCore::PlaybackFailed, PlaybackState::Failed},
    {ReplayCore::PlaybackPaused, PlaybackState::Paused},
    {ReplayCore::PlaybackSyncPaused, PlaybackState::SyncPaused},
    {ReplayCore::PlaybackResumed, PlaybackState::Resumed},
    {ReplayCore::SpeedChanged, PlaybackState::SpeedChanged},
    {ReplayCore::SingleFrameShown, PlaybackState::SingleFrameShown},
    {ReplayCore::NormalPlayResumed, PlaybackState::NormalPlayResumed},
    {ReplayCore::FirstSpareCode, PlaybackState::FirstSpare},
    {ReplayCore::SecondSpareCode, PlaybackState::SecondSpare},
    {ReplayCore::VcaPlaybackCompleted, PlaybackState::VcaCompleted},
    {ReplayCore::PictureSaved, PlaybackState::PictureSaved},
    {ReplayCore::ClipStarted, PlaybackState::ClipStarted},
    {ReplayCore::ClipStopped, PlaybackState::ClipStopped},
    {ReplayCore::ClipSaved, PlaybackState::ClipSaved},
    {ReplayCore::ClipPartSaved, PlaybackState::ClipSaved},
    {ReplayCore::ClipStartFailed, PlaybackState::ClipStartFailed},
    {ReplayCore::ClipWriteFailed, PlaybackState::ClipWriteFailed},
    {ReplayCore::SoundOpened, PlaybackState::SoundOpened},
    {ReplayCore::SoundClosed, PlaybackState::SoundClosed},
    {ReplayCore::VolumeChanged, PlaybackState::VolumeChanged},
    {ReplayCore::SoundFailed, PlaybackState::SoundFailed},
    {ReplayCore::PictureSizeChanged, PlaybackState::PictureSizeChanged},
    {ReplayCore::StreamKeyRejected, PlaybackState::StreamKeyRejected},
    {ReplayCore::ThirdSpareCode, PlaybackState::ThirdSpare},
    {ReplayCore::StreamKeyNeeded, PlaybackState::StreamKeyNeeded},
    {ReplayCore::AnalyzeResultReady, PlaybackState::AnalyzeResultReady},
    {ReplayCore::PlaybackTimedOut, PlaybackState::TimedOut},
};

CPlaybackRemoteEvent::Param withPrompt()
{
    CPlaybackRemoteEvent::Param param;
    param.prompt = true;
    return param;
}

} // namespace

CPlaybackRemoteEvent::CPlaybackRemoteEvent(const Param& param) : CLibraryEvent(StateOf(param.code, kStates), param) {}

CPlaybackRemoteEvent::CPlaybackRemoteEvent(PlaybackState state) : CLibraryEvent(state, withPrompt()) {}

} // namespace OvixPlayWindow
