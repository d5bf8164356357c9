// Starts and stops the live view of a play window, shows each state that its controller reports, and opens its menu.
#pragma once

#include <Bedrock/Error.h>
#include <ScreenModelKit/InformationMgr.h>
#include <playwindow/controller/LiveView/LiveViewEvent.h>
#include <playwindow/ui/WindowParts/PictureMode.h>

#include <QObject>

class CCameraStateDisplay;
class CLiveViewController;
class CLiveViewControllerPlugin;
class CLiveViewMenuMgr;
class CPlayWindowSurface;
class QWidget;

namespace ovixzentor {
class ICamera;
}

class CLiveViewPresenter : public QObject, public CPicturePresenter {
    Q_OBJECT

public:
    CLiveViewPresenter(QWidget& window, CPlayWindowSurface& surface, CCameraStateDisplay& cameraStates,
                       CLiveViewMenuMgr& menu, CLiveViewController& controller,
                       const CLiveViewControllerPlugin* elementSource);

    PictureMode Mode() const override { return PictureMode::LiveView; }
    bool HasPicture() const override;
    // Only while the stream plays.
    void OpenMenu(const QPoint& globalPosition) override;
    // Stops, and leaves nothing of the camera in the window.
    void Close() override;

    bool StartLiveView(const std::string& cameraGuid, int streamType, bool flag);
    // Over the picture while the camera's stream waits for its key; a right key starts the live view again.
    void ShowStreamKeyPrompt(bool show, ovixzentor::ICamera* camera);
    void StopLiveView();
    /// Ends the talk with the shown camera, if one runs; false when no camera is shown.
    bool StopCameraVoiceTalk();
    /// The menu's talk channels are the shown camera's device's.
    void UpdateVoiceTalkChannelMenu();
    void RemoveCamera(const std::string& cameraGuid);
    /// Shows a state as if the live view had reported it.
    void OnUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& event);
    /// Shows why a start failed, in the tip over the picture.
    void OnShowErrorInfo(int module, int code);
    void OnShowErrorString(const QString& errorText, const QString& objectName, const QString& headline);
    /// The camera's name over the picture, and whether its analysis results can show there.
    void updateTitle();
    /// Starts again the camera whose preview stopped at its time limit, as the play button does.
    void replay();

signals:
    void SignalUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& event);
    void signalUploadPrevieErrorCode(int module, int code);
    void SignalChannelRemoved();
    /// While the stream still plays, so that what was started on the camera can be stopped.
    void SignalLiveViewStopping();
    void SignalLiveViewStopped();
    /// Before the prompt for a stream key shows or goes, for a playback that the key would stop.
    void SignalStreamKeyPrompt(bool show, ovixzentor::ICamera* camera);

private:
    void showState(const OvixPlayWindow::CLiveViewEvent& event, ovixzentor::ICamera& camera);
    void SetLiveViewStartState(ovixzentor::ICamera& camera);
    void resetToStopped();
    void showStartError();
    void clearTip();
    void showConnected(const ovixzentor::ICamera& camera);
    void showStreamException(ovixzentor::ICamera& camera, Bedrock::Error::ErrorCode error);
    void showConnecting(ovixzentor::ICamera& camera, Bedrock::Error::ErrorCode error);
    void showFailure(ovixzentor::ICamera& camera, const QString& prefix, Bedrock::Error::ErrorCode error);
    void showStreamKeyRejected(ovixzentor::ICamera& camera);
    void OnStreamKeyCorrect();
    void showStreamInfo(const ovixzentor::ICamera& camera, const LiveCore::StreamInfo& info);
    void showTimedOut(const ovixzentor::ICamera& camera);
    void SetRecordState();
    void updatePictureSize();
    void notify(const QString& text, const ScreenModelKit::NoticeSubject& subject = {}) const;

    QWidget& m_window;
    CPlayWindowSurface& m_surface;
    CCameraStateDisplay& m_cameraStates;
    CLiveViewMenuMgr& m_menu;
    CLiveViewController& m_controller;
    const CLiveViewControllerPlugin* const m_pElementSource;
    // The camera that the play button starts again.
    std::string m_strReplayCameraGuid;
    // Why the last start was refused; it stays until the next start or stop.
    QString m_startError;
    // The camera whose key the prompt asks for.
    std::string m_strKeyCameraGuid;
};
