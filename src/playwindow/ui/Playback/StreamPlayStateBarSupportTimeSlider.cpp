#include "StreamPlayStateBarSupportTimeSlider.h"

#include "BasePlayDisplayWnd.h"
#include "RecordSegments.h"

#include <OvixGUIToolkit/timeslider/MultiTimeSlider.h>
#include <ovixzentor/IVideoSystemConfig.h>
#include <playwindow/controller/Playback/InstantPlaybackController.h>
#include <playwindow/logical/PlayWindowContext.h>

#include <QMouseEvent>
#include <QVBoxLayout>

namespace OvixPlayWindow {
namespace {

constexpr int kBarWithSliderHeight = 48;
constexpr int kPlayMarkTrack = 0;
constexpr int kRecordTrack = 0;

bool showsSlider(int playType)
{
    return playType == CStreamPlayToolBar::CameraPlayback || playType == CStreamPlayToolBar::TaskPlayback;
}

// The window counts the light and audible-warning outputs as 21 and 22, the toolbar the other way round.
constexpr int kWindowLight = 21;
constexpr int kWindowAudibleWarning = 22;
constexpr int kUncarriedFlag = 10;

} // namespace

CStreamPlayStateBarSupportTimeSlider::CStreamPlayStateBarSupportTimeSlider(CLiveViewMenuMgr* pLiveViewMenu,
                                                                           CPlaybackMenuManager* pPlaybackMenu,
                                                                           CBasePlayDisplayWnd* pDisplayWnd,
                                                                           QWidget* parent)
    : QFrame(parent)
{
    if (pDisplayWnd)
        m_pPlaybackController = qobject_cast<CInstantPlaybackController*>(pDisplayWnd->GetPlaybackController());

    m_pLayout = new QVBoxLayout;
    m_pLayout->setContentsMargins(0, 0, 0, 0);

    m_pTimeSlider = new OvixGUIToolkit::CMultiTimeSlider(this, true);
    m_pTimeSlider->SetShowSimplifyMode();
    m_pTimeSlider->SetSpanType(OvixGUIToolkit::TimeSliderOneScale1Hour);
    m_pTimeSlider->setFixedHeight(m_pTimeSlider->GetHintHeight());
    m_pTimeSlider->CloseSynTime();
    m_pTimeSlider->setZoomBtnVisible(true);
    m_pTimeSlider->hide();
    m_pLayout->addWidget(m_pTimeSlider);

    m_pToolBar = new CStreamPlayToolBar(pLiveViewMenu, pPlaybackMenu, this);
    m_pToolBar->setObjectName("m_pStreamPlayToolBar");
    m_pToolBar->setFixedHeight(kToolBarHeight);
    m_pToolBar->setContentsMargins(0, 0, 0, 0);

    connect(m_pToolBar, &CStreamPlayToolBar::signalOpenAudio, this,
            &CStreamPlayStateBarSupportTimeSlider::signalOpenAudio);
    connect(m_pToolBar, &CStreamPlayToolBar::signalOpenLight, this,
            &CStreamPlayStateBarSupportTimeSlider::signalOpenLight);
    connect(this, &CStreamPlayStateBarSupportTimeSlider::signalHideAudio, m_pToolBar,
            &CStreamPlayToolBar::signalHideAudio);
    connect(this, &CStreamPlayStateBarSupportTimeSlider::signalHideLight, m_pToolBar,
            &CStreamPlayToolBar::signalHideLight);
    connect(m_pToolBar, &CStreamPlayToolBar::SignalToolButtonPressed, this,
            &CStreamPlayStateBarSupportTimeSlider::SignalToolButtonPressed);
    connect(m_pToolBar, &CStreamPlayToolBar::signalFisheyeModeBtnClicked, this,
            &CStreamPlayStateBarSupportTimeSlider::signalFisheyeModeBtnClicked);
    connect(m_pToolBar, &CStreamPlayToolBar::signalHideToolBar, this, &QWidget::hide);
    connect(m_pToolBar, &CStreamPlayToolBar::signalHideToolBarAndTopWidget, this,
            &CStreamPlayStateBarSupportTimeSlider::OnHideToolBarAndTopWidget);
    m_pLayout->addWidget(m_pToolBar);
    m_pLayout->setSpacing(0);
    setLayout(m_pLayout);
    setContentsMargins(0, 0, 0, 0);

    if (m_pPlaybackController) {
        connect(m_pPlaybackController, &CInstantPlaybackController::SignalUpdateOSDTime, this,
                &CStreamPlayStateBarSupportTimeSlider::OnUpdateTimeSlider);
        connect(m_pPlaybackController, &CInstantPlaybackController::SignalPlaybackStopped, this,
                &CStreamPlayStateBarSupportTimeSlider::OnStopPlayBack);
        connect(m_pPlaybackController, &CInstantPlaybackController::SignalSearchFileSucc, this,
                &CStreamPlayStateBarSupportTimeSlider::OnPhasePlaybackFile);
    }
    connect(m_pTimeSlider, &OvixGUIToolkit::CTimeSlider::SignalMouseClick, this,
            &CStreamPlayStateBarSupportTimeSlider::OnTimeSliderClicked);
    m_pTimeSlider->installEventFilter(this);
}

void CStreamPlayStateBarSupportTimeSlider::SetPlayType(const int& iPlayType, bool bFlag1, bool bFlag2)
{
    if (m_bPlayTypeLocked)
        return;
    m_iPlayType = iPlayType;
    m_pTimeSlider->setVisible(showsSlider(iPlayType));
    m_pToolBar->SetPlayType(iPlayType, bFlag1, bFlag2);
    emit SignalChangedToolBarHeight(GetToolBarHeight());
}

int CStreamPlayStateBarSupportTimeSlider::GetToolBarHeight() const
{
    const ovixzentor::IVideoSystemConfig* config = CPlayWindowContext::Instance()->GetVideoSystemConfig();
    if (config && config->isEnablePlayWindowToolBar()) {
        switch (m_iPlayType) {
        case CStreamPlayToolBar::LiveView:
        case CStreamPlayToolBar::FisheyeView:
        case CStreamPlayToolBar::TaskLiveView:
        case CStreamPlayToolBar::AudioPreview:
            return kToolBarHeight;
        default:
            return kBarWithSliderHeight;
        }
    }
    return m_iPlayType == CStreamPlayToolBar::LiveView ? 0 : kToolBarHeight;
}

void CStreamPlayStateBarSupportTimeSlider::SetTimeRange(const QDate& from, const QDate& to)
{
    m_pTimeSlider->Reset();
    m_pTimeSlider->SetTimeRange(from, to);
}

bool CStreamPlayStateBarSupportTimeSlider::IsMouseEnterExtend() const
{
    return m_pToolBar->IsMouseEnterExtend();
}

void CStreamPlayStateBarSupportTimeSlider::SetManualThermometryVisible(bool visible)
{
    m_pToolBar->SetManualThermometryVisible(visible);
}

void CStreamPlayStateBarSupportTimeSlider::SetCancelAlarmVisible(bool visible)
{
    m_pToolBar->SetCancelAlarmVisible(visible);
}

void CStreamPlayStateBarSupportTimeSlider::SetElectricLockVisible(bool visible)
{
    m_pToolBar->SetOpenLockVisible(visible);
}

void CStreamPlayStateBarSupportTimeSlider::SetFireSourceInfoVisible(bool visible)
{
    m_pToolBar->SetFireSourceInfoVisible(visible);
}

void CStreamPlayStateBarSupportTimeSlider::SetCustomToolBar(const ovixzentor::ToolbarStruct& toolbar)
{
    m_pToolBar->SetToolbarStruct(toolbar);
}

void CStreamPlayStateBarSupportTimeSlider::SetMenuManagers(CLiveViewMenuMgr* pLiveViewMenu,
                                                           CPlaybackMenuManager* pPlaybackMenu)
{
    m_pToolBar->setLiveViewMenuMgr(pLiveViewMenu, pPlaybackMenu);
}

void CStreamPlayStateBarSupportTimeSlider::SetTaskMenuManagers(CTaskMenuMgrBase* pTaskLiveViewMenu,
                                                               CTaskMenuMgrBase* pTaskPlaybackMenu)
{
    m_pToolBar->setTaskMenuManagers(pTaskLiveViewMenu, pTaskPlaybackMenu);
}

void CStreamPlayStateBarSupportTimeSlider::UpdateToolBarForCamera(const PlayToolBarDeviceState& state)
{
    ToolbarCameraInfo info;
    info.deviceId = state.deviceId;
    for (int flag = 1; flag <= PlayToolBarDeviceState::kFlagCount; ++flag) {
        if (flag != kUncarriedFlag && flag != kWindowAudibleWarning && flag != kWindowLight)
            info.set(flag, state.has(flag));
    }
    info.set(ToolbarCameraInfo::LightOutput, state.has(kWindowLight));
    info.set(ToolbarCameraInfo::AudibleWarningOutput, state.has(kWindowAudibleWarning));
    m_pToolBar->SetCameraDeviceData(info);
}

void CStreamPlayStateBarSupportTimeSlider::OnUpdateTimeSlider(time_t tmPlay)
{
    m_pTimeSlider->SetPlayTime(kPlayMarkTrack, static_cast<quint32>(tmPlay), false);
    if (!m_bFirstPlayTime)
        return;
    // Later ticks leave the operator's zoom and scrolling alone until the next stop.
    m_bFirstPlayTime = false;
    m_pTimeSlider->SetSpanType(OvixGUIToolkit::TimeSliderOneScale1Hour);
    m_pTimeSlider->SetCurrentTime(QDateTime::fromSecsSinceEpoch(tmPlay));
}

void CStreamPlayStateBarSupportTimeSlider::OnStopPlayBack()
{
    // The end of a playback that a new start has already replaced, as a change of direction does, leaves the scale
    // and the view of the slider as the operator left them.
    if (!m_pPlaybackController || !m_pPlaybackController->IsPlaybacking())
        m_bFirstPlayTime = true;
    if (m_iPlayType == CStreamPlayToolBar::LiveView && !m_bPlayTypeLocked)
        SetPlayType(CStreamPlayToolBar::LiveView, false, false);
}

void CStreamPlayStateBarSupportTimeSlider::OnTimeSliderClicked(time_t tmClicked)
{
    // The controller asks for the right to play back before it seeks.
    if (m_pPlaybackController)
        m_pPlaybackController->SetPlaybackTime(tmClicked);
    emit signalTaskPlaybackSetTime(tmClicked);
}

void CStreamPlayStateBarSupportTimeSlider::OnPhasePlaybackFile()
{
    if (!m_pPlaybackController)
        return;
    std::vector<ReplayCore::CPlaybackFile*> files;
    m_pPlaybackController->GetPlaybackFiles(files);
    // A locked bar still shows what was found.
    showRecords(files);

    const bool reverse = m_pPlaybackController->IsSupportReversePlayback();
    const bool speedDisabled = m_pPlaybackController->IsSpeedControlDisabled();
    if (m_bPlayTypeLocked)
        return;
    m_iPlayType = CStreamPlayToolBar::CameraPlayback;
    m_pTimeSlider->show();
    m_pToolBar->SetPlayType(m_iPlayType, reverse, speedDisabled);
    emit SignalChangedToolBarHeight(GetToolBarHeight());
}

void CStreamPlayStateBarSupportTimeSlider::onTaskSearchFileSucceed(std::vector<ReplayCore::CPlaybackFile*> vsFiles)
{
    showRecords(vsFiles);
}

void CStreamPlayStateBarSupportTimeSlider::showRecords(const std::vector<ReplayCore::CPlaybackFile*>& files)
{
    m_pTimeSlider->ClearTime(kRecordTrack);
    m_pTimeSlider->AddTime(RecordSegmentsOf(files), kRecordTrack);
}

void CStreamPlayStateBarSupportTimeSlider::OnHideToolBarAndTopWidget()
{
    emit SignalHideToolBarAndTopWidget();
}

// The bar sees the press first and leaves it to the slider.
bool CStreamPlayStateBarSupportTimeSlider::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pTimeSlider && event->type() == QEvent::MouseButtonPress)
        event->ignore();
    return QFrame::eventFilter(watched, event);
}

} // namespace OvixPlayWindow
