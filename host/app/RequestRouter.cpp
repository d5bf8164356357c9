/*
 * Turns the requests that arrive through one plain callback into direct work or Qt signals. A
 * request is recognised by its scheme, path and method, and that decides the types to which the
 * untyped pointers are cast. Clocks are synchronised on the spot and the results written into the
 * response; the other handled requests are emitted as signals of the current router.
 */
#include "RequestRouter.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>
#include <JSONStruct/Devices/TimeSyncMessages.h>
#include <JSONStruct/HTTP/HTTPCommonJSONStruct.h>
#include <devices/DeviceRegistry.h>

namespace host {
namespace {

constexpr Bedrock::Error::ErrorCode kSynchronised{Bedrock::Error::kPlatformModule, 0};

// The callback is static and has no object of its own, so it reaches the signals through this
// pointer.
CRequestRouter* g_router = nullptr;

protocol::DeviceResult synchroniseClock(const std::string& deviceGuid)
{
    protocol::DeviceResult result;
    result.guid = deviceGuid;
    // Holds for a guid that the registry does not know: its result then carries this error, and
    // neither alias nor category is filled in.
    devices::Refusal refusal = Bedrock::Error::kDeviceOffline;
    if (const auto device = devices::CDeviceRegistry::Instance()->find(deviceGuid)) {
        result.alias = device->spec().name;
        result.deviceCategory = device->spec().category;
        refusal = device->synchroniseClock();
    }
    // No refusal means success, which is reported as kSynchronised.
    result.code = protocol::ErrorCode2Str(refusal.value_or(kSynchronised));
    return result;
}

// Runs on one of the plug-in's pool threads.
void synchroniseClocks(const protocol::DeviceList& request, protocol::DeviceResultListData& response)
{
    // The devices are handled one after another, and each guid gets one result in the order of the
    // request, a repeated guid included.
    for (const std::string& guid : request.guidList)
        response.deviceResultList.push_back(synchroniseClock(guid));
}

ScreenModelKit::EmailMessage messageOf(const WatchDeckPlugin::EmailRecord& record)
{
    ScreenModelKit::EmailMessage message{
        QString::fromStdString(record.subject), QString::fromStdString(record.content), {}};
    for (const std::string& path : record.attachments)
        message.attachments.append(QString::fromStdString(path));
    return message;
}

} // namespace

CRequestRouter::CRequestRouter()
{
    g_router = this;
}

CRequestRouter::~CRequestRouter()
{
    // From here on the branches that emit have no router to use, so no such request may arrive any
    // more.
    g_router = nullptr;
}

void CRequestRouter::receive(const std::string& scheme, const std::string& path, const ovixzentor::HTTPMethod& method,
                             const std::string& /*extra*/, void* request, void* response)
{
    using namespace WatchDeckPlugin::HostRequests;
    const auto is = [&](const WatchDeckPlugin::HostRequest& known) {
        return scheme == known.scheme && path == known.path && method == known.method;
    };

    // The selected window and the keys are reported for a joystick keyboard, and this host drives none.
    if (is(kWindowIndex) || is(kKeyboardEvent))
        return;

    // The casts are unchecked: each must name the type that the plug-in passes for this very
    // request.
    if (is(kSyncTimes))
        synchroniseClocks(*static_cast<protocol::DeviceList*>(request),
                          *static_cast<protocol::DeviceResultListData*>(response));
    else if (is(kTreeClicked))
        emit g_router->treeItemSelected(static_cast<WatchDeckPlugin::TreeClickRecord*>(request)->itemGuid);
    else if (is(kEmail))
        emit g_router->emailRequested(messageOf(*static_cast<WatchDeckPlugin::EmailRecord*>(request)));
    else if (is(kHideSystemConfig))
        emit g_router->settingsPanelClaimed();
    else if (is(kGetSystemConfigWinID))
        emit g_router->settingsPanelIdWanted();
    else
        LOG_WARN("The plug-in sent an unknown request [%s] [%s].", scheme.c_str(), path.c_str());
}

} // namespace host
