// Readers for members that peers send in another JSON type than the member has: a row's third argument.
#pragma once

#include <JSONStruct/Codec.h>

#include <utility>

namespace protocol {

/// The leading integer of a text ("250ms" is 250); any other item reads as a plain int. Writes a number.
extern const Conversion<int32_t> kIntFromText;
/// The same, but only a text or a number counts: JSON true reads 0.
extern const Conversion<int32_t> kIntFromTextOrNumber;

/// A text as it is; any other item as the decimal text of its 32-bit value. Writes a text.
extern const Conversion<std::string> kTextFromInt32;
/// The decimal text of the item's number cut toward zero to 64 bits, whatever its type: a text, true or null
/// reads "0". Writes a text.
extern const Conversion<std::string> kInt64AsText;

/// Set by the text "true" and never cleared. Writes the text "true" or JSON false.
extern const Conversion<bool> kFlagAsText;
/// Set by the text "true" or JSON true and never cleared. Writes JSON true or false.
extern const Conversion<bool> kFlagFromText;
/// True for any item but JSON false. Writes JSON true or false.
extern const Conversion<bool> kFlagFromPresence;

/// Carries an ordered map as an array of records, of which two members hold an entry's key and value.
/// A later record replaces an earlier one with the same key:
///
///     field("labels", labels, kKeyedList<decltype(labels), Label, &Label::key, &Label::value>);
template <class Map, class Record, typename Map::key_type Record::*key, typename Map::mapped_type Record::*value>
inline constexpr Conversion<Map> kKeyedList{[](const cJSON& item, Map& map) {
                                                for (const cJSON* child = item.child; child; child = child->next) {
                                                    Record record(child);
                                                    map[record.*key] = std::move(record.*value);
                                                }
                                            },
                                            [](const Map& map) {
                                                cJSON* array = cJSON_CreateArray();
                                                for (const auto& entry : map) {
                                                    Record record;
                                                    record.*key = entry.first;
                                                    record.*value = entry.second;
                                                    appendItem(array, record.toJSON());
                                                }
                                                return array;
                                            },
                                            clearValue<Map>};

} // namespace protocol
