// The entry of the four pages into broadcasting to IP speakers: it starts and stops the broadcast, relays its states
// and keeps the one-second timer by which the panels count the talk time.
#pragma once

#include "IPSpeakerController.h"

#include <OvixGUIToolkit/core/ObjectSingleton.h>
#include <ovixzentor/IBroadcast.h>

#include <QObject>

#include <vector>

class QTimer;

namespace WatchDeckPlugin {

class CIPSpeakerManager : public QObject, public OvixGUIToolkit::CObjectSingleton<CIPSpeakerManager> {
    Q_OBJECT
    friend class OvixGUIToolkit::CObjectSingleton<CIPSpeakerManager>;

public:
    /// Null while no page has made it.
    static CIPSpeakerManager* GetInstance() { return ExistingInstance(); }
    /// Does nothing when it exists.
    static void CreateIPSpeakerManager() { CreateInstance(nullptr); }
    static void ReleaseIPSpeakerManager() { DestroyInstance(); }

    ~CIPSpeakerManager() override;

    bool IsVoiceTalking() const;
    bool StartVoiceTalk(std::vector<ovixzentor::IBroadcast*>& elements, const ovixzentor::MediaElementStruct& media,
                        int& error);
    bool StartEmergencyVoiceTalk(std::vector<ovixzentor::IBroadcast*>& elements,
                                 const ovixzentor::MediaElementStruct& media, int& error);
    void StopVoiceTalk();

    void StartTalkTimer();
    void StopTalkTimer();
    QTimer* GetTalkTimer() const { return m_pTalkTimer; }

signals:
    void signalVoiceTalkSingleFailed(QString strGUID, OvixPlayWindow::IVoiceTalkCommMgrObserver::State statePlay);
    void signalVoiceTalkStop();
    /// Before the broadcast starts, so that the panel has its tiles before the first state.
    void signalVoiceTalkStart();
    void signalVoiceTalkStatusChanged(bool bTalking);
    void signalVoiceTalkAllFailed();

private:
    explicit CIPSpeakerManager(QObject* parent);

    bool start(std::vector<ovixzentor::IBroadcast*>& elements, int level, const ovixzentor::MediaElementStruct& media,
               int& error);

    CIPSpeakerController* m_pController = nullptr;
    QTimer* m_pTalkTimer = nullptr;
};

} // namespace WatchDeckPlugin
