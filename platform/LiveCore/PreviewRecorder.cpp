#include "PreviewRecorder.h"

#include "FileNames.h"

#include <UtilityKit/UserDataPath.h>
#include <media/ErrorPair.h>

namespace LiveCore {

bool CPreviewRecorder::start(const std::string& cameraName)
{
    const std::lock_guard lock(m_mutex);
    m_cameraName = cameraName;
    return !m_path.empty() || openFile();
}

void CPreviewRecorder::stop()
{
    const std::lock_guard lock(m_mutex);
    if (!m_path.empty())
        announceEnd(m_player.stopRecording().error);
}

bool CPreviewRecorder::isRecording() const
{
    const std::lock_guard lock(m_mutex);
    return !m_path.empty();
}

void CPreviewRecorder::onAborted(const media::PlayerEvent& event)
{
    const std::lock_guard lock(m_mutex);
    // A stop may have come first and announced the file already.
    if (event.path != m_path)
        return;
    announceEnd(event.error);
    if (event.error == media::Error::FormatChanged)
        openFile();
}

bool CPreviewRecorder::openFile()
{
    const std::string path =
        newFilePath(utilkitlib::CUserDataPath::Instance()->recordPath(), m_cameraName, media::kRecordingExtension);
    if (!media::succeeded(m_player.startRecording(path)))
        return false;
    m_path = path;
    m_reporter.report(RecordStarted);
    return true;
}

void CPreviewRecorder::announceEnd(std::error_code error)
{
    const Bedrock::Error::ErrorCode pair = media::toErrorPair(error);
    m_reporter.report(RecordStopped, pair);
    if (error == media::Error::DiskFull)
        m_reporter.report(DiskSpaceLow, pair);
    m_reporter.report(RecordFileFinished, pair, std::exchange(m_path, {}));
}

} // namespace LiveCore
