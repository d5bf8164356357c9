// The operation log: what the operator did, to which resource and when.
#pragma once

#include <Bedrock/Singleton.h>

#include <QDateTime>
#include <QObject>

#include <ctime>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace ovixzentor {
class ICamera;
class ITask;
} // namespace ovixzentor

namespace ScreenModelKit {

enum class OperationLog {
    StartLiveView = 200,
    StopLiveView = 201,
    StartCycle = 202,
    PauseCycle = 203,
    Snapshot = 204,
    StartRecording = 205,
    StopRecording = 206,
    StopCycle = 207,
    ResumeCycle = 208,
    StartViewCycle = 209,
    PauseViewCycle = 210,
    StopViewCycle = 211,
    ResumeViewCycle = 212,
    StartDefaultViewCycle = 213,
    PauseDefaultViewCycle = 214,
    StopDefaultViewCycle = 215,
    ResumeDefaultViewCycle = 216,
    PtzControl = 300,
    StartVoiceTalk = 400,
    StopVoiceTalk = 401,
    SynchronizeTime = 500,
    StartPlayback = 802,
    StopPlayback = 803,
    StartDownload = 804,
    FinishDownload = 805,
    PlaybackSnapshot = 806,
    StartClip = 807,
    StopClip = 808,
};

enum class LogElementType { None = -1, Camera = 0, Group = 13, AnalysisTask = 61, AudioInput = 62 };

// The resource that an operation was done to; the default names none.
struct OperationSubject {
    std::string deviceName = {};
    int deviceCategory = -1;
    std::string localName = {};
    std::string name = {};
    LogElementType elementType = LogElementType::None;
    std::string guid = {};

    static OperationSubject ofCamera(const ovixzentor::ICamera& camera);
    /// Named by its device data, as element type AnalysisTask.
    static OperationSubject ofTask(const ovixzentor::ITask& task);
};

// The files that an operation left, each by the id of its local file record or by its path.
struct OperationFiles {
    std::string video = {};
    std::string picture = {};
};

struct OperationLogEntry {
    QDateTime time;
    OperationLog code = OperationLog::StartLiveView;
    OperationSubject subject;
    OperationFiles files;

    // The operation and its subject in the operator's words.
    QString description() const;
};

// Every entry goes to the log file, and the latest are kept for the host's list. Any thread may write.
class CLocalLogManager : public QObject, public Bedrock::CSingleton<CLocalLogManager> {
    Q_OBJECT

public:
    static constexpr std::size_t kKeptEntries = 1000;

    CLocalLogManager();

    void writeOperationLog(OperationLog code, const OperationSubject& subject = {}, const OperationFiles& files = {});
    void writeOperationLogWithTime(std::time_t time, OperationLog code, const OperationSubject& subject,
                                   const OperationFiles& files = {});

    // Oldest first.
    std::vector<OperationLogEntry> entries() const;
    // Empties the list as at start-up; the log file keeps what it holds.
    void forgetEntries();

signals:
    // Emitted on the thread that wrote the entry.
    void SignalEntryWritten(const ScreenModelKit::OperationLogEntry& entry);

private:
    mutable std::mutex m_mutex;
    std::deque<OperationLogEntry> m_entries;
};

} // namespace ScreenModelKit

Q_DECLARE_METATYPE(ScreenModelKit::OperationLogEntry)
