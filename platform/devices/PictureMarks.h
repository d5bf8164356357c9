// The areas that a camera marks in its picture, for a viewer to show on request.
#pragma once

#include "DeviceSpec.h"

#include <QRectF>

namespace devices {

enum class MarkKind { SmartRule, ShieldedArea, WasteGas, TemperatureRegion, FireRegion, HottestRegion, FireTarget };

struct PictureMark {
    MarkKind kind;
    QRectF area; // in fractions of the picture
};

/// A camera that is only a stream address marks nothing.
std::vector<PictureMark> pictureMarks(const ChannelSpec& channel);

} // namespace devices
