// What kind of picture a play window shows, and what presents one kind of picture on the window.
#pragma once

class QPoint;

// Each mode has one presenter. The analysis task's live view and the playback of its records are modes of the task
// window alone, which adds their presenters to its core.
enum class PictureMode { Idle, LiveView, InstantPlayback, AudioOnly, TaskLiveView, TaskPlayback };

class CPicturePresenter {
public:
    virtual ~CPicturePresenter() = default;

    virtual PictureMode Mode() const = 0;
    // The window is in this presenter's mode while the presenter is switched on and has a picture.
    virtual bool HasPicture() const = 0;
    // Opens the menu of this kind of picture, if it offers one now.
    virtual void OpenMenu(const QPoint& globalPosition) = 0;
    // Stops the picture and leaves nothing of it in the window: the operator closed it, or another mode takes over.
    virtual void Close() = 0;
};
