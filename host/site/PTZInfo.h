// What a camera's pan-tilt unit is doing; it is not kept from one run to the next.
#pragma once

#include <ovixzentor/IPTZInfo.h>

#include <atomic>
#include <map>
#include <mutex>

namespace host {

// Holds the state in two ways. The switches and the running or recording numbers are separate
// atomics, read and written without a lock, while the presets live in two maps, number to name and
// number to ID, which share one mutex. A preset may have an entry in one map and none in the
// other.
class CPTZInfo : public ovixzentor::IPTZInfo {
public:
    bool isAutoScanOn() const override { return m_autoScanOn; }
    void setAutoScanOn(bool on) override { m_autoScanOn = on; }
    bool isLightOn() const override { return m_lightOn; }
    void setLightOn(bool on) override { m_lightOn = on; }
    bool isWiperOn() const override { return m_wiperOn; }
    void setWiperOn(bool on) override { m_wiperOn = on; }

    // The flag and the number are set apart from each other: ending a recording does not reset the
    // number.
    bool isPatternRecording() const override { return m_patternRecording; }
    void setPatternRecording(bool recording) override { m_patternRecording = recording; }
    int getRecordingPatternNo() const override { return m_recordingPatternNo; }
    void setRecordingPatternNo(int number) override { m_recordingPatternNo = number; }

    bool isPatternRunning() const override { return m_patternRunning; }
    void setPatternRunning(bool running) override { m_patternRunning = running; }
    int getRunningPatternNo() const override { return m_runningPatternNo; }
    void setRunningPatternNo(int number) override { m_runningPatternNo = number; }

    bool isPatrolRunning() const override { return m_patrolRunning; }
    void setPatrolRunning(bool running) override { m_patrolRunning = running; }
    int getRunningPatrolNo() const override { return m_runningPatrolNo; }
    void setRunningPatrolNo(int number) override { m_runningPatrolNo = number; }

    std::string getPresetName(int number) const override
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_presetNames.find(number);
        // A number without a name yields an empty string. The lookup uses find, so that asking
        // adds no entry. The result is a copy and stays valid once the lock is gone.
        return found == m_presetNames.end() ? std::string() : found->second;
    }
    bool setPresetName(const std::string& name, int number) override
    {
        const std::lock_guard lock(m_mutex);
        // Adds the name or replaces the one before; an ID kept under this number stays.
        m_presetNames[number] = name;
        return true;
    }
    int getPresetId(int number) const override
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_presetIds.find(number);
        return found == m_presetIds.end() ? 0 : found->second;
    }
    bool setPresetId(int id, int number) override
    {
        const std::lock_guard lock(m_mutex);
        m_presetIds[number] = id;
        return true;
    }

    // True means that the name is still free. An empty name also passes, since numberOfLocked
    // gives 0 for it.
    bool testPresetName(const std::string& name) const override
    {
        const std::lock_guard lock(m_mutex);
        return numberOfLocked(name) == 0;
    }
    // Goes from name to number to ID: with the name "Door" under 3 and the ID 17 under 3, "Door"
    // gives 17. A preset that has a name but no ID gives 0.
    int getPresetId(const std::string& name) const override
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_presetIds.find(numberOfLocked(name));
        return found == m_presetIds.end() ? 0 : found->second;
    }
    bool setPresetNameWithId(const std::string& name, int number, int id) override
    {
        // One lock spans both writes, so no reader meets the new name with the old ID.
        const std::lock_guard lock(m_mutex);
        m_presetNames[number] = name;
        m_presetIds[number] = id;
        return true;
    }

private:
    // The caller must hold m_mutex. The mutex is not recursive, so locking it here again would
    // hang the methods that call this.
    int numberOfLocked(const std::string& name) const
    {
        // A preset may have been given an empty name; without this test an empty name would find
        // it.
        if (name.empty())
            return 0;
        // The map is walked in rising order, so of two presets with the same name the lower number
        // is found.
        for (const auto& [number, kept] : m_presetNames)
            if (kept == name)
                return number;
        return 0;
    }

    std::atomic<bool> m_autoScanOn{false};
    std::atomic<bool> m_lightOn{false};
    std::atomic<bool> m_wiperOn{false};
    std::atomic<bool> m_patternRecording{false};
    std::atomic<bool> m_patternRunning{false};
    std::atomic<bool> m_patrolRunning{false};
    std::atomic<int> m_recordingPatternNo{0};
    std::atomic<int> m_runningPatternNo{0};
    std::atomic<int> m_runningPatrolNo{0};

    // Guards both maps. It is mutable because the const getters lock it too.
    mutable std::mutex m_mutex;
    std::map<int, std::string> m_presetNames;
    std::map<int, int> m_presetIds;
};

} // namespace host
