/*
 * Keeps the times, types and tags of the generated video records and swaps only the files, which
 * hold the audio input's sound. Listing goes through m_pattern; preparing looks the record up in
 * this class's own list and writes its file through the shared cache.
 */
#include "GeneratedSoundRecords.h"

#include "AudioInputs.h"

#include <media/Error.h>
#include <media/Packet.h>
#include <media/SoundFile.h>

#include <algorithm>
#include <filesystem>

namespace devices {

// The cache is copied into m_cache before the parameter is moved into m_pattern, which relies on
// the order in which the members are declared.
CGeneratedSoundRecords::CGeneratedSoundRecords(ChannelSpec channel, std::shared_ptr<CRecordCache> cache)
    : m_channel(std::move(channel)), m_cache(cache), m_pattern(m_channel, std::move(cache))
{
}

std::vector<Record> CGeneratedSoundRecords::records(std::time_t begin, std::time_t end) const
{
    std::vector<Record> found = m_pattern.records(begin, end);
    for (Record& record : found)
        record.path = std::filesystem::path(record.path).replace_extension(media::kSoundExtension).string();
    return found;
}

std::error_code CGeneratedSoundRecords::prepare(const Record& record) const
{
    const std::vector<Record> held = records(record.begin, record.begin);
    const auto own = std::find_if(held.begin(), held.end(), [&](const Record& r) { return r.begin == record.begin; });
    if (own == held.end() || own->path != record.path)
        return media::Error::NotFound;
    // The input's sound goes on from record to record, as the wall time does.
    const auto firstOfRecord = static_cast<uint64_t>(own->begin) * media::kSourceSampleRate;
    const AudioSignal signal = m_channel.sound;
    return m_cache->provide(own->path, [&](const std::string& path) {
        return media::writeSoundRecording(
            [&](int64_t first, size_t count) {
                // `first` counts from the start of the record; adding the record's own first
                // sample makes the signal run on without a jump at each minute.
                return audioInputSound(signal, media::kSourceSampleRate, count,
                                       firstOfRecord + static_cast<uint64_t>(first));
            },
            std::chrono::seconds(own->end - own->begin), own->begin, path);
    });
}

} // namespace devices
