// The rows of the alarm-output panel: one for each alarm output of a device, and one each for the device's audible
// warning and light when the panel asks for them. The operation cell of a row holds its state, icon, tooltip and
// colour; the panel switches the outputs and hands queried states back to the model.
#pragma once

#include <ovixzentor/IAbstractDeviceManager.h>

#include <QMap>
#include <QMetaType>
#include <QStandardItemModel>
#include <QVector>

#include <memory>
#include <string>

namespace OvixPlayWindow {

/// What one row shows.
struct DeviceInfo {
    enum Kind : int32_t { AlarmOutput = 0, AudibleWarning = 1, Light = 2 };

    int32_t iType = AlarmOutput;
    QString qstrName;
    /// Empty for the audible warning and the light.
    QString qstrIPAddress;
    std::string strAlarmOutputGUID;
    std::string strDeviceGUID;
    /// 1 while the output is off, 0 while it is on.
    int32_t iClosed = 0;
};

class CLiveViewAlarmControlModel : public QStandardItemModel,
                                   public ovixzentor::IAbstractDeviceManagerObserver,
                                   public ovixzentor::IAbstractDeviceObserver {
    Q_OBJECT

public:
    enum Column : int { NameColumn = 0, AddressColumn = 1, OperationColumn = 2 };
    enum Role : int {
        KindRole = Qt::UserRole,
        DeviceGuidRole = 706,
        OutputGuidRole = 733,
        StateRole = 734,
        FilterRole = 1355,
    };
    enum State : int { On = 0, Off = 1 };

    /// The model is not an observer of the manager until its owner registers it, and the owner unregisters it from
    /// the manager before the model goes; the model itself leaves the devices that it watches.
    CLiveViewAlarmControlModel(QObject* parent, std::shared_ptr<ovixzentor::IAbstractDeviceManager> manager);
    ~CLiveViewAlarmControlModel() override;

    void InitHeader();
    /// Appends a row, even one that is already there.
    void AddAlarmOutputRow(const DeviceInfo& info);
    void ClearAlarmOutputRows();
    /// Whether a row of that device has the name and the address.
    bool IsAlarmOutputRowExist(const DeviceInfo& info) const;
    /// With a name, the first row of the device with that name and address goes; without one, every row of the
    /// device with that address.
    void RemoveAlarmOutputRows(const std::string& deviceGuid, const QString& ipAddress, const QString& name);
    /// Shows the state on the row of the device with the name and address that holds the same output, or else on
    /// the first such row.
    void UpdateAlarmOutputState(const DeviceInfo& info);

    /// Only copy the record; the rows change on the model's own thread.
    void Update(const ovixzentor::IAbstractDeviceManagerObserver::Param& param) override;
    void Update(const ovixzentor::IAbstractDeviceObserver::Param& param) override;

    void onSignalDeviceEvent(ovixzentor::IAbstractDeviceObserver::Param struParam);

    /// Gives the operation cell the look of the state: icon, tooltip and colour.
    static void ShowState(QStandardItem& cell, int state);

signals:
    void signalUpdateDevMgr(ovixzentor::IAbstractDeviceManagerObserver::Param struParam);
    void signalDeviceEvent(ovixzentor::IAbstractDeviceObserver::Param struParam);
    void signalDeviceOnline(std::string strDeviceGUID);

private slots:
    void onSignalUpdateDevMgr(ovixzentor::IAbstractDeviceManagerObserver::Param struParam);

private:
    bool rowMatches(int row, const std::string& deviceGuid, const QString& ipAddress, const QString& name) const;
    void addUnlessShown(const DeviceInfo& info);

    const std::shared_ptr<ovixzentor::IAbstractDeviceManager> m_pDeviceManager;
    /// The devices that the model watches, by GUID.
    QMap<std::string, std::shared_ptr<ovixzentor::IAbstractDevice>> m_mapDevices;
};

} // namespace OvixPlayWindow

Q_DECLARE_METATYPE(OvixPlayWindow::DeviceInfo)
Q_DECLARE_METATYPE(ovixzentor::IAbstractDeviceManagerObserver::Param)
Q_DECLARE_METATYPE(ovixzentor::IAbstractDeviceObserver::Param)
