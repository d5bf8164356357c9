// Receives the temperatures that one thermal camera measures, for as long as its link is open.
#pragma once

#include "TemperatureBatcher.h"

namespace ovixzentor {
class ICamera;
}

namespace WatchDeckPlugin {

class CTemperatureRealData {
public:
    CTemperatureRealData() = default;
    CTemperatureRealData(const CTemperatureRealData&) = delete;
    CTemperatureRealData& operator=(const CTemperatureRealData&) = delete;
    ~CTemperatureRealData();

    /// Closes an open link first. When the device refuses, the last error says why.
    bool StartCallBack(ovixzentor::ICamera* camera);
    /// False when no link was open.
    bool StopCallBack();

private:
    static constexpr int kNoLink = -1;

    static void onData(std::uint32_t type, void* data, std::uint32_t length, void* user);

    int m_link = kNoLink;
    /// While the link is open only the SDK's thread touches it.
    CTemperatureBatcher m_batcher;
};

} // namespace WatchDeckPlugin
