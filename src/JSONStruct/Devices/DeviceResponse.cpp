#include "DeviceResponse.h"

#include <Bedrock/StringUtil.h>

namespace protocol {
namespace {

constexpr int32_t kEncodeTypeUtf8 = 6;

} // namespace

void DeviceResponse::localiseSoftwareVersion()
{
    if (encodeType == kEncodeTypeUtf8)
        softwareVersion = Bedrock::UTF8ToLocal(softwareVersion);
}

} // namespace protocol
