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

/// Beyond the colours that a viewer keeps, so that the label's own colour holds.
constexpr uint32_t kOwnColour = 255;

// Two of the objects lie one above the other, so that their labels are stacked.
const GoodsLabel kGoods[] = {
    {{0.08, 0.55, 0.22, 0.30}, "Pallet 14", qRgb(0, 0, 0), 14},
    {{0.62, 0.40, 0.16, 0.20}, "Crate 3", qRgb(46, 160, 67), kOwnColour},
    {{0.64, 0.70, 0.12, 0.16}, "Drum 7", qRgb(0, 0, 0), 9},
};

} // namespace

std::vector<GoodsLabel> goodsLabels(const ChannelSpec& channel)
{
    if (!channel.isSimulated() || !channel.labelsGoods)
        return {};
    return std::vector<GoodsLabel>(std::begin(kGoods), std::end(kGoods));
}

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
