/*
 * Turns two playback events, a completed playback that needs a prompt and a completed content
 * analysis, into a notice with the element's name over the parent's window. Other events are
 * dropped before their playback parameter is read.
 */
#include "CameraPlaybackDelegate.h"

#include "ParentWindow.h"

#include <ScreenModelKit/InformationMgr.h>

#include <QCoreApplication>

namespace OvixPlayWindow {
namespace {

struct Texts {
    // The delegate class has no Q_OBJECT, so its inherited tr() would look texts up under the base
    // class's context.
    Q_DECLARE_TR_FUNCTIONS(CCameraPlaybackDelegate)
};

} // namespace

void CCameraPlaybackDelegate::OnPlaybackEvent(const CPlaybackRemoteEvent& event)
{
    QString said;
    if (event.GetState() == PlaybackState::Completed && event.IsPromptNeeded())
        said = Texts::tr("PlaybackCompleted");
    else if (event.GetState() == PlaybackState::VcaCompleted)
        said = "VCA " + Texts::tr("PlaybackCompleted");
    else
        return;

    const ovixzentor::ElementParam element = event.GetPlaybackParam();
    const QString name = QString::fromStdString(element.strName);
    ScreenModelKit::CInformationMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(
        name + " " + said, ParentWindowOf(parent()), {name, QString::fromStdString(element.strGUID)});
}

} // namespace OvixPlayWindow
