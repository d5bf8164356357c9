// Uploads the manual thermometry rules of a thermal channel, with what each measures, one batch a second.
#pragma once

#include "ManualThermometry.h"
#include "QuarnNetSDK.h"
#include "ThermometryLink.h"

#include <devices/Device.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace quarn {

class CManualThermometryLink : public CUploadLink {
public:
    static constexpr auto kBatchInterval = std::chrono::seconds(1);

    CManualThermometryLink(std::shared_ptr<const devices::CDevice> device, int channel,
                           QDEV_REMOTE_CONFIG_CALLBACK callback, void* user);
    ~CManualThermometryLink() override;

    /// The records of one batch as the channel's rules give them at that time.
    static std::vector<QKIT_MANUAL_THERMOMETRY> Batch(int channel, const std::vector<devices::ManualRule>& rules,
                                                      double seconds);

private:
    void run();

    const std::shared_ptr<const devices::CDevice> m_pDevice;
    const int m_channel;
    const QDEV_REMOTE_CONFIG_CALLBACK m_callback;
    void* const m_pUser;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bStopping = false;
    std::thread m_thread;
};

} // namespace quarn
