// The small panel under a play window's alarm-output button. It lists the alarm outputs of the camera's device, and
// the device's audible warning and light when the toolbar asks for them; a click on the operation cell of a row
// switches that output. Every request to the device runs on a pool thread: the switches under a wait dialog, the
// query of the outputs' states while the list is already shown.
#pragma once

#include "LiveViewAlarmControlModel.h"

#include <Bedrock/Error.h>
#include <OvixGUIToolkit/model/ItemDataRole.h>

#include <QFrame>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QSortFilterProxyModel;

namespace Ui {
class AlarmIOControlWidget;
}
namespace OvixGUIToolkit {
class CTableView;
}

namespace OvixPlayWindow {

class CAlarmIOControlWidget : public QFrame {
    Q_OBJECT

public:
    explicit CAlarmIOControlWidget(QWidget* parent);
    ~CAlarmIOControlWidget() override;

    /// Another device than the last one shows its audible warning and light as off again.
    void SetDeviceID(const std::string& deviceId);
    /// Builds every row again, the outputs first shown as off until the device has told their states.
    void UpdateAlarmOutputList(bool bShowAudio, bool bShowLight);

    using Refusal = std::optional<Bedrock::Error::ErrorCode>;
    /// Switches an output on or off, and says why the device refused. Waits for the device.
    static Refusal ControlAlarmOutput(const std::string& deviceId, const std::string& outputGuid, bool enable);

    /// While a switch waits for the device, its wait dialog has the focus and the panel stays.
    bool IsSwitching() const { return m_bSwitching; }

    CLiveViewAlarmControlModel* Model() const { return m_pAlarmControlModel; }
    OvixGUIToolkit::CTableView* View() const;

signals:
    void signalOpenAudio(bool bOpen);
    void signalOpenLight(bool bOpen);
    void signalAlarmOutputStateUpdate(QVector<OvixPlayWindow::DeviceInfo> vsDeviceInfoForAlarmOutputState);
    void signalErrorInfo(int iFirstErrorCode, int iSecondErrorCode);

public slots:
    /// Only a click in the operation column counts, wherever in the cell it is.
    void OnClickAction(const QModelIndex& qIndex, OvixGUIToolkit::CItemDataRole enumRole);
    void OnCloseBtnClicked();
    void onHideAudio();
    void onHideLight();

private slots:
    void onSignalAlarmOutputStateUpdate(QVector<OvixPlayWindow::DeviceInfo> vsDeviceInfoForAlarmOutputState);
    void onSignalErrorInfo(int iFirstErrorCode, int iSecondErrorCode);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void QueryAlarmOutputState();
    void switchOutput(const QModelIndex& cell);
    void switchSignal(DeviceInfo::Kind kind, const QModelIndex& cell);
    /// The row may have been built again while the device was being asked, so it is found anew.
    QStandardItem* operationCell(int kind, const QString& deviceGuid, const QString& outputGuid) const;
    /// Empty when the panel went while it waited.
    std::optional<bool> waitFor(const std::function<bool()>& job);
    void fitToRows();

    QSortFilterProxyModel* m_pProxyModel = nullptr;
    CLiveViewAlarmControlModel* m_pAlarmControlModel = nullptr;
    std::unique_ptr<Ui::AlarmIOControlWidget> m_pUi;
    std::string m_strDeviceID;
    bool m_bAudioOn = false;
    bool m_bLightOn = false;
    bool m_bShowAudio = false;
    bool m_bShowLight = false;
    bool m_bSwitching = false;
    std::shared_ptr<ovixzentor::IAbstractDeviceManager> m_pDeviceManager;
};

} // namespace OvixPlayWindow
