/*
 * Starts and stops broadcasts at CVoiceTalkCommMgr and passes the resulting states on to the
 * pages. Requests go there directly; the states come back through the controller, whose signals
 * are connected to signals of the same names here, so that a page can listen to this object alone.
 * The talk timer runs apart from the broadcast: starting or stopping a talk does not touch it.
 */
#include "IPSpeakerManager.h"

#include <playwindow/controller/Voice/VoiceTalkCommMgr.h>

#include <QTimer>

namespace WatchDeckPlugin {

using OvixPlayWindow::CVoiceTalkCommMgr;

namespace {
constexpr int kTalkTimerMs = 1000;
}

// The controller has no parent, so the destructor deletes it; the timer is a child of this object.
CIPSpeakerManager::CIPSpeakerManager(QObject* parent)
    : QObject(parent), m_pController(new CIPSpeakerController), m_pTalkTimer(new QTimer(this))
{
    // The speaker states cross from the notify loop to the GUI thread.
    qRegisterMetaType<OvixPlayWindow::IVoiceTalkCommMgrObserver::State>(
        "OvixPlayWindow::IVoiceTalkCommMgrObserver::State");
    connect(m_pController, &CIPSpeakerController::signalVoiceTalkSingleFailed, this,
            &CIPSpeakerManager::signalVoiceTalkSingleFailed);
    connect(m_pController, &CIPSpeakerController::signalVoiceTalkStatusChanged, this,
            &CIPSpeakerManager::signalVoiceTalkStatusChanged);
    connect(m_pController, &CIPSpeakerController::signalVoiceTalkAllFailed, this,
            &CIPSpeakerManager::signalVoiceTalkAllFailed);
}

CIPSpeakerManager::~CIPSpeakerManager()
{
    // The member is null before the controller's destructor begins, so IsVoiceTalking answers
    // false from then on. The timer still exists below, since Qt deletes children only after this
    // body has ended.
    delete std::exchange(m_pController, nullptr);
    StopTalkTimer();
}

bool CIPSpeakerManager::IsVoiceTalking() const
{
    return m_pController && m_pController->IsVoiceTalking();
}

bool CIPSpeakerManager::StartVoiceTalk(std::vector<ovixzentor::IBroadcast*>& elements,
                                       const ovixzentor::MediaElementStruct& media, int& error)
{
    return start(elements, CVoiceTalkCommMgr::kNormalLevel, media, error);
}

bool CIPSpeakerManager::StartEmergencyVoiceTalk(std::vector<ovixzentor::IBroadcast*>& elements,
                                                const ovixzentor::MediaElementStruct& media, int& error)
{
    return start(elements, CVoiceTalkCommMgr::kEmergencyLevel, media, error);
}

bool CIPSpeakerManager::start(std::vector<ovixzentor::IBroadcast*>& elements, int level,
                              const ovixzentor::MediaElementStruct& media, int& error)
{
    // Goes out whether or not the start then succeeds, so the caller has to act on a false result
    // itself.
    emit signalVoiceTalkStart();
    return CVoiceTalkCommMgr::Instance()->startVoiceTalkByElementIDs(elements, level, CVoiceTalkCommMgr::kSampleRate,
                                                                     media, error);
}

void CIPSpeakerManager::StopVoiceTalk()
{
    CVoiceTalkCommMgr::Instance()->stopVoiceTalk();
    emit signalVoiceTalkStop();
}

void CIPSpeakerManager::StartTalkTimer()
{
    if (!m_pTalkTimer)
        return;
    m_pTalkTimer->start();
    // Setting the interval of a running timer begins a new period, so the first tick comes about
    // 1000 ms after this call, even when the timer was running before.
    m_pTalkTimer->setInterval(kTalkTimerMs);
}

void CIPSpeakerManager::StopTalkTimer()
{
    if (m_pTalkTimer)
        m_pTalkTimer->stop();
}

} // namespace WatchDeckPlugin
