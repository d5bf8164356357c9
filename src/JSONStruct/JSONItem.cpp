#include "JSONItem.h"

#include <cmath>
#include <limits>

namespace protocol {
namespace {

char toLowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// cJSON's own comparison folds case by the locale, under which "ID" need not match "id".
bool isSameKey(const char* left, const char* right)
{
    for (; toLowerAscii(*left) == toLowerAscii(*right); ++left, ++right) {
        if (*left == '\0')
            return true;
    }
    return false;
}

} // namespace

JSONTree parseJSON(const std::string& text, size_t* errorOffset)
{
    const char* end = text.c_str();
    JSONTree tree(cJSON_ParseWithOpts(text.c_str(), &end, false));
    if (!tree && errorOffset)
        *errorOffset = static_cast<size_t>(end - text.c_str());
    return tree;
}

std::string printJSON(const cJSON* item, JSONLayout layout)
{
    const auto print = layout == JSONLayout::Indented ? cJSON_Print : cJSON_PrintUnformatted;
    const std::unique_ptr<char, void (*)(void*)> text(print(item), cJSON_free);
    return text ? text.get() : "";
}

const cJSON* findMember(const cJSON& object, const char* key)
{
    for (const cJSON* member = object.child; member; member = member->next) {
        if (member->string && isSameKey(member->string, key))
            return member;
    }
    return nullptr;
}

const char* textOf(const cJSON& item)
{
    return item.valuestring ? item.valuestring : "";
}

int32_t int32Of(const cJSON& item)
{
    // Only cJSON's parser gives true the integer value 1; one built in memory carries 0.
    return cJSON_IsTrue(&item) ? 1 : item.valueint;
}

int64_t int64Of(const cJSON& item)
{
    using Limits = std::numeric_limits<int64_t>;
    if (std::isnan(item.valuedouble))
        return 0;
    if (item.valuedouble >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (item.valuedouble <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<int64_t>(item.valuedouble);
}

} // namespace protocol
