#include "DownloadInterface.h"

#include <Bedrock/Logger.h>
#include <Bedrock/StringUtil.h>
#include <Bedrock/TimeUtil.h>
#include <OvixGUIToolkit/dialogs/WarningDlg.h>
#include <ScreenModelKit/DownloadComm.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/ModalDialogRAII.h>
#include <ScreenModelKit/PermissionManager.h>
#include <ScreenModelKit/SystemStatusMonitor.h>
#include <UtilityKit/Handover.h>
#include <ovixzentor/IElement.h>

#include <QPixmap>
#include <QPointer>
#include <QThread>
#include <QWidget>

namespace OvixPlayWindow {
namespace {

using ScreenModelKit::CInformationMgr;

constexpr int kWorkers = 16;

constexpr char kFetchChannelsHint[] = QT_TR_NOOP("DownloadMayHaveFailedDueToTheMaximumNumberOfDeviceFetchChannelsPlease"
                                                 "CloseItClickTheCorrespondingPlaybackWindowAgainAfterDownloading");

constexpr DownloadKindRow kKindRows[] = {
    // kind                       quiet  close  folder changed refusal log
    {DownloadKind::Video, false, true, false, false, nullptr, false},
    {DownloadKind::Audio, false, true, false, false, nullptr, false},
    {DownloadKind::VideoWithAudio, false, true, false, false, nullptr, false},
    {DownloadKind::Picture, false, false, true, false, nullptr, false},
    {DownloadKind::Record, true, false, false, true, "DownloadInterface::addDownlaodRecordTask,canRecordDownload false",
     false},
    {DownloadKind::TaskVideo, true, false, false, false, "the download task can not download video", true},
};

std::string cleanName(std::string name)
{
    name = Bedrock::StringUtil::StringReplaceInvalidChar(std::move(name));
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

} // namespace

DownloadInterface::DownloadInterface(QObject* parent)
    : QObject(parent), m_pParentWidget(qobject_cast<QWidget*>(parent)), m_pool(std::make_unique<CDownloadThreadPool>())
{
    qRegisterMetaType<protocol::ProgressD>("protocol::ProgressD");
    qRegisterMetaType<ReplayCore::DownloadCode>("CPlaybackDownloadEvent::StateType");
    qRegisterMetaType<std::string>("std::string");
    // The periodic report asks the monitor on its own thread, where the monitor's timer could not be made.
    ScreenModelKit::CSystemStatusMonitor::Instance();
    m_pool->start(kWorkers);
    ScreenModelKit::DownloadComm::SetDownloadOperator(
        [this](const protocol::OperateDownloadRequestData& stru) { onDownloadOperate(stru); });
}

DownloadInterface::~DownloadInterface()
{
    ScreenModelKit::DownloadComm::SetDownloadOperator({});
    // No worker may take a waiting task once the tasks are being stopped.
    m_pool->close();
    stopAllTasks();
    m_checkCaller.stop();
    m_pool->stop();
    const std::lock_guard lock(m_registryLock);
    m_tasks.clear();
}

const DownloadKindRow& DownloadInterface::kindRow(DownloadKind kind)
{
    for (const DownloadKindRow& row : kKindRows) {
        if (row.kind == kind)
            return row;
    }
    return kKindRows[0];
}

void DownloadInterface::setCheckPeriods(std::chrono::milliseconds normal, std::chrono::milliseconds fast)
{
    m_checkPeriod = normal.count();
    m_fastCheckPeriod = fast.count();
}

RecordDownloadTaskOtherParam DownloadInterface::recordOptions() const
{
    const std::lock_guard lock(m_registryLock);
    return m_recordOptions;
}

void DownloadInterface::setRecordOptions(const RecordDownloadTaskOtherParam& options)
{
    const std::lock_guard lock(m_registryLock);
    m_recordOptions = options;
}

std::vector<std::string> DownloadInterface::taskGuids() const
{
    const std::lock_guard lock(m_registryLock);
    return {m_tasks.keyBegin(), m_tasks.keyEnd()};
}

DownloadTaskPtr DownloadInterface::task(const std::string& guid) const
{
    const std::lock_guard lock(m_registryLock);
    return m_tasks.value(guid);
}

std::string DownloadInterface::generatedFileName(const ovixzentor::IElement& element)
{
    return cleanName(element.getName()) + '_' + cleanName(element.getLocalName()) + '_'
           + Bedrock::TimeUtil::TimeT2StrShortDatetime(std::time(nullptr));
}

bool DownloadInterface::acceptTask(DownloadKind kind, const DownloadTaskPtr& task, const std::function<bool()>& checks)
{
    const DownloadKindRow& row = kindRow(kind);
    if (!task || !checks()) {
        if (row.refusalLog && row.refusalIsError)
            LOG_ERROR("%s", row.refusalLog);
        else if (row.refusalLog)
            LOG_INFO("%s", row.refusalLog);
        return false;
    }
    connectTask(row, *task);
    {
        const std::lock_guard lock(m_registryLock);
        m_tasks.insert(task->getProgress().guid, task);
    }
    m_pool->addTask(task);
    const bool fast = kind == DownloadKind::Record && recordOptions().nFastCheck != 0;
    m_checkCaller.start(std::chrono::milliseconds(fast ? m_fastCheckPeriod : m_checkPeriod),
                        [this] { onCheckTimeOut(); });
    return true;
}

void DownloadInterface::connectTask(const DownloadKindRow& row, CBaseDownloadTask& task)
{
    connect(&task, &CBaseDownloadTask::signalShowInfoAtScreenRightBottom, this,
            &DownloadInterface::onShowInfoAtScreenRightBottom);
    if (row.asksToClosePlayback)
        connect(&task, &CBaseDownloadTask::SignalNeedClosePlayback, this, &DownloadInterface::OnNeedClosePlayback);
    if (row.offersFolder)
        connect(&task, &CBaseDownloadTask::signalShowInfoAtScreenRightBottomForFolder, this,
                &DownloadInterface::onShowInfoAtScreenRightBottomForFolder);
    if (row.tellsChangedFile)
        connect(&task, &CBaseDownloadTask::signalChangeFile, this, &DownloadInterface::onSignalChangeFile,
                Qt::QueuedConnection);
}

bool DownloadInterface::addToDownloadCenter(const DownloadTaskPtr& task)
{
    return addToDownloadCenter(std::vector<DownloadTaskPtr>{task});
}

bool DownloadInterface::addToDownloadCenter(const std::vector<DownloadTaskPtr>& tasks)
{
    protocol::ShowDownloadProgressRequestData message;
    for (const DownloadTaskPtr& task : tasks) {
        protocol::ProgressD progress = task->getProgress();
        progress.updateType = UpdateType::Add;
        message.progressDList.push_back(std::move(progress));
    }
    return ScreenModelKit::DownloadComm::DownloadProgress(message);
}

bool DownloadInterface::addToDownloadCenterUnlessKeptOut(const DownloadTaskPtr& task) const
{
    if (recordOptions().bNoDownloadCenter)
        return true;
    if (!addToDownloadCenter(task)) {
        LOG_INFO("DownloadTask isLimit");
        return false;
    }
    return true;
}

bool DownloadInterface::hasDownloadRight(const std::string& resourceGuid) const
{
    return ScreenModelKit::CPermissionManager::Instance()->verityResPermission(
        ScreenModelKit::Right::Download, resourceGuid, m_pParentWidget, ScreenModelKit::Refusal::Shown);
}

bool DownloadInterface::canDownload(const ovixzentor::IElement* element, std::time_t start, std::time_t end,
                                    const DownloadTaskPtr& task, const std::function<bool()>& checkRecordFiles)
{
    return task && element && start < end && hasDownloadRight(element->getGUID()) && checkRecordFiles()
           && checkDiskSpace() && addToDownloadCenter(task);
}

bool DownloadInterface::checkDiskSpace()
{
    if (ScreenModelKit::CSystemStatusMonitor::Instance()->IsRecordSapceEnough())
        return true;
    showNotice(GetNoEnoughHDDSpaceString(), false);
    return false;
}

void DownloadInterface::showNotice(const QString& text, bool bShow)
{
    // The periodic report finds a full disk on its own thread, and notices belong to the GUI thread; the notice
    // crosses through the hand-over, whose lock the thread checker sees.
    if (thread() == QThread::currentThread()) {
        onShowInfoAtScreenRightBottom(text, bShow);
        return;
    }
    utilkitlib::PostToGuiThread([self = QPointer<DownloadInterface>(this), text, bShow] {
        if (self)
            self->onShowInfoAtScreenRightBottom(text, bShow);
    });
}

void DownloadInterface::stopAllTasks()
{
    {
        const std::lock_guard lock(m_registryLock);
        for (const DownloadTaskPtr& task : std::as_const(m_tasks)) {
            if (task)
                task->stop();
        }
    }
    m_checkCaller.stopAsync();
}

void DownloadInterface::send(const protocol::ProgressD& progress, const char* updateType)
{
    protocol::ShowDownloadProgressRequestData message;
    message.progressDList.push_back(progress);
    message.progressDList.back().updateType = updateType;
    ScreenModelKit::DownloadComm::DownloadProgress(message);
}

void DownloadInterface::onCheckTimeOut()
{
    if (!checkDiskSpace())
        stopAllTasks();
    protocol::ShowDownloadProgressRequestData message;
    bool quiet = false;
    {
        const std::lock_guard lock(m_registryLock);
        quiet = m_recordOptions.bNoDownloadCenter;
        for (const DownloadTaskPtr& task : std::as_const(m_tasks)) {
            // A task that has completed says so once, and is no longer a download in progress.
            if (!task || task->isStopped() || task->hasEnded())
                continue;
            protocol::ProgressD progress = task->getProgress();
            progress.updateType = UpdateType::Update;
            message.progressDList.push_back(progress);
            message.WaitDownloadNum = static_cast<int32_t>(m_pool->taskCount());
            if (task->isStopped())
                progress.updateType = UpdateType::ExceptionStop;
            LOG_WARN("onCheckTimeOut iProgress: %d", progress.progress);
            emit signalDownloadProgressStatus(progress);
        }
    }
    if (!quiet)
        ScreenModelKit::DownloadComm::DownloadProgress(message);
}

void DownloadInterface::onDownloadOperate(const protocol::OperateDownloadRequestData& stru)
{
    LOG_INFO("DownloadInterface::onDownloadOperate=======");
    for (const protocol::Operation& operation : stru.operationList) {
        std::unique_lock lock(m_registryLock);
        const DownloadTaskPtr task = m_tasks.value(operation.strGuid);
        if (!task)
            continue;
        if (operation.strOperationType == "pause") {
            LOG_INFO("DownloadInterface::onDownloadOperate=======struOperation.strOperationType[pause], "
                     "struOperation.strGuid[%s]",
                     operation.strGuid.c_str());
            // A paused download that still waited must not be started by the next free worker.
            m_pool->removeTask(task);
            task->stop();
        } else if (operation.strOperationType == "continue") {
            // A download that runs, or waits already, is not handed to a second worker.
            if (!task->isRunning()) {
                m_pool->removeTask(task);
                task->resume();
                m_pool->addTaskFront(task);
            }
            send(task->getProgress(), UpdateType::Update);
        } else if (operation.strOperationType == "delete") {
            m_pool->removeTask(task);
            task->stop();
            send(task->getProgress(), UpdateType::Update);
            m_tasks.remove(operation.strGuid);
            if (m_tasks.isEmpty()) {
                lock.unlock();
                m_checkCaller.stopAsync();
                return;
            }
        }
    }
}

void DownloadInterface::onShowInfoAtScreenRightBottom(QString strInfo, bool bShow)
{
    if (bShow)
        CInformationMgr::Instance()->ShowExportInfoAtScreenRightBottom(strInfo, m_pParentWidget);
    else
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(strInfo, m_pParentWidget);
}

void DownloadInterface::onShowInfoAtScreenRightBottomForFolder(QString strPicFilePath)
{
    CInformationMgr::Instance()->ShowExportInfoAtScreenRightBottom(strPicFilePath, m_pParentWidget);
}

void DownloadInterface::OnNeedClosePlayback(std::string strName)
{
    const ScreenModelKit::CModalDialogRAII modal;
    OvixGUIToolkit::CWarningDlg::ConfirmMessageInfo(tr("Hint"),
                                                    tr(kFetchChannelsHint).arg(QString::fromStdString(strName)),
                                                    tr("Confirm"), m_pParentWidget, QPixmap());
}

void DownloadInterface::onSignalChangeFile(CPlaybackDownloadEvent::StateType enumState, const std::string& strFileName)
{
    emit signalChangeFile(enumState, strFileName);
    LOG_INFO("DownloadInterface::onSignalChangeFile  signalChangeFile[%s]", strFileName.c_str());
}

} // namespace OvixPlayWindow
