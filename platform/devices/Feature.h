// One feature of a simulated device or of one of its channels: its typed state, the fault that tests can make it
// answer with, and the device's connection, which every request asks first.
#pragma once

#include <Bedrock/Error.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

namespace devices {

/// Why a request was turned down; empty when it was carried out.
using Refusal = std::optional<Bedrock::Error::ErrorCode>;

/// Whether the device answers at all. Every operation may be called from any thread.
class CConnection {
public:
    /// A camera that is only a stream address is not `controllable`: it streams, but supports no request.
    explicit CConnection(bool controllable) : m_controllable(controllable) {}

    bool isOnline() const;
    void setOnline(bool online);
    /// Answers everything with this error, until called without one.
    void failWith(Refusal error);

    /// What the device answers to a login or a stream at present.
    Refusal fault() const;
    /// What it answers to a control request before any feature is asked.
    Refusal controlFault() const;

private:
    const bool m_controllable;

    mutable std::mutex m_mutex;
    bool m_online = true;
    Refusal m_injectedError;
};

/// Every operation may be called from any thread. Each feature has a lock of its own, and none is held while another
/// is taken.
template <class State> class CFeature {
public:
    using Request = std::function<Refusal(State&)>;

    explicit CFeature(const CConnection& connection) : m_connection(connection) {}

    /// A control request, which may change the state. The device's fault comes first, then the feature's.
    Refusal change(const Request& request)
    {
        if (const Refusal refusal = m_connection.controlFault())
            return refusal;
        const std::lock_guard lock(m_mutex);
        const Refusal refusal = m_injectedError ? m_injectedError : request(m_state);
        m_changed.notify_all();
        return refusal;
    }

    /// A control request that only reads.
    Refusal fetch(State& copy) const
    {
        if (const Refusal refusal = m_connection.controlFault())
            return refusal;
        const std::lock_guard lock(m_mutex);
        if (!m_injectedError)
            copy = m_state;
        return m_injectedError;
    }

    /// The state as it is, whatever the device answers: what the simulation shows, and what tests check.
    State state() const
    {
        const std::lock_guard lock(m_mutex);
        return m_state;
    }

    /// What the simulation changes by itself, and what tests set up; no request is involved.
    void adjust(const std::function<void(State&)>& adjustment)
    {
        const std::lock_guard lock(m_mutex);
        adjustment(m_state);
        m_changed.notify_all();
    }

    /// Blocks until a change or an adjustment brings the state to meet the condition.
    void waitUntil(const std::function<bool(const State&)>& condition) const
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return condition(m_state); });
    }

    /// This feature alone answers with the error, until called without one.
    void failWith(Refusal error)
    {
        const std::lock_guard lock(m_mutex);
        m_injectedError = error;
    }

    /// The error that failWith gave, without the device's.
    Refusal fault() const
    {
        const std::lock_guard lock(m_mutex);
        return m_injectedError;
    }

private:
    const CConnection& m_connection;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    State m_state;
    Refusal m_injectedError;
};

} // namespace devices
