#include "Codec.h"

#include <JSONStruct/JSONStruct.h>

namespace protocol {

void readValue(const cJSON& item, std::string& value)
{
    value = textOf(item);
}

void readValue(const cJSON& item, int32_t& value)
{
    value = int32Of(item);
}

void readValue(const cJSON& item, uint32_t& value)
{
    value = static_cast<uint32_t>(int32Of(item));
}

void readValue(const cJSON& item, int64_t& value)
{
    value = int64Of(item);
}

void readValue(const cJSON& item, float& value)
{
    value = static_cast<float>(item.valuedouble);
}

void readValue(const cJSON& item, double& value)
{
    value = item.valuedouble;
}

void readValue(const cJSON& item, bool& value)
{
    value = int32Of(item) == 1;
}

void readValue(const cJSON& item, IJSONStruct& value)
{
    value.fromJSON(&item);
}

void readValue(const cJSON& item, std::vector<bool>& list)
{
    for (const cJSON* child = item.child; child; child = child->next) {
        bool flag = false;
        readValue(*child, flag);
        list.push_back(flag);
    }
}

cJSON* writeValue(const std::string& value)
{
    return cJSON_CreateString(value.c_str());
}

cJSON* writeValue(const int32_t& value)
{
    return cJSON_CreateNumber(value);
}

cJSON* writeValue(const uint32_t& value)
{
    return cJSON_CreateNumber(value);
}

cJSON* writeValue(const int64_t& value)
{
    return cJSON_CreateNumber(static_cast<double>(value));
}

cJSON* writeValue(const float& value)
{
    return cJSON_CreateNumber(static_cast<double>(value));
}

cJSON* writeValue(const double& value)
{
    return cJSON_CreateNumber(value);
}

cJSON* writeValue(const bool& value)
{
    return cJSON_CreateBool(value);
}

cJSON* writeValue(const IJSONStruct& value)
{
    return value.toJSON();
}

void appendItem(cJSON* array, cJSON* item)
{
    if (!cJSON_AddItemToArray(array, item))
        cJSON_Delete(item);
}

} // namespace protocol
