// The tree of the site's groups and cameras, which may change while the program runs.
#pragma once

#include "AudioInput.h"
#include "Camera.h"
#include "EntryList.h"
#include "Group.h"
#include "Speaker.h"
#include "Task.h"

#include <Bedrock/ObserverList.h>
#include <ovixzentor/IGroupManager.h>

#include <unordered_map>

namespace host {

class CGroupManager : public ovixzentor::IGroupManager {
public:
    using StrGUID = ovixzentor::StrGUID;

    explicit CGroupManager(std::shared_ptr<CSettingStore> store) : m_store(std::move(store)) {}

    /// Both add at the end, and give null for an entry that is in the tree already or has no group to go to.
    CGroup* addGroup(const std::string& name);
    CCamera* addCamera(const StrGUID& groupGuid, const CameraDescription& description);
    /// Registers the device and adds its speakers at the end of the group; null for a device that is there.
    std::vector<CSpeaker*> addSpeakerDevice(const StrGUID& groupGuid, const SpeakerDeviceDescription& description);
    /// Registers the input's device and adds the input after the group's cameras; null when it is there.
    CAudioInput* addAudioInput(const StrGUID& groupGuid, const AudioInputDescription& description);
    /// Adds the task and its one analysis channel for the camera of that name in the group; null when the group has
    /// no such camera or the task is there. Tasks are found by CreateElementCopy but are no entries of the tree: its
    /// lists and its observers leave them out.
    CTask* addTask(const StrGUID& groupGuid, const TaskDescription& description);
    /// Takes the device's elements out of the tree and the device off the site, and tells the components that it
    /// has gone ("deviceRemoved").
    void removeDevice(const StrGUID& deviceGuid);

    void removeGroup(const StrGUID& groupGuid);
    void removeElement(const ovixzentor::IElement& element);
    void setOnline(const ovixzentor::IElement& element, bool online);

    /// In tree order.
    std::vector<CCamera*> cameras() const;
    std::vector<CSpeaker*> speakers() const;
    std::vector<CAudioInput*> audioInputs() const;
    std::vector<CTask*> tasks() const;
    /// Null when the task has none.
    CAnalyzeChannel* analyzeChannelOf(const ovixzentor::ITask& task) const;

    std::vector<std::shared_ptr<ovixzentor::IGroup>> getGroups() const override;
    std::vector<std::shared_ptr<ovixzentor::IElement>> getElements(const StrGUID& groupGUID) const override;
    std::shared_ptr<ovixzentor::IGroup> CreateGroupCopy(const StrGUID& groupGUID) const override;
    std::shared_ptr<ovixzentor::IElement> CreateElementCopy(const StrGUID& groupGUID,
                                                            const StrGUID& guid) const override;
    bool renameGroup(const StrGUID& groupGUID, const std::string& name) override;
    bool renameElement(const StrGUID& groupGUID, const StrGUID& guid, const std::string& name) override;

    void registerObserver(ovixzentor::IGroupManagerObserver* observer) override { m_observers.Add(observer); }
    void unregisterObserver(ovixzentor::IGroupManagerObserver* observer) override { m_observers.Remove(observer); }

private:
    using Change = ovixzentor::IGroupManagerObserver::Change;

    const CEntryList<CCamera>& camerasOf(const StrGUID& groupGuid) const;
    const CEntryList<CSpeaker>& speakersOf(const StrGUID& groupGuid) const;
    const CEntryList<CAudioInput>& audioInputsOf(const StrGUID& groupGuid) const;
    /// Takes a task out with its channel, or a channel alone.
    void removeTask(const ovixzentor::IElement& element);
    /// Runs `edit` under the lock and, when it answers true, tells the observers once the lock is released.
    bool change(const ovixzentor::IGroupManagerObserver::Param& notice, const std::function<bool()>& edit);

    const std::shared_ptr<CSettingStore> m_store;
    mutable std::mutex m_mutex;
    CEntryList<CGroup> m_groups;
    std::unordered_map<StrGUID, CEntryList<CCamera>> m_camerasByGroup;
    std::unordered_map<StrGUID, CEntryList<CSpeaker>> m_speakersByGroup;
    std::unordered_map<StrGUID, CEntryList<CAudioInput>> m_audioInputsByGroup;
    std::unordered_map<StrGUID, CEntryList<CTask>> m_tasksByGroup;
    std::unordered_map<StrGUID, CEntryList<CAnalyzeChannel>> m_analyzeChannelsByGroup;
    Bedrock::CObserverList<ovixzentor::IGroupManagerObserver> m_observers;
};

} // namespace host
