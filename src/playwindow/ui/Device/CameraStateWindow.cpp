#include "CameraStateWindow.h"

#include "ui_CameraStateWindow.h"

#include <OvixGUIToolkit/core/SharedIcon.h>
#include <OvixGUIToolkit/views/TableWidget.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ovixzentor/ChannelKind.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/IGroupManager.h>
#include <playwindow/controller/Device/DeviceCfgManager.h>
#include <playwindow/controller/Device/UpdateStreamStateObj.h>
#include <playwindow/logical/PlayWindowContext.h>
#include <playwindow/ui/Device/ShowIPTipWindow.h>

#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QTime>
#include <QToolButton>

namespace OvixPlayWindow {
namespace {

constexpr QSize kDialogSize{600, 420};
constexpr int kNoBattery = 101;
constexpr int kTipGap = 10;
constexpr char kAddressSeparator = '#';
constexpr char kDownIcon[] = ":/OvixGUIToolkit/V3.0Frame/APPFrame/Images/V3.0Frame/APPFrame/ic_down.svg";
constexpr char kUpIcon[] = ":/OvixGUIToolkit/V3.0Frame/APPFrame/Images/V3.0Frame/APPFrame/ic_up.svg";

struct ColumnRow {
    const char* header;
    int width;
};

constexpr ColumnRow kColumns[CCameraStateWindow::ColumnCount] = {
    {QT_TRANSLATE_NOOP("OvixPlayWindow::CCameraStateWindow", "Time"), 70},
    {QT_TRANSLATE_NOOP("OvixPlayWindow::CCameraStateWindow", "RecordingStatus"), 70},
    {QT_TRANSLATE_NOOP("OvixPlayWindow::CCameraStateWindow", "SignalStatus"), 70},
    {QT_TRANSLATE_NOOP("OvixPlayWindow::CCameraStateWindow", "HardwareStatus"), 70},
    {QT_TRANSLATE_NOOP("OvixPlayWindow::CCameraStateWindow", "ConnectionNumber"), 70},
    {QT_TRANSLATE_NOOP("OvixPlayWindow::CCameraStateWindow", "IPCConnectionNumber"), 70},
    {QT_TRANSLATE_NOOP("OvixPlayWindow::CCameraStateWindow", "VideoBitrate"), 50},
    {QT_TRANSLATE_NOOP("OvixPlayWindow::CCameraStateWindow",
                       "Ovix-Zentor_Client.d3250a6f2ac5446da31e4889dfaded0d.name"),
     50},
};

} // namespace

CCameraStateWindow::CCameraStateWindow(QWidget* parent)
    : CBaseDialog(parent), m_ui(std::make_unique<Ui_CCameraStateWindow>()), m_pWorker(new CUpdateStreamStateObj),
      m_pIPTipWindow(new CShowIPTipWindow(this))
{
    qRegisterMetaType<std::shared_ptr<const ovixzentor::IElement>>("std::shared_ptr<const ovixzentor::IElement>");
    m_ui->setupUi(GetSetUpUiWidget());
    // It stays a dialog of its page, frameless as the base makes it: a utility window would be taken for one of the
    // passive overlays of the play windows.
    setFixedSize(kDialogSize);
    SetTitle(tr("CameraStatus"));
    SetCloseBtnVisible(true);
    if (auto* close = findChild<QToolButton*>("m_pCloseBtn")) {
        close->disconnect(this);
        connect(close, &QToolButton::clicked, this, &CCameraStateWindow::OnClickedCloseBtn);
    }

    OvixGUIToolkit::CTableWidget& table = *m_ui->m_pTableStreamState;
    table.setColumnCount(ColumnCount);
    QStringList headers;
    for (const ColumnRow& column : kColumns)
        headers << tr(column.header);
    table.setHorizontalHeaderLabels(headers);
    for (int column = 0; column < ColumnCount; ++column)
        table.setColumnWidth(column, kColumns[column].width);
    table.horizontalHeader()->setSortIndicatorShown(false);
    // The widths are where each column starts; a translation's longer text widens its column.
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table.horizontalHeader()->setStretchLastSection(true);
    table.verticalHeader()->hide();
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionMode(QAbstractItemView::NoSelection);

    m_ui->m_pLabelLinkedIP->hide();
    m_ui->m_pBtnShowIP->hide();
    m_pIPTipWindow->hide();
    m_pIPTipWindow->installEventFilter(this);
    connect(m_ui->m_pBtnShowIP, &QToolButton::clicked, this, &CCameraStateWindow::onShowIPBtnClicked);
    connect(OvixPlayWindow::CDeviceCfgManager::Instance(),
            &OvixPlayWindow::CDeviceCfgManager::SignalGetNetAppAbilityFinished, this,
            &CCameraStateWindow::onGetNetAppFinished);

    m_timer.setInterval(kRefreshInterval);
    connect(&m_timer, &QTimer::timeout, this, &CCameraStateWindow::OnTimerUpdateStreamState);
    m_pWorker->moveToThread(&m_thread);
    connect(this, &CCameraStateWindow::SignalStartUpdate, m_pWorker, &CUpdateStreamStateObj::OnStartUpdate);
    connect(m_pWorker, &CUpdateStreamStateObj::SignalUpdateStreamStateFinish, this,
            &CCameraStateWindow::OnUpdateFinish);
    connect(m_pWorker, &CUpdateStreamStateObj::SignalUpdateStreamStateFailed, this,
            &CCameraStateWindow::OnUpdateFailed);
}

// The worker's thread has ended by then, so nothing else touches the worker.
CCameraStateWindow::~CCameraStateWindow()
{
    m_timer.stop();
    m_pWorker->SetRequest({});
    m_thread.exit(0);
    m_thread.wait();
    delete m_pWorker;
}

void CCameraStateWindow::SetCamera(ovixzentor::ICamera* camera)
{
    if (!camera || camera != m_pCamera)
        stopRefresh();
    m_pCamera = camera;
    const QString name = camera ? QString::fromStdString(camera->getName()) : QString();
    m_ui->m_pCameraNameLabel->setText(name);
    m_ui->m_pCameraNameLabel->setToolTip(name);
    // The device may be slow to say whether it counts its clients' traffic, so it is asked on the device pool.
    if (camera)
        OvixPlayWindow::CDeviceCfgManager::Instance()->PostGetNetAppAbilityTask(camera->getUserID(0));
}

bool CCameraStateWindow::StartUpdate()
{
    if (!m_pCamera || m_pCamera->getCameraChannelData().channelKind == ovixzentor::Channel::ZeroChannel)
        return false;
    if (!m_thread.isRunning())
        m_thread.start(QThread::InheritPriority);
    if (!m_timer.isActive()) {
        if (m_ui->m_pTableStreamState->rowCount() == 0)
            OnTimerUpdateStreamState();
        m_timer.start();
    }
    return true;
}

void CCameraStateWindow::CloseWindow()
{
    SetCamera(nullptr);
    hide();
}

void CCameraStateWindow::OnClickedCloseBtn()
{
    CloseWindow();
}

void CCameraStateWindow::OnTimerUpdateStreamState()
{
    if (!m_pCamera) {
        forgetRequest();
        clearCameraName();
        return;
    }
    if (!m_pCamera->isOnline() || !m_pCamera->isDeviceOnline())
        return;

    // The query runs on the tree's own copy of the camera, which the host cannot delete under it.
    const ovixzentor::IGroupManager* groups = CPlayWindowContext::Instance()->GetGroupManager();
    std::shared_ptr<const ovixzentor::IElement> copy =
        groups ? groups->CreateElementCopy(m_pCamera->getGroupGUID(), m_pCamera->getGUID()) : nullptr;
    if (!copy)
        return;
    m_pWorker->SetRequest(m_pCamera->getGUID());
    emit SignalStartUpdate(copy);
}

void CCameraStateWindow::OnUpdateFinish(const std::string& strCameraGuid, int iRecordState, int iSignalState,
                                        int iHardwareState, int iLinkNum, int iIPLinkNum, int iBiteRate,
                                        int iBatteryPercentage, const QString& strIP)
{
    if (!m_pCamera) {
        forgetRequest();
        clearCameraName();
        return;
    }
    if (strCameraGuid != m_pCamera->getGUID())
        return;

    m_strLinkedIP = strIP;
    QString tip;
    if (!strIP.isEmpty()) {
        for (const QString& address : strIP.split(kAddressSeparator))
            tip += address + '\n';
    }
    m_ui->m_pLabelLinkedIP->setVisible(!tip.isEmpty());
    m_ui->m_pBtnShowIP->setVisible(!tip.isEmpty());
    m_pIPTipWindow->SetTipText(tip);

    addRow({QTime::currentTime().toString("hh:mm:ss"), iRecordState ? tr("Record") : tr("NotRecording"),
            iSignalState ? tr("SignalLoss") : tr("Normal"), iHardwareState ? tr("Exception") : tr("Normal"),
            QString::number(iLinkNum), QString::number(iIPLinkNum), QString::number(iBiteRate) + "Kbps",
            iBatteryPercentage == kNoBattery ? QString("-") : QString::number(iBatteryPercentage) + '%'});
}

void CCameraStateWindow::addRow(const QStringList& cells)
{
    OvixGUIToolkit::CTableWidget& table = *m_ui->m_pTableStreamState;
    if (table.rowCount() >= kMaxRows)
        table.removeRow(table.rowCount() - 1);
    table.insertRow(0);
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells.at(column));
        item->setToolTip(cells.at(column));
        table.setItem(0, column, item);
    }
}

void CCameraStateWindow::OnUpdateFailed(const QString& strCameraName, Bedrock::Error::ErrorCode struError)
{
    Bedrock::Error::SetLastError(struError);
    ScreenModelKit::CInformationMgr::Instance()->ShowLastErrorInfo(
        ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfo(), strCameraName, tr("FailedToGetTheStatusOfTheCamera"),
        this);
}

void CCameraStateWindow::onShowIPBtnClicked()
{
    // Hiding resets the button in eventFilter, however the bubble goes.
    if (m_bIPTipOpen) {
        m_pIPTipWindow->hide();
        return;
    }
    QToolButton& button = *m_ui->m_pBtnShowIP;
    button.setIcon(OvixGUIToolkit::SharedIcon(kUpIcon));
    const QPoint corner = button.mapToGlobal(QPoint());
    m_pIPTipWindow->move(corner.x() + button.width() / 2 - m_pIPTipWindow->width() / 2,
                         corner.y() + button.height() / 2 + kTipGap);
    m_pIPTipWindow->show();
    m_bIPTipOpen = true;
}

// The bubble is a popup, which a click elsewhere closes.
bool CCameraStateWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pIPTipWindow && event->type() == QEvent::Hide) {
        m_ui->m_pBtnShowIP->setIcon(OvixGUIToolkit::SharedIcon(kDownIcon));
        m_bIPTipOpen = false;
    }
    return CBaseDialog::eventFilter(watched, event);
}

void CCameraStateWindow::onGetNetAppFinished(bool bShow)
{
    OvixGUIToolkit::CTableWidget& table = *m_ui->m_pTableStreamState;
    if (table.model()->columnCount() < BitrateColumn) {
        table.setColumnHidden(BitrateColumn, true);
        return;
    }
    table.setColumnHidden(BitrateColumn, !bShow);
    if (bShow) {
        table.setColumnWidth(IPChannelConnectionsColumn, kColumns[IPChannelConnectionsColumn].width);
        table.setColumnWidth(BitrateColumn, kColumns[BitrateColumn].width);
    }
}

void CCameraStateWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        CloseWindow();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        accept();
        break;
    default:
        break;
    }
    CBaseDialog::keyPressEvent(event);
}

// However the dialog goes, by its button, a key or the window manager, it asks no device while nobody sees it.
void CCameraStateWindow::hideEvent(QHideEvent* event)
{
    CBaseDialog::hideEvent(event);
    if (!event->spontaneous() && m_pCamera)
        SetCamera(nullptr);
}

void CCameraStateWindow::stopRefresh()
{
    m_timer.stop();
    forgetRequest();
    m_ui->m_pTableStreamState->setRowCount(0);
    m_strLinkedIP.clear();
    // The addresses belong to the camera that goes, and the next one may never answer.
    m_pIPTipWindow->hide();
    m_pIPTipWindow->SetTipText({});
    m_ui->m_pLabelLinkedIP->hide();
    m_ui->m_pBtnShowIP->hide();
}

// The worker's thread runs on until the dialog goes, so that the GUI never waits for a query that a slow device
// holds; the worker drops what is queued, and what it still answers is for no camera.
void CCameraStateWindow::forgetRequest()
{
    m_pWorker->SetRequest({});
}

void CCameraStateWindow::clearCameraName()
{
    m_ui->m_pCameraNameLabel->clear();
    m_ui->m_pCameraNameLabel->setToolTip({});
}

} // namespace OvixPlayWindow
