#include "CustomCycleTimeWnd.h"

#include "CycleButton.h"
#include "CycleConfigWidget.h"

#include <JSONStruct/Views/ViewGroupMessages.h>
#include <OvixGUIToolkit/core/SharedIcon.h>
#include <WatchDeckPlugin/logical/Views/ViewManager.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QToolButton>

#include <optional>

namespace WatchDeckPlugin {
namespace {

constexpr QSize kSmallButton{24, 24};
constexpr QSize kLargeButton{32, 32};
constexpr QSize kStepIcon{32, 33};
constexpr int kTimeButtonWidth = 64;
constexpr int kNameMinimumWidth = 100;
constexpr int kLabelMargin = 9;
constexpr int kSpacing = 18;
// What the controls in the middle and the right-hand margin take of the bar's width.
constexpr int kControlsWidth = 318;
constexpr int kRightMargin = 288;
constexpr int kFullScreenWidth = 32;
constexpr QSize kSpacerSize{40, 20};
// The controls in the middle at their widest, with the stop button and the gaps between them; the two spacers with
// the four gaps around them and the one before the full-screen button; and what that button takes with its gap.
constexpr int kWidestControls = 4 * kSmallButton.width() + 2 * kLargeButton.width() + kTimeButtonWidth + 6 * kSpacing;
constexpr int kFullScreenShare = kSmallButton.width() + kSpacing;
constexpr int kSideGaps = 2 * kSpacerSize.width() + 4 * kSpacing + kFullScreenShare;
constexpr int kElideReserve = 5;
constexpr int kDefaultTime = 20;
constexpr char kFullScreenIcon[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/FullScreen_nor.svg";
constexpr char kFlat[] = "border:none;";

struct MinuteText {
    int seconds;
    const char* minutes;
};

constexpr MinuteText kMinuteTexts[] = {{60, "1 "}, {180, "3 "}, {300, "5 "}};
constexpr int kPresetTimes[] = {5, 20, 40, 60, 180, 300};

QString timeText(int seconds)
{
    for (const MinuteText& text : kMinuteTexts)
        if (text.seconds == seconds)
            return QString(text.minutes) + CustomCycleTimeWnd::tr("Min");
    return CustomCycleTimeWnd::tr("%1s").arg(seconds);
}

// Empty when the store cannot be read; an unknown cycle reads as a record with the default dwell time.
std::optional<protocol::Viewgroup> storedCycle(const std::string& cycleGuid)
{
    protocol::Viewgroup cycle;
    if (!CViewManager::Instance()->GetViewGroupByGUID(cycle, cycleGuid))
        return std::nullopt;
    return cycle;
}

} // namespace

CustomCycleTimeWnd::CustomCycleTimeWnd(QWidget* parent) : QFrame(parent)
{
    buildForm();
    m_pCycleConfigWidget = new CCycleConfigWidget(m_pBtnCyclePreviewCtrl);
    m_pBtnCyclePreviewCtrl->setText(tr("%1s").arg(kDefaultTime));
    m_pCycleTip->setMargin(kLabelMargin);
    m_pBtnCycleStop->setToolTip(tr("Ovix-Zentor_Client.1ab74a83bdd24b3ca5941e57c99fb774.button"));

    connect(m_pBtnCyclePreviewCtrl, &QToolButton::clicked, this, &CustomCycleTimeWnd::OnCyclePreviewCtrlBtnClicked);
    connect(m_pBtnCycle, &QToolButton::clicked, this, &CustomCycleTimeWnd::onCycleBtnClicked);
    connect(m_pBtnCycleStop, &QToolButton::clicked, this, &CustomCycleTimeWnd::onCycleStopBtnClicked);
    connect(m_pBtnTimePre, &QToolButton::clicked, this, &CustomCycleTimeWnd::onSetPreCycleTime);
    connect(m_pBtnTimeNext, &QToolButton::clicked, this, &CustomCycleTimeWnd::onSetNextCycleTime);
    connect(m_pCycleConfigWidget, &CCycleConfigWidget::SignalHide, this, &CustomCycleTimeWnd::OnCycleConfigWindowHide);
    connect(m_pBtnCycleNext, &QToolButton::clicked, this, &CustomCycleTimeWnd::signalClickedNextBtn);
    connect(m_pBtnCyclePre, &QToolButton::clicked, this, &CustomCycleTimeWnd::signalClickedPreBtn);
    connect(m_pBtnFullScreen, &QToolButton::clicked, this, &CustomCycleTimeWnd::signalFullScreenBtnClicked);
    connect(m_pCycleConfigWidget, &CCycleConfigWidget::SignalChangeCycleTime, this,
            &CustomCycleTimeWnd::signalChangeCycleTime);
    SetCycleState(Stopped);
}

void CustomCycleTimeWnd::buildForm()
{
    setObjectName("CustomCycleTimeWnd");
    resize(965, 36);
    // The page's toolbar decides the width; the bar fits its name into what it gets.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName("frame");
    frame->setFrameShape(QFrame::StyledPanel);
    grid->addWidget(frame, 0, 0);
    auto* outer = new QHBoxLayout(frame);
    outer->setObjectName("horizontalLayout_2");
    outer->setContentsMargins(0, 0, 0, 0);
    m_pLayout = new QHBoxLayout;
    m_pLayout->setObjectName("horizontalLayout");
    m_pLayout->setSpacing(kSpacing);
    m_pLayout->setContentsMargins(0, 0, kRightMargin, 0);
    outer->addLayout(m_pLayout);

    auto makeButton = [frame](const char* name, QSize size, const char* toolTip) {
        auto* button = new QToolButton(frame);
        button->setObjectName(name);
        button->setFixedSize(size);
        button->setStyleSheet(kFlat);
        if (toolTip)
            button->setToolTip(tr(toolTip));
        return button;
    };

    m_pCycleTip = new QLabel(frame);
    m_pCycleTip->setObjectName("m_pCycleTip");
    m_pCycleTip->setMinimumWidth(kNameMinimumWidth);
    m_pLayout->addWidget(m_pCycleTip);
    m_pLayout->addItem(
        new QSpacerItem(kSpacerSize.width(), kSpacerSize.height(), QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnCyclePre = makeButton("m_pBtnCyclePre", kSmallButton, QT_TR_NOOP("PrevPage"));
    m_pBtnCyclePre->setIconSize(kStepIcon);
    m_pLayout->addWidget(m_pBtnCyclePre);
    m_pBtnCycle = new CCycleButton(frame);
    m_pBtnCycle->setFixedSize(kLargeButton);
    m_pBtnCycle->setStyleSheet(kFlat);
    m_pLayout->addWidget(m_pBtnCycle);
    m_pBtnCycleNext = makeButton("m_pBtnCycleNext", kSmallButton, QT_TR_NOOP("NextPage"));
    m_pLayout->addWidget(m_pBtnCycleNext);
    m_pBtnCycleStop = makeButton("m_pBtnCycleStop", kLargeButton, nullptr);
    m_pLayout->addWidget(m_pBtnCycleStop);
    m_pBtnTimePre = makeButton("m_pBtnTimePre", kSmallButton, nullptr);
    m_pLayout->addWidget(m_pBtnTimePre);
    m_pBtnCyclePreviewCtrl =
        makeButton("m_pBtnCyclePreviewCtrl", {kTimeButtonWidth, kSmallButton.height()}, QT_TR_NOOP("SetCycleTime"));
    m_pBtnCyclePreviewCtrl->setMinimumWidth(0);
    m_pBtnCyclePreviewCtrl->setMaximumWidth(kTimeButtonWidth);
    m_pLayout->addWidget(m_pBtnCyclePreviewCtrl);
    m_pBtnTimeNext = makeButton("m_pBtnTimeNext", kSmallButton, nullptr);
    m_pLayout->addWidget(m_pBtnTimeNext);
    m_pLayout->addItem(
        new QSpacerItem(kSpacerSize.width(), kSpacerSize.height(), QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pFrame2 = new QFrame(frame);
    m_pFrame2->setObjectName("frame_2");
    m_pFrame2->setFrameShape(QFrame::StyledPanel);
    m_pFrame2->setMinimumWidth(kNameMinimumWidth);
    m_pLayout->addWidget(m_pFrame2);
    m_pBtnFullScreen = makeButton("m_pBtnFullScreen", kSmallButton, QT_TR_NOOP("FullScreen"));
    m_pBtnFullScreen->setIcon(OvixGUIToolkit::SharedIcon(kFullScreenIcon));
    m_pBtnFullScreen->setIconSize(kStepIcon);
    m_pLayout->addWidget(m_pBtnFullScreen);
}

void CustomCycleTimeWnd::SetCycleState(int state)
{
    m_pBtnCycle->SetCycleState(state);
    m_pBtnCycleStop->setVisible(state != Stopped);
}

// With a name, the name and the frame on the right share the room alike, whatever the length of the name, up to the
// widths that the name gives them, and the spacers take only what is left: so the controls stay in the middle, and a
// narrow bar can still shrink both sides. Without one, both keep the widths that their contents ask for.
void CustomCycleTimeWnd::shareSides(bool share)
{
    for (QWidget* side : {static_cast<QWidget*>(m_pCycleTip), static_cast<QWidget*>(m_pFrame2)}) {
        side->setSizePolicy(share ? QSizePolicy::Ignored : QSizePolicy::Preferred, side->sizePolicy().verticalPolicy());
        m_pLayout->setStretchFactor(side, share ? 1 : 0);
    }
}

void CustomCycleTimeWnd::SetCycleName(const QString& name)
{
    fitToParent();
    m_pCycleTip->setText(name);
    m_strCycleName = name;
    shareSides(!name.isEmpty());
    if (name.isEmpty()) {
        m_pFrame2->setMaximumWidth(m_pCycleTip->width());
        m_pLayout->setContentsMargins(0, 0, kRightMargin, 0);
        m_pBtnFullScreen->hide();
        return;
    }
    // The two sides take at most their share, so that the bar never grows wider than the page gives it. Their
    // shares of the bar's own width would together leave too little room for the controls, so each side gets no
    // more than the room that the widest controls leave, the right one less by the full-screen button: the
    // controls then stay in the middle.
    const int share = std::max((this->width() - kControlsWidth) / 2, 0);
    const int room = std::max(this->width() - kWidestControls - kSideGaps, 0);
    const int width = std::min(share, (room + kFullScreenShare) / 2);
    m_pCycleTip->setMinimumWidth(0);
    m_pCycleTip->setMaximumWidth(width);
    m_pFrame2->setMinimumWidth(0);
    m_pFrame2->setMaximumWidth(std::max(std::min(share - kFullScreenWidth, width - kFullScreenShare), 0));
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    QString shown = name;
    const QFontMetrics metrics(m_pCycleTip->font());
    if (metrics.horizontalAdvance(name) >= width)
        shown = metrics.elidedText(name, Qt::ElideRight, std::max(width - kElideReserve, 0));
    m_pCycleTip->setToolTip(name);
    m_pCycleTip->setText(shown);
    m_pBtnFullScreen->show();
}

void CustomCycleTimeWnd::SetCustomCycle(const std::string& cycleGuid)
{
    m_strCycleGroupGuid = cycleGuid;
    const int stored = storedCycle(cycleGuid).value_or(protocol::Viewgroup()).cycleTime;
    const bool preset = std::find(std::begin(kPresetTimes), std::end(kPresetTimes), stored) != std::end(kPresetTimes);
    m_pCycleConfigWidget->SetCycleTime(static_cast<unsigned int>(stored),
                                       preset ? CCycleConfigWidget::Preset : CCycleConfigWidget::Custom);
    SaveCycleTime();
}

void CustomCycleTimeWnd::SaveCycleTime()
{
    if (!m_pCycleConfigWidget)
        return;
    const int seconds = m_pCycleConfigWidget->GetCycleTime();
    m_pBtnCyclePreviewCtrl->setText(timeText(seconds));
    m_pBtnTimePre->setEnabled(!m_pCycleConfigWidget->IsFirstTime());
    m_pBtnTimeNext->setEnabled(!m_pCycleConfigWidget->IsLastTime());

    if (m_strCycleGroupGuid.empty())
        return;
    // A record that could not be read would be written back without its name and elements.
    const std::optional<protocol::Viewgroup> cycle = storedCycle(m_strCycleGroupGuid);
    if (!cycle || seconds == cycle->cycleTime)
        return;
    protocol::ViewgroupModify change;
    change.strName = cycle->name;
    for (const protocol::ViewPa& view : cycle->viewList)
        change.viewGuidList.push_back(view.guid);
    change.cycleTime = seconds;
    CViewManager::Instance()->ModifyCustomCycle(change, m_strCycleGroupGuid);
}

void CustomCycleTimeWnd::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    SetCycleName(m_strCycleName);
}

void CustomCycleTimeWnd::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    fitToParent();
}

// A window of its own, the picker would stay open over whatever takes the bar's place.
void CustomCycleTimeWnd::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    if (m_pCycleConfigWidget && m_pCycleConfigWidget->isVisible())
        m_pCycleConfigWidget->SaveCurrentCycleTime();
}

void CustomCycleTimeWnd::fitToParent()
{
    if (const QWidget* parent = parentWidget(); parent && geometry() != parent->rect())
        setGeometry(parent->rect());
}

void CustomCycleTimeWnd::OnCyclePreviewCtrlBtnClicked()
{
    if (!m_pCycleConfigWidget)
        return;
    // The picker goes by itself only when it loses the focus away from this button, so the button closes it too.
    if (m_pPopupAnchor == m_pBtnCyclePreviewCtrl && m_pCycleConfigWidget->isVisible()) {
        m_pCycleConfigWidget->SaveCurrentCycleTime();
        return;
    }
    const QPoint corner = m_pBtnCyclePreviewCtrl->mapToGlobal(QPoint(0, 0));
    m_pCycleConfigWidget->move(corner.x() - m_pCycleConfigWidget->width() / 2,
                               corner.y() - m_pCycleConfigWidget->height());
    m_pCycleConfigWidget->show();
    m_pPopupAnchor = m_pBtnCyclePreviewCtrl;
}

void CustomCycleTimeWnd::OnCycleConfigWindowHide()
{
    SaveCycleTime();
    m_pPopupAnchor = nullptr;
}

void CustomCycleTimeWnd::onSetPreCycleTime()
{
    if (!m_pCycleConfigWidget)
        return;
    m_pCycleConfigWidget->SelectPrevTime();
    SaveCycleTime();
}

void CustomCycleTimeWnd::onSetNextCycleTime()
{
    if (!m_pCycleConfigWidget)
        return;
    m_pCycleConfigWidget->SelectNextTime();
    SaveCycleTime();
}

void CustomCycleTimeWnd::onCycleBtnClicked()
{
    emit signalClickedCyclePlanBtn(QString::fromStdString(m_strCycleGroupGuid));
}

void CustomCycleTimeWnd::onCycleStopBtnClicked()
{
    emit signalClickedCyclePlanStopBtn();
}

} // namespace WatchDeckPlugin
