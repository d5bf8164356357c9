// The state of a camera's pan-tilt unit that outlives the panel which controls it.
#pragma once

#include <string>

namespace ovixzentor {

class IPTZInfo {
public:
    virtual ~IPTZInfo() = default;

    virtual bool isAutoScanOn() const = 0;
    virtual void setAutoScanOn(bool on) = 0;
    virtual bool isLightOn() const = 0;
    virtual void setLightOn(bool on) = 0;
    virtual bool isWiperOn() const = 0;
    virtual void setWiperOn(bool on) = 0;

    // The number of a pattern or patrol is 0 while there is none.
    virtual bool isPatternRecording() const = 0;
    virtual void setPatternRecording(bool recording) = 0;
    virtual int getRecordingPatternNo() const = 0;
    virtual void setRecordingPatternNo(int number) = 0;

    virtual bool isPatternRunning() const = 0;
    virtual void setPatternRunning(bool running) = 0;
    virtual int getRunningPatternNo() const = 0;
    virtual void setRunningPatternNo(int number) = 0;

    virtual bool isPatrolRunning() const = 0;
    virtual void setPatrolRunning(bool running) = 0;
    virtual int getRunningPatrolNo() const = 0;
    virtual void setRunningPatrolNo(int number) = 0;

    // Names of the presets, UTF-8 and empty while none was given, for devices that keep no names themselves.
    virtual std::string getPresetName(int number) const = 0;
    virtual bool setPresetName(const std::string& name, int number) = 0;
    // The ids by which a consumer-cloud device knows its presets; 0 while the preset has none.
    virtual int getPresetId(int number) const = 0;
    virtual bool setPresetId(int id, int number) = 0;

    // By name, for a consumer-cloud device: whether no preset carries the name yet, the id of the preset that does
    // (0 for none), and giving a preset its name and id at once. An empty name frees the preset.
    virtual bool testPresetName(const std::string& name) const = 0;
    virtual int getPresetId(const std::string& name) const = 0;
    virtual bool setPresetNameWithId(const std::string& name, int number, int id) = 0;
};

} // namespace ovixzentor
