#include "LiveViewAlarmControlModel.h"

#include <OvixGUIToolkit/model/ItemDataRole.h>

#include <QBrush>
#include <QColor>
#include <QPixmap>

namespace OvixPlayWindow {
namespace {

using ovixzentor::IAbstractDeviceManagerObserver;
using ovixzentor::IAbstractDeviceObserver;

constexpr char kOffIcon[] = ":/Tool/Images/VideoC/Tool/off_nor.svg";
constexpr char kOnIcon[] = ":/Tool/Images/VideoC/Tool/on_nor.svg";
const QColor kOffColour(255, 0, 0, 255);
const QColor kOnColour(0, 255, 0, 255);
constexpr int kColumnCount = 3;
constexpr Qt::Alignment kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCellAlignment = Qt::AlignCenter;

QString filterText(const DeviceInfo& info)
{
    return "All|" + info.qstrIPAddress + '|' + QString::fromStdString(info.strDeviceGUID);
}

} // namespace

CLiveViewAlarmControlModel::CLiveViewAlarmControlModel(QObject* parent,
                                                       std::shared_ptr<ovixzentor::IAbstractDeviceManager> manager)
    : QStandardItemModel(parent), m_pDeviceManager(std::move(manager))
{
    InitHeader();
    qRegisterMetaType<IAbstractDeviceManagerObserver::Param>("IAbstractDeviceManagerObserver::Param");
    qRegisterMetaType<IAbstractDeviceObserver::Param>("IAbstractDeviceObserver::Param");
    connect(this, &CLiveViewAlarmControlModel::signalUpdateDevMgr, this,
            &CLiveViewAlarmControlModel::onSignalUpdateDevMgr);
    connect(this, &CLiveViewAlarmControlModel::signalDeviceEvent, this,
            &CLiveViewAlarmControlModel::onSignalDeviceEvent);
}

// The devices would otherwise go on calling a model that is gone.
CLiveViewAlarmControlModel::~CLiveViewAlarmControlModel()
{
    for (const std::shared_ptr<ovixzentor::IAbstractDevice>& device : qAsConst(m_mapDevices))
        device->unregisterObserver(this);
}

void CLiveViewAlarmControlModel::InitHeader()
{
    insertColumns(0, kColumnCount);
    const char* const keys[kColumnCount] = {QT_TR_NOOP("DeviceIO"), QT_TR_NOOP("IPAddress"), QT_TR_NOOP("Operation")};
    for (int column = 0; column < kColumnCount; ++column) {
        setHeaderData(column, Qt::Horizontal, tr(keys[column]));
        setHeaderData(column, Qt::Horizontal, int(kHeaderAlignment), Qt::TextAlignmentRole);
    }
}

void CLiveViewAlarmControlModel::ShowState(QStandardItem& cell, int state)
{
    const bool off = state != On;
    cell.setData(off ? Off : On, StateRole);
    cell.setData(QPixmap(off ? kOffIcon : kOnIcon), OvixGUIToolkit::ItemButton1IconRole);
    cell.setToolTip(off ? tr("Close") : tr("Enable"));
    if (off)
        cell.setBackground(kOffColour);
    else
        cell.setBackground(QBrush(kOnColour, Qt::SolidPattern));
    cell.setData(int(kCellAlignment), Qt::TextAlignmentRole);
    cell.setEditable(false);
}

void CLiveViewAlarmControlModel::AddAlarmOutputRow(const DeviceInfo& info)
{
    auto* name = new QStandardItem(info.qstrName);
    name->setEditable(false);

    auto* address = new QStandardItem(info.qstrIPAddress);
    address->setEditable(false);
    address->setData(filterText(info), FilterRole);

    auto* operation = new QStandardItem;
    operation->setData(QString::fromStdString(info.strDeviceGUID), DeviceGuidRole);
    operation->setData(QString::fromStdString(info.strAlarmOutputGUID), OutputGuidRole);
    ShowState(*operation, info.iClosed != 0 ? Off : On);
    operation->setData(true, OvixGUIToolkit::ItemCursorRole);
    operation->setData(info.iType, KindRole);

    appendRow({name, address, operation});
}

void CLiveViewAlarmControlModel::ClearAlarmOutputRows()
{
    removeRows(0, rowCount());
}

bool CLiveViewAlarmControlModel::rowMatches(int row, const std::string& deviceGuid, const QString& ipAddress,
                                            const QString& name) const
{
    return item(row, OperationColumn)->data(DeviceGuidRole).toString().toStdString() == deviceGuid
           && item(row, NameColumn)->text() == name && item(row, AddressColumn)->text() == ipAddress;
}

bool CLiveViewAlarmControlModel::IsAlarmOutputRowExist(const DeviceInfo& info) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (rowMatches(row, info.strDeviceGUID, info.qstrIPAddress, info.qstrName))
            return true;
    }
    return false;
}

void CLiveViewAlarmControlModel::RemoveAlarmOutputRows(const std::string& deviceGuid, const QString& ipAddress,
                                                       const QString& name)
{
    if (!name.isEmpty()) {
        for (int row = 0; row < rowCount(); ++row) {
            if (rowMatches(row, deviceGuid, ipAddress, name)) {
                removeRows(row, 1);
                return;
            }
        }
        return;
    }
    for (int row = 0; row < rowCount();) {
        const bool ofDevice = item(row, OperationColumn)->data(DeviceGuidRole).toString().toStdString() == deviceGuid
                              && item(row, AddressColumn)->text() == ipAddress;
        if (ofDevice)
            removeRows(row, 1);
        else
            ++row;
    }
}

// Two outputs of a device may share a name, and only the GUID tells them apart.
void CLiveViewAlarmControlModel::UpdateAlarmOutputState(const DeviceInfo& info)
{
    QStandardItem* first = nullptr;
    QStandardItem* same = nullptr;
    const QString outputGuid = QString::fromStdString(info.strAlarmOutputGUID);
    for (int row = 0; row < rowCount() && !same; ++row) {
        if (!rowMatches(row, info.strDeviceGUID, info.qstrIPAddress, info.qstrName))
            continue;
        QStandardItem* cell = item(row, OperationColumn);
        if (!first)
            first = cell;
        if (cell->data(OutputGuidRole).toString() == outputGuid)
            same = cell;
    }
    QStandardItem* cell = same ? same : first;
    if (!cell)
        return;
    cell->setData(QString::fromStdString(info.strDeviceGUID), DeviceGuidRole);
    cell->setData(outputGuid, OutputGuidRole);
    ShowState(*cell, info.iClosed != 0 ? Off : On);
}

void CLiveViewAlarmControlModel::Update(const IAbstractDeviceManagerObserver::Param& param)
{
    emit signalUpdateDevMgr(param);
}

void CLiveViewAlarmControlModel::Update(const IAbstractDeviceObserver::Param& param)
{
    emit signalDeviceEvent(param);
}

void CLiveViewAlarmControlModel::addUnlessShown(const DeviceInfo& info)
{
    if (!IsAlarmOutputRowExist(info))
        AddAlarmOutputRow(info);
}

void CLiveViewAlarmControlModel::onSignalUpdateDevMgr(IAbstractDeviceManagerObserver::Param struParam)
{
    if (struParam.kind == IAbstractDeviceManagerObserver::DeviceAdded) {
        const std::shared_ptr<ovixzentor::IAbstractDevice> device =
            m_pDeviceManager->createDeviceCopy(struParam.deviceGUID);
        if (!device)
            return;
        m_mapDevices.insert(device->getGUID(), device);
        device->registerObserver(this);
        std::vector<std::shared_ptr<ovixzentor::IAbstractAlarmOutput>> outputs;
        m_pDeviceManager->createAllAlarmOutputCopys(outputs, struParam.deviceGUID);
        for (const auto& output : outputs) {
            addUnlessShown({DeviceInfo::AlarmOutput, QString::fromStdString(output->getName()),
                            QString::fromStdString(device->getIPAddress()), output->getGUID(), struParam.deviceGUID,
                            Off});
        }
    } else if (struParam.kind == IAbstractDeviceManagerObserver::DeviceDeleted) {
        const auto found = m_mapDevices.find(struParam.deviceGUID);
        if (found == m_mapDevices.end())
            return;
        const std::shared_ptr<ovixzentor::IAbstractDevice> device = found.value();
        RemoveAlarmOutputRows(struParam.deviceGUID, QString::fromStdString(device->getIPAddress()), {});
        device->unregisterObserver(this);
        m_mapDevices.erase(found);
    }
}

void CLiveViewAlarmControlModel::onSignalDeviceEvent(IAbstractDeviceObserver::Param struParam)
{
    if (struParam.event == IAbstractDeviceObserver::DeviceOnline) {
        emit signalDeviceOnline(struParam.deviceGUID);
        return;
    }
    if (struParam.event != IAbstractDeviceObserver::AlarmOutputAdded
        && struParam.event != IAbstractDeviceObserver::AlarmOutputRemoved)
        return;
    const auto found = m_mapDevices.constFind(struParam.deviceGUID);
    if (found == m_mapDevices.constEnd())
        return;
    const std::shared_ptr<ovixzentor::IAbstractAlarmOutput> output =
        m_pDeviceManager->createAlarmOutputCopy(struParam.deviceGUID, struParam.resourceGUID, struParam.resourceType);
    if (!output)
        return;
    const QString address = QString::fromStdString(found.value()->getIPAddress());
    const QString name = QString::fromStdString(output->getName());
    if (struParam.event == IAbstractDeviceObserver::AlarmOutputAdded)
        addUnlessShown({DeviceInfo::AlarmOutput, name, address, output->getGUID(), output->getDeviceGUID(), Off});
    else
        RemoveAlarmOutputRows(struParam.deviceGUID, address, name);
}

} // namespace OvixPlayWindow
