/*
 * Holds the latest block of rule temperatures from a live stream and serves it in two ways. On
 * arrival the outlines are scaled to the picture and sent out by a signal; the values stay in the
 * block until GetTemperatureInfo asks for one rule. Both use the rule's position in the block as
 * its key, so a polygon's key can be passed straight back to get its values. One mutex guards the
 * block, the size and the no-data flag.
 */
#include "ThermometricData.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>

using LiveCore::THERMOMETRY_FRAME;
using LiveCore::THERMOMETRY_RULE;

namespace {

/// Outline points come in thousandths of the picture's sides.
constexpr float kThousandths = 1000.0F;
// Serves both coordinates and temperatures. A coordinate of one thousandth is 0.001, well above
// it, so only zeros are caught there.
constexpr float kNothing = 0.00001F;

bool isNothing(float value)
{
    return std::fabs(value) <= kNothing;
}

/// Through the value's text, as the readout shows it.
float toTenth(float value)
{
    // 36.46 becomes the text 36.5 and then the nearest float. Both conversions use the C locale,
    // so a system with decimal commas does not disturb them.
    return QString::number(value, 'f', 1).toFloat();
}

} // namespace

CThermometricData::CThermometricData() : m_pBlock(std::make_unique<THERMOMETRY_FRAME>())
{
    // Before the first block the no-data flag is still false; it is these zeros that make every
    // rule read as invalid.
    std::memset(m_pBlock.get(), 0, sizeof(THERMOMETRY_FRAME));
    qRegisterMetaType<QMap<int, QPolygon>>("QMap<int,QPolygon>");
}

CThermometricData::~CThermometricData() = default;

// Takes effect with the next block, as polygons are scaled when a block arrives.
void CThermometricData::SetPictureSize(int width, int height)
{
    const std::lock_guard lock(m_mutex);
    m_width = width;
    m_height = height;
}

void CThermometricData::ThermometricDataCallback(long /*port*/, LiveCore::AdditionDataInfo* info, void* user)
{
    if (!info || !info->pData || !user)
        return;
    static_cast<CThermometricData*>(user)->OnThermometricData(info->pData, kDataBytes);
}

void CThermometricData::OnThermometricData(const char* data, unsigned length)
{
    QMap<int, QPolygon> polygons;
    {
        const std::lock_guard lock(m_mutex);
        std::memset(m_pBlock.get(), 0, sizeof(THERMOMETRY_FRAME));
        m_bNoData = length == 0;
        if (m_bNoData || !data)
            return;
        // A shorter block fills only its own part. The rest stays zero from the memset, so no
        // values of the previous block mix in.
        std::memcpy(m_pBlock.get(), data, std::min(length, kDataBytes));
        polygons = polygonsLocked();
    }
    // Sent after the lock is released, so a directly connected slot may call GetTemperatureInfo.
    emit SignalRealRect(polygons);
}

// Does not lock by itself: the caller must hold m_mutex.
QMap<int, QPolygon> CThermometricData::polygonsLocked() const
{
    const int counted = m_pBlock->ruleCount;
    QMap<int, QPolygon> polygons;
    for (int i = 0; i < THERMOMETRY_FRAME::kMaxRules; ++i) {
        const THERMOMETRY_RULE& rule = m_pBlock->rules[i];
        // The device's count is not trusted beyond the room of the record.
        const int points = std::clamp(rule.pointCount, 0, THERMOMETRY_RULE::kMaxPoints);
        QPolygon polygon;
        for (int j = 0; j < points; ++j) {
            const float x = static_cast<float>(rule.points[j].x) / kThousandths;
            const float y = static_cast<float>(rule.points[j].y) / kThousandths;
            if (isNothing(x) && isNothing(y))
                continue;
            // With a width of 1920, an x of 500 becomes 0.5 and then pixel 960.
            polygon.append(QPoint(static_cast<int>(x * static_cast<float>(m_width)),
                                  static_cast<int>(y * static_cast<float>(m_height))));
        }
        if (polygon.isEmpty())
            continue;
        polygons.insert(i, polygon);
        // Rules may lie with gaps between them: with a count of 2 and outlines at positions 0 and
        // 5, the search ends after 5. A count of 0 never matches, since at least one polygon is in
        // the map here, and the whole array is searched.
        if (polygons.size() == counted)
            break;
    }
    return polygons;
}

TemperatureInfo CThermometricData::GetTemperatureInfo(int ruleIndex) const
{
    const std::lock_guard lock(m_mutex);
    TemperatureInfo info;
    info.invalid = m_bNoData;
    if (m_bNoData)
        return info;
    if (ruleIndex < 0 || ruleIndex >= THERMOMETRY_FRAME::kMaxRules) {
        info.invalid = true;
        return info;
    }
    const THERMOMETRY_RULE& rule = m_pBlock->rules[ruleIndex];
    info.unit = m_pBlock->unit;
    info.ruleType = rule.type;
    if (rule.type == THERMOMETRY_RULE::PointRule) {
        // A point rule's temperature stands where the others keep their average.
        info.invalid = isNothing(rule.average);
        if (!info.invalid)
            info.current = toTenth(rule.average);
        return info;
    }
    const bool area = rule.type == THERMOMETRY_RULE::AreaRule;
    // Invalid only if every value that applies is zero: a line rule with a minimum of 0 and a
    // maximum of 12.3 is valid. The difference counts for areas alone.
    info.invalid = isNothing(rule.minimum) && isNothing(rule.maximum) && isNothing(rule.average)
                   && (!area || isNothing(rule.difference));
    if (info.invalid)
        return info;
    info.maximum = toTenth(rule.maximum);
    info.minimum = toTenth(rule.minimum);
    info.average = toTenth(rule.average);
    if (area)
        info.difference = toTenth(rule.difference);
    return info;
}
