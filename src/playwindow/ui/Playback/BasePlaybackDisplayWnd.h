// The playback surface of a play window with what acts on the picture being played: it owns the drawing delegates,
// binds itself to the playback controller and to the playback menu, and carries out the entries picked in the menu.
// The pointer input, the panoramic view and the temperature readout at a click are in BasePlaybackDisplayInput.cpp.
#pragma once

#include "BasePlayDisplayWnd.h"
#include "PlaybackEditTag.h"
#include "PlaybackMenuManager.h"

#include <ovixzentor/ICamera.h>
#include <playwindow/ui/LiveView/CondoraController.h>

#include <QPoint>
#include <QPointer>

#include <ctime>

namespace OvixGUIToolkit {
class CPrintCaptureDialog;
}
namespace ScreenModelKit {
class CSendEmailDlg;
}

namespace OvixPlayWindow {

class CBaseCameraPlaybackController;
class CCustomCaptureDialog;
class CPlaybackThermometricData;
struct PlaybackRuleTemperature;

/// What the surface asks of a coordinator that keeps several windows' playbacks in step. Nothing in the plug-in
/// makes one; without one every entry acts on its own window.
class CSyncPlaybackCoordinator : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool IsSyncPlayback() const = 0;
    virtual void StopSyncPlayback() = 0;
    /// Moves every window in step to the time.
    virtual void SetSyncPlaybackTime(std::time_t time) = 0;
};

class CBasePlaybackDisplayWnd : public CBasePlayDisplayWnd {
    Q_OBJECT

public:
    CBasePlaybackDisplayWnd(CPlaybackMenuManager* pMenu, QWidget* parent);
    ~CBasePlaybackDisplayWnd() override;

    /// The controller must be a camera playback controller.
    void SetPlaybackController(CAbstractPlaybackController* pController) override;
    virtual void SetPlaybackMenu(CPlaybackMenuManager* pMenu);
    virtual void SetSyncPlayback(CSyncPlaybackCoordinator* pSync);

    CPlaybackMenuManager* GetPlaybackMenu() const { return m_pPlaybackMenu; }
    bool IsCondoraExpanded() const { return m_bCondoraExpanded; }

    /// Whether the device user of the played camera may play its records with the privacy masks taken off, as the
    /// device keeps that right for the user and the channel. Asks the device on this thread.
    bool IsSupportPlaybackPrivacy() const;

    // The panoramic view of a panoramic camera's playback, which the camera keeps for the next playback.
    void OpenCondoraView();
    void CloseCondoraView();
    /// Enters or leaves the view, as the parameter of the linkage's command says.
    bool HandleCondoraView(int iCommand, const void* pParam);
    /// A turn to the side, a turn up or down, a value that is not used, and a zoom step.
    void UpdateCondoraView(const float movement[4]);
    /// Where the view was last moved to.
    ovixzentor::ICamera::CondoraPlayBackStruct GetCondoraView() const { return m_condoraView; }

    /// The readout's text of a reading, a line for each temperature.
    static QString TemperatureText(const PlaybackRuleTemperature& reading);

signals:
    void signalAnalyzeResult(QByteArray byteArray);
    void signalPlayBackToolBarShow();

public slots:
    void OnPlaybackDisplayWndSizeChanged();
    void OnPlaybackCondoraStateChanged(bool bState);
    void onChangeCondoraIsExpand(bool bState);
    void OnBasePlaybackDisplayMenu(const OvixPlayWindow::PlaybackMenuParam& struPlaybackMenuParam);
    void OnEditTagActionChanged();
    void OnAddCustomTag(const QString& strTagTime, const QString& strTagName);
    void OnSetPlaybackTime(time_t tmTime);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    /// The bound controller, when it is a camera playback controller.
    CBaseCameraPlaybackController* cameraController() const;

private:
    enum class PrivacyRight { Granted, Refused, Unknown };

    /// Unknown when the device could not be asked, with its answer as the last error.
    PrivacyRight privacyRight() const;
    /// Shows that the played element, an audio channel, cannot do it; true when it is one.
    bool refusedForAudio(const CBaseCameraPlaybackController& controller) const;
    void reversePlay(CBaseCameraPlaybackController& controller);
    void play(CBaseCameraPlaybackController& controller);
    bool leaveSyncPlaybackIfUnsupported(const CBaseCameraPlaybackController& controller);
    void toggleTemperature(CBaseCameraPlaybackController& controller);
    void seek(CBaseCameraPlaybackController& controller, const QDateTime& time);
    void addDefaultTag(CBaseCameraPlaybackController& controller);
    void addCustomTag(CBaseCameraPlaybackController& controller);
    void editTags(CBaseCameraPlaybackController& controller);
    void printCapture(CBaseCameraPlaybackController& controller);
    void mailCapture(CBaseCameraPlaybackController& controller);
    void togglePrivacy(CBaseCameraPlaybackController& controller);
    void readTemperature(CBaseCameraPlaybackController& controller, const QPoint& position);
    void showReadout(const QString& text, const QPoint& position);
    void showLinkageError(const ovixzentor::ElementParam& camera, const QString& headline);
    /// Asks the operator to name a custom capture.
    void nameSnapshot(const QString& path);

    QPointer<CPlaybackMenuManager> m_pPlaybackMenu;
    QPointer<CPlaybackEditTag> m_pEditTag;
    QPointer<CSyncPlaybackCoordinator> m_pSyncPlayback;
    bool m_bTemperatureShown = false;
    CPlaybackThermometricData* m_pThermometricData = nullptr;
    bool m_bCondoraExpanded = false;
    bool m_bDragging = false;
    QPoint m_lastDragPoint;
    QPoint m_currentDragPoint;
    OvixGUIToolkit::CPrintCaptureDialog* m_pPrintDialog = nullptr;
    ScreenModelKit::CSendEmailDlg* m_pEmailDialog = nullptr;
    ovixzentor::ICamera::CondoraPlayBackStruct m_condoraView;
    CCondoraController* const m_pCondora;
    /// The readout shown at the press, shown again as the button comes up; empty when there is none.
    QString m_strReadout;
    QPoint m_readoutAt;
    /// Made on first use as a child of the window, and kept for the next custom capture.
    QPointer<CCustomCaptureDialog> m_pCustomCaptureDlg;
};

} // namespace OvixPlayWindow
