#include "InstantPlaybackPresenter.h"

#include "InstantPlaybackDisplayWnd.h"
#include "PlaybackMenuManager.h"
#include "StreamPlayStateBarSupportTimeSlider.h"

#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>
#include <LiveCore/PreviewICamera.h>
#include <OvixGUIToolkit/dialogs/WaitWatcher.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/PermissionManager.h>
#include <ovixzentor/IAudioInput.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/LiveView/LiveViewController.h>
#include <playwindow/controller/LiveView/LiveViewControllerPlugin.h>
#include <playwindow/controller/Playback/InstantPlaybackController.h>
#include <playwindow/controller/Playback/LiveViewPlaybackPlugin.h>
#include <playwindow/ui/LiveView/LiveViewMenuMgr.h>
#include <playwindow/ui/LiveView/LiveViewPresenter.h>
#include <playwindow/ui/LiveView/LiveViewWndTitle.h>
#include <playwindow/ui/LiveView/StreamKeyConfigWindow.h>
#include <playwindow/ui/LiveView/StreamPlayStateBar.h>
#include <playwindow/ui/Toolbar/PlayWindowToolBarDock.h>
#include <playwindow/ui/WindowParts/PlayWindowSurface.h>

#include <QPointer>
#include <QWidget>

#include <cstring>

using OvixPlayWindow::CInstantPlaybackDisplayWnd;
using OvixPlayWindow::CStreamPlayStateBarSupportTimeSlider;
using ovixzentor::ICamera;

namespace {

constexpr char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
constexpr int kWholeDevice = -1;
// The stream information of a playback: width, height, bytes a second, frame rate, and whether that is a period.
constexpr int kStreamInfoFields = 5;
constexpr int kLastLiveViewAction = 60;

} // namespace

CInstantPlaybackPresenter::CInstantPlaybackPresenter(QWidget& window, CPlayWindowSurface& surface,
                                                     CLiveViewMenuMgr& menu, CLiveViewController& controller,
                                                     CLiveViewPresenter& liveView, CPlayWindowToolBarDock& toolBarDock,
                                                     const CLiveViewControllerPlugin* elementSource)
    : m_window(window), m_surface(surface), m_menu(menu), m_controller(controller), m_liveView(liveView),
      m_toolBarDock(toolBarDock), m_pElementSource(elementSource)
{
    connect(&liveView, &CLiveViewPresenter::SignalStreamKeyPrompt, this,
            &CInstantPlaybackPresenter::ShowStreamKeyPrompt);
    connect(surface.StreamKeyPrompt(), &OvixPlayWindow::CStreamKeyConfigWindow::SignalStreamKeyCorrect, this,
            &CInstantPlaybackPresenter::OnStreamKeyCorrect);
    // The bottom bar follows the surface's playback itself, so the surface is there before the bar.
    toolBarDock.SetPlaybackDisplayWndSource([this] { return &display(); });
}

// The surface's controller is its child and outlives its own destructor, so what the controller reports on its way
// out must not reach the surface that is half gone.
CInstantPlaybackPresenter::~CInstantPlaybackPresenter()
{
    m_toolBarDock.SetPlaybackDisplayWndSource({});
    if (!m_pDisplay)
        return;
    if (const OvixPlayWindow::CInstantPlaybackController* instant = m_pDisplay->GetInstantController())
        QObject::disconnect(instant, nullptr, m_pDisplay, nullptr);
    delete m_pDisplay;
}

void CInstantPlaybackPresenter::OpenMenu(const QPoint& globalPosition)
{
    if (OvixPlayWindow::CPlaybackMenuManager* menu = m_toolBarDock.PlaybackMenu(); menu && m_bShown)
        menu->ExecAt(globalPosition);
}

void CInstantPlaybackPresenter::Close()
{
    m_bStreamKeyStopped = false;
    m_strPlaybackCameraGuid.clear();
    if (m_pDisplay)
        m_pDisplay->StopInstantPlayback();
    if (m_bShown)
        restoreLiveDisplay();
}

void CInstantPlaybackPresenter::StartInstantPlayback(ICamera* camera, int seconds)
{
    if (!camera) {
        m_liveView.OnShowErrorInfo(Bedrock::Error::kCameraNotFound.module, Bedrock::Error::kCameraNotFound.code);
        return;
    }
    if (camera->getCameraChannelData().channelKind == ovixzentor::Channel::ZeroChannel)
        return;

    m_toolBarDock.PrepareMenus();
    m_surface.HidePlayButton();
    m_surface.ClearTip();
    m_strPlaybackCameraGuid = camera->getGUID();
    m_iPlaybackOffset = -seconds;
    GotoPlayback();
}

void CInstantPlaybackPresenter::StartAudioInputPlayback(const ovixzentor::IAudioInput& input, int seconds)
{
    m_toolBarDock.PrepareMenus();
    m_surface.ClearTip();
    m_strPlaybackCameraGuid.clear();
    m_iPlaybackOffset = -seconds;
    const QDateTime end = QDateTime::currentDateTime();
    // The span that a camera's records are searched over, played from the moment asked for.
    const std::vector<OvixPlayWindow::PlaybackTimeRange> spans{{end.addSecs(-kSearchSeconds), end}};
    const std::time_t playFrom = end.toSecsSinceEpoch() + m_iPlaybackOffset;
    if (!display().StartInstantPlaybackByTimes(&input, spans, playFrom))
        return;
    m_playedBegin = playFrom;
    m_playedEnd = end.toSecsSinceEpoch();
    if (CStreamPlayStateBarSupportTimeSlider* bar = m_toolBarDock.Bar())
        bar->SetTimeRange(spans.front().dtBegin.date(), end.date());
    m_bStreamInfoShown = false;
    m_strTitle = QString::fromStdString(input.getName());
    showTitle();
}

// The engine has no analysis of its own to pause while the live picture is hidden, so the live view only stops
// rendering once the recorded picture shows.
bool CInstantPlaybackPresenter::GotoPlayback()
{
    return StartPlayback();
}

bool CInstantPlaybackPresenter::StartPlayback()
{
    ICamera* previewed = m_controller.GetPreviewCamera();
    ICamera* camera = previewed ? previewed : keptCamera();
    if (m_pPlaybackPlugin) {
        const PlaybackSpan span = PlaybackSpanOf(*m_pPlaybackPlugin, m_iPlaybackOffset);
        return camera && play(*camera, span.searchBegin, span.searchEnd, span.playFrom);
    }

    QDateTime moment = QDateTime::currentDateTime();
    LOG_INFO("instant playback pc time %s", qPrintable(moment.toString(kTimeFormat)));
    if (previewed && !readDeviceMoment(*previewed, moment))
        return false;
    // The window goes on during the wait: a step of its round or a stop may have taken the camera away, and a close
    // the playback with it, and the records would then show over whatever the window plays by now.
    if (previewed && (m_controller.GetPreviewCamera() != previewed || m_strPlaybackCameraGuid.empty()))
        return false;
    // The records are searched over the same span whichever camera plays.
    const std::time_t end = moment.toSecsSinceEpoch();
    return camera && play(*camera, end - kSearchSeconds, end, end + m_iPlaybackOffset);
}

// The span searched is the span asked for, so the playback starts where its records do.
void CInstantPlaybackPresenter::DoInstantPlayback(ICamera& camera, int seconds, const QDateTime& moment)
{
    m_toolBarDock.PrepareMenus();
    m_surface.HidePlayButton();
    m_surface.ClearTip();
    m_strPlaybackCameraGuid = camera.getGUID();
    m_iPlaybackOffset = -seconds;
    const std::time_t end = moment.toSecsSinceEpoch();
    const std::time_t begin = end + m_iPlaybackOffset;
    if (play(camera, begin, end, begin))
        LOG_DEBUG("instant playback of %lld to %lld from %lld", static_cast<long long>(begin),
                  static_cast<long long>(end), static_cast<long long>(begin));
}

bool CInstantPlaybackPresenter::play(ICamera& camera, std::time_t searchBegin, std::time_t searchEnd,
                                     std::time_t playFrom)
{
    if (!display().StartInstantPlayback(&camera, searchBegin, searchEnd, playFrom))
        return false;
    m_playedBegin = playFrom;
    m_playedEnd = searchEnd;

    if (CStreamPlayStateBarSupportTimeSlider* bar = m_toolBarDock.Bar())
        bar->SetTimeRange(QDateTime::fromSecsSinceEpoch(searchBegin).date(),
                          QDateTime::fromSecsSinceEpoch(searchEnd).date());
    m_bStreamInfoShown = camera.getCameraDeviceData().deviceCategory != ovixzentor::Device::RestrictedDevice;
    m_strTitle = QString::fromStdString(camera.getName());
    showTitle();
    return true;
}

// The live stream's figures are not the records', and the live view, still shown while the records are searched,
// may have told of them since the start.
void CInstantPlaybackPresenter::showTitle()
{
    if (CLiveViewWndTitle* title = m_surface.Title()) {
        title->ClearTitle();
        title->SetTitleText(m_strTitle);
        title->SetAnalyzeResultVisible(m_bStreamInfoShown);
    }
}

bool CInstantPlaybackPresenter::readDeviceMoment(const ICamera& camera, QDateTime& moment)
{
    const long userId = camera.getUserID(0);
    DeviceTime time;
    bool read = false;
    const QPointer<CInstantPlaybackPresenter> alive(this);
    OvixGUIToolkit::CWaitWatcher::Instance()->Wait([&] { read = GetDevTime(userId, time); }, &m_window,
                                                   tr("Processing"));
    if (!alive)
        return false;
    if (read) {
        moment = QDateTime(QDate(time.year, time.month, time.day), QTime(time.hour, time.minute, time.second));
    } else if (time.sdkError == Bedrock::Error::kDeviceOffline.code && m_bOfflineClockStops) {
        ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("DeviceOfflineOrConnectionTimeout"), &m_window);
        LOG_INFO("Failed to GetDevTime,the Device is timeout");
        return false;
    }
    LOG_INFO("instant playback dev time %d-%d-%d %d:%d:%d", time.year, time.month, time.day, time.hour, time.minute,
             time.second);
    return true;
}

bool CInstantPlaybackPresenter::GetDevTime(long userId, DeviceTime& time)
{
    QDEV_TIME record{};
    if (!QDEV_GetDVRConfig(static_cast<int>(userId), QDEV_GET_TIMECFG, kWholeDevice, &record, sizeof record)) {
        time.sdkError = static_cast<int>(QDEV_GetLastError());
        return false;
    }
    time = {static_cast<int>(record.year),
            static_cast<int>(record.month),
            static_cast<int>(record.day),
            static_cast<int>(record.hour),
            static_cast<int>(record.minute),
            static_cast<int>(record.second),
            0};
    return true;
}

void CInstantPlaybackPresenter::GotoLiveView(bool stopPlayback)
{
    if (stopPlayback && m_pDisplay)
        m_pDisplay->StopInstantPlayback();
    if (!m_controller.IsPreviewing()) {
        ICamera* camera = keptCamera();
        if (camera
            && ScreenModelKit::CPermissionManager::Instance()->verityResPermission(
                ScreenModelKit::Right::LiveView, camera->getGUID(), &m_window, ScreenModelKit::Refusal::Shown))
            m_liveView.StartLiveView(camera->getGUID(), ovixzentor::Stream::StoredStream, false);
    }
    if (m_bShown)
        restoreLiveDisplay();
}

void CInstantPlaybackPresenter::ShowStreamKeyPrompt(bool show, ICamera* camera)
{
    if (!show || !camera)
        return;
    m_bStreamKeyStopped = false;
    if (m_pDisplay && m_pDisplay->IsSequencePlaybacking()) {
        m_pDisplay->StopInstantPlayback();
        m_bStreamKeyStopped = true;
    }
    if (CStreamPlayStateBarSupportTimeSlider* bar = m_toolBarDock.Bar())
        bar->hide();
}

void CInstantPlaybackPresenter::Arrange()
{
    if (m_pDisplay)
        m_pDisplay->setGeometry(m_surface.VideoWidget()->geometry());
}

CInstantPlaybackDisplayWnd& CInstantPlaybackPresenter::display()
{
    if (m_pDisplay)
        return *m_pDisplay;
    // Made at the first start, since most windows of a large division never play back.
    m_pDisplay = new CInstantPlaybackDisplayWnd(m_toolBarDock.PlaybackMenu(), &m_window);
    m_pDisplay->setObjectName("m_pInstantPlaybackDisplayWnd");
    m_pDisplay->setMouseTracking(true);
    m_pDisplay->hide();
    Arrange();

    using D = CInstantPlaybackDisplayWnd;
    using P = CInstantPlaybackPresenter;
    connect(m_pDisplay, &D::SignalPlaybackStarted, this, &P::OnPlaybackStarted);
    connect(m_pDisplay, &D::SignalPlaybackStopped, this, &P::OnPlaybackStopped);
    connect(m_pDisplay, &D::SignalStartPlaybackFailed, this, &P::OnPlaybackFailed);
    connect(m_pDisplay, &D::SignalSoundChanged, this, &P::OnPlaybackSoundOpened);
    connect(m_pDisplay, &D::SignalSoundValueChanged, this, &P::OnPlaybackSoundValueChanged);
    connect(m_pDisplay, &D::SignalRecordChanged, this, &P::OnPlaybackRecord);
    connect(m_pDisplay, &D::SignalPlaySpeedChanged, this, &P::OnPlaybackSpeedChanged);
    connect(m_pDisplay, &D::SignalScaleTypeChanged, this, &P::OnPlaybackResolutionChanged);
    connect(m_pDisplay, &D::signalInputStreamKey, this, &P::onPlaybckInputStreamKey);
    connect(m_pDisplay, &D::signalAnalyzeResult, this, &P::onShowPlayBackStreamInfo);
    connect(m_pDisplay, &D::signalPlayBackToolBarShow, this, &P::onShowPlaybackToolBar);
    connect(m_toolBarDock.PlaybackMenu(), &OvixPlayWindow::CPlaybackMenuManager::SignalPlaybackMenuTriggered, this,
            &P::OnPlaybackMenu);
    return *m_pDisplay;
}

void CInstantPlaybackPresenter::OnPlaybackStarted()
{
    m_controller.GetPreview().Display(false);
    ShowDisplayOverLive();

    LOG_DEBUG("The schedule record state is removed in instant playback.");
    CStreamPlayStateBar* states = m_surface.StateBar();
    states->RemoveState(CStreamPlayStateBar::ScheduleRecord);
    states->RemoveState(CStreamPlayStateBar::SoundOpen);
    states->AddState(CStreamPlayStateBar::InstantPlayback);
    showSpeed();
    if (!std::exchange(m_bShown, true))
        showTitle();
    // The bar has turned to playback when the records were found. Laying it out again at each start would show the
    // buttons that the playing state has just hidden, such as Play while the playback plays forward.
    const OvixPlayWindow::CInstantPlaybackController* instant = m_pDisplay->GetInstantController();
    CStreamPlayStateBarSupportTimeSlider* bar = m_toolBarDock.Bar();
    if (bar && instant && bar->GetPlayType() != CStreamPlayToolBar::CameraPlayback)
        bar->SetPlayType(CStreamPlayToolBar::CameraPlayback, instant->IsSupportReversePlayback(),
                         instant->IsSpeedControlDisabled());
    m_window.setCursor(Qt::ArrowCursor);
    emit SignalPlayTypeChanged(true);
}

void CInstantPlaybackPresenter::OnPlaybackFailed()
{
    GotoLiveView(true);
}

void CInstantPlaybackPresenter::ShowDisplayOverLive()
{
    m_surface.SetTipShown(false);
    m_surface.VideoWidget()->hide();
    Arrange();
    display().show();
    // Under the overlays of the window.
    m_pDisplay->lower();
}

void CInstantPlaybackPresenter::ShowLiveSurface()
{
    m_surface.SetTipShown(true);
    if (m_pDisplay)
        m_pDisplay->hide();
    m_surface.VideoWidget()->show();
}

void CInstantPlaybackPresenter::restoreLiveDisplay()
{
    m_bShown = false;
    m_controller.GetPreview().Display(true);
    ShowLiveSurface();
    if (CStreamPlayStateBarSupportTimeSlider* bar = m_toolBarDock.Bar())
        bar->SetPlayType(CStreamPlayToolBar::LiveView, false, false);

    CStreamPlayStateBar* states = m_surface.StateBar();
    if (m_controller.IsRecord())
        states->AddState(CStreamPlayStateBar::ManualRecord);
    else
        states->RemoveState(CStreamPlayStateBar::ManualRecord);
    states->RemoveState(CStreamPlayStateBar::InstantPlayback);
    m_window.unsetCursor();
    restoreLiveActions();
    emit SignalPlayTypeChanged(false);

    showSoundState();
    m_toolBarDock.Refresh();
}

void CInstantPlaybackPresenter::showSoundState()
{
    if (m_controller.IsPreviewing() && m_controller.GetPreview().IsOpenSound())
        m_surface.StateBar()->AddState(CStreamPlayStateBar::SoundOpen);
    else
        m_surface.StateBar()->RemoveState(CStreamPlayStateBar::SoundOpen);
}

void CInstantPlaybackPresenter::showSpeed()
{
    if (m_pDisplay)
        m_surface.StateBar()->SetPlaybackSpeed(m_pDisplay->GetPlaybackSpeed());
}

void CInstantPlaybackPresenter::OnPlaybackSoundOpened(bool open)
{
    if (open)
        m_surface.StateBar()->AddState(CStreamPlayStateBar::SoundOpen);
    else
        m_surface.StateBar()->RemoveState(CStreamPlayStateBar::SoundOpen);
    emit SignalUpdatePlaybackSoundState();
}

void CInstantPlaybackPresenter::OnPlaybackSoundValueChanged(uint /*value*/)
{
    emit SignalUpdatePlaybackSoundState();
}

void CInstantPlaybackPresenter::OnPlaybackRecord(bool /*recording*/)
{
    if (m_controller.IsRecord())
        m_surface.StateBar()->AddState(CStreamPlayStateBar::ManualRecord);
    else
        m_surface.StateBar()->RemoveState(CStreamPlayStateBar::ManualRecord);
}

void CInstantPlaybackPresenter::OnPlaybackSpeedChanged(int /*speed*/)
{
    if (m_bShown)
        showSpeed();
}

void CInstantPlaybackPresenter::OnPlaybackResolutionChanged()
{
    Arrange();
}

void CInstantPlaybackPresenter::onPlaybckInputStreamKey(const std::string& cameraId, bool ask)
{
    if (ask)
        m_liveView.OnUpdateLiveViewState(
            OvixPlayWindow::CLiveViewEvent(LiveCore::StreamKeyRejected, cameraId, std::string(), 0, 0));
    else
        restartPlayback();
}

void CInstantPlaybackPresenter::onShowPlayBackStreamInfo(const QByteArray& data)
{
    CLiveViewWndTitle* title = m_surface.Title();
    if (!m_pDisplay || !m_pDisplay->IsSequencePlaybacking() || !title || !title->isVisible()
        || data.size() < int(kStreamInfoFields * sizeof(int32_t)))
        return;
    int32_t fields[kStreamInfoFields];
    std::memcpy(fields, data.constData(), sizeof fields);
    const LiveCore::StreamInfo info{fields[0], fields[1], fields[2], fields[3], fields[4]};
    title->SetStreamInfo(info, false, 0);
}

// The playback's own toolbar stands in for the live view's, whose entries would act on the hidden live picture.
void CInstantPlaybackPresenter::onShowPlaybackToolBar()
{
    for (int id = LiveViewActionTypes::ActionNone; id <= kLastLiveViewAction; ++id) {
        const auto type = static_cast<LiveViewActionTypes::LiveViewActionType>(id);
        if (const QAction* action = m_menu.GetAction(type)) {
            m_liveActionsShown.emplace(id, action->isVisible());
            m_menu.SetActionVisible(type, false);
        }
    }
}

// Hiding every action for the playback and showing the toolbar's alone on the way back would leave a running live
// view without stop, sound or status, so each gets the visibility that it had.
void CInstantPlaybackPresenter::restoreLiveActions()
{
    const std::map<int, bool> shown = std::exchange(m_liveActionsShown, {});
    if (!m_controller.IsPreviewing())
        return;
    for (const auto& [id, visible] : shown)
        m_menu.SetActionVisible(static_cast<LiveViewActionTypes::LiveViewActionType>(id), visible);
}

void CInstantPlaybackPresenter::OnPlaybackMenu(const OvixPlayWindow::PlaybackMenuParam& param)
{
    if (param.eActionType == OvixPlayWindow::PlaybackMenuParam::ActionSwitchToLiveView && m_bShown)
        GotoLiveView(true);
    if (param.eActionType == OvixPlayWindow::PlaybackMenuParam::ActionDownload)
        DownloadPlayed(kDownloadComponent);
}

void CInstantPlaybackPresenter::DownloadPlayed(const std::string& component)
{
    if (m_bShown)
        display().DownloadPlaybackRecord(keptCamera(), m_playedBegin, m_playedEnd, component);
}

bool CInstantPlaybackPresenter::TriggerPlaybackAction(int actionId)
{
    if (actionId == OvixPlayWindow::PlaybackMenuParam::ActionSwitchToLiveView) {
        if (m_bShown)
            GotoLiveView(true);
        return true;
    }
    if (m_pDisplay && m_pDisplay->IsSequencePlaybacking())
        return m_pDisplay->TriggerPlaybackAction(actionId);
    return true;
}

void CInstantPlaybackPresenter::OnStreamKeyCorrect()
{
    if (std::exchange(m_bStreamKeyStopped, false))
        restartPlayback();
}

void CInstantPlaybackPresenter::restartPlayback()
{
    if (ICamera* camera = keptCamera())
        StartInstantPlayback(camera, -m_iPlaybackOffset);
}

ICamera* CInstantPlaybackPresenter::keptCamera() const
{
    if (!m_pElementSource || m_strPlaybackCameraGuid.empty())
        return nullptr;
    return dynamic_cast<ICamera*>(m_pElementSource->GetCameraByID(m_strPlaybackCameraGuid));
}
