#include "MWLiveViewController.h"

#include "MWController.h"

#include <WatchDeckPlugin/controller/Cycle/PageCameraCycle.h>

#include <Bedrock/Logger.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/PermissionManager.h>
#include <ovixzentor/IAudioInput.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/Window/PlayWindow.h>

#include <algorithm>

namespace WatchDeckPlugin {

using OvixPlayWindow::IPlayWindow;
using ovixzentor::ICamera;
using ovixzentor::IElement;
using ovixzentor::Channel::SkippedChannel;
using ScreenModelKit::Refusal;

namespace {

enum class Verdict { Allowed, Denied, Skipped };

bool hasGuid(const IElement* element)
{
    return element && !element->getGUID().empty();
}

bool mayView(const IElement& element, QWidget* page, Refusal refusal)
{
    return ScreenModelKit::CPermissionManager::Instance()->verityResPermission(ScreenModelKit::Right::LiveView,
                                                                               element.getGUID(), page, refusal);
}

Verdict silentVerdict(const ICamera& camera, QWidget* page)
{
    return mayView(camera, page, Refusal::Silent) ? Verdict::Allowed : Verdict::Denied;
}

template <class Element>
void take(Permitted<Element>& result, Element* element, Verdict verdict, CMWLiveViewController::Gaps gaps)
{
    result.anyAllowed |= verdict == Verdict::Allowed;
    result.anyDenied |= verdict == Verdict::Denied;
    if (verdict == Verdict::Allowed)
        result.elements.push_back(element);
    else if (gaps == CMWLiveViewController::Gaps::Keep)
        result.elements.push_back(nullptr);
}

} // namespace

CMWLiveViewController::CMWLiveViewController(CMWController* area, QWidget* page)
    : m_pArea(area), m_pPage(page), m_pPageCycle(std::make_unique<CPageCameraCycle>(area))
{
    connect(m_pPageCycle.get(), &CPageCameraCycle::SignalUpdateCycleState, this,
            &CMWLiveViewController::SignalUpdateCycleState);
}

CMWLiveViewController::~CMWLiveViewController()
{
    StopAll();
}

bool CMWLiveViewController::StartCamerasCycle(const CameraList& cameras, unsigned cycleTime)
{
    StopSingleWndCycles();
    return m_pPageCycle->Start(cameras, cycleTime);
}

bool CMWLiveViewController::IsCycling() const
{
    if (m_pPageCycle->IsCycling())
        return true;
    const auto windows = m_pArea->GetPlayWindows();
    return std::any_of(windows.begin(), windows.end(), [](const IPlayWindow* w) { return w->IsStreamCycling(); });
}

bool CMWLiveViewController::IsSingleWndCycling() const
{
    return !m_pPageCycle->IsCycling() && IsCycling();
}

void CMWLiveViewController::StopSingleWndCycles()
{
    for (IPlayWindow* window : m_pArea->GetPlayWindows()) {
        if (window->IsStreamCycling())
            window->StopPreviewCycle();
    }
}

bool CMWLiveViewController::StartCameraLiveView(ICamera* camera, IPlayWindow* window, bool recover)
{
    if (!m_pArea->IsPlayWindowInList(window) || !hasGuid(camera) || !mayView(*camera, m_pPage, Refusal::Shown))
        return false;

    if (camera->getCameraDeviceData().deviceCategory == ovixzentor::Device::TranscodeOnlyDevice) {
        ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("TheThird-partyEncodingDeviceOnlySupportsTranscodedStream"), m_pPage);
        return false;
    }

    const int streamType = m_pArea->GetStreamType(window, camera);
    if (recover)
        LOG_INFO("Recover live view with stream type [%d].", streamType);
    // A camera put into a window that cycles on its own takes one turn there, and the cycle goes on.
    if (window->IsStreamCycling() && !m_pPageCycle->IsCycling())
        return window->TemporaryCyclePreview(camera->getGUID(), streamType);
    const bool started = window->StartLiveView(camera->getGUID(), streamType, false);
    // A maximised window keeps the size of the only window of a page.
    const bool maximized = m_pArea->GetLayoutMgr()->Maximized(window->GetWidget());
    window->SetWndNum(maximized ? 1 : m_pArea->GetWndCountByType(m_pArea->GetSplitType()));
    return started;
}

bool CMWLiveViewController::StartAudioInputLiveView(ovixzentor::IAudioInput* audioInput, IPlayWindow* window)
{
    if (!m_pArea->IsPlayWindowInList(window) || !hasGuid(audioInput) || !mayView(*audioInput, m_pPage, Refusal::Shown))
        return false;
    if (IsWindowCycling(window)) {
        ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Ovix-Zentor_Client.7031d09614f7405eadef855a1a2b61a6.msg"), m_pPage);
        return false;
    }
    const bool started = window->StartAudioPreview(audioInput);
    // As for a camera: until it is told, a window shows no toolbar, and the input's commands are all there.
    const bool maximized = m_pArea->GetLayoutMgr()->Maximized(window->GetWidget());
    window->SetWndNum(maximized ? 1 : m_pArea->GetWndCountByType(m_pArea->GetSplitType()));
    return started;
}

bool CMWLiveViewController::IsWindowCycling(IPlayWindow* window) const
{
    return window && m_pArea->IsPlayWindowInList(window) && (m_pPageCycle->IsCycling() || window->IsStreamCycling());
}

bool CMWLiveViewController::StartCamerasLiveView(const CameraList& cameras)
{
    const CMWController::PlayWindows windows = m_pArea->GetPlayWindowsForSplit(m_pArea->GetSplitType());
    const int count = std::min(windows.size(), int(cameras.size()));

    bool started = !windows.isEmpty();
    for (int i = 0; i < count; ++i) {
        const ICamera* camera = cameras[i];
        if (!hasGuid(camera))
            continue;
        started &= windows[i]->StartLiveView(camera->getGUID(), m_pArea->GetStreamType(windows[i], camera), false);
        windows[i]->SetWndNum(windows.size());
    }
    return started;
}

bool CMWLiveViewController::StartElementsLiveView(const ElementList& elements)
{
    CameraList cameras;
    std::vector<ovixzentor::IAudioInput*> audioInputs;
    for (IElement* element : elements) {
        if (auto* camera = dynamic_cast<ICamera*>(element); hasGuid(camera))
            cameras.push_back(camera);
        else if (auto* input = dynamic_cast<ovixzentor::IAudioInput*>(element); hasGuid(input))
            audioInputs.push_back(input);
    }
    bool started = StartCamerasLiveView(cameras);
    const CMWController::PlayWindows windows = m_pArea->GetPlayWindowsForSplit(m_pArea->GetSplitType());
    int next = std::min(windows.size(), int(cameras.size()));
    for (ovixzentor::IAudioInput* input : audioInputs) {
        if (next >= windows.size())
            break;
        started &= windows[next]->StartAudioPreview(input);
        windows[next++]->SetWndNum(windows.size());
    }
    return started;
}

bool CMWLiveViewController::ExchangePlayWindow(IPlayWindow* first, IPlayWindow* second)
{
    if (!first || !second)
        return false;

    struct Shown {
        ICamera* camera;
        bool recording;
        ovixzentor::IAudioInput* audioInput;
        bool audioRecording;
    };
    const auto shownIn = [](IPlayWindow* window) {
        return Shown{window->IsPreviewing() ? window->GetPreviewCamera() : nullptr, window->IsRecording(),
                     window->GetAudioInput(), window->IsAudioRecord()};
    };
    const struct {
        IPlayWindow* target;
        Shown shown;
    } moves[] = {{first, shownIn(second)}, {second, shownIn(first)}};
    first->StopLiveView();
    second->StopLiveView();

    bool restarted = true;
    for (const auto& [target, shown] : moves) {
        if (hasGuid(shown.camera)) {
            if (!StartCameraLiveView(shown.camera, target, false))
                restarted = false;
            else if (shown.recording)
                target->StartRecord();
        } else if (hasGuid(shown.audioInput)) {
            if (!StartAudioInputLiveView(shown.audioInput, target))
                restarted = false;
            else if (shown.audioRecording)
                target->SwitchAudioRecord();
        }
    }

    // The page has to hear what the selected window shows now.
    if (IPlayWindow* selected = m_pArea->GetSelectedPlayWindow(); selected == first || selected == second)
        m_pArea->SelectPlayWindow(selected);
    return restarted;
}

Permitted<ICamera> CMWLiveViewController::FilterPermittedCameras(const CameraList& cameras, Gaps gaps) const
{
    Permitted<ICamera> result;
    for (ICamera* camera : cameras) {
        const bool usable = hasGuid(camera) && camera->getResourceRecord().iKind != SkippedChannel;
        take(result, camera, usable ? silentVerdict(*camera, m_pPage) : Verdict::Skipped, gaps);
    }
    return result;
}

Permitted<IElement> CMWLiveViewController::FilterPermittedElements(const ElementList& elements, Gaps gaps) const
{
    Permitted<IElement> result;
    for (IElement* element : elements) {
        if (!element)
            continue;
        if (element->getElementType() == IElement::Camera) {
            const auto* camera = dynamic_cast<const ICamera*>(element);
            const bool usable = hasGuid(camera) && camera->getCameraChannelData().channelKind != SkippedChannel;
            take(result, element, usable ? silentVerdict(*camera, m_pPage) : Verdict::Skipped, gaps);
        } else if (element->getElementType() == IElement::AudioInput) {
            take(result, element, hasGuid(element) ? Verdict::Allowed : Verdict::Skipped, gaps);
        }
    }
    return result;
}

bool CMWLiveViewController::UpdateStreamType(IPlayWindow* window, bool hidden)
{
    if (!window)
        return false;
    window->SetStreamType(m_pArea->GetStreamType(window), hidden);
    return true;
}

void CMWLiveViewController::StopPlayWindow(IPlayWindow* window)
{
    if (!window)
        return;
    window->StopLiveView();
    window->ClearAllBuffer();
}

void CMWLiveViewController::StopAll()
{
    m_pPageCycle->Stop();
    for (IPlayWindow* window : m_pArea->GetPlayWindows())
        StopPlayWindow(window);
    m_pArea->SetPlayWindowsUpdatesEnabled(true);
}

void CMWLiveViewController::FixTimeSliders()
{
    for (IPlayWindow* window : m_pArea->GetPlayWindows()) {
        if (window)
            window->SetTimeSliderFixed();
    }
}

bool CMWLiveViewController::IsWorking() const
{
    return m_pArea->GetUsedWindowCount() > 0;
}

void CMWLiveViewController::RemoveCamera(const ICamera* camera)
{
    if (!hasGuid(camera))
        return;
    m_pPageCycle->RemoveCamera(camera);
    for (IPlayWindow* window : m_pArea->GetPlayWindows())
        window->RemoveCamera(camera->getGUID());
}

void CMWLiveViewController::RemoveAudioInput(const std::string& audioInputGuid)
{
    if (audioInputGuid.empty())
        return;
    for (IPlayWindow* window : m_pArea->GetPlayWindows())
        window->RemoveAudioInput(audioInputGuid);
}

bool CMWLiveViewController::StartTemperatureData(ICamera* camera)
{
    auto receiver = std::make_unique<CTemperatureRealData>();
    if (!camera || !receiver->StartCallBack(camera))
        return false;
    m_temperatureReceivers.push_back(std::move(receiver));
    return true;
}

bool CMWLiveViewController::StopTemperatureData()
{
    // A receiver closes its link as it goes.
    return !std::exchange(m_temperatureReceivers, {}).empty();
}

} // namespace WatchDeckPlugin
