/*
 * Packs the temperature rules of one recorded moment into a fixed little-endian block and hands
 * such blocks to a playback's callback at a steady pace. The feed's constructor starts a thread
 * that repeatedly asks for the shown picture's time, builds the block for it, calls the callback
 * and then waits. The destructor sets the stop flag under the mutex, wakes the thread and joins
 * it.
 */
#include "PlaybackThermometry.h"

#include <devices/Thermal.h>

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace ReplayCore {
namespace {

// Where the fields of a block lie, in bytes.
constexpr std::size_t kUnitOffset = 40;
constexpr std::size_t kRuleCountOffset = 71;
constexpr std::size_t kFirstRuleOffset = 116;
constexpr std::size_t kRuleBytes = 208;
constexpr std::size_t kMaxRules = 21;
// Within a rule, from its kind on.
constexpr std::size_t kMinimumOffset = 40;
constexpr std::size_t kMaximumOffset = 44;
constexpr std::size_t kAverageOffset = 48;
constexpr std::size_t kDifferenceOffset = 52;
constexpr std::size_t kPointCountOffset = 72;
constexpr std::size_t kFirstPointOffset = 76;
constexpr std::size_t kPointBytes = 8;
constexpr std::size_t kMaxPoints = 15;
constexpr int32_t kCelsius = 0;
/// Points are given in thousandths of the picture's sides.
constexpr double kThousandths = 1000;

// put checks no bounds, so these two lines guard the block: the last rule ends at byte 116 + 21 *
// 208 = 4484 of 8540, and the last point at 76 + 15 * 8 = 196 of a rule's 208.
static_assert(kFirstRuleOffset + kMaxRules * kRuleBytes <= std::tuple_size_v<ThermometryBlock>);
static_assert(kFirstPointOffset + kMaxPoints * kPointBytes <= kRuleBytes);

template <class Value> void put(ThermometryBlock& block, std::size_t offset, Value value)
{
    qToLittleEndian<Value>(value, block.data() + offset);
}

} // namespace

ThermometryBlock recordedThermometry(double seconds)
{
    // Zeroed at the start, so the slots past the rule count and the gaps between fields read as 0.
    ThermometryBlock block{};
    put<int32_t>(block, kUnitOffset, kCelsius);
    const std::vector<devices::DeviceRule> rules = devices::deviceRules();
    // Rules past the 21st are dropped, which also keeps the count within its single byte.
    const std::size_t count = std::min(rules.size(), kMaxRules);
    block[kRuleCountOffset] = static_cast<uint8_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
        const devices::DeviceRule& rule = rules[i];
        const devices::RuleReading reading = devices::measure(rule.shape, rule.outline, seconds);
        // The rule with index 2 begins at 116 + 2 * 208 = 532, so its maximum lies at 576.
        const std::size_t at = kFirstRuleOffset + i * kRuleBytes;
        put<int32_t>(block, at, static_cast<int32_t>(rule.shape));
        put<float>(block, at + kMinimumOffset, reading.minimum);
        put<float>(block, at + kMaximumOffset, reading.maximum);
        put<float>(block, at + kAverageOffset, reading.average);
        put<float>(block, at + kDifferenceOffset, reading.difference);
        const std::size_t points = std::min(rule.outline.size(), kMaxPoints);
        put<int32_t>(block, at + kPointCountOffset, static_cast<int32_t>(points));
        for (std::size_t j = 0; j < points; ++j) {
            const std::size_t point = at + kFirstPointOffset + j * kPointBytes;
            // A coordinate of 0.25 is written as 250.
            put<int32_t>(block, point, static_cast<int32_t>(std::lround(rule.outline[j].x() * kThousandths)));
            put<int32_t>(block, point + 4, static_cast<int32_t>(std::lround(rule.outline[j].y() * kThousandths)));
        }
    }
    return block;
}

// The thread may enter run at once, so m_thread has to stay the last member declared: the others
// are then initialised before it starts.
CPlaybackThermometryFeed::CPlaybackThermometryFeed(long port, PlaybackThermometricDataFun callback, void* user,
                                                   PictureTime pictureTime)
    : m_port(port), m_callback(callback), m_pUser(user), m_pictureTime(std::move(pictureTime)),
      m_thread(&CPlaybackThermometryFeed::run, this)
{
}

CPlaybackThermometryFeed::~CPlaybackThermometryFeed()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bStopping = true;
    }
    // The mutex is already released here, because run must take it again before it can see the
    // flag and end.
    m_wake.notify_all();
    m_thread.join();
}

void CPlaybackThermometryFeed::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_bStopping) {
        // Unlocked while the two outside functions run, so neither is called with the mutex held.
        lock.unlock();
        if (const std::optional<double> seconds = m_pictureTime()) {
            ThermometryBlock block = recordedThermometry(*seconds);
            PlaybackAdditionData data;
            data.timeStamp = static_cast<uint64_t>(std::llround(*seconds * 1000));
            data.pData = reinterpret_cast<char*>(block.data());
            data.dataLength = static_cast<uint32_t>(block.size());
            m_callback(m_port, &data, m_pUser);
        }
        lock.lock();
        // The pause follows the work, so the period is 200 ms plus the time of the callback; a
        // stop ends it early.
        m_wake.wait_for(lock, kInterval, [this] { return m_bStopping; });
    }
}

} // namespace ReplayCore
