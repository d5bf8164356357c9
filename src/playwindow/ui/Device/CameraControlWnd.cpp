/*
 * Lists the sensors behind one gateway and sends them push or pull commands, each as an HTTP
 * request that send passes through the gateway's device. getSensorDetailInfo remembers the
 * gateway's ID, and the timer then reads the list again while the window is visible. A click on a
 * row's button leads to OnWaitSetPushPullControl, which sends the command on a pool thread and
 * shows a wait dialog until the answer is in.
 */
#include "CameraControlWnd.h"

#include "ui_CameraControlWnd.h"

#include <Bedrock/Error.h>
#include <Bedrock/Logger.h>
#include <MessageBus/DataStatisticsComm.h>
#include <OvixGUIToolkit/dialogs/ChaseDialog.h>
#include <OvixGUIToolkit/dialogs/WarningDlg.h>
#include <UtilityKit/Handover.h>

#include <QPointer>

#include <chrono>
#include <future>
#include <limits>
#include <memory>

namespace {

constexpr char kSearchRequest[] = "POST /Norvo/IoTGateway/SensorDetaiMgr/SearchSensorDetailInfo?format=json\r\n";
// Left open at its end: setPushPullControlParams adds the encoded child ID and the line end, so a
// child ID of 7 gives a line that ends in childDevID=7 and kLineEnd.
constexpr char kPushPullRequest[] = "PUT /Norvo/IoTGateway/PushPullSense/PushPullControlParams?format=json&childDevID=";
constexpr char kLineEnd[] = "\r\n";
constexpr int kRepeatPageSize = 100;

// The reply is written on success alone, so after a failure the caller's string is as it was.
bool send(const std::string& deviceId, const std::string& requestLine, const std::string& body,
          std::string* reply = nullptr)
{
    protocol::NorvoPassThroughReq request;
    request.requestUrl = requestLine;
    request.inBuffer = body;
    protocol::NorvoPassThroughRspData answer;
    if (!msgbus::CDataStatisticsComm::norvoRequest(deviceId, answer, request))
        return false;
    if (reply)
        *reply = answer.norvoPassThroughRsp.outBuffer;
    return true;
}

} // namespace

CCameraControlWnd::CCameraControlWnd(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::CCameraControlClass>()), m_pModel(new CCameraModel(this))
{
    m_pUi->setupUi(this);
    OvixGUIToolkit::CTableView* view = m_pUi->treeView;
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSortingEnabled(false);
    view->setModel(m_pModel);
    connect(view, &OvixGUIToolkit::CTableView::SignalClicked, this, &CCameraControlWnd::onItemClicked);

    connect(&m_pollTimer, &QTimer::timeout, this, &CCameraControlWnd::OnTimeOut);
    // The timer runs from the start, but OnTimeOut does nothing until a gateway is known and the
    // window is visible.
    m_pollTimer.start(kPollInterval);
}

CCameraControlWnd::~CCameraControlWnd()
{
    m_pollTimer.stop();
}

void CCameraControlWnd::ClearSensorInfo()
{
    m_pModel->RemoveAllRows();
}

void CCameraControlWnd::UpdateSensorInfo(const QList<SensorRowInfo>& rows)
{
    m_pModel->AddRows(rows);
}

// The one object serves both ways: Make builds the request from its present fields, and Parse
// takes the reply into it.
bool CCameraControlWnd::search(const std::string& deviceId, FeatureMatrix::SensorDetailsInfoRes& sensors)
{
    std::string reply;
    if (!send(deviceId, kSearchRequest, sensors.Make(), &reply))
        return false;
    sensors.Parse(reply);
    return true;
}

bool CCameraControlWnd::getSensorDetailInfo(const std::string& deviceId, FeatureMatrix::SensorDetailsInfoRes& sensors)
{
    if (deviceId.empty())
        return false;
    // Stored before the first search, so the timer keeps trying a gateway that failed to answer.
    // When OnTimeOut passes this very member, the string is assigned to itself, which changes
    // nothing.
    m_strDeviceId = deviceId;
    if (!search(m_strDeviceId, sensors)) {
        const Bedrock::Error::ErrorCode error = Bedrock::Error::GetLastError();
        LOG_ERROR("getSensorDetailInfo failed, error code: [%d-%d]", error.module, error.code);
        return false;
    }
    // The gateway pages its list; a failed page ends the reading with what came before it.
    while (sensors.total > sensors.position) {
        sensors.position += 1;
        sensors.pageSize = kRepeatPageSize;
        if (!search(m_strDeviceId, sensors))
            break;
    }
    return true;
}

// The child IDs set the number of rows, and the other lists may be shorter. With three IDs, two
// names and one status, the third row gets an empty name, and the second and third get the largest
// uint32_t as status; a missing offline entry reads as not offline.
QList<SensorRowInfo> CCameraControlWnd::RowsOf(const FeatureMatrix::SensorDetailsInfoRes& sensors)
{
    QList<SensorRowInfo> rows;
    for (size_t i = 0; i < sensors.childDevIDs.size(); ++i) {
        SensorRowInfo row;
        row.strChildDevID = sensors.childDevIDs[i];
        row.strName = i < sensors.names.size() ? sensors.names[i] : std::string();
        row.nStatus = i < sensors.statuses.size() ? sensors.statuses[i] : std::numeric_limits<uint32_t>::max();
        row.bOffline = i < sensors.offline.size() && sensors.offline[i];
        rows.append(row);
    }
    return rows;
}

void CCameraControlWnd::OnTimeOut()
{
    if (m_strDeviceId.empty() || !isVisible())
        return;
    FeatureMatrix::SensorDetailsInfoRes sensors{std::string()};
    getSensorDetailInfo(m_strDeviceId, sensors);
    m_pModel->SetRows(RowsOf(sensors));
}

// A cell without the enabled role counts as enabled; only an explicit false blocks the click. The
// part clicked picks the command, button 1 for Push and button 2 for Pull, and a click elsewhere
// sends nothing.
void CCameraControlWnd::onItemClicked(QModelIndex miIndex, OvixGUIToolkit::CItemDataRole enumType)
{
    if (!miIndex.isValid())
        return;
    const QVariant enabled = miIndex.data(OvixGUIToolkit::EnabledStateRole);
    if (enabled.isValid() && !enabled.toBool())
        return;
    const std::string childDevID = miIndex.data(CCameraModel::kChildDevIdRole).toString().toStdString();
    FeatureMatrix::PushPullControlParams params{std::string()};
    if (enumType == OvixGUIToolkit::ItemButton1IconRole)
        params.control = FeatureMatrix::PushPullControlParams::Push;
    else if (enumType == OvixGUIToolkit::ItemButton2IconRole)
        params.control = FeatureMatrix::PushPullControlParams::Pull;
    else
        return;
    OnWaitSetPushPullControl(childDevID, params);
}

// strDeviceId is the child's ID here, while the gateway's is m_strDeviceId. The job takes both by
// value and holds no pointer to this window.
void CCameraControlWnd::OnWaitSetPushPullControl(std::string strDeviceId, FeatureMatrix::PushPullControlParams struCap)
{
    if (m_strDeviceId.empty())
        return;
    OvixGUIToolkit::CChaseDialog wait(this, QCoreApplication::translate("", "Processing"));
    // The work and its answer cross through the hand-over, whose lock the thread checker sees, not through the locks
    // inside Qt's pool; the answer also ends the wait.
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> answered = answer->get_future();
    const QPointer<OvixGUIToolkit::CChaseDialog> dialog(&wait);
    utilkitlib::StartOnQtPool([answer, dialog, gateway = m_strDeviceId, struCap, child = std::move(strDeviceId)] {
        answer->set_value(setPushPullControlParams(gateway, struCap, child));
        utilkitlib::PostToGuiThread([dialog] {
            if (dialog)
                dialog->OnImmediatelyStopChase();
        });
    });
    // Skips the dialog if the answer is already there. If it comes just after this check, the
    // posted stop waits in the event queue until exec() handles it; once the dialog is destroyed,
    // the QPointer is null and the stop does nothing.
    if (answered.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        wait.exec();
    // Blocks if the dialog ended before the answer came.
    const bool succeeded = answered.get();
    if (!succeeded)
        OvixGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("OperationFailedCloseTheWindowFirst"),
                                                      nullptr);
}

// Escapes characters that would split the request line or its query: control characters, space,
// DEL, & and #. A child ID of "a b#1" becomes a%20b%231, as the space is 0x20 and # is 0x23.
std::string CCameraControlWnd::EncodedChildDevID(const std::string& childDevID)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : childDevID) {
        // Plain char may be signed, and a byte of 0x80 or more would then compare as below 0x20;
        // as unsigned it passes through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == ' ' || c == '&' || c == '#') {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xF];
        } else {
            encoded += c;
        }
    }
    return encoded;
}

bool CCameraControlWnd::setPushPullControlParams(const std::string& deviceId,
                                                 const FeatureMatrix::PushPullControlParams& params,
                                                 const std::string& childDevID)
{
    if (deviceId.empty())
        return false;
    if (!send(deviceId, kPushPullRequest + EncodedChildDevID(childDevID) + kLineEnd, params.Make())) {
        const Bedrock::Error::ErrorCode error = Bedrock::Error::GetLastError();
        LOG_ERROR("setPushPullControlParams failed, error code: [%d-%d]", error.module, error.code);
        return false;
    }
    return true;
}
