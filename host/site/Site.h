// A site brought to life: its devices registered, and the managers that the plug-in is given.
#pragma once

#include "DeviceManager.h"
#include "GroupManager.h"
#include "LocalDataManager.h"
#include "SiteDescription.h"

#include <Bedrock/Noncopyable.h>
#include <devices/SegmentRecorder.h>

namespace host {

class CSite : Bedrock::CNoncopyable {
public:
    /// Applies what the operator changed in earlier runs, as kept in the data folder, and starts the recorders:
    /// simulated cameras have records of their own, and cameras that are to be recorded record into the folder.
    explicit CSite(const SiteDescription& description);
    /// Stops the recorders; their last files stay readable.
    ~CSite();

    std::shared_ptr<CGroupManager> groupManager() const { return m_groups; }
    std::shared_ptr<CDeviceManager> deviceManager() const { return m_devices; }
    std::shared_ptr<CLocalDataManager> localDataManager() const { return m_localData; }
    std::shared_ptr<CVideoSystemConfig> videoSystemConfig() const
    {
        return {m_localData, m_localData->getVideoSystemConfig()};
    }

    /// The GUIDs of the description's `firstStart`, each found by its group and its name.
    const std::vector<ovixzentor::StrGUID>& firstStartCameras() const { return m_firstStartCameras; }

private:
    std::shared_ptr<CGroupManager> m_groups;
    std::shared_ptr<CDeviceManager> m_devices;
    std::shared_ptr<CLocalDataManager> m_localData;
    std::vector<ovixzentor::StrGUID> m_firstStartCameras;
    std::vector<std::unique_ptr<devices::CSegmentRecorder>> m_recorders;
    std::vector<std::string> m_accessDevices;
};

} // namespace host
