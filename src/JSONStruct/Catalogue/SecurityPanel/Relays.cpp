#include "Relays.h"

#include <JSONStruct/Validators.h>

namespace protocol {

bool RelayControl::validate(std::string& error) const
{
    return checkCommand(error, *this, cmd, {"open", "close"}) && checkRequired(error, *this, "noList", noList);
}

} // namespace protocol
