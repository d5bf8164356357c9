#include "Site.h"

#include <devices/DeviceRegistry.h>

namespace host {

CSite::CSite(const SiteDescription& description) : m_devices(std::make_shared<CDeviceManager>())
{
    const auto database = std::make_shared<CHostDatabase>();
    const auto settings = std::make_shared<CSettingStore>(database);
    m_groups = std::make_shared<CGroupManager>(settings);
    m_localData = std::make_shared<CLocalDataManager>(database, settings);

    std::unordered_map<std::string, ovixzentor::StrGUID> guidsByName;
    for (const GroupDescription& group : description.groups) {
        m_groups->addGroup(group.name);
        const ovixzentor::StrGUID groupGuid = groupGuidFor(group.name);
        for (const CameraDescription& camera : group.cameras) {
            if (const CCamera* added = m_groups->addCamera(groupGuid, camera))
                guidsByName.try_emplace(camera.name, added->getGUID());
        }
    }
    for (const std::string& name : description.firstStart)
        m_firstStartCameras.push_back(guidsByName.at(name));
}

CSite::~CSite()
{
    for (const CCamera* camera : m_groups->cameras())
        devices::CDeviceRegistry::Instance()->remove(camera->getDeviceGUID());
}

} // namespace host
