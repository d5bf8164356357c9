// Device settings that are sent to the device as JSON documents over its login: the audible warning and the light,
// the detector, the detection of unusual sound and the rules of manual thermometry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

/// Each call returns false on failure, with the code of the error pair in `errorCode` and the pair as the last error.
/// Any thread may call; the answers take as long as the device does.

/// Whether the device's detectors can be silenced, and by which commands.
struct DetectorSilenceCap {
    explicit DetectorSilenceCap(const std::string& document = {});
    bool bSupport = false;
    std::vector<std::string> commands;
};

/// A request to the device's detectors; "clearAlarm" ends the alarm that they raise.
struct DetectorSilence {
    explicit DetectorSilence(const std::string& document = {});
    std::string command;
};

/// The detection of unusual sound at the device's audio input. Only the switch travels; the device keeps the rest.
struct CAudioDectionCfg {
    explicit CAudioDectionCfg(const std::string& document = {});
    bool bEnable = false;
};

/// Whether an alarm of the sound detection is linked to the device's alarm handling.
struct AlarmForAudioDection {
    explicit AlarmForAudioDection(const std::string& document = {});
    bool bValid = false;
    bool bAlarmLinked = false;

    static bool GetAlarmForAudioDection(AlarmForAudioDection& record, int errorCode, int login, int channel);
};

/// How the device answered a document.
struct JsonStatus {
    int statusCode = 0;
    std::string statusString;
};

/// A point to measure the temperature at, as a click on the picture gives it: fractions of its width and height.
struct ManualClickThermometry {
    struct Point {
        float x = 0;
        float y = 0;
    };
    std::vector<Point> points;
};

/// A person that the dome is to follow, marked by hand on its picture: two corners of the box, as fractions of the
/// picture's width and height, with the heights counted from the picture's bottom.
struct ManualPersonArmingTrack {
    explicit ManualPersonArmingTrack(const std::string& text = {});
    float fStartX = 0;
    float fStartY = 0;
    float fEndX = 0;
    float fEndY = 0;
};

class JsonConfigApp {
public:
    /// True when the device took the setting; on false `error` holds the device's code and the last error is set.
    /// Both wait for the device.
    static bool SetAudioAlarmInfo(const setAudioAlarmConfig& config, uint32_t& error, int login);
    static bool SetLightAlarmConfig(const setLightAlarmConfig& config, uint32_t& error, int login);
    static bool GetDetectorSilenceCap(DetectorSilenceCap& cap, int& errorCode, int login);
    /// `channel` is in the numbering of the device's HTTP interface, -1 for the device as a whole. `status` is the
    /// device's answer.
    static bool SetDetectorSilence(std::string& status, const DetectorSilence& request, int& errorCode, int login,
                                   int kind, int channel);

    static bool GetAudioDectioinCfg(CAudioDectionCfg& cfg, int& errorCode, int login, int channel);
    static bool SetAudioDectioinCfg(const CAudioDectionCfg& cfg, int& errorCode, int login, bool enable, int channel);

    /// Sets a point rule of manual thermometry on the channel. On failure `error` holds the device's code, 3006 when
    /// the channel has as many rules as it can measure, and so does the last error.
    /// Has the dome of the channel follow the marked person. On failure `error` holds the device's code, and so does
    /// the last error.
    static bool setManualPersonTrack(const ManualPersonArmingTrack& record, int& error, int login, int channel);

    static bool SetMaunalClickThermomtry(JsonStatus& status, const ManualClickThermometry& rule, unsigned int& error,
                                         int login, int channel);
};

} // namespace FeatureMatrix
