// The push-pull sensors of an IoT gateway camera, and the two requests of its HTTP API that serve them.
#pragma once

#include "Feature.h"

#include <cstdint>
#include <string>
#include <vector>

namespace devices {

class CDevice;

struct IoTSensor {
    /// How the gateway addresses the sensor; it may hold any character.
    std::string childDevID;
    std::string name;
    /// 0 pushed in, 1 pulled out.
    uint32_t status = 0;
    bool offline = false;
};

/// Empty on a camera that is no gateway, which so refuses both requests.
struct IoTSensors {
    std::vector<IoTSensor> sensors;
    /// Every request line that reached the gateway, oldest first: what tests look at.
    std::vector<std::string> requestLines;
};

/// The sensors that a gateway of the demonstration site starts with.
std::vector<IoTSensor> demonstrationSensors();

/// One request of the device's HTTP API: the request line as sent (method, path and query, CR LF) and its body.
/// The answer's body goes to `reply`. A request that the device does not serve is refused with `kNotSupported`.
///
/// "POST /Norvo/IoTGateway/SensorDetaiMgr/SearchSensorDetailInfo?format=json" with
/// {"SensorSearchDescription": {"position": P, "maxResults": M}} answers
/// {"SensorSearchResult": {"totalMatches": T, "position": P + n, "pageSize": M,
///  "SensorList": [{"childDevID", "name", "offline", "status"}, ...]}} with the n sensors from position P on.
///
/// "PUT /Norvo/IoTGateway/PushPullSense/PushPullControlParams?format=json&childDevID=ID" with
/// {"PushPullControlParams": {"control": C}} pushes (0) or pulls (1) the sensor whose id, percent-decoded, is ID.
Refusal serveHttpRequest(CDevice& device, const std::string& requestLine, const std::string& body, std::string& reply);

} // namespace devices
