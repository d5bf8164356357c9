// What a camera's pan-tilt unit is doing; it is not kept from one run to the next.
#pragma once

#include <ovixzentor/IPTZInfo.h>

#include <atomic>

namespace host {

class CPTZInfo : public ovixzentor::IPTZInfo {
public:
    bool isAutoScanOn() const override { return m_autoScanOn; }
    void setAutoScanOn(bool on) override { m_autoScanOn = on; }
    bool isLightOn() const override { return m_lightOn; }
    void setLightOn(bool on) override { m_lightOn = on; }
    bool isWiperOn() const override { return m_wiperOn; }
    void setWiperOn(bool on) override { m_wiperOn = on; }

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

private:
    std::atomic<bool> m_autoScanOn{false};
    std::atomic<bool> m_lightOn{false};
    std::atomic<bool> m_wiperOn{false};
    std::atomic<bool> m_patternRecording{false};
    std::atomic<bool> m_patternRunning{false};
    std::atomic<bool> m_patrolRunning{false};
    std::atomic<int> m_recordingPatternNo{0};
    std::atomic<int> m_runningPatternNo{0};
    std::atomic<int> m_runningPatrolNo{0};
};

} // namespace host
