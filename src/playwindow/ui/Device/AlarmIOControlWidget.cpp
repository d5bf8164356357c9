/*
 * Lists what can be switched on one device, one row each, and turns a click on a row's operation
 * cell into a request. SetDeviceID comes first; UpdateAlarmOutputList then builds the rows from
 * the stored ID and starts a query whose answer corrects the outputs' states. A click passes the
 * permission checks to switchOutput or switchSignal, which run the request through waitFor and
 * look the row up again before showing the new state. Requests run off the GUI thread, while the
 * rows change on it.
 */
#include "AlarmIOControlWidget.h"

#include "ui_AlarmIOControlWidget.h"

#include <Bedrock/Error.h>
#include <DeskSharedCore/DeviceManagerDelegate.h>
#include <DeskSharedCore/DeviceUserIDManager.h>
#include <FeatureMatrix/JsonConfigApp.h>
#include <MessageBus/AlarmoutputComm.h>
#include <OvixGUIToolkit/dialogs/WaitWatcher.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/PermissionManager.h>
#include <UtilityKit/Handover.h>

#include <QCursor>
#include <QHeaderView>
#include <QPointer>
#include <QSortFilterProxyModel>

#include <algorithm>

namespace OvixPlayWindow {
namespace {

using Model = CLiveViewAlarmControlModel;
namespace Right = ScreenModelKit::Right;

// The panel is at least this large, and grows with its rows so that none of them hides behind a scroll bar.
constexpr QSize kPanelSize(320, 110);
// Name and address take 230 of the panel's 320 pixels; the operation column sizes itself to its
// contents.
constexpr int kNameWidth = 120;
constexpr int kAddressWidth = 110;
// How many rounds the device sounds its warning, or flashes its light, once switched on.
constexpr int kSignalRounds = 5;
constexpr char kNoHoverColour[] = "QAbstractItemView::item:hover { background: none; }";
constexpr char kStart[] = "start";
constexpr char kStop[] = "stop";

constexpr char kLightKey[] = QT_TR_NOOP("Ovix-Zentor_Client.792bab7e3cf644ddb72e7041ec6ce569.msg");
constexpr char kAudioFailedKey[] = QT_TR_NOOP("Ovix-Zentor_Client.d30356f5e80d41b09e21b072f68988d0.msg");
constexpr char kLightFailedKey[] = QT_TR_NOOP("Ovix-Zentor_Client.9a218f69c45a418cb9eb0518e78cc342.msg");

using Answer = std::optional<QVector<DeviceInfo>>;

// Waits for the request, so it belongs on a pool thread. An empty optional means no answer, which
// leaves the rows as they are, while an empty vector is an answer that names no outputs.
Answer queryStates(const std::string& deviceId)
{
    protocol::AlarmOutputInfoData answer;
    if (!msgbus::CAlarmoutputComm::requestSingleDeviceAlarmoutput(answer, deviceId))
        return std::nullopt;
    QVector<DeviceInfo> states;
    for (const protocol::AlarmOutputParam& output : answer.alarmOutputInfo.alarmOutputParamList) {
        states.push_back({DeviceInfo::AlarmOutput, QString::fromStdString(output.name),
                          QString::fromStdString(output.deviceIp), output.guid, output.deviceGuid,
                          output.state ? Model::On : Model::Off});
    }
    return states;
}

// The device's own signals are switched over its login, which the client may first have to open.
bool sendSignal(DeviceInfo::Kind kind, const std::string& deviceId, bool start)
{
    const int login = desksharedcore::CDeviceUserIDManager::Instance()->getDeviceUserID(deviceId);
    uint32_t error = 0;
    // A kind other than AudibleWarning is sent as the light, so a caller must pass one of those
    // two; OnClickAction lets through no other.
    if (kind == DeviceInfo::AudibleWarning) {
        FeatureMatrix::setAudioAlarmConfig config{std::string()};
        config.action = start ? kStart : kStop;
        config.alarmTimes = kSignalRounds;
        return FeatureMatrix::JsonConfigApp::SetAudioAlarmInfo(config, error, login);
    }
    FeatureMatrix::setLightAlarmConfig config{std::string()};
    config.action = start ? kStart : kStop;
    config.alarmTimes = kSignalRounds;
    return FeatureMatrix::JsonConfigApp::SetLightAlarmConfig(config, error, login);
}

} // namespace

CAlarmIOControlWidget::CAlarmIOControlWidget(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui::AlarmIOControlWidget>()),
      m_pDeviceManager(std::make_shared<desksharedcore::CDeviceManagerDelegate>())
{
    m_pUi->setupUi(this);
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(kPanelSize);
    // Opened from a window at the bottom right of the screen, the panel lies where the notices pile up, its own
    // refusals among them; they pile above it while it is open.
    ScreenModelKit::CInformationMgr::Instance()->KeepNoticesClearOf(this);

    m_pAlarmControlModel = new CLiveViewAlarmControlModel(m_pUi->m_pTreeView, m_pDeviceManager);
    m_pProxyModel = new QSortFilterProxyModel(this);
    // The view hands out indexes of the proxy. Clicks therefore read through roles, which the
    // proxy passes on, and writes go to the source model's items, found by operationCell.
    m_pProxyModel->setSourceModel(m_pAlarmControlModel);
    m_pProxyModel->setFilterKeyColumn(Model::OperationColumn);
    m_pProxyModel->setFilterRole(Model::FilterRole);

    OvixGUIToolkit::CTableView* view = m_pUi->m_pTreeView;
    view->setModel(m_pProxyModel);
    view->setColumnWidth(Model::NameColumn, kNameWidth);
    view->setColumnWidth(Model::AddressColumn, kAddressWidth);
    view->horizontalHeader()->setSectionResizeMode(Model::OperationColumn, QHeaderView::ResizeToContents);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    // The skin marks the cell under the pointer with a colour of its own, which would hide whether it is on.
    view->setStyleSheet(kNoHoverColour);
    connect(view, &OvixGUIToolkit::CTableView::SignalClicked, this, &CAlarmIOControlWidget::OnClickAction);

    // Registered by name so that Qt can copy the vector into a queued call.
    qRegisterMetaType<QVector<DeviceInfo>>("QVector<DeviceInfo>");
    connect(this, &CAlarmIOControlWidget::signalAlarmOutputStateUpdate, this,
            &CAlarmIOControlWidget::onSignalAlarmOutputStateUpdate);
    connect(this, &CAlarmIOControlWidget::signalErrorInfo, this, &CAlarmIOControlWidget::onSignalErrorInfo);
}

// Defined here because the header only declares the type behind m_pUi, and unique_ptr needs the
// complete type to delete it.
CAlarmIOControlWidget::~CAlarmIOControlWidget() = default;

OvixGUIToolkit::CTableView* CAlarmIOControlWidget::View() const
{
    return m_pUi->m_pTreeView;
}

// Only stores the ID and resets the switches; the rows stay those of the former device until
// UpdateAlarmOutputList runs. Setting the same ID again keeps the remembered on and off states.
void CAlarmIOControlWidget::SetDeviceID(const std::string& deviceId)
{
    if (deviceId != m_strDeviceID) {
        m_bAudioOn = false;
        m_bLightOn = false;
    }
    m_strDeviceID = deviceId;
}

// Outputs come first, then the audible warning, then the light. A device that cannot be found
// gives no output rows, yet the other two still appear when asked for.
void CAlarmIOControlWidget::UpdateAlarmOutputList(bool bShowAudio, bool bShowLight)
{
    m_pAlarmControlModel->ClearAlarmOutputRows();
    if (m_pDeviceManager) {
        if (const auto device = m_pDeviceManager->createDeviceCopy(m_strDeviceID)) {
            std::vector<std::shared_ptr<ovixzentor::IAbstractAlarmOutput>> outputs;
            m_pDeviceManager->createAllAlarmOutputCopys(outputs, m_strDeviceID);
            const QString address = QString::fromStdString(device->getIPAddress());
            for (const auto& output : outputs) {
                m_pAlarmControlModel->AddAlarmOutputRow({DeviceInfo::AlarmOutput,
                                                         QString::fromStdString(output->getName()), address,
                                                         output->getGUID(), m_strDeviceID, Model::Off});
            }
            // The answer is posted back to the GUI thread, so it is handled after this method has
            // added its rows.
            QueryAlarmOutputState();
        }
    }
    // Kept for onHideAudio and onHideLight, which rebuild with the same choice.
    m_bShowAudio = bShowAudio;
    m_bShowLight = bShowLight;
    if (bShowAudio) {
        // The query covers only the outputs, so this row's state comes from the flag that
        // switchSignal last set.
        m_pAlarmControlModel->AddAlarmOutputRow({DeviceInfo::AudibleWarning,
                                                 tr("AudibleWarning"),
                                                 {},
                                                 {},
                                                 m_strDeviceID,
                                                 m_bAudioOn ? Model::On : Model::Off});
    }
    if (bShowLight) {
        m_pAlarmControlModel->AddAlarmOutputRow(
            {DeviceInfo::Light, tr(kLightKey), {}, {}, m_strDeviceID, m_bLightOn ? Model::On : Model::Off});
    }
    fitToRows();
}

// Counts the header, the rows and both frame edges, with the starting height as a minimum. With a
// header of 30, rows of 30 and a frame of 1, five rows need 30 + 150 + 2 = 182 and the panel
// grows; one row needs 62 and it stays at 110.
void CAlarmIOControlWidget::fitToRows()
{
    const OvixGUIToolkit::CTableView* view = m_pUi->m_pTreeView;
    const int rows = view->horizontalHeader()->sizeHint().height()
                     + m_pAlarmControlModel->rowCount() * view->verticalHeader()->defaultSectionSize()
                     + 2 * view->frameWidth();
    setFixedSize(kPanelSize.width(), std::max(kPanelSize.height(), rows));
}

// Each rebuild asks anew; an answer applies only to the rows that it names, and one that comes back after the panel
// has gone is dropped.
void CAlarmIOControlWidget::QueryAlarmOutputState()
{
    // The job holds a copy of the ID, as the panel may move on to another device, and a QPointer
    // that is followed only on the GUI thread, where widgets are destroyed.
    utilkitlib::StartOnQtPool([self = QPointer<CAlarmIOControlWidget>(this), deviceId = m_strDeviceID] {
        // The capture runs queryStates while the lambda is being built, so the request happens on
        // the pool thread and only its result crosses over.
        utilkitlib::PostToGuiThread([self, answer = queryStates(deviceId)] {
            if (self && answer)
                emit self->signalAlarmOutputStateUpdate(*answer);
        });
    });
}

void CAlarmIOControlWidget::onSignalAlarmOutputStateUpdate(QVector<DeviceInfo> vsDeviceInfoForAlarmOutputState)
{
    if (!m_pAlarmControlModel)
        return;
    for (const DeviceInfo& info : qAsConst(vsDeviceInfoForAlarmOutputState))
        m_pAlarmControlModel->UpdateAlarmOutputState(info);
}

// The first number is the error's module and the second its code, as switchOutput sends them.
void CAlarmIOControlWidget::onSignalErrorInfo(int iFirstErrorCode, int iSecondErrorCode)
{
    const QString text =
        ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(iFirstErrorCode, iSecondErrorCode);
    ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, this);
}

// A row needs the RemoteConfiguration right, and an alarm output AlarmOutputControl as well. The
// first refusal ends the click, so the second right is not asked for then.
void CAlarmIOControlWidget::OnClickAction(const QModelIndex& qIndex, OvixGUIToolkit::CItemDataRole /*enumRole*/)
{
    if (!qIndex.isValid() || qIndex.column() != Model::OperationColumn)
        return;
    const int kind = qIndex.data(Model::KindRole).toInt();
    const std::string deviceGuid = qIndex.data(Model::DeviceGuidRole).toString().toStdString();
    const auto* permissions = ScreenModelKit::CPermissionManager::Instance();
    if (!permissions->verityResPermission(Right::RemoteConfiguration, deviceGuid, this, ScreenModelKit::Refusal::Shown))
        return;
    switch (kind) {
    case DeviceInfo::AlarmOutput:
        if (permissions->verityResPermission(Right::AlarmOutputControl, deviceGuid, this,
                                             ScreenModelKit::Refusal::Shown))
            switchOutput(qIndex);
        return;
    case DeviceInfo::AudibleWarning:
    case DeviceInfo::Light:
        switchSignal(static_cast<DeviceInfo::Kind>(kind), qIndex);
        return;
    default:
        return;
    }
}

// Asks for the opposite of the state shown; a value other than On counts as off. What is needed
// from the cell is read before the wait, because a rebuild meanwhile would leave the index stale.
void CAlarmIOControlWidget::switchOutput(const QModelIndex& cell)
{
    const bool enable = cell.data(Model::StateRole).toInt() != Model::On;
    const QString deviceGuid = cell.data(Model::DeviceGuidRole).toString();
    const QString outputGuid = cell.data(Model::OutputGuidRole).toString();
    Refusal refusal;
    const std::optional<bool> ok =
        waitFor([&refusal, deviceId = m_strDeviceID, output = outputGuid.toStdString(), enable] {
            refusal = ControlAlarmOutput(deviceId, output, enable);
            return !refusal;
        });
    // Empty means that the panel is gone, so neither a member nor a signal may be used from here.
    if (!ok)
        return;
    if (refusal) {
        emit signalErrorInfo(refusal->module, refusal->code);
        return;
    }
    if (QStandardItem* item = operationCell(DeviceInfo::AlarmOutput, deviceGuid, outputGuid)) {
        Model::ShowState(*item, enable ? Model::On : Model::Off);
        item->setData(QCursor(Qt::PointingHandCursor), OvixGUIToolkit::ItemCursorRole);
    }
}

// Works like switchOutput, but the outcome is success or failure with no error code, and the new
// state is remembered in a flag because the device is not queried for it.
void CAlarmIOControlWidget::switchSignal(DeviceInfo::Kind kind, const QModelIndex& cell)
{
    const bool start = cell.data(Model::StateRole).toInt() != Model::On;
    const QString deviceGuid = cell.data(Model::DeviceGuidRole).toString();
    const std::string deviceId = m_strDeviceID;
    const std::optional<bool> ok = waitFor([kind, deviceId, start] { return sendSignal(kind, deviceId, start); });
    if (!ok)
        return;
    if (!*ok) {
        ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr(kind == DeviceInfo::AudibleWarning ? kAudioFailedKey : kLightFailedKey), nullptr);
        return;
    }
    // The window may have gone on to another device while this one answered, and what it shows is now that one's.
    if (m_strDeviceID != deviceId)
        return;
    if (QStandardItem* item = operationCell(kind, deviceGuid, {})) {
        Model::ShowState(*item, start ? Model::On : Model::Off);
        item->setData(QCursor(Qt::PointingHandCursor), OvixGUIToolkit::ItemCursorRole);
    }
    if (kind == DeviceInfo::AudibleWarning) {
        m_bAudioOn = start;
        emit signalOpenAudio(start);
    } else {
        m_bLightOn = start;
        emit signalOpenLight(start);
    }
}

// An empty result is success and a filled one the reason for failure, the reverse of a bool. The
// last error is read right after the failed request, on the same thread.
CAlarmIOControlWidget::Refusal CAlarmIOControlWidget::ControlAlarmOutput(const std::string& deviceId,
                                                                         const std::string& outputGuid, bool enable)
{
    protocol::AlarmOutputControl control;
    control.enable = enable;
    if (msgbus::CAlarmoutputComm::requestControl(deviceId, outputGuid, control))
        return std::nullopt;
    return Bedrock::Error::GetLastError();
}

// The job takes values only, for the window may close while the wait dialog is open, and the panel with it.
std::optional<bool> CAlarmIOControlWidget::waitFor(const std::function<bool()>& job)
{
    // Three results: empty when the panel died, false when the job failed, true when it succeeded.
    // ok is a local, so the job does not write into a panel that may be gone.
    const QPointer<CAlarmIOControlWidget> alive(this);
    bool ok = false;
    m_bSwitching = true;
    OvixGUIToolkit::CWaitWatcher::Instance()->Wait([&ok, job] { ok = job(); }, this, QObject::tr("Processing"));
    if (!alive)
        return std::nullopt;
    // Reset only once the panel is known to be alive, since this writes to a member.
    m_bSwitching = false;
    return ok;
}

// Searches the source model by kind, device and output, since a row number may mean another row
// after a rebuild. Null means that the row is gone, and callers then have no cell to update. The
// model owns the item, so the pointer must not be kept across a rebuild.
QStandardItem* CAlarmIOControlWidget::operationCell(int kind, const QString& deviceGuid,
                                                    const QString& outputGuid) const
{
    for (int row = 0; row < m_pAlarmControlModel->rowCount(); ++row) {
        QStandardItem* cell = m_pAlarmControlModel->item(row, Model::OperationColumn);
        if (cell->data(Model::KindRole).toInt() == kind && cell->data(Model::DeviceGuidRole).toString() == deviceGuid
            && cell->data(Model::OutputGuidRole).toString() == outputGuid)
            return cell;
    }
    return nullptr;
}

void CAlarmIOControlWidget::OnCloseBtnClicked()
{
    close();
}

// Sends no switch to the device: it clears the flag and rebuilds, which also asks for the outputs'
// states again.
void CAlarmIOControlWidget::onHideAudio()
{
    m_bAudioOn = false;
    UpdateAlarmOutputList(m_bShowAudio, m_bShowLight);
}

void CAlarmIOControlWidget::onHideLight()
{
    m_bLightOn = false;
    UpdateAlarmOutputList(m_bShowAudio, m_bShowLight);
}

void CAlarmIOControlWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

} // namespace OvixPlayWindow
