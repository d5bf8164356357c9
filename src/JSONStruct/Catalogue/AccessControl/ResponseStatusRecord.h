// The status block of a device's response, which is read from and written as JSON text.
#pragma once

#include <JSONStruct/JSONStruct.h>

struct ResponseStatusRecord : protocol::SerializationIgnoreItemFeatures {
    explicit ResponseStatusRecord(const std::string& text) { parse(text); }

    /// A text that is not JSON changes nothing.
    void parse(const std::string& text);
    std::string toString() const;

    std::string requestURL;
    int32_t statusCode = 0;
    std::string statusString;
    std::string subStatusCode;
    int32_t errorCode = 0;
    std::string errorMsg;

private:
    void describe(protocol::Fields& field);
};
