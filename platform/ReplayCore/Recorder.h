// The recorder that keeps a camera's records, found through the device it belongs to.
#pragma once

#include <Bedrock/Error.h>
#include <devices/Device.h>

#include <memory>
#include <optional>
#include <string>

namespace ReplayCore {

class CRecorder {
public:
    /// Empty, with the reason in `error`, when the device or the channel is not there.
    static std::optional<CRecorder> find(const std::string& deviceGuid, int channel, Bedrock::Error::ErrorCode& error);

    devices::CRecordStore& store() const { return *m_store; }

private:
    CRecorder(std::shared_ptr<devices::CDevice> device, devices::CRecordStore& store)
        : m_device(std::move(device)), m_store(&store)
    {
    }

    std::shared_ptr<devices::CDevice> m_device; // keeps the store
    devices::CRecordStore* m_store;
};

/// Searches and the fetching of media block, so they run here, off the GUI thread.
void runOnWorker(std::function<void()> work);

} // namespace ReplayCore
