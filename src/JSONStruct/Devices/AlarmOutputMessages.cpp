#include "AlarmOutputMessages.h"

#include <JSONStruct/Validators.h>

namespace protocol {

bool AlarmOutputControl::validate(std::string& error) const
{
    return checkFieldExist(error, *this, "enable");
}

} // namespace protocol
