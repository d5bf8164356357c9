#include "AppStore.h"

namespace protocol {
namespace {

const cJSON* firstFileUrl(const cJSON* distributions)
{
    for (const cJSON* entry = distributions ? distributions->child : nullptr; entry; entry = entry->next) {
        if (const cJSON* url = findMember(*entry, "ossFileUrl"))
            return url;
    }
    return nullptr;
}

} // namespace

void AppVersion::fromJSON(const cJSON* json)
{
    try {
        IReturnData::fromJSON(json);
    } catch (const std::exception&) {
        // A version that is only partly read still belongs in its list.
    }
}

void LicenseInfoData::fromJSON(const cJSON* json)
{
    const cJSON* distribution = json ? findMember(*json, "distributeInfo") : nullptr;
    if (!distribution)
        return;
    for (const char* list : {"firstDistributeInfo", "noFirstDistributeInfo"}) {
        if (const cJSON* url = firstFileUrl(findMember(*distribution, list))) {
            licenseInfo = textOf(*url);
            presentKeys.insert("licenseInfo");
            return;
        }
    }
}

} // namespace protocol
