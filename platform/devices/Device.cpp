#include "Device.h"

#include <Bedrock/ErrorPairs.h>

#include <algorithm>

namespace devices {

CDevice::CDevice(DeviceSpec spec) : m_spec(std::move(spec)) {}

const ChannelSpec* CDevice::channel(int number) const
{
    const auto found = std::find_if(m_spec.channels.begin(), m_spec.channels.end(),
                                    [number](const ChannelSpec& c) { return c.number == number; });
    return found == m_spec.channels.end() ? nullptr : &*found;
}

DeviceState CDevice::state() const
{
    const std::lock_guard lock(m_mutex);
    return m_state;
}

Refusal CDevice::control(const std::function<Refusal(DeviceState&)>& request)
{
    if (!std::all_of(m_spec.channels.begin(), m_spec.channels.end(), std::mem_fn(&ChannelSpec::isSimulated)))
        return Bedrock::Error::kNotSupported;
    if (const Refusal refusal = fault())
        return refusal;

    const std::lock_guard lock(m_mutex);
    return request(m_state);
}

Refusal CDevice::synchroniseClock()
{
    return control([](DeviceState& state) {
        state.clockOffset = {};
        return Refusal();
    });
}

bool CDevice::isOnline() const
{
    const std::lock_guard lock(m_mutex);
    return m_online;
}

void CDevice::setOnline(bool online)
{
    const std::lock_guard lock(m_mutex);
    m_online = online;
}

void CDevice::failWith(Refusal error)
{
    const std::lock_guard lock(m_mutex);
    m_injectedError = error;
}

void CDevice::dropStreams()
{
    const std::lock_guard lock(m_mutex);
    ++m_streamEpoch;
}

Refusal CDevice::fault() const
{
    const std::lock_guard lock(m_mutex);
    return m_online ? m_injectedError : Bedrock::Error::kDeviceOffline;
}

unsigned CDevice::streamEpoch() const
{
    const std::lock_guard lock(m_mutex);
    return m_streamEpoch;
}

} // namespace devices
