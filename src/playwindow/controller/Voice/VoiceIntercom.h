// One two-way audio session with a camera's device, by the way its device is reached: the consumer cloud, the
// platform, or a direct login.
#pragma once

#include <ovixzentor/ICamera.h>
#include <ovixzentor/UserID.h>

#include <QObject>

#include <memory>
#include <string>

class QWidget;

namespace LumoOpenSDKComm {
class CLumoOpenSDKPreview;
}

namespace OvixPlayWindow {

class COrbiskVoiceTalkMgr;

/// For the GUI thread. Its signals go out from within the calls.
class CVoiceIntercom : public QObject {
    Q_OBJECT

public:
    explicit CVoiceIntercom(QObject* parent = nullptr);
    /// Ends a running session, which reports its stop.
    ~CVoiceIntercom() override;

    bool StartVoice(int userID, ovixzentor::ICamera* camera, std::string session, bool bVoiceToDevice, QWidget* parent);
    void StopVoice(std::string session, bool bException, QWidget* parent);
    void SetAnalogChannel(int channel, bool analog);
    void SetVoiceChannel(int channel) { m_iVoiceChannel = channel; }
    void OnDeviceException(int type, int status);
    std::string GetTalkResourceKey() const { return m_strResourceKey; }
    std::string GetLumoSession() const { return m_strLumoSession; }

    int voiceHandle() const { return m_iVoiceHandle; }
    ovixzentor::UserID userID() const { return m_userID; }
    /// The platform session, for tests; null before the first need.
    const COrbiskVoiceTalkMgr* platformManager() const { return m_pOrbiskMgr.get(); }

    /// The exception type of a cloud talk that the play window reports.
    static constexpr int kVoiceTalkException = 2;

signals:
    void SignalVoiceStarted(ovixzentor::UserID userID, bool bVoiceToDevice);
    void SignalVoiceStopped(ovixzentor::UserID userID, bool bException);
    void SignalAnalogChannelVoiceStarted(ovixzentor::UserID userID);
    void SignalAnalogChannelVoiceStopped(ovixzentor::UserID userID, bool bException);

private:
    enum AccessKind : int { CloudAccess = 1, PlatformAccess = 3 };

    bool StartLumoVoiceTalk(ovixzentor::ICamera& camera, const std::string& session);
    void StopLumoVoiceTalk(const std::string& session, QWidget* parent);
    bool startPlatformTalk(ovixzentor::ICamera& camera, bool bVoiceToDevice);
    bool startDeviceTalk(int userID, ovixzentor::ICamera& camera, const std::string& session, bool bVoiceToDevice,
                         QWidget* parent);
    int voiceChannelOf(const ovixzentor::ICamera& camera, bool bVoiceToDevice) const;
    /// A device talk that ended by itself, because its device went.
    void onDeviceTalkBroken(int voiceHandle);
    /// Made on first need, and told when the device of its talk goes.
    COrbiskVoiceTalkMgr& platformTalk();
    void onPlatformTalkBroken(long streamHandle);
    static void onDeviceException(uint32_t type, int login, int handle, void* user);

    bool m_bStopReported = false;
    int m_iTalkChannel = -1;
    bool m_bAnalog = false;
    int m_iVoiceHandle = -1;
    ovixzentor::UserID m_userID = ovixzentor::kInvalidUserID;
    std::string m_strResourceKey;
    int m_iVoiceChannel = 1;
    std::unique_ptr<LumoOpenSDKComm::CLumoOpenSDKPreview> m_pLumoPreview;
    std::string m_strLumoSession;
    std::unique_ptr<COrbiskVoiceTalkMgr> m_pOrbiskMgr;
};

} // namespace OvixPlayWindow
