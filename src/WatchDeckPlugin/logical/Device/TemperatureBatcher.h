// Groups the records that a thermal camera uploads into batches, and accepts one batch every five minutes.
#pragma once

#include <QuarnNetSDK/QuarnNetSDK.h>

#include <optional>
#include <vector>

namespace WatchDeckPlugin {

class CTemperatureBatcher {
public:
    /// Takes one block of the upload; an empty one ends it, and one that is not a whole record is ignored.
    void AddBlock(const void* data, std::size_t length);

    const QDEV_THERMOMETRY_UPLOAD& GetLastRecord() const { return m_lastRecord; }
    bool IsEndOfData() const { return m_endOfData; }
    /// The records since the last end of a batch.
    const std::vector<QDEV_THERMOMETRY_UPLOAD>& GetBatch() const { return m_batch; }
    /// The device's time, in seconds, of the last batch that was accepted.
    std::optional<std::int64_t> GetLastBatchTime() const { return m_lastBatchTime; }

private:
    void endBatch(std::int64_t time);

    QDEV_THERMOMETRY_UPLOAD m_lastRecord{};
    bool m_endOfData = false;
    std::vector<QDEV_THERMOMETRY_UPLOAD> m_batch;
    std::optional<std::int64_t> m_lastBatchTime;
};

} // namespace WatchDeckPlugin
