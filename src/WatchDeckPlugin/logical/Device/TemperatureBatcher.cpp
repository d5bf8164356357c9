#include "TemperatureBatcher.h"

#include <cmath>
#include <cstring>

namespace WatchDeckPlugin {
namespace {

constexpr float kOriginTolerance = 0.00001F;
constexpr std::int64_t kBatchIntervalSeconds = 300;

// A point rule that was never placed is uploaded with the picture's origin for a position.
bool isUnplacedPoint(const QDEV_THERMOMETRY_UPLOAD& record)
{
    return record.ruleKind == QDEV_THERMOMETRY_UPLOAD::PointRule && std::abs(record.pointX) <= kOriginTolerance
           && std::abs(record.pointY) <= kOriginTolerance;
}

} // namespace

void CTemperatureBatcher::AddBlock(const void* data, std::size_t length)
{
    m_lastRecord = {};
    m_endOfData = length == 0;
    if (length != sizeof m_lastRecord)
        return;

    std::memcpy(&m_lastRecord, data, length);
    const bool endsBatch = m_lastRecord.batchMark == QDEV_THERMOMETRY_UPLOAD::EndOfBatch;
    if (isUnplacedPoint(m_lastRecord)) {
        // A camera whose last rule is unplaced ends every batch like this; the batch must not grow for ever.
        if (endsBatch)
            m_batch.clear();
        return;
    }

    m_batch.push_back(m_lastRecord);
    if (endsBatch)
        endBatch(m_lastRecord.time);
}

void CTemperatureBatcher::endBatch(std::int64_t time)
{
    m_batch.clear();
    if (!m_lastBatchTime || time - *m_lastBatchTime >= kBatchIntervalSeconds)
        m_lastBatchTime = time;
}

} // namespace WatchDeckPlugin
