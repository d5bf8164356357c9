#include "SearchCameraFileController.h"

#include <Bedrock/Logger.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ovixzentor/ICamera.h>

#include <QDateTime>

namespace OvixPlayWindow {
namespace {

QDate localDate(std::time_t t)
{
    return QDateTime::fromSecsSinceEpoch(t, Qt::LocalTime).date();
}

std::time_t startOf(const QDate& day)
{
    return QDateTime(day, QTime(0, 0, 0), Qt::LocalTime).toSecsSinceEpoch();
}

std::time_t lastSecondOf(const QDate& day)
{
    return QDateTime(day, QTime(23, 59, 59), Qt::LocalTime).toSecsSinceEpoch();
}

const ovixzentor::ICamera* cameraOf(const ovixzentor::IElement* element)
{
    return dynamic_cast<const ovixzentor::ICamera*>(element);
}

/// The sub-stream is searched as such; every other stream setting searches the main stream.
int searchedStreamType(const ovixzentor::IElement* element)
{
    const ovixzentor::ICamera* camera = cameraOf(element);
    return camera && camera->getStreamParam().streamType == ovixzentor::Stream::SubStream
               ? ovixzentor::Stream::SubStream
               : ovixzentor::Stream::MainStream;
}

constexpr int kFirstTradeType = 1;
constexpr int kLastTradeType = 10;

} // namespace

CSearchCameraFileController::CSearchCameraFileController(QObject* parent)
    : CAbstractSearchFileController(parent), m_cameraSearchFile(std::make_unique<ReplayCore::CSearchFileCamera>()),
      m_audioSearchFile(std::make_unique<ReplayCore::CSearchAduioRecord>())
{
    m_cameraSearchFile->RegisterObserver(this);
    m_audioSearchFile->RegisterObserver(this);
}

CSearchCameraFileController::~CSearchCameraFileController()
{
    ClearSearch();
    for (std::unique_ptr<ReplayCore::CSearchFileCamera>* searcher : {&m_cameraSearchFile, &m_syncLumoSearchFile}) {
        if (*searcher) {
            (*searcher)->AsyncUnregisterObserver(this);
            searcher->reset();
        }
    }
    if (m_audioSearchFile) {
        m_audioSearchFile->AsyncUnregisterObserver(this);
        m_audioSearchFile.reset();
    }
}

bool CSearchCameraFileController::planDays(std::time_t begin, std::time_t end, bool incremental, DayRange& range)
{
    QList<QDate> requested;
    for (QDate day = localDate(begin); day <= localDate(end); day = day.addDays(1))
        requested.append(day);

    const QList<QDate> cached = std::exchange(m_days, requested);
    if (!incremental) {
        clearAll();
        range = {begin, end};
        return true;
    }

    // Only the first run of days that the cache lacks: a search asks for one span.
    const auto gap =
        std::find_if(requested.begin(), requested.end(), [&cached](const QDate& day) { return !cached.contains(day); });
    if (gap == requested.end())
        return false;
    const auto nextCached =
        std::find_if(gap, requested.end(), [&cached](const QDate& day) { return cached.contains(day); });
    range.begin = startOf(*gap);
    range.end = nextCached == requested.end() ? lastSecondOf(requested.last()) : lastSecondOf(nextCached->addDays(-1));
    return true;
}

bool CSearchCameraFileController::planSearchByDay(const ovixzentor::IElement* element, std::time_t begin,
                                                  std::time_t end, bool incremental,
                                                  ReplayCore::CBaseSearchFile& searcher, DayRange& range)
{
    if (!element || begin > end || !planDays(begin, end, incremental, range))
        return false;
    searcher.setDateTimeRange(startOf(m_days.first()), lastSecondOf(m_days.last()));
    return true;
}

void CSearchCameraFileController::clearAll()
{
    ClearSearch();
    m_audioSearchFile->SetClearFilesAll();
    m_cameraSearchFile->SetClearFilesAll();
}

void CSearchCameraFileController::remember(const ovixzentor::IElement* element, std::time_t begin, std::time_t end,
                                           bool withStreamType)
{
    m_element = element;
    m_elementName = element->getName();
    m_elementGuid = element->getGUID();
    if (withStreamType)
        m_streamType = searchedStreamType(element);
    m_begin = begin;
    m_end = end;
}

ReplayCore::SearchCameraRecordFilesParam CSearchCameraFileController::videoParam() const
{
    return {cameraOf(m_element), m_begin, m_end, m_streamType};
}

bool CSearchCameraFileController::searchVideo(const ovixzentor::IElement* element, std::time_t begin, std::time_t end)
{
    remember(element, begin, end, true);
    setSearching(true);
    if (m_cameraSearchFile->SearchRecordFiles(videoParam()))
        startedAnew();
    else
        refused(false);
    m_lumoSession = m_cameraSearchFile->GetLumoSession();
    return IsSearching();
}

bool CSearchCameraFileController::settle(bool started)
{
    setSearching(started);
    if (started)
        startedAnew();
    else
        refused(true);
    return IsSearching();
}

bool CSearchCameraFileController::searchLumo(const ovixzentor::IElement* element, std::time_t begin, std::time_t end,
                                             LumoSearch search)
{
    if (!element)
        return false;
    remember(element, begin, end, true);
    if (m_syncLumoSearchFile) {
        FreeSyncLumoSession();
    } else {
        m_syncLumoSearchFile = std::make_unique<ReplayCore::CSearchFileCamera>();
        m_syncLumoSearchFile->RegisterObserver(this);
    }
    const bool result = (m_syncLumoSearchFile.get()->*search)(videoParam());
    m_syncLumoSession = m_syncLumoSearchFile->GetLumoSession();
    return result;
}

void CSearchCameraFileController::refused(bool notice)
{
    if (notice) {
        showFailure(ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfo(),
                    {QString::fromStdString(m_elementName), QString::fromStdString(m_elementGuid)});
    }
    emitRefusedStart();
}

bool CSearchCameraFileController::SearchRecordFilesByDay(const ovixzentor::IElement* element, std::time_t begin,
                                                         std::time_t end, bool incremental)
{
    DayRange range;
    if (!planSearchByDay(element, begin, end, incremental, *m_cameraSearchFile, range))
        return false;
    return searchVideo(element, range.begin, range.end);
}

bool CSearchCameraFileController::SearchAudioRecordFilesByDay(const ovixzentor::IElement* element, std::time_t begin,
                                                              std::time_t end, bool incremental)
{
    DayRange range;
    if (!planSearchByDay(element, begin, end, incremental, *m_audioSearchFile, range))
        return false;
    remember(element, range.begin, range.end, false);
    return settle(m_audioSearchFile->SearchRecordFiles({element, m_begin, m_end}));
}

bool CSearchCameraFileController::SearchRecordFiles(const ovixzentor::IElement* element, std::time_t begin,
                                                    std::time_t end)
{
    if (!element)
        return false;
    clearAll();
    return searchVideo(element, begin, end);
}

bool CSearchCameraFileController::SearchRecordFiles(const ovixzentor::IElement* element, std::time_t begin,
                                                    std::time_t end, int fileType, int atmType,
                                                    const QString& cardNumber, int tradeType, unsigned int extra)
{
    if (!element)
        return false;
    ClearSearch();
    remember(element, begin, end, false);
    // The ATM search hands the camera's own stream setting over as it stands.
    const ovixzentor::ICamera* camera = cameraOf(element);
    m_streamType = camera ? camera->getStreamParam().streamType : 0;

    const int trade = tradeType >= kFirstTradeType && tradeType <= kLastTradeType ? tradeType : 0;
    return settle(
        m_cameraSearchFile->SearchRecordFiles({camera, begin, end, m_streamType, fileType, ReplayCore::kAnyLockedType,
                                               atmType, cardNumber.toStdString(), trade, extra, false}));
}

bool CSearchCameraFileController::SearchAudioRecordFiles(const ovixzentor::IElement* element, std::time_t begin,
                                                         std::time_t end)
{
    if (!element)
        return false;
    remember(element, begin, end, false);
    return settle(m_audioSearchFile->SearchRecordFiles({element, begin, end}));
}

bool CSearchCameraFileController::SearchLumoRecordFiles(const ovixzentor::IElement* element, std::time_t begin,
                                                        std::time_t end)
{
    return searchLumo(element, begin, end, &ReplayCore::CSearchFileCamera::SearchRecordFiles);
}

bool CSearchCameraFileController::SearchLumoRecordFilesSync(const ovixzentor::IElement* element, std::time_t begin,
                                                            std::time_t end)
{
    return searchLumo(element, begin, end, &ReplayCore::CSearchFileCamera::SearchLumoRecordFilesSync);
}

void CSearchCameraFileController::FreeLumoSession()
{
    if (!m_cameraSearchFile)
        return;
    m_cameraSearchFile->FreeSession();
    m_lumoSession.clear();
}

void CSearchCameraFileController::FreeSyncLumoSession()
{
    if (!m_syncLumoSearchFile)
        return;
    m_syncLumoSearchFile->FreeSession();
    m_syncLumoSession.clear();
}

void CSearchCameraFileController::ClearFilesByTime(std::time_t begin, std::time_t end)
{
    m_cameraSearchFile->ClearFilesByTime(begin, end);
    m_audioSearchFile->ClearFilesByTime(begin, end);
}

void CSearchCameraFileController::SetClearFilesAll()
{
    m_cameraSearchFile->SetClearFilesAll();
    m_audioSearchFile->SetClearFilesAll();
}

uint64_t CSearchCameraFileController::CalculateTotalSizeByTime(bool& complete, std::time_t begin, std::time_t end)
{
    complete = true;
    switch (m_element ? m_element->getElementType() : 0) {
    case ovixzentor::IElement::Camera:
        return m_cameraSearchFile->CalculateTotalSizeByTime(complete, begin, end);
    case ovixzentor::IElement::AudioInput:
        return m_audioSearchFile->CalculateTotalSizeByTime(begin, end);
    default:
        return 0;
    }
}

uint64_t CSearchCameraFileController::CalculateTotalSizeByTime(std::time_t begin, std::time_t end)
{
    bool complete = true;
    return CalculateTotalSizeByTime(complete, begin, end);
}

bool CSearchCameraFileController::HasFileInTimeRange(std::time_t begin, std::time_t end)
{
    std::vector<ReplayCore::CPlaybackFile*> files;
    GetFiles(files);
    return std::any_of(files.begin(), files.end(), [&](const ReplayCore::CPlaybackFile* file) {
        const std::time_t fileBegin = file->GetFileBegTime();
        const std::time_t fileEnd = file->GetFileEndTime();
        const auto within = [&](std::time_t t) { return t >= fileBegin && t <= fileEnd; };
        return within(begin) || within(end) || (begin <= fileBegin && end >= fileEnd);
    });
}

void CSearchCameraFileController::InterruptSearch()
{
    const bool camera = m_cameraSearchFile->InterruptSearch();
    const bool audio = m_audioSearchFile->InterruptSearch();
    dropped(camera);
    dropped(audio);
    // A search that the library ended before it could be dropped, whose end has not come here yet.
    if (!camera && !audio && IsSearching())
        droppedEnded();
}

void CSearchCameraFileController::ClearFiles()
{
    m_cameraSearchFile->ClearFiles();
    m_audioSearchFile->ClearFiles();
}

bool CSearchCameraFileController::GetFiles(std::vector<ReplayCore::CPlaybackFile*>& files)
{
    files.clear();
    if (!m_element) {
        LOG_ERROR("CSearchCameraFileController GetFiles m_pElement return");
        return false;
    }
    if (IsSearching()) {
        LOG_ERROR("CSearchCameraFileController GetFiles IsSearching return");
        return false;
    }
    if (!m_cameraSearchFile) {
        LOG_ERROR("CSearchCameraFileController GetFiles m_pCameraSearchFile return");
        return false;
    }
    if (m_element->getElementType() == ovixzentor::IElement::AudioInput) {
        LOG_INFO("CSearchCameraFileController GetFiles bAudioFilesSearch true return");
        m_audioSearchFile->GetFiles(files);
    } else {
        LOG_INFO("CSearchCameraFileController GetFiles bAudioFilesSearch false return");
        m_cameraSearchFile->GetFiles(files);
    }
    return true;
}

bool CSearchCameraFileController::GetAudioFiles(std::vector<ReplayCore::CPlaybackFile*>& files)
{
    files.clear();
    if (IsSearching() || !m_audioSearchFile)
        return false;
    m_audioSearchFile->GetFiles(files);
    return true;
}

void CSearchCameraFileController::ClearSearch()
{
    InterruptSearch();
    emit SignalAboutToClearSearch();
    ClearFiles();
    setSearching(false);
    m_element = nullptr;
    m_elementName.clear();
    m_elementGuid.clear();
    m_streamType = 0;
    m_begin = -1;
    m_end = -1;
    emit SignalClearSearch();
}

QString CSearchCameraFileController::GetSearchFailedString()
{
    return tr("SearchingTheFileFailed");
}

} // namespace OvixPlayWindow
