/*
 * Feeds arbitrary text to the message structs, the two envelopes, the status record and the
 * validators, and aborts when something they wrote cannot be read back. LLVMFuzzerTestOneInput
 * splits an input into a Selector, which picks the struct, and the text, which it hands to each
 * feed function in turn. LLVMFuzzerInitialize, which libFuzzer calls once before the first input,
 * can write seeds in the same format through fuzzInput.
 */
#include "MessageFuzzer.h"

#include <JSONStruct/Catalogue/AccessControl/ResponseStatusRecord.h>
#include <JSONStruct/HTTP/HTTPCommonJSONStruct.h>
#include <JSONStruct/Validators.h>
#include <MessageRegistry.h>

#include <rapidjson/document.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

using namespace protocol;

namespace {

using Selector = uint16_t;

struct CountingData : IRJSONStruct {
    void fromJSON(const rapidjson::Value& value) override { members = value.MemberCount(); }
    rapidjson::Value& toJSON(rapidjson::Value& value, rapidjson::Document::AllocatorType& allocator) const override
    {
        return value.AddMember("members", members, allocator);
    }

    unsigned members = 0;
};

void require(bool holds)
{
    // Unlike assert, this also works in builds with NDEBUG, and libFuzzer treats the abort as a
    // crash and keeps the input.
    if (!holds)
        std::abort();
}

void feedMessage(const test::MessageType& type, const std::string& text)
{
    const test::Message message = type.make(parseJSON(text).get());
    if (const auto* request = dynamic_cast<const IInboundData*>(message.get())) {
        std::string error;
        // Either verdict is fine for arbitrary text, so the result is dropped; the call only has
        // to return.
        request->validate(error);
    }

    const JSONTree written(message->toJSON());
    // A struct may write nothing at all, but what it does write has to parse.
    require(!written || parseJSON(printJSON(written.get())));
    // Reads into a message that already holds values, a path that construction from JSON does not
    // cover.
    message->fromJSON(written.get());
}

void feedEnvelopes(const test::MessageType& type, const std::string& text)
{
    ReturnData envelope(type.make(nullptr));
    // The text may well be refused. Even then the envelope must be able to write something that it
    // accepts itself.
    envelope.Parse(text);
    require(envelope.Parse(envelope.ToString()));

    RJReturnData rapidEnvelope(std::make_shared<CountingData>());
    rapidEnvelope.parse(text);
    require(rapidEnvelope.parse(rapidEnvelope.toString()));
}

// The one record that reads JSON text rather than an item, so the registry does not hold it.
void feedStatusRecord(const std::string& text)
{
    ResponseStatusRecord status(text);
    const std::string written = status.toString();
    require(parseJSON(written) != nullptr);
    status.parse(written);
    // The comparison is with the first writing and not with the input, which may be laid out
    // differently or be no JSON at all.
    require(status.toString() == written);
}

void feedValidators(const std::string& text)
{
    std::string error;
    // The text is also passed as the key, so that arbitrary bytes reach the place of the field's
    // name too.
    checkName(error, text, text);
    checkFormat(error, "key", text, "^.*$");
    checkStringEnumValue(error, text, text, {"OPEN"});
    Str2ErrorCode(text);
}

// What each struct writes by default, bare and in an envelope, so that the fuzzer starts out knowing the keys.
void writeSeeds(const std::filesystem::path& folder)
{
    const auto& types = test::allMessages();
    for (size_t i = 0; i < types.size(); ++i) {
        const ReturnData envelope(types[i].make(nullptr));
        const std::string name = types[i].name;
        // The seed carries the index in registration order, so seeds written earlier may choose
        // other structs once that order changes.
        std::ofstream(folder / name) << test::fuzzInput(i, printJSON(JSONTree(envelope.data->toJSON()).get()));
        std::ofstream(folder / (name + ".envelope")) << test::fuzzInput(i, envelope.ToString());
    }
}

} // namespace

std::string test::fuzzInput(size_t messageIndex, const std::string& text)
{
    const auto selector = static_cast<Selector>(messageIndex);
    // The bytes are in the machine's own order, which is how the memcpy in LLVMFuzzerTestOneInput
    // reads them back.
    return std::string(reinterpret_cast<const char*>(&selector), sizeof selector) + text;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Without the variable no seeds are written. The folder must already exist, since opening a
    // stream does not create it.
    if (const char* folder = std::getenv("WATCHDECK_FUZZ_SEEDS"))
        writeSeeds(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Selector selector = 0;
    if (size < sizeof selector)
        return 0;

    std::memcpy(&selector, data, sizeof selector);
    // The remainder makes any selector usable: with 3 types, 7 picks index 1. At least one type
    // must be registered, or this divides by zero.
    const test::MessageType& type = test::allMessages()[selector % test::allMessages().size()];
    const std::string text(data + sizeof selector, data + size);
    feedMessage(type, text);
    feedEnvelopes(type, text);
    feedStatusRecord(text);
    feedValidators(text);
    return 0;
}
