/*
 * Downloads a span of a device's records into one file on a pool thread. A bind call sets the
 * source and folder, and a start copies them into a Run, which the worker takes through fetching,
 * exporting, an optional AVI conversion and the finish. The Core is shared with the worker, so it
 * outlives the downloader if need be. A finish, a stop and a lost cloud session compete for the
 * run's end, and the first to take it reports it to the observers.
 */
#include "Downloader.h"

#include "DownloadWork.h"
#include "Notifier.h"
#include "PlaybackCamera.h"
#include "Recorder.h"
#include "SearchFile.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>
#include <Bedrock/Singleton.h>
#include <Bedrock/StringUtil.h>
#include <UtilityKit/UserDataPath.h>
#include <media/ErrorPair.h>
#include <media/MediaFile.h>
#include <media/SoundFile.h>
#include <ovixzentor/IAudioInput.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/ILocalDataManager.h>

#include <filesystem>
#include <mutex>

namespace ReplayCore {
namespace {

using namespace Bedrock::Error;
namespace fs = std::filesystem;

constexpr char kAviExtension[] = ".avi";
constexpr char kCoverExtension[] = ".jpg";

// Each run gets its own copy, so binding again during a download affects only the next one.
struct Binding {
    std::string deviceGuid;
    int channel = 0;
    ovixzentor::CameraInfoRecord camera;
    bool avi = false;
    /// The records are of sound alone.
    bool sound = false;
    std::string folder;
};

// One download. It belongs to the downloader until its end is told, by whichever comes first: its thread or a stop.
struct Run {
    Binding binding;
    std::vector<media::RecordFile> files;
    std::time_t begin = 0;
    std::time_t end = 0;
    std::string name;
    /// The cloud session in which a device reached through the cloud hands out the records.
    std::string cloudSession;
    media::Interrupt interrupt;
    std::atomic<int> percent{0};
    // Set once, by whoever reports the end. It also marks the run as over for IsDownload and for a
    // new start, even if the thread is still winding down.
    std::atomic<bool> told{false};
    // Guards only the path below, so its size can be asked for during an export without holding
    // the core's mutex.
    std::mutex pathMutex;
    std::string writing; // the file being written, while there is one
};

// Gives 0 for an empty path or a file that cannot be read; the error code keeps the library from
// throwing.
uint64_t sizeOf(const std::string& path)
{
    std::error_code error;
    const auto size = path.empty() ? 0 : fs::file_size(path, error);
    return error ? 0 : size;
}

// The result is ignored, so a path with no file behind it does no harm.
void removeFile(const std::string& path)
{
    std::error_code error;
    fs::remove(path, error);
}

} // namespace

struct CBaseDownloader::Core {
    CNotifier<CDownloaderObserver> notifier;
    // Guards the binding, the run pointer, the last file with its size, and the session. The
    // fields of a Run have their own atomics and lock.
    mutable std::mutex mutex;
    std::optional<Binding> binding;
    std::shared_ptr<Run> run;
    AvBridge::VideoFileInfo last;
    uint64_t lastSize = 0;
    std::string session;

    CDownloaderObserver::Param param(const Run& run, DownloadCode code, ErrorCode error = kNoError) const
    {
        CDownloaderObserver::Param param;
        param.code = code;
        param.errorModule = error.module;
        param.errorCode = error.code;
        param.camera = run.binding.camera;
        param.progressPercent = run.percent;
        return param;
    }

    /// Once per run: false when a stop, or the run's own end, came first.
    bool takeEnd(Run& run) { return !run.told.exchange(true); }

    void work(const std::shared_ptr<Run>& run);
    std::error_code fetch(Run& run, ErrorCode& pair);
    void finish(Run& run, std::error_code error, ErrorCode pair, AvBridge::VideoFileInfo file);
};

// Fills the run's file list and reports a failure twice: as the returned code, which stops the
// work, and in the pair, which keeps the recorder's own reason for finish to report.
std::error_code CBaseDownloader::Core::fetch(Run& run, ErrorCode& pair)
{
    const std::optional<CRecorder> recorder = CRecorder::find(run.binding.deviceGuid, run.binding.channel, pair);
    if (!recorder)
        return media::fromErrorPair(pair);
    std::vector<devices::Record> records;
    if (const devices::Refusal refusal = recorder->store().search(devices::RecordQuery(run.begin, run.end), records))
        return media::fromErrorPair(pair = *refusal);
    for (const devices::Record& record : records) {
        // Checked before each record, so a stop during a long list takes effect before the next
        // one is fetched.
        if (run.interrupt.isRaised())
            return media::Error::Cancelled;
        if (const devices::Refusal refusal = recorder->store().fetchMedia(record, run.cloudSession))
            return media::fromErrorPair(pair = *refusal);
        run.files.push_back({record.path, record.begin, record.end});
    }
    // A span without records is a failure, so the export does not start with an empty list.
    if (run.files.empty())
        return media::fromErrorPair(pair = kUnreadableFile);
    return {};
}

// Runs on a pool thread and holds the run through its shared pointer until the end. Each step is
// skipped once an error is set, but finish is reached in every case, because it releases the name
// and settles who reports the end.
void CBaseDownloader::Core::work(const std::shared_ptr<Run>& run)
{
    notifier.post(param(*run, DownloadStarted));
    ErrorCode pair = kNoError;
    std::error_code error = fetch(*run, pair);
    AvBridge::VideoFileInfo file;
    if (!error) {
        const bool sound = run->binding.sound;
        // The name stays reserved until finish, so a parallel download of the same name gets
        // another one, such as with "-1".
        file.filePath = ReservedNames::Instance()->reserve(run->binding.folder, run->name,
                                                           sound ? media::kSoundExtension : media::kRecordingExtension);
        {
            const std::lock_guard lock(run->pathMutex);
            // GetTotalFileSize measures this path while the export runs.
            run->writing = file.filePath + ".part";
        }
        const auto progress = [this, &run = *run](int percent) {
            run.percent = percent;
            // 100 is not posted here because finish reports the end itself, and a run whose end is
            // already told posts no more progress.
            if (percent < 100 && !run.told)
                notifier.post(param(run, DownloadProgressed));
        };
        error = sound ? media::exportSound(run->files, run->begin, run->end, file.filePath, progress, run->interrupt)
                      : media::exportRecords(run->files, run->begin, run->end, file.filePath, progress, run->interrupt);
        {
            const std::lock_guard lock(run->pathMutex);
            // From here the size is that of the finished file, or 0 after a failure, since the
            // path is then empty.
            run->writing = error ? std::string() : file.filePath;
        }
    }
    if (!error && run->binding.avi) {
        // A conversion that fails keeps what was downloaded, in the recorder's own format.
        const std::string avi = fs::path(file.filePath).replace_extension(kAviExtension).string();
        if (const std::error_code converted = media::convertToAvi(file.filePath, avi, run->interrupt)) {
            LOG_ERROR("The download keeps its own format, the conversion failed: %s", converted.message().c_str());
        } else {
            // The first file goes only after the conversion has succeeded, so there is a complete
            // file at each point.
            removeFile(file.filePath);
            file.filePath = avi;
        }
    }
    if (!error && run->binding.sound) {
        // A file of sound has no picture to show.
        file.beginTime = run->begin;
        file.endTime = run->end;
    } else if (!error) {
        media::FileInfo info;
        // A returned error is true, so the negation means success. If the file cannot be read, the
        // times and the picture stay unset, and the download still counts as complete.
        if (!media::readFileInfo(file.filePath, info)) {
            file.beginTime = info.beginTime;
            file.endTime = info.endTime;
            const std::string cover = fs::path(file.filePath).replace_extension(kCoverExtension).string();
            // The path is given only for a cover that was really saved.
            if (!media::savePicture(info.cover, cover, media::PictureFormat::Jpeg))
                file.picturePath = cover;
        }
    }
    finish(*run, error, pair, std::move(file));
}

// Holds the core's mutex throughout, as a stop does. A stop therefore either took the end before
// this call, and the files are removed, or it waits and finds the run over.
void CBaseDownloader::Core::finish(Run& run, std::error_code error, ErrorCode pair, AvBridge::VideoFileInfo file)
{
    const std::unique_lock lock(mutex);
    // Release drops the extension, so "door-1.avi" frees the base "door-1" that was reserved for
    // the recording. The path is empty when the fetch failed, and then nothing is freed.
    ReservedNames::Instance()->release(file.filePath);
    if (!takeEnd(run)) {
        // Stopped: what was written goes.
        removeFile(file.filePath);
        removeFile(file.picturePath);
        return;
    }
    if (error) {
        // A record that the recorder lists but cannot hand out is the recorder's fault, not the network's.
        const ErrorCode reason = pair != kNoError                  ? pair
                                 : error == media::Error::NotFound ? kUnreadableFile
                                                                   : media::toErrorPair(error);
        LOG_ERROR("Download failed: [%d]-[%d]", reason.module, reason.code);
        notifier.post(param(run, DownloadFailed, reason));
        return;
    }
    last = file;
    lastSize = sizeOf(file.filePath);
    // Set before the two notices are built, so both carry 100. The file notice comes first and is
    // the one with the file's details.
    run.percent = 100;
    CDownloaderObserver::Param finished = param(run, DownloadFileFinished);
    finished.file = file;
    notifier.post(finished);
    notifier.post(param(run, DownloadCompleted));
}

CBaseDownloader::CBaseDownloader() : m_core(std::make_shared<Core>()) {}

CBaseDownloader::~CBaseDownloader()
{
    // Ends a running download without waiting for its thread, which holds the core and the run
    // itself and removes its files when it gets to finish.
    StopDownload(false, kClientModule, 0);
}

void CBaseDownloader::RegisterObserver(CDownloaderObserver* observer)
{
    m_core->notifier.add(observer);
}

void CBaseDownloader::SyncUnregisterObserver(CDownloaderObserver* observer)
{
    m_core->notifier.remove(observer);
}

// A failed check returns before the stored binding is touched, so an earlier one stays in force.
// The new one is built outside the lock, which covers only the move.
bool CBaseDownloader::bind(const ovixzentor::ICamera* camera, int fileFormat, ovixzentor::ILocalDataManager* localData)
{
    if (!camera)
        return Fail(kNoCamera);
    const ovixzentor::IVideoSystemConfig* config = localData ? localData->getVideoSystemConfig() : nullptr;
    if (!config || config->getDownloadPath().empty())
        return Fail(kCannotWriteFile);
    Binding binding;
    binding.deviceGuid = camera->getDeviceGUID();
    binding.channel = camera->getChannelNo();
    binding.camera = camera->getResourceRecord();
    binding.avi = fileFormat == ovixzentor::IVideoSystemConfig::AviRecord;
    binding.folder = config->getDownloadPath();
    const std::lock_guard lock(m_core->mutex);
    m_core->binding = std::move(binding);
    return true;
}

void CBaseDownloader::bindSound(const ovixzentor::IAudioInput& audioInput, const std::string& folder)
{
    Binding binding;
    binding.deviceGuid = audioInput.getDeviceGUID();
    binding.channel = audioInput.getChannelNo();
    binding.camera = elementRecordOf(audioInput);
    // Makes the worker export sound alone and skip the cover picture.
    binding.sound = true;
    binding.folder = folder;
    const std::lock_guard lock(m_core->mutex);
    m_core->binding = std::move(binding);
}

// Leaves both format flags off, so the result is a recording in its own format.
void CBaseDownloader::bindRecords(const ovixzentor::IElement& element, const std::string& folder)
{
    Binding binding;
    binding.deviceGuid = element.getDeviceGUID();
    binding.channel = element.getChannelNo();
    binding.camera = elementRecordOf(element);
    binding.folder = folder;
    const std::lock_guard lock(m_core->mutex);
    m_core->binding = std::move(binding);
}

// The file list only has to be non-empty: the worker searches the recorder again for the records
// between begin and end. The checks and the storing of the run share one lock, so two simultaneous
// starts cannot both pass.
bool CBaseDownloader::StartDownloadByTime(const std::vector<CPlaybackFile*>& files, std::time_t begin, std::time_t end,
                                          const std::string& name, const ovixzentor::IAudioInput* /*audioInput*/,
                                          const std::string& /*extra*/)
{
    if (!canDownload())
        return false;
    const std::lock_guard lock(m_core->mutex);
    if (!m_core->binding)
        return Fail(kNoCamera);
    // A stopped run no longer blocks a start, even if its thread is still busy, because the new
    // download has its own Run.
    if (m_core->run && !m_core->run->told)
        return Fail(kAlreadyRecording);
    if (begin >= end || files.empty())
        return Fail(kInvalidParameter);
    auto run = std::make_shared<Run>();
    run->binding = *m_core->binding;
    // Copied at the start, so a session set later serves only later downloads.
    run->cloudSession = m_core->session;
    run->begin = begin;
    run->end = end;
    // The name is a file name: whatever a device or an operator put into it, the file stays in its folder.
    run->name = Bedrock::StringUtil::StringReplaceInvalidChar(name);
    // "." and ".." would name folders, and an empty name would leave only an extension.
    if (run->name.empty() || run->name == "." || run->name == "..")
        run->name = "download";
    m_core->run = run;
    // The task holds both shared pointers, so neither object can go while it waits in the pool or
    // runs.
    DownloadThreads::Instance()->start([core = m_core, run] { core->work(run); });
    return true;
}

bool CBaseDownloader::StartDownloadByTimeWndIndex(int /*windowIndex*/, const std::vector<CPlaybackFile*>& files,
                                                  std::time_t begin, std::time_t end, const std::string& name,
                                                  const ovixzentor::IAudioInput* audioInput)
{
    return StartDownloadByTime(files, begin, end, name, audioInput);
}

bool CBaseDownloader::StartDownload(const std::vector<CPlaybackFile*>&, const std::vector<uint64_t>&,
                                    const std::vector<AvBridge::VideoFileInfo>&)
{
    return Fail(kNotSupported);
}

// Returns false when no download is running. The end is taken before the interrupt is raised, so
// the worker's cancelled export is not reported as a failure as well.
bool CBaseDownloader::StopDownload(bool /*prompt*/, int errorModule, int errorCode)
{
    const std::lock_guard lock(m_core->mutex);
    const std::shared_ptr<Run> run = m_core->run;
    if (!run || !m_core->takeEnd(*run))
        return false;
    run->interrupt.cancel();
    m_core->notifier.post(m_core->param(*run, DownloadStopped, {errorModule, errorCode}));
    return true;
}

bool CBaseDownloader::IsDownload() const
{
    const std::lock_guard lock(m_core->mutex);
    return m_core->run && !m_core->run->told;
}

// A run writes one file, so the current position is the total one.
unsigned CBaseDownloader::GetCurDownloadPos() const
{
    return GetTotalDownloadPos();
}

// Keeps the last run's value after its end, until the next start puts a new run in its place.
unsigned CBaseDownloader::GetTotalDownloadPos() const
{
    const std::lock_guard lock(m_core->mutex);
    return m_core->run ? static_cast<unsigned>(m_core->run->percent) : 0;
}

// While a run is active this is the size on disk of what it is writing, and after a completed run
// the size noted at its finish. The core's mutex is released before the disk is read, so a slow
// disk does not hold up the other calls.
uint64_t CBaseDownloader::GetTotalFileSize() const
{
    std::shared_ptr<Run> run;
    {
        const std::lock_guard lock(m_core->mutex);
        if (!m_core->run || m_core->run->told)
            return m_core->run && m_core->run->percent == 100 ? m_core->lastSize : 0;
        run = m_core->run;
    }
    const std::lock_guard lock(run->pathMutex);
    return sizeOf(run->writing);
}

AvBridge::VideoFileInfo CBaseDownloader::GetLastDownloadFileInfo() const
{
    const std::lock_guard lock(m_core->mutex);
    return m_core->last;
}

bool CBaseDownloader::SetDownloadSpeed(unsigned)
{
    return Fail(kNotSupported);
}

void CBaseDownloader::setLumoSession(const std::string& session)
{
    const std::lock_guard lock(m_core->mutex);
    m_core->session = session;
}

void CBaseDownloader::LumoPlayCallback(int kind, int errorModule, int errorCode)
{
    if (kind != CBasePlayback::kLumoFailed)
        return;
    const std::lock_guard lock(m_core->mutex);
    // A run started without a cloud session is not affected, and one whose end is already told is
    // not reported again.
    const std::shared_ptr<Run> run = m_core->run;
    // Without its session the device hands out nothing more, so the download ends now, for the cloud's reason,
    // rather than at the next record; what it wrote goes.
    if (!run || run->cloudSession.empty() || !m_core->takeEnd(*run))
        return;
    run->interrupt.cancel();
    LOG_ERROR("Download failed, the cloud ended its session: [%d]-[%d]", errorModule, errorCode);
    m_core->notifier.post(m_core->param(*run, DownloadFailed, {errorModule, errorCode}));
}

bool CDownloaderCamera::SetParams(const ovixzentor::ICamera* camera, bool /*flag*/, int fileFormat,
                                  ovixzentor::ILocalDataManager* localData, bool /*mergeSound*/)
{
    if (!bind(camera, fileFormat, localData))
        return false;
    // Kept only after a successful bind, so it is not changed by a refused call.
    m_pCamera = camera;
    return true;
}

// Only checks the pointer; nothing is stored, and the camera's binding stays as it is.
bool CDownloaderCamera::SetAudioDownloadParams(const ovixzentor::IAudioInput* audioInput)
{
    return audioInput != nullptr || Fail(kInvalidParameter);
}

bool CDownloaderCamera::ReAllocSession(const ovixzentor::ICamera* camera, std::time_t, std::time_t)
{
    return camera != nullptr || Fail(kNoCamera);
}

// Here the audio input is the source itself, so it is bound, with the user's download path as the
// folder.
bool CDownloaderAudio::SetAudioDownloadParams(const ovixzentor::IAudioInput* audioInput)
{
    if (!audioInput)
        return Fail(kInvalidParameter);
    bindSound(*audioInput, utilkitlib::CUserDataPath::Instance()->downloadPath());
    return true;
}

} // namespace ReplayCore
