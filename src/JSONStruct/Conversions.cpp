#include "Conversions.h"

#include <JSONStruct/StringFunctions.h>

#include <string_view>

namespace protocol {
namespace {

constexpr char kTrueText[] = "true";

void readIntFromText(const cJSON& item, int32_t& value)
{
    value = cJSON_IsString(&item) ? StringToNumber(textOf(item)) : int32Of(item);
}

void readIntFromTextOrNumber(const cJSON& item, int32_t& value)
{
    value = cJSON_IsNumber(&item) ? int32Of(item) : StringToNumber(textOf(item));
}

void readTextFromInt32(const cJSON& item, std::string& value)
{
    value = cJSON_IsString(&item) ? textOf(item) : std::to_string(int32Of(item));
}

void readInt64AsText(const cJSON& item, std::string& value)
{
    value = std::to_string(int64Of(item));
}

void readFlagAsText(const cJSON& item, bool& flag)
{
    flag = flag || std::string_view(textOf(item)) == kTrueText;
}

cJSON* writeFlagAsText(const bool& flag)
{
    return flag ? cJSON_CreateString(kTrueText) : cJSON_CreateFalse();
}

void readFlagFromText(const cJSON& item, bool& flag)
{
    readFlagAsText(item, flag);
    flag = flag || cJSON_IsTrue(&item);
}

void readFlagFromPresence(const cJSON& item, bool& flag)
{
    flag = !cJSON_IsFalse(&item);
}

} // namespace

const Conversion<int32_t> kIntFromText{readIntFromText};
const Conversion<int32_t> kIntFromTextOrNumber{readIntFromTextOrNumber};
const Conversion<std::string> kTextFromInt32{readTextFromInt32};
const Conversion<std::string> kInt64AsText{readInt64AsText};
const Conversion<bool> kFlagAsText{readFlagAsText, writeFlagAsText};
const Conversion<bool> kFlagFromText{readFlagFromText};
const Conversion<bool> kFlagFromPresence{readFlagFromPresence};

} // namespace protocol
