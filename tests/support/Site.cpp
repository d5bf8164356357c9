/*
 * Turns short lists of names, or two counts, into the description that the base class builds its
 * site from, and afterwards finds the parts of that site by name. Lookups go through named(),
 * which throws for an unknown name, and the add methods throw when the group manager returns null,
 * so a test gets a reference without checking it. Additions name their group or camera, which is
 * looked up first to get the GUID that the group manager wants.
 */
#include "Site.h"

#include <devices/DeviceRegistry.h>

namespace test {
namespace {

host::CameraDescription simulatedCamera(std::string name)
{
    // Only the name is set; the rest keeps the defaults of the description.
    host::CameraDescription camera;
    camera.name = std::move(name);
    return camera;
}

host::SiteDescription namedSite(std::initializer_list<Site::Group> groups)
{
    host::SiteDescription site;
    for (const Site::Group& group : groups) {
        // The group goes in empty first, and its cameras are then added to it in place through
        // back().
        site.groups.push_back({group.name, {}});
        for (const std::string& name : group.cameras)
            site.groups.back().cameras.push_back(simulatedCamera(name));
    }
    return site;
}

host::SiteDescription numberedSite(int groupCount, int camerasPerGroup)
{
    host::SiteDescription site;
    // Runs on across the groups, so camera names are unique in the whole site. With 2 groups of 3
    // cameras, the first loop stops at 3 and the second at 6, which puts "Camera 4" to "Camera 6"
    // in "Group 2".
    int cameraNumber = 0;
    for (int group = 1; group <= groupCount; ++group) {
        site.groups.push_back({"Group " + std::to_string(group), {}});
        while (cameraNumber < group * camerasPerGroup)
            site.groups.back().cameras.push_back(simulatedCamera("Camera " + std::to_string(++cameraNumber)));
    }
    return site;
}

template <class Entries> auto& named(const Entries& entries, const std::string& name)
{
    // The first match wins, so of two cameras with one name in different groups only the earlier
    // can be reached this way.
    for (const auto& entry : entries) {
        if (entry->getName() == name)
            return *entry;
    }
    throw std::out_of_range("The site has nothing named " + name);
}

} // namespace

Site::Site() : Site({{"Yard", {"Gate", "Dock"}}, {"Hall", {"Lobby"}}}) {}

Site::Site(std::initializer_list<Group> groups) : CSite(namedSite(groups)) {}

Site::Site(int groupCount, int camerasPerGroup) : CSite(numberedSite(groupCount, camerasPerGroup)) {}

ovixzentor::IGroup& Site::group(const std::string& name) const
{
    return named(groupManager()->getGroups(), name);
}

host::CCamera& Site::camera(const std::string& name) const
{
    return named(groupManager()->cameras(), name);
}

devices::CDevice& Site::device(const std::string& cameraName) const
{
    return *devices::CDeviceRegistry::Instance()->find(camera(cameraName).getDeviceGUID());
}

host::CCamera& Site::addCamera(const std::string& groupName, const std::string& name)
{
    if (host::CCamera* camera = groupManager()->addCamera(group(groupName).getGUID(), simulatedCamera(name)))
        return *camera;
    throw std::invalid_argument("The group has a camera named " + name + " already");
}

host::CAudioInput& Site::addAudioInput(const std::string& groupName, const std::string& name,
                                       devices::AudioSignal sound)
{
    host::AudioInputDescription input;
    input.name = name;
    input.isAudioInput = true;
    input.sound = sound;
    if (host::CAudioInput* added = groupManager()->addAudioInput(group(groupName).getGUID(), input))
        return *added;
    throw std::invalid_argument("The group has an audio input named " + name + " already");
}

host::CAudioInput& Site::audioInput(const std::string& name) const
{
    return named(groupManager()->audioInputs(), name);
}

host::CTask& Site::addTask(const std::string& cameraName, const std::string& name)
{
    // The task goes into the group of the camera that it analyses, so the caller need not name the
    // group.
    const host::CCamera& analysed = camera(cameraName);
    if (host::CTask* added = groupManager()->addTask(analysed.getGroupGUID(), {name, cameraName}))
        return *added;
    throw std::invalid_argument("The camera has a task named " + name + " already");
}

host::CTask& Site::task(const std::string& name) const
{
    return named(groupManager()->tasks(), name);
}

ovixzentor::IElement* Site::element(const std::string& id) const
{
    for (const auto& group : groupManager()->getGroups()) {
        if (const auto element = groupManager()->CreateElementCopy(group->getGUID(), id))
            return element.get();
    }
    return nullptr;
}

} // namespace test
