/*
 * Builds the JSON requests of a sensor search and a push-pull control, and reads the search's
 * reply. Both types can be made from a request text, which the constructor reads, and written back
 * with Make; the sensor type also takes the device's reply through Parse. Position and page size
 * serve both directions, so a Make after Parse sends the values of the reply.
 */
#include "IoTGateway.h"

#include <JSONStruct/JSONItem.h>

namespace FeatureMatrix {
namespace {

std::string printed(const cJSON& tree)
{
    char* text = cJSON_PrintUnformatted(&tree);
    // Printing gives null when it fails, which becomes an empty text; the buffer is the caller's
    // to free through cJSON.
    std::string result = text ? text : "";
    cJSON_free(text);
    return result;
}

int intOf(const cJSON& object, const char* key)
{
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(&object, key);
    // A missing or non-numeric item counts as 0.
    return cJSON_IsNumber(item) ? item->valueint : 0;
}

} // namespace

SensorDetailsInfoRes::SensorDetailsInfoRes(const std::string& text)
{
    const protocol::JSONTree tree = protocol::parseJSON(text);
    const cJSON* description = tree ? cJSON_GetObjectItemCaseSensitive(tree.get(), "SensorSearchDescription") : nullptr;
    // Without the description the defaults stay; with it, a missing key sets its field to 0.
    if (cJSON_IsObject(description)) {
        position = intOf(*description, "position");
        pageSize = intOf(*description, "maxResults");
    }
}

std::string SensorDetailsInfoRes::Make() const
{
    // Position 20 and page size 10 give
    // {"SensorSearchDescription":{"position":20,"maxResults":10}}.
    const protocol::JSONTree tree(cJSON_CreateObject());
    cJSON* description = cJSON_AddObjectToObject(tree.get(), "SensorSearchDescription");
    cJSON_AddNumberToObject(description, "position", position);
    cJSON_AddNumberToObject(description, "maxResults", pageSize);
    return printed(*tree);
}

bool SensorDetailsInfoRes::Parse(const std::string& reply)
{
    const protocol::JSONTree tree = protocol::parseJSON(reply);
    const cJSON* result = tree ? cJSON_GetObjectItemCaseSensitive(tree.get(), "SensorSearchResult") : nullptr;
    if (!cJSON_IsObject(result))
        return false;
    total = intOf(*result, "totalMatches");
    position = intOf(*result, "position");
    pageSize = intOf(*result, "pageSize");
    const cJSON* list = cJSON_GetObjectItemCaseSensitive(result, "SensorList");
    for (const cJSON* sensor = cJSON_IsArray(list) ? list->child : nullptr; sensor; sensor = sensor->next) {
        const cJSON* id = cJSON_GetObjectItemCaseSensitive(sensor, "childDevID");
        // The four lists share one index, so a sensor without an id is left out of all of them,
        // and a missing name still adds an empty one. Nothing is cleared, so a second page goes
        // after the first.
        if (!cJSON_IsString(id))
            continue;
        childDevIDs.emplace_back(id->valuestring);
        const cJSON* name = cJSON_GetObjectItemCaseSensitive(sensor, "name");
        names.emplace_back(cJSON_IsString(name) ? name->valuestring : "");
        offline.push_back(cJSON_IsTrue(cJSON_GetObjectItemCaseSensitive(sensor, "offline")));
        statuses.push_back(static_cast<uint32_t>(intOf(*sensor, "status")));
    }
    return true;
}

PushPullControlParams::PushPullControlParams(const std::string& text)
{
    const protocol::JSONTree tree = protocol::parseJSON(text);
    const cJSON* params = tree ? cJSON_GetObjectItemCaseSensitive(tree.get(), "PushPullControlParams") : nullptr;
    if (cJSON_IsObject(params))
        control = intOf(*params, "control");
}

std::string PushPullControlParams::Make() const
{
    const protocol::JSONTree tree(cJSON_CreateObject());
    cJSON* params = cJSON_AddObjectToObject(tree.get(), "PushPullControlParams");
    cJSON_AddNumberToObject(params, "control", control);
    return printed(*tree);
}

} // namespace FeatureMatrix
