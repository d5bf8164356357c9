#include "DoorControlMessages.h"

#include <JSONStruct/Validators.h>

namespace protocol {

bool DoorControl::validate(std::string& error) const
{
    return checkFieldExist(error, *this, "cmd") && checkNotEmpty(error, "cmd", cmd)
           && checkStringEnumValue(error, "cmd", cmd, {"CLOSE", "OPEN", "ALWAYSOPEN", "ALWAYSCLOSE"})
           && checkFieldExist(error, *this, "guidList") && checkNotEmpty(error, "guidList", guidList);
}

} // namespace protocol
