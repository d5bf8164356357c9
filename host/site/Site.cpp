/*
 * Turns a site description into registered devices and filled managers, and takes them down again.
 * The constructor first adds every group with its cameras, giving each camera's device its
 * records: generated ones for a simulated camera, a running recorder's for one that is to be
 * recorded. A second pass adds audio inputs, analysis tasks and speaker devices, and last come the
 * access devices and the list of cameras to start with. The devices stand in a registry shared by
 * the whole program, so the destructor has to remove them one by one.
 */
#include "Site.h"

#include "StableGuid.h"

#include <UtilityKit/UserDataPath.h>
#include <devices/DemonstrationWorkState.h>
#include <devices/DeviceRegistry.h>
#include <devices/GeneratedRecords.h>
#include <devices/GeneratedSoundRecords.h>
#include <devices/SafeName.h>

#include <map>

namespace host {
namespace {

// Enough for a few hours of generated records of every simulated camera.
constexpr uint64_t kMostGeneratedBytes = uint64_t(512) << 20;

} // namespace

CSite::CSite(const SiteDescription& description) : m_devices(std::make_shared<CDeviceManager>())
{
    // The settings and the local data work on this one database, and the group manager and the
    // local data manager share one setting store.
    const auto database = std::make_shared<CHostDatabase>();
    const auto settings = std::make_shared<CSettingStore>(database);
    m_groups = std::make_shared<CGroupManager>(settings);
    m_localData = std::make_shared<CLocalDataManager>(database, settings);

    std::map<CameraName, ovixzentor::StrGUID> guidsByName;
    const std::string recorderFolder = utilkitlib::CUserDataPath::Instance()->rootPath() + "recorder/";
    // One cache serves the generated records of the cameras and of the audio inputs. Its limit is
    // 512 << 20, or 536,870,912 bytes, for all of them together.
    const auto generated = std::make_shared<devices::CRecordCache>(recorderFolder + "generated", kMostGeneratedBytes);
    for (const GroupDescription& group : description.groups) {
        m_groups->addGroup(group.name);
        const ovixzentor::StrGUID groupGuid = groupGuidFor(group.name);
        for (const CameraDescription& camera : group.cameras) {
            const CCamera* added = m_groups->addCamera(groupGuid, camera);
            // A camera that the group manager did not add gets no records and cannot be among the
            // first to play.
            if (!added)
                continue;
            // Entered before the device is looked up, so a camera can be in firstStart even when
            // the registry has no device for it. If a name came twice in a group, the first camera
            // would keep it.
            guidsByName.try_emplace(CameraName{group.name, camera.name}, added->getGUID());

            const auto device = devices::CDeviceRegistry::Instance()->find(added->getDeviceGUID());
            if (!device)
                continue;
            // A camera's device has a single channel, so the front one is the camera's.
            const devices::ChannelSpec& channel = device->spec().channels.front();
            devices::adjustDemonstrationWorkState(*device);
            if (channel.isDoorStation)
                devices::prepareDoorStation(device->doors());
            device->playbackAbilities().adjust([&channel](devices::PlaybackAbilities& abilities) {
                // The old value is or-ed in, so this can turn an ability on but not take away one
                // that the device already has.
                abilities.fisheye = abilities.fisheye || channel.ptz == devices::PtzKind::FisheyeView;
                abilities.panoramicLinkage = abilities.panoramicLinkage || channel.panoramicLinkage;
            });
            devices::CRecordStore& records = device->features(channel.number)->records;
            // Being simulated comes first: such a camera gets generated records even if its record
            // flag is set. A camera that is neither simulated nor to be recorded is given no
            // records here.
            if (channel.isSimulated()) {
                records.keep(std::make_shared<devices::CGeneratedRecords>(channel, generated));
            } else if (channel.record) {
                // The group's name is part of the folder's, for a camera is known by both.
                devices::SegmentSettings settings;
                settings.folder = recorderFolder + devices::safeFileName(group.name + '/' + camera.name);
                settings.retention = description.retention;
                // The vector owns the recorder, which runs until the destructor clears the vector.
                // The reference is used only within this turn of the loop, before the vector can
                // grow again.
                auto& recorder = m_recorders.emplace_back(
                    std::make_unique<devices::CSegmentRecorder>(channel.mainAddress, std::move(settings)));
                records.keep(recorder->records());
                recorder->start();
            }
        }
    }
    // Runs after every camera of every group has been added. Within a group the audio inputs come
    // before the speaker devices, and this order of calls sets their order there.
    for (const GroupDescription& group : description.groups) {
        for (const AudioInputDescription& input : group.audioInputs) {
            const CAudioInput* added = m_groups->addAudioInput(groupGuidFor(group.name), input);
            const auto device = added ? devices::CDeviceRegistry::Instance()->find(added->getDeviceGUID()) : nullptr;
            // Reached with null both when the input was not added and when the registry has no
            // device for it.
            if (!device)
                continue;
            const devices::ChannelSpec& channel = device->spec().channels.front();
            device->features(channel.number)
                ->records.keep(std::make_shared<devices::CGeneratedSoundRecords>(channel, generated));
        }
        for (const TaskDescription& task : group.analysisTasks)
            m_groups->addTask(groupGuidFor(group.name), task);
        for (const SpeakerDeviceDescription& device : group.speakerDevices)
            m_groups->addSpeakerDevice(groupGuidFor(group.name), device);
    }
    m_accessDevices = addAccessDevices(description.accessDevices);
    for (const CameraName& name : description.firstStart) {
        // A name that no added camera bears is left out without an error; the others keep the
        // description's order.
        if (const auto guid = guidsByName.find(name); guid != guidsByName.end())
            m_firstStartCameras.push_back(guid->second);
    }
}

CSite::~CSite()
{
    // The recorders stop first, while the devices that use their records are still registered. The
    // managers are members and outlive this body, so the loops below can still ask them for their
    // elements.
    m_recorders.clear();
    for (const CCamera* camera : m_groups->cameras())
        devices::CDeviceRegistry::Instance()->remove(camera->getDeviceGUID());
    for (const CAudioInput* input : m_groups->audioInputs())
        devices::CDeviceRegistry::Instance()->remove(input->getDeviceGUID());
    for (const CSpeaker* speaker : m_groups->speakers())
        devices::CDeviceRegistry::Instance()->remove(speaker->getDeviceGUID());
    for (const std::string& guid : m_accessDevices)
        devices::CDeviceRegistry::Instance()->remove(guid);
}

} // namespace host
