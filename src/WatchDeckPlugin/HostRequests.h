// The callback through which the plug-in asks things of its host, and the requests that it sends.
#pragma once

#include <ovixzentor/HTTPMethod.h>

#include <string>
#include <vector>

namespace WatchDeckPlugin {

/// Synchronous. `request` and `response` belong to the caller; either is null where a request has none.
using NotifyCallback = void (*)(const std::string& scheme, const std::string& path,
                                const ovixzentor::HTTPMethod& method, const std::string& extra, void* request,
                                void* response);

struct TreeClickRecord {
    std::string itemGuid;
    unsigned int itemType = 0;
    bool expand = false;
};

struct WindowIndexRecord {
    int windowType = 0;
    int windowIndex = 0;
};

struct KeyboardEventRecord {
    int event = 0;
    bool autoRepeat = false;
    int keyEvent = 0;
};

struct EmailRecord {
    std::string subject;
    std::string content;
    std::vector<std::string> attachments;
};

struct HostRequest {
    const char* scheme;
    const char* path;
    ovixzentor::HTTPMethod method;

    /// Dropped while there is no callback.
    void send(NotifyCallback callback, void* request = nullptr, void* response = nullptr) const
    {
        if (callback)
            callback(scheme, path, method, {}, request, response);
    }
};

namespace HostRequests {

using ovixzentor::HTTPMethod;

/// Carries a TreeClickRecord.
inline constexpr HostRequest kTreeClicked{"internal", "TreeClickedMsg", HTTPMethod::Post};
/// Carries a WindowIndexRecord.
inline constexpr HostRequest kWindowIndex{"http", "/Zentor/v1/internal/framework/system/contrlWindIndex",
                                          HTTPMethod::Post};
/// Carries a KeyboardEventRecord.
inline constexpr HostRequest kKeyboardEvent{"http", "/Zentor/v1/internal/framework/system/keyboardEvent",
                                            HTTPMethod::Post};
/// Carries an EmailRecord.
inline constexpr HostRequest kEmail{"http", "/Zentor/v1/internal/framework/emails", HTTPMethod::Post};
/// Carries a protocol::DeviceList and is answered in a protocol::DeviceResultListData. Sent from a pool thread.
inline constexpr HostRequest kSyncTimes{"http", "/Zentor/v1/video/synTimes", HTTPMethod::Post};
inline constexpr HostRequest kHideSystemConfig{"internal", "HideSystemConfig", HTTPMethod::Get};
/// The host answers by calling SetPreviewSystemConfigWidgetWndID before it returns.
inline constexpr HostRequest kGetSystemConfigWinID{"internal", "GetSystemConfigWinID", HTTPMethod::Get};

} // namespace HostRequests
} // namespace WatchDeckPlugin
