#include "ThermometryFeed.h"

#include <devices/Thermal.h>

#include <chrono>
#include <cmath>
#include <cstring>

namespace LiveCore {
namespace {

constexpr double kThousandths = 1000;

THERMOMETRY_RULE::Point inThousandths(QPointF at)
{
    return {static_cast<int32_t>(std::lround(at.x() * kThousandths)),
            static_cast<int32_t>(std::lround(at.y() * kThousandths))};
}

} // namespace

double nowInSeconds()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

CThermometryFeed::CThermometryFeed(long port, ThermometricDataFun callback, void* user)
    : m_port(port), m_callback(callback), m_pUser(user), m_thread(&CThermometryFeed::run, this)
{
}

CThermometryFeed::~CThermometryFeed()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bStopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

THERMOMETRY_FRAME CThermometryFeed::SceneFrame(double seconds)
{
    THERMOMETRY_FRAME frame;
    std::memset(&frame, 0, sizeof frame);
    frame.unit = THERMOMETRY_FRAME::Celsius;
    const std::vector<devices::DeviceRule> rules = devices::deviceRules();
    frame.ruleCount = static_cast<uint8_t>(rules.size());
    for (std::size_t i = 0; i < rules.size() && i < THERMOMETRY_FRAME::kMaxRules; ++i) {
        THERMOMETRY_RULE& rule = frame.rules[i];
        const devices::RuleReading reading = devices::measure(rules[i].shape, rules[i].outline, seconds);
        rule.type = static_cast<int32_t>(rules[i].shape);
        rule.minimum = reading.minimum;
        rule.maximum = reading.maximum;
        rule.average = reading.average;
        rule.difference = reading.difference;
        for (const QPointF& point : rules[i].outline) {
            if (rule.pointCount < THERMOMETRY_RULE::kMaxPoints)
                rule.points[rule.pointCount++] = inThousandths(point);
        }
    }
    return frame;
}

void CThermometryFeed::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_bStopping) {
        lock.unlock();
        THERMOMETRY_FRAME frame = SceneFrame(nowInSeconds());
        AdditionDataInfo info{};
        info.pData = reinterpret_cast<char*>(&frame);
        info.dataLength = sizeof frame;
        m_callback(m_port, &info, m_pUser);
        lock.lock();
        m_wake.wait_for(lock, kInterval, [this] { return m_bStopping; });
    }
}

} // namespace LiveCore
