// The envelope {"code", "msg", "data"} around every HTTP answer, and the text form of an error code.
#pragma once

#include <Bedrock/Error.h>
#include <JSONStruct/JSONStruct.h>

#include <rapidjson/fwd.h>

#include <memory>
#include <string>

namespace protocol {

/// Module and code joined by a hyphen: "17-0".
std::string ErrorCode2Str(const Bedrock::Error::ErrorCode& code);
/// Gives 0-0, and logs an error, for a text that does not have exactly two pieces.
Bedrock::Error::ErrorCode Str2ErrorCode(const std::string& text);

/// The envelope over cJSON: keys match in any letter case, and the text is indented.
struct ReturnData {
    explicit ReturnData(std::shared_ptr<IJSONStruct> payload = nullptr);

    /// False, with the members unchanged, when the text is not JSON. An absent key keeps its member.
    bool Parse(const std::string& text);
    std::string ToString() const;

    Bedrock::Error::ErrorCode code;
    std::string msg;
    std::shared_ptr<IJSONStruct> data;
};

/// The data of an envelope that is read and written with RapidJSON.
class IRJSONStruct {
public:
    virtual void fromJSON(const rapidjson::Value& value) = 0;
    /// Fills the value and returns it.
    virtual rapidjson::Value& toJSON(rapidjson::Value& value,
                                     rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& allocator) const = 0;
    virtual ~IRJSONStruct() = default;
};

/// The envelope over RapidJSON: keys match exactly, and the text is compact.
struct RJReturnData {
    explicit RJReturnData(std::shared_ptr<IRJSONStruct> payload = nullptr);

    /// False, with the members unchanged, when the text is not JSON. An absent key keeps its member.
    bool parse(const std::string& text);
    std::string toString() const;

    Bedrock::Error::ErrorCode code;
    std::string msg;
    std::shared_ptr<IRJSONStruct> data;
};

} // namespace protocol
