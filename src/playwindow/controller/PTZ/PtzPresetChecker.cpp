/*
 * Decides whether a preset number is reserved, from the device's own list when the capability
 * carries one and otherwise from two fixed ranges.
 */
#include "PtzPresetChecker.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace OvixPlayWindow {

namespace {

constexpr std::pair<int, int> kUsualSpecialPresets[] = {{33, 44}, {92, 105}};

} // namespace

bool CPtzPresetChecker::IsSpecialPreset(int presetNo, const FeatureMatrix::Preset& capability)
{
    const std::vector<int>& listed = capability.vecSpecialPresets;
    if (capability.bSpecialPreset && !listed.empty())
        return std::find(listed.begin(), listed.end(), presetNo) != listed.end();
    // Both ends of a range count: 33, 44, 92 and 105 match, while 45 and 91 do not.
    return std::any_of(std::begin(kUsualSpecialPresets), std::end(kUsualSpecialPresets),
                       [presetNo](const auto& range) { return presetNo >= range.first && presetNo <= range.second; });
}

} // namespace OvixPlayWindow
