/*
 * Fetches the requested pictures one after another on a worker thread and writes them into a
 * folder reserved for that download. A start creates a Run, which the worker and the calling side
 * share: the worker looks at its cancelled flag, and the calls read its percent and told flags.
 * Whichever side sets told first decides how the run ends. A stop posts its report at once, while
 * the worker removes the folder later, in finish. The mutex in Core orders starts, stops and the
 * worker's ending.
 */
#include "PictureDownloader.h"

#include "DownloadWork.h"
#include "Notifier.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>
#include <Bedrock/StringUtil.h>
#include <devices/RecordPictures.h>
#include <media/Interrupt.h>
#include <ovixzentor/IVideoSystemConfig.h>

#include <QDateTime>

#include <atomic>
#include <charconv>
#include <filesystem>

namespace ReplayCore {
namespace {

using namespace Bedrock::Error;
using devices::Refusal;
namespace fs = std::filesystem;

constexpr ErrorCode kNoDiskSpacePair{kClientModule, CPictureDownloader::kNoDiskSpace};

struct Run {
    PictureDownloadParam param;
    std::string folder; // with its separator
    std::atomic<bool> cancelled{false};
    std::atomic<int> percent{0};
    // Set when the outcome is decided, which can be before the worker has left its loop. It is
    // atomic because work reads it without the mutex.
    std::atomic<bool> told{false};
};

std::optional<std::time_t> momentOf(const std::string& text)
{
    long long seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be a number: "12a" parses as 12 but leaves the end short of the text, so
    // it gives none, as does an empty text.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return static_cast<std::time_t>(seconds);
}

std::string pictureName(std::time_t time, int format)
{
    const char* extension = format == ovixzentor::IVideoSystemConfig::BmpCapture ? ".bmp" : ".jpg";
    // The name is in local time, to the second.
    return QDateTime::fromSecsSinceEpoch(time).toString("yyyyMMdd-HHmmss").toStdString() + extension;
}

} // namespace

struct CPictureDownloader::Core {
    CNotifier<CPictureDownloaderObserver> notifier;
    mutable std::mutex mutex;
    // Stays set after the download has ended, so told, not a null pointer, says whether one is
    // running.
    std::shared_ptr<Run> run;

    CPictureDownloaderObserver::Param param(const Run& run, DownloadCode code, ErrorCode error = kNoError) const
    {
        CPictureDownloaderObserver::Param param;
        param.code = code;
        param.errorModule = error.module;
        param.errorCode = error.code;
        param.camera = run.param.camera;
        return param;
    }
    /// Once per run: false when a stop, or the run's own end, came first.
    static bool takeEnd(Run& run) { return !run.told.exchange(true); }

    void work(const std::shared_ptr<Run>& run);
    void finish(Run& run, const Refusal& refusal);
};

void CPictureDownloader::Core::work(const std::shared_ptr<Run>& run)
{
    notifier.post(param(*run, DownloadStarted));
    Refusal refusal;
    std::error_code made;
    fs::create_directories(run->folder, made);
    if (made)
        refusal = kCannotWriteFile;
    const auto& pictures = run->param.pictures;
    // The flag is looked at between pictures, so a stop lets the capture under way finish first.
    for (size_t index = 0; !refusal && index < pictures.size() && !run->cancelled; ++index) {
        const std::optional<std::time_t> time = momentOf(pictures[index].time);
        if (!time) {
            refusal = kInvalidParameter;
            break;
        }
        const auto format = run->param.format == ovixzentor::IVideoSystemConfig::BmpCapture
                                ? devices::PictureFileFormat::Bmp
                                : devices::PictureFileFormat::Jpeg;
        refusal = devices::capturePicture(run->param.deviceGuid, run->param.channel, *time,
                                          run->folder + pictureName(*time, run->param.format), format);
        if (refusal)
            break;
        // Multiplied before dividing to keep whole percents: three pictures give 33, 66 and 100.
        // The 100 is not posted as progress, since the reports of finish follow it.
        run->percent = static_cast<int>((index + 1) * 100 / pictures.size());
        if (run->percent < 100 && !run->told)
            notifier.post(param(*run, DownloadProgressed));
    }
    finish(*run, refusal);
}

void CPictureDownloader::Core::finish(Run& run, const Refusal& refusal)
{
    const std::lock_guard lock(mutex);
    ReservedNames::Instance()->releaseBase(run.folder.substr(0, run.folder.size() - 1));
    // takeEnd has to come first in this condition: a failed run must set told too, or later starts
    // would be refused as already recording.
    if (!takeEnd(run) || refusal) {
        // Stopped or failed: the pictures saved so far go with their folder.
        std::error_code ignored;
        fs::remove_all(run.folder, ignored);
        // A stopped run ends silently here, as StopDownload has already posted its report.
        if (!refusal)
            return;
        const ErrorCode reason = *refusal == kDiskFull ? kNoDiskSpacePair : *refusal;
        LOG_ERROR("Picture download failed: [%d]-[%d]", reason.module, reason.code);
        notifier.post(param(run, DownloadFailed, reason));
        return;
    }
    run.percent = 100;
    CPictureDownloaderObserver::Param finished = param(run, DownloadFileFinished);
    finished.saveFolder = run.folder.substr(0, run.folder.size() - 1);
    notifier.post(finished);
    notifier.post(param(run, DownloadCompleted));
}

CPictureDownloader::CPictureDownloader() : m_core(std::make_shared<Core>()) {}

CPictureDownloader::~CPictureDownloader()
{
    StopDownload(false, kClientModule, 0);
}

void CPictureDownloader::RegisterObserver(CPictureDownloaderObserver* observer)
{
    m_core->notifier.add(observer);
}

void CPictureDownloader::SyncUnregisterObserver(CPictureDownloaderObserver* observer)
{
    m_core->notifier.remove(observer);
}

bool CPictureDownloader::StartDownload(const PictureDownloadParam& param)
{
    const std::lock_guard lock(m_core->mutex);
    // Only an undecided run blocks a start. After a stop, the old worker may still be cleaning up
    // its own Run and folder while the new one begins.
    if (m_core->run && !m_core->run->told)
        return Fail(kAlreadyRecording);
    if (param.pictures.empty() || param.deviceGuid.empty())
        return Fail(kInvalidParameter);
    if (param.downloadFolder.empty())
        return Fail(kCannotWriteFile);
    auto run = std::make_shared<Run>();
    run->param = param;
    // The name is a folder name: whatever a device or an operator put into it, the folder stays in the download folder.
    std::string name = Bedrock::StringUtil::StringReplaceInvalidChar(param.folderName);
    // These two names would lead to the download folder itself or its parent, which finish would
    // then remove with all its contents after a stop or a failure.
    if (name.empty() || name == "." || name == "..")
        name = "pictures";
    run->folder = ReservedNames::Instance()->reserve(param.downloadFolder, name, {}) + '/';
    m_core->run = run;
    // The thread shares ownership of the core and the run, so it can finish and clean up after the
    // downloader has been destroyed.
    DownloadThreads::Instance()->start([core = m_core, run] { core->work(run); });
    return true;
}

bool CPictureDownloader::StopDownload(bool /*prompt*/, int errorModule, int errorCode)
{
    const std::lock_guard lock(m_core->mutex);
    const std::shared_ptr<Run> run = m_core->run;
    if (!run || !Core::takeEnd(*run))
        return false;
    run->cancelled = true;
    m_core->notifier.post(m_core->param(*run, DownloadStopped, {errorModule, errorCode}));
    return true;
}

bool CPictureDownloader::IsDownload() const
{
    const std::lock_guard lock(m_core->mutex);
    return m_core->run && !m_core->run->told;
}

unsigned CPictureDownloader::GetTotalDownloadPos() const
{
    const std::lock_guard lock(m_core->mutex);
    // Keeps the last run's figure after it ends, until a new start replaces the run; 0 before the
    // first.
    return m_core->run ? static_cast<unsigned>(m_core->run->percent) : 0;
}

} // namespace ReplayCore
