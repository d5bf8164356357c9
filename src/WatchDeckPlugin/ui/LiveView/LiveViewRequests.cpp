/*
 * Translates requests from the resource tree and the play area into calls on the page's
 * controllers. Cameras and audio inputs are started here, mostly through the controller that is
 * current at that moment; views and groups are looked up and handed on by signal, as opening them
 * is the receiver's work. An element ID may name a camera or an audio input, so the camera lookup
 * comes first and the other follows when it finds nothing.
 */
#include "LiveViewRequests.h"

#include <Bedrock/Error.h>
#include <Bedrock/Logger.h>
#include <OvixGUIToolkit/layout/WidgetLayoutMgr.h>
#include <WatchDeckPlugin/controller/LiveView/MWController.h>
#include <WatchDeckPlugin/controller/LiveView/MainViewController.h>
#include <WatchDeckPlugin/ui/Tree/MVResourceView.h>
#include <ovixzentor/IAudioInput.h>
#include <playwindow/ui/Audio/AudioStreamPlayWnd.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>
#include <viewmodels/MVResourceModel.h>
#include <viewmodels/MainViewGroupModel.h>
#include <viewmodels/MainViewModel.h>

namespace WatchDeckPlugin {

using namespace ScreenModelKit;

namespace {

std::string idOf(const QModelIndex& index, ItemRole::Role role)
{
    return index.data(role).toString().toStdString();
}

} // namespace

CLiveViewRequests::CLiveViewRequests(const PageContext& context, const Widgets& widgets)
    : m_context(context), m_ui(widgets)
{
    const CMVResourceView* tree = widgets.m_pResource;
    connect(tree, &CMVResourceView::SignalDoubleClicked, this, &CLiveViewRequests::onDoubleClicked);
    connect(tree, &CMVResourceView::signalStartLiveView, this, &CLiveViewRequests::onDoubleClicked);
    connect(tree, &CMVResourceView::signalStreamChangedLiveView, this, &CLiveViewRequests::onStreamChangedLiveview);

    const CMWController* area = &context.area;
    connect(area, &CMWController::SignalStartGroupLiveView, this, &CLiveViewRequests::OnStartGroupLiveView);
    connect(area, &CMWController::SignalStartCameraLiveView, this, &CLiveViewRequests::OnStartCameraLiveView);
    connect(area, &CMWController::signalStartViewLiveView, this, &CLiveViewRequests::onStartViewLiveView);
    connect(area, &CMWController::SignalExchangePlayWindow, this, &CLiveViewRequests::OnExangePlayWindow);
    connect(area, &CMWController::SignalUpdatePlayWindowStreamType, this,
            &CLiveViewRequests::OnUpdatePlayWindowStreamType);
}

// For a group, each window's camera is compared by its group's GUID, otherwise by its own. A
// camera shown in two windows is restarted in both, and a window that fails is logged without
// keeping the rest from their turn.
void CLiveViewRequests::onStreamChangedLiveview(const ovixzentor::StrGUID& strGUID, CItemType enumItemType)
{
    // An empty GUID would match a camera whose own or group GUID is empty as well.
    if (strGUID.empty())
        return;
    for (OvixPlayWindow::IPlayWindow* window : m_context.area.GetPlayWindows()) {
        ovixzentor::ICamera* camera = window->GetPreviewCamera();
        if (!camera || strGUID != (enumItemType == CItemType::Group ? camera->getGroupGUID() : camera->getGUID()))
            continue;
        if (!m_context.currentController().StartCameraLiveView(camera, window, false)) {
            const auto error = Bedrock::Error::GetLastError();
            LOG_ERROR("[log2.0]CMainViewMulit::onStreamChangedLiveview::StartCameraLiveView error ErrorCode[%d-%d]",
                      error.module, error.code);
        }
    }
}

void CLiveViewRequests::onDoubleClicked(const QModelIndex& miResIndex)
{
    switch (nodeTypeOf(miResIndex)) {
    case NodeType::CustomViewNode:
        emit viewRequested(miResIndex);
        break;
    case NodeType::GroupNode:
        OnStartGroupLiveView(idOf(miResIndex, ItemRole::GroupIDRole));
        break;
    case NodeType::ElementNode:
        toggleCameraInSelectedWindow(idOf(miResIndex, ItemRole::CameraElementIDRole));
        break;
    default:
        break;
    }
}

// Acts as a toggle: the selected window is stopped if it already plays this very camera or audio
// input, otherwise it starts it and the selection moves on. With window 1 selected and idle,
// asking for camera A plays it there; selecting window 1 and asking for A again stops it.
void CLiveViewRequests::toggleCameraInSelectedWindow(const std::string& idCamera)
{
    ovixzentor::ICamera* camera = m_context.GetCameraByID(idCamera);
    CStreamPlayWindow* window = StreamPlayWindowOf(m_context.area.GetSelectedPlayWindow());
    if (!window)
        return;
    if (ovixzentor::IAudioInput* input = camera ? nullptr : m_context.GetAudioInputByID(idCamera)) {
        if (window->GetAudioStreamPlayWnd()->GetAudioInput() == input) {
            m_context.currentController().StopPlayWindow(window);
            return;
        }
        m_context.currentController().StartAudioPreview(input, window);
        SelectNextIdleWindow();
        return;
    }
    if (!camera)
        return;

    if (window->GetPreviewCamera() == camera) {
        m_context.currentController().StopPlayWindow(window);
        return;
    }
    m_context.currentController().StartCameraLiveView(camera, window, false);
    SelectNextIdleWindow();
}

// Searches the current division from its first window, not from the selected one, so earlier gaps
// fill first: with windows 1 and 3 busy and 2 and 4 idle, 2 is selected. If none is idle, the
// selection stays.
void CLiveViewRequests::SelectNextIdleWindow()
{
    CMWController& area = m_context.area;
    // The idle windows lie behind a maximised one, where the next camera would play unseen.
    if (area.GetLayoutMgr()->GetMaxState())
        return;
    for (OvixPlayWindow::IPlayWindow* window : area.GetPlayWindowsForSplit(area.GetSplitType())) {
        if (!window->IsPreviewing() && !window->IsAudioPreview()) {
            area.SelectPlayWindow(window);
            return;
        }
    }
}

// The signal goes out even when the lookup finds no group, so receivers must accept null.
void CLiveViewRequests::OnStartGroupLiveView(const std::string& idGroup)
{
    if (const CMainViewGroupModel* groups = m_context.groupModel(); groups && !idGroup.empty())
        emit groupRequested(groups->FindAreaByAreaID(idGroup));
}

// The window is given by its index, so the selection neither matters nor moves, and a camera
// already playing there is not toggled off.
void CLiveViewRequests::OnStartCameraLiveView(const std::string& idCamera, int iPlayWindowIndex)
{
    ovixzentor::ICamera* camera = m_context.GetCameraByID(idCamera);
    OvixPlayWindow::IPlayWindow* window = m_context.area.GetPlayWindowByIndex(iPlayWindowIndex);
    if (!window)
        return;
    if (camera)
        m_context.currentController().StartCameraLiveView(camera, window, false);
    else if (ovixzentor::IAudioInput* input = m_context.GetAudioInputByID(idCamera))
        m_context.currentController().StartAudioPreview(input, window);
}

// An index of the views model means nothing to the tree, whose model joins several sources, so it
// is mapped to a tree row first. If that fails, nothing is requested.
void CLiveViewRequests::onStartViewLiveView(const std::string& idView)
{
    const CMainViewModel* views = m_context.viewsModel();
    QModelIndex row;
    if (views
        && m_context.resources.MapFromSourceIndex(row, views->FindIndexByGUID(idView), CMVResourceModel::ViewsSource))
        emit viewRequested(row);
}

void CLiveViewRequests::OnExangePlayWindow(int iPlayWindowFrom, int iPlayWindowTo)
{
    m_context.currentController().ExchangePlayWindow(iPlayWindowFrom, iPlayWindowTo);
}

// Both controllers are told, whichever tab is current.
void CLiveViewRequests::OnUpdatePlayWindowStreamType(int iPlayWindowIndex, bool bHide)
{
    OvixPlayWindow::IPlayWindow* window = m_context.area.GetPlayWindowByIndex(iPlayWindowIndex);
    m_context.cycleController.SwitchStreamType(window, bHide);
    m_context.resourceController.SwitchStreamType(window, bHide);
}

} // namespace WatchDeckPlugin
