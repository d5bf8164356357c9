#include "ChannelSettings.h"

#include <JSONStruct/Validators.h>

namespace protocol {

bool CondoraInfo::validate(std::string& error) const
{
    error.clear();
    return !presentKeys.count("type") || checkEnumValue(error, "type", type, {0, 1});
}

bool ChannelExtra::validate(std::string& error) const
{
    return (!presentKeys.count("fishEyeType") || checkEnumValue(error, "fishEyeType", fishEyeType, {1, 2, 3}))
           && condoraInfo.validate(error);
}

} // namespace protocol
