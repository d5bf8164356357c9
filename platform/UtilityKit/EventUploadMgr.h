// The receiver of usage events. This client brings no upload service of its own: upload is on only while a service
// is attached, and nothing leaves the machine otherwise.
#pragma once

#include <Bedrock/Singleton.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace utilkitlib {

enum class EventKey { Preview = 2, PreviewError = 17 };

class CEventUploadMgr : public Bedrock::CSingleton<CEventUploadMgr> {
public:
    using Values = std::map<std::string, std::string>;
    /// Sends one event on; true when the service took it.
    using Service = std::function<bool(EventKey, const Values&)>;

    /// Whether events are uploaded; the switch is read anew each time, so the argument changes nothing.
    bool isEnablebUpLoad(bool reloadSetting) const;

    /// Whether the event was accepted for upload. The service is called on the caller's thread.
    bool uploadEvent(EventKey key, const Values& values) const;

    /// Events go to this service from now on; an empty one switches the upload off.
    void attachService(Service service);

private:
    mutable std::mutex m_mutex;
    Service m_service;
};

} // namespace utilkitlib
