// The window's own camera cycle, kept apart from the live view that it drives.
#include "LiveViewController.h"
#include "LiveViewControllerPlugin.h"

#include <OvixGUIToolkit/core/Windows.h>
#include <ScreenModelKit/LocalLogManager.h>
#include <playwindow/controller/Cycle/PreviewCycleWrapper.h>

#include <algorithm>

using ovixzentor::ICamera;
using ScreenModelKit::LogElementType;
using ScreenModelKit::OperationLog;
using ScreenModelKit::OperationSubject;

namespace {

// The group whose cameras cycle names the entries of start, pause and resume.
OperationSubject groupSubject(const ICamera& camera)
{
    // The local name fills both name fields, and the GUID is the group's rather than the camera's,
    // so the entry points at the group.
    const ovixzentor::CameraDeviceData device = camera.getCameraDeviceData();
    return {device.deviceName,     device.deviceCategory, camera.getLocalName(),
            camera.getLocalName(), LogElementType::Group, camera.getGroupGUID()};
}

} // namespace

bool CLiveViewController::StartLiveCycle(const std::vector<std::string>& elementIds,
                                         const std::vector<int>& streamTypes, unsigned cycleTime)
{
    // Ids and stream types are paired by index, so lists of unequal length are refused here,
    // before the running live view is stopped.
    if (!m_pElementSource || elementIds.size() != streamTypes.size())
        return false;
    StopLiveView();

    std::vector<ICamera*> cameras;
    for (const std::string& id : elementIds)
        cameras.push_back(findCamera(id));
    // The wrapper is made at the first start and reused by later ones, so its show callback is set
    // only once.
    if (!m_pCycle) {
        m_pCycle = std::make_unique<OvixPlayWindow::CPreviewCycleWrapper>();
        m_pCycle->SetShowFunction(
            [this](std::size_t, ICamera* camera, int streamType) { showCycleCamera(camera, streamType); });
    }
    // One window takes the cameras in turn, each with the stream chosen for it.
    m_cycleStreamTypes.clear();
    // An id without a camera stays in the list as null, which keeps the indexes aligned: for ids
    // a, b, c with b unknown, c still gets streamTypes[2]. A camera listed twice keeps the later
    // of its stream types.
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        if (cameras[i])
            m_cycleStreamTypes[cameras[i]] = streamTypes[i];
    }
    m_pCycle->Clear();
    // The wrapper receives only the first stream type, or 0 for an empty list; the choice for each
    // camera waits in m_cycleStreamTypes until showCycleCamera reads it.
    if (!m_pCycle->SetParams({OvixGUIToolkit::NativeWindowOf(*m_pVideoWidget)},
                             {streamTypes.empty() ? 0 : streamTypes.front()}, {}, cameras, cycleTime)
        || !m_pCycle->StartCycle()) {
        m_pCycle->Clear();
        return false;
    }
    emit SignalUpdateCycleState(Cycling);
    if (const ICamera* camera = GetCycleCamera())
        ScreenModelKit::CLocalLogManager::Instance()->writeOperationLog(OperationLog::StartCycle,
                                                                        groupSubject(*camera));
    return true;
}

// Runs as the wrapper's show callback. The leaving signal goes out while the previous preview
// still exists, and only then is that preview stopped; a null camera leaves the window without
// one.
void CLiveViewController::showCycleCamera(ICamera* camera, int streamType)
{
    emit SignalCycleCameraLeaving();
    stopPreview();
    if (!camera)
        return;
    // The stored choice wins over the wrapper's type: with 1 stored and 0 passed in, the camera
    // starts with 1.
    const auto chosen = m_cycleStreamTypes.find(camera);
    // A camera that cannot start is shown failing in the window as any other; the cycle goes on.
    if (!startCamera(*camera, chosen != m_cycleStreamTypes.end() ? chosen->second : streamType)) {
        m_preview.fail(tr("LiveViewFailed"));
        return;
    }
    emit SignalCycleCameraShown();
}

void CLiveViewController::StopCycle()
{
    if (!IsStreamCycling())
        return;
    // The camera must be read before the stop, because GetCycleCamera answers null as soon as the
    // cycle no longer runs.
    ICamera* camera = GetCycleCamera();
    m_pCycle->StopCycle();
    m_pCycle->Clear();
    m_cycleStreamTypes.clear();
    emit SignalUpdateCycleState(CycleStopped);
    if (camera)
        ScreenModelKit::CLocalLogManager::Instance()->writeOperationLog(OperationLog::StopCycle,
                                                                        OperationSubject::ofCamera(*camera));
}

bool CLiveViewController::PauseCycle()
{
    if (!IsStreamCycling())
        return false;
    // One call toggles between pause and resume. The state is read before it changes, since it
    // decides the direction as well as the log entry and signal that follow.
    const bool resume = m_pCycle->IsPause();
    const bool done = m_pCycle->Pause(!resume);
    if (const ICamera* camera = GetCycleCamera())
        ScreenModelKit::CLocalLogManager::Instance()->writeOperationLog(
            resume ? OperationLog::ResumeCycle : OperationLog::PauseCycle, groupSubject(*camera));
    emit SignalUpdateCycleState(resume ? Cycling : CyclePaused);
    return done;
}

bool CLiveViewController::StepCycle(bool next)
{
    return IsStreamCycling() && (next ? m_pCycle->NextCycle() : m_pCycle->PrevCycle());
}

bool CLiveViewController::IsStreamCycling() const
{
    // Also serves as the null check for m_pCycle: callers use the wrapper only after this has
    // returned true.
    return m_pCycle && m_pCycle->IsCycle();
}

bool CLiveViewController::IsCyclePaused() const
{
    return IsStreamCycling() && m_pCycle->IsPause();
}

unsigned CLiveViewController::GetCycleTime() const
{
    // Reads 0 until the first start has made the wrapper; a time set before then is dropped, and
    // StartLiveCycle brings its own.
    return m_pCycle ? m_pCycle->GetCycleTime() : 0;
}

void CLiveViewController::SetCycleTime(unsigned cycleTime)
{
    if (m_pCycle)
        m_pCycle->SetCycleTime(cycleTime);
}

std::vector<ICamera*> CLiveViewController::GetCycleCameraQueue() const
{
    // Empty before the first start. Entries may be null, so callers test each one.
    std::vector<ICamera*> cameras;
    if (m_pCycle)
        m_pCycle->GetICameraQue(cameras);
    return cameras;
}

ICamera* CLiveViewController::GetCycleCamera() const
{
    if (!IsStreamCycling())
        return nullptr;
    // Picks the first queued camera that has a group GUID, which need not be the one on screen; it
    // serves to name the cycle in the log.
    for (ICamera* camera : GetCycleCameraQueue()) {
        if (camera && !camera->getGroupGUID().empty())
            return camera;
    }
    return nullptr;
}

bool CLiveViewController::InsertCamera(const std::string& elementId, unsigned position)
{
    if (!IsStreamCycling() || !m_pElementSource)
        return false;
    ICamera* camera = findCamera(elementId);
    // No stream type is stored for the inserted camera, so showCycleCamera uses the wrapper's type
    // unless the map already holds one for it.
    return camera && !camera->getGUID().empty() && m_pCycle->InsertCamera(camera, position);
}

bool CLiveViewController::TemporaryPreview(const std::string& elementId, int streamType)
{
    if (!IsStreamCycling() || !m_pElementSource)
        return false;
    ICamera* camera = findCamera(elementId);
    if (!camera || camera->getGUID().empty())
        return false;
    // Stored first because showCycleCamera prefers the map to the type it is passed; an older
    // choice would otherwise win. The new type also holds for the camera's later turns, until the
    // cycle is stopped or started anew.
    m_cycleStreamTypes[camera] = streamType;
    return m_pCycle->TemporaryPreview(camera, OvixGUIToolkit::NativeWindowOf(*m_pVideoWidget), streamType);
}

bool CLiveViewController::IsInCycleQueue(const std::string& elementId) const
{
    return IsStreamCycling() && m_pElementSource && m_pCycle->IsInICameraQue(findCamera(elementId));
}

// A camera that left the system stops without a log of a stopped live view. The host may have taken it out of the
// element source already, so its preview is matched by the GUID before the camera is looked up.
void CLiveViewController::RemoveCamera(const std::string& elementId)
{
    if (!m_pElementSource || elementId.empty())
        return;
    const ICamera* shown = GetPreviewCamera();
    if (shown && shown->getGUID() == elementId)
        stopPreview();
    const ICamera* camera = findCamera(elementId);
    if (!camera || camera->getGUID().empty() || !IsStreamCycling())
        return;
    m_pCycle->RemoveCamera(camera);
    const std::vector<ICamera*> left = GetCycleCameraQueue();
    // Null entries do not keep a cycle alive: a queue of two nulls ends it just as an empty one
    // does.
    if (std::none_of(left.begin(), left.end(), [](const ICamera* entry) { return entry; }))
        StopCycle();
}
