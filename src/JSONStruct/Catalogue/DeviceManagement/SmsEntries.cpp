#include "SmsEntries.h"

#include <JSONStruct/Validators.h>

namespace protocol {

bool SmsGuidList::validate(std::string& error) const
{
    return checkNotEmpty(error, "guidList", guidList);
}

bool SmsModificationReq::validate(std::string& error) const
{
    return checkAnyFieldExist(error, *this)
           && (!presentKeys.count("alias") || checkFormat(error, "alias", alias, "^.{1,32}$"))
           && (!presentKeys.count("ip") || checkFormat(error, "ip", ip, "^.{1,64}$"));
}

} // namespace protocol
