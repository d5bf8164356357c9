// Uploads a thermal channel's measurements, one batch a second, for as long as it lives.
#pragma once

#include "QuarnNetSDK.h"

#include <devices/Device.h>

#include <future>
#include <memory>
#include <thread>

namespace quarn {

/// A link that uploads records until it goes.
class CUploadLink {
public:
    virtual ~CUploadLink() = default;
};

class CThermometryLink : public CUploadLink {
public:
    CThermometryLink(std::shared_ptr<const devices::CDevice> device, QDEV_REMOTE_CONFIG_CALLBACK callback, void* user);
    ~CThermometryLink() override;

private:
    void run(std::future<void> stopped);
    void uploadBatch();

    const std::shared_ptr<const devices::CDevice> m_pDevice;
    const QDEV_REMOTE_CONFIG_CALLBACK m_callback;
    void* const m_pUser;
    std::promise<void> m_stop;
    std::thread m_thread;
};

} // namespace quarn
