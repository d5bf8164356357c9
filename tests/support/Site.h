// A site of simulated cameras for a test, whose groups and cameras are found by name.
#pragma once

#include <devices/Device.h>
#include <site/Site.h>

namespace test {

/// Cameras and groups come, go and are renamed through groupManager(). A name that is not in the tree throws.
class Site : public host::CSite {
public:
    struct Group {
        std::string name;
        std::vector<std::string> cameras;
    };

    /// "Yard" with "Gate" and "Dock", and "Hall" with "Lobby".
    Site();
    Site(std::initializer_list<Group> groups);
    /// "Group 1" and so on, with "Camera 1" and so on counted across the groups.
    Site(int groupCount, int camerasPerGroup);
    explicit Site(const host::SiteDescription& description) : CSite(description) {}

    ovixzentor::IGroup& group(const std::string& name) const;
    host::CCamera& camera(const std::string& name) const;
    /// The device behind a camera: its state, and the faults that it can show.
    devices::CDevice& device(const std::string& cameraName) const;

    host::CCamera& addCamera(const std::string& groupName, const std::string& name);
    /// An audio input on a device of its own, at the end of the group's cameras.
    host::CAudioInput& addAudioInput(const std::string& groupName, const std::string& name,
                                     devices::AudioSignal sound = devices::AudioSignal::Speech);
    host::CAudioInput& audioInput(const std::string& name) const;
    /// An analysis task of the camera's picture, with its one analysis channel, in the camera's group.
    host::CTask& addTask(const std::string& cameraName, const std::string& name);
    host::CTask& task(const std::string& name) const;
    /// Any element of any group, as a page finds it by its id; null for an id that names none.
    ovixzentor::IElement* element(const std::string& id) const;
    void removeCamera(const std::string& name) { groupManager()->removeElement(camera(name)); }
    /// Unlike the device's own setOnline(), this tells the tree's observers.
    void setOnline(const std::string& cameraName, bool online)
    {
        groupManager()->setOnline(camera(cameraName), online);
    }

    std::vector<ovixzentor::LocalFileRecord> fileRecords() const
    {
        return localDataManager()->getLocalFileManager()->records();
    }
};

} // namespace test
