#include "DoorResources.h"

#include <JSONStruct/Validators.h>

namespace protocol {

bool DoorStatusReq::validate(std::string& error) const
{
    return checkRequired(error, *this, "guidList", guidList);
}

bool DoorModification::validate(std::string& error) const
{
    return checkAnyFieldExist(error, *this)
           && (!presentKeys.count("name") || checkFormat(error, "name", strName, "^.{1,32}$"));
}

bool CardReaderModification::validate(std::string& error) const
{
    return checkRequired(error, *this, "name", strName);
}

} // namespace protocol
