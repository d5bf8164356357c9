#include "LeftPanel.h"

#include "PTZArea.h"

#include <DeskSharedCore/ConfigMgr.h>
#include <OvixGUIToolkit/views/LocationViewWidget.h>
#include <OvixGUIToolkit/widgets/LikeTabBar.h>
#include <WatchDeckPlugin/ui/MainViewMulit.h>
#include <WatchDeckPlugin/ui/Tree/MVResourceView.h>

#include <QFrame>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace WatchDeckPlugin {
namespace {

constexpr QSize kShrinkButtonSize{9, 60};
constexpr std::array kMirroredLanguages{13, 34};

constexpr auto kArrowLeft =
    "QPushButton{ border-image: url(:/OvixZentor/Split/Images/Public/Control/Split/SepHide_nor.svg); }"
    "QPushButton:hover{ border-image: url(:/OvixZentor/Split/Images/Public/Control/Split/SepHide_hov.svg); }";
constexpr auto kArrowRight =
    "QPushButton{ border-image: url(:/OvixZentor/Split/Images/Public/Control/Split/SepShow_nor.svg); }"
    "QPushButton:hover{ border-image: url(:/OvixZentor/Split/Images/Public/Control/Split/SepShow_hov.svg); }";

bool isMirrored()
{
    const int language = desksharedcore::CConfigMgr::Instance()->getLanguage();
    return std::find(kMirroredLanguages.begin(), kMirroredLanguages.end(), language) != kMirroredLanguages.end();
}

} // namespace

CLeftPanel::CLeftPanel(const PageContext& context, const Widgets& widgets, const CPTZArea& ptz)
    : m_context(context), m_ui(widgets), m_ptz(ptz), m_pBtnShrink(new QPushButton(&context.page))
{
    const Widgets& ui = widgets;
    ui.m_pSearchEdit->SetView(ui.m_pResource);
    ui.m_widgetTop->tabBar()->hide();
    const int resourceTab = ui.m_pTabBarFrame->AddTab(CMainViewMulit::tr("Resource"));
    m_cycleTab = ui.m_pTabBarFrame->AddTab(CMainViewMulit::tr("Cycle"));
    ui.m_pTabBarFrame->SetCurrentIndex(resourceTab);
    connect(ui.m_pTabBarFrame, &OvixGUIToolkit::CLikeTabBar::signalButtonToggled, this, &CLeftPanel::onButtonToggled);

    m_pBtnShrink->setObjectName("m_pBtnShrink");
    m_pBtnShrink->setFixedSize(kShrinkButtonSize);
    m_pBtnShrink->setCursor(Qt::PointingHandCursor);
    showArrow();
    connect(m_pBtnShrink, &QPushButton::clicked, this, &CLeftPanel::OnShrinkBtnClicked);
}

void CLeftPanel::PlaceShrinkButton()
{
    const QSize page = m_context.page.size();
    const int inset = m_bLeftPanelShrunk ? 0 : m_ui.m_widgetTop->width() - kShrinkButtonSize.width();
    m_pBtnShrink->move(isMirrored() ? page.width() - inset - kShrinkButtonSize.width() : inset,
                       page.height() / 2 - kShrinkButtonSize.height() / 2);
}

void CLeftPanel::SwitchToCycleTab()
{
    m_ui.m_pTabBarFrame->SetCurrentIndex(m_cycleTab);
    m_ui.m_widgetTop->setCurrentIndex(m_cycleTab);
}

void CLeftPanel::onButtonToggled(int iId, bool bToggled)
{
    if (bToggled)
        m_ui.m_widgetTop->setCurrentIndex(iId);
}

void CLeftPanel::OnShrinkBtnClicked()
{
    m_bLeftPanelShrunk = !m_bLeftPanelShrunk;
    if (m_bLeftPanelShrunk)
        fold();
    else
        unfold();
    m_ui.widgetGap->setVisible(m_bLeftPanelShrunk);
    showArrow();
    m_context.page.layout()->activate();
    emit folded();
}

void CLeftPanel::fold()
{
    const Widgets& ui = m_ui;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{ui.m_widgetTop, ui.m_pTabBarFrame, ui.m_pFramePTZTab, ui.m_pFramePTZ})
        widget->hide();
}

// A PTZ area over the whole column keeps the tabs away, and only the resource tab has the area.
void CLeftPanel::unfold()
{
    if (m_ptz.State() != CPTZArea::WholeColumn) {
        m_ui.m_widgetTop->show();
        m_ui.m_pTabBarFrame->show();
    }
    if (m_ui.m_widgetTop->currentWidget() != &m_context.resourceTab)
        return;
    m_ui.m_pFramePTZTab->show();
    if (m_ptz.State() != CPTZArea::Collapsed)
        m_ui.m_pFramePTZ->show();
}

void CLeftPanel::showArrow()
{
    m_pBtnShrink->setStyleSheet(m_bLeftPanelShrunk == isMirrored() ? kArrowLeft : kArrowRight);
}

} // namespace WatchDeckPlugin
