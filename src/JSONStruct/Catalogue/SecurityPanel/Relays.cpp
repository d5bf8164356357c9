#include "Relays.h"

#include <JSONStruct/Validators.h>

namespace protocol {

bool RelayControl::validate(std::string& error) const
{
    return checkFieldExist(error, *this, "cmd") && checkNotEmpty(error, "cmd", cmd)
           && checkStringEnumValue(error, "cmd", cmd, {"open", "close"}) && checkFieldExist(error, *this, "noList")
           && checkNotEmpty(error, "noList", noList);
}

} // namespace protocol
