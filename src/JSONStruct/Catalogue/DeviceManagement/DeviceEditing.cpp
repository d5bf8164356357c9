#include "DeviceEditing.h"

#include <JSONStruct/Validators.h>

namespace protocol {
namespace {

// How the device is reached.
enum AddMode : int32_t {
    kByAddress = 0,
    kByWebAddress = 3,
    kByIdentifier = 6,
    kBySerialNumber = 7,
    kByPort = 8,
    kByOtherIdentifier = 9,
};

constexpr int32_t kWebPort = 80;
constexpr int32_t kMaxPort = 65535;
constexpr int32_t kMaxOfflineResources = 32;
constexpr int32_t kAutomaticMapping = 0;
constexpr int32_t kManualMapping = 1;

bool checkIdentity(std::string& error, const DeviceAddReq& request)
{
    if (request.addMode == kBySerialNumber) {
        return checkFormat(error, "shortSerialNo", request.shortSerialNo, "^[a-zA-Z0-9]{1,9}$")
               && checkEnumValue(error, "upnpMappingMode", request.upnpMappingMode,
                                 {kAutomaticMapping, kManualMapping});
    }
    const bool addsSeveral = request.addMode == kByAddress && request.addressList.size() > 1;
    return addsSeveral || checkName(error, "alias", request.alias);
}

bool checkLogin(std::string& error, const DeviceAddReq& request)
{
    const bool needsNone = request.addMode == kByIdentifier || request.addMode == kByOtherIdentifier
                           || (request.addMode == kBySerialNumber && !request.enableDDNS);
    return needsNone
           || (checkNotEmpty(error, "username", request.username)
               && checkNotEmpty(error, "password", request.password));
}

bool checkAddresses(std::string& error, const DeviceAddReq& request)
{
    if (request.addMode != kByAddress && request.addMode != kByWebAddress)
        return true;
    if (!checkNotEmpty(error, "addressList", request.addressList))
        return false;
    if (request.addMode == kByWebAddress && request.addressList.size() > 1)
        return false;
    return !request.isOffline
           || (checkRange(error, "offlineCameras", request.offlineCameras, 0, kMaxOfflineResources)
               && checkRange(error, "offlineAlarmInputs", request.offlineAlarmInputs, 0, kMaxOfflineResources));
}

bool checkDomainName(std::string& error, const DeviceAddReq& request)
{
    if (request.upnpMappingMode == kManualMapping && !checkRange(error, "upnpMappingMode", request.port, 1, kMaxPort))
        return false;
    const std::string& domain = request.deviceInfo;
    return domain == request.shortSerialNo
           || (checkFormat(error, "deviceInfo", domain, "^[a-z0-9-]{6,32}$") && domain.back() != '-'
               && checkRange(error, "deviceInfo", domain.front(), 'a', 'z'));
}

bool checkRoute(std::string& error, const DeviceAddReq& request)
{
    switch (request.addMode) {
    case kByWebAddress:
        if (request.port != kWebPort) {
            error = "port is not match.";
            return false;
        }
        [[fallthrough]];
    case kByIdentifier:
    case kByOtherIdentifier:
        return checkFormat(error, "deviceInfo", request.deviceInfo, "^.{1,64}$");
    case kBySerialNumber:
        return !request.enableDDNS || checkDomainName(error, request);
    default:
        return checkRange(error, "port", request.port, 1, kMaxPort);
    }
}

} // namespace

bool DeviceAddReq::validate(std::string& error) const
{
    error.clear();
    return presentKeys.count("addMode")
           && checkEnumValue(error, "addMode", addMode,
                             {kByAddress, kByWebAddress, kByIdentifier, kBySerialNumber, kByPort, kByOtherIdentifier})
           && checkIdentity(error, *this) && checkLogin(error, *this) && checkAddresses(error, *this)
           && checkRoute(error, *this);
}

} // namespace protocol
