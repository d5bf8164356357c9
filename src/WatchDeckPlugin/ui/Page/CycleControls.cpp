#include "CycleControls.h"

#include <WatchDeckPlugin/controller/LiveView/MWController.h>
#include <WatchDeckPlugin/controller/LiveView/MainViewController.h>
#include <WatchDeckPlugin/ui/Cycle/CycleButton.h>
#include <WatchDeckPlugin/ui/MainViewMulit.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/ui/StreamPlayWindow.h>

#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace WatchDeckPlugin {
namespace {

constexpr int kNameLabelReserve = 260;
constexpr int kNameLabelMargin = 48;
constexpr int kElideMargin = 5;
constexpr unsigned kMinute = 60;

bool isPreset(unsigned seconds)
{
    return std::find(std::begin(CCycleControls::kPresets), std::end(CCycleControls::kPresets), seconds)
           != std::end(CCycleControls::kPresets);
}

} // namespace

CCycleControls::CCycleControls(const PageContext& context, const Widgets& widgets) : m_context(context), m_ui(widgets)
{
    connect(m_ui.m_pBtnCycle, &QToolButton::clicked, this, &CCycleControls::OnCycleBtnClicked);
    connect(m_ui.m_pBtnCycleStop, &QToolButton::clicked, this, &CCycleControls::onCycleStopBtnClicked);
    connect(m_ui.m_pBtnCyclePre, &QToolButton::clicked, this, &CCycleControls::OnCyclePreBtnClicked);
    connect(m_ui.m_pBtnCycleNext, &QToolButton::clicked, this, &CCycleControls::OnCycleNextBtnClicked);
    connect(m_ui.m_pBtnTimePre, &QToolButton::clicked, this, &CCycleControls::onSetPreCycleTime);
    connect(m_ui.m_pBtnTimeNext, &QToolButton::clicked, this, &CCycleControls::onSetNextCycleTime);
    connect(&m_context.cycleController, &CMainViewController::SignalUpdateCycleState, this,
            &CCycleControls::UpdateCycleControls);
    UpdateCycleControls();
}

void CCycleControls::SetCycleTime(unsigned seconds, bool preset)
{
    m_pageSeconds = seconds;
    m_bPagePreset = preset;
    m_shownSeconds = seconds;
    UpdateCycleTimeText();
}

int CCycleControls::GetCycleTime(bool& preset) const
{
    preset = m_bPagePreset;
    return int(m_pageSeconds);
}

void CCycleControls::UpdateCycleTimeText()
{
    const unsigned seconds = m_shownSeconds;
    const bool minutes = seconds == kMinute || seconds == 3 * kMinute || seconds == 5 * kMinute;
    m_ui.m_pBtnCyclePreviewCtrl->setText(minutes ? QString::number(seconds / kMinute) + ' ' + CMainViewMulit::tr("Min")
                                                 : CMainViewMulit::tr("%1s").arg(seconds));
    m_ui.m_pBtnTimePre->setEnabled(seconds > kPresets[0]);
    m_ui.m_pBtnTimeNext->setEnabled(seconds < std::end(kPresets)[-1]);
}

void CCycleControls::OnCycleBtnClicked()
{
    CStreamPlayWindow* window = m_context.area.GetSelectedPlayWindow();
    CMainViewController& controller = m_context.cycleController;
    if (controller.CanControlCycle(window))
        controller.PauseCycle(window, !controller.IsCyclePaused(window));
}

void CCycleControls::onCycleStopBtnClicked()
{
    if (!m_context.cycleController.CanControlCycle(m_context.area.GetSelectedPlayWindow()))
        return;
    emit stopRequested();
    if (IsCycleToolbarShown())
        ShowViewSaveButton();
}

void CCycleControls::OnCyclePreBtnClicked()
{
    m_context.currentController().SwitchCycle(m_context.area.GetSelectedPlayWindow(), false);
}

void CCycleControls::OnCycleNextBtnClicked()
{
    m_context.currentController().SwitchCycle(m_context.area.GetSelectedPlayWindow(), true);
}

void CCycleControls::onSetPreCycleTime()
{
    stepDwell(-1);
}

void CCycleControls::onSetNextCycleTime()
{
    stepDwell(+1);
}

// A custom time steps to the nearest preset on that side.
void CCycleControls::stepDwell(int direction)
{
    const unsigned now = m_shownSeconds;
    unsigned next = now;
    if (direction > 0) {
        const auto* above = std::upper_bound(std::begin(kPresets), std::end(kPresets), now);
        next = above == std::end(kPresets) ? now : *above;
    } else {
        const auto* atOrAbove = std::lower_bound(std::begin(kPresets), std::end(kPresets), now);
        next = atOrAbove == std::begin(kPresets) ? now : *std::prev(atOrAbove);
    }
    if (next == now)
        return;
    m_shownSeconds = next;
    if (!m_context.cycleController.IsCycling()) {
        m_pageSeconds = next;
        m_bPagePreset = true;
    }
    onSignalChangeCustomCycleTime(int(next));
    UpdateCycleTimeText();
}

void CCycleControls::onSignalChangeCustomCycleTime(int seconds)
{
    if (seconds <= 0)
        return;
    m_shownSeconds = unsigned(seconds);
    CStreamPlayWindow* window = m_context.area.GetSelectedPlayWindow();
    if (window && window->IsStreamCycling()) {
        window->SetCycleTime(unsigned(seconds));
        return;
    }
    m_pageSeconds = unsigned(seconds);
    m_bPagePreset = isPreset(m_pageSeconds);
    m_context.cycleController.SetCycleTime(unsigned(seconds));
}

void CCycleControls::showDwellOf(const CStreamPlayWindow* window)
{
    const int seconds = m_context.cycleController.GetCycleTime(window);
    m_shownSeconds = seconds > 0 ? unsigned(seconds) : m_pageSeconds;
    UpdateCycleTimeText();
}

void CCycleControls::UpdateCycleControls()
{
    QToolButton* const buttons[] = {m_ui.m_pBtnCycle, m_ui.m_pBtnCycleStop, m_ui.m_pBtnCyclePre, m_ui.m_pBtnCycleNext};
    CStreamPlayWindow* window = m_context.area.GetSelectedPlayWindow();
    if (!window) {
        for (QToolButton* button : buttons)
            button->setEnabled(false);
        emit SingalCycleToFullScreen(false);
        return;
    }
    CMainViewController& controller = m_context.cycleController;
    const ovixzentor::ICamera* shown = window->GetPreviewCamera();
    if (window->IsStreamCycling() && shown)
        m_ui.m_pLabelName->setText(QString::fromStdString(shown->getName()));

    const bool applies = controller.CanControlCycle(window);
    m_ui.m_pBtnCycle->SetCycleState(!applies                           ? CCycleButton::Stopped
                                    : controller.IsCyclePaused(window) ? CCycleButton::Paused
                                                                       : CCycleButton::Cycling);
    for (QToolButton* button : buttons)
        button->setEnabled(applies);
    emit SingalCycleToFullScreen(applies);
    m_ui.m_pBtnCutMore->setEnabled(!controller.IsGroupCycling() && !controller.IsDefaultViewCycling());
    showDwellOf(window);

    const bool named = controller.IsViewCycling() || controller.IsDefaultViewCycling()
                       || m_context.currentController().IsGroupCycling() || window->IsStreamCycling() || shown;
    if (!named)
        m_ui.m_pLabelName->clear();
}

void CCycleControls::ShowCycleNameLabel()
{
    m_ui.m_pBtnViewSave->hide();
    m_ui.m_pBtnViewSaveAs->hide();
    m_ui.m_pGroupFrame->show();
    QLabel* label = m_ui.m_pLabelName;
    label->setFixedWidth((m_ui.m_pFrameBottom->width() - kNameLabelReserve) / 2 - kNameLabelMargin);
    const QString text = label->text();
    label->setToolTip(text);
    const QFontMetrics metrics(label->font());
    if (metrics.horizontalAdvance(text) >= label->width())
        label->setText(metrics.elidedText(text, Qt::ElideRight, label->width() - kElideMargin));
    label->show();
}

void CCycleControls::ShowViewSaveButton()
{
    m_ui.m_pBtnViewSave->show();
    m_ui.m_pBtnViewSaveAs->hide();
    m_ui.m_pGroupFrame->hide();
    m_ui.m_pLabelName->hide();
}

bool CCycleControls::IsCycleToolbarShown() const
{
    return m_ui.m_pBtnTimeNext->isVisible();
}

} // namespace WatchDeckPlugin
