// Owning, parsing and printing cJSON trees, and the value of an item whatever its JSON type.
#pragma once

#include <cjson/cJSON.h>

#include <cstdint>
#include <memory>
#include <string>

namespace protocol {

struct JSONTreeDeleter {
    void operator()(cJSON* tree) const { cJSON_Delete(tree); }
};
using JSONTree = std::unique_ptr<cJSON, JSONTreeDeleter>;

enum class JSONLayout { Compact, Indented };

/// Null when the text is not JSON; errorOffset then tells where parsing stopped.
JSONTree parseJSON(const std::string& text, size_t* errorOffset = nullptr);
/// Empty for a null item.
std::string printJSON(const cJSON* item, JSONLayout layout = JSONLayout::Compact);

/// The first direct member whose name is the key in any ASCII letter case, or null.
const cJSON* findMember(const cJSON& object, const char* key);

/// Empty for anything but a string.
const char* textOf(const cJSON& item);
/// A number cut toward zero and held within the range; 1 for true; else 0.
int32_t int32Of(const cJSON& item);
/// A number cut toward zero and held within the range; else 0.
int64_t int64Of(const cJSON& item);

} // namespace protocol
