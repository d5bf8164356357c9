/*
 * Reads a camera's PTZ capabilities from a cache keyed by serial number and version, and asks the
 * device where the cache has no answer or may not be used. AbilityKeysOf copies what the queries
 * need out of the camera, and the other functions work on those keys alone. FetchAbilities handles
 * the track record and the four PTZ records as two separate groups, each with its own query and
 * its own rule for saving. The 3D and panoramic questions are answered apart from that, through
 * their own cache entries.
 */
#include "PTZAbilities.h"

#include <ovixzentor/ICamera.h>

#include <FeatureMatrix/FeatureMatrix.h>

#include <QtGlobal>

namespace {

using namespace FeatureMatrix;

// Errors of a query that mean the device has no such capability: the empty record is kept, so that it is not asked
// again.
constexpr int kUnsupported = 23;
// Counts like kUnsupported, but only for the PTZ query: the operator is not told, and the empty
// records may be cached.
constexpr int kPTZUnsupported = 1000;
constexpr int kLumoCloudAccess = 1;

// Stops at the first record that is missing, so on false the target may be partly filled. Callers
// therefore pass a scratch object and use it only on true.
bool readCachedPTZ(const PTZAbilityKeys& keys, PTZAbilities& into)
{
    return PTZAbility::GetPresetAbility(keys.serial, keys.version, into.preset)
           && PTZAbility::GetPatrolAbility(keys.serial, keys.version, into.patrol)
           && PTZAbility::GetPatternAbility(keys.serial, keys.version, into.pattern)
           && PTZAbility::GetRemoveWiperStatusAbility(keys.serial, keys.version, into.wiperStatus);
}

// Writes the four records together, since readCachedPTZ counts them as present only when all four
// are there.
void savePTZ(const PTZAbilityKeys& keys, const PTZAbilities& abilities)
{
    PTZAbility::SavePresetAbility(keys.serial, keys.version, abilities.preset);
    PTZAbility::SavePatrolAbility(keys.serial, keys.version, abilities.patrol);
    PTZAbility::SavePatternAbility(keys.serial, keys.version, abilities.pattern);
    PTZAbility::SaveRemoveWiperStatusAbility(keys.serial, keys.version, abilities.wiperStatus);
}

} // namespace

// Everything is copied by value, so a worker that gets the keys does not touch the camera object.
PTZAbilityKeys AbilityKeysOf(const ovixzentor::ICamera& camera, bool useCache)
{
    const ovixzentor::CameraDeviceData device = camera.getCameraDeviceData();
    PTZAbilityKeys keys;
    keys.serial = device.serialNumber;
    keys.version = device.version;
    keys.userId = camera.getUserID(0);
    keys.channel = camera.getChannelNo();
    keys.useCache = useCache;
    keys.lumo = device.cloudAccess == kLumoCloudAccess;
    return keys;
}

// The probe is thrown away; only the presence of the records counts, not what they say.
bool AllAbilitiesCached(const PTZAbilityKeys& keys)
{
    PTZAbilities probe;
    return EventAbility::GetTrackAbility(keys.serial, keys.version, probe.track) && readCachedPTZ(keys, probe);
}

bool ReadCachedAbilities(const PTZAbilityKeys& keys, PTZAbilities& abilities)
{
    abilities = PTZAbilities();
    // Each is read even after a miss, so that what the cache has is shown.
    bool all = EventAbility::GetTrackAbility(keys.serial, keys.version, abilities.track);
    // The call stands before "&& all" on purpose: the other way round, the first miss would skip
    // all later reads.
    all = PTZAbility::GetPresetAbility(keys.serial, keys.version, abilities.preset) && all;
    all = PTZAbility::GetPatrolAbility(keys.serial, keys.version, abilities.patrol) && all;
    all = PTZAbility::GetPatternAbility(keys.serial, keys.version, abilities.pattern) && all;
    all = PTZAbility::GetRemoveWiperStatusAbility(keys.serial, keys.version, abilities.wiperStatus) && all;
    return all;
}

// The result's ok turns false on any failed query, even one that only says the capability is
// missing, while failures lists just the errors to be shown. So ok can be false with an empty
// list.
PTZAbilityFetch FetchAbilities(const PTZAbilityKeys& keys)
{
    PTZAbilityFetch fetch;
    PTZAbilities& abilities = fetch.abilities;
    int error = 0;

    if (!keys.useCache || !EventAbility::GetTrackAbility(keys.serial, keys.version, abilities.track)) {
        // Emptied first, so that an unsupported answer caches an empty record and not the remains
        // of a cache read.
        abilities.track = Track();
        EventAbility event;
        if (EventAbility::GetEventAbility(event, error, keys.userId, keys.channel)) {
            abilities.track = event.track;
            EventAbility::SaveTrackAbility(keys.serial, keys.version, abilities.track);
        } else {
            fetch.ok = false;
            if (error == kUnsupported)
                EventAbility::SaveTrackAbility(keys.serial, keys.version, abilities.track);
            else
                fetch.failures.push_back({error, QT_TRANSLATE_NOOP("CPTZControlWnd", "FailedToGetTheEventCapability")});
        }
    }

    // The save at the end tests this variable. A 23 left over from the track query would pass
    // there as an answer of the PTZ query.
    error = 0;
    PTZAbilities cached;
    // Read into a separate object, because a partial hit must not mix cached records with those of
    // the device. A full hit returns here, with ok and failures as the track query left them.
    if (keys.useCache && readCachedPTZ(keys, cached)) {
        abilities.preset = cached.preset;
        abilities.patrol = cached.patrol;
        abilities.pattern = cached.pattern;
        abilities.wiperStatus = cached.wiperStatus;
        return fetch;
    }
    abilities.preset = Preset();
    abilities.patrol = Patrol();
    abilities.pattern = Pattern();
    abilities.wiperStatus = OptElement();
    PTZAbility ptz;
    if (PTZAbility::GetPTZAbility(ptz, error, keys.userId, keys.channel)) {
        abilities.preset = ptz.preset;
        abilities.patrol = ptz.patrol;
        abilities.pattern = ptz.pattern;
        abilities.wiperStatus = ptz.stRemoveWiperStatus;
    } else {
        fetch.ok = false;
        if (error != kUnsupported && error != kPTZUnsupported)
            fetch.failures.push_back({error, QT_TRANSLATE_NOOP("CPTZControlWnd", "FailedToGetThePTZCapability")});
    }
    // A failed track query keeps the PTZ records out of the cache too, so the device is asked again next time.
    if (keys.useCache && (fetch.ok || error == kUnsupported || error == kPTZUnsupported))
        savePTZ(keys, abilities);
    return fetch;
}

// False means that nothing is known yet, and then condora is left as the caller set it.
bool CachedChannelIsCondora(const PTZAbilityKeys& keys, bool& condora)
{
    ChannelInfoAbility info;
    if (!ChannelInfoAbility::GetChannelInfoAbilityInCache(keys.serial, keys.version, info))
        return false;
    condora = info.panoramicLinkage;
    return true;
}

bool QueryChannelIsCondora(const PTZAbilityKeys& keys)
{
    ChannelInfoAbility info;
    int error = 0;
    // A failed query is kept as an empty answer, so that the device is not asked again.
    GetChannelInfoAbility(info, error, keys.userId, keys.channel, std::string());
    ChannelInfoAbility::SaveChannelInfoAbility(keys.serial, keys.version, info);
    return info.panoramicLinkage;
}

namespace {

// The return value tells whether there is an answer, and supported holds the answer. An answer
// fetched from the device is not saved here; that is left to the callers.
bool deviceTakes3DPtz(const PTZAbilityKeys& keys, bool& supported)
{
    if (BasicCapability::GetIsSupper3DPTZAbility(keys.serial, keys.version, supported))
        return true;
    BasicCapability basic;
    int error = 0;
    if (!GetBasicCapability(basic, error, keys.userId))
        return false;
    supported = basic.bSupport3DPTZ;
    return true;
}

// Works as deviceTakes3DPtz does, but its cache entry is also keyed by the channel, so channels of
// one device can differ.
bool channelTakes3DPtz(const PTZAbilityKeys& keys, bool& supported)
{
    if (DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(keys.serial, keys.version, keys.channel, supported))
        return true;
    DynChannelAbility channel;
    int error = 0;
    if (!DynChannelAbility::GetDynChannelAbility(channel, error, keys.userId, keys.channel))
        return false;
    supported = channel.bSupport3DPTZ;
    return true;
}

} // namespace

bool Supports3DPtz(const PTZAbilityKeys& keys)
{
    bool supported = false;
    // The order matters, as both calls write the same variable: with a yes from the device and a
    // no from the channel the result is no, and that no is stored at both levels.
    deviceTakes3DPtz(keys, supported);
    // What the channel says holds over the device.
    channelTakes3DPtz(keys, supported);
    BasicCapability::SaveIsSupper3DPTZAbility(keys.serial, keys.version, supported);
    DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel(keys.serial, keys.version, keys.channel, supported);
    return supported;
}

bool JoystickTakes3DPtz(const PTZAbilityKeys& keys)
{
    bool supported = false;
    if (BasicCapability::GetIsSupper3DPTZAbility(keys.serial, keys.version, supported))
        return supported;
    // Saved only when there was an answer, so a failed query leaves the cache as it was and the
    // question can be put again.
    if (deviceTakes3DPtz(keys, supported))
        BasicCapability::SaveIsSupper3DPTZAbility(keys.serial, keys.version, supported);
    if (supported)
        return true;
    if (channelTakes3DPtz(keys, supported))
        DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel(keys.serial, keys.version, keys.channel, supported);
    return supported;
}
