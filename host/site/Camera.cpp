/*
 * Answers for a camera from two sources: records in memory, guarded by m_mutex, and the operator's
 * choices, which the setting store keeps under the camera's GUID. getStreamParam() starts from the
 * record and lets stored values override it, while most setters write to the store and return its
 * result. Online state, login and the check of a stream key go to the device registry by the
 * device's GUID. The mutex is not recursive, so code that holds it must not call a method that
 * locks it, such as isCloudCamera().
 */
#include "Camera.h"

#include "StableGuid.h"

#include <Bedrock/StringUtil.h>
#include <devices/DeviceRegistry.h>

#include <array>
#include <utility>

namespace host {

using namespace ovixzentor;

namespace {

// Keys of the camera's values in the setting store. Under a changed key, a value stored earlier is
// no longer found.
constexpr char kName[] = "name";
constexpr char kStreamType[] = "streamType";
constexpr char kAutoChange[] = "autoChange";
constexpr char kVideoLevel[] = "videoLevel";
constexpr char kDisplayMask[] = "displayMask";
constexpr char kProtocolType[] = "protocolType";
constexpr char kSmartRule[] = "smartRule";

// Pairs each key with the field it fills. getDoorInfo() and setDoorInfo() both walk this table, so
// a new entry is read and written alike.
constexpr std::pair<const char*, std::string CameraDoorInfo::*> kDoorFields[] = {
    {"doorGroupGuid", &CameraDoorInfo::doorGroupGuid},   {"doorGuid", &CameraDoorInfo::doorGuid},
    {"doorGroupName", &CameraDoorInfo::groupName},       {"doorName", &CameraDoorInfo::doorName},
    {"doorDeviceGuid", &CameraDoorInfo::doorDeviceGuid}, {"doorDeviceName", &CameraDoorInfo::doorDeviceName},
};

// The quality of a cloud camera's main, sub and third stream.
constexpr std::array<int, 3> kCloudLevels = {Stream::HighDefinition, Stream::Fluent, Stream::Balanced};

// Two ranges, so a number between the sixth and the seventh stream, if there is one, is refused.
bool isStorableStreamType(int type)
{
    return (type >= Stream::MainStream && type <= Stream::SixthStream)
           || (type >= Stream::SeventhStream && type <= Stream::TenthStream);
}

} // namespace

// The group GUID is moved into its member first, so the camera's GUID is made from the member and
// not from the emptied parameter.
CCamera::CCamera(StrGUID groupGuid, const CameraDescription& description, std::shared_ptr<CSettingStore> store)
    : m_groupGuid(std::move(groupGuid)), m_guid(cameraGuidFor(m_groupGuid, description.name)),
      m_elementGuid(elementGuidFor(m_guid)), m_deviceGuid(deviceGuidFor(m_guid)), m_givenName(description.name),
      m_channelNo(description.number), m_store(std::move(store)), m_records(recordsOf(description, m_deviceGuid))
{
}

bool CCamera::setName(const std::string& name)
{
    return m_store->store(m_guid, {{kName, name}});
}

void CCamera::amendRecords(const std::function<void(CameraRecords&)>& amend)
{
    const std::lock_guard lock(m_mutex);
    // Runs under the lock: a callback that calls one of this camera's locking getters would
    // deadlock.
    amend(m_records);

    CameraDeviceData& device = m_records.device;
    // Derived values are set again after each amendment, so what the callback itself writes to
    // cloudAccess or to the channel's streamKey does not last. The register protocol is forced for
    // a platform link only.
    device.cloudAccess = device.linkKind == Device::CloudLink;
    if (device.linkKind == Device::PlatformLink)
        device.registerProtocol = Device::PlatformProtocol;
    m_records.channel.streamKey = device.verifyText;
}

std::string CCamera::getName() const
{
    // The name from the description holds until setName() has stored another.
    return m_store->text(m_guid, kName, m_givenName);
}

std::string CCamera::getLocalName() const
{
    return Bedrock::UTF8ToLocal(getName());
}

bool CCamera::isDeviceOnline() const
{
    const auto device = devices::CDeviceRegistry::Instance()->find(m_deviceGuid);
    return device && device->isOnline();
}

UserID CCamera::getUserID(int /*loginKind*/) const
{
    return devices::CDeviceRegistry::Instance()->login(m_deviceGuid);
}

ElementParam CCamera::getElementParam() const
{
    return {m_groupGuid, getLocalName(), m_guid, getName(), getElementType()};
}

CameraDeviceData CCamera::getCameraDeviceData() const
{
    const std::lock_guard lock(m_mutex);
    return m_records.device;
}

CameraChannelData CCamera::getCameraChannelData() const
{
    const std::lock_guard lock(m_mutex);
    return m_records.channel;
}

CameraAbility CCamera::getAbility() const
{
    const std::lock_guard lock(m_mutex);
    return m_records.ability;
}

CameraInfoRecord CCamera::getResourceRecord() const
{
    // Unset means that no choice was stored; setSmartRuleEnable() writes On or Off and so never
    // brings Unset back.
    const int smartRule = m_store->number(m_guid, kSmartRule, SmartRule::Unset);
    CameraInfoRecord record;
    record.strText0 = m_groupGuid;
    record.strLocalName = getLocalName();
    record.strGUID = m_guid;
    record.strName = getName();
    record.iKind = getCameraChannelData().channelKind;
    record.iSmartRuleState = smartRule;
    return record;
}

StreamParam CCamera::getStreamParam() const
{
    StreamParam stream;
    {
        // Held for the copy only, as isCloudCamera() below takes the same mutex.
        const std::lock_guard lock(m_mutex);
        stream = m_records.stream;
    }
    stream.streamType = m_store->number(m_guid, kStreamType, stream.streamType);
    stream.autoChange = m_store->number(m_guid, kAutoChange, stream.autoChange);
    stream.videoLevel = m_store->number(m_guid, kVideoLevel, stream.videoLevel);
    stream.displayMask = m_store->number(m_guid, kDisplayMask, stream.displayMask);
    stream.protocolType = m_store->number(m_guid, kProtocolType, stream.protocolType);

    // A negative type becomes a huge index in the cast, so one comparison covers both ends. On a
    // cloud camera the stream decides the quality: type 1 gives Fluent, whatever level is stored.
    if (const auto index = static_cast<size_t>(stream.streamType); isCloudCamera() && index < kCloudLevels.size())
        stream.videoLevel = kCloudLevels[index];
    return stream;
}

bool CCamera::setStreamType(int streamType)
{
    if (!isStorableStreamType(streamType) || !storeNumber(kStreamType, streamType))
        return false;

    // A stream that has played is offered as the way back only once, so that two failing streams do not take turns.
    const std::lock_guard lock(m_mutex);
    // Suppose setStreamFlag() has marked the main stream. A switch to the sub stream offers main
    // as the fallback and clears the mark; a further switch without a new mark offers none.
    // Switching to the marked stream itself offers none either.
    const int played = std::exchange(m_playedStreamType, Stream::NoStream);
    m_records.stream.fallbackStreamType = played == streamType ? Stream::NoStream : played;
    return true;
}

bool CCamera::setAutoChangeStreamType(bool autoChange)
{
    return storeNumber(kAutoChange, autoChange);
}

bool CCamera::setVideoLevel(int videoLevel)
{
    const auto level = std::find(kCloudLevels.begin(), kCloudLevels.end(), videoLevel);
    if (level == kCloudLevels.end())
        return false;
    // A cloud camera has one quality per stream, so choosing a quality means choosing a stream:
    // Balanced stands at index 2 and selects stream type 2. Other cameras store the level itself.
    return isCloudCamera() ? setStreamType(static_cast<int>(level - kCloudLevels.begin()))
                           : storeNumber(kVideoLevel, videoLevel);
}

bool CCamera::setStreamTypeDisplay(int displayMask)
{
    return storeNumber(kDisplayMask, displayMask);
}

bool CCamera::setProtocolType(int protocolType)
{
    return storeNumber(kProtocolType, protocolType);
}

void CCamera::setStreamFlag(int streamType)
{
    const std::lock_guard lock(m_mutex);
    // The mark waits for the next successful setStreamType(). The current fallback is dropped, as
    // a stream that plays needs no way back.
    m_playedStreamType = streamType;
    m_records.stream.fallbackStreamType = Stream::NoStream;
}

bool CCamera::setSmartRuleEnable(bool enable)
{
    return storeNumber(kSmartRule, enable ? SmartRule::On : SmartRule::Off);
}

bool CCamera::checkStreamKey(const std::string& key) const
{
    const auto device = devices::CDeviceRegistry::Instance()->find(m_deviceGuid);
    return device && device->admitStream(key) == devices::StreamAdmission::Admitted;
}

void CCamera::setStreamKey(const std::string& key, bool /*keep*/)
{
    // Goes through amendRecords() so that the channel's stream key follows the device's verify
    // text.
    amendRecords([&key](CameraRecords& records) { records.device.verifyText = key; });
}

CameraDoorInfo CCamera::getDoorInfo() const
{
    CameraDoorInfo door;
    for (const auto& [name, field] : kDoorFields)
        door.*field = m_store->text(m_guid, name);
    return door;
}

bool CCamera::setDoorInfo(const CameraDoorInfo& door)
{
    CSettingStore::Values values;
    for (const auto& [name, field] : kDoorFields)
        values[name] = door.*field;
    // One call stores all the fields, empty ones included, so the new door replaces the old one
    // whole and a single result covers it.
    return m_store->store(m_guid, values);
}

bool CCamera::isCloudCamera() const
{
    const std::lock_guard lock(m_mutex);
    return m_records.device.linkKind == Device::CloudLink;
}

bool CCamera::storeNumber(const char* name, int value)
{
    return m_store->store(m_guid, {{name, std::to_string(value)}});
}

ovixzentor::ICamera::CondoraPlayBackStruct CCamera::getCondoraPlayBackParam() const
{
    const std::lock_guard lock(m_mutex);
    return m_condoraPlayBack;
}

void CCamera::setCondoraPlayBackParam(const CondoraPlayBackStruct& record)
{
    const std::lock_guard lock(m_mutex);
    m_condoraPlayBack = record;
}

} // namespace host
