// Device settings that are sent to the device as JSON documents over its login.
#pragma once

#include <cstdint>
#include <string>

namespace FeatureMatrix {

/// Sounds the device's own audible warning, or silences it.
struct setAudioAlarmConfig {
    /// An empty text gives the defaults; keys that the text lacks keep theirs.
    explicit setAudioAlarmConfig(const std::string& text = {});

    /// "start" or "stop".
    std::string action;
    /// Which of the device's warning sounds.
    int audioID = 0;
    /// How many times the sound plays.
    int alarmTimes = 0;
};

/// Switches the device's own white light on, or off.
struct setLightAlarmConfig {
    explicit setLightAlarmConfig(const std::string& text = {});

    std::string action;
    /// 0 steady, 1 flashing.
    int lightMode = 0;
    /// How many times the light flashes.
    int alarmTimes = 0;
};

class JsonConfigApp {
public:
    /// True when the device took the setting; on false `error` holds the device's code and the last error is set.
    /// Both wait for the device.
    static bool SetAudioAlarmInfo(const setAudioAlarmConfig& config, uint32_t& error, int login);
    static bool SetLightAlarmConfig(const setLightAlarmConfig& config, uint32_t& error, int login);
};

} // namespace FeatureMatrix
