/*
 * Keeps a set of restored channels, where a repeated one counts once, and returns a copy of it
 * together with window counts taken at that moment.
 */
#include "RelayTelemetryInfoManager.h"

namespace relaytelemetry {

void CRelayTelemetryInfoManager::addReprDevice(const std::string& serialNumber, int channelNo)
{
    m_restoredChannels.emplace(serialNumber, channelNo);
}

CRelayTelemetryInfoManager::Report CRelayTelemetryInfoManager::report() const
{
    Report report;
    report.restoredChannels = m_restoredChannels;
    // Without a counting function the three counts stay 0.
    if (m_countWindows)
        m_countWindows(report.previewing, report.relayed, report.cycling);
    return report;
}

} // namespace relaytelemetry
