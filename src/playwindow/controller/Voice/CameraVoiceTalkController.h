// The one two-way audio of the client: which camera talks, handing a talk over between channels of one device, and
// the state of each camera's talk for the play windows.
#pragma once

#include "VoiceIntercom.h"

#include <OvixGUIToolkit/core/ObjectSingleton.h>
#include <ScreenModelKit/LocalLogManager.h>
#include <ovixzentor/ICamera.h>

#include <QObject>
#include <QString>

#include <string>

/// For the GUI thread. The state signals of a start or a stop go out before the call returns.
class CCameraVoiceTalkController : public QObject, public OvixGUIToolkit::CObjectSingleton<CCameraVoiceTalkController> {
    Q_OBJECT

public:
    explicit CCameraVoiceTalkController(QObject* parent = nullptr);
    ~CCameraVoiceTalkController() override;

    bool StartVoiceTalk(ovixzentor::ICamera* camera, QWidget* parent, std::string session, bool bVoiceToDevice);
    void StopVoiceTalk(ovixzentor::ICamera* camera, std::string session, QWidget* parent);
    bool IsCameraVoiceTalking(ovixzentor::ICamera* camera, bool bVoiceToDevice) const;
    bool IsVoiceTalking() const;
    void StopCurrentVoiceTalk(QWidget* parent);
    void SetAnalogChannel(int channel, bool analog);
    void SetVoiceChannel(int channel);
    void OnDeviceException(int type, int status);

    /// The intercom that does the talking, for tests.
    const OvixPlayWindow::CVoiceIntercom& intercom() const { return *m_pVoiceIntercom; }

signals:
    void SignalCameraVoiceTalkStateChanged(const std::string& strCameraGuid, bool bTalk);
    void SignalIPCameraVoiceTalkStateChanged(const std::string& strCameraGuid, bool bTalk);
    void SignalAnalogChannelVoiceTalkStateChanged(const std::string& strCameraGuid, bool bTalk);
    void SignalVoiceTalkFailed(QString strErrorInfo, QString strObjectName, QString strUnitInfo);

private:
    void OnVoiceStarted(ovixzentor::UserID userID, bool bVoiceToDevice);
    void OnVoiceStopped(ovixzentor::UserID userID, bool bException);
    void OnAnalogChannelVoiceStarted(ovixzentor::UserID userID);
    void OnAnalogChannelVoiceStopped(ovixzentor::UserID userID);

    bool mustEndRunningTalk(const ovixzentor::ICamera& camera, const std::string& session) const;
    void writeLog(ScreenModelKit::OperationLog code, const ScreenModelKit::OperationSubject& subject) const;

    std::string m_strActiveCameraGuid;
    bool m_bVoiceToDevice = false;
    OvixPlayWindow::CVoiceIntercom* m_pVoiceIntercom;
    int m_iTalkChannel = -1;
    bool m_bAnalog = false;
    /// The log data of the camera that owns the running talk, taken at its start, for the entry of its end.
    ScreenModelKit::OperationSubject m_activeSubject;
};

/// The plug-in makes the controller at its start, if no play window has, and deletes it at its end, which stops a
/// running talk.
void InitCameraVoiceTalkController();
void ReleaseCameraVoiceTalkController();
