// What a kind of playback adds to the handling of each playback event: a camera's playback tells the operator when a
// record or a content-analysis result has been played to its end.
#pragma once

#include "PlaybackRemoteEvent.h"

#include <QObject>

namespace OvixPlayWindow {

/// The playback controller calls it on the GUI thread with every event that it handles.
class CAbstractCameraPlaybackDelegate : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void OnPlaybackEvent(const CPlaybackRemoteEvent& event) = 0;
};

class CCameraPlaybackDelegate : public CAbstractCameraPlaybackDelegate {
public:
    using CAbstractCameraPlaybackDelegate::CAbstractCameraPlaybackDelegate;

    void OnPlaybackEvent(const CPlaybackRemoteEvent& event) override;
};

/// The playback of an event's records says nothing of its own.
class CEventPlaybackDelegate : public CAbstractCameraPlaybackDelegate {
public:
    using CAbstractCameraPlaybackDelegate::CAbstractCameraPlaybackDelegate;

    void OnPlaybackEvent(const CPlaybackRemoteEvent&) override {}
};

} // namespace OvixPlayWindow
