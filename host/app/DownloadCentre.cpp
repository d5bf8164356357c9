/*
 * Keeps a table of downloads for Qt views and talks with the plug-in both ways. Reports come in
 * through receive() on any thread, which answers at once and posts a copy to the GUI thread, where
 * apply() adds rows and applyOne() updates them. Orders go out through DownloadComm: pause()
 * leaves the state for a later report to change, whereas resume() and remove() change the table
 * before they send. Reports are matched to rows by GUID, as positions shift when a row is removed.
 * At the end of the program stopAll() refuses new downloads and pauses those that wait or run.
 */
#include "DownloadCentre.h"

#include <Bedrock/Logger.h>
#include <ScreenModelKit/DownloadComm.h>
#include <UtilityKit/Handover.h>

#include <QCoreApplication>
#include <QPointer>

namespace host {
namespace {

using State = CDownloadCentre::State;
using ScreenModelKit::DownloadComm;

constexpr char kAdd[] = "add";
constexpr char kPause[] = "pause";
constexpr char kContinue[] = "continue";
constexpr char kDelete[] = "delete";

struct UpdateRow {
    const char* updateType;
    State state;
};

// "update" is not here: it tells of progress, and leaves a stopped or ended download as it is.
constexpr UpdateRow kUpdates[] = {
    {"manualStop", State::Stopped},
    {"autoStop", State::Finished},
    {"exceptionStop", State::Failed},
    {"startStreamRecombination", State::Joining},
    {"autoStopStreamRecombination", State::Finished},
    {"exceptionStopStreamRecombination", State::Failed},
};

// Gives the key, marked for translation but not translated; data() does that at display time. The
// context must stay the class's full name, under which tr() looks.
const char* stateText(State state)
{
    switch (state) {
    case State::Waiting:
        return QT_TRANSLATE_NOOP("host::CDownloadCentre", "Host.DownloadWaiting");
    case State::Running:
        return QT_TRANSLATE_NOOP("host::CDownloadCentre", "Host.DownloadRunning");
    case State::Stopped:
        return QT_TRANSLATE_NOOP("host::CDownloadCentre", "Host.DownloadStopped");
    case State::Joining:
        return QT_TRANSLATE_NOOP("host::CDownloadCentre", "Host.DownloadJoining");
    case State::Finished:
        return QT_TRANSLATE_NOOP("host::CDownloadCentre", "Host.DownloadFinished");
    case State::Failed:
        return QT_TRANSLATE_NOOP("host::CDownloadCentre", "Host.DownloadFailed");
    }
    return "";
}

} // namespace

CDownloadCentre::CDownloadCentre(QObject* parent) : QAbstractTableModel(parent)
{
    DownloadComm::SetDownloadCentre(
        [this](const protocol::ShowDownloadProgressRequestData& report) { return receive(report); });
}

CDownloadCentre::~CDownloadCentre()
{
    // The callback holds a bare this, so it is replaced before the object goes.
    DownloadComm::SetDownloadCentre({});
}

int CDownloadCentre::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CDownloadCentre::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CDownloadCentre::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = m_rows[index.row()];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case NameColumn:
            return QString::fromStdString(row.name);
        case ProgressColumn:
            return row.progress;
        case StateColumn:
            return tr(stateText(row.state));
        case FileColumn:
            return QString::fromStdString(row.filePath);
        }
    }
    if (role == Qt::ToolTipRole && index.column() == FileColumn)
        return QString::fromStdString(row.filePath);
    return {};
}

QVariant CDownloadCentre::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // In the order of the Column enum, since section is the index.
    static const char* const titles[] = {QT_TR_NOOP("Host.DownloadName"), QT_TR_NOOP("Host.DownloadProgress"),
                                         QT_TR_NOOP("Host.DownloadState"), QT_TR_NOOP("Host.DownloadFile")};
    return section >= 0 && section < ColumnCount ? tr(titles[section]) : QVariant();
}

bool CDownloadCentre::canPause(int row) const
{
    // A row outside the table makes stateAt() throw.
    const State state = stateAt(row);
    return state == State::Waiting || state == State::Running;
}

bool CDownloadCentre::canContinue(int row) const
{
    const State state = stateAt(row);
    return state == State::Stopped || state == State::Failed;
}

void CDownloadCentre::pause(int row)
{
    if (canPause(row))
        operate(row, kPause);
}

void CDownloadCentre::resume(int row)
{
    if (!canContinue(row))
        return;
    // Set before the order is sent: applyOne() lets an update turn only a waiting row into a
    // running one, so a row left Stopped or Failed would stay so while its updates come in.
    m_rows[row].state = State::Waiting;
    changed(row);
    operate(row, kContinue);
}

void CDownloadCentre::remove(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // A copy, as the erase destroys the row whose GUID and component the request still needs.
    // Later updates for that GUID find no row and are ignored.
    const Row gone = m_rows[row];
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
    protocol::OperateDownloadRequestData request;
    request.component = gone.component;
    request.operationList.push_back(protocol::Operation());
    request.operationList.back().strGuid = gone.guid;
    request.operationList.back().strOperationType = kDelete;
    DownloadComm::OperateDownload(request);
}

int CDownloadCentre::stopAll()
{
    // Refuse first, so that no new download is accepted during the loop. With rows Running,
    // Joining, Finished and Waiting, two are paused; the joining one is left alone.
    m_accepting = false;
    int stopped = 0;
    for (int row = 0; row < rowCount(); ++row) {
        if (canPause(row)) {
            operate(row, kPause);
            ++stopped;
        }
    }
    if (stopped > 0)
        LOG_INFO("Stopped [%d] downloads, as the program ends; their unfinished files are removed.", stopped);
    return stopped;
}

bool CDownloadCentre::receive(const protocol::ShowDownloadProgressRequestData& report)
{
    if (report.progressDList.empty())
        return true;
    // The first entry speaks for the whole report.
    const bool isAdd = report.progressDList.front().updateType == kAdd;
    if (isAdd && !m_accepting)
        return false;
    // The plug-in reports from its workers too; the rows belong to the GUI thread. The report crosses through the
    // hand-over, whose lock the thread checker sees.
    utilkitlib::PostToGuiThread([self = QPointer<CDownloadCentre>(this), snapshots = report.progressDList,
                                 periodic = report.WaitDownloadNum >= 0] {
        // The table may have been destroyed before the posted call runs.
        if (self)
            self->apply(snapshots, periodic);
    });
    return true;
}

void CDownloadCentre::apply(const std::vector<protocol::ProgressD>& snapshots, bool periodic)
{
    bool anyAdded = false;
    for (const protocol::ProgressD& snapshot : snapshots) {
        // A repeated add makes no second row, only an update of the first. Two new downloads in
        // one report give two rows but one added signal.
        if (snapshot.updateType == kAdd && rowOf(snapshot.guid) < 0) {
            beginInsertRows({}, rowCount(), rowCount());
            m_rows.push_back(
                {snapshot.guid, snapshot.strName, snapshot.component, snapshot.filePath, 0, State::Waiting});
            endInsertRows();
            anyAdded = true;
        }
        applyOne(snapshot, periodic);
    }
    if (anyAdded)
        emit added();
}

void CDownloadCentre::applyOne(const protocol::ProgressD& snapshot, bool periodic)
{
    const int index = rowOf(snapshot.guid);
    if (index < 0)
        return;
    Row& row = m_rows[index];
    // 130 becomes 100 and -5 becomes 0.
    row.progress = std::clamp(snapshot.progress, 0, 100);
    // A report without a path keeps the one known so far.
    if (!snapshot.filePath.empty())
        row.filePath = snapshot.filePath;
    for (const UpdateRow& update : kUpdates) {
        if (snapshot.updateType == update.updateType)
            row.state = update.state;
    }
    // The periodic report lists the downloads that still wait as well; one that has begun says so itself.
    const bool begun = !periodic || row.progress > 0;
    // A periodic update at 0 leaves the row Waiting and one at 5 makes it Running; outside the
    // periodic report 0 is enough.
    if (snapshot.updateType == "update" && row.state == State::Waiting && begun)
        row.state = State::Running;
    // A last report may stop short, say at 97; a finished download still shows a full bar.
    if (row.state == State::Finished)
        row.progress = 100;
    changed(index);
}

void CDownloadCentre::operate(int row, const char* operation)
{
    protocol::OperateDownloadRequestData request;
    request.component = m_rows[row].component;
    request.operationList.push_back(protocol::Operation());
    request.operationList.back().strGuid = m_rows[row].guid;
    request.operationList.back().strOperationType = operation;
    DownloadComm::OperateDownload(request);
}

// GUIDs are unique in m_rows because apply() adds none twice; -1 tells that the row is unknown or
// removed.
int CDownloadCentre::rowOf(const std::string& guid) const
{
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row].guid == guid)
            return static_cast<int>(row);
    }
    return -1;
}

void CDownloadCentre::changed(int row)
{
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

} // namespace host
