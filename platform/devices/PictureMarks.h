// The areas that a camera marks in its picture, for a viewer to show on request, and the goods that it labels.
#pragma once

#include "DeviceSpec.h"

#include <QColor>
#include <QRectF>

#include <cstdint>

namespace devices {

enum class MarkKind { SmartRule, ShieldedArea, WasteGas, TemperatureRegion, FireRegion, HottestRegion, FireTarget };

struct PictureMark {
    MarkKind kind;
    QRectF area; // in fractions of the picture
};

/// A camera that is only a stream address marks nothing.
std::vector<PictureMark> pictureMarks(const ChannelSpec& channel);

/// An object that the camera has recognised, as its stream describes it beside each picture.
struct GoodsLabel {
    QRectF area; // in fractions of the picture
    /// Plain ASCII, which every code page keeps as it is.
    std::string text;
    QRgb colour;
    /// One of the 20 colours that a viewer keeps for labels, in place of `colour`; beyond them `colour` holds.
    uint32_t colourIndex;
};

/// Empty for a channel that does not label goods.
std::vector<GoodsLabel> goodsLabels(const ChannelSpec& channel);

} // namespace devices
