// The dialog that shows how one camera's stream is working, refreshed every ten seconds: recording, signal,
// hardware, connections, bitrate, battery and the computers connected to the camera. One serves all pages.
#pragma once

#include <Bedrock/Error.h>
#include <OvixGUIToolkit/dialogs/BaseDialog.h>

#include <QThread>
#include <QTimer>

#include <memory>
#include <string>

class Ui_CCameraStateWindow;

namespace ovixzentor {
class ICamera;
class IElement;
} // namespace ovixzentor

namespace OvixPlayWindow {

class CShowIPTipWindow;
class CUpdateStreamStateObj;

/// The queries run on a worker thread of the dialog's own; the table is touched on the GUI thread only.
class CCameraStateWindow : public OvixGUIToolkit::CBaseDialog {
    Q_OBJECT

public:
    enum Column {
        TimeColumn,
        RecordingColumn,
        SignalColumn,
        HardwareColumn,
        ConnectionsColumn,
        IPChannelConnectionsColumn,
        BitrateColumn,
        BatteryColumn,
        ColumnCount
    };

    static constexpr int kMaxRows = 10;
    static constexpr std::chrono::milliseconds kRefreshInterval{10000};

    explicit CCameraStateWindow(QWidget* parent = nullptr);
    ~CCameraStateWindow() override;

    /// Another camera, or none, stops the refresh and empties the table; the same one keeps both.
    void SetCamera(ovixzentor::ICamera* camera);
    /// False without a camera and for a zero channel, which has no state to show.
    bool StartUpdate();
    void CloseWindow();
    ovixzentor::ICamera* GetCamera() const { return m_pCamera; }

    void OnClickedCloseBtn();
    void OnTimerUpdateStreamState();
    void OnUpdateFinish(const std::string& strCameraGuid, int iRecordState, int iSignalState, int iHardwareState,
                        int iLinkNum, int iIPLinkNum, int iBiteRate, int iBatteryPercentage, const QString& strIP);
    void OnUpdateFailed(const QString& strCameraName, Bedrock::Error::ErrorCode struError);
    void onShowIPBtnClicked();
    /// Shows the bitrate column only for a device that counts it.
    void onGetNetAppFinished(bool bShow);

    /// For tests.
    const CShowIPTipWindow& AddressTip() const { return *m_pIPTipWindow; }
    bool IsRefreshing() const { return m_timer.isActive(); }

signals:
    void SignalStartUpdate(const std::shared_ptr<const ovixzentor::IElement>& pCamera);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stopRefresh();
    void forgetRequest();
    void clearCameraName();
    void addRow(const QStringList& cells);

    std::unique_ptr<Ui_CCameraStateWindow> m_ui;
    ovixzentor::ICamera* m_pCamera = nullptr;
    QTimer m_timer;
    QThread m_thread;
    CUpdateStreamStateObj* m_pWorker;
    QString m_strLinkedIP;
    CShowIPTipWindow* m_pIPTipWindow;
    bool m_bIPTipOpen = false;
};

} // namespace OvixPlayWindow
