// The records that a simulated recorder keeps of an audio input: one a minute, in the pattern of the generated video
// records, each written from what the input hears only when its file is first asked for.
#pragma once

#include "GeneratedRecords.h"

namespace devices {

class CGeneratedSoundRecords : public CRecordSource {
public:
    /// `channel` is an audio input channel with its GUID.
    CGeneratedSoundRecords(ChannelSpec channel, std::shared_ptr<CRecordCache> cache);

    std::vector<Record> records(std::time_t begin, std::time_t end) const override;
    std::error_code prepare(const Record& record) const override;

private:
    const ChannelSpec m_channel;
    const std::shared_ptr<CRecordCache> m_cache;
    // The times, types and tags of the records; only the files differ.
    const CGeneratedRecords m_pattern;
};

} // namespace devices
