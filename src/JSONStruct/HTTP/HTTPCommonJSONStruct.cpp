#include "HTTPCommonJSONStruct.h"

#include <Bedrock/Logger.h>
#include <JSONStruct/StringFunctions.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string_view>

namespace protocol {
namespace {

constexpr char kCodeSeparator = '-';
constexpr char kCodeKey[] = "code";
constexpr char kMessageKey[] = "msg";
constexpr char kDataKey[] = "data";

// Stands in the log for an answer, whose text may carry device passwords.
std::string withheld(const std::string& text)
{
    return std::to_string(text.size()) + " bytes";
}

// RapidJSON 1.1 overflows an int on a negative exponent of ten digits, and then reads far outside a table.
struct ExponentCheck : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, ExponentCheck> {
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        constexpr size_t kLongestExponent = std::string_view("e-999999999").size();
        const std::string_view number(text, length);
        const size_t exponent = number.find_first_of("eE");
        return exponent == number.npos || number.size() - exponent <= kLongestExponent;
    }
};

rapidjson::ParseResult parseSafely(const std::string& text, rapidjson::Document& root)
{
    // The default parser recurses, and a deeply nested answer would overflow the stack.
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag;

    rapidjson::StringStream stream(text.c_str());
    ExponentCheck check;
    const auto result = rapidjson::Reader().Parse<kFlags | rapidjson::kParseNumbersAsStringsFlag>(stream, check);
    if (result.IsError())
        return result;

    root.Parse<kFlags>(text.c_str());
    return {root.GetParseError(), root.GetErrorOffset()};
}

const rapidjson::Value* findExactMember(const rapidjson::Value& object, const char* key)
{
    if (!object.IsObject())
        return nullptr;

    const auto member = object.FindMember(key);
    return member != object.MemberEnd() ? &member->value : nullptr;
}

const char* stringOf(const rapidjson::Value& value)
{
    return value.IsString() ? value.GetString() : "";
}

} // namespace

std::string ErrorCode2Str(const Bedrock::Error::ErrorCode& code)
{
    return NumberToString(code.module) + kCodeSeparator + NumberToString(code.code);
}

Bedrock::Error::ErrorCode Str2ErrorCode(const std::string& text)
{
    std::vector<std::string> pieces;
    SplitString(pieces, text, kCodeSeparator);
    if (pieces.size() != 2) {
        LOG_ERROR("Invalid return code. code: [%s].", text.c_str());
        return {};
    }
    return {StringToNumber(pieces[0]), StringToNumber(pieces[1])};
}

ReturnData::ReturnData(std::shared_ptr<IJSONStruct> payload) : data(std::move(payload)) {}

bool ReturnData::Parse(const std::string& text)
{
    if (text.empty())
        return false;

    size_t errorOffset = 0;
    const JSONTree root = parseJSON(text, &errorOffset);
    if (!root) {
        const std::string place = "offset " + std::to_string(errorOffset);
        LOG_ERROR("Failed to cJSON_Parse( [%s] ). Error info: [%s].", withheld(text).c_str(), place.c_str());
        return false;
    }

    if (const cJSON* item = findMember(*root, kCodeKey))
        code = Str2ErrorCode(textOf(*item));
    if (const cJSON* item = findMember(*root, kMessageKey))
        msg = textOf(*item);
    if (const cJSON* item = findMember(*root, kDataKey); item && data)
        data->fromJSON(item);
    return true;
}

std::string ReturnData::ToString() const
{
    const JSONTree root(cJSON_CreateObject());
    const SerializationIgnoreItemFeatures builder;
    builder.addStringItem(root.get(), kCodeKey, ErrorCode2Str(code).c_str());
    builder.addStringItem(root.get(), kMessageKey, msg.c_str());
    if (data)
        builder.addItem(root.get(), kDataKey, data->toJSON());
    return printJSON(root.get(), JSONLayout::Indented);
}

RJReturnData::RJReturnData(std::shared_ptr<IRJSONStruct> payload) : data(std::move(payload)) {}

bool RJReturnData::parse(const std::string& text)
{
    if (text.empty())
        return false;

    rapidjson::Document root;
    if (const rapidjson::ParseResult result = parseSafely(text, root); result.IsError()) {
        LOG_ERROR("Parsing JSON fails.[ParseErrorCode=%d,ErrorOffset=%d,json=%s]", static_cast<int>(result.Code()),
                  static_cast<int>(result.Offset()), withheld(text).c_str());
        return false;
    }

    if (const auto* value = findExactMember(root, kCodeKey))
        code = Str2ErrorCode(stringOf(*value));
    if (const auto* value = findExactMember(root, kMessageKey))
        msg = stringOf(*value);
    if (const auto* value = findExactMember(root, kDataKey); value && value->IsObject() && data)
        data->fromJSON(*value);
    return true;
}

std::string RJReturnData::toString() const
{
    rapidjson::Document root(rapidjson::kObjectType);
    auto& allocator = root.GetAllocator();
    root.AddMember(kCodeKey, rapidjson::Value(ErrorCode2Str(code).c_str(), allocator), allocator);
    root.AddMember(kMessageKey, rapidjson::Value(msg.c_str(), allocator), allocator);
    if (data) {
        rapidjson::Value value(rapidjson::kObjectType);
        root.AddMember(kDataKey, data->toJSON(value, allocator), allocator);
    }

    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    root.Accept(writer);
    return buffer.GetString();
}

} // namespace protocol
