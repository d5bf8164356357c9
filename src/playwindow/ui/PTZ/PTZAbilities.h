// What a camera's device says it can do with its pan-tilt unit, and how the panel reads it: from the capability
// cache, or from the device on any thread, by values only.
#pragma once

#include <FeatureMatrix/PTZAbility.h>

#include <string>
#include <vector>

namespace ovixzentor {
class ICamera;
}

struct PTZAbilities {
    // Kept in the cache for the live view; the panel itself does not read it.
    FeatureMatrix::Track track;
    FeatureMatrix::Preset preset;
    FeatureMatrix::Patrol patrol;
    FeatureMatrix::Pattern pattern;
    // Whether the device tells that its wiper runs; the wiper's icon moves only while it can.
    FeatureMatrix::OptElement wiperStatus;
};

/// What a query needs of the camera, taken on the GUI thread.
struct PTZAbilityKeys {
    std::string serial;
    std::string version;
    int userId = -1;
    int channel = 0;
    bool useCache = true;
    bool lumo = false;
};

/// A failed query that the operator is told of: the device's error number and the text key of what failed.
struct PTZAbilityFailure {
    int error;
    const char* uiText;
};

struct PTZAbilityFetch {
    PTZAbilities abilities;
    bool ok = true;
    std::vector<PTZAbilityFailure> failures;
};

PTZAbilityKeys AbilityKeysOf(const ovixzentor::ICamera& camera, bool useCache);
/// All five records are in the cache.
bool AllAbilitiesCached(const PTZAbilityKeys& keys);
/// Each record is emptied, then read from the cache; true when all five were there.
bool ReadCachedAbilities(const PTZAbilityKeys& keys, PTZAbilities& abilities);
/// From the cache where allowed, else from the device, saving what the cache may keep. It blocks while the device
/// answers, so it runs on a worker.
PTZAbilityFetch FetchAbilities(const PTZAbilityKeys& keys);

/// Whether the camera's head takes a joystick's pan, tilt and zoom as one command, so that a joystick that sends
/// both leaves the plain commands out: the device's answer, overridden by the channel's, and cached at both levels.
/// It may ask the device, which the panel does on the GUI thread as it does with its commands.
bool Supports3DPtz(const PTZAbilityKeys& keys);
/// The same question on the joystick's 3D road: a cached answer of the device ends it, and the channel is asked only
/// when the device said no.
bool JoystickTakes3DPtz(const PTZAbilityKeys& keys);

/// Whether the device of a panoramic-linkage camera was found out already (from an earlier query), and how.
bool CachedChannelIsCondora(const PTZAbilityKeys& keys, bool& condora);
/// Asks the device and keeps the answer, also an empty one after a failure; blocks, so it runs on a worker.
bool QueryChannelIsCondora(const PTZAbilityKeys& keys);
