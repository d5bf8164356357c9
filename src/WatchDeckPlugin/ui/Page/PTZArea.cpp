#include "PTZArea.h"

#include <OvixGUIToolkit/dialogs/WaitWatcher.h>
#include <OvixGUIToolkit/widgets/FullScreenWidget.h>
#include <OvixGUIToolkit/widgets/Label.h>
#include <OvixGUIToolkit/widgets/LikeTabBar.h>
#include <WatchDeckPlugin/controller/LiveView/MWController.h>
#include <WatchDeckPlugin/ui/MainViewMulit.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/ui/Device/CameraControlWnd.h>
#include <playwindow/ui/PTZ/PTZControlWnd.h>
#include <playwindow/ui/PTZ/PlayWindowsPtzMgr.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>

#include <QGridLayout>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

namespace WatchDeckPlugin {

namespace {

constexpr int kBounceStep = 300;
constexpr int kBounceHeight = 10;
constexpr int kBounceDip = 5;

// The frame around a tab's label is named for whether the tab is chosen, and the skin styles it by that name.
void nameTabFrame(QFrame* frame, const char* name)
{
    frame->setObjectName(name);
    // The label's look depends on its frame's name, so both take the style again.
    for (QWidget* widget : {static_cast<QWidget*>(frame), frame->findChild<QWidget*>()}) {
        if (!widget)
            continue;
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
}

} // namespace

CPTZArea::CPTZArea(const PageContext& context, const Widgets& widgets)
    : m_context(context), m_ui(widgets), m_pCameraControlWnd(new CCameraControlWnd(widgets.m_pFramePTZ)),
      m_pPtzMgr(new CPlayWindowsPtzMgr(&context.page))
{
    m_pPTZControlWnd = new CPTZControlWnd(m_ui.m_pFramePTZ, false, false, true);
    // The two panels share the frame; the chosen tab's shows.
    auto* layout = new QGridLayout(m_ui.m_pFramePTZ);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pPTZControlWnd, 0, 0);
    layout->addWidget(m_pCameraControlWnd, 0, 0);
    m_pCameraControlWnd->hide();
    connect(m_pPTZControlWnd, &CPTZControlWnd::SignalNeedGetAbilityFromDevice, this,
            &CPTZArea::OnPTZNeedGetAbilityFromDevice);
    m_pPTZControlWnd->SetPTZPanelExpanded(false);
    m_pPtzMgr->SetPTZControlWnd(m_pPTZControlWnd);

    // The tab row below the tree is where the operator opens the area.
    m_ui.m_pFramePTZTab->show();
    m_ui.m_pBtnDown->setEnabled(false);
    m_ui.m_pFramePTZ->hide();
    m_ui.m_pLabelControl->hide();
    m_ui.m_pFrameLabelPTZ->setObjectName("m_pFrameLabelPTZ");
    connect(m_ui.m_pBtnUp, &QToolButton::clicked, this, &CPTZArea::onPTZUp);
    connect(m_ui.m_pBtnDown, &QToolButton::clicked, this, &CPTZArea::onPTZDown);
    connect(m_ui.m_pLabelPTZ, &OvixGUIToolkit::CLabel::SignalMouseClicked, this,
            [this] { onBtnClickedPTZType(PTZTab); });
    connect(m_ui.m_pLabelControl, &OvixGUIToolkit::CLabel::SignalMouseClicked, this,
            [this] { onBtnClickedPTZType(CameraControlTab); });
    connect(&m_context.area, &CMWController::signalSelectedWindowChanged, this, &CPTZArea::OnSelectedWindowChanged);
}

CPTZArea::~CPTZArea()
{
    m_pPtzMgr->ClearPlayWindows();
}

void CPTZArea::SetPlayWindows(const QList<CStreamPlayWindow*>& windows)
{
    m_pPtzMgr->SetPlayWindows(windows.toVector());
    // The page selects its first window before the panel follows the windows, and that window announces itself
    // only when it is selected anew.
    if (!m_pPtzMgr->CurrentPlayWindow())
        m_pPtzMgr->SelectPlayWindow(StreamPlayWindowOf(m_context.area.GetSelectedPlayWindow()));
}

void CPTZArea::ForgetCamera(const ovixzentor::ICamera* camera)
{
    if (camera && m_pPTZControlWnd && m_pPTZControlWnd->CameraGuid() == camera->getGUID())
        m_pPTZControlWnd->SetCamera(nullptr, std::string());
    if (camera && camera == m_pLastSelectedCamera)
        m_pLastSelectedCamera = nullptr;
}

void CPTZArea::onPTZUp()
{
    if (m_nPTZPanelState == BelowTree) {
        m_nPTZPanelState = WholeColumn;
        m_ui.m_widgetTop->hide();
        m_ui.m_pTabBarFrame->hide();
        m_ui.m_pBtnUp->setEnabled(false);
        if (!cameraTabOffered()) {
            FetchPTZAbilityWithWait();
            m_pPTZControlWnd->SetPTZPanelExpanded(true);
        }
        showChosenPanel();
        m_ui.m_pLabelPTZ->setFocus();
    } else if (m_nPTZPanelState == Collapsed) {
        m_nPTZPanelState = BelowTree;
        m_ui.m_pBtnDown->setEnabled(true);
        if (!cameraTabOffered())
            FetchPTZAbilityWithWait();
        showChosenPanel();
        m_ui.m_pFramePTZ->show();
        bounceUpButton();
    }
}

void CPTZArea::onPTZDown()
{
    if (m_nPTZPanelState == WholeColumn) {
        m_nPTZPanelState = BelowTree;
        m_ui.m_pBtnUp->setEnabled(true);
        m_pPTZControlWnd->SetPTZPanelExpanded(false);
        showChosenPanel();
        m_ui.m_widgetTop->show();
        m_ui.m_pTabBarFrame->show();
    } else {
        m_nPTZPanelState = Collapsed;
        m_ui.m_pBtnDown->setEnabled(false);
        // The panel hides with the frame, and stops what it was moving.
        m_ui.m_pFramePTZ->hide();
    }
}

// Unlike the arrows, this leaves the area's height alone: the panel asked because it has been bound to a camera whose
// capabilities are not in the cache.
void CPTZArea::OnPTZNeedGetAbilityFromDevice()
{
    FetchPTZAbilityWithWait();
}

// While the page's wall fills the screen, a wait shows over the wall. Over the page, the window manager would raise the
// page with it, and leave the page over the wall once the wait ends.
QWidget* CPTZArea::waitParent() const
{
    const auto* page = qobject_cast<const CMainViewMulit*>(&m_context.page);
    if (page && page->IsFullScreen())
        return page->GetFullScreenWidget();
    return &m_context.page;
}

void CPTZArea::FetchPTZAbilityWithWait()
{
    CPTZControlWnd* panel = m_pPTZControlWnd;
    ovixzentor::ICamera* camera = panel ? panel->Camera() : nullptr;
    if (!camera || !panel->NeedGetAbilityFromDevice(camera))
        return;
    // The device is asked by values on a worker; the panel takes the answer here, if it is still on that camera.
    const PTZAbilityKeys keys = AbilityKeysOf(*camera, true);
    const std::string guid = camera->getGUID();
    PTZAbilityFetch fetch;
    OvixGUIToolkit::CWaitWatcher::Instance()->Wait([&fetch, keys] { fetch = FetchAbilities(keys); }, waitParent(),
                                                   QObject::tr("Processing"));
    if (m_pPTZControlWnd)
        m_pPTZControlWnd->ApplyAbilities(guid, fetch);
}

void CPTZArea::onBtnClickedPTZType(PanelType type)
{
    if (type == CameraControlTab) {
        m_nPTZPanelType = CameraControlTab;
        nameTabFrame(m_ui.m_pFrameLabelPTZ, "m_pFrameLabelPTZ");
        nameTabFrame(m_ui.m_pFrameLabelCotrol, "m_pFrameLabelCotrolSelect");
    } else {
        m_nPTZPanelType = PTZTab;
        // A lone tab is not marked as chosen, as there is nothing to choose from.
        const bool twoTabs = !m_ui.m_pLabelControl->isHidden();
        nameTabFrame(m_ui.m_pFrameLabelPTZ, twoTabs ? "m_pFrameLabelPTZSelect" : "m_pFrameLabelPTZ");
        nameTabFrame(m_ui.m_pFrameLabelCotrol, "m_pFrameLabelCotrol");
        // Over the whole column the panel shows all of itself, also when its tab is chosen there.
        if (m_nPTZPanelState == WholeColumn && !m_pPTZControlWnd->IsPanelExpanded()) {
            FetchPTZAbilityWithWait();
            m_pPTZControlWnd->SetPTZPanelExpanded(true);
        }
    }
    showChosenPanel();
}

void CPTZArea::OnSelectedWindowChanged(ovixzentor::ICamera* iCamera)
{
    // Another window on the same camera changes nothing, and keeps the sensors from being read again.
    if (m_pLastSelectedCamera && m_pLastSelectedCamera == iCamera)
        return;
    m_pLastSelectedCamera = iCamera;

    if (iCamera && iCamera->getAbility().sensorControl) {
        if (m_ui.m_pLabelControl->isHidden()) {
            m_ui.m_pLabelControl->show();
            onBtnClickedPTZType(CameraControlTab);
        }
        m_pCameraControlWnd->ClearSensorInfo();
        LoadCameraSensorInfo(iCamera);
    } else if (!m_ui.m_pLabelControl->isHidden()) {
        m_ui.m_pLabelControl->hide();
        onBtnClickedPTZType(PTZTab);
    }
}

bool CPTZArea::LoadCameraSensorInfo(ovixzentor::ICamera* camera)
{
    if (!m_pCameraControlWnd || !camera)
        return false;
    // A failed search leaves the record empty, and so the table.
    FeatureMatrix::SensorDetailsInfoRes sensors{std::string()};
    m_pCameraControlWnd->getSensorDetailInfo(camera->getDeviceGUID(), sensors);
    m_pCameraControlWnd->UpdateSensorInfo(CCameraControlWnd::RowsOf(sensors));
    return true;
}

bool CPTZArea::cameraTabOffered() const
{
    return m_nPTZPanelType == CameraControlTab && !m_ui.m_pLabelControl->isHidden();
}

void CPTZArea::showChosenPanel()
{
    const bool sensors = cameraTabOffered();
    m_pPTZControlWnd->setVisible(!sensors);
    m_pCameraControlWnd->setVisible(sensors);
}

// Two small hops, so that the operator sees where the area can grow further.
void CPTZArea::bounceUpButton()
{
    QToolButton* button = m_ui.m_pBtnUp;
    const QRect rest = button->geometry();
    auto* hops = new QSequentialAnimationGroup(button);
    for (int pass = 0; pass < 2; ++pass) {
        auto* rise = new QPropertyAnimation(button, "geometry", hops);
        rise->setDuration(kBounceStep);
        rise->setStartValue(rest.translated(0, kBounceDip));
        rise->setEndValue(rest.translated(0, -kBounceHeight));
        auto* fall = new QPropertyAnimation(button, "geometry", hops);
        fall->setDuration(kBounceStep);
        fall->setStartValue(rest.translated(0, -kBounceHeight));
        fall->setEndValue(rest);
        hops->addAnimation(rise);
        hops->addAnimation(fall);
    }
    connect(hops, &QAbstractAnimation::finished, button, [button, rest] { button->setGeometry(rest); });
    hops->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace WatchDeckPlugin
