// The drawings of the settings that simulated channels film, in the coordinates of one stage.
#pragma once

#include "DeviceSpec.h"

#include <QColor>

class QPainter;

namespace devices {

inline constexpr double kStageWidth = 160;
inline constexpr double kStageHeight = 90;

struct Lighting {
    QRgb zenith;
    QRgb horizon;
    QRgb sun;
    QRgb distance;
    QRgb foliage;
    QRgb water;
    QRgb wall;
};

struct Stage {
    Scenery scenery;
    Lighting light;
    /// Decides where things stand and which colours they have.
    unsigned seed;
};

/// Channels of different names get different stages.
Stage stageFor(const ChannelSpec& channel);

void paintBackdrop(QPainter& painter, const Stage& stage);
void paintActors(QPainter& painter, const Stage& stage, double seconds);

} // namespace devices
