#include "LocalLogManager.h"

#include <Bedrock/Logger.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/ITask.h>

namespace ScreenModelKit {

namespace {

struct OperationName {
    OperationLog code;
    const char* key;
};

constexpr OperationName kOperationNames[] = {
    {OperationLog::StartLiveView, QT_TR_NOOP("LogStartLiveView")},
    {OperationLog::StopLiveView, QT_TR_NOOP("LogStopLiveView")},
    {OperationLog::StartCycle, QT_TR_NOOP("LogStartCycle")},
    {OperationLog::PauseCycle, QT_TR_NOOP("LogPauseCycle")},
    {OperationLog::Snapshot, QT_TR_NOOP("LogSnapshot")},
    {OperationLog::StartRecording, QT_TR_NOOP("LogStartRecording")},
    {OperationLog::StopRecording, QT_TR_NOOP("LogStopRecording")},
    {OperationLog::StopCycle, QT_TR_NOOP("LogStopCycle")},
    {OperationLog::ResumeCycle, QT_TR_NOOP("LogResumeCycle")},
    {OperationLog::StartViewCycle, QT_TR_NOOP("LogStartViewCycle")},
    {OperationLog::PauseViewCycle, QT_TR_NOOP("LogPauseViewCycle")},
    {OperationLog::StopViewCycle, QT_TR_NOOP("LogStopViewCycle")},
    {OperationLog::ResumeViewCycle, QT_TR_NOOP("LogResumeViewCycle")},
    {OperationLog::StartDefaultViewCycle, QT_TR_NOOP("LogStartDefaultViewCycle")},
    {OperationLog::PauseDefaultViewCycle, QT_TR_NOOP("LogPauseDefaultViewCycle")},
    {OperationLog::StopDefaultViewCycle, QT_TR_NOOP("LogStopDefaultViewCycle")},
    {OperationLog::ResumeDefaultViewCycle, QT_TR_NOOP("LogResumeDefaultViewCycle")},
    {OperationLog::PtzControl, QT_TR_NOOP("LogPtzControl")},
    {OperationLog::StartVoiceTalk, QT_TR_NOOP("LogStartVoiceTalk")},
    {OperationLog::StopVoiceTalk, QT_TR_NOOP("LogStopVoiceTalk")},
    {OperationLog::SynchronizeTime, QT_TR_NOOP("LogSynchronizeTime")},
    {OperationLog::StartPlayback, QT_TR_NOOP("LogStartPlayback")},
    {OperationLog::StopPlayback, QT_TR_NOOP("LogStopPlayback")},
    {OperationLog::StartDownload, QT_TR_NOOP("LogStartDownload")},
    {OperationLog::FinishDownload, QT_TR_NOOP("LogFinishDownload")},
    {OperationLog::PlaybackSnapshot, QT_TR_NOOP("LogPlaybackSnapshot")},
    {OperationLog::StartClip, QT_TR_NOOP("LogStartClip")},
    {OperationLog::StopClip, QT_TR_NOOP("LogStopClip")},
};

QString operationName(OperationLog code)
{
    for (const OperationName& row : kOperationNames) {
        if (row.code == code)
            return CLocalLogManager::tr(row.key);
    }
    return QString::number(static_cast<int>(code));
}

} // namespace

OperationSubject OperationSubject::ofCamera(const ovixzentor::ICamera& camera)
{
    const ovixzentor::CameraDeviceData device = camera.getCameraDeviceData();
    return {device.deviceName, device.deviceCategory,  camera.getLocalName(),
            camera.getName(),  LogElementType::Camera, camera.getGUID()};
}

OperationSubject OperationSubject::ofTask(const ovixzentor::ITask& task)
{
    const ovixzentor::TaskDevice device = task.getDeviceName();
    return {device.deviceName, device.deviceCategory,        task.getLocalName(),
            task.getName(),    LogElementType::AnalysisTask, task.getGUID()};
}

QString OperationLogEntry::description() const
{
    const QString resource = QString::fromStdString(subject.name.empty() ? subject.deviceName : subject.name);
    return resource.isEmpty() ? operationName(code) : operationName(code) + QLatin1String(": ") + resource;
}

CLocalLogManager::CLocalLogManager()
{
    qRegisterMetaType<OperationLogEntry>();
}

void CLocalLogManager::writeOperationLog(OperationLog code, const OperationSubject& subject,
                                         const OperationFiles& files)
{
    writeOperationLogWithTime(std::time(nullptr), code, subject, files);
}

void CLocalLogManager::writeOperationLogWithTime(std::time_t time, OperationLog code, const OperationSubject& subject,
                                                 const OperationFiles& files)
{
    const OperationLogEntry entry{QDateTime::fromSecsSinceEpoch(time), code, subject, files};
    LOG_INFO("Operation [%d] at [%s]: device [%s], resource [%s] [%s], video [%s], picture [%s]",
             static_cast<int>(code), qUtf8Printable(entry.time.toString(Qt::ISODate)), subject.deviceName.c_str(),
             subject.name.c_str(), subject.guid.c_str(), files.video.c_str(), files.picture.c_str());
    {
        const std::lock_guard lock(m_mutex);
        m_entries.push_back(entry);
        if (m_entries.size() > kKeptEntries)
            m_entries.pop_front();
    }
    emit SignalEntryWritten(entry);
}

std::vector<OperationLogEntry> CLocalLogManager::entries() const
{
    const std::lock_guard lock(m_mutex);
    return {m_entries.begin(), m_entries.end()};
}

void CLocalLogManager::forgetEntries()
{
    const std::lock_guard lock(m_mutex);
    m_entries.clear();
}

} // namespace ScreenModelKit
