// The temperatures that a thermal camera's live stream carries for the rules that it measures by itself: their
// outlines as polygons in the picture's pixels, for the window to outline and hit-test, and the values of one rule
// for the readout under a click.
#pragma once

#include <LiveCore/ThermometricData.h>
#include <playwindow/controller/Playback/PlaybackThermometricData.h>

#include <QMap>
#include <QObject>
#include <QPolygon>

#include <memory>
#include <mutex>

/// The temperatures of one rule, rounded to a tenth, as the playback's readout has them.
using TemperatureInfo = OvixPlayWindow::PlaybackRuleTemperature;

/// The stream's thread hands in blocks while the GUI thread reads them and sets the picture size; a lock keeps a
/// reader from ever seeing half a block, or polygons scaled by half a size.
class CThermometricData : public QObject {
    Q_OBJECT

public:
    static constexpr unsigned kDataBytes = sizeof(LiveCore::THERMOMETRY_FRAME);

    CThermometricData();
    ~CThermometricData() override;

    void SetPictureSize(int width, int height);
    /// One block as the stream carries it; an empty one says that there are no data. Any thread.
    void OnThermometricData(const char* data, unsigned length);
    /// The rule at that position of the latest block, 0 to 20.
    TemperatureInfo GetTemperatureInfo(int ruleIndex) const;

    /// What the preview calls; it hands the block to the `CThermometricData` that is `user`.
    static void ThermometricDataCallback(long port, LiveCore::AdditionDataInfo* info, void* user);

signals:
    /// The outlines of the latest block, by rule position; also when there is none.
    void SignalRealRect(QMap<int, QPolygon> rects);

private:
    QMap<int, QPolygon> polygonsLocked() const;

    mutable std::mutex m_mutex;
    const std::unique_ptr<LiveCore::THERMOMETRY_FRAME> m_pBlock;
    int m_width = 0;
    int m_height = 0;
    bool m_bNoData = false;
};
