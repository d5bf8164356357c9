// A notification of a live view, on its way to the GUI thread.
#pragma once

#include <LiveCore/PreviewObserver.h>
#include <playwindow/controller/LibraryEvent.h>

namespace OvixPlayWindow {

/// The state is a `LiveCore::NotifyCode`; the library may also send codes that have no name.
class CLiveViewEvent : public CLibraryEvent<CLiveViewEvent, LiveCore::CPreviewObserver::Param, int> {
public:
    explicit CLiveViewEvent(const Param& param = {});
    CLiveViewEvent(int state, const std::string& cameraId, std::string text, int errorModule, int errorCode);

    std::string GetCameraID() const { return param().cameraId; }
    /// The record file that has just been finished.
    std::string GetFilePath() const { return param().text; }
    /// Whether a restart that the library asks for is to be carried out.
    bool GetFlag() const { return param().flag; }
    int GetStreamType() const { return param().streamType; }
    const LiveCore::StreamInfo& GetStreamInfo() const { return param().streamInfo; }
};

} // namespace OvixPlayWindow

Q_DECLARE_METATYPE(OvixPlayWindow::CLiveViewEvent)
