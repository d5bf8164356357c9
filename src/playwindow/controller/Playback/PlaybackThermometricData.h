// The thermometry of a thermal camera's playback: the measuring rules of the latest frame as polygons in the
// picture's pixels, and the temperatures of one rule for the readout.
#pragma once

#include <QMap>
#include <QObject>
#include <QPolygon>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

namespace OvixPlayWindow {

/// The temperatures of one rule, rounded to a tenth.
struct PlaybackRuleTemperature {
    float maximum = 0;
    float minimum = 0;
    float average = 0;
    float difference = 0;
    /// Of a point rule.
    float current = 0;
    /// 0 degrees Celsius, 1 degrees Fahrenheit, 2 kelvin.
    int32_t unit = 0;
    /// Nothing to show.
    bool invalid = false;
    int32_t ruleType = 0;
};

/// Frames arrive on the library's thread and are read on the GUI thread; a lock keeps a reader from seeing half a
/// frame.
class CPlaybackThermometricData : public QObject {
    Q_OBJECT

public:
    static constexpr unsigned kFrameBytes = 8540;
    static constexpr int kRules = 21;
    static constexpr int kPointsPerRule = 15;

    enum RuleType : int32_t { AreaRule = 1, LineRule = 2, PointRule = 3 };

    CPlaybackThermometricData();
    ~CPlaybackThermometricData() override;

    /// One frame as the library delivers it; an empty one says that there is no data. Any thread.
    void SetThermometricData(const uint8_t* data, unsigned int length);
    void SetPictureSize(int width, int height);
    /// `rule` is one of the keys of the latest polygons.
    PlaybackRuleTemperature GetRuleTemperature(int rule) const;
    /// Switching the display off keeps the latest frame.
    bool ResetThermometricData() { return true; }

signals:
    /// The polygons of the rules of the latest frame, by rule index.
    void SignalRealPlaybackRect(QMap<int, QPolygon> rects);

private:
    using Frame = std::array<uint8_t, kFrameBytes>;

    QMap<int, QPolygon> polygonsLocked() const;

    mutable std::mutex m_mutex;
    std::unique_ptr<Frame> m_frame;
    int m_width = 0;
    int m_height = 0;
    bool m_noData = false;
};

} // namespace OvixPlayWindow
