// What a play window shows while it plays an audio input: the audio-only pane in place of the picture, the input's
// name in the title, the sound and recording states, and the toolbar of an audio preview.
#pragma once

#include <LiveCore/AudioPreview.h>
#include <playwindow/controller/LiveView/LiveViewEvent.h>
#include <playwindow/ui/WindowParts/PictureMode.h>

#include <QObject>

class CLiveViewControllerPlugin;
class CLiveViewMenuMgr;
class CPlayWindowSurface;
class CPlayWindowToolBarDock;
class QWidget;

namespace OvixPlayWindow {
class AudioStreamPlayWnd;
}

class CAudioOnlyPresenter : public QObject, public CPicturePresenter {
    Q_OBJECT

public:
    CAudioOnlyPresenter(QWidget& window, CPlayWindowSurface& surface, CLiveViewMenuMgr& menu,
                        CPlayWindowToolBarDock& toolBarDock, CLiveViewControllerPlugin* elementSource);

    PictureMode Mode() const override { return PictureMode::AudioOnly; }
    bool HasPicture() const override;
    // An audio input has no menu; its one command is on the toolbar.
    void OpenMenu(const QPoint&) override {}
    void Close() override;

    /// Made over the video area when first asked for.
    OvixPlayWindow::AudioStreamPlayWnd* Pane();
    /// Null before the pane is made.
    OvixPlayWindow::AudioStreamPlayWnd* ExistingPane() const { return m_pPane; }
    /// Whether a preview runs.
    bool IsAudioPreview() const;
    void SwitchAudioRecord();
    void Arrange();

signals:
    /// The preview has begun: the window is to stop what it showed.
    void SignalStarted();
    /// The live-view states of the audio input: 1 when its preview has stopped, 10 and 11 when its sound opens and
    /// closes.
    void SignalUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& event);

private:
    void onAudioPlayStateChanged(const LiveCore::CAudioPreviewObserver::Param& param);
    void showStarted();
    void showStopped();
    void emitState(int state, const LiveCore::CAudioPreviewObserver::Param& param);

    QWidget& m_window;
    CPlayWindowSurface& m_surface;
    CLiveViewMenuMgr& m_menu;
    CPlayWindowToolBarDock& m_toolBarDock;
    CLiveViewControllerPlugin* const m_pElementSource;
    OvixPlayWindow::AudioStreamPlayWnd* m_pPane = nullptr;
    // The input whose states the window reports, kept from its start: the pane has let go of it by its stop.
    std::string m_strInputGuid;
    std::string m_strInputName;
};
