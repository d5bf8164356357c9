// What a device's pan-tilt-zoom head can do: presets, patrols, patterns and the other functions of the panel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace FeatureMatrix {

struct Preset {
    bool bValid = false;
    bool bMaxPresetNoGiven = false;
    int iMaxPresetNo = 0;
    bool bSupportName = false;
    /// Whether the device names the preset numbers that it keeps for its own functions.
    bool bSpecialPreset = false;
    std::vector<int> vecSpecialPresets;
};

struct Patrol {
    bool bValid = false;
    int iPatrolCount = 0;
    bool bPointsPerPatrolGiven = false;
    int iPointsPerPatrol = 0;
    bool bDwellRangeGiven = false;
    int iMinDwell = 0;
    int iMaxDwell = 0;
    bool bSpeedRangeGiven = false;
    int iMinSpeed = 0;
    int iMaxSpeed = 0;
};

/// The device's patterns are numbered from the first to the last number, both included.
struct Pattern {
    bool bValid = false;
    unsigned uFirstPatternNo = 0;
    unsigned uLastPatternNo = 0;
};

/// Whether the channel's head follows a moving target by itself.
struct Track {
    bool bValid = false;
    bool bTrackEnable = false;
};

/// One option of a device's list, with the values that it may take.
struct OptElement {
    bool bValid = false;
    std::vector<std::string> vecOptions;
};

struct DeviceCap {
    /// Patrols are read all at once through the device's HTTP interface.
    bool bPatrolOverHttp = false;

    static bool GetDeviceCapability(DeviceCap& capability, int& errorCode, int login);
};

struct ManualPersonTrackCap {
    bool bSupport = false;
};

/// All patrols of a device, as its HTTP interface lists them.
struct CPTZPatrolListCfg {
    struct Point {
        uint16_t wPresetNo = 0;
        uint16_t wDwell = 0;
        uint8_t bySpeed = 0;
    };
    struct PatrolEntry {
        int iPatrolNo = 0;
        std::vector<Point> vecPoints;
    };
    std::vector<PatrolEntry> vecPatrols;
};

/// Each query returns false on failure, with the code of the error pair in `errorCode` and the pair as the last
/// error. The caches are kept by the device's serial number and version, so that a device is asked once; any thread
/// may use them.
struct PTZAbility {
    Preset preset;
    Patrol patrol;
    Pattern pattern;
    /// Whether the device tells that its wiper runs.
    OptElement stRemoveWiperStatus;

    static bool GetPTZAbility(PTZAbility& ability, int& errorCode, int login, int channel);

    static bool GetPresetAbility(const std::string& serial, const std::string& version, Preset& preset);
    static void SavePresetAbility(const std::string& serial, const std::string& version, const Preset& preset);
    static bool GetPatrolAbility(const std::string& serial, const std::string& version, Patrol& patrol);
    static void SavePatrolAbility(const std::string& serial, const std::string& version, const Patrol& patrol);
    static bool GetPatternAbility(const std::string& serial, const std::string& version, Pattern& pattern);
    static void SavePatternAbility(const std::string& serial, const std::string& version, const Pattern& pattern);
    static bool GetRemoveWiperStatusAbility(const std::string& serial, const std::string& version, OptElement& status);
    static void SaveRemoveWiperStatusAbility(const std::string& serial, const std::string& version,
                                             const OptElement& status);
    /// Forgets every cached answer.
    static void ClearCache();
};

struct EventAbility {
    Track track;

    static bool GetEventAbility(EventAbility& ability, int& errorCode, int login, int channel);
    static bool GetTrackAbility(const std::string& serial, const std::string& version, Track& track);
    static void SaveTrackAbility(const std::string& serial, const std::string& version, const Track& track);
    /// The same, for one channel of the device.
    static bool GetTrackAbility(const std::string& serial, const std::string& version, int channel, Track& track);
    static void SaveTrackAbility(const std::string& serial, const std::string& version, int channel,
                                 const Track& track);
};

} // namespace FeatureMatrix
