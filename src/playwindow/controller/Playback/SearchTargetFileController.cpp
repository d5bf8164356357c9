/*
 * Passes a target search to the library's searcher and keeps no copy of the results: both getters
 * read them from the searcher at each call, so what they return depends on the last search or
 * clear.
 */
#include "SearchTargetFileController.h"

namespace OvixPlayWindow {

CSearchTargetFileController::CSearchTargetFileController(QObject* parent)
    : CAbstractSearchFileController(parent), m_targetSearchFile(std::make_unique<ReplayCore::CSearchFileTarget>())
{
    m_targetSearchFile->RegisterObserver(this);
}

CSearchTargetFileController::~CSearchTargetFileController()
{
    m_targetSearchFile->AsyncUnregisterObserver(this);
}

bool CSearchTargetFileController::SearchRecordFilesTarget(const ReplayCore::SearchTargetRecordFilesParam& param)
{
    // Raised before the library call, so that code run from within the call sees a search in
    // progress; the call's answer then replaces the value.
    setSearching(true);
    setSearching(m_targetSearchFile->SearchRecordFilesTarget(param));
    if (!IsSearching()) {
        // A refused search emits the start as well, so a receiver that pairs a start with an end
        // gets both.
        emit SignalSearchFileStart();
        emit SignalSearchFileFailed();
    }
    return IsSearching();
}

std::vector<ReplayCore::CPlaybackFile*> CSearchTargetFileController::GetSearchTargetFiles() const
{
    return m_targetSearchFile->GetSearchTargetFiles();
}

std::vector<ReplayCore::SearchFilesTargetCond> CSearchTargetFileController::GetSearchFiles() const
{
    return m_targetSearchFile->GetSearchFiles();
}

void CSearchTargetFileController::InterruptSearch()
{
    m_targetSearchFile->InterruptSearch();
}

void CSearchTargetFileController::ClearFiles()
{
    m_targetSearchFile->ClearFiles();
}

void CSearchTargetFileController::ClearSearch()
{
    InterruptSearch();
    emit SignalAboutToClearSearch();
    ClearFiles();
    emit SignalClearSearch();
}

QString CSearchTargetFileController::GetSearchFailedString()
{
    return tr("SearchingTheFileFailed");
}

} // namespace OvixPlayWindow
