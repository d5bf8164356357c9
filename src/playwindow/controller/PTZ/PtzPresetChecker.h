// Which preset numbers a device keeps for its own functions, so that the operator neither saves nor clears them.
#pragma once

#include <Bedrock/Singleton.h>
#include <FeatureMatrix/PTZAbility.h>

namespace OvixPlayWindow {

/// Holds nothing; any thread may ask.
class CPtzPresetChecker : public Bedrock::CSingleton<CPtzPresetChecker> {
public:
    /// The numbers that the capability lists, when it lists any; otherwise the ones that devices usually keep.
    static bool IsSpecialPreset(int presetNo, const FeatureMatrix::Preset& capability);
};

} // namespace OvixPlayWindow
