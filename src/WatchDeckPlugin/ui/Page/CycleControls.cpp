/*
 * Turns clicks on a page's cycle buttons into calls on the cycle controllers and shows the
 * resulting state on the toolbar. The clicks act on the window selected at that moment; the button
 * states then follow from UpdateCycleControls, which runs when the cycle tab's controller signals
 * a change. Dwell times travel through the picker: its signal passes a time on to the selected
 * window's own stream cycle or to the controller, and UpdateCycleTimeText reads it back for the
 * button. Between ShowCycleNameLabel and ShowViewSaveButton a name takes the place of the save
 * buttons and is refitted whenever the bar changes its width.
 */
#include "CycleControls.h"

#include <LiveCore/PreviewObserver.h>
#include <WatchDeckPlugin/controller/LiveView/MWController.h>
#include <WatchDeckPlugin/controller/LiveView/MainViewController.h>
#include <WatchDeckPlugin/ui/Cycle/CycleButton.h>
#include <WatchDeckPlugin/ui/Cycle/CycleConfigWidget.h>
#include <WatchDeckPlugin/ui/MainViewMulit.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/LiveView/LiveViewEvent.h>
#include <playwindow/ui/Window/StreamPlayWindow.h>

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace WatchDeckPlugin {
namespace {

// In pixels: the reserve comes off the whole bar before fitName halves it, the margin off the half
// that results.
constexpr int kNameLabelReserve = 260;
constexpr int kNameLabelMargin = 48;
constexpr int kElideMargin = 5;
constexpr int kMinute = 60;
// Takes the place of a window index in the picker's keys when no window is selected, so it must
// not equal a real index.
constexpr int kPageKey = CCycleConfigWidget::kGeneralKey;

} // namespace

// The left part's maximum width and the gap's size are read here, before fitName and
// closeGapsBesideName change them, because ShowViewSaveButton restores these values. The context
// is kept by reference and must outlive this object; the widget pointers are copied.
CCycleControls::CCycleControls(const PageContext& context, const Widgets& widgets)
    : m_context(context), m_ui(widgets), m_pCycleConfigWidget(new CCycleConfigWidget(widgets.m_pBtnCyclePreviewCtrl)),
      m_nLeftFrameWidth(widgets.m_pToolbarLeftFrame->maximumWidth()), m_gapSize(widgets.viewEditGap->sizeHint()),
      m_gapPolicy(widgets.viewEditGap->sizePolicy())
{
    connect(m_ui.m_pBtnCyclePreviewCtrl, &QToolButton::clicked, this, &CCycleControls::OnCyclePreviewCtrlBtnClicked);
    connect(m_pCycleConfigWidget, &CCycleConfigWidget::SignalHide, this, &CCycleControls::OnCycleConfigWindowHide);
    connect(m_pCycleConfigWidget, &CCycleConfigWidget::SignalChangeCycleTime, this,
            &CCycleControls::onSignalChangeCustomCycleTime);
    m_ui.m_pBtnCycle->SetCycleState(CCycleButton::Stopped);
    connect(m_ui.m_pBtnCycle, &QToolButton::clicked, this, &CCycleControls::OnCycleBtnClicked);
    connect(m_ui.m_pBtnCycleStop, &QToolButton::clicked, this, &CCycleControls::onCycleStopBtnClicked);
    connect(m_ui.m_pBtnCyclePre, &QToolButton::clicked, this, &CCycleControls::OnCyclePreBtnClicked);
    connect(m_ui.m_pBtnCycleNext, &QToolButton::clicked, this, &CCycleControls::OnCycleNextBtnClicked);
    connect(m_ui.m_pBtnTimePre, &QToolButton::clicked, this, &CCycleControls::onSetPreCycleTime);
    connect(m_ui.m_pBtnTimeNext, &QToolButton::clicked, this, &CCycleControls::onSetNextCycleTime);
    connect(&m_context.cycleController, &CMainViewController::SignalUpdateCycleState, this,
            &CCycleControls::UpdateCycleControls);
    connect(&m_context.area, &CMWController::SignalUpdateLiveViewState, this, &CCycleControls::followCycledCamera);
    // The signals connected above tell only of later changes, so the first state is fetched here.
    UpdateCycleControls();
}

// Stores the time under the page-wide key, not under that of the selected window.
void CCycleControls::SetCycleTime(unsigned seconds, bool preset)
{
    picker().SetCycleTime(seconds, preset ? CCycleConfigWidget::Preset : CCycleConfigWidget::Custom, kPageKey);
    UpdateCycleTimeText();
}

int CCycleControls::GetCycleTime(bool& preset) const
{
    preset = picker().GetCycleMode(kPageKey) == CCycleConfigWidget::Preset;
    return picker().GetCycleTime();
}

void CCycleControls::UpdateCycleTimeText()
{
    const int seconds = picker().GetCycleTime();
    // Just these three times are shown in minutes: 180 gives "3" and the word for minutes, while
    // 120 stays in seconds.
    const bool minutes = seconds == kMinute || seconds == 3 * kMinute || seconds == 5 * kMinute;
    m_ui.m_pBtnCyclePreviewCtrl->setText(minutes ? QString::number(seconds / kMinute) + ' ' + CMainViewMulit::tr("Min")
                                                 : CMainViewMulit::tr("%1s").arg(seconds));
    // At either end of the picker's list the button that would step beyond it is greyed out.
    m_ui.m_pBtnTimePre->setEnabled(!picker().IsFirstTime());
    m_ui.m_pBtnTimeNext->setEnabled(!picker().IsLastTime());
}

// One button both pauses and resumes, by asking for the opposite of the window's present pause
// state. Its own look changes later, through UpdateCycleControls.
void CCycleControls::OnCycleBtnClicked()
{
    OvixPlayWindow::IPlayWindow* window = m_context.area.GetSelectedPlayWindow();
    CMainViewController& controller = m_context.cycleController;
    if (controller.CanControlCycle(window))
        controller.PauseCycle(window, !controller.IsCyclePaused(window));
}

void CCycleControls::onCycleStopBtnClicked()
{
    if (!m_context.cycleController.CanControlCycle(m_context.area.GetSelectedPlayWindow()))
        return;
    // The page does the stopping. With directly connected listeners it is done when the emit
    // returns, so the test below sees the toolbar as they left it.
    emit stopRequested();
    if (IsCycleToolbarShown())
        ShowViewSaveButton();
}

void CCycleControls::OnCyclePreBtnClicked()
{
    stepCycle(false);
}

void CCycleControls::OnCycleNextBtnClicked()
{
    stepCycle(true);
}

// The buttons show the cycle of the cycle tab's controller, which goes on while the resource tab is in front: a step
// goes to that cycle, and to the current controller only when that one has none for the window.
void CCycleControls::stepCycle(bool next)
{
    OvixPlayWindow::IPlayWindow* window = m_context.area.GetSelectedPlayWindow();
    CMainViewController& controller =
        m_context.cycleController.CanControlCycle(window) ? m_context.cycleController : m_context.currentController();
    controller.SwitchCycle(window, next);
}

void CCycleControls::OnCyclePreviewCtrlBtnClicked()
{
    QToolButton* button = m_ui.m_pBtnCyclePreviewCtrl;
    // A click while the pop-up counts as open keeps the chosen time and clears the owner instead
    // of showing the picker again.
    if (m_pPopupOwnerBtn == button) {
        picker().SaveCurrentCycleTime();
        m_pPopupOwnerBtn = nullptr;
        return;
    }
    OvixPlayWindow::IPlayWindow* window = m_context.area.GetSelectedPlayWindow();
    const int seconds = m_context.cycleController.GetCycleTime(window);
    // With no cycle running, the picker opens on the time that it already holds. Otherwise it
    // first takes the time of the selected window's cycle, or the saved one where the controller
    // answers -1.
    if (m_context.cycleController.IsCycling()) {
        const int key = window ? window->GetWindowIndex() : kPageKey;
        if (seconds != -1)
            picker().SetCycleTime(unsigned(seconds), picker().GetCycleMode(key), key);
        else
            picker().ApplySavedCycleTime(key);
    }
    picker().SetButtonsEnabled(true, true);
    // The pop-up is centred on the button's left edge and ends at its top. For a button at (500,
    // 900) and a picker of 200 by 150, it opens at (400, 750).
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    picker().move(corner.x() - picker().width() / 2, corner.y() - picker().height());
    picker().show();
    m_pPopupOwnerBtn = button;
}

// Only the picker moves here. It reports the time that it takes, and onSignalChangeCustomCycleTime
// hands that to the cycle.
void CCycleControls::onSetPreCycleTime()
{
    picker().SelectPrevTime();
    UpdateCycleTimeText();
}

void CCycleControls::onSetNextCycleTime()
{
    picker().SelectNextTime();
    UpdateCycleTimeText();
}

// Clearing the owner lets the next click on the button open the pop-up again, however it was
// closed.
void CCycleControls::OnCycleConfigWindowHide()
{
    UpdateCycleTimeText();
    m_pPopupOwnerBtn = nullptr;
}

// The picker tells of every time that it takes, also when it only shows the time of a cycle that runs; a time that
// the cycle has already must not restart its period.
void CCycleControls::onSignalChangeCustomCycleTime(int seconds)
{
    // Zero and negative times stop here, also because the casts to unsigned below would turn -1
    // into a huge dwell time.
    if (seconds <= 0)
        return;
    CStreamPlayWindow* window = StreamPlayWindowOf(m_context.area.GetSelectedPlayWindow());
    // A window with a stream cycle of its own takes the time alone, and the controller's stays as
    // it is. If that cycle runs at 20 seconds, a report of 20 changes nothing and one of 30 sets
    // the window to 30.
    if (window && window->IsStreamCycling()) {
        if (int(window->GetCycleTime()) != seconds)
            window->SetCycleTime(unsigned(seconds));
        return;
    }
    CMainViewController& controller = m_context.cycleController;
    // Without a running cycle the controller takes each reported time, ready for the next start;
    // with one, only a time that differs.
    if (!controller.IsCycling() || controller.GetCycleTime(window) != seconds)
        controller.SetCycleTime(unsigned(seconds));
}

// A time of -1 from the controller means that it has none for this window, and the picker's saved
// time for the key is used. Passing the key's present mode back in changes the time without
// turning a preset into a custom one or the reverse.
void CCycleControls::showDwellOf(const OvixPlayWindow::IPlayWindow* window)
{
    const int seconds = m_context.cycleController.GetCycleTime(window);
    const int key = window ? window->GetWindowIndex() : kPageKey;
    if (seconds != -1)
        picker().SetCycleTime(unsigned(seconds), picker().GetCycleMode(key), key);
    else
        picker().ApplySavedCycleTime(key);
    if (!m_context.cycleController.IsCycling())
        picker().ResetSavedCycleTime();
    UpdateCycleTimeText();
}

// Brings the whole toolbar in line with the selected window. Without a window it only greys the
// four buttons and reports false; the name, the dwell time and the division button keep their last
// state.
void CCycleControls::UpdateCycleControls()
{
    QToolButton* const buttons[] = {m_ui.m_pBtnCycle, m_ui.m_pBtnCycleStop, m_ui.m_pBtnCyclePre, m_ui.m_pBtnCycleNext};
    OvixPlayWindow::IPlayWindow* window = m_context.area.GetSelectedPlayWindow();
    if (!window) {
        for (QToolButton* button : buttons)
            button->setEnabled(false);
        emit SingalCycleToFullScreen(false);
        return;
    }
    CMainViewController& controller = m_context.cycleController;
    const ovixzentor::ICamera* shown = window->GetPreviewCamera();
    // A stream cycle changes cameras within one window, so the label is set to the camera shown
    // now.
    if (window->IsStreamCycling() && shown)
        m_ui.m_pLabelName->setText(QString::fromStdString(shown->getName()));

    const bool applies = controller.CanControlCycle(window);
    // A window that the controller cannot control counts as stopped, whatever its pause state.
    // Only a controllable one is told apart as paused or cycling.
    const int state = !applies                           ? CCycleButton::Stopped
                      : controller.IsCyclePaused(window) ? CCycleButton::Paused
                                                         : CCycleButton::Cycling;
    m_ui.m_pBtnCycle->SetCycleState(state);
    // Listeners hear nothing when the controls do not apply, so they keep the last state that they
    // were given.
    if (applies)
        emit cycleStateShown(state);
    for (QToolButton* button : buttons)
        button->setEnabled(applies);
    emit SingalCycleToFullScreen(applies);
    // The division picker cannot be opened while a group or the default view cycles.
    m_ui.m_pBtnCutMore->setEnabled(!controller.IsGroupCycling() && !controller.IsDefaultViewCycling());
    showDwellOf(window);

    // The label keeps its text while some cycle or a shown camera can account for it. A selected
    // window with neither clears it, so that no name is left over from earlier.
    const bool named = controller.IsViewCycling() || controller.IsDefaultViewCycling()
                       || m_context.currentController().IsGroupCycling() || window->IsStreamCycling() || shown;
    if (!named)
        m_ui.m_pLabelName->clear();
}

// Once the toolbar names a camera of the selected window's own cycle, rather than the group that it cycles, it names
// the camera of each step.
void CCycleControls::followCycledCamera(const OvixPlayWindow::CLiveViewEvent& event)
{
    if (event.GetState() != LiveCore::PreviewStarted)
        return;
    const OvixPlayWindow::IPlayWindow* window = m_context.area.GetSelectedPlayWindow();
    const ovixzentor::ICamera* shown = window && window->IsStreamCycling() ? window->GetPreviewCamera() : nullptr;
    // Events may come from other windows too. Only the start of the camera that the selected
    // window shows now goes on to the name check.
    if (!shown || shown->getGUID() != event.GetCameraID())
        return;
    const std::string named = m_ui.m_pLabelName->text().toStdString();
    const std::vector<ovixzentor::ICamera*> queue = window->GetCycleCameraQueue();
    if (std::any_of(queue.begin(), queue.end(),
                    [&](const ovixzentor::ICamera* camera) { return camera && camera->getName() == named; }))
        m_ui.m_pLabelName->setText(QString::fromStdString(shown->getName()));
}

// Swaps the save buttons for the name. It may be called repeatedly: the event filters are
// installed once and stay, even after ShowViewSaveButton.
void CCycleControls::ShowCycleNameLabel()
{
    m_ui.m_pBtnViewSave->hide();
    m_ui.m_pBtnViewSaveAs->hide();
    m_ui.m_pGroupFrame->show();
    QLabel* label = m_ui.m_pLabelName;
    // With no minimum and an ignored horizontal size hint, the text's length does not drive the
    // layout. A long name therefore cannot widen the bar, and cutting it does not resize the label
    // again.
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
    // The room goes to the label before the tip and the gap beside its group.
    if (QWidget* group = label->parentWidget()) {
        if (auto* row = qobject_cast<QBoxLayout*>(group->layout()))
            row->setStretchFactor(label, 1);
        if (auto* row = group->parentWidget() ? qobject_cast<QBoxLayout*>(group->parentWidget()->layout()) : nullptr)
            row->setStretchFactor(group, 1);
    }
    if (!m_bNameWatched) {
        label->installEventFilter(this);
        m_ui.m_pFrameBottom->installEventFilter(this);
        m_bNameWatched = true;
    }
    // Shown before it is fitted, because elideName measures a visible label by its real width and
    // a hidden one by its maximum.
    label->show();
    fitName();
}

void CCycleControls::fitName()
{
    QLabel* label = m_ui.m_pLabelName;
    // The label takes its share of the bar: the half beside the controls in the middle, less the sound button beside
    // it. Where that half is wider than the bar's left part, the part grows to it, and the gaps beside the name give
    // up their room, so that the controls stay in the middle. Where the bar has too little room, the label gives up
    // what the controls beside it need, so that a narrow screen keeps the page, and so the window, inside it.
    const int half = (m_ui.m_pFrameBottom->width() - kNameLabelReserve) / 2;
    // A bar of 1460 gives a half of 600 and a label of at most 552. A bar of 200 gives a half of
    // -30, so the label's maximum is held at 0 and the left part keeps its original one.
    label->setMaximumWidth(std::max(half - kNameLabelMargin, 0));
    m_ui.m_pToolbarLeftFrame->setMaximumWidth(std::max(m_nLeftFrameWidth, half));
    closeGapsBesideName(true);
    // Applies the new limits at once, so that elideName does not measure a width from before them.
    if (label->parentWidget() && label->parentWidget()->layout())
        label->parentWidget()->layout()->activate();
    elideName();
}

// Reopening gives all three gaps the size and policy that the constructor read from viewEditGap,
// so they are expected to start out alike.
void CCycleControls::closeGapsBesideName(bool closed)
{
    // The gap on the controls' right takes what the name leaves, so that the controls stay in the middle.
    const std::pair<QSpacerItem*, QSizePolicy::Policy> gaps[] = {{m_ui.viewEditGap, QSizePolicy::Fixed},
                                                                 {m_ui.toolbarLeftGap, QSizePolicy::Fixed},
                                                                 {m_ui.toolbarRightGap, QSizePolicy::Expanding}};
    for (const auto& [gap, closedPolicy] : gaps) {
        gap->changeSize(closed ? 0 : m_gapSize.width(), m_gapSize.height(),
                        closed ? closedPolicy : m_gapPolicy.horizontalPolicy(), m_gapPolicy.verticalPolicy());
    }
    m_ui.m_pLabelViewSaveTip->setVisible(!closed);
    // A spacer that changes its size does not tell its layout, so the layouts must be invalidated
    // by hand.
    m_ui.m_pToolbarLeftFrame->layout()->invalidate();
    m_ui.m_pFrameBottom->layout()->invalidate();
}

// The tooltip keeps the whole name and the label only the cut, so a label that grows again gets
// the lost letters back. At a width of 200, a name that needs 200 or more is cut to fit 195.
void CCycleControls::elideName()
{
    QLabel* label = m_ui.m_pLabelName;
    // A name that was set since the last cut is the whole one now.
    if (label->text() != m_shownName)
        label->setToolTip(label->text());
    const QString whole = label->toolTip();
    const QFontMetrics metrics(label->font());
    const int width = label->isVisible() ? label->width() : label->maximumWidth();
    m_shownName = metrics.horizontalAdvance(whole) >= width
                      ? metrics.elidedText(whole, Qt::ElideRight, std::max(width - kElideMargin, 0))
                      : whole;
    label->setText(m_shownName);
}

// The filter only watches, and the event still reaches its widget. The bar's resize is ignored
// while the label itself is hidden, as refitting would then close the gaps beside the save button.
bool CCycleControls::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_ui.m_pLabelName)
        elideName();
    else if (event->type() == QEvent::Resize && watched == m_ui.m_pFrameBottom && !m_ui.m_pLabelName->isHidden())
        fitName();
    return QObject::eventFilter(watched, event);
}

// Undoes the widths and gaps set by fitName. The label's size policy, its stretch and the event
// filters stay, as they have no effect while it is hidden.
void CCycleControls::ShowViewSaveButton()
{
    m_ui.m_pBtnViewSave->show();
    m_ui.m_pBtnViewSaveAs->hide();
    m_ui.m_pGroupFrame->hide();
    m_ui.m_pLabelName->hide();
    m_ui.m_pToolbarLeftFrame->setMaximumWidth(m_nLeftFrameWidth);
    closeGapsBesideName(false);
}

bool CCycleControls::IsCycleToolbarShown() const
{
    // Visibility here includes the parents, so this is false also while the whole page is hidden.
    return m_ui.m_pBtnTimeNext->isVisible();
}

} // namespace WatchDeckPlugin
