/*
 * Runs the tag search over a camera's record files and passes changes of single tags to the same
 * searcher, telling the operator the outcome of each change and then emitting a signal for the
 * views. SearchLabelFiles sets m_camera and ClearSearch sets it back to null; while it is null,
 * adding, renaming and deleting are turned away without a notice.
 */
#include "SearchLabelFileController.h"

#include "ParentWindow.h"

#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ovixzentor/ICamera.h>

namespace OvixPlayWindow {

CSearchLabelFileController::CSearchLabelFileController(QObject* parent)
    : CAbstractSearchFileController(parent), m_labelSearchFile(std::make_unique<ReplayCore::CSearchLabelFile>())
{
    // Qt has to know std::string by name to carry it through a queued connection, as
    // SignalModifyLabelName needs when its receiver lives in another thread.
    qRegisterMetaType<std::string>("std::string");
    m_labelSearchFile->RegisterObserver(this);
}

CSearchLabelFileController::~CSearchLabelFileController()
{
    m_labelSearchFile->InterruptSearch();
    emit SignalAboutToClearSearch();
    m_labelSearchFile->ClearFiles();
    m_camera = nullptr;
    emit SignalClearSearch();
    m_labelSearchFile->AsyncUnregisterObserver(this);
}

bool CSearchLabelFileController::SearchLabelFiles(const ovixzentor::ICamera* camera,
                                                  std::vector<ReplayCore::CPlaybackFile*> files,
                                                  const std::string& text)
{
    if (files.empty())
        return false;
    ClearSearch();
    // This has to follow ClearSearch, which sets m_camera to null. It stays set when the search is
    // refused, so tellFailed can name the camera.
    m_camera = camera;
    setSearching(m_labelSearchFile->SearchLabelFiles(camera, std::move(files), text));
    if (!IsSearching()) {
        tellFailed(GetSearchFailedString());
        emitRefusedStart();
    }
    return IsSearching();
}

unsigned int CSearchLabelFileController::InsertLabelFile(std::time_t time, int streamHandle, std::string name)
{
    if (!m_camera)
        return kNoIndex;
    // Only the low half of the library's answer holds the place.
    const auto index = static_cast<unsigned int>(m_labelSearchFile->InsertLabelFile(time, streamHandle, name));
    if (index == kNoIndex) {
        tellFailed(tr("AddingTagFailed"));
        return kNoIndex;
    }
    tellDone(QT_TR_NOOP("TagAdded"));
    emit SignalInsertLabelFile(index);
    return index;
}

bool CSearchLabelFileController::ModifyLabelFile(unsigned int index, const std::string& name)
{
    if (!m_camera)
        return false;
    if (!m_labelSearchFile->ModifyLabelFile(index, name)) {
        tellFailed(tr("ModifyingTagFailed"));
        return false;
    }
    tellDone(QT_TR_NOOP("TagModified"));
    emit SignalModifyLabelName(index, name);
    return true;
}

bool CSearchLabelFileController::DeleteLabelFile(unsigned int index)
{
    if (!m_camera)
        return false;
    if (!m_labelSearchFile->DeleteLabelFiles(index)) {
        tellFailed(tr("FailedToDeleteTag"));
        return false;
    }
    tellDone(QT_TR_NOOP("TagDeleted"));
    emit SignalDeleteLabelFile(index);
    return true;
}

void CSearchLabelFileController::InterruptSearch()
{
    m_labelSearchFile->InterruptSearch();
}

void CSearchLabelFileController::ClearFiles()
{
    m_labelSearchFile->ClearFiles();
}

bool CSearchLabelFileController::GetFiles(std::vector<ReplayCore::CPlaybackFile*>& files)
{
    // Emptied before the check, so a call during a search returns false and leaves no pointers
    // from an earlier result in the caller's list.
    files.clear();
    if (IsSearching())
        return false;
    return m_labelSearchFile->GetFiles(files);
}

void CSearchLabelFileController::ClearSearch()
{
    InterruptSearch();
    // Directly connected receivers hear this signal while the files are still there, and
    // SignalClearSearch once they are cleared and m_camera is null.
    emit SignalAboutToClearSearch();
    ClearFiles();
    m_camera = nullptr;
    emit SignalClearSearch();
}

QString CSearchLabelFileController::GetSearchFailedString()
{
    return tr("SearchingTagFilesFailed");
}

// Callers pass the key marked with QT_TR_NOOP, and tr translates it here at run time. m_camera is
// dereferenced without a check, so a caller must first have returned on null, as the three tag
// changes do.
void CSearchLabelFileController::tellDone(const char* text)
{
    const QString name = QString::fromStdString(m_camera->getName());
    ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
        name + " " + tr(text), ParentWindowOf(parent()), ScreenModelKit::NoticeSubject::ofCamera(*m_camera));
}

void CSearchLabelFileController::tellFailed(const QString& headline)
{
    showFailure(ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfo(),
                m_camera ? ScreenModelKit::NoticeSubject::ofCamera(*m_camera) : ScreenModelKit::NoticeSubject(),
                headline);
}

} // namespace OvixPlayWindow
