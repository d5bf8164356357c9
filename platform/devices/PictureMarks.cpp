#include "PictureMarks.h"

namespace devices {
namespace {

constexpr PictureMark kCommonMarks[] = {
    {MarkKind::SmartRule, {0.30, 0.60, 0.40, 0.28}},
    {MarkKind::ShieldedArea, {0.05, 0.25, 0.18, 0.30}},
};

// The temperature regions are the areas that the thermal camera measures by itself, and its fire lies in the hot
// one.
constexpr PictureMark kThermalMarks[] = {
    {MarkKind::WasteGas, {0.74, 0.22, 0.20, 0.18}},          {MarkKind::TemperatureRegion, {0.35, 0.28, 0.30, 0.36}},
    {MarkKind::TemperatureRegion, {0.06, 0.58, 0.28, 0.32}}, {MarkKind::FireRegion, {0.42, 0.38, 0.16, 0.22}},
    {MarkKind::HottestRegion, {0.46, 0.44, 0.08, 0.12}},     {MarkKind::FireTarget, {0.49, 0.48, 0.02, 0.04}},
};

} // namespace

std::vector<PictureMark> pictureMarks(const ChannelSpec& channel)
{
    if (!channel.isSimulated())
        return {};
    std::vector<PictureMark> marks(std::begin(kCommonMarks), std::end(kCommonMarks));
    if (channel.isThermal)
        marks.insert(marks.end(), std::begin(kThermalMarks), std::end(kThermalMarks));
    return marks;
}

} // namespace devices
