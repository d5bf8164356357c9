// One device of the site: its settings, and the faults that it can be made to show.
#pragma once

#include "DeviceSpec.h"

#include <Bedrock/Error.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

namespace devices {

/// Why a request was turned down; empty when it was carried out.
using Refusal = std::optional<Bedrock::Error::ErrorCode>;

struct DeviceState {
    static constexpr uint16_t kMaxVolume = 10;

    uint16_t inputVolume = kMaxVolume / 2;
    uint16_t outputVolume = kMaxVolume / 2;
    /// How far the clock in the device's pictures is ahead of this machine's.
    std::chrono::seconds clockOffset{0};
};

/// Every operation may be called from any thread.
class CDevice {
public:
    explicit CDevice(DeviceSpec spec);

    const DeviceSpec& spec() const { return m_spec; }
    /// Null when the device has no such channel.
    const ChannelSpec* channel(int number) const;

    DeviceState state() const;
    /// Carries out a control request. A camera that is only a stream address supports none.
    Refusal control(const std::function<Refusal(DeviceState&)>& request);
    Refusal synchroniseClock();

    bool isOnline() const;
    /// An offline device ends its streams and refuses logins, streams and requests.
    void setOnline(bool online);
    /// Ends the streams and answers everything with this error, until called without one.
    void failWith(Refusal error);
    /// Ends the streams that are open now; new ones are served.
    void dropStreams();

    /// What the device answers to anything at present.
    Refusal fault() const;
    /// Changes with every `dropStreams`, by which an open stream knows that it has ended.
    unsigned streamEpoch() const;

private:
    const DeviceSpec m_spec;

    mutable std::mutex m_mutex;
    DeviceState m_state;
    bool m_online = true;
    Refusal m_injectedError;
    unsigned m_streamEpoch = 0;
};

} // namespace devices
