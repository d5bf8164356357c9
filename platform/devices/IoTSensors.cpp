/*
 * Answers one HTTP request to a device. serveHttpRequest checks the request line, passes the
 * speakers' status request to serveSpeakerStatus and routes the rest by path to search or
 * pushPull. Those two work on the sensors inside one change call, and borrow the parsed body as a
 * tree that may be null.
 */
#include "IoTSensors.h"

#include "Device.h"
#include "IPSpeaker.h"

#include <Bedrock/ErrorPairs.h>

#include <cjson/cJSON.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace devices {
namespace {

using Bedrock::Error::kInvalidParameter;
using Bedrock::Error::kNotSupported;

constexpr char kSearchPath[] = "POST /Norvo/IoTGateway/SensorDetaiMgr/SearchSensorDetailInfo?format=json";
// Ends with the parameter's name, so whatever follows this prefix in a request line is the encoded
// sensor id.
constexpr char kPushPullPath[] = "PUT /Norvo/IoTGateway/PushPullSense/PushPullControlParams?format=json&childDevID=";
constexpr char kLineEnd[] = "\r\n";
constexpr int kDefaultPageSize = 100;

// Held for the root alone, since cJSON_Delete frees all children with it.
struct TreeDeleter {
    void operator()(cJSON* tree) const { cJSON_Delete(tree); }
};
using Tree = std::unique_ptr<cJSON, TreeDeleter>;

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The fallback also stands in for a null object and for a value that is no JSON number, such as
// "5" in quotes.
int intOf(const cJSON* object, const char* key, int fallback)
{
    const cJSON* item = object ? cJSON_GetObjectItemCaseSensitive(object, key) : nullptr;
    return cJSON_IsNumber(item) ? item->valueint : fallback;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

/// Nothing when an escape is broken.
std::optional<std::string> percentDecoded(const std::string& text)
{
    // Turns "a%2Fb" into "a/b"; a '+' stays a plus.
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // Two digits must follow the '%': "%4" gives 0 + 2 >= 2 and is refused.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = hexDigit(text[i + 1]);
        const int low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        decoded += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step passes the '%'.
        i += 2;
    }
    return decoded;
}

// Pages through the sensors by index. With three sensors, position 1 and maxResults 1, the answer
// lists the second sensor and reports position 2, from which the client asks for the next page.
std::string search(const IoTSensors& state, const cJSON* request)
{
    const cJSON* description = cJSON_GetObjectItemCaseSensitive(request, "SensorSearchDescription");
    const int total = static_cast<int>(state.sensors.size());
    // Clamping keeps the index within the list: -4 becomes 0, and 9 of three sensors becomes 3,
    // which gives an empty page.
    const int position = std::clamp(intOf(description, "position", 0), 0, total);
    int pageSize = intOf(description, "maxResults", kDefaultPageSize);
    if (pageSize <= 0)
        pageSize = kDefaultPageSize;
    const int end = std::min(total, position + pageSize);

    Tree answer(cJSON_CreateObject());
    cJSON* result = cJSON_AddObjectToObject(answer.get(), "SensorSearchResult");
    cJSON_AddNumberToObject(result, "totalMatches", total);
    cJSON_AddNumberToObject(result, "position", end);
    cJSON_AddNumberToObject(result, "pageSize", pageSize);
    cJSON* list = cJSON_AddArrayToObject(result, "SensorList");
    for (int i = position; i < end; ++i) {
        const IoTSensor& sensor = state.sensors[static_cast<size_t>(i)];
        cJSON* item = cJSON_CreateObject();
        cJSON_AddStringToObject(item, "childDevID", sensor.childDevID.c_str());
        cJSON_AddStringToObject(item, "name", sensor.name.c_str());
        cJSON_AddBoolToObject(item, "offline", sensor.offline);
        cJSON_AddNumberToObject(item, "status", sensor.status);
        // The list now owns the item, so it is freed with the answer.
        cJSON_AddItemToArray(list, item);
    }
    // cJSON allocates this buffer outside the tree, so it is copied and then freed on its own.
    char* printed = cJSON_PrintUnformatted(answer.get());
    std::string text = printed ? printed : "";
    cJSON_free(printed);
    return text;
}

Refusal pushPull(IoTSensors& state, const std::string& encodedId, const cJSON* request)
{
    const std::optional<std::string> id = percentDecoded(encodedId);
    const cJSON* params = cJSON_GetObjectItemCaseSensitive(request, "PushPullControlParams");
    // The fallback -1 makes a missing control, or a body that did not parse, fail the check below.
    const int control = intOf(params, "control", -1);
    if (!id || (control != 0 && control != 1))
        return kInvalidParameter;
    const auto sensor = std::find_if(state.sensors.begin(), state.sensors.end(),
                                     [&](const IoTSensor& s) { return s.childDevID == *id; });
    // An offline sensor is refused just like an unknown id, and its status stays as it was.
    if (sensor == state.sensors.end() || sensor->offline)
        return kInvalidParameter;
    sensor->status = static_cast<uint32_t>(control);
    return {};
}

} // namespace

std::vector<IoTSensor> demonstrationSensors()
{
    return {
        {"s1", "Front Barrier", 0, false},
        {"s2", "", 1, false},
        {"s3", "Side Gate", 0, true},
    };
}

Refusal serveHttpRequest(CDevice& device, const std::string& requestLine, const std::string& body, std::string& reply)
{
    // The length is tested first, because size() - 2 would wrap around for a shorter line.
    if (requestLine.size() < 2 || requestLine.compare(requestLine.size() - 2, 2, kLineEnd) != 0)
        return kInvalidParameter;
    const std::string line = requestLine.substr(0, requestLine.size() - 2);
    // A line break inside the line would start another request.
    if (line.find_first_of("\r\n") != std::string::npos)
        return kInvalidParameter;

    // Comes before the sensors, as a device without any would refuse the request below.
    if (line == speakerStatusPath())
        return serveSpeakerStatus(device, reply);

    return device.iotSensors().change([&](IoTSensors& state) -> Refusal {
        if (state.sensors.empty())
            return kNotSupported;
        // Kept before the path is matched, so requests that are then refused appear here too.
        state.requestLines.push_back(line);
        const Tree request(cJSON_Parse(body.c_str()));
        if (line == kSearchPath) {
            reply = search(state, request.get());
            return {};
        }
        if (startsWith(line, kPushPullPath)) {
            const std::string id = line.substr(std::char_traits<char>::length(kPushPullPath));
            // A blank would end the request target; a further parameter is not this request's.
            if (id.find_first_of(" &#") != std::string::npos)
                return kInvalidParameter;
            // Success has no body, so a caller's earlier text must not remain.
            reply.clear();
            return pushPull(state, id, request.get());
        }
        return kNotSupported;
    });
}

} // namespace devices
