/*
 * Runs one thread per link that computes a point and an area measurement and hands both to the
 * callback, then waits up to a second before the next batch. The temperatures are derived from the
 * device's clock, not read from a sensor. The thread ends when the destructor fulfils the promise
 * or the device reports a fault; only the fault sends the empty closing block.
 */
#include "ThermometryLink.h"

#include <cmath>

namespace quarn {
namespace {

constexpr std::chrono::seconds kBatchInterval{1};
constexpr uint32_t kDataBlock = 2;
constexpr float kPictureCentre = 0.5F;
constexpr float kRoomCelsius = 24;
constexpr float kHotSpotCelsius = 68;
constexpr double kDriftSeconds = 20;

} // namespace

CThermometryLink::CThermometryLink(std::shared_ptr<const devices::CDevice> device, QDEV_REMOTE_CONFIG_CALLBACK callback,
                                   void* user)
    : m_pDevice(std::move(device)), m_callback(callback), m_pUser(user),
      m_thread(&CThermometryLink::run, this, m_stop.get_future())
{
}

CThermometryLink::~CThermometryLink()
{
    m_stop.set_value();
    m_thread.join();
}

void CThermometryLink::run(std::future<void> stopped)
{
    while (!m_pDevice->fault()) {
        uploadBatch();
        // Waiting on the future instead of sleeping lets the destructor cut the second short.
        if (stopped.wait_for(kBatchInterval) == std::future_status::ready)
            return;
    }
    QDEV_THERMOMETRY_UPLOAD nothing{};
    m_callback(kDataBlock, &nothing, 0, m_pUser);
}

void CThermometryLink::uploadBatch()
{
    using Clock = std::chrono::system_clock;
    const time_t now = Clock::to_time_t(Clock::now() + m_pDevice->clock().state().offset);
    // The sine stays within -1 and 1, so the point reads 67 to 69 and the area 23 to 25.
    const auto drift = static_cast<float>(std::sin(static_cast<double>(now) / kDriftSeconds));

    QDEV_THERMOMETRY_UPLOAD point{};
    point.size = sizeof point;
    point.time = static_cast<uint32_t>(now);
    // Copied before the point's own fields are set, so the area shares only size and time.
    QDEV_THERMOMETRY_UPLOAD area = point;

    point.ruleKind = QDEV_THERMOMETRY_UPLOAD::PointRule;
    point.pointTemperature = kHotSpotCelsius + drift;
    point.pointX = point.pointY = kPictureCentre;
    point.batchMark = QDEV_THERMOMETRY_UPLOAD::InsideBatch;
    m_callback(kDataBlock, &point, sizeof point, m_pUser);

    area.ruleKind = QDEV_THERMOMETRY_UPLOAD::AreaRule;
    area.areaTemperature = kRoomCelsius + drift;
    area.batchMark = QDEV_THERMOMETRY_UPLOAD::EndOfBatch;
    m_callback(kDataBlock, &area, sizeof area, m_pUser);
}

} // namespace quarn
