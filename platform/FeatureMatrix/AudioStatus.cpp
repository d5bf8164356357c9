/*
 * Turns the JSON reply into pairs of id and status; the constructor ignores the result of Parse,
 * so an unreadable text gives an empty channel list.
 */
#include "AudioStatus.h"

#include <JSONStruct/JSONItem.h>

namespace FeatureMatrix {

AudioStatusRes::AudioStatusRes(const std::string& text)
{
    if (!text.empty())
        Parse(text);
}

bool AudioStatusRes::Parse(const std::string& reply)
{
    const protocol::JSONTree tree = protocol::parseJSON(reply);
    const cJSON* list = tree ? cJSON_GetObjectItemCaseSensitive(tree.get(), "TwoWayAudioChannelList") : nullptr;
    if (!cJSON_IsArray(list))
        return false;
    const cJSON* entry = nullptr;
    cJSON_ArrayForEach(entry, list)
    {
        const cJSON* id = cJSON_GetObjectItemCaseSensitive(entry, "id");
        const cJSON* status = cJSON_GetObjectItemCaseSensitive(entry, "status");
        // Both must be strings before `valuestring` is read; new pairs go after those of an
        // earlier Parse.
        if (cJSON_IsString(id) && cJSON_IsString(status))
            channels.push_back({id->valuestring, status->valuestring});
    }
    return true;
}

} // namespace FeatureMatrix
