#include "StreamPlayWindow.h"

#include "Alarm/CameraStateDisplay.h"
#include "LiveView/LiveViewCommands.h"
#include "LiveView/LiveViewPresenter.h"
#include "LiveView/PictureMarks.h"
#include "Window/PlayWindowDrag.h"
#include "Window/PlayWindowSurface.h"

#include <LiveCore/PreviewICamera.h>
#include <playwindow/controller/LiveView/LiveViewController.h>

#include <QDropEvent>

using OvixPlayWindow::CLiveViewEvent;

// These go before the window's child widgets, so the stream has stopped by the time its widget is deleted.
struct CStreamPlayWindow::Parts {
    Parts(QWidget& window, CLiveViewControllerPlugin* elementSource)
        : surface(window), drag(window), cameraStates(window, surface), menu(&window),
          controller(&window, surface.VideoWidget(), &menu, elementSource),
          liveView(window, surface, cameraStates, menu, controller, elementSource),
          marks(menu, controller.GetPreview()), commands(menu, controller, marks)
    {
    }

    CPlayWindowSurface surface;
    CPlayWindowDrag drag;
    CCameraStateDisplay cameraStates;
    CLiveViewMenuMgr menu;
    CLiveViewController controller;
    CLiveViewPresenter liveView;
    CPictureMarks marks;
    CLiveViewCommands commands;
};

CStreamPlayWindow::CStreamPlayWindow(const QList<CLiveViewMenuMgr::LiveViewActionType>& listLiveViewActions,
                                     CLiveViewControllerPlugin* pElementSource, QWidget* pParent, int iClientType)
    : QFrame(pParent), m_pParts(std::make_unique<Parts>(*this, pElementSource))
{
    setObjectName("m_pStreamPlayWindow_NotSelected");
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAcceptDrops(true);

    m_pParts->menu.SetClientType(iClientType);
    m_pParts->menu.CreateMenu(CLiveViewCommands::Supported(listLiveViewActions));
    connectLiveView();
    connectCommands();
    connectPointer();
}

CStreamPlayWindow::~CStreamPlayWindow() = default;

void CStreamPlayWindow::connectLiveView()
{
    const CLiveViewPresenter* liveView = &m_pParts->liveView;
    connect(liveView, &CLiveViewPresenter::SignalUpdateLiveViewState, this, [this](const CLiveViewEvent& event) {
        m_pParts->marks.OnLiveViewState(event.GetState());
        emit SignalUpdateLiveViewState(event);
    });
    connect(liveView, &CLiveViewPresenter::signalUploadPrevieErrorCode, this,
            &CStreamPlayWindow::signalUploadPrevieErrorCode);
    connect(liveView, &CLiveViewPresenter::SignalChannelRemoved, this, &CStreamPlayWindow::OnCloseBtnClicked);
    connect(liveView, &CLiveViewPresenter::SignalLiveViewStopped, this,
            [this] { m_pParts->marks.OnLiveViewStopped(); });

    const CLiveViewController* controller = &m_pParts->controller;
    connect(controller, &CLiveViewController::signalPlaySucceed, this, &CStreamPlayWindow::signalPlayResult);
    connect(controller, &CLiveViewController::SignalRecordFinishFileState, this,
            &CStreamPlayWindow::SignalRecordFinishFileState, Qt::QueuedConnection);
}

void CStreamPlayWindow::connectCommands()
{
    CLiveViewCommands* commands = &m_pParts->commands;
    connect(this, &QWidget::customContextMenuRequested, commands,
            [this, commands](const QPoint& position) { commands->OnShowMenu(mapToGlobal(position)); });
    connect(commands, &CLiveViewCommands::SignalStopRequested, this, [this] {
        StopLiveView();
        emit SignalPlayClosedByBtn();
    });
    connect(commands, &CLiveViewCommands::SignalShowStreamConfig, this, &CStreamPlayWindow::SignalShowStreamConfig);
    connect(commands, &CLiveViewCommands::SignalShowStreamVCAConfig, this,
            &CStreamPlayWindow::SignalShowStreamVCAConfig);
    connect(commands, &CLiveViewCommands::SignalProxyWebConfig, this, &CStreamPlayWindow::SignalProxyWebConfig);
    connect(commands, &CLiveViewCommands::SignalMoreRemConfig, this, &CStreamPlayWindow::SignalMoreRemConfig);
    connect(commands, &CLiveViewCommands::signalCheckTime, this, &CStreamPlayWindow::signalCheckTime);
    connect(commands, &CLiveViewCommands::signalStreamChangedLiveView, this,
            &CStreamPlayWindow::signalStreamChangedLiveView);
}

void CStreamPlayWindow::connectPointer()
{
    const auto select = [this] { SetPlayWindowSelected(true); };
    const CPlayWindowDrag* drag = &m_pParts->drag;
    connect(drag, &CPlayWindowDrag::SignalExchangePlayWindow, this, &CStreamPlayWindow::SignalExchangePlayWindow);
    connect(drag, &CPlayWindowDrag::SignalDropEvent, this, &CStreamPlayWindow::SignalDropEvent);
    connect(drag, &CPlayWindowDrag::SignalResourceDropped, this, select);
    connect(&m_pParts->cameraStates, &CCameraStateDisplay::SignalPressed, this, select);
    connect(&m_pParts->surface, &CPlayWindowSurface::SignalCloseClicked, this, &CStreamPlayWindow::OnCloseBtnClicked);
}

void CStreamPlayWindow::SetWndIndex(int index)
{
    m_pParts->drag.SetWndIndex(index);
}

int CStreamPlayWindow::GetWindowIndex() const
{
    return m_pParts->drag.GetWindowIndex();
}

void CStreamPlayWindow::SetPlayWindowSelected(bool selected)
{
    m_bSelected = selected;
    if (selected) {
        emit SignalPlayWindowSelected();
        setFocus();
    }
}

void CStreamPlayWindow::SetDragSourceList(const QList<QObject*>& sources)
{
    m_pParts->drag.SetDragSourceList(sources);
}

void CStreamPlayWindow::SetExtraAction(QAction* action)
{
    m_pParts->menu.SetExtraAction(action);
}

void CStreamPlayWindow::SetScaleType(int scaleType)
{
    m_pParts->surface.SetScaleType(scaleType);
}

QRect CStreamPlayWindow::GetPlayRect() const
{
    return m_pParts->surface.VideoWidget()->geometry();
}

void CStreamPlayWindow::SetLiveViewUpdatesEnabled(bool enabled)
{
    m_pParts->surface.VideoWidget()->setUpdatesEnabled(enabled);
}

void CStreamPlayWindow::SetFullScreen(bool fullScreen)
{
    m_pParts->cameraStates.SetFullScreen(fullScreen);
}

void CStreamPlayWindow::setMainViewHidden(bool hidden)
{
    m_pParts->cameraStates.SetMainViewHidden(hidden);
}

void CStreamPlayWindow::hideCameraStateBar(bool pageVisible)
{
    m_pParts->cameraStates.SetPageVisible(pageVisible);
}

void CStreamPlayWindow::onMainFrameMoved()
{
    m_pParts->cameraStates.OnFrameMoved();
}

bool CStreamPlayWindow::StartLiveView(const std::string& strCameraGuid, int iStreamType, bool bFlag)
{
    return m_pParts->liveView.StartLiveView(strCameraGuid, iStreamType, bFlag);
}

void CStreamPlayWindow::StopLiveView()
{
    m_pParts->liveView.StopLiveView();
}

void CStreamPlayWindow::SetStreamType(int streamType, bool flag)
{
    m_pParts->controller.SetStreamType(streamType, flag);
}

void CStreamPlayWindow::ClearAllBuffer()
{
    m_pParts->controller.ClearAllBuffer();
}

void CStreamPlayWindow::RemoveCamera(const std::string& strCameraGuid)
{
    m_pParts->liveView.RemoveCamera(strCameraGuid);
}

bool CStreamPlayWindow::IsPreviewing() const
{
    return m_pParts->controller.IsPreviewing();
}

bool CStreamPlayWindow::IsLiveViewing() const
{
    return IsPreviewing() && !m_pParts->controller.IsErrorReported();
}

ovixzentor::ICamera* CStreamPlayWindow::GetPreviewCamera() const
{
    return m_pParts->controller.GetPreviewCamera();
}

void CStreamPlayWindow::Capture()
{
    m_pParts->controller.StartCapture();
}

void CStreamPlayWindow::StartRecord()
{
    m_pParts->controller.StartRecord();
}

void CStreamPlayWindow::StopRecording()
{
    m_pParts->controller.StopRecording();
}

bool CStreamPlayWindow::IsRecording() const
{
    return m_pParts->controller.IsRecord();
}

bool CStreamPlayWindow::OpenSound()
{
    return m_pParts->controller.OpenSound();
}

void CStreamPlayWindow::CloseSound()
{
    m_pParts->controller.GetPreview().CloseSound();
}

bool CStreamPlayWindow::IsOpenSound() const
{
    return m_pParts->controller.GetPreview().IsOpenSound();
}

unsigned short CStreamPlayWindow::GetVolume() const
{
    return m_pParts->controller.GetPreview().GetVolume();
}

void CStreamPlayWindow::SetVolume(unsigned short volume)
{
    m_pParts->controller.GetPreview().SetVolume(volume);
}

void CStreamPlayWindow::UpdateAlarmState(const ovixzentor::StrGUID& strGuid, const std::string& /*strAlarmPID*/,
                                         ovixzentor::Alarm::AlarmType iAlarmType, bool bStart,
                                         const QString& strAlarmName)
{
    m_pParts->cameraStates.OnUpdateAlarmState(strGuid, iAlarmType, bStart, strAlarmName);
}

CLiveViewController* CStreamPlayWindow::GetLiveViewController() const
{
    return &m_pParts->controller;
}

CLiveViewMenuMgr* CStreamPlayWindow::GetLiveViewMenuMgr() const
{
    return &m_pParts->menu;
}

bool CStreamPlayWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        m_pParts->surface.OnPointerEntered(IsPreviewing());
        break;
    case QEvent::Leave:
        m_pParts->surface.OnPointerLeft();
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
        m_pParts->cameraStates.Place();
        break;
    default:
        break;
    }
    return QFrame::event(event);
}

void CStreamPlayWindow::mousePressEvent(QMouseEvent* event)
{
    SetPlayWindowSelected(true);
    if (IsPreviewing())
        m_pParts->drag.OnPress(event->pos());
    QFrame::mousePressEvent(event);
}

void CStreamPlayWindow::mouseReleaseEvent(QMouseEvent* event)
{
    m_pParts->drag.OnRelease();
    QFrame::mouseReleaseEvent(event);
}

void CStreamPlayWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    const ovixzentor::ICamera* camera = GetPreviewCamera();
    const bool zoomsZeroChannel = event->modifiers().testFlag(Qt::ControlModifier) && camera
                                  && camera->getCameraChannelData().channelKind == ovixzentor::Channel::ZeroChannel;
    const QPoint inPicture = event->pos() - GetPlayRect().topLeft();
    emit SignalLiveViewPlayWindowDoubleClick(inPicture.x(), inPicture.y(), zoomsZeroChannel);
    QFrame::mouseDoubleClickEvent(event);
    // The window may just have been maximised, which moves it under the pointer as a drag would.
    m_pParts->drag.OnRelease();
}

void CStreamPlayWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (IsPreviewing())
        m_pParts->drag.OnMove(*event);
    QFrame::mouseMoveEvent(event);
}

void CStreamPlayWindow::resizeEvent(QResizeEvent* event)
{
    m_pParts->surface.Arrange();
    m_pParts->cameraStates.Place();
    QFrame::resizeEvent(event);
}

void CStreamPlayWindow::dragEnterEvent(QDragEnterEvent* event)
{
    m_pParts->drag.OnDragEnter(*event, event->source());
}

void CStreamPlayWindow::dragMoveEvent(QDragMoveEvent* event)
{
    m_pParts->drag.OnDragMove(*event, event->source());
}

void CStreamPlayWindow::dropEvent(QDropEvent* event)
{
    m_pParts->drag.OnDrop(*event, event->source());
}

void CStreamPlayWindow::OnCloseBtnClicked()
{
    m_pParts->liveView.Close();
    SetPlayWindowSelected(true);
    emit SignalPlayClosedByBtn();
}
