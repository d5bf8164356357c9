// The detection of unusual sound at a camera's device, which raises an alarm of its own.
#pragma once

#include <OvixGUIToolkit/core/ObjectSingleton.h>

#include <QObject>

class QWidget;

namespace ovixzentor {
class ICamera;
}

/// Each call asks the device and waits for its answer. A failure is logged and shown nowhere.
class CAlarmAudioDection : public QObject, public OvixGUIToolkit::CObjectSingleton<CAlarmAudioDection> {
    Q_OBJECT

public:
    /// False for no camera and when the state cannot be read.
    bool IsAudioDetection(const ovixzentor::ICamera* camera) const;
    bool StartAudioDection(const ovixzentor::ICamera* camera, QWidget* parent, unsigned int channel, bool flag);
    bool StopAudioDection(const ovixzentor::ICamera* camera, unsigned int channel);

    /// Whether the device links an alarm of the detection to its alarm handling.
    bool IsAlarmForAudioDection(int loginHandle) const;
    /// Starts two-way audio with the camera, where the voice talk of the client exists.
    bool StartVoiceTalk(ovixzentor::ICamera* camera, QWidget* parent, bool flag);

private:
    friend class OvixGUIToolkit::CObjectSingleton<CAlarmAudioDection>;
    CAlarmAudioDection() = default;

    bool switchDetection(const ovixzentor::ICamera* camera, bool enable, unsigned int channel);

    /// The detection is the device's own, so it is always read on the first channel.
    int m_iDetectionChannel = 1;
};
