// A notification of a live view, as it travels by value from the library's thread to the GUI thread.
#pragma once

#include <Bedrock/Error.h>
#include <LiveCore/PreviewObserver.h>

#include <QEvent>
#include <QMetaType>

namespace OvixPlayWindow {

class CLiveViewEvent : public QEvent {
public:
    using Param = LiveCore::CPreviewObserver::Param;

    explicit CLiveViewEvent(Param param = {});
    CLiveViewEvent(int state, const std::string& cameraId, std::string text, int errorModule, int errorCode);

    /// A `LiveCore::NotifyCode`; the library may also send codes that have no name.
    int GetState() const { return m_param.code; }
    std::string GetCameraID() const { return m_param.cameraId; }
    /// The record file that has just been finished.
    std::string GetFilePath() const { return m_param.text; }
    /// Whether a restart that the library asks for is to be carried out.
    bool GetFlag() const { return m_param.flag; }
    int GetStreamType() const { return m_param.streamType; }
    const LiveCore::StreamInfo& GetStreamInfo() const { return m_param.streamInfo; }

    int GetErrorModelCode() const { return m_param.errorModule; }
    int GetErrorCode() const { return m_param.errorCode; }
    Bedrock::Error::ErrorCode GetError() const { return {m_param.errorModule, m_param.errorCode}; }

private:
    Param m_param;
};

} // namespace OvixPlayWindow

Q_DECLARE_METATYPE(OvixPlayWindow::CLiveViewEvent)
