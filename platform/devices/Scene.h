// The moving picture of a simulated channel, with its name and the time.
#pragma once

#include "Dome.h"
#include "Scenery.h"

#include <QDateTime>
#include <QImage>

namespace devices {

/// The picture depends only on the channel and the time, so a channel's streams all show the same.
class CScene {
public:
    CScene(const ChannelSpec& channel, QSize size);

    /// Valid until the next call.
    const QImage& film(const QDateTime& time);
    /// What a head that looks that way sees: a window onto a setting that goes all the way round, with marks on the
    /// ground every ten degrees. Looking level at pan 0 without zoom it sees what film() shows.
    const QImage& film(const QDateTime& time, const DomePosition& view);

    /// Where the moving target of a tracking dome's setting is, in degrees of pan, at that moment.
    static double targetPan(const QDateTime& time);
    /// The target's colour, which nothing else in a setting has.
    static constexpr QRgb kTargetColour = 0xffff0000;

private:
    QImage caption(const QString& text) const;
    void paintGround(QPainter& painter, const DomePosition& view, double pixelsPerDegree, double horizonY) const;
    void paintCaptions(QPainter& painter);
    void paintTarget(QPainter& painter, const QDateTime& time, const DomePosition& view, double pixelsPerDegree,
                     double horizonY) const;
    void updateClock(const QDateTime& time);

    const Stage m_stage;
    const bool m_bHasTarget;
    const bool m_isFisheye; // a hall through a fisheye lens, with someone walking across it
    QImage m_backdrop;
    QImage m_picture;
    QImage m_nameCaption;
    QImage m_clockCaption;
    qint64 m_clockSecond = 0;
    const bool m_bThermal;
};

} // namespace devices
