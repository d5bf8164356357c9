#include "SegmentRecorder.h"

#include "SafeName.h"

#include <Bedrock/Logger.h>
#include <media/Player.h>

#include <algorithm>
#include <filesystem>

namespace devices {
namespace {

namespace fs = std::filesystem;

} // namespace

std::vector<Record> CSegmentRecords::records(std::time_t begin, std::time_t end) const
{
    std::vector<Record> found;
    std::error_code error;
    for (auto entry = fs::directory_iterator(m_folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        const std::time_t first = recordFileBegin(entry->path().filename().string());
        if (first < 0 || !entry->is_regular_file(error))
            continue;
        // Matroska is written as it goes, so the last change is the last picture.
        const auto changed = fs::last_write_time(entry->path(), error);
        const std::time_t last = std::max(
            first,
            std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                changed - fs::file_time_type::clock::now() + std::chrono::system_clock::now())));
        if (first <= end && last >= begin)
            found.push_back({first, last, RecordType::Timed, {}, NoTarget, entry->path().string()});
    }
    std::sort(found.begin(), found.end(), [](const Record& a, const Record& b) { return a.begin < b.begin; });
    return found;
}

std::error_code CSegmentRecords::prepare(const Record& record) const
{
    const fs::path path(record.path);
    std::error_code error;
    if (path.parent_path() != fs::path(m_folder) || recordFileBegin(path.filename().string()) < 0
        || !fs::is_regular_file(path, error))
        return media::Error::NotFound;
    return {};
}

CSegmentRecorder::CSegmentRecorder(std::string address, SegmentSettings settings)
    : m_address(std::move(address)), m_settings(std::move(settings)),
      m_records(std::make_shared<CSegmentRecords>(m_settings.folder)), m_player(std::make_unique<media::Player>())
{
}

CSegmentRecorder::~CSegmentRecorder()
{
    stop();
}

void CSegmentRecorder::start()
{
    std::error_code error;
    fs::create_directories(m_settings.folder, error);
    deleteExpired();
    media::PlayOptions options;
    options.loopFile = true; // as the camera's picture does
    m_player->start(
        m_address, 0, [this](const media::PlayerEvent& event) { onEvent(event); }, options);
}

void CSegmentRecorder::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    // Through endSegment, so that a file without a picture does not stay behind as a record.
    endSegment();
    m_player->stop();
    const std::lock_guard lock(m_mutex);
    m_stopping = false;
}

bool CSegmentRecorder::isHealthy() const
{
    const std::lock_guard lock(m_mutex);
    return !m_failed;
}

void CSegmentRecorder::onEvent(const media::PlayerEvent& event)
{
    using Kind = media::PlayerEvent::Kind;
    switch (event.kind) {
    case Kind::Playing:
        beginSegment();
        break;
    case Kind::Failed:
        // The outage is a gap between two files.
        endSegment();
        break;
    case Kind::Info:
        if (isSegmentDue()) {
            endSegment();
            deleteExpired();
            beginSegment();
        }
        break;
    case Kind::RecordingAborted: {
        // A camera that comes back with another picture size goes on in a new file, once it plays.
        if (event.error == media::Error::FormatChanged)
            break;
        const std::lock_guard lock(m_mutex);
        if (!std::exchange(m_failed, true))
            LOG_ERROR("Recording %s stopped: %s. What was written is kept.", event.path.c_str(),
                      event.error.message().c_str());
        break;
    }
    default:
        break;
    }
}

bool CSegmentRecorder::isSegmentDue() const
{
    const std::lock_guard lock(m_mutex);
    return m_player->isRecording() && std::chrono::steady_clock::now() - m_segmentBegin >= m_settings.segmentLength;
}

void CSegmentRecorder::beginSegment()
{
    const std::lock_guard lock(m_mutex);
    if (m_failed || m_stopping || m_player->isRecording())
        return;
    // A record is found and sought by its name, so the name is the time of its first picture: the key frame that the
    // recording begins with, which a slow stream may have brought seconds ago. Names have whole seconds, and no file
    // may take the place of another.
    const std::time_t firstPicture = m_player->recordingBegin().value_or(std::time(nullptr));
    m_lastBegin = std::max(firstPicture, m_lastBegin + 1);
    const std::string path = m_settings.folder + '/' + recordFileName(m_lastBegin);
    if (const std::error_code error = m_player->startRecording(path)) {
        m_failed = true;
        LOG_ERROR("Recording %s could not begin: %s.", path.c_str(), error.message().c_str());
        return;
    }
    m_segmentBegin = std::chrono::steady_clock::now();
}

void CSegmentRecorder::endSegment()
{
    const media::Recording written = m_player->stopRecording();
    if (written.error == media::Error::NoPicture)
        std::remove(written.path.c_str());
}

void CSegmentRecorder::deleteExpired() const
{
    const std::time_t oldest =
        std::time(nullptr) - std::chrono::duration_cast<std::chrono::seconds>(m_settings.retention).count();
    std::error_code error;
    for (const Record& record : m_records->records(0, oldest)) {
        if (record.end < oldest)
            fs::remove(record.path, error);
    }
}

} // namespace devices
