#include "PTZAbility.h"

#include "ConfigCapXML.h"
#include "FeatureMatrix.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/DeviceRegistry.h>

#include <map>
#include <mutex>

namespace FeatureMatrix {

using devices::Dome;
using devices::Refusal;

namespace {

bool refuse(int& errorCode, Bedrock::Error::ErrorCode error)
{
    errorCode = error.code;
    Bedrock::Error::SetLastError(error);
    return false;
}

/// Finds the channel with a head, or the device's first one, and hands the device and the channel's number to
/// `read`, whose refusal is the answer's.
template <class Read> bool onDomeChannel(int& errorCode, int login, int channel, Read read)
{
    const auto device = devices::CDeviceRegistry::Instance()->findByLogin(login);
    if (!device)
        return refuse(errorCode, Bedrock::Error::kNotLoggedIn);
    if (channel < 0 && !device->spec().channels.empty())
        channel = device->spec().channels.front().number;
    const devices::ChannelSpec* spec = device->channel(channel);
    if (!spec)
        return refuse(errorCode, Bedrock::Error::kInvalidParameter);
    if (spec->ptz == devices::PtzKind::None)
        return refuse(errorCode, Bedrock::Error::kNotSupported);
    if (const Refusal refusal = read(*device, channel))
        return refuse(errorCode, *refusal);
    errorCode = 0;
    return true;
}

/// Reads the head of the channel, or of the device's first one, and hands it to `take`.
template <class Take> bool askDome(int& errorCode, int login, int channel, Take take)
{
    return onDomeChannel(errorCode, login, channel, [&take](devices::CDevice& device, int number) {
        Dome dome;
        if (const Refusal refusal = device.features(number)->dome.fetch(dome))
            return refusal;
        take(dome.abilities);
        return Refusal();
    });
}

/// The answers of one kind, by serial number and version.
template <class Record> class CAbilityCache {
public:
    bool get(const std::string& serial, const std::string& version, Record& record) const
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_records.find({serial, version});
        if (found == m_records.end())
            return false;
        record = found->second;
        return true;
    }
    void save(const std::string& serial, const std::string& version, const Record& record)
    {
        const std::lock_guard lock(m_mutex);
        m_records[{serial, version}] = record;
    }
    void clear()
    {
        const std::lock_guard lock(m_mutex);
        m_records.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::map<std::pair<std::string, std::string>, Record> m_records;
};

/// Every capability that a device told once, kept until the cache is cleared.
struct AbilityCaches {
    CAbilityCache<Preset> preset;
    CAbilityCache<Patrol> patrol;
    CAbilityCache<Pattern> pattern;
    CAbilityCache<OptElement> wiper;
    CAbilityCache<Track> track;
    CAbilityCache<bool> device3DPtz;
    // Keyed by the version and the channel's number, as the serial number names the device.
    CAbilityCache<bool> channel3DPtz;
    CAbilityCache<ChannelInfoAbility> channelInfo;
};

AbilityCaches& caches()
{
    static AbilityCaches all;
    return all;
}

std::string channelKey(const std::string& version, int channel)
{
    return version + '/' + std::to_string(channel);
}

} // namespace

bool PTZAbility::GetPTZAbility(PTZAbility& ability, int& errorCode, int login, int channel)
{
    return askDome(errorCode, login, channel, [&](const devices::DomeAbilities& dome) {
        ability.preset.bValid = true;
        ability.preset.bMaxPresetNoGiven = true;
        ability.preset.iMaxPresetNo = dome.maxPresets;
        ability.preset.bSupportName = dome.presetNames;
        ability.preset.bSpecialPreset = !dome.specialPresets.empty();
        ability.preset.vecSpecialPresets = dome.specialPresets;

        ability.patrol.bValid = true;
        ability.patrol.iPatrolCount = dome.patrolCount;
        ability.patrol.bPointsPerPatrolGiven = dome.pointsPerPatrol > 0;
        ability.patrol.iPointsPerPatrol = dome.pointsPerPatrol;
        ability.patrol.bDwellRangeGiven = dome.maxDwell > 0;
        ability.patrol.iMinDwell = dome.minDwell;
        ability.patrol.iMaxDwell = dome.maxDwell;
        ability.patrol.bSpeedRangeGiven = dome.maxSpeed > 0;
        ability.patrol.iMinSpeed = dome.minSpeed;
        ability.patrol.iMaxSpeed = dome.maxSpeed;

        ability.pattern.bValid = dome.firstPattern > 0 && dome.firstPattern <= dome.lastPattern;
        ability.pattern.uFirstPatternNo = unsigned(dome.firstPattern);
        ability.pattern.uLastPatternNo = unsigned(dome.lastPattern);
        ability.stRemoveWiperStatus.bValid = !dome.wiperStatusOptions.empty();
        ability.stRemoveWiperStatus.vecOptions = dome.wiperStatusOptions;
    });
}

bool PTZAbility::GetPresetAbility(const std::string& serial, const std::string& version, Preset& preset)
{
    return caches().preset.get(serial, version, preset);
}
void PTZAbility::SavePresetAbility(const std::string& serial, const std::string& version, const Preset& preset)
{
    caches().preset.save(serial, version, preset);
}
bool PTZAbility::GetPatrolAbility(const std::string& serial, const std::string& version, Patrol& patrol)
{
    return caches().patrol.get(serial, version, patrol);
}
void PTZAbility::SavePatrolAbility(const std::string& serial, const std::string& version, const Patrol& patrol)
{
    caches().patrol.save(serial, version, patrol);
}
bool PTZAbility::GetPatternAbility(const std::string& serial, const std::string& version, Pattern& pattern)
{
    return caches().pattern.get(serial, version, pattern);
}
void PTZAbility::SavePatternAbility(const std::string& serial, const std::string& version, const Pattern& pattern)
{
    caches().pattern.save(serial, version, pattern);
}
bool PTZAbility::GetRemoveWiperStatusAbility(const std::string& serial, const std::string& version, OptElement& status)
{
    return caches().wiper.get(serial, version, status);
}
void PTZAbility::SaveRemoveWiperStatusAbility(const std::string& serial, const std::string& version,
                                              const OptElement& status)
{
    caches().wiper.save(serial, version, status);
}
void PTZAbility::ClearCache()
{
    caches().preset.clear();
    caches().patrol.clear();
    caches().pattern.clear();
    caches().wiper.clear();
    caches().track.clear();
    caches().device3DPtz.clear();
    caches().channel3DPtz.clear();
    caches().channelInfo.clear();
}

bool ChannelInfoAbility::GetChannelInfoAbilityInCache(const std::string& serial, const std::string& version,
                                                      ChannelInfoAbility& ability)
{
    return caches().channelInfo.get(serial, version, ability);
}
void ChannelInfoAbility::SaveChannelInfoAbility(const std::string& serial, const std::string& version,
                                                const ChannelInfoAbility& ability)
{
    caches().channelInfo.save(serial, version, ability);
}

bool EventAbility::GetEventAbility(EventAbility& ability, int& errorCode, int login, int channel)
{
    return onDomeChannel(errorCode, login, channel, [&ability](devices::CDevice& device, int number) {
        devices::Tracking tracking;
        if (const Refusal refusal = device.features(number)->tracking.fetch(tracking))
            return refusal;
        ability.track.bValid = true;
        ability.track.bTrackEnable = tracking.supported;
        return Refusal();
    });
}
bool EventAbility::GetTrackAbility(const std::string& serial, const std::string& version, int channel, Track& track)
{
    return caches().track.get(serial, version + '/' + std::to_string(channel), track);
}
void EventAbility::SaveTrackAbility(const std::string& serial, const std::string& version, int channel,
                                    const Track& track)
{
    caches().track.save(serial, version + '/' + std::to_string(channel), track);
}
bool EventAbility::GetTrackAbility(const std::string& serial, const std::string& version, Track& track)
{
    return caches().track.get(serial, version, track);
}
void EventAbility::SaveTrackAbility(const std::string& serial, const std::string& version, const Track& track)
{
    caches().track.save(serial, version, track);
}

bool BasicCapability::GetIsSupper3DPTZAbility(const std::string& serial, const std::string& version, bool& supported)
{
    return caches().device3DPtz.get(serial, version, supported);
}
void BasicCapability::SaveIsSupper3DPTZAbility(const std::string& serial, const std::string& version, bool supported)
{
    caches().device3DPtz.save(serial, version, supported);
}

bool DynChannelAbility::GetDynChannelAbility(DynChannelAbility& ability, int& errorCode, int login, int channel)
{
    ability = DynChannelAbility();
    const auto device = devices::CDeviceRegistry::Instance()->findByLogin(login);
    if (!device)
        return refuse(errorCode, Bedrock::Error::kNotLoggedIn);
    if (channel < 0 && !device->spec().channels.empty())
        channel = device->spec().channels.front().number;
    const devices::ChannelSpec* spec = device->channel(channel);
    if (!spec)
        return refuse(errorCode, Bedrock::Error::kInvalidParameter);
    // Only a head of its own turns by the joystick's record; a dewarped view is steered by the client.
    if (spec->ptz == devices::PtzKind::Dome) {
        Dome dome;
        if (const Refusal refusal = device->features(channel)->dome.fetch(dome))
            return refuse(errorCode, *refusal);
        ability.bSupport3DPTZ = dome.abilities.ptz3D;
    }
    errorCode = 0;
    return true;
}
bool DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(const std::string& serial, const std::string& version,
                                                           int channel, bool& supported)
{
    return caches().channel3DPtz.get(serial, channelKey(version, channel), supported);
}
void DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel(const std::string& serial, const std::string& version,
                                                            int channel, bool supported)
{
    caches().channel3DPtz.save(serial, channelKey(version, channel), supported);
}

bool DeviceCap::GetDeviceCapability(DeviceCap& capability, int& errorCode, int login)
{
    return askDome(errorCode, login, -1,
                   [&](const devices::DomeAbilities& dome) { capability.bPatrolOverHttp = dome.patrolsOverHttp; });
}

bool ConfigCapXML::getManualPersonTrackCap(ManualPersonTrackCap& cap, int& errorCode, int login)
{
    return askDome(errorCode, login, -1,
                   [&](const devices::DomeAbilities& dome) { cap.bSupport = dome.manualPersonTrack; });
}

bool ConfigCapXML::SetManualRangingXML(bool /*enable*/, int& errorCode, int login, int channel)
{
    bool supported = false;
    if (!askDome(errorCode, login, channel, [&](const devices::DomeAbilities&) { supported = true; }))
        return false;
    return supported;
}

} // namespace FeatureMatrix
