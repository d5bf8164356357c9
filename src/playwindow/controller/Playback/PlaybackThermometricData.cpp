#include "PlaybackThermometricData.h"

#include <QString>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace OvixPlayWindow {
namespace {

// Where the fields of a frame lie, in bytes.
constexpr std::size_t kUnitOffset = 40;
constexpr std::size_t kRuleCountOffset = 71;
constexpr std::size_t kFirstRuleOffset = 116;
constexpr std::size_t kRuleBytes = 208;
// Within a rule.
constexpr std::size_t kTypeOffset = 0;
constexpr std::size_t kMinimumOffset = 40;
constexpr std::size_t kMaximumOffset = 44;
constexpr std::size_t kAverageOffset = 48;
constexpr std::size_t kDifferenceOffset = 52;
constexpr std::size_t kPointCountOffset = 72;
constexpr std::size_t kFirstPointOffset = 76;
constexpr std::size_t kPointBytes = 8;

static_assert(kFirstRuleOffset + CPlaybackThermometricData::kRules * kRuleBytes
              <= CPlaybackThermometricData::kFrameBytes);
static_assert(kFirstPointOffset + CPlaybackThermometricData::kPointsPerRule * kPointBytes <= kRuleBytes);

/// Coordinates come in thousandths of the picture's sides.
constexpr float kCoordinateScale = 1000.0F;
constexpr float kNothing = 0.00001F;

template <class Value> Value read(const uint8_t* frame, std::size_t offset)
{
    return qFromLittleEndian<Value>(frame + offset);
}

std::size_t ruleOffset(int rule)
{
    return kFirstRuleOffset + static_cast<std::size_t>(rule) * kRuleBytes;
}

bool isNothing(float value)
{
    return std::fabs(value) <= kNothing;
}

/// Through the value's text, as the readout shows it.
float toTenth(float value)
{
    return QString::number(value, 'f', 1).toFloat();
}

} // namespace

CPlaybackThermometricData::CPlaybackThermometricData()
{
    // Frames come on the library's thread, so the polygons cross to the GUI thread in a queued signal.
    qRegisterMetaType<QMap<int, QPolygon>>("QMap<int,QPolygon>");
}

CPlaybackThermometricData::~CPlaybackThermometricData() = default;

void CPlaybackThermometricData::SetThermometricData(const uint8_t* data, unsigned int length)
{
    if (!data)
        return;
    QMap<int, QPolygon> polygons;
    {
        const std::lock_guard lock(m_mutex);
        if (!m_frame)
            m_frame = std::make_unique<Frame>();
        m_frame->fill(0);
        if (length == 0) {
            m_noData = true;
            return;
        }
        m_noData = false;
        if (length <= kFrameBytes)
            std::memcpy(m_frame->data(), data, length);
        polygons = polygonsLocked();
    }
    emit SignalRealPlaybackRect(polygons);
}

QMap<int, QPolygon> CPlaybackThermometricData::polygonsLocked() const
{
    const uint8_t* frame = m_frame->data();
    const int counted = read<uint8_t>(frame, kRuleCountOffset);
    QMap<int, QPolygon> polygons;
    for (int rule = 0; rule < kRules; ++rule) {
        const std::size_t at = ruleOffset(rule);
        // A count beyond the rule's room is read as its room.
        const int points = std::clamp(read<int32_t>(frame, at + kPointCountOffset), 0, kPointsPerRule);
        QPolygon polygon;
        for (int point = 0; point < points; ++point) {
            const std::size_t pointAt = at + kFirstPointOffset + static_cast<std::size_t>(point) * kPointBytes;
            const float x = static_cast<float>(read<int32_t>(frame, pointAt)) / kCoordinateScale;
            const float y = static_cast<float>(read<int32_t>(frame, pointAt + 4)) / kCoordinateScale;
            if (isNothing(x) && isNothing(y))
                continue;
            polygon.append(QPoint(static_cast<int>(static_cast<float>(m_width) * x),
                                  static_cast<int>(static_cast<float>(m_height) * y)));
        }
        if (polygon.isEmpty())
            continue;
        polygons.insert(rule, polygon);
        if (polygons.size() == counted)
            break;
    }
    return polygons;
}

void CPlaybackThermometricData::SetPictureSize(int width, int height)
{
    const std::lock_guard lock(m_mutex);
    m_width = width;
    m_height = height;
}

PlaybackRuleTemperature CPlaybackThermometricData::GetRuleTemperature(int rule) const
{
    const std::lock_guard lock(m_mutex);
    PlaybackRuleTemperature readout;
    readout.invalid = m_noData;
    if (m_noData || !m_frame)
        return readout;
    if (rule < 0 || rule >= kRules) {
        readout.invalid = true;
        return readout;
    }

    const uint8_t* frame = m_frame->data();
    const std::size_t at = ruleOffset(rule);
    readout.unit = read<int32_t>(frame, kUnitOffset);
    readout.ruleType = read<int32_t>(frame, at + kTypeOffset);
    const float minimum = read<float>(frame, at + kMinimumOffset);
    const float maximum = read<float>(frame, at + kMaximumOffset);
    const float average = read<float>(frame, at + kAverageOffset);
    const float difference = read<float>(frame, at + kDifferenceOffset);

    if (readout.ruleType == PointRule) {
        // A point rule's temperature stands where the others keep their average.
        readout.invalid = isNothing(average);
        if (!readout.invalid)
            readout.current = toTenth(average);
        return readout;
    }
    // Lines, and rules of a type unknown here, have no difference.
    const bool area = readout.ruleType == AreaRule;
    readout.invalid =
        isNothing(maximum) && isNothing(minimum) && isNothing(average) && (!area || isNothing(difference));
    if (!readout.invalid) {
        readout.maximum = toTenth(maximum);
        readout.minimum = toTenth(minimum);
        readout.average = toTenth(average);
        if (area)
            readout.difference = toTenth(difference);
    }
    return readout;
}

} // namespace OvixPlayWindow
