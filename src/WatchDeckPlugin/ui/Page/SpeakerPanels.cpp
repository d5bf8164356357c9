#include "SpeakerPanels.h"

#include <OvixGUIToolkit/core/SharedIcon.h>
#include <OvixGUIToolkit/dialogs/WarningDlg.h>
#include <WatchDeckPlugin/logical/Voice/IPSpeakerManager.h>
#include <WatchDeckPlugin/ui/Voice/IPSpeakerBroadcastTreeWidget.h>
#include <WatchDeckPlugin/ui/Voice/IPSpeakerVTFullWidget.h>
#include <WatchDeckPlugin/ui/Voice/IPSpeakerVTSimplifyWidget.h>

#include <QIcon>
#include <QTimer>
#include <QToolButton>

namespace WatchDeckPlugin {
namespace {

constexpr int kRightGap = 16;
constexpr int kBottomGap = 56;
// Between the target tree and the bar that it opens above.
constexpr int kAboveBarGap = 58;
constexpr char kTalkingIcon[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/IPSpeaker_stop.png";
constexpr char kIdleIcon[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/IPSpeaker_nor.png";

int g_pages = 0;

void showRaised(QWidget* widget)
{
    widget->show();
    widget->raise();
}

} // namespace

CSpeakerPanels::CSpeakerPanels(const PageContext& context, const Widgets& widgets) : m_context(context), m_ui(widgets)
{
    ++g_pages;
    CIPSpeakerManager::CreateIPSpeakerManager();
    CIPSpeakerManager* manager = CIPSpeakerManager::GetInstance();
    connect(m_ui.m_pBtnIPSpeaker, &QToolButton::clicked, this, &CSpeakerPanels::onBtnClickedIPSpeaker);
    connect(manager, &CIPSpeakerManager::signalVoiceTalkStop, this, &CSpeakerPanels::onStopVoiceTalkSuccess);
    connect(manager, &CIPSpeakerManager::signalVoiceTalkStatusChanged, this, &CSpeakerPanels::onChangedVoiceTalkStatus);
    connect(manager, &CIPSpeakerManager::signalVoiceTalkAllFailed, this, &CSpeakerPanels::onVoiceTalkAllFailed);
    connect(manager, &CIPSpeakerManager::signalVoiceTalkStart, this, &CSpeakerPanels::onIPSpeakerVoiceTalkStart);
}

CSpeakerPanels::~CSpeakerPanels()
{
    delete m_pIPSpeakerVTFullWidget;
    delete m_pIPSpeakerVTSimplifyWidget;
    delete m_pIPSpeakerBroadcastTreeWidget;
    if (--g_pages == 0)
        CIPSpeakerManager::ReleaseIPSpeakerManager();
}

QPoint CSpeakerPanels::bottomRight(const QSize& size) const
{
    return {m_context.page.width() - size.width() - kRightGap, m_context.page.height() - size.height() - kBottomGap};
}

void CSpeakerPanels::Place()
{
    for (QWidget* panel : {static_cast<QWidget*>(m_pIPSpeakerVTSimplifyWidget.data()),
                           static_cast<QWidget*>(m_pIPSpeakerVTFullWidget.data())}) {
        if (panel && panel->isVisible())
            panel->move(bottomRight(panel->size()));
    }
}

void CSpeakerPanels::showTree(const QPoint& pagePosition)
{
    m_pIPSpeakerBroadcastTreeWidget->move(m_context.page.mapToGlobal(pagePosition));
    showRaised(m_pIPSpeakerBroadcastTreeWidget);
}

void CSpeakerPanels::onBtnClickedIPSpeaker()
{
    CIPSpeakerManager* manager = CIPSpeakerManager::GetInstance();
    if (!manager)
        return;
    if (!m_pIPSpeakerBroadcastTreeWidget) {
        m_pIPSpeakerBroadcastTreeWidget = new CIPSpeakerBroadcastTreeWidget(&m_context.page);
        connect(m_pIPSpeakerBroadcastTreeWidget, &CIPSpeakerBroadcastTreeWidget::signalVoiceTalkSuccess, this,
                &CSpeakerPanels::onStartVoiceTalkSuccess);
    }
    if (!m_pIPSpeakerVTFullWidget) {
        m_pIPSpeakerVTFullWidget = new CIPSpeakerVTFullWidget(&m_context.page);
        qRegisterMetaType<OvixPlayWindow::IVoiceTalkCommMgrObserver::State>(
            "OvixPlayWindow::IVoiceTalkCommMgrObserver::State");
        connect(manager, &CIPSpeakerManager::signalVoiceTalkSingleFailed, m_pIPSpeakerVTFullWidget,
                &CIPSpeakerVTFullWidget::onSetFailureBroadcastStatus);
        connect(manager->GetTalkTimer(), &QTimer::timeout, m_pIPSpeakerVTFullWidget,
                &CIPSpeakerVTFullWidget::onSetVoiceTalkTime);
        connect(m_pIPSpeakerVTFullWidget, &CIPSpeakerVTFullWidget::signalClickedSimplify, this,
                &CSpeakerPanels::onBtnClickedIPSpeakerSimplify);
        connect(m_pIPSpeakerVTFullWidget, &CIPSpeakerVTFullWidget::signalClickedBack, this,
                &CSpeakerPanels::onBtnClickedIPSpeakerBackToBCTree);
        m_pIPSpeakerVTFullWidget->hide();
    }

    if (manager->IsVoiceTalking()) {
        const int answer = OvixGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("TheDeviceIsBroadcastingStopBroadcastingNow"), &m_context.page, QPixmap());
        if (answer != OvixGUIToolkit::CWarningDlg::kConfirmed)
            return;
        manager->StopTalkTimer();
        manager->StopVoiceTalk();
        if (m_pIPSpeakerVTSimplifyWidget)
            m_pIPSpeakerVTSimplifyWidget->hide();
        m_pIPSpeakerVTFullWidget->hide();
        return;
    }
    showTree(bottomRight(m_pIPSpeakerBroadcastTreeWidget->size()));
}

void CSpeakerPanels::onIPSpeakerVoiceTalkStart()
{
    if (!m_pIPSpeakerVTFullWidget || !m_pIPSpeakerBroadcastTreeWidget)
        return;
    // Every page hears of a start, but only the page whose tree asked knows its speakers. The others forget the
    // tiles of their own earlier broadcast: the host may have deleted those speakers, and removing their device
    // would take a panel's last tile and so end the broadcast that runs now.
    std::vector<ovixzentor::IBroadcast*> speakers;
    if (m_pIPSpeakerBroadcastTreeWidget->IsStarting())
        speakers = m_pIPSpeakerBroadcastTreeWidget->GetCheckedElements();
    m_pIPSpeakerVTFullWidget->SetBroadcastElements(speakers);
}

void CSpeakerPanels::onStartVoiceTalkSuccess()
{
    if (m_pIPSpeakerBroadcastTreeWidget)
        m_pIPSpeakerBroadcastTreeWidget->hide();
    CIPSpeakerManager* manager = CIPSpeakerManager::GetInstance();
    if (!manager)
        return;
    manager->StartTalkTimer();
    if (!m_pIPSpeakerVTSimplifyWidget) {
        m_pIPSpeakerVTSimplifyWidget = new CIPSpeakerVTSimplifyWidget(&m_context.page);
        connect(m_pIPSpeakerVTSimplifyWidget, &CIPSpeakerVTSimplifyWidget::signalClickedExpand, this,
                &CSpeakerPanels::onBtnClickedIPSpeakerExpand);
        connect(manager->GetTalkTimer(), &QTimer::timeout, m_pIPSpeakerVTSimplifyWidget,
                &CIPSpeakerVTSimplifyWidget::onSetVoiceTalkTime);
        m_pIPSpeakerVTSimplifyWidget->hide();
    }
    m_pIPSpeakerVTSimplifyWidget->move(bottomRight(m_pIPSpeakerVTSimplifyWidget->size()));
    showRaised(m_pIPSpeakerVTSimplifyWidget);
}

void CSpeakerPanels::onBtnClickedIPSpeakerExpand()
{
    if (!m_pIPSpeakerVTFullWidget || !m_pIPSpeakerBroadcastTreeWidget)
        return;
    const CIPSpeakerManager* manager = CIPSpeakerManager::GetInstance();
    if (manager && manager->IsVoiceTalking()) {
        if (m_pIPSpeakerVTSimplifyWidget)
            m_pIPSpeakerVTSimplifyWidget->hide();
        showRaised(m_pIPSpeakerVTFullWidget);
        // A resize and back makes the panel lay its tiles out anew.
        const QSize size = m_pIPSpeakerVTFullWidget->size();
        m_pIPSpeakerVTFullWidget->resize(size + QSize(1, 1));
        m_pIPSpeakerVTFullWidget->resize(size);
        m_pIPSpeakerVTFullWidget->move(bottomRight(m_pIPSpeakerVTFullWidget->size()));
        return;
    }
    const int barHeight = m_pIPSpeakerVTSimplifyWidget ? m_pIPSpeakerVTSimplifyWidget->height() : 0;
    const QSize tree = m_pIPSpeakerBroadcastTreeWidget->size();
    showTree({m_context.page.width() - tree.width() - kRightGap,
              m_context.page.height() - tree.height() - barHeight - kAboveBarGap});
}

void CSpeakerPanels::onBtnClickedIPSpeakerSimplify()
{
    if (!m_pIPSpeakerVTSimplifyWidget || !m_pIPSpeakerVTFullWidget)
        return;
    m_pIPSpeakerVTFullWidget->hide();
    showRaised(m_pIPSpeakerVTSimplifyWidget);
}

void CSpeakerPanels::onBtnClickedIPSpeakerBackToBCTree()
{
    if (!m_pIPSpeakerVTFullWidget || !m_pIPSpeakerBroadcastTreeWidget)
        return;
    m_pIPSpeakerVTFullWidget->hide();
    showTree(bottomRight(m_pIPSpeakerBroadcastTreeWidget->size()));
}

void CSpeakerPanels::onStopVoiceTalkSuccess()
{
    if (!m_pIPSpeakerVTSimplifyWidget || !m_pIPSpeakerVTFullWidget)
        return;
    const QString zero = talkTimeText(0);
    m_pIPSpeakerVTSimplifyWidget->SetTalkTime(zero, true);
    m_pIPSpeakerVTFullWidget->SetTalkTime(zero, true);
    m_pIPSpeakerVTSimplifyWidget->hide();
    m_pIPSpeakerVTFullWidget->hide();
}

void CSpeakerPanels::onChangedVoiceTalkStatus(bool talking)
{
    m_ui.m_pBtnIPSpeaker->setIcon(OvixGUIToolkit::SharedIcon(talking ? kTalkingIcon : kIdleIcon));
}

void CSpeakerPanels::onVoiceTalkAllFailed()
{
    if (m_pIPSpeakerVTFullWidget && m_pIPSpeakerVTFullWidget->isVisible())
        m_pIPSpeakerVTFullWidget->SwitchBroadcastState(CIPSpeakerVTFullWidget::Ended);
}

} // namespace WatchDeckPlugin
