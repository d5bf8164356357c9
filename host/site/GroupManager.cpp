/*
 * Keeps the site's groups and, under each group's GUID, separate lists of cameras, speakers, audio
 * inputs, tasks and analysis channels, all behind one mutex. Edits that the tree's observers hear
 * of go through change(), which takes the edit as a lambda and the notice to send if it succeeds.
 * Tasks and their channels bypass it. Adding a camera, speaker device or audio input also enters a
 * device in the registry, through which setOnline() later reaches it.
 */
#include "GroupManager.h"

#include "StableGuid.h"

#include <DeskSharedCore/NotifyCenterManager.h>
#include <JSONStruct/Devices/DeviceNotifyMessages.h>
#include <devices/DeviceRegistry.h>

#include <algorithm>

namespace host {

using namespace ovixzentor;

namespace {

// Describes the camera as a device with one channel. The channel is taken by value because its
// GUID is overwritten, and its name must be copied before it is moved away.
void registerDevice(const CCamera& camera, CameraDescription channel)
{
    channel.guid = camera.getElementGUID();

    devices::DeviceSpec device;
    device.guid = camera.getDeviceGUID();
    device.name = channel.name;
    device.channels.push_back(std::move(channel));
    devices::CDeviceRegistry::Instance()->add(std::move(device));
}

} // namespace

CGroup* CGroupManager::addGroup(const std::string& name)
{
    const auto group = std::make_shared<CGroup>(name, m_store);
    CGroup* added = nullptr;
    // The GUID is derived from the name, so a second group of the same name is refused and not
    // announced. A group that was removed earlier returns as its old object, hence `added` is the
    // result and not `group`.
    change({Change::GroupAdded, group->getGUID(), {}}, [&] {
        added = m_groups.append(group);
        return added != nullptr;
    });
    return added;
}

CCamera* CGroupManager::addCamera(const StrGUID& groupGuid, const CameraDescription& description)
{
    const auto camera = std::make_shared<CCamera>(groupGuid, description, m_store);
    CCamera* added = nullptr;
    change({Change::ElementAdded, groupGuid, camera->getGUID()}, [&] {
        // Checked first because operator[] would create a camera list for a group that is not in
        // the tree.
        if (m_groups.find(groupGuid))
            added = m_camerasByGroup[groupGuid].append(camera);
        // Done within the edit, so the device is registered before observers hear of the camera.
        // *added may be an earlier object that the list has taken up again.
        if (added)
            registerDevice(*added, description);
        return added != nullptr;
    });
    return added;
}

std::vector<CSpeaker*> CGroupManager::addSpeakerDevice(const StrGUID& groupGuid,
                                                       const SpeakerDeviceDescription& description)
{
    devices::DeviceSpec device;
    device.guid = speakerDeviceGuidFor(groupGuid, description.name);
    device.name = description.name;
    std::vector<CSpeaker*> added;
    // The device GUID is made from the group and the device name, so the same pair given again
    // ends here with an empty vector.
    if (devices::CDeviceRegistry::Instance()->find(device.guid))
        return added;
    for (devices::ChannelSpec channel : description.speakers) {
        channel.isSpeaker = true;
        // The speaker is built first because it supplies the GUID that the channel needs for the
        // registry.
        const auto speaker = std::make_shared<CSpeaker>(groupGuid, device.guid, channel);
        channel.guid = speaker->getGUID();
        device.channels.push_back(channel);
        // Each speaker is a change of its own: three new speakers in a listed group send three
        // notices.
        change({Change::ElementAdded, groupGuid, speaker->getGUID()}, [&] {
            CSpeaker* entry = m_groups.find(groupGuid) ? m_speakersByGroup[groupGuid].append(speaker) : nullptr;
            if (entry)
                added.push_back(entry);
            return entry != nullptr;
        });
    }
    devices::CDeviceRegistry::Instance()->add(std::move(device));
    return added;
}

CAudioInput* CGroupManager::addAudioInput(const StrGUID& groupGuid, const AudioInputDescription& description)
{
    const auto input = std::make_shared<CAudioInput>(groupGuid, description);
    CAudioInput* added = nullptr;
    change({Change::ElementAdded, groupGuid, input->getGUID()}, [&] {
        if (m_groups.find(groupGuid))
            added = m_audioInputsByGroup[groupGuid].append(input);
        // Keeps an input that is listed already, or has no group, from registering a device.
        if (!added)
            return false;
        devices::ChannelSpec channel = description;
        channel.isAudioInput = true;
        channel.guid = input->getElementGUID();
        devices::DeviceSpec device;
        device.guid = input->getDeviceGUID();
        device.name = description.name;
        device.channels.push_back(std::move(channel));
        devices::CDeviceRegistry::Instance()->add(std::move(device));
        return true;
    });
    return added;
}

CTask* CGroupManager::addTask(const StrGUID& groupGuid, const TaskDescription& description)
{
    // Held to the end, because `cameras` refers to the live list, which another thread could
    // otherwise edit during the search.
    const std::lock_guard lock(m_mutex);
    if (!m_groups.find(groupGuid))
        return nullptr;
    const auto& cameras = camerasOf(groupGuid).entries();
    // Compares the name that the camera reports now; of two cameras with the same name the first
    // in the list is taken.
    const auto camera = std::find_if(cameras.begin(), cameras.end(),
                                     [&](const auto& entry) { return entry->getName() == description.camera; });
    if (camera == cameras.end())
        return nullptr;
    const auto task = std::make_shared<CTask>(**camera, description);
    CTask* added = m_tasksByGroup[groupGuid].append(task);
    // Refers to *added because append() may return an earlier task object. A duplicate task gives
    // null and gets no second channel.
    if (added)
        m_analyzeChannelsByGroup[groupGuid].append(std::make_shared<CAnalyzeChannel>(**camera, *added));
    return added;
}

void CGroupManager::removeDevice(const StrGUID& deviceGuid)
{
    // Collected before anything is removed, from lists that getGroups() and getElements() return
    // by value, so the removals cannot disturb the loops.
    std::vector<std::shared_ptr<IElement>> leaving;
    for (const auto& group : getGroups()) {
        for (const auto& element : getElements(group->getGUID())) {
            if (element->getDeviceGUID() == deviceGuid)
                leaving.push_back(element);
        }
    }
    for (const auto& element : leaving)
        removeElement(*element);
    // removeElement() leaves a speaker's device registered; this call takes it off.
    devices::CDeviceRegistry::Instance()->remove(deviceGuid);

    // Posted after the tree and the registry have been dealt with, even if no element belonged to
    // the device.
    auto removed = std::make_shared<protocol::DeviceRemovedNotifyData>();
    removed->deviceGuid = deviceGuid;
    desksharedcore::CNotifyCenterManager::Instance()->Post({removed->name(), removed});
}

void CGroupManager::removeGroup(const StrGUID& groupGuid)
{
    // Walks a copy from the back: speakers leave first, then audio inputs, then cameras. The group
    // follows its elements, so observers are told in that order.
    const auto elements = getElements(groupGuid);
    for (auto element = elements.rbegin(); element != elements.rend(); ++element)
        removeElement(**element);
    change({Change::GroupRemoved, groupGuid, {}}, [&] { return m_groups.remove(groupGuid); });
}

void CGroupManager::removeElement(const IElement& element)
{
    if (element.getElementType() == IElement::AnalysisTask) {
        removeTask(element);
        return;
    }
    const bool removed = change({Change::ElementRemoved, element.getGroupGUID(), element.getGUID()}, [&] {
        // A speaker device stays while it has other speakers; removeDevice() takes it off.
        if (element.getElementType() == IElement::Broadcast)
            return m_speakersByGroup[element.getGroupGUID()].remove(element.getGUID());
        devices::CDeviceRegistry::Instance()->remove(element.getDeviceGUID());
        if (element.getElementType() == IElement::AudioInput)
            return m_audioInputsByGroup[element.getGroupGUID()].remove(element.getGUID());
        return m_camerasByGroup[element.getGroupGUID()].remove(element.getGUID());
    });
    // False when the element was not in its list, as on a second removal; its own observers are
    // then not told again.
    if (!removed)
        return;
    // Runs after the tree's observers and outside the lock.
    if (const auto* camera = dynamic_cast<const CCamera*>(&element))
        camera->tellRemoved();
    else if (const auto* speaker = dynamic_cast<const CSpeaker*>(&element))
        speaker->tellRemoved();
    else if (const auto* input = dynamic_cast<const CAudioInput*>(&element))
        input->tellRemoved();
}

void CGroupManager::setOnline(const IElement& element, bool online)
{
    // An unregistered device suppresses the notice. A registered one is announced even if it had
    // that state already, since the old state is not compared.
    change({online ? Change::ElementOnline : Change::ElementOffline, element.getGroupGUID(), element.getGUID()}, [&] {
        const auto device = devices::CDeviceRegistry::Instance()->find(element.getDeviceGUID());
        if (device)
            device->setOnline(online);
        return device != nullptr;
    });
}

// The plain pointers may be used after the lock is released: a removed entry is kept by its list,
// so they last as long as the manager.
std::vector<CCamera*> CGroupManager::cameras() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<CCamera*> cameras;
    for (const auto& group : m_groups.entries()) {
        for (const auto& camera : camerasOf(group->getGUID()).entries())
            cameras.push_back(camera.get());
    }
    return cameras;
}

std::vector<CSpeaker*> CGroupManager::speakers() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<CSpeaker*> speakers;
    for (const auto& group : m_groups.entries()) {
        for (const auto& speaker : speakersOf(group->getGUID()).entries())
            speakers.push_back(speaker.get());
    }
    return speakers;
}

std::vector<CAudioInput*> CGroupManager::audioInputs() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<CAudioInput*> inputs;
    for (const auto& group : m_groups.entries()) {
        for (const auto& input : audioInputsOf(group->getGUID()).entries())
            inputs.push_back(input.get());
    }
    return inputs;
}

std::vector<CTask*> CGroupManager::tasks() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<CTask*> tasks;
    for (const auto& group : m_groups.entries()) {
        if (const auto found = m_tasksByGroup.find(group->getGUID()); found != m_tasksByGroup.end()) {
            for (const auto& task : found->second.entries())
                tasks.push_back(task.get());
        }
    }
    return tasks;
}

// The lists are keyed by the channel's own GUID, so the channel is found by comparing the task
// GUID that each one holds.
CAnalyzeChannel* CGroupManager::analyzeChannelOf(const ITask& task) const
{
    const std::lock_guard lock(m_mutex);
    const auto channels = m_analyzeChannelsByGroup.find(task.getGroupGUID());
    if (channels == m_analyzeChannelsByGroup.end())
        return nullptr;
    for (const auto& channel : channels->second.entries()) {
        if (channel->getTaskGUID() == task.getGUID())
            return channel.get();
    }
    return nullptr;
}

// Looks the GUID up among both tasks and channels. For a task, the loop then picks the channel
// that refers to it; for a channel, `task` stays null, the loop changes nothing and the task
// remains.
void CGroupManager::removeTask(const IElement& element)
{
    // Declared outside the locked block so that tellRemoved() can run after it, when observers may
    // call back into the manager.
    std::shared_ptr<CTask> task;
    std::shared_ptr<CAnalyzeChannel> channel;
    {
        const std::lock_guard lock(m_mutex);
        auto& tasks = m_tasksByGroup[element.getGroupGUID()];
        auto& channels = m_analyzeChannelsByGroup[element.getGroupGUID()];
        task = tasks.find(element.getGUID());
        channel = channels.find(element.getGUID());
        for (const auto& entry : channels.entries()) {
            if (task && entry->getTaskGUID() == task->getGUID())
                channel = entry;
        }
        if (task)
            tasks.remove(task->getGUID());
        if (channel)
            channels.remove(channel->getGUID());
    }
    if (task)
        task->tellRemoved();
    if (channel)
        channel->tellRemoved();
}

std::vector<std::shared_ptr<IGroup>> CGroupManager::getGroups() const
{
    const std::lock_guard lock(m_mutex);
    return {m_groups.entries().begin(), m_groups.entries().end()};
}

// Always cameras, then audio inputs, then speakers. The result shares ownership and can be walked
// while the tree changes.
std::vector<std::shared_ptr<IElement>> CGroupManager::getElements(const StrGUID& groupGUID) const
{
    const std::lock_guard lock(m_mutex);
    const auto& cameras = camerasOf(groupGUID).entries();
    const auto& inputs = audioInputsOf(groupGUID).entries();
    const auto& speakers = speakersOf(groupGUID).entries();
    std::vector<std::shared_ptr<IElement>> elements{cameras.begin(), cameras.end()};
    elements.insert(elements.end(), inputs.begin(), inputs.end());
    elements.insert(elements.end(), speakers.begin(), speakers.end());
    return elements;
}

std::shared_ptr<IGroup> CGroupManager::CreateGroupCopy(const StrGUID& groupGUID) const
{
    const std::lock_guard lock(m_mutex);
    return m_groups.find(groupGUID);
}

// Gives the listed object itself, not a duplicate, or null for a GUID that has left its list.
std::shared_ptr<IElement> CGroupManager::CreateElementCopy(const StrGUID& groupGUID, const StrGUID& guid) const
{
    const std::lock_guard lock(m_mutex);
    if (auto camera = camerasOf(groupGUID).find(guid))
        return camera;
    if (auto input = audioInputsOf(groupGUID).find(guid))
        return input;
    if (const auto tasks = m_tasksByGroup.find(groupGUID); tasks != m_tasksByGroup.end()) {
        if (auto task = tasks->second.find(guid))
            return task;
    }
    if (const auto channels = m_analyzeChannelsByGroup.find(groupGUID); channels != m_analyzeChannelsByGroup.end()) {
        if (auto channel = channels->second.find(guid))
            return channel;
    }
    return speakersOf(groupGUID).find(guid);
}

bool CGroupManager::renameGroup(const StrGUID& groupGUID, const std::string& name)
{
    return change({Change::GroupRenamed, groupGUID, {}}, [&] { return m_groups.rename(groupGUID, name); });
}

// Searches cameras only, so other elements answer false. A name must be unique within its group,
// but two groups may each have a camera called "Gate".
bool CGroupManager::renameElement(const StrGUID& groupGUID, const StrGUID& guid, const std::string& name)
{
    return change({Change::ElementRenamed, groupGUID, guid},
                  [&] { return m_groups.find(groupGUID) && m_camerasByGroup[groupGUID].rename(guid, name); });
}

// Gives a shared empty list for a group without cameras, as a const method cannot insert one. It
// takes no lock: callers hold m_mutex for as long as they use the reference.
const CEntryList<CCamera>& CGroupManager::camerasOf(const StrGUID& groupGuid) const
{
    static const CEntryList<CCamera> none;
    const auto found = m_camerasByGroup.find(groupGuid);
    return found == m_camerasByGroup.end() ? none : found->second;
}

const CEntryList<CAudioInput>& CGroupManager::audioInputsOf(const StrGUID& groupGuid) const
{
    static const CEntryList<CAudioInput> none;
    const auto found = m_audioInputsByGroup.find(groupGuid);
    return found == m_audioInputsByGroup.end() ? none : found->second;
}

const CEntryList<CSpeaker>& CGroupManager::speakersOf(const StrGUID& groupGuid) const
{
    static const CEntryList<CSpeaker> none;
    const auto found = m_speakersByGroup.find(groupGuid);
    return found == m_speakersByGroup.end() ? none : found->second;
}

bool CGroupManager::change(const IGroupManagerObserver::Param& notice, const std::function<bool()>& edit)
{
    {
        // std::mutex is not recursive, so `edit` must not call methods that lock it, such as
        // getElements().
        const std::lock_guard lock(m_mutex);
        if (!edit())
            return false;
    }
    // Observers may query the manager here. Another thread may have changed the tree again by
    // then, so the notice tells of this edit, not of the present state.
    m_observers.ForEach([&](IGroupManagerObserver& observer) { observer.Update(notice); });
    return true;
}

} // namespace host
