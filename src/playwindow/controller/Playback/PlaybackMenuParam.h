// What the playback menu reports of a pick, and the numbers by which the menu, the toolbar and the play windows name
// the playback actions.
#pragma once

#include <QDateTime>
#include <QMetaType>

namespace OvixPlayWindow {

struct PlaybackMenuParam {
    enum PlaybackActionType : int {
        ActionNone = 0,
        ActionReversePlay = 1,
        ActionPlay = 2,
        ActionPause = 3,
        ActionStop = 4,
        ActionFastForward = 5,
        ActionSlowForward = 6,
        ActionSingleFrameReverse = 7,
        ActionSingleFrame = 8,
        ActionDigitalZoom = 9,
        ActionTagControl = 10,
        ActionAddDefaultTag = 11,
        ActionAddCustomTag = 12,
        ActionEditTag = 13,
        ActionTranscodingPlayback = 14,
        ActionTemperatureInfo = 15,
        ActionPrecisePositioning = 16,
        ActionCapture = 17,
        ActionCaptureModes = 18,
        ActionPrintSnapshot = 19,
        ActionEmailCapture = 20,
        ActionCustomCapture = 21,
        ActionClip = 22,
        ActionDownload = 23,
        ActionSound = 24,
        ActionSwitchCamera = 25,
        ActionFisheyeExpansion = 26,
        ActionPanoramicView = 27,
        ActionSwitchToLiveView = 28,
        ActionVcaSearch = 29,
        ActionMotionDetection = 30,
        ActionTraversingPlane = 31,
        ActionIntrusionDetection = 32,
        ActionVcaConfig = 33,
        ActionPrivacy = 34,
    };

    PlaybackActionType eActionType = ActionNone;
    /// Only for precise positioning.
    QDateTime dtTime;
    /// Only for transcoded playback.
    int iResolution = 0;
    int iBitRate = 0;
    int iFrameRate = 0;
};

} // namespace OvixPlayWindow

Q_DECLARE_METATYPE(OvixPlayWindow::PlaybackMenuParam)
