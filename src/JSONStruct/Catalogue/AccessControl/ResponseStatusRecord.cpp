#include "ResponseStatusRecord.h"

using namespace protocol;

void ResponseStatusRecord::parse(const std::string& text)
{
    const JSONTree root = parseJSON(text);
    if (!root)
        return;
    Fields fields;
    describe(fields);
    KeySet foundKeys;
    fields.read(*root, foundKeys);
}

std::string ResponseStatusRecord::toString() const
{
    ResponseStatusRecord values = *this;
    Fields fields;
    values.describe(fields);
    return printJSON(JSONTree(fields.write(*this)).get(), JSONLayout::Indented);
}

void ResponseStatusRecord::describe(Fields& field)
{
    field("requestURL", requestURL);
    field("statusCode", statusCode);
    field("statusString", statusString);
    field("subStatusCode", subStatusCode);
    field("errorCode", errorCode);
    field("errorMsg", errorMsg);
}
