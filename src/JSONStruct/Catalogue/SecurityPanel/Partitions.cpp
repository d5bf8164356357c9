#include "Partitions.h"

#include <JSONStruct/Validators.h>

namespace protocol {

bool PartitionControl::validate(std::string& error) const
{
    return checkFieldExist(error, *this, "cmd") && checkNotEmpty(error, "cmd", cmd)
           && checkStringEnumValue(error, "cmd", cmd,
                                   {"away", "instant", "stay", "disarm", "clearAlarm", "bypass", "bypassRecover"})
           && checkFieldExist(error, *this, "guidList") && checkNotEmpty(error, "guidList", guidList);
}

} // namespace protocol
