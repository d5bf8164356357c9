// The six shapes in which a device states the range or the options of one parameter.
#pragma once

#include <JSONStruct/JSONStruct.h>

/// A leaf is only its shape and its document name: CAPABILITY_LEAF(DoorNo, Range, "doorNo");
#define CAPABILITY_LEAF(Type, Shape, leafName)                                                                         \
    struct Type : leaf::Shape {                                                                                        \
        JSON_MESSAGE(Type, leafName);                                                                                  \
    }

namespace protocol::leaf {

/// Devices put an "@" before the keys of some leaves and not of others.
enum class Spelling {
    Plain,
    At,
    PlainOrAt, // read in either form, the plain one first; recorded and written plain
};

template <Spelling spelling> struct BasicRange : IInboundData {
    int32_t min = 0;
    int32_t max = 0;

    void describe(Fields& field) override;
};

template <Spelling spelling> struct BasicOptions : IInboundData {
    std::string opt; // the allowed values joined by commas, kept as received

    void describe(Fields& field) override;
};

using Range = BasicRange<Spelling::Plain>;
using AtRange = BasicRange<Spelling::At>;
using FallbackRange = BasicRange<Spelling::PlainOrAt>;
using Options = BasicOptions<Spelling::Plain>;
using AtOptions = BasicOptions<Spelling::At>;
using FallbackOptions = BasicOptions<Spelling::PlainOrAt>;

extern template struct BasicRange<Spelling::Plain>;
extern template struct BasicRange<Spelling::At>;
extern template struct BasicRange<Spelling::PlainOrAt>;
extern template struct BasicOptions<Spelling::Plain>;
extern template struct BasicOptions<Spelling::At>;
extern template struct BasicOptions<Spelling::PlainOrAt>;

/// Options that some devices send as a plain text in place of an object.
struct OptionsOrText : FallbackOptions {
    void fromJSON(const cJSON* json) override;
};

} // namespace protocol::leaf
