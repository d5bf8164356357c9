/*
 * Runs an instant playback, either from a record search or from files handed in. When a search
 * reports success, OnSearchFileSucc binds its records, has their tags searched and plays from the
 * time kept in m_tmStart. Files handed in skip the search and are bound and started within the
 * call. Both ways stop a running playback and clear the last results before they go on.
 * GetPlaybackFiles hides the difference from its callers: m_ownFiles wins over the search whenever
 * it is not empty.
 */
#include "InstantPlaybackController.h"

#include <ovixzentor/ICamera.h>

namespace OvixPlayWindow {
namespace {

/// Devices whose records are bound without a playback starting at once.
constexpr int kBindOnlyCategory = ovixzentor::Device::RestrictedDevice;
constexpr int kBindOnlyProtocol = 7;

} // namespace

CInstantPlaybackController::CInstantPlaybackController(IPlaybackMenu* menu, QObject* parent)
    : CBaseCameraWithSearchController(parent, false)
{
    // Both searches are children of this controller, so Qt deletes them with it. The base class
    // holds them by QPointer, and each use tests for null.
    auto* search = new CSearchCameraFileController(this);
    SetSearchController(search);
    connect(search, &CSearchCameraFileController::SignalSearchFileFailed, this,
            &CInstantPlaybackController::SignalSearchCameraFileFailed);
    // An interrupted search counts as a failed one, so listeners need only one signal for both.
    connect(search, &CSearchCameraFileController::SignalSearchFileInterrupt, this,
            &CInstantPlaybackController::SignalSearchCameraFileFailed);
    connect(search, &CSearchCameraFileController::SignalSearchFileSucc, this,
            &CInstantPlaybackController::OnSearchFileSucc);
    connect(search, &CSearchCameraFileController::SignalLumoPlay, this, &CInstantPlaybackController::OnCameraLumoPlay);
    // The tags of the records being played, so that the surface's tag entries can add, rename and find them.
    SetAuxSearchController(new CSearchLabelFileController(this));
    SetPlaybackMenu(menu);
}

CInstantPlaybackController::~CInstantPlaybackController()
{
    // Before anything of this object goes: the reports of the stop below are for no one.
    StopObserving();
    // Called from a destructor, the virtual Clear resolves to the one of this class. The searches
    // are still alive here, since QObject deletes its children later, in its own destructor.
    StopInstantPlayback();
    // The files are the caller's; the player has its own copies.
    m_ownFiles.clear();
}

bool CInstantPlaybackController::StartInstantPlayback(QWidget* widget, const ovixzentor::IElement* element,
                                                      std::time_t begin, std::time_t end, std::time_t start)
{
    // Files left from an earlier StartInstantPlaybackByFiles would hide the ones that this search
    // finds.
    m_ownFiles.clear();
    // Set before the search starts, because OnSearchFileSucc reads it.
    m_tmStart = start;
    SetPlayWnd(widget);
    return SearchAndPlay(element, begin, end);
}

bool CInstantPlaybackController::SearchAndPlay(const ovixzentor::IElement* element, std::time_t begin, std::time_t end)
{
    if (IsPlaybacking())
        StopPlayback();
    Clear();
    if (CSearchCameraFileController* search = GetSearchController())
        return search->SearchRecordFilesByDay(element, begin, end, false);
    // Without a search object no report would ever come, so the failure is signalled here as well
    // as returned.
    emit SignalSearchCameraFileFailed();
    return false;
}

void CInstantPlaybackController::OnSearchFileSucc()
{
    std::vector<ReplayCore::CPlaybackFile*> files;
    GetPlaybackFiles(files);
    CSearchCameraFileController* search = GetSearchController();
    if (search) {
        const ovixzentor::IElement* element = search->GetElement();
        if (!element || element->getElementType() != ovixzentor::IElement::Camera)
            return;
        if (SetPlaybackParams(element, files, false, true))
            searchTags(static_cast<const ovixzentor::ICamera*>(element), files);
        else
            emit SignalSignalStartPlaybackFailed();
    }
    emit SignalSearchFileSucc();
    if (search)
        setLumoSession(search->GetLumoSession());
    // A slot has no caller to return false to, so a refused start is told by a signal.
    if (!StartSequencePlayback(m_tmStart, true))
        emit SignalSignalStartPlaybackFailed();
}

bool CInstantPlaybackController::StartInstantPlaybackByFiles(QWidget* widget, const ovixzentor::IElement* element,
                                                             const std::vector<ReplayCore::CPlaybackFile*>& files,
                                                             std::time_t start)
{
    if (IsPlaybacking())
        StopPlayback();
    Clear();
    m_tmStart = start;
    SetPlayWnd(widget);
    // Copies the pointers and not the files, so the caller must keep the files alive for as long
    // as GetPlaybackFiles may hand them out.
    m_ownFiles = files;
    if (!element || !SetPlaybackParams(element, files, false, true))
        return false;
    // An audio input's records have no tags.
    if (element->getElementType() == ovixzentor::IElement::Camera)
        searchTags(static_cast<const ovixzentor::ICamera*>(element), files);
    const ovixzentor::CameraDeviceData device = element->getDeviceParam();
    // Either match is enough. The files of such a device are bound and reported as found, and the
    // result is true, but no playback is started here.
    const bool bindOnly = device.deviceCategory == kBindOnlyCategory || device.registerProtocol == kBindOnlyProtocol;
    if (!bindOnly && !StartSequencePlayback(start, true))
        return false;
    emit SignalSearchFileSucc();
    return true;
}

// Leaves m_ownFiles and m_tmStart alone, so files handed in outlast a clear.
void CInstantPlaybackController::Clear()
{
    if (CSearchCameraFileController* search = GetSearchController())
        search->ClearSearch();
    if (CSearchLabelFileController* tags = GetAuxSearchController())
        tags->ClearSearch();
    CBaseCameraWithSearchController::Clear();
}

void CInstantPlaybackController::searchTags(const ovixzentor::ICamera* camera,
                                            const std::vector<ReplayCore::CPlaybackFile*>& files)
{
    // Every tag of the bound records; a tag search that cannot start tells the operator itself.
    if (CSearchLabelFileController* tags = GetAuxSearchController())
        tags->SearchLabelFiles(camera, files, {});
}

void CInstantPlaybackController::StopInstantPlayback()
{
    StopPlayback();
    Clear();
    if (!GetLumoSession().empty()) {
        if (CSearchCameraFileController* search = GetSearchController())
            search->FreeLumoSession();
        // Forgetting the session after it is freed keeps a second stop, such as the one in the
        // destructor, from freeing it again.
        setLumoSession({});
    }
}

void CInstantPlaybackController::GetPlaybackFiles(std::vector<ReplayCore::CPlaybackFile*>& files)
{
    if (!m_ownFiles.empty()) {
        files = m_ownFiles;
        return;
    }
    if (CSearchCameraFileController* search = GetSearchController())
        search->GetFiles(files);
}

void CInstantPlaybackController::GetFilesTimeRange(std::time_t& begin, std::time_t& end)
{
    std::vector<ReplayCore::CPlaybackFile*> files;
    GetPlaybackFiles(files);
    if (files.empty())
        return;
    // Only the first and the last file are read, so the list has to be in time order for the range
    // to be right.
    begin = files.front()->GetFileBegTime();
    end = files.back()->GetFileEndTime();
}

void CInstantPlaybackController::OnCameraLumoPlay(int iType, int iErrorModule, int iErrorCode)
{
    LumoPlayCallback(iType, iErrorModule, iErrorCode);
}

} // namespace OvixPlayWindow
