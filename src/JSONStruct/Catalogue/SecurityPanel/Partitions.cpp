#include "Partitions.h"

#include <JSONStruct/Validators.h>

namespace protocol {

bool PartitionControl::validate(std::string& error) const
{
    return checkCommand(error, *this, cmd,
                        {"away", "instant", "stay", "disarm", "clearAlarm", "bypass", "bypassRecover"})
           && checkRequired(error, *this, "guidList", guidList);
}

} // namespace protocol
