// The one broadcast of the process: the operator's microphone, or an audio file, streamed to a set of IP speakers
// through one voice talk for each device or speaker.
#pragma once

#include "VoiceTalkComm.h"
#include "VoiceTalkCommMgrObserver.h"

#include <Bedrock/ObserverList.h>
#include <Bedrock/RunnableMethodFactory.h>
#include <Bedrock/Singleton.h>
#include <ovixzentor/IBroadcast.h>

#include <QObject>

#include <cstdio>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace OvixPlayWindow {

/// The public operations run on the GUI thread; frames go out on a worker of Qt's global pool, and states reach the
/// observers on the notify loop.
class CVoiceTalkCommMgr : public QObject, public Bedrock::CSingleton<CVoiceTalkCommMgr> {
    Q_OBJECT
    friend class Bedrock::CSingleton<CVoiceTalkCommMgr>;

public:
    /// The level of a normal and of an emergency broadcast, and the rate at which both are sent.
    static constexpr int kNormalLevel = 7;
    static constexpr int kEmergencyLevel = 14;
    static constexpr int kSampleRate = 48000;
    /// One chunk of an audio file, and how often one goes out.
    static constexpr int kFileChunkBytes = 1152;
    static constexpr int kFileChunkMs = 72;

    ~CVoiceTalkCommMgr() override;

    /// Ends what runs, then starts the source on the speakers; true when at least one of them talks.
    bool startVoiceTalkByElementIDs(const std::vector<ovixzentor::IBroadcast*>& elements, const int level,
                                    const int sampleRate, const ovixzentor::MediaElementStruct& media, int& error);
    /// Always reports STATE_STOP, also when nothing ran.
    void stopVoiceTalk();
    void pauseVoiceTalk(bool pause);
    /// Stops, and forgets every device talk.
    void releaseVoiceTalkComms();

    bool RegisterObserver(IVoiceTalkCommMgrObserver* observer);
    bool AsyncUnregisterObserver(IVoiceTalkCommMgrObserver* observer);
    /// Waits for a notification under way; the observer hears nothing after it returns.
    bool SyncUnregisterObserver(IVoiceTalkCommMgrObserver* observer);

public slots:
    void on_signalsElemetState(std::string strElementGuid, int iState);

private:
    CVoiceTalkCommMgr();

    bool startSingleVoiceTalk(ovixzentor::IBroadcast* element, int level, int sampleRate, int& error);
    void reportFailedSpeaker(ovixzentor::IBroadcast* element, int error);
    CVoiceTalkComm* GetVoiceTalkComm(ovixzentor::IBroadcast* element);
    CVoiceTalkComm* GetVoiceTalkComm(const std::vector<ovixzentor::IBroadcast*>& elements);
    CVoiceTalkComm* newVoiceTalkComm(const std::string& key);
    bool openAudioFile();
    bool ControlAudioCapture(bool start, int& error);
    static void OnAudioCaptureData(char* data, uint32_t length, void* user);
    void appendCapturedFrame(const char* data, uint32_t length);
    void SendAudioDataLoop();
    bool SendOnceAudioFileData();
    void post(IVoiceTalkCommMgrObserver::State state, const std::string& elementGuid = {},
              const std::string& media = {});
    void NotifyVoiceTalkState(const IVoiceTalkCommMgrObserver::Param& param);

    Bedrock::CObserverList<IVoiceTalkCommMgrObserver> m_observers;
    std::map<std::string, CVoiceTalkComm*> m_mapVoiceTalkComm;
    std::map<std::string, CVoiceTalkComm*> m_mapTalkingComm;
    int m_iCaptureHandle = -1;
    std::mutex m_mutexSend;
    std::vector<std::vector<uint8_t>> m_vecSendData;
    ovixzentor::MediaElementStruct m_mediaElement;
    bool m_bFileSource = false;
    int64_t m_llFileOffset = 0;
    int64_t m_llFileSize = 0;
    std::FILE* m_pFile = nullptr;
    std::vector<uint8_t> m_pFileBuffer;
    bool m_bPause = false;
    int m_iTalkLevel = 0;
    int m_iSampleRate = 0;
    /// Ready once the sending loop has ended; the loop starts and ends through the hand-over's lock and this.
    std::future<void> m_futureSend;
    Bedrock::CScopedRunnableMethodFactory<CVoiceTalkCommMgr> m_factory{this};
};

} // namespace OvixPlayWindow
