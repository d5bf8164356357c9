// What a playback surface asks of the controller that plays into it: the player's number, the drawing and sound
// callbacks and the part of the picture shown.
#pragma once

#include <ReplayCore/PlaybackCamera.h>

#include <QObject>

namespace OvixPlayWindow {

class CAbstractPlaybackController : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// -1 without a player.
    virtual int GetPort() = 0;
    /// The callback runs on the GUI thread with the user pointer; a null callback takes it away.
    virtual void RegisterDrawFun(ReplayCore::DrawCallback callback, void* user, unsigned int flags) = 0;
    /// The callback runs on the player's thread with each level of the sound that plays.
    virtual void RegisterAudioDBCBFun(ReplayCore::AudioLevelCallback callback, void* user) = 0;
    /// Fractions of the whole picture; all four -1 show the whole picture.
    virtual bool SetDisplayRegion(float left, float top, float right, float bottom) = 0;
};

} // namespace OvixPlayWindow
