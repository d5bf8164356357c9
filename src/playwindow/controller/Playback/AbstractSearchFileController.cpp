/*
 * Carries the library's search reports to the thread of this object through a signal queued to
 * itself, and turns them into signals for the listeners. Counters of reports still awaited, raised
 * through the helpers of the base, let the handler swallow those of a search that a later one
 * replaced. An end that is let through clears the searching flag before its signals go out, so a
 * listener that asks sees the search as over.
 */
#include "AbstractSearchFileController.h"

#include "ParentWindow.h"

#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>

namespace OvixPlayWindow {

CAbstractSearchFileController::CAbstractSearchFileController(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<CSearchFileEvent>("CSearchFileEvent");
    // Queued, so that the handler runs on this object's thread whichever thread emitted the
    // signal.
    connect(this, &CAbstractSearchFileController::SignalSearchFileEvent, this,
            &CAbstractSearchFileController::OnSearchFileEvent, Qt::QueuedConnection);
}

void CAbstractSearchFileController::Update(const Param& param)
{
    emit SignalSearchFileEvent(CSearchFileEvent(param));
}

void CAbstractSearchFileController::OnSearchFileEvent(const CSearchFileEvent& event)
{
    switch (event.GetState()) {
    case SearchState::Started:
        emit SignalSearchFileStart();
        break;
    case SearchState::Interrupted:
        // For a search dropped and then replaced, startedAnew() has moved one interruption to this
        // counter; it goes from 1 to 0 here, nothing is emitted and the newer search still counts
        // as running.
        if (m_replacedAwaited > 0) {
            --m_replacedAwaited;
            break;
        }
        if (m_interruptionsAwaited > 0)
            --m_interruptionsAwaited;
        m_searching = false;
        emit SignalSearchFileInterrupt();
        emit SignalSearchFileComplete();
        break;
    case SearchState::Failed:
        if (endReplaced())
            break;
        m_searching = false;
        emit SignalSearchFileFailed();
        emit SignalSearchFileComplete();
        showFailure(ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(event.GetError()),
                    {QString::fromStdString(event.GetDownloadParam().strName),
                     QString::fromStdString(event.GetDownloadParam().strGUID)});
        break;
    case SearchState::Succeeded:
        if (endReplaced())
            break;
        m_searching = false;
        emit SignalSearchFileSucc();
        emit SignalSearchFileComplete();
        break;
    case SearchState::LumoFailed:
        emit SignalLumoPlay(0, event.GetErrorModelCode(), event.GetErrorCode());
        break;
    case SearchState::LumoStarted:
        emit SignalLumoPlay(1, 0, 0);
        break;
    case SearchState::LumoStopped:
        emit SignalLumoPlay(2, 0, 0);
        break;
    case SearchState::None:
        break;
    }
}

bool CAbstractSearchFileController::endReplaced()
{
    // Replaced ends are used up first, since they arrive before those of a later search: with a
    // count of 1, the first end is swallowed and the second goes through.
    if (m_replacedEnds > 0) {
        --m_replacedEnds;
        return true;
    }
    if (m_endsAwaited > 0)
        --m_endsAwaited;
    return false;
}

void CAbstractSearchFileController::emitRefusedStart()
{
    m_searching = false;
    emit SignalSearchFileStart();
    emit SignalSearchFileFailed();
    emit SignalSearchFileComplete();
}

void CAbstractSearchFileController::showFailure(const QString& errorText, const ScreenModelKit::NoticeSubject& subject,
                                                const QString& headline)
{
    ScreenModelKit::CInformationMgr::Instance()->ShowLastErrorInfo(
        errorText, subject, headline.isEmpty() ? GetSearchFailedString() : headline, ParentWindowOf(parent()));
}

} // namespace OvixPlayWindow
