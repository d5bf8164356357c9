#include "CameraWindowCore.h"

#include <playwindow/ui/Alarm/CameraStateDisplay.h>
#include <playwindow/ui/Alarm/CameraStateParentBar.h>
#include <playwindow/ui/Alarm/DeviceRecordingMark.h>
#include <playwindow/ui/Audio/AudioOnlyPresenter.h>
#include <playwindow/ui/Audio/AudioStreamPlayWnd.h>
#include <playwindow/ui/Device/WindowDoors.h>
#include <playwindow/ui/Fisheye/FisheyeExpansion.h>
#include <playwindow/ui/LiveView/LiveViewActionStates.h>
#include <playwindow/ui/LiveView/LiveViewCommands.h>
#include <playwindow/ui/LiveView/LiveViewPresenter.h>
#include <playwindow/ui/LiveView/PanoramicView.h>
#include <playwindow/ui/LiveView/PictureMarks.h>
#include <playwindow/ui/LiveView/StreamKeyConfigWindow.h>
#include <playwindow/ui/LiveView/StreamPlayStateBar.h>
#include <playwindow/ui/LiveView/WindowThermometry.h>
#include <playwindow/ui/PTZ/WindowPtz.h>
#include <playwindow/ui/Playback/InstantPlaybackPresenter.h>
#include <playwindow/ui/Playback/StreamPlayStateBarSupportTimeSlider.h>
#include <playwindow/ui/Snapshot/SnapshotDialogs.h>
#include <playwindow/ui/Toolbar/PlayWindowToolBarDock.h>
#include <playwindow/ui/WindowParts/PlayWindowDrag.h>
#include <playwindow/ui/WindowParts/PlayWindowSurface.h>
#include <playwindow/ui/WindowParts/PointerTools.h>

#include <LiveCore/PreviewICamera.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/IVideoSystemConfig.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/logical/PlayWindowContext.h>

#include <QDropEvent>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>

using OvixPlayWindow::CLiveViewEvent;

// These go before the window's child widgets, so the stream has stopped by the time its widget is deleted.
struct CCameraWindowCore::Parts {
    Parts(QWidget& window, CLiveViewControllerPlugin* elementSource)
        : surface(window), drag(window), cameraStates(window, surface), menu(&window),
          controller(&window, surface.VideoWidget(), elementSource), actionStates(menu, controller),
          snapshots(window, controller), liveView(window, surface, cameraStates, menu, controller, elementSource),
          marks(menu, controller.GetPreview()), commands(menu, controller, marks), pointer(drag),
          toolBarDock(window, surface, menu, controller), panoramic(window, menu, controller, drag),
          ptz(window, *surface.VideoWidget(), menu, controller, pointer, panoramic),
          deviceRecording(cameraStates, controller),
          thermometry(window, *surface.VideoWidget(), menu, controller, ptz.OnScreen()),
          fisheye(window, surface, menu, controller, toolBarDock),
          audioOnly(window, surface, menu, toolBarDock, elementSource),
          doors(window, menu, controller, toolBarDock, fisheye)
    {
    }

    CPlayWindowSurface surface;
    CPlayWindowDrag drag;
    CCameraStateDisplay cameraStates;
    CLiveViewMenuMgr menu;
    CLiveViewController controller;
    OvixPlayWindow::CLiveViewActionStates actionStates;
    OvixPlayWindow::CSnapshotDialogs snapshots;
    CLiveViewPresenter liveView;
    CPictureMarks marks;
    CLiveViewCommands commands;
    CPointerRouter pointer;
    CPlayWindowToolBarDock toolBarDock;
    CPanoramicView panoramic;
    CWindowPtz ptz;
    CDeviceRecordingMark deviceRecording;
    CWindowThermometry thermometry;
    CFisheyeExpansion fisheye;
    CAudioOnlyPresenter audioOnly;
    OvixPlayWindow::CWindowDoors doors;
};

namespace {

// A press selects the window.
class CSelectsOnPress : public CPointerHandler {
public:
    explicit CSelectsOnPress(CCameraWindowCore& core) : m_core(core) {}

    void OnPointerPress(const QMouseEvent& /*event*/, const PointerInput& /*input*/) override
    {
        m_core.SetSelected(true);
    }

private:
    CCameraWindowCore& m_core;
};

} // namespace

CCameraWindowCore::CCameraWindowCore(QWidget& window,
                                     const QList<LiveViewActionTypes::LiveViewActionType>& liveViewActions,
                                     CLiveViewControllerPlugin* elementSource, int clientType, bool instantPlayback)
    : m_window(window),
      m_pParts(std::make_unique<Parts>(window, elementSource)), m_presenters{&m_pParts->liveView, &m_pParts->audioOnly},
      m_pSwitchedOn(&m_pParts->liveView), m_pSelectsOnPress(std::make_unique<CSelectsOnPress>(*this)),
      m_pPointerHandlers(std::make_unique<CPointerHandlers>(
          // The door link is read before the press selects the window, and over the panoramic view the press then
          // turns the view and ends the drag that the router began. The PTZ side learns where a release is before
          // the router hands it on.
          CPointerHandlers::Order{
              {&m_pParts->doors, m_pSelectsOnPress.get(), &m_pParts->thermometry, &m_pParts->pointer,
               &m_pParts->panoramic},
              {&m_pParts->pointer, &m_pParts->panoramic},
              {&m_pParts->ptz, &m_pParts->pointer, &m_pParts->thermometry, &m_pParts->panoramic},
              {&m_pParts->ptz, &m_pParts->panoramic},
              {&m_pParts->panoramic},
          },
          [this](const QPoint& windowPosition) {
              return PointerInput{Mode(), inPicture(windowPosition), m_pParts->surface.VideoWidget()->size()};
          }))
{
    m_pParts->menu.SetClientType(clientType);
    m_pParts->menu.CreateMenu(CLiveViewCommands::Offered(liveViewActions, instantPlayback));
    if (instantPlayback) {
        m_pInstantPlayback =
            std::make_unique<CInstantPlaybackPresenter>(window, m_pParts->surface, m_pParts->menu, m_pParts->controller,
                                                        m_pParts->liveView, m_pParts->toolBarDock, elementSource);
        m_presenters.push_back(m_pInstantPlayback.get());
    }
    connectParts();
}

// The playback goes first, for it lies over the live view. The controller stops a running round as it goes, after
// the presenters that its signals would reach here.
CCameraWindowCore::~CCameraWindowCore()
{
    disconnect(&m_pParts->controller, nullptr, this, nullptr);
    m_pInstantPlayback.reset();
}

CPlayWindowSurface& CCameraWindowCore::Surface() const
{
    return m_pParts->surface;
}

CPlayWindowDrag& CCameraWindowCore::Drag() const
{
    return m_pParts->drag;
}

CCameraStateDisplay& CCameraWindowCore::CameraStates() const
{
    return m_pParts->cameraStates;
}

CLiveViewMenuMgr& CCameraWindowCore::Menu() const
{
    return m_pParts->menu;
}

CLiveViewController& CCameraWindowCore::Controller() const
{
    return m_pParts->controller;
}

CLiveViewPresenter& CCameraWindowCore::LiveView() const
{
    return m_pParts->liveView;
}

CLiveViewCommands& CCameraWindowCore::Commands() const
{
    return m_pParts->commands;
}

CPointerRouter& CCameraWindowCore::Pointer() const
{
    return m_pParts->pointer;
}

CPlayWindowToolBarDock& CCameraWindowCore::ToolBarDock() const
{
    return m_pParts->toolBarDock;
}

CWindowPtz& CCameraWindowCore::Ptz() const
{
    return m_pParts->ptz;
}

QRect CCameraWindowCore::OperableRect() const
{
    const QRect picture = m_pParts->surface.VideoWidget()->geometry();
    const OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider* bar = m_pParts->toolBarDock.Bar();
    const ovixzentor::IVideoSystemConfig* config = CPlayWindowContext::Instance()->GetVideoSystemConfig();
    const int barHeight = bar && config && config->isEnablePlayWindowToolBar() ? bar->GetToolBarHeight() : 0;
    // The picture is centred in the window, and the bar lies along the window's bottom edge.
    const int h = picture.height();
    const int half = m_window.height() / 2;
    const int operable = half - barHeight < h / 2 ? half - h / 2 - barHeight + h : h;
    return {picture.left(), picture.top(), picture.width(), operable};
}

void CCameraWindowCore::UpdateOnScreenPtzRect()
{
    m_pParts->ptz.Layout(OperableRect());
}

CPanoramicView& CCameraWindowCore::Panoramic() const
{
    return m_pParts->panoramic;
}

CWindowThermometry& CCameraWindowCore::Thermometry() const
{
    return m_pParts->thermometry;
}

CFisheyeExpansion& CCameraWindowCore::Fisheye() const
{
    return m_pParts->fisheye;
}

OvixPlayWindow::CWindowDoors& CCameraWindowCore::Doors() const
{
    return m_pParts->doors;
}

CAudioOnlyPresenter& CCameraWindowCore::AudioOnly() const
{
    return m_pParts->audioOnly;
}

PictureMode CCameraWindowCore::Mode() const
{
    return m_pSwitchedOn && m_pSwitchedOn->HasPicture() ? m_pSwitchedOn->Mode() : PictureMode::Idle;
}

void CCameraWindowCore::SwitchTo(PictureMode mode)
{
    CPicturePresenter* next = presenterOf(mode);
    if (!next)
        return;
    if (next == m_pSwitchedOn) {
        // A playback asked for over the live view whose records have not shown yet would show them later, over
        // whatever the window plays by then, and stop the live picture's rendering.
        if (mode == PictureMode::LiveView && m_pInstantPlayback)
            m_pInstantPlayback->Close();
        return;
    }
    // What went on unseen under the one that was on goes with it.
    for (CPicturePresenter* presenter : m_presenters) {
        if (presenter != next)
            presenter->Close();
    }
    m_pSwitchedOn = next;
}

void CCameraWindowCore::SwitchOnOver(PictureMode mode)
{
    if (CPicturePresenter* next = presenterOf(mode))
        m_pSwitchedOn = next;
}

void CCameraWindowCore::AddPresenter(CPicturePresenter& presenter)
{
    m_presenters.push_back(&presenter);
}

bool CCameraWindowCore::StartLiveView(const std::string& cameraGuid, int streamType, bool flag)
{
    SwitchTo(PictureMode::LiveView);
    // Also an audio preview that has not reported its start yet.
    m_pParts->audioOnly.Close();
    m_pParts->ptz.Reset();
    if (!m_pParts->liveView.StartLiveView(cameraGuid, streamType, flag))
        return false;
    m_pParts->ptz.OnLiveViewStarted();
    return true;
}

bool CCameraWindowCore::StartCycle(const QStringList& cameraGuids, const std::vector<int>& streamTypes,
                                   unsigned cycleTime)
{
    SwitchTo(PictureMode::LiveView);
    m_pParts->ptz.Reset();
    std::vector<std::string> ids;
    for (const QString& guid : cameraGuids)
        ids.push_back(guid.toStdString());
    return Controller().StartLiveCycle(ids, streamTypes, cycleTime);
}

void CCameraWindowCore::StartInstantPlayback(ovixzentor::ICamera* camera, int seconds)
{
    if (m_pInstantPlayback)
        m_pInstantPlayback->StartInstantPlayback(camera, seconds);
}

void CCameraWindowCore::SetSelected(bool selected)
{
    m_bSelected = selected;
    m_pParts->fisheye.SetSelected(selected);
    m_pParts->ptz.SetSelected(selected);
    if (selected) {
        m_pParts->fisheye.onFishRestorePTZ();
        emit SignalSelected();
        m_window.setFocus();
    }
}

CPicturePresenter* CCameraWindowCore::presenterOf(PictureMode mode) const
{
    const auto found = std::find_if(m_presenters.begin(), m_presenters.end(),
                                    [mode](const CPicturePresenter* presenter) { return presenter->Mode() == mode; });
    return found == m_presenters.end() ? nullptr : *found;
}

void CCameraWindowCore::connectParts()
{
    const CLiveViewPresenter* liveView = &m_pParts->liveView;
    connect(liveView, &CLiveViewPresenter::SignalUpdateLiveViewState, this, [this](const CLiveViewEvent& event) {
        m_pParts->marks.OnLiveViewState(event.GetState());
        m_pParts->toolBarDock.Refresh();
        // A reconnection ends the expansion; a new start of the stream brings the views back.
        if (event.GetState() == LiveCore::StreamException)
            m_pParts->fisheye.onCloseFisheye();
        else if (event.GetState() == LiveCore::PlaySucceeded)
            m_pParts->fisheye.onRefreshFisheye();
    });
    connect(liveView, &CLiveViewPresenter::SignalLiveViewStopped, this, [this] {
        m_pParts->marks.OnLiveViewStopped();
        m_pParts->thermometry.OnLiveViewStopped();
    });
    // Records of the camera that the window's round leaves go with it, as with a start of the page's round. So does
    // what the pointer does over its picture, the digital zoom or PTZ by mouse, as when another camera is dropped on
    // the window: the menu shows them off for the next camera.
    connect(&m_pParts->controller, &CLiveViewController::SignalCycleCameraLeaving, this, [this] {
        SwitchTo(PictureMode::LiveView);
        m_pParts->ptz.Reset();
        m_pParts->ptz.OnLiveViewStopping();
    });
    connect(&m_pParts->controller, &CLiveViewController::SignalCycleCameraShown, &m_pParts->ptz,
            &CWindowPtz::OnLiveViewStarted);
    connect(&m_pParts->controller, &CLiveViewController::SignalStateHandled, this,
            [this](int state, const ovixzentor::ICamera* camera) {
                if (state == LiveCore::StreamConnected)
                    m_pParts->thermometry.OnStreamConnected(camera, m_pParts->drag.GetWindowIndex() == 0);
                // The camera that an audio input took the window from may report its stop after the input's start,
                // whose records the instant playback entry plays as well.
                if (state == LiveCore::PreviewStopped && m_pParts->audioOnly.IsAudioPreview())
                    m_pParts->menu.SetActionEnabled(LiveViewActionTypes::ActionInstantPlayback, true);
            });
    connect(&m_pParts->commands, &CLiveViewCommands::SignalManualThermometryRequested, &m_pParts->thermometry,
            &CWindowThermometry::OnManualThermometryAction);
    connect(&m_pParts->commands, &CLiveViewCommands::SignalTemperatureInfoRequested, &m_pParts->thermometry,
            &CWindowThermometry::OnTemperatureInfoAction);
    connect(liveView, &CLiveViewPresenter::SignalLiveViewStopping, &m_pParts->fisheye,
            &CFisheyeExpansion::onCloseFisheye);
    m_pParts->commands.SetFisheye(&m_pParts->fisheye);
    connect(&m_pParts->fisheye, &CFisheyeExpansion::SignalSelected, this, [this] { SetSelected(true); });
    connect(liveView, &CLiveViewPresenter::SignalLiveViewStopping, &m_pParts->ptz, &CWindowPtz::OnLiveViewStopping);
    connect(liveView, &CLiveViewPresenter::SignalChannelRemoved, this, &CCameraWindowCore::closeByButton);
    connect(&m_pParts->surface, &CPlayWindowSurface::SignalCloseClicked, this, &CCameraWindowCore::closeByButton);
    if (const CInstantPlaybackPresenter* playback = m_pInstantPlayback.get()) {
        // The recorded picture lies over the live view, which goes on unseen and so is not closed.
        connect(playback, &CInstantPlaybackPresenter::SignalPlayTypeChanged, this, [this](bool playback) {
            // An audio input's pane, like a live picture, goes on unseen under the playback of its records.
            CAudioOnlyPresenter& audio = m_pParts->audioOnly;
            if (playback) {
                if (audio.IsAudioPreview())
                    audio.Pane()->hide();
                SwitchOnOver(PictureMode::InstantPlayback);
            } else if (m_pSwitchedOn == m_pInstantPlayback.get() && audio.IsAudioPreview()) {
                audio.Pane()->show();
                if (audio.Pane()->IsSoundOn())
                    m_pParts->surface.StateBar()->AddState(CStreamPlayStateBar::SoundOpen);
                m_pParts->toolBarDock.SetAudioPreview(true);
                SwitchOnOver(PictureMode::AudioOnly);
            } else {
                if (m_pSwitchedOn == m_pInstantPlayback.get())
                    SwitchOnOver(PictureMode::LiveView);
                // Back on the live picture, the pointer shows what the on-video mode would do there.
                m_pParts->ptz.UpdateCursor();
            }
            m_pParts->toolBarDock.Refresh();
        });
        connect(&m_pParts->commands, &CLiveViewCommands::SignalInstantPlaybackRequested, this, [this](int seconds) {
            if (OvixPlayWindow::AudioStreamPlayWnd* pane = m_pParts->audioOnly.ExistingPane();
                pane && m_pParts->audioOnly.IsAudioPreview() && pane->GetAudioInput())
                m_pInstantPlayback->StartAudioInputPlayback(*pane->GetAudioInput(), seconds);
            else
                StartInstantPlayback(m_pParts->controller.GetPreviewCamera(), seconds);
        });
    }
    // An audio input takes the window over once its preview has begun.
    connect(&m_pParts->audioOnly, &CAudioOnlyPresenter::SignalStarted, this, [this] {
        CPicturePresenter* audio = &m_pParts->audioOnly;
        for (CPicturePresenter* presenter : m_presenters) {
            if (presenter != audio)
                presenter->Close();
        }
        m_pSwitchedOn = audio;
    });
    connect(&m_pParts->audioOnly, &CAudioOnlyPresenter::SignalUpdateLiveViewState, this,
            [this] { m_pParts->toolBarDock.Refresh(); });
    connect(&m_pParts->commands, &CLiveViewCommands::SignalAudioRecordRequested, &m_pParts->audioOnly,
            &CAudioOnlyPresenter::SwitchAudioRecord);
    connect(&m_pParts->commands, &CLiveViewCommands::SignalStopRequested, this, [this] {
        m_pParts->liveView.StopLiveView();
        emit SignalClosedByButton();
    });

    connect(&m_window, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        // The prompt waits for its key over whatever the window shows.
        if (!Surface().StreamKeyPrompt()->isHidden())
            return;
        if (m_pSwitchedOn == &m_pParts->liveView) {
            m_pParts->ptz.UpdateMenu();
            m_pParts->doors.UpdateMenuEntries();
        }
        if (m_pSwitchedOn)
            m_pSwitchedOn->OpenMenu(m_window.mapToGlobal(position));
    });
    connect(&m_pParts->liveView, &CLiveViewPresenter::SignalUpdateLiveViewState, &m_pParts->deviceRecording,
            &CDeviceRecordingMark::OnUpdateLiveViewState);
    connect(&m_pParts->liveView, &CLiveViewPresenter::SignalLiveViewStopped, &m_pParts->deviceRecording,
            &CDeviceRecordingMark::OnLiveViewStopped);

    const auto select = [this] { SetSelected(true); };
    connect(&m_pParts->drag, &CPlayWindowDrag::SignalResourceDropped, this, select);
    connect(&m_pParts->cameraStates, &CCameraStateDisplay::SignalPressed, this, select);
    connect(&m_pParts->toolBarDock, &CPlayWindowToolBarDock::SignalToolButtonPressed, this, select);
    connect(&m_pParts->toolBarDock, &CPlayWindowToolBarDock::SignalOpenAudio, this,
            [this](bool on) { m_pParts->cameraStates.ShowSignalState(CCameraStateParentBar::AudioAlarm, on); });
    connect(&m_pParts->toolBarDock, &CPlayWindowToolBarDock::SignalOpenLight, this,
            [this](bool on) { m_pParts->cameraStates.ShowSignalState(CCameraStateParentBar::LightAlarm, on); });
}

void CCameraWindowCore::closeByButton()
{
    for (CPicturePresenter* presenter : m_presenters)
        presenter->Close();
    SetSelected(true);
    emit SignalClosedByButton();
}

bool CCameraWindowCore::HandleEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        m_pParts->surface.OnPointerEntered(Mode() != PictureMode::Idle);
        m_pParts->toolBarDock.OnPointerEntered();
        break;
    case QEvent::Leave:
        m_pParts->surface.OnPointerLeft();
        m_pParts->toolBarDock.OnPointerLeft();
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
        m_pParts->cameraStates.Place();
        break;
    case QEvent::Resize:
        m_pParts->surface.Arrange();
        UpdateOnScreenPtzRect();
        m_pParts->audioOnly.Arrange();
        if (m_pInstantPlayback)
            m_pInstantPlayback->Arrange();
        m_pParts->toolBarDock.Arrange();
        m_pParts->cameraStates.Place();
        break;
    case QEvent::MouseButtonPress:
        m_pPointerHandlers->Press(static_cast<QMouseEvent&>(*event));
        break;
    case QEvent::MouseButtonRelease:
        m_pPointerHandlers->Release(static_cast<QMouseEvent&>(*event));
        break;
    case QEvent::Wheel:
        return m_pPointerHandlers->Wheel(static_cast<QWheelEvent&>(*event));
    case QEvent::MouseButtonDblClick:
        onDoubleClick(static_cast<QMouseEvent&>(*event));
        break;
    case QEvent::MouseMove:
        m_pPointerHandlers->Move(static_cast<QMouseEvent&>(*event));
        break;
    // Only a window that takes touches gets them.
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return m_pPointerHandlers->Touch(static_cast<QTouchEvent&>(*event));
    // A drag is the core's alone.
    case QEvent::DragEnter:
        m_pParts->drag.OnDragEnter(static_cast<QDragEnterEvent&>(*event), static_cast<QDropEvent*>(event)->source());
        return true;
    case QEvent::DragMove:
        m_pParts->drag.OnDragMove(static_cast<QDragMoveEvent&>(*event), static_cast<QDropEvent*>(event)->source());
        return true;
    case QEvent::Drop:
        m_pParts->drag.OnDrop(static_cast<QDropEvent&>(*event), static_cast<QDropEvent*>(event)->source());
        return true;
    default:
        break;
    }
    return false;
}

QPoint CCameraWindowCore::inPicture(const QPoint& windowPosition) const
{
    return windowPosition - m_pParts->surface.VideoWidget()->geometry().topLeft();
}

void CCameraWindowCore::onDoubleClick(const QMouseEvent& event)
{
    const ovixzentor::ICamera* camera = m_pParts->controller.GetPreviewCamera();
    const bool zoomsZeroChannel = event.modifiers().testFlag(Qt::ControlModifier) && camera
                                  && camera->getCameraChannelData().channelKind == ovixzentor::Channel::ZeroChannel;
    const QPoint inPicture = event.pos() - m_pParts->surface.VideoWidget()->geometry().topLeft();
    emit SignalDoubleClicked(inPicture.x(), inPicture.y(), zoomsZeroChannel);
    // A double click is a press as well. The window may just have been maximised, which moves it under the pointer
    // as a drag would.
    m_pPointerHandlers->Press(event);
    m_pParts->pointer.Release();
}
