/*
 * Carries the broadcast's states from the notify loop to signals on the GUI thread. Update sets
 * the talking flag at once and posts a copy of the state; tell emits the matching signals later.
 * The flag can therefore be ahead of the signals: IsVoiceTalking may already be false while the
 * signal that says so is still waiting.
 */
#include "IPSpeakerController.h"

#include <ScreenModelKit/InformationMgr.h>
#include <UtilityKit/Handover.h>
#include <playwindow/controller/Voice/VoiceTalkCommMgr.h>

#include <QPointer>

namespace WatchDeckPlugin {

using OvixPlayWindow::CVoiceTalkCommMgr;

CIPSpeakerController::CIPSpeakerController(QObject* parent) : QObject(parent)
{
    CVoiceTalkCommMgr::Instance()->RegisterObserver(this);
}

CIPSpeakerController::~CIPSpeakerController()
{
    // Unregistered before the release, so that states which the release may set off do not reach
    // an object that is being destroyed.
    CVoiceTalkCommMgr::Instance()->SyncUnregisterObserver(this);
    CVoiceTalkCommMgr::Instance()->releaseVoiceTalkComms();
}

void CIPSpeakerController::Update(const Param& param)
{
    // The flag follows the broadcast as a whole: one speaker's failure, or a pause, leaves it
    // alone.
    switch (param.iState) {
    case STATE_ON:
        m_bTalking = true;
        break;
    case STATE_OFF:
    case STATE_STOP:
    case STATE_PLAY_ERROR:
        m_bTalking = false;
        break;
    default:
        break;
    }
    // The signals and the notice belong to the GUI thread; the state crosses to it through the hand-over, whose lock
    // the thread checker sees, not through Qt's event queue.
    utilkitlib::PostToGuiThread([self = QPointer<CIPSpeakerController>(this), param] {
        if (self)
            self->tell(param);
    });
}

void CIPSpeakerController::tell(const Param& param)
{
    const QString guid = QString::fromStdString(param.strElementGuid);
    switch (param.iState) {
    case STATE_ON:
        emit signalVoiceTalkStatusChanged(true);
        emit signalVoiceTalkSingleFailed(guid, STATE_ON);
        break;
    case STATE_OFF:
        emit signalVoiceTalkStatusChanged(false);
        break;
    case STATE_STOP:
        emit signalVoiceTalkStatusChanged(false);
        emit signalVoiceTalkAllFailed();
        break;
    case STATE_PLAY_ERROR:
        emit signalVoiceTalkStatusChanged(false);
        emit signalVoiceTalkAllFailed();
        showPlayError();
        break;
    case STATE_ELEMENT_FAILED:
    case STATE_ELEMENT_CONNECTING:
        emit signalVoiceTalkSingleFailed(guid, param.iState);
        break;
    case STATE_PAUSE:
    case STATE_RESUME:
    default:
        break;
    }
}

void CIPSpeakerController::showPlayError()
{
    ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("PlayError"), nullptr);
}

} // namespace WatchDeckPlugin
