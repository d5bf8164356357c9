#include "DoorControlMessages.h"

#include <JSONStruct/Validators.h>

namespace protocol {

bool DoorControl::validate(std::string& error) const
{
    return checkCommand(error, *this, cmd, {"CLOSE", "OPEN", "ALWAYSOPEN", "ALWAYSCLOSE"})
           && checkRequired(error, *this, "guidList", guidList);
}

} // namespace protocol
