#include "ManualThermometryLink.h"

#include <chrono>
#include <cstring>

namespace quarn {
namespace {

constexpr uint32_t kDataBlock = 2;
constexpr uint8_t kInsideBatch = 1;
constexpr uint8_t kEndOfBatch = 2;

QKIT_MANUAL_THERMOMETRY emptyRecord(int channel)
{
    QKIT_MANUAL_THERMOMETRY record;
    std::memset(&record, 0, sizeof record);
    record.dwSize = sizeof record;
    record.dwChannel = static_cast<uint32_t>(channel);
    record.byThermometryUnit = QKIT_MANUAL_THERMOMETRY::Celsius;
    record.byBatchMarker = kEndOfBatch;
    return record;
}

QKIT_MANUAL_THERMOMETRY recordOf(int channel, const devices::ManualRule& rule, double seconds)
{
    QKIT_MANUAL_THERMOMETRY record = emptyRecord(channel);
    record.byBatchMarker = kInsideBatch;
    record.byRuleID = rule.id;
    record.byEnable = rule.enabled ? 1 : 0;
    record.byRuleType = rule.kind;
    if (rule.kind == devices::ManualRule::Point) {
        const QPointF at = rule.outline.empty() ? QPointF() : rule.outline.front();
        record.struPoint = {static_cast<float>(at.x()), static_cast<float>(at.y())};
        record.fPointTemperature = devices::measure(devices::RuleShape::Point, rule.outline, seconds).average;
        return record;
    }
    for (const QPointF& at : rule.outline) {
        if (record.dwPointNum < QKIT_MANUAL_THERMOMETRY::kMaxPoints)
            record.struPoints[record.dwPointNum++] = {static_cast<float>(at.x()), static_cast<float>(at.y())};
    }
    const auto shape = rule.kind == devices::ManualRule::Line ? devices::RuleShape::Line : devices::RuleShape::Area;
    record.fRegionTemperature = devices::measure(shape, rule.outline, seconds).maximum;
    return record;
}

} // namespace

CManualThermometryLink::CManualThermometryLink(std::shared_ptr<const devices::CDevice> device, int channel,
                                               QDEV_REMOTE_CONFIG_CALLBACK callback, void* user)
    : m_pDevice(std::move(device)), m_channel(channel), m_callback(callback), m_pUser(user),
      m_thread(&CManualThermometryLink::run, this)
{
}

CManualThermometryLink::~CManualThermometryLink()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bStopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

std::vector<QKIT_MANUAL_THERMOMETRY>
CManualThermometryLink::Batch(int channel, const std::vector<devices::ManualRule>& rules, double seconds)
{
    if (rules.empty())
        return {emptyRecord(channel)};
    std::vector<QKIT_MANUAL_THERMOMETRY> batch;
    for (const devices::ManualRule& rule : rules)
        batch.push_back(recordOf(channel, rule, seconds));
    batch.back().byBatchMarker = kEndOfBatch;
    return batch;
}

void CManualThermometryLink::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_bStopping) {
        lock.unlock();
        const devices::ChannelFeatures* features = m_pDevice->features(m_channel);
        if (m_pDevice->fault() || !features) {
            m_callback(kDataBlock, nullptr, 0, m_pUser);
            return;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        for (QKIT_MANUAL_THERMOMETRY& record : Batch(m_channel, features->thermometry.state().manual, seconds))
            m_callback(kDataBlock, &record, sizeof record, m_pUser);
        lock.lock();
        m_wake.wait_for(lock, kBatchInterval, [this] { return m_bStopping; });
    }
}

} // namespace quarn
