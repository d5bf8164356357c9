// One voice talk from this client to one IP-speaker device, for one speaker or for several speakers of the device,
// and the poll that asks the device how each of them is doing.
#pragma once

#include <QuarnVetrixDCM/QuarnVetrixDCM.h>
#include <ovixzentor/IBroadcast.h>

#include <QObject>

#include <chrono>
#include <string>
#include <vector>

class QTimer;

namespace OvixPlayWindow {

/// Made, bound, started and stopped on the GUI thread, where its polls run; the broadcast manager sends through it
/// from its worker, under its own lock.
class CVoiceTalkComm : public QObject {
    Q_OBJECT

public:
    CVoiceTalkComm();
    ~CVoiceTalkComm() override;

    /// The host's element must stay valid until the talk has started; the poll keeps copies of what it needs.
    void setBroadcastElement(ovixzentor::IBroadcast* broadcast);
    void setBroadcastElements(std::vector<ovixzentor::IBroadcast*> broadcasts);

    bool startVoiceTalk(int talkLevel, int sampleRate, tagVetrix_VOICE_AUDIO_TYPE_ENUM audioType, int& error);
    /// False at the first frame that the device refuses; the rest of the list is not sent.
    bool sendVoiceDataToDevice(std::vector<tagVetrix_DCM_VOICE_SEND_DATA>& data);
    void stopVoiceTalk();

    std::string getElementGuid() const { return m_strElementGuid; }
    std::string getElementGuidByChannelID(const std::string& channelId) const;

    /// Tests shorten the device's poll; the product keeps 1000 ms after a start and 3000 ms between polls.
    static void setPollTimes(std::chrono::milliseconds afterStart, std::chrono::milliseconds between);

signals:
    /// One speaker's state as its device reports it: 0 "succ", 7 "connecting", 6 anything else; 6 also for a
    /// speaker that the talk could not address.
    void signalsElemetState(std::string strElementGuid, int iState);

private slots:
    void on_timer_get_state();

private:
    /// What the poll needs of a speaker, copied when it is bound: the device may leave the site meanwhile.
    struct BoundSpeaker {
        std::string elementGuid;
        std::string deviceGuid;
        std::string channelId;
    };

    void startPolling();
    std::string polledDevice() const;

    int m_iTalkHandle = -1;
    ovixzentor::IBroadcast* m_pBroadcast = nullptr;
    std::string m_strElementGuid;
    std::vector<ovixzentor::IBroadcast*> m_vecBroadcast;
    QTimer* m_pStateTimer = nullptr;
    std::vector<BoundSpeaker> m_bound;
};

} // namespace OvixPlayWindow
