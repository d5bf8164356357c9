// Gathers what the client would report about cloud relaying. There is no upload: the report stays in memory.
#pragma once

#include <Bedrock/Singleton.h>

#include <set>
#include <string>
#include <utility>

namespace relaytelemetry {

/// For the GUI thread only, because the counting function reads the play windows.
class CRelayTelemetryInfoManager : public Bedrock::CSingleton<CRelayTelemetryInfoManager> {
public:
    using CountFunction = void (*)(int& previewing, int& relayed, int& cycling);
    /// A device's serial number and a channel number.
    using Channel = std::pair<std::string, int>;

    struct Report {
        int previewing = 0;
        int relayed = 0;
        int cycling = 0;
        std::set<Channel> restoredChannels;
    };

    void setCallBack(CountFunction countWindows) { m_countWindows = countWindows; }
    /// Notes a channel whose live view was restored from saved work.
    void addReprDevice(const std::string& serialNumber, int channelNo);

    Report report() const;
    /// Empties the list of restored channels, as at start-up.
    void forgetRestoredChannels() { m_restoredChannels.clear(); }

private:
    CountFunction m_countWindows = nullptr;
    std::set<Channel> m_restoredChannels;
};

} // namespace relaytelemetry
