#include "CapabilityLeaves.h"

namespace protocol::leaf {
namespace {

template <class T> void addRow(Fields& field, Spelling spelling, const char* plainKey, const char* atKey, T& member)
{
    Field& row = field(spelling == Spelling::At ? atKey : plainKey, member);
    if (spelling == Spelling::PlainOrAt)
        row.orElse(atKey);
}

} // namespace

template <Spelling spelling> void BasicRange<spelling>::describe(Fields& field)
{
    addRow(field, spelling, "min", "@min", min);
    addRow(field, spelling, "max", "@max", max);
}

template <Spelling spelling> void BasicOptions<spelling>::describe(Fields& field)
{
    addRow(field, spelling, "opt", "@opt", opt);
}

template struct BasicRange<Spelling::Plain>;
template struct BasicRange<Spelling::At>;
template struct BasicRange<Spelling::PlainOrAt>;
template struct BasicOptions<Spelling::Plain>;
template struct BasicOptions<Spelling::At>;
template struct BasicOptions<Spelling::PlainOrAt>;

void OptionsOrText::fromJSON(const cJSON* json)
{
    FallbackOptions::fromJSON(json);
    if (json && opt.empty()) {
        opt = textOf(*json);
        presentKeys.insert("opt");
    }
}

} // namespace protocol::leaf
