// The receiver of usage events. This client has no upload service, so nothing leaves the machine.
#pragma once

#include <Bedrock/Singleton.h>

#include <map>
#include <string>

namespace utilkitlib {

enum class EventKey { Preview = 2, PreviewError = 17 };

class CEventUploadMgr : public Bedrock::CSingleton<CEventUploadMgr> {
public:
    bool isEnablebUpLoad(bool /*reloadSetting*/) const { return false; }

    /// Whether the event was accepted for upload.
    bool uploadEvent(EventKey key, const std::map<std::string, std::string>& values) const;
};

} // namespace utilkitlib
