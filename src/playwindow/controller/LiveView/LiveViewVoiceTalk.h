// The two-way audio of a play window's camera: starting, switching and stopping it through the client's one
// voice-talk controller, and following the talk's state for the window.
#pragma once

#include "WindowPreview.h"

#include <QObject>
#include <QString>

#include <string>

namespace OvixPlayWindow {

/// For the GUI thread. Every operation does nothing, or answers false, while the voice-talk controller is gone.
class CLiveViewVoiceTalk : public QObject {
    Q_OBJECT

public:
    /// Which talk of a camera: its own audio, that of its device's IP channel, or an analog channel of an encoder.
    enum class Kind { Camera, IpChannel, AnalogChannel };
    Q_ENUM(Kind)

    explicit CLiveViewVoiceTalk(CWindowPreview& preview, QObject* parent = nullptr);

    /// Starts or stops the camera's own talk (true) or its IP-channel talk (false).
    bool VoiceTalk(bool bVoiceToDevice);
    bool AnalogChannelVoiceTalk();
    void StopVoiceTalk(ovixzentor::ICamera* camera, const std::string& session, QWidget* parent);
    void StopChannelVoiceTalk(QWidget* parent);
    void SetVoiceTalkChannel(int channel);
    bool IsCameraVoiceTalk(ovixzentor::ICamera* camera, bool bVoiceToDevice) const;
    bool IsVoiceTalk() const;
    void NotifyVoiceTalkException(int type, int status);

    /// Stops a talk of the camera that is leaving the window.
    void StopCameraTalk(ovixzentor::ICamera* camera);

signals:
    /// The camera's talk of this kind started or ended; the other two kinds are idle.
    void SignalTalkStateChanged(Kind kind, bool bTalk);
    void SignalUpdateVoiceTalkState(bool bTalk);
    void SignalShowErrorString(QString strErrorInfo, QString strObjectName, QString strUnitInfo);

public slots:
    // The states of the client's talk, each of one kind, for whichever camera talks.
    void OnUpdateVoiceTalkState(const std::string& strCameraGuid, bool bTalk);
    void OnUpdateIPVoiceTalkState(const std::string& strCameraGuid, bool bTalk);
    void OnUpdateAnalogChannelTalkState(const std::string& strCameraGuid, bool bTalk);

private:
    void onTalkState(Kind kind, const std::string& cameraGuid, bool bTalk);
    std::string session() const;

    CWindowPreview& m_preview;
};

} // namespace OvixPlayWindow
