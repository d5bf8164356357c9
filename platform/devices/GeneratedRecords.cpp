/*
 * Computes a recorder's list of records from the clock and the channel's name instead of storing
 * it, so the same minute gives the same record whenever it is asked for. prepare() looks the
 * record up in that list again and has the cache make its file; the writer then pulls packets from
 * a CRecordedScene, which films frame by frame until the record's length is reached. The cache is
 * the shared, locked part: it keeps two callers from making one file at once and deletes old files
 * after each new one.
 */
#include "GeneratedRecords.h"

#include "Chime.h"
#include "SafeName.h"
#include "Scene.h"

#include <media/Encoder.h>
#include <media/RecordingWriter.h>

#include <QDateTime>

#include <algorithm>
#include <filesystem>

namespace devices {
namespace {

namespace fs = std::filesystem;

// Small and slow enough that a minute is filmed and encoded in about a second, while the clock in the picture stays
// legible and motion stays smooth enough to follow.
constexpr QSize kRecordSize{640, 360};
constexpr int kRecordFrameRate = 8;
constexpr int kKeyFrameInterval = 2 * kRecordFrameRate;

/// Films the scene of a channel for one record, and its sound, as fast as the machine allows.
class CRecordedScene : public media::PacketSource {
public:
    CRecordedScene(const ChannelSpec& channel, std::time_t begin, std::time_t seconds)
        : m_scene(channel, kRecordSize), m_hasSound(channel.hasSound),
          m_begin(QDateTime::fromSecsSinceEpoch(begin, Qt::UTC)), m_frames(seconds * kRecordFrameRate)
    {
    }

    std::error_code open(media::SourceFormat& format, const media::Interrupt&) override
    {
        format = {media::VideoCodec::H264, m_hasSound};
        return {};
    }

    // Each frame gives its picture packet and, on a channel with sound, a sound packet of the same
    // time on the next call. The waiting sound goes out before the end is checked, or the last
    // frame would lose its sound.
    std::error_code read(media::Packet& packet, const media::Interrupt& interrupt) override
    {
        if (m_dueSound) {
            packet = *std::exchange(m_dueSound, {});
            return {};
        }
        if (m_next == m_frames)
            return media::Error::EndOfFile;
        if (interrupt.isRaised())
            return media::Error::Cancelled;

        const int64_t frame = m_next++;
        const std::chrono::microseconds time =
            frame * std::chrono::microseconds(std::chrono::seconds(1)) / kRecordFrameRate;
        // At 8 frames a second a frame lasts 125 ms, so the cast to milliseconds loses nothing; a
        // rate that does not divide 1000 would round the scene's clock.
        const QDateTime moment = m_begin.addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(time).count());
        std::optional<media::Packet> picture = m_encoder.encode(m_scene.film(moment), time);
        if (!picture)
            return media::Error::Unsupported;
        packet = std::move(*picture);
        if (m_hasSound)
            m_dueSound = media::encodeSound(chime(frame * kSamplesPerFrame, kSamplesPerFrame), time);
        return {};
    }

private:
    // The division drops a remainder, so the frame rate must divide the sample rate for the sound
    // to keep pace with the picture.
    static constexpr int kSamplesPerFrame = media::kSourceSampleRate / kRecordFrameRate;

    CScene m_scene;
    media::VideoEncoder m_encoder{media::VideoFormat{media::VideoCodec::H264, kRecordSize, kRecordFrameRate},
                                  media::VideoEncoder::Options{kKeyFrameInterval}};
    const bool m_hasSound;
    const QDateTime m_begin;
    const int64_t m_frames;
    int64_t m_next = 0;
    std::optional<media::Packet> m_dueSound;
};

// The pattern must not change from one run to the next, which std::hash does not promise.
uint64_t fingerprint(const std::string& text)
{
    uint64_t hash = 14695981039346656037ULL;
    // The cast keeps bytes above 127 from being sign-extended, so the result is the same whether
    // char is signed or not.
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return hash;
}

// Neighbouring minutes differ in a few low bits only. Mixing spreads them over the whole value, so
// that recordAt can take separate draws from different bits; the overflow of unsigned arithmetic
// is intended.
uint64_t mix(uint64_t value)
{
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

struct TypeShare {
    RecordType type;
    unsigned perMille; // of the minutes of a day
    unsigned targets;
};

// Mostly timed recording, with the events that a busy site sees.
constexpr TypeShare kTypeShares[] = {
    {RecordType::Timed, 600, NoTarget},        {RecordType::Motion, 150, Person | Vehicle},
    {RecordType::Alarm, 50, NoTarget},         {RecordType::AlarmOrMotion, 30, Person},
    {RecordType::AlarmAndMotion, 20, Person},  {RecordType::Command, 20, NoTarget},
    {RecordType::Manual, 20, NoTarget},        {RecordType::Intelligent, 40, Person | Vehicle},
    {RecordType::PassiveInfrared, 15, Person}, {RecordType::Wireless, 15, NoTarget},
    {RecordType::Emergency, 10, NoTarget},     {RecordType::Behaviour, 30, Person | Vehicle},
};
// The shares above add up to exactly this. If they came to less, the draws left over would stay
// timed records without targets.
constexpr unsigned kPerMille = 1000;

constexpr const char* kTagNames[] = {"Delivery", "Visitor", "Patrol", "Checked"};
constexpr unsigned kOneTagIn = 20; // minutes

} // namespace

CRecordCache::CRecordCache(std::string folder, uint64_t maxBytes) : m_folder(std::move(folder)), m_maxBytes(maxBytes) {}

// The lock is not held while `make` runs, so other files can be made meanwhile; m_making marks
// this one as taken. A waiter then finds the file and returns at once, or makes it itself if the
// first attempt left none.
std::error_code CRecordCache::provide(const std::string& path,
                                      const std::function<std::error_code(const std::string&)>& make)
{
    {
        std::unique_lock lock(m_mutex);
        m_made.wait(lock, [&] { return m_making.count(path) == 0; });
        std::error_code unused;
        if (fs::exists(path, unused))
            return {};
        m_making.insert(path);
    }

    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    if (!error)
        error = make(path);
    if (!error)
        evictBeyondBound(path);

    const std::lock_guard lock(m_mutex);
    m_making.erase(path);
    m_made.notify_all();
    return error;
}

// Age is the time of the last write, so reading a file does not save it. Files with other
// extensions are neither counted nor deleted.
void CRecordCache::evictBeyondBound(const std::string& kept) const
{
    struct Chunk {
        fs::path path;
        fs::file_time_type made;
        uint64_t bytes;
    };
    std::vector<Chunk> chunks;
    uint64_t total = 0;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(m_folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        const fs::path extension = entry->path().extension();
        if (!entry->is_regular_file(error) || (extension != ".mkv" && extension != ".mka"))
            continue;
        const uint64_t bytes = entry->file_size(error);
        chunks.push_back({entry->path(), entry->last_write_time(error), bytes});
        total += bytes;
    }

    std::sort(chunks.begin(), chunks.end(), [](const Chunk& a, const Chunk& b) { return a.made < b.made; });
    for (const Chunk& chunk : chunks) {
        if (total <= m_maxBytes)
            break;
        // The file just made stays even if it exceeds the bound alone, since the caller is about
        // to use it. A file that cannot be removed still counts, so the next oldest is tried.
        if (chunk.path != kept && fs::remove(chunk.path, error))
            total -= chunk.bytes;
    }
}

// The parameters are moved from, so the later initialisers read the members, which must stay
// declared in this order. The first record begins on a whole minute: at 100000 the history starts
// at 13600, rounded down to 13560.
CGeneratedRecords::CGeneratedRecords(ChannelSpec channel, std::shared_ptr<CRecordCache> cache, WallClock now)
    : m_channel(std::move(channel)), m_cache(std::move(cache)), m_now(std::move(now)),
      m_seed(fingerprint(m_channel.name)),
      m_folder(m_cache->folder() + '/' + safeFileName(m_channel.guid.empty() ? m_channel.name : m_channel.guid)),
      m_firstBegin((m_now() - kHistorySeconds) / kRecordSeconds * kRecordSeconds)
{
}

std::time_t CGeneratedRecords::systemTime()
{
    return std::time(nullptr);
}

// Both ends are inclusive, and a record that only touches `begin` counts: records(120, 120) gives
// the one from 60 to 120 and the one from 120 to 180. The minute still running is left out: at 125
// the last record begins at 60.
std::vector<Record> CGeneratedRecords::records(std::time_t begin, std::time_t end) const
{
    const std::time_t lastBegin = m_now() / kRecordSeconds * kRecordSeconds - kRecordSeconds;
    const std::time_t from = std::max(m_firstBegin, (begin - kRecordSeconds) / kRecordSeconds * kRecordSeconds);
    std::vector<Record> found;
    for (std::time_t at = from; at <= lastBegin && at <= end; at += kRecordSeconds) {
        if (at + kRecordSeconds >= begin)
            found.push_back(recordAt(at));
    }
    return found;
}

Record CGeneratedRecords::recordAt(std::time_t begin) const
{
    const uint64_t dice = mix(m_seed ^ static_cast<uint64_t>(begin / kRecordSeconds));
    Record record{begin,
                  begin + kRecordSeconds,
                  RecordType::Timed,
                  {},
                  NoTarget,
                  m_folder + '/' + recordFileName(begin),
                  m_channel.networkStorage,
                  m_channel.isThermal};

    // Walks down the table, taking off each share passed: 770 less 600 is 170, less 150 is 20,
    // which is below 50, so the record is an alarm.
    unsigned share = dice % kPerMille;
    for (const TypeShare& row : kTypeShares) {
        if (share < row.perMille) {
            record.type = row.type;
            // Each record shows some of the targets that its kind of event finds.
            const unsigned seen = row.targets & static_cast<unsigned>(dice >> 16);
            // If the draw picks none of the row's targets, the record shows them all, so an event
            // that finds targets is never without one.
            record.targets = seen != NoTarget ? seen : row.targets;
            break;
        }
        share -= row.perMille;
    }

    if ((dice >> 24) % kOneTagIn == 0) {
        const auto second = static_cast<std::time_t>((dice >> 32) % kRecordSeconds);
        record.tags.push_back({begin + second, kTagNames[(dice >> 40) % std::size(kTagNames)]});
    }
    return record;
}

std::error_code CGeneratedRecords::prepare(const Record& record) const
{
    // Only a record that this recorder holds is filmed, whatever the caller made of its fields.
    const std::vector<Record> held = records(record.begin, record.begin);
    // The list may also hold the record that ends at this moment, so the begin must match exactly.
    const auto own = std::find_if(held.begin(), held.end(), [&](const Record& r) { return r.begin == record.begin; });
    if (own == held.end() || own->path != record.path)
        return media::Error::NotFound;
    return m_cache->provide(own->path, [&](const std::string& path) {
        return media::writeRecording(std::make_unique<CRecordedScene>(m_channel, own->begin, own->end - own->begin),
                                     kRecordSize, std::chrono::system_clock::from_time_t(own->begin), path);
    });
}

} // namespace devices
