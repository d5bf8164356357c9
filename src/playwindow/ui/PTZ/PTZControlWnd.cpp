/*
 * Turns presses on the disc, the lens and function buttons, the arrow keys and calls from outside
 * into PTZ commands for the bound camera, and shows that camera's switches and runs. A held
 * movement takes one of three roads chosen by route(): signals for the dewarped fisheye view,
 * signals for the linkage partner, or the controller behind Control(). The movement is remembered
 * with its road, so that a release, a lost focus, hiding, rebinding or destruction stops it the
 * way it began. Starting something on the camera needs the right that SetPTZEnable() grants for
 * one camera GUID; SetCamera() withdraws it, so the grant has to follow the binding. Presets,
 * patrols and other features live in parts, which hear of each change through forEachPart().
 */
#include "PTZControlWnd.h"

#include "PTZPanelRegistry.h"
#include "PtzPatrols.h"
#include "PtzPopupWatch.h"
#include "ui_PTZControlWnd.h"
#include <playwindow/controller/PTZ/PTZCfgManager.h>

#include <playwindow/controller/PTZ/PTZControl.h>

#include <Bedrock/Logger.h>
#include <OvixGUIToolkit/core/SharedIcon.h>
#include <OvixGUIToolkit/dialogs/WarningDlg.h>
#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <UtilityKit/Handover.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/IPTZInfo.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {

using PanelForm = Ui_CPTZControlClass;
using Button = OvixGUIToolkit::CPushButton;

constexpr auto kSelectedStyle = "QPushButton{border: 1px solid rgb(255,255,255);}";
constexpr auto kUnselectedStyle = "QPushButton{border: none;}";
constexpr auto kImages = ":/OvixZentor/PTZ/Images/Public/Component/PTZ/";
// Milliseconds between two icon changes, so an icon is back at its first picture after 1000 ms.
constexpr int kBlinkInterval = 500;
// The preset page keeps this index in fisheye mode too, because the pattern page that is taken out
// there sits behind it.
constexpr int kTabPreset = 0;
// The item data role under which the pattern list gives a row's pattern number; the list's model
// has to answer to the same role.
constexpr int kPatternRole = 1258;
// The action argument of the controller's commands. It agrees with a bStop turned into an int:
// true becomes 1 and stops, false becomes 0 and starts.
constexpr int kStopAction = 1;
constexpr int kStartAction = 0;
// The speed of a consumer-cloud device has two steps.
constexpr int kLumoMaxSpeed = 2;
constexpr int kMaxSpeed = 7;
// The lowest speed in both slider ranges. ExecutePtzCommand() takes a speed below 1 as a request
// for the slider's value, so no speed that the slider can give in these ranges is mistaken for
// that.
constexpr int kMinSpeed = 1;
// Used while the device has given no valid, positive number of patrols.
constexpr int kDefaultPatrols = 16;
constexpr int kDefaultFishEyePatrols = 32;
// Both the row of the pattern page in kTabs and the index at which SetFishEyeMode() puts the page
// back, so the order of that table has to match the order of the tabs.
constexpr int kPatternTab = 1;
constexpr int kAbilityErrorModule = 50;
constexpr int kLumoCloudAccess = 1;

// The mapper's states of the patrol tab and of the other tabs.
enum MappedState { PatrolEditor = 0, PatrolList = 1, PresetTab = 2, OtherTabs = 3 };

// The button is a pointer to a member of the form, which lets the table be a constant that exists
// before any form does; it is resolved against m_ui of the panel at hand. The tool tip is the
// untranslated key: the macro marks it for translation and tr() looks it up at run time.
struct FunctionRow {
    PTZFunction function;
    Button* PanelForm::*button;
    const char* toolTip;
};

// A row here gives its button both the click handler and the tool tip. What the click does is
// decided in onFunctionClicked(), either by the panel itself or by the part that claims the
// function.
constexpr FunctionRow kFunctions[] = {
    {PTZFunction::ThreeDPositioning, &PanelForm::m_pBtn3D, QT_TRANSLATE_NOOP("CPTZControlWnd", "3DPositioning")},
    {PTZFunction::OneKeyFocus, &PanelForm::m_pBtnKeyFocus, QT_TRANSLATE_NOOP("CPTZControlWnd", "AuxiliaryFocus")},
    {PTZFunction::ResetPosition, &PanelForm::m_pBtnResetPos, QT_TRANSLATE_NOOP("CPTZControlWnd", "LensInitialization")},
    {PTZFunction::Light, &PanelForm::m_pBtnLight, QT_TRANSLATE_NOOP("CPTZControlWnd", "Light")},
    {PTZFunction::Wiper, &PanelForm::m_pBtnWiper, QT_TRANSLATE_NOOP("CPTZControlWnd", "Wiper")},
    {PTZFunction::ManualTrack, &PanelForm::m_pBtnManualTrack, QT_TRANSLATE_NOOP("CPTZControlWnd", "ManualTracking")},
    {PTZFunction::Menu, &PanelForm::m_pBtnMenu, QT_TRANSLATE_NOOP("CPTZControlWnd", "Menu")},
    {PTZFunction::OneTouchPatrol, &PanelForm::m_pBtnCurise, QT_TRANSLATE_NOOP("CPTZControlWnd", "One-touchPatrol")},
    {PTZFunction::OneTouchPark, &PanelForm::m_pBtnLighthouse, QT_TRANSLATE_NOOP("CPTZControlWnd", "One-touchPark")},
    {PTZFunction::LensDeicing, &PanelForm::m_pBtnDeicing,
     QT_TRANSLATE_NOOP("CPTZControlWnd", "TheLensDeicingGEFgvJxE")},
    {PTZFunction::ManualFaceSnap, &PanelForm::m_pBtnManualFaceSnap,
     QT_TRANSLATE_NOOP("CPTZControlWnd", "ManualFaceCapture")},
    {PTZFunction::SynchronizeFOV, &PanelForm::m_pBtnSynchronizeFOV,
     QT_TRANSLATE_NOOP("CPTZControlWnd", "SynchronizeFOV")},
    {PTZFunction::RegionalFocus, &PanelForm::m_pBtnRegionalFocus, QT_TRANSLATE_NOOP("CPTZControlWnd", "RegionalFocus")},
    {PTZFunction::RegionalExposure, &PanelForm::m_pBtnRegionalExposure,
     QT_TRANSLATE_NOOP("CPTZControlWnd", "RegionalExposure")},
    {PTZFunction::ManualPersonTrack, &PanelForm::m_pBtnManualPersonTrack,
     QT_TRANSLATE_NOOP("CPTZControlWnd", "MonitorTheTrackingOZvmKmj")},
    {PTZFunction::PanTiltDeicing, &PanelForm::m_pBtnPTDeicing,
     QT_TRANSLATE_NOOP("CPTZControlWnd", "YuntaiDeicingJpdpmDvE")},
    {PTZFunction::AutomaticCruise, &PanelForm::m_pBtnAutomaticCruise,
     QT_TRANSLATE_NOOP("CPTZControlWnd", "Ovix-Zentor_Client.ajvndl0494.button")},
    {PTZFunction::ManualRanging, &PanelForm::m_pBtnManualRanging,
     QT_TRANSLATE_NOOP("CPTZControlWnd", "ManualLaserRanging")},
};

struct LensRow {
    Button* PanelForm::*button;
    int command;
    const char* toolTip;
};

// Four places walk this table: the event filter and tool tips in connectForm(), the lookup in
// ButtonToPtzCommand(), and the reset of pressed buttons in showUnpressed(). A new lens button
// therefore needs just a row here to be held and released like the others.
constexpr LensRow kLens[] = {
    {&PanelForm::m_pBtnFocusDistanceAdd, CPTZControlWnd::CmdZoomIn, QT_TRANSLATE_NOOP("CPTZControlWnd", "ZoomIn+")},
    {&PanelForm::m_pBtnFocusDistanceSub, CPTZControlWnd::CmdZoomOut, QT_TRANSLATE_NOOP("CPTZControlWnd", "ZoomOut-")},
    {&PanelForm::m_pBtnFocusPointAdd, CPTZControlWnd::CmdFocusNear, QT_TRANSLATE_NOOP("CPTZControlWnd", "Focus+")},
    {&PanelForm::m_pBtnFocusPointSub, CPTZControlWnd::CmdFocusFar, QT_TRANSLATE_NOOP("CPTZControlWnd", "Focus-")},
    {&PanelForm::m_pBtnApertureAdd, CPTZControlWnd::CmdIrisOpen, QT_TRANSLATE_NOOP("CPTZControlWnd", "IRIS+")},
    {&PanelForm::m_pBtnApertureSub, CPTZControlWnd::CmdIrisClose, QT_TRANSLATE_NOOP("CPTZControlWnd", "IRIS-")},
};

// The disc's sections, numbered like a keypad; 0 is no section.
constexpr int kSectionCommands[] = {
    -1,
    CPTZControlWnd::CmdUpLeft,
    CPTZControlWnd::CmdUp,
    CPTZControlWnd::CmdUpRight,
    CPTZControlWnd::CmdLeft,
    CPTZControlWnd::CmdAutoScan,
    CPTZControlWnd::CmdRight,
    CPTZControlWnd::CmdDownLeft,
    CPTZControlWnd::CmdDown,
    CPTZControlWnd::CmdDownRight,
};
// The corners of the keypad: 1 up left, 3 up right, 7 down left and 9 down right. SetFishEyeMode()
// disables them and leaves the four straight directions usable.
const std::vector<int> kDiagonalSections = {1, 3, 7, 9};

// The device command of each command type up to 21; 0 leaves it to the panel or to nothing.
constexpr int kTypeCommands[] = {
    0,
    CPTZControlWnd::CmdFocusNear,
    CPTZControlWnd::CmdFocusFar,
    CPTZControlWnd::CmdZoomIn,
    CPTZControlWnd::CmdZoomOut,
    CPTZControlWnd::CmdIrisOpen,
    CPTZControlWnd::CmdIrisClose,
    CPTZControlWnd::CmdLight,
    CPTZControlWnd::CmdWiper,
    CPTZControlWnd::CmdAutoScan,
    CPTZControlWnd::CmdUp,
    CPTZControlWnd::CmdUpRight,
    CPTZControlWnd::CmdRight,
    CPTZControlWnd::CmdDownRight,
    CPTZControlWnd::CmdDown,
    CPTZControlWnd::CmdDownLeft,
    CPTZControlWnd::CmdLeft,
    CPTZControlWnd::CmdUpLeft,
    0,
    0,
    CPTZControlWnd::CmdCallPreset,
    CPTZControlWnd::CmdRunPatrol,
    CPTZControlWnd::CmdRunPattern,
};
// Up to this type PtzControl() hands on bStop as the command's parameter. Later types, such as
// calling a preset or running a patrol, hand on iParam, where a number is expected.
constexpr int kLastStopType = CPTZControlWnd::UpLeft;

// The key code alone is compared, so modifiers make no difference, and two arrows held together do
// not become a diagonal.
constexpr std::pair<int, CPTZControlWnd::PtzControlType> kArrowKeys[] = {
    {Qt::Key_Left, CPTZControlWnd::Left},
    {Qt::Key_Up, CPTZControlWnd::Up},
    {Qt::Key_Right, CPTZControlWnd::Right},
    {Qt::Key_Down, CPTZControlWnd::Down},
};

// The page is named by its widget and not by an index, since the indices behind the pattern page
// shift when that page is taken out. The last two fields are file names below kImages.
struct TabRow {
    QWidget* PanelForm::*page;
    const char* toolTip;
    const char* normal;
    const char* selected;
};

constexpr TabRow kTabs[] = {
    {&PanelForm::m_pTabPreset, QT_TRANSLATE_NOOP("CPTZControlWnd", "Preset"), "Preset_nor.svg", "Preset_sli.svg"},
    {&PanelForm::tab_2, QT_TRANSLATE_NOOP("CPTZControlWnd", "Pattern"), "Pattern.svg", "Pattern_sli.svg"},
    {&PanelForm::m_pTabCruise, QT_TRANSLATE_NOOP("CPTZControlWnd", "Patrol"), "cruise.svg", "cruise_sli.svg"},
};

// True for commands that run from a press until a release and so need a stop. The test relies on
// the numbering: zoom, focus and iris have to lie together from CmdZoomIn to CmdIrisClose, and the
// directions from CmdUp to CmdDownRight. A command added inside either range would be treated as a
// movement.
bool isContinuous(int command)
{
    return (command >= CPTZControlWnd::CmdZoomIn && command <= CPTZControlWnd::CmdIrisClose)
           || (command >= CPTZControlWnd::CmdUp && command <= CPTZControlWnd::CmdDownRight);
}

// A stop of one direction ends a turn in any direction, as one of zooming in ends zooming out.
bool endsMovementOf(int stopped, int started)
{
    // The two objects serve the comparison alone; nothing is sent. Their movement() says which
    // kind of motion a command belongs to.
    OvixPlayWindow::SteeringCommand stop;
    stop.command = stopped;
    OvixPlayWindow::SteeringCommand start;
    start.command = started;
    return stop.movement() == start.movement();
}

// Narrower than isContinuous(): focus and iris are left out, so PtzControl() still sends those as
// plain commands to a camera that turns and zooms by 3D commands.
bool isDirectionOrZoom(int command)
{
    return (command >= CPTZControlWnd::CmdUp && command <= CPTZControlWnd::CmdDownRight)
           || command == CPTZControlWnd::CmdZoomIn || command == CPTZControlWnd::CmdZoomOut;
}

// Qt draws the current tab with the On state of its icon and the others with Off, so the picture
// follows the selection without any code in OnTabChanged(). The disabled mode gets no file here
// and is left to Qt.
QIcon tabIcon(const TabRow& row)
{
    QIcon icon;
    const QString folder(kImages);
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected}) {
        icon.addFile(folder + row.normal, {}, mode, QIcon::Off);
        icon.addFile(folder + row.selected, {}, mode, QIcon::On);
    }
    return icon;
}

} // namespace

// The order of the steps matters. The form comes first because the rest reaches into it; the
// timers come before connectForm(), which connects them, and before the light and wiper updates,
// which start or stop them. The parts come last, so that their factories get a finished form and a
// connected panel. The fisheye flag is stored here and told to the controller, but the tabs and
// buttons are adapted to it in SetFishEyeMode().
CPTZControlWnd::CPTZControlWnd(QWidget* parent, bool, bool bFishEye, bool bUseAbilityCache)
    : CBasicPTZWnd(parent), m_ui(std::make_unique<PanelForm>()), m_bFishEyeMode(bFishEye),
      m_bUseAbilityCache(bUseAbilityCache)
{
    m_ui->setupUi(this);
    Control().SetFishEyeMode(m_bFishEyeMode);
    m_pTimerLight = new QTimer(this);
    // The watch is told through SetHeld() when a press or key begins and ends a hold. Its callback
    // ends the hold when the release is not going to arrive.
    m_pPopupWatch = new CPtzPopupWatch([this] { onHoldLost(); }, this);
    m_pTimerWiper = new QTimer(this);

    for (const TabRow& row : kTabs) {
        const int index = m_ui->m_pTabWidget->indexOf(m_ui.get()->*row.page);
        m_ui->m_pTabWidget->setTabIcon(index, tabIcon(row));
        m_ui->m_pTabWidget->setTabToolTip(index, tr(row.toolTip));
    }
    m_ui->m_pGroupFrame->setLayoutDirection(Qt::LeftToRight);
    m_ui->m_pFramePreset->hide();
    connectForm();
    // The panel hears its own focus leave; a child of it that passed an arrow key on to it, such as the tab bar or a
    // table, does not, and the key's release would go where the focus went.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](const QWidget* old, const QWidget* now) {
        // A null widget counts as outside. Qt reports one when no widget has the focus, as when
        // another application becomes active, and the movement then stops too.
        const auto inPanel = [this](const QWidget* widget) {
            return widget && (widget == this || isAncestorOf(widget));
        };
        // The panel's own loss of focus is left to focusOutEvent(). Focus that goes from one child
        // to another stays in the panel and stops nothing.
        if (old != this && inPanel(old) && !inPanel(now))
            stopDeviceMovement();
    });
    applyFunctionTips();
    UpdateLightState();
    UpdateWiperState();

    // The patrol editor and the patrol list share the tab and are shown in turn, so the two values
    // are set as a pair with opposite contents, here and in OnTabChanged().
    BindMappedProperty(PatrolEditor, m_ui->m_pEditFrame, "visible");
    BindMappedProperty(PatrolList, m_ui->m_pPatrolView, "visible");
    SetMappedValue(PatrolEditor, false);
    SetMappedValue(PatrolList, true);
    // The preset page is the one shown, whichever tab the form left current.
    m_ui->m_pTabWidget->setCurrentIndex(kTabPreset);

    // Made after the tab change above, so no part hears OnTabShown() for the first page. A factory
    // may return null, and that feature then has no part in this panel.
    for (const PTZPanelPartFactory make : PanelPartFactories())
        if (auto part = make(*this, *m_ui))
            m_parts.push_back(std::move(part));
}

CPTZControlWnd::~CPTZControlWnd()
{
    // The widget's own destructor hides it, which moves the focus, when the panel is no longer one.
    disconnect(m_focusWatch);
    // Has to run while the form, the popup watch and the controller are still there, since
    // stopping uses them.
    StopActiveMovement();
    // A switch that the device takes after the panel has gone would show on none of the camera's other panels.
    Control().SettleSwitches();
    // From here on no change to another panel of the camera is passed to this one, whose members
    // are about to go.
    CPTZPanelRegistry::Instance().RemovePanel(this);
    // The parts use the form and the controller, so they go before either.
    m_parts.clear();
}

// Calls the hook on the parts in the order in which they were made, and does nothing while there
// are none. It walks m_parts itself, so a hook must not add or remove parts.
template <class Hook> void CPTZControlWnd::forEachPart(Hook hook)
{
    for (const auto& part : m_parts)
        hook(*part);
}

void CPTZControlWnd::connectForm()
{
    PanelForm& form = *m_ui;
    connect(form.m_pTabWidget, &QTabWidget::currentChanged, this, &CPTZControlWnd::OnTabChanged);
    for (const FunctionRow& row : kFunctions) {
        const PTZFunction function = row.function;
        connect(form.*row.button, &QPushButton::clicked, this, [this, function] { onFunctionClicked(function); });
    }
    connect(m_pTimerLight, &QTimer::timeout, this, &CPTZControlWnd::OnUpdateLightIcon);
    connect(m_pTimerWiper, &QTimer::timeout, this, &CPTZControlWnd::OnUpdateWiperIcon);
    connect(form.m_pPTZCloud, &CPTZCloud::signalPressSection, this, &CPTZControlWnd::onPressSection);
    connect(form.m_pPTZCloud, &CPTZCloud::signalReleaseSection, this, &CPTZControlWnd::onReleaseSection);
    // The lens buttons are watched through an event filter because a movement needs the press and
    // the release as two events, with the mouse button that caused them, while clicked() comes
    // once at the end.
    for (const LensRow& row : kLens) {
        (form.*row.button)->installEventFilter(this);
        (form.*row.button)->setToolTip(tr(row.toolTip));
    }
    // The panel listens to its own signals here. Within one thread the emit runs the slot before
    // it returns, so refreshExpanded() has brought the buttons up to date when it ends; an emit
    // from another thread would be queued to the panel's.
    connect(this, &CPTZControlWnd::UpdateBtnsStateSig, this, &CPTZControlWnd::OnUpdateBtnsState);
    connect(this, &CPTZControlWnd::SetDefaultTableSig, this,
            [this] { forEachPart([](CPTZPanelPart& part) { part.OnSetTablesDefault(); }); });
    connect(this, &CPTZControlWnd::SignalUpdateAbility, this, &CPTZControlWnd::OnUpdateAfterGetAbility);
    connect(this, &CPTZControlWnd::SignalShowLastErrorInfoGetAbilityFailed, this,
            &CPTZControlWnd::OnShowLastErrorInfoGetAbilityFailed);
    connect(&Control(), &OvixPlayWindow::CPTZControl::signalSwitchTaken, this, &CPTZControlWnd::onSwitchTaken);
    // The manager is shared by the panels, so each of them hears each error; onShowLastErrorInfo()
    // picks out the ones that belong to this panel.
    connect(OvixPlayWindow::CPTZCfgManager::Instance(), &OvixPlayWindow::CPTZCfgManager::signalShowErrorInfo, this,
            &CPTZControlWnd::onShowLastErrorInfo);
}

void CPTZControlWnd::applyFunctionTips()
{
    for (const FunctionRow& row : kFunctions)
        (m_ui.get()->*row.button)->setToolTip(tr(row.toolTip));
    // The style is set before the icon for the reason given in showRunning().
    m_ui->m_pBtnManualRanging->setStyleSheet(kUnselectedStyle);
    m_ui->m_pBtnManualRanging->setIcon(OvixGUIToolkit::SharedIcon(QString(kImages) + "manualRanging.svg"));
}

void CPTZControlWnd::selectStyle(QWidget* button, bool selected) const
{
    button->setStyleSheet(selected ? kSelectedStyle : kUnselectedStyle);
}

void CPTZControlWnd::OnUpdateLightIcon()
{
    blink(m_ui->m_pBtnLight, "LightOn.svg", "LightOff.svg");
}

void CPTZControlWnd::OnUpdateWiperIcon()
{
    // A device that lists only "false" never tells whether its wiper runs, so the icon does not pretend to know.
    const std::vector<std::string>& options = m_abilities.wiperStatus.vecOptions;
    // The timer goes on running; just the picture stays at the one that showRunning() chose.
    if (options.size() == 1 && options.front() == "false")
        return;
    blink(m_ui->m_pBtnWiper, "WiperRight.svg", "WiperLeft.svg");
}

// The button itself remembers in a dynamic property which picture it shows. For the light,
// showRunning() sets LightOn.svg and true; the first tick reads true, stores false and shows
// LightOff.svg, and the second tick brings LightOn.svg back. A property that was never set reads
// as false, so a first tick would then show the first picture.
void CPTZControlWnd::blink(QPushButton* button, const char* first, const char* second)
{
    const bool showsFirst = button->property("blinkFirst").toBool();
    button->setProperty("blinkFirst", !showsFirst);
    button->setIcon(OvixGUIToolkit::SharedIcon(QString(kImages) + (showsFirst ? second : first)));
}

// Display modes -----------------------------------------------------------------------------------------------------

void CPTZControlWnd::SetPTZPanelExpanded(bool bExpanded)
{
    // Worked out before m_bPanelExpanded takes the new value. The closing signal thus goes out on
    // the step from open to closed and not when a closed panel is told to close again.
    const bool closing = m_bPanelExpanded && !bExpanded;
    m_ui->m_pFrameButton->setVisible(bExpanded && !m_bFishEyeMode);
    m_ui->m_pTabWidget->setVisible(bExpanded);
    m_bPanelExpanded = bExpanded;
    forEachPart([bExpanded](CPTZPanelPart& part) { part.OnExpandedChanged(bExpanded); });
    if (bExpanded)
        refreshExpanded();
    // The buttons that switched the video's modes are gone with it.
    if (closing)
        emit SignalPTZWndClosed();
}

// The parts take up the capabilities first. The second signal then comes back to
// OnUpdateBtnsState(), where the same parts refresh their run states and buttons on the basis of
// what they have just learned.
void CPTZControlWnd::refreshExpanded()
{
    forEachPart([](CPTZPanelPart& part) { part.OnAbilitiesChanged(); });
    emit UpdateTableSig();
    emit UpdateBtnsStateSig();
}

// The panel emits the signal that leads here just while it is expanded. A collapsed panel stores
// new capabilities quietly and catches up when SetPTZPanelExpanded() opens it.
void CPTZControlWnd::OnUpdateAfterGetAbility()
{
    refreshExpanded();
}

// May be called with the mode that is already set. The movement is then left alone, but the tabs
// and buttons are adapted all the same, which a panel constructed in fisheye mode needs, as its
// constructor leaves the form as it was set up.
void CPTZControlWnd::SetFishEyeMode(bool bOn)
{
    const bool changed = bOn != m_bFishEyeMode;
    if (changed) {
        // Both calls run before m_bFishEyeMode changes, so a part that asks the panel while it
        // winds down still sees the mode in which its work was started.
        StopActiveMovement();
        forEachPart([](CPTZPanelPart& part) { part.OnLeavingCamera(); });
        // Makes a confirmation box that is still open come back as refused. The binding serial
        // stays as it is, since the camera is the same and an answer about its channel still
        // holds.
        ++m_iSteeringSerial;
    }
    m_bFishEyeMode = bOn;
    Control().SetFishEyeMode(bOn);

    QTabWidget& tabs = *m_ui->m_pTabWidget;
    const int patternIndex = tabs.indexOf(m_ui->tab_2);
    // The index is -1 while the page is out of the tabs, so a repeated call neither removes nor
    // inserts twice. Removing a tab does not delete its page, which is why the same widget can be
    // put back later.
    if (bOn && patternIndex >= 0) {
        tabs.removeTab(patternIndex);
    } else if (!bOn && patternIndex < 0) {
        const TabRow& pattern = kTabs[kPatternTab];
        // The tab carries an icon and no text, so its name has to be set again as a tool tip.
        tabs.insertTab(kPatternTab, m_ui->tab_2, tabIcon(pattern), QString());
        tabs.setTabToolTip(kPatternTab, tr(pattern.toolTip));
    }
    m_ui->m_pFrameButton->setVisible(!bOn && m_bPanelExpanded);
    // Focus and iris disappear in fisheye mode; the two zoom buttons stay, and their presses go to
    // the dewarped view through startMovement().
    for (QWidget* lens :
         {static_cast<QWidget*>(m_ui->m_pBtnFocusPointAdd), static_cast<QWidget*>(m_ui->m_pBtnFocusPointSub),
          static_cast<QWidget*>(m_ui->m_pBtnApertureAdd), static_cast<QWidget*>(m_ui->m_pBtnApertureSub)})
        lens->setVisible(!bOn);
    m_ui->m_pPTZCloud->SetSectionsEnabled(kDiagonalSections, !bOn);
    forEachPart([bOn](CPTZPanelPart& part) { part.OnFishEyeModeChanged(bOn); });
    if (changed && m_bPanelExpanded)
        emit UpdateTableSig();
}

// Grants or withdraws the right to control the camera that is bound at this moment. When it is
// withdrawn, the movements stop first and the user is taken back to the preset page.
void CPTZControlWnd::SetPTZEnable(bool bEnable)
{
    if (!bEnable) {
        // A movement started while the right held is not left running; the joystick's, whose release the play
        // window no longer hands on without the right, neither.
        StopActiveMovement();
        Control().StopMovements();
        m_ui->m_pTabWidget->setCurrentIndex(kTabPreset);
    }
    // The right is kept as a GUID and not as a flag, so it cannot pass to another camera. It is
    // stored before the parts are told, so that a part asking MayControlCamera() gets the new
    // answer.
    m_strGrantedCamera = bEnable ? CameraGuid() : std::string();
    m_ui->m_pContentFrame->setEnabled(bEnable);
    forEachPart([bEnable](CPTZPanelPart& part) { part.OnControlAllowed(bEnable); });
}

// With the right granted for camera A, binding B clears the stored GUID, and the answer is false
// until SetPTZEnable(true) is called for B. The test for an empty GUID matters: with no camera and
// no grant both strings are empty and would otherwise count as equal.
bool CPTZControlWnd::MayControlCamera() const
{
    const std::string guid = CameraGuid();
    return !guid.empty() && guid == m_strGrantedCamera;
}

// The box runs while events go on, so the camera or the mode may change under it. If the serial
// was 4 when the box opened and SetCamera() has raised it to 5, the answer is false even though
// the user confirmed. The comparison stands after the && so that it is made once the box has
// closed.
bool CPTZControlWnd::ConfirmForBoundCamera(const QString& title, const QString& text)
{
    const int steering = m_iSteeringSerial;
    return OvixGUIToolkit::CWarningDlg::CheckMessageInfo(title, text, this) == OvixGUIToolkit::CWarningDlg::kConfirmed
           && steering == m_iSteeringSerial;
}

// With bApply false the frame stays as it is, whatever bVisible says.
void CPTZControlWnd::SetPatrolFrameVisible(bool bApply, bool bVisible)
{
    if (bApply)
        m_ui->m_pFramePatrol->setVisible(bVisible);
}

// The flag is kept beside the border because OnUpdateBtnsState() draws the border anew from it.
// The same holds for the two manual tracking buttons.
void CPTZControlWnd::SetBtn3DSelected(bool bSelected)
{
    m_b3DPosSelected = bSelected;
    selectStyle(m_ui->m_pBtn3D, bSelected);
}

void CPTZControlWnd::SetBtnManualTrackSelected(bool bSelected)
{
    m_bManualTrackSelected = bSelected;
    selectStyle(m_ui->m_pBtnManualTrack, bSelected);
}

void CPTZControlWnd::SetBtnRegionalExposureSelected(bool bSelected)
{
    m_bRegionalExposureSelected = bSelected;
    selectStyle(m_ui->m_pBtnRegionalExposure, bSelected);
}

void CPTZControlWnd::SetBtnRegionalFocusSelected(bool bSelected)
{
    m_bRegionalFocusSelected = bSelected;
    selectStyle(m_ui->m_pBtnRegionalFocus, bSelected);
}

void CPTZControlWnd::SetBtnManualPersonTrackSelected(bool bSelected)
{
    m_bManualPersonTrackSelected = bSelected;
    selectStyle(m_ui->m_pBtnManualPersonTrack, bSelected);
}

void CPTZControlWnd::SetLinkageStatus(bool bOn)
{
    Control().SetLinkageStatus(bOn);
}

int CPTZControlWnd::GetLinkageStatus() const
{
    return Control().GetLinkageStatus();
}

// In a dewarped view the turning is the view's own, which the camera's state knows nothing of.
void CPTZControlWnd::RestoreFishEyePTZ(bool bAutoScan)
{
    // Outside the dewarped view the centre button shows the controller's state, drawn by
    // UpdateAutoScanSection(), and a value from the view must not overwrite it.
    if (!m_bFishEyeMode)
        return;
    m_ui->m_pPTZCloud->SetSectionChecked(CPTZCloud::kCentreSection, bAutoScan);
    // SetSectionChecked() does not repaint by itself.
    m_ui->m_pPTZCloud->update();
}

// Moves by one step and stays within the slider's range: with 1 to 7, a step up from 7 stays at 7
// and a step down from 1 stays at 1.
void CPTZControlWnd::StepSpeed(bool bFaster)
{
    QSlider& slider = *m_ui->m_pSliderSpeed;
    const int value = slider.value();
    slider.setValue(bFaster ? std::min(slider.maximum(), value + 1) : std::max(slider.minimum(), value - 1));
}

int CPTZControlWnd::Speed() const
{
    return m_ui->m_pSliderSpeed->value();
}

// A consumer-cloud device has no patrols here. For the others the device's own number counts if it
// is valid and above 0; otherwise the answer is 32 in fisheye mode and 16 outside it.
int CPTZControlWnd::GetPatrolCount() const
{
    if (m_bLumoDevice)
        return 0;
    if (m_abilities.patrol.bValid && m_abilities.patrol.iPatrolCount > 0)
        return m_abilities.patrol.iPatrolCount;
    return m_bFishEyeMode ? kDefaultFishEyePatrols : kDefaultPatrols;
}

void CPTZControlWnd::OnTabChanged(int index)
{
    forEachPart([index](CPTZPanelPart& part) { part.OnTabShown(index); });
    // Compared by page, since the patrol page moves down by one index while the pattern page is
    // out. Opening the page shows the list again, even if the editor was open when the user left
    // it.
    if (m_ui->m_pTabWidget->widget(index) == m_ui->m_pTabCruise) {
        SetMappedValue(PatrolList, true);
        SetMappedValue(PatrolEditor, false);
    }
}

// Draws everything from stored states and sends nothing to the device, so it may run as often as
// needed.
void CPTZControlWnd::OnUpdateBtnsState()
{
    UpdateAutoScanSection();
    selectStyle(m_ui->m_pBtn3D, m_b3DPosSelected);
    UpdateLightState();
    UpdateWiperState();
    selectStyle(m_ui->m_pBtnManualTrack, m_bManualTrackSelected);
    selectStyle(m_ui->m_pBtnManualPersonTrack, m_bManualPersonTrackSelected);
    forEachPart([](CPTZPanelPart& part) {
        part.OnRunStatesChanged();
        part.OnUpdateButtons();
    });
}

void CPTZControlWnd::UpdateAutoScanSection()
{
    m_ui->m_pPTZCloud->SetSectionChecked(CPTZCloud::kCentreSection, Control().IsAutoScanOn());
    m_ui->m_pPTZCloud->update();
}

namespace {

void showRunning(QPushButton& button, QTimer& timer, bool on, const char* onIcon, const char* offIcon)
{
    // The style goes first: setting it polishes the button again, which would undo an icon set before.
    if (on) {
        // The border and the blinking icon show the state, so a click must not add a checked look
        // of its own.
        button.setCheckable(false);
        button.setStyleSheet(kSelectedStyle);
        button.setIcon(OvixGUIToolkit::SharedIcon(QString(kImages) + onIcon));
        // Matches the icon just set, so that the first tick changes the picture instead of setting
        // the same one again.
        button.setProperty("blinkFirst", true);
        // Starting a timer that already runs restarts it, so a repeated call leaves one timer and
        // begins its interval anew.
        timer.start(kBlinkInterval);
    } else {
        timer.stop();
        button.setStyleSheet(kUnselectedStyle);
        button.setIcon(OvixGUIToolkit::SharedIcon(QString(kImages) + offIcon));
    }
}

} // namespace

void CPTZControlWnd::UpdateLightState()
{
    showRunning(*m_ui->m_pBtnLight, *m_pTimerLight, Control().IsLightOn(), "LightOn.svg", "LightOff.svg");
}

void CPTZControlWnd::UpdateWiperState()
{
    showRunning(*m_ui->m_pBtnWiper, *m_pTimerWiper, Control().IsWiperOn(), "WiperRight.svg", "WiperLeft.svg");
}

// Function buttons ----------------------------------------------------------------------------------------------------

void CPTZControlWnd::onFunctionClicked(PTZFunction function)
{
    // Every function button moves or changes the camera, or opens a mode that does.
    if (!m_bFishEyeMode && !MayControlCamera())
        return;
    // Three functions are handled by the panel itself; any other is offered to the parts.
    if (function == PTZFunction::SynchronizeFOV) {
        OnClickBtnSynchronizeFOV();
        return;
    }
    if (function == PTZFunction::Light) {
        OnClickBtnLight();
        return;
    }
    if (function == PTZFunction::Wiper) {
        OnClickBtnWiper();
        return;
    }
    // The first part that claims the function gets it and the search ends, so if two claimed the
    // same one, the order of the factories would decide. A function that no part claims does
    // nothing.
    for (const auto& part : m_parts)
        if (part->Claims(function)) {
            part->OnFunction(function);
            return;
        }
}

// Fisheye mode gets this far without a camera, but ToggleLight() asks for the right itself and
// sends nothing without it. The wiper works in the same way.
void CPTZControlWnd::OnClickBtnLight()
{
    if (m_bFishEyeMode || Camera())
        ToggleLight(m_strLumoSession);
}

void CPTZControlWnd::OnClickBtnWiper()
{
    if (m_bFishEyeMode || Camera())
        ToggleWiper(m_strLumoSession);
}

void CPTZControlWnd::OnClickBtnSynchronizeFOV()
{
    // Asked again because onFunctionClicked() lets fisheye mode through without the right, while
    // this task goes to the camera itself.
    if (!MayControlCamera())
        return;
    // The panel and the camera travel with the task as its origin. An error that comes back is
    // shown if both still match in onShowLastErrorInfo().
    OvixPlayWindow::CPTZCfgManager::Instance()->PostSynchronizeFOVTask(true,
                                                                       {this, Camera(), Control().PTZCtrlStream()});
}

void CPTZControlWnd::OnAutoTurn()
{
    // In the dewarped view the turning belongs to the view, so the click goes out as a signal with
    // the speed and needs no right to the camera.
    if (m_bFishEyeMode) {
        emit SignalPTZAutoScanClicked(Speed());
        return;
    }
    if (!Camera() || !MayControlCamera()) {
        // The disc shows what the camera does, not what the refused click asked for.
        UpdateAutoScanSection();
        return;
    }
    ToggleAutoScan(m_strLumoSession);
    // On the device's road the state has not changed yet at this point, so this puts the centre
    // button back to what the camera was last known to do; onSwitchTaken() changes it once the
    // device has agreed. On the partner's road ToggleAutoScan() has already stored the new state.
    UpdateAutoScanSection();
    emit SignalPTZAutoScanClicked(0);
}

// The controller has stored what the device took; every panel of the camera shows it now.
void CPTZControlWnd::onSwitchTaken(int command)
{
    // The kind of change is enough: a panel that is synchronised reads the state from its
    // controller, so -1 stands in for a value that is not used for these switches.
    switch (command) {
    case CmdAutoScan:
        SyncPanelsOfCamera(SyncAutoScan, -1);
        break;
    case CmdLight:
        SyncPanelsOfCamera(SyncLight, -1);
        break;
    case CmdWiper:
        SyncPanelsOfCamera(SyncWiper, -1);
        break;
    default:
        break;
    }
}

// Marks the auto scan as ended without sending a command. It returns at once when no scan is on,
// so starting a movement does not redraw the panels for nothing.
void CPTZControlWnd::endAutoScanShown()
{
    if (!Control().IsSwitchedOn(CmdAutoScan))
        return;
    Control().ForgetSwitch(CmdAutoScan);
    Control().SetAutoScanOn(false, 0);
    // Comes last because the panels redraw from the state stored just before.
    SyncPanelsOfCamera(SyncAutoScan, -1);
}

// Binding and capabilities --------------------------------------------------------------------------------------------

ovixzentor::ICamera* CPTZControlWnd::Camera() const
{
    // The controller's pointer is checked on each call, as the camera may have gone since it was
    // bound. Code in the panel therefore takes the camera from here and has to expect null.
    ovixzentor::ICamera* camera = Control().GetCamera();
    return OvixPlayWindow::CPTZControl::IsCameraValid(camera) ? camera : nullptr;
}

std::string CPTZControlWnd::CameraGuid() const
{
    const ovixzentor::ICamera* camera = Camera();
    return camera ? camera->getGUID() : std::string();
}

// Binds the panel to a camera, or to none when the pointer is null or its GUID is empty. Binding
// the same camera again keeps the movement, the right and the capabilities. For a new one the
// order is fixed: stop and let the parts leave while the controller still holds the old camera,
// then switch the controller, then load the capabilities, then tell the parts. Each path returns
// true.
bool CPTZControlWnd::SetCamera(ovixzentor::ICamera* pCamera, const std::string& strLumoSession)
{
    // Stored before the early return below, so that the same camera can be given a new session. A
    // movement in progress keeps the session it was started with and is stopped with that one.
    m_strLumoSession = strLumoSession;
    const bool absent = !pCamera || pCamera->getGUID().empty();
    if (absent) {
        if (!m_bFishEyeMode)
            m_ui->m_pTabWidget->setCurrentIndex(kTabPreset);
        // Without a camera the controls stay usable in fisheye mode alone, where the disc and the
        // lens buttons steer the view.
        m_ui->m_pContentFrame->setEnabled(m_bFishEyeMode);
    } else if (const ovixzentor::ICamera* bound = Camera(); bound && bound->getGUID() == pCamera->getGUID()) {
        return true;
    }

    // What the old camera was told to do it is told to stop, before the controller forgets it.
    StopActiveMovement();
    forEachPart([](CPTZPanelPart& part) { part.OnLeavingCamera(); });
    // The first serial makes a late answer about the old camera's channel be dropped; the second
    // makes an open confirmation box count as refused.
    ++m_iBindingSerial;
    ++m_iSteeringSerial;
    // A new binding starts without the right, whatever the panel was allowed before.
    m_strGrantedCamera.clear();
    Control().SetStream(pCamera);
    updateCondoraFlags(absent ? nullptr : pCamera);
    m_ui->m_pTabWidget->setCurrentIndex(kTabPreset);

    CPTZPanelRegistry& registry = CPTZPanelRegistry::Instance();
    if (absent) {
        registry.RemovePanel(this);
        UpdateAutoScanSection();
        UpdateLightState();
        UpdateWiperState();
        emit SetDefaultTableSig();
        forEachPart([](CPTZPanelPart& part) { part.OnCameraChanged(nullptr); });
        return true;
    }

    QSlider& slider = *m_ui->m_pSliderSpeed;
    if (Control().GetCameraDeviceData().cloudAccess == kLumoCloudAccess) {
        m_bLumoDevice = true;
        // A consumer-cloud camera keeps nothing of the capabilities of the camera before it.
        m_abilities = PTZAbilities();
        slider.setRange(kMinSpeed, kLumoMaxSpeed);
        // Leaves the slider at 2 from wherever it stood: the new range has already pulled a higher
        // value down to 2, and a 1 is raised by one step.
        StepSpeed(true);
        m_ui->m_pFramePreset->hide();
        if (m_bPanelExpanded) {
            emit UpdateTableSig();
            emit SignalUpdateAbility();
        }
    } else {
        m_bLumoDevice = false;
        slider.setRange(kMinSpeed, kMaxSpeed);
        m_ui->m_pFramePreset->hide();
        // Three ways to the capabilities. Without the cache the device is asked within this call;
        // with a cache that lacks something, a signal asks the listener to fetch them; with a
        // complete cache they are read at once.
        if (!m_bUseAbilityCache)
            GetAbilityFromDevice(pCamera);
        else if (NeedGetAbilityFromDevice(pCamera))
            emit SignalNeedGetAbilityFromDevice();
        else
            GetAbilityFromCache(pCamera);
    }

    // Taken out before it is put in, so that going from one camera to another does not leave the
    // panel registered twice.
    registry.RemovePanel(this);
    registry.AddPanel(this);
    // The disc and the function buttons show the new camera's states.
    UpdateAutoScanSection();
    UpdateLightState();
    UpdateWiperState();
    // The parts hear last, when the controller, the linkage flags and the registry already belong
    // to the new camera.
    forEachPart([pCamera](CPTZPanelPart& part) { part.OnCameraChanged(pCamera); });
    return true;
}

// Sets the two flags from which route() chooses between the linkage partner and the camera itself.
// The partner is used when m_bIsCondora is true and m_bCondoraChannelDirect is false.
void CPTZControlWnd::updateCondoraFlags(ovixzentor::ICamera* pCamera)
{
    if (!pCamera) {
        m_bIsCondora = false;
        m_bCondoraChannelDirect = false;
        return;
    }
    const ovixzentor::CameraAbility ability = pCamera->getAbility();
    const ovixzentor::CameraDeviceData device = pCamera->getCameraDeviceData();
    if (device.deviceType == ovixzentor::Device::PanoramicDevice || ability.panoramicLinkage) {
        m_bIsCondora = true;
        // The list holds channel numbers as text, so the number is turned into text to compare.
        // With "1" and "2" in the list, channel 2 is controlled directly, while the commands of
        // channel 3 go to the partner.
        const std::string channel = std::to_string(pCamera->getChannelNo());
        const auto& own = ability.linkageChannels;
        m_bCondoraChannelDirect = std::find(own.begin(), own.end(), channel) != own.end();
        return;
    }
    m_bCondoraChannelDirect = false;
    // The cache answers at once when it knows the channel. Otherwise the device has to be asked,
    // which happens in the background.
    if (bool condora = false; CachedChannelIsCondora(AbilityKeysOf(*pCamera, true), condora)) {
        m_bIsCondora = condora;
        return;
    }
    // Until the device answers, the commands go straight to this camera rather than by the last one's road.
    m_bIsCondora = false;
    startChannelInfoQuery(pCamera);
}

void CPTZControlWnd::startChannelInfoQuery(ovixzentor::ICamera* pCamera)
{
    // The identifying values are copied out here, because the camera object may be gone by the
    // time the worker runs.
    const PTZAbilityKeys keys = AbilityKeysOf(*pCamera, true);
    // If the serial is 3 when the question is asked and the panel has been bound anew since, the
    // serial is higher and the answer is dropped.
    const int binding = m_iBindingSerial;

    // The query takes values only; its answer is applied on this thread, and only to the binding it was asked for.
    // Both cross through the hand-over, whose lock the thread checker sees, not through the locks inside Qt's pool.
    const QPointer<CPTZControlWnd> self(this);
    utilkitlib::StartOnQtPool([keys, binding, self] {
        LOG_INFO("start GetChannelInfoAbility for m_bIsCondora,SN:%s, Version:%s,channel:%d", keys.serial.c_str(),
                 keys.version.c_str(), keys.channel);
        const bool condora = QueryChannelIsCondora(keys);
        LOG_INFO("end GetChannelInfoAbility m_bIsCondora:%d", condora ? 1 : 0);
        // The pointer is tested on the thread that also destroys the widget, so the panel cannot
        // vanish between the test and the assignment. A true answer affects the next movement; one
        // in progress still stops by the road it has recorded.
        utilkitlib::PostToGuiThread([self, binding, condora] {
            if (self && binding == self->m_iBindingSerial)
                self->m_bIsCondora = condora;
        });
    });
}

// False means that there is nothing to fetch: no camera, a consumer-cloud camera, or a complete
// cache. A panel that does not use the cache has to ask each time.
bool CPTZControlWnd::NeedGetAbilityFromDevice(ovixzentor::ICamera* pCamera) const
{
    if (!pCamera)
        return false;
    if (!m_bUseAbilityCache)
        return true;
    const PTZAbilityKeys keys = AbilityKeysOf(*pCamera, m_bUseAbilityCache);
    if (keys.lumo)
        return false;
    return !AllAbilitiesCached(keys);
}

// Returns whether the cache had everything. An expanded panel is refreshed in either case, so
// capabilities that were found are shown even if others are lacking.
bool CPTZControlWnd::GetAbilityFromCache(ovixzentor::ICamera* pCamera)
{
    if (!pCamera || !m_bUseAbilityCache)
        return false;
    const bool all = ReadCachedAbilities(AbilityKeysOf(*pCamera, true), m_abilities);
    if (m_bPanelExpanded)
        emit SignalUpdateAbility();
    return all;
}

// Asks the device and waits for the answer on the calling thread. The result is the device's;
// whether it was also taken over is decided in ApplyAbilities().
bool CPTZControlWnd::GetAbilityFromDevice(ovixzentor::ICamera* pCamera)
{
    if (!pCamera)
        return false;
    const PTZAbilityFetch fetch = FetchAbilities(AbilityKeysOf(*pCamera, m_bUseAbilityCache));
    ApplyAbilities(pCamera->getGUID(), fetch);
    return fetch.ok;
}

void CPTZControlWnd::ApplyAbilities(const std::string& cameraGuid, const PTZAbilityFetch& fetch)
{
    // The panel may have been bound to another camera while the device was being asked.
    if (cameraGuid.empty() || CameraGuid() != cameraGuid)
        return;
    m_abilities = fetch.abilities;
    // One failed query does not throw away the others: what was fetched is stored above, and each
    // failure is reported with its own text.
    for (const PTZAbilityFailure& failure : fetch.failures)
        emit SignalShowLastErrorInfoGetAbilityFailed(
            ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(kAbilityErrorModule, failure.error),
            tr(failure.uiText));
    if (m_bPanelExpanded)
        emit SignalUpdateAbility();
}

void CPTZControlWnd::OnShowLastErrorInfoGetAbilityFailed(QString strErrorInfo, QString strUiInfo)
{
    const ovixzentor::ICamera* camera = Camera();
    if (!camera)
        return;
    ScreenModelKit::CInformationMgr::Instance()->ShowLastErrorInfo(
        strErrorInfo, QString::fromStdString(camera->getName()), strUiInfo, this);
}

void CPTZControlWnd::onShowLastErrorInfo(QString strErrorInfo, OvixPlayWindow::PTZTaskOrigin origin)
{
    // The shared manager tells each panel, so the message is shown just by the one that started
    // the task, and only while it is still bound to the same camera.
    const ovixzentor::ICamera* camera = Camera();
    if (!camera || !origin.isFrom(this, camera))
        return;
    ScreenModelKit::CInformationMgr::Instance()->ShowLastErrorInfo(
        ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfoByCode(origin.error),
        QString::fromStdString(camera->getName()), strErrorInfo, this);
}

// Commands ------------------------------------------------------------------------------------------------------------

CPTZControlWnd::Route CPTZControlWnd::route() const
{
    // Fisheye mode comes first, so linkage makes no difference there. The result is asked for when
    // a movement starts and stored with it, because the flags may change before it ends.
    if (m_bFishEyeMode)
        return Route::FishEye;
    if (m_bIsCondora && !m_bCondoraChannelDirect)
        return Route::Partner;
    return Route::Device;
}

// Gives -1 for a disabled button and for an object that is no lens button; the caller ignores
// anything below 1.
int CPTZControlWnd::ButtonToPtzCommand(QObject* object) const
{
    for (const LensRow& row : kLens) {
        Button* button = m_ui.get()->*row.button;
        if (object == button)
            return button->isEnabled() ? row.command : -1;
    }
    return -1;
}

// The bounds keep the disc's -1 for no section away from the table. Section 7, for example, gives
// CmdDownLeft.
int CPTZControlWnd::SectionToPtzCommand(int section)
{
    return section >= 1 && section <= 9 ? kSectionCommands[section] : -1;
}

bool CPTZControlWnd::ContinuousPtzControl(int iCommand, bool bStop, int iSpeed)
{
    return ContinuousPtzControl(iCommand, bStop, iSpeed, std::string());
}

// Starts or stops a held movement on the camera itself. A stop is handled before the right is
// checked, so that a movement can be ended after the right has gone.
bool CPTZControlWnd::ContinuousPtzControl(int iCommand, bool bStop, int iSpeed, const std::string& strLumoSession)
{
    if (!isContinuous(iCommand))
        return false;
    if (bStop) {
        // A stop of zooming in while the disc turns the camera leaves the record alone, as these
        // are different movements. A stop of any direction clears the record of a turn, whichever
        // direction that was.
        const bool stopped = Control().ControlPtz(iCommand, kStopAction, iSpeed, strLumoSession);
        // The joystick's zoom may end while the disc turns the head: the turn is still the disc's to stop.
        if (m_activeMovement.active && m_activeMovement.route == Route::Device
            && endsMovementOf(iCommand, m_activeMovement.command))
            m_activeMovement = {};
        return stopped;
    }
    if (!MayControlCamera())
        return false;
    if (iSpeed < 0)
        iSpeed = Speed();
    // Ends the auto scan, the pattern and the patrol, which would compete with the movement. The
    // last argument leaves 3D positioning selected.
    StopRunningActions(true, true, true, false);
    // Remembered before the call, so that whatever the device answers a stop follows.
    m_activeMovement = {Route::Device, iCommand, strLumoSession, true};
    return Control().ControlPtz(iCommand, kStartAction, iSpeed, strLumoSession);
}

// The dewarped view turns only its own picture, so its road asks for no right. The partner's road
// asks here, and the device's road asks inside ContinuousPtzControl(), which also records the
// movement.
void CPTZControlWnd::startMovement(int command)
{
    switch (route()) {
    case Route::FishEye:
        m_activeMovement = {Route::FishEye, command, {}, true};
        emit SignalPTZControlStart(command, Speed());
        break;
    case Route::Partner:
        if (!MayControlCamera())
            return;
        m_activeMovement = {Route::Partner, command, {}, true};
        emit SignalCondoraControl(command, Speed());
        break;
    case Route::Device:
        ContinuousPtzControl(command, false, Speed(), m_strLumoSession);
        break;
    }
}

void CPTZControlWnd::stopMovement(int released)
{
    // The hold ends here whatever follows, so a late notice from the popup watch finds no held
    // command and stops nothing a second time.
    m_pPopupWatch->SetHeld(false);
    m_iHeldCommand = 0;
    // The record is emptied before anything is sent, so a listener that asks for a stop from
    // within the signal finds no movement.
    const ActiveMovement movement = std::exchange(m_activeMovement, {});
    if (!movement.active) {
        // The joystick may have started a movement of its own meanwhile and ended it, and with it the record of this
        // one, which the head still makes.
        if (released > 0 && route() == Route::Device && Control().IsMoving(released))
            Control().ControlPtz(released, kStopAction, Speed(), m_strLumoSession);
        return;
    }
    switch (movement.route) {
    case Route::FishEye:
        emit SignalPTZControlStop();
        break;
    case Route::Partner:
        emit SignalCondoraControlStop();
        break;
    case Route::Device:
        // Uses the session of the start and not the current one, since SetCamera() stores the new
        // session before it stops the old camera's movement. A released command goes before the
        // recorded one; a stop without one, as on hiding, falls back to the record.
        Control().ControlPtz(released > 0 ? released : movement.command, kStopAction, Speed(), movement.session);
        break;
    }
}

void CPTZControlWnd::StopActiveMovement()
{
    stopMovement();
}

void CPTZControlWnd::OnSectionMouseEvent(QMouseEvent* event, int section, bool press)
{
    if (!m_bFishEyeMode && !Camera())
        return;
    const int command = SectionToPtzCommand(section);
    // Covers a section without a command and any mouse button but the left one.
    if (command < 1 || event->button() != Qt::LeftButton)
        return;
    if (press)
        holdByMouse(command);
    else
        stopMovement(command);
}

void CPTZControlWnd::holdByMouse(int command)
{
    startMovement(command);
    // Stored even if the start was refused. The release then finds no record and sends a stop only
    // if the controller says that such a movement is under way.
    m_iHeldCommand = command;
    m_pPopupWatch->SetHeld(true);
}

void CPTZControlWnd::onPressSection(QMouseEvent* event, int section)
{
    // The centre is a switch and not something to hold, so it goes past holdByMouse() and leaves
    // no held command.
    if (section == CPTZCloud::kCentreSection)
        OnAutoTurn();
    else
        OnSectionMouseEvent(event, section, true);
}

void CPTZControlWnd::onReleaseSection(QMouseEvent* event, int section)
{
    if (section == CPTZCloud::kCentreSection)
        OnAutoTurn();
    else
        OnSectionMouseEvent(event, section, false);
}

void CPTZControlWnd::onLensMouse(QObject* button, QEvent* event)
{
    if (!m_bFishEyeMode && !Camera())
        return;
    const int command = ButtonToPtzCommand(button);
    // The cast holds because eventFilter() calls this for the mouse event types alone.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (command < 1 || mouse->button() != Qt::LeftButton)
        return;
    // A double click arrives in place of the second press and starts nothing; its release stops.
    if (event->type() == QEvent::MouseButtonPress)
        holdByMouse(command);
    else if (event->type() == QEvent::MouseButtonRelease)
        stopMovement(command);
}

bool CPTZControlWnd::eventFilter(QObject* watched, QEvent* event)
{
    // The event is looked at and passed on, not swallowed, so the button still draws itself as
    // pressed and released.
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)
        onLensMouse(watched, event);
    else if (type == QEvent::WindowBlocked)
        onHoldLost();
    return CBasicPTZWnd::eventFilter(watched, event);
}

// The release of the disc, a lens button or an arrow key will not come: what the press started stops as the release
// would stop it. A modal box that opens while one is held blocks the panel, and Qt hands a blocked window no release;
// the lens buttons take no focus, and a movement of the fisheye view or the linkage partner does not stop when the
// focus leaves the panel, so the lens buttons tell the panel, as every widget of a blocked window hears it.
void CPTZControlWnd::onHoldLost()
{
    // Read first, because stopMovement() sets it to 0. When a window is blocked, each lens button
    // reports it: the first report stops the movement, and the later ones find 0 and just reset
    // the looks.
    const int held = m_iHeldCommand;
    showUnpressed();
    if (held > 0)
        stopMovement(held);
}

// Changes the looks alone. Neither call reports a release, so the caller has to stop the movement
// itself.
void CPTZControlWnd::showUnpressed()
{
    for (const LensRow& row : kLens)
        (m_ui.get()->*row.button)->setDown(false);
    m_ui->m_pPTZCloud->CancelPress();
}

void CPTZControlWnd::keyPressEvent(QKeyEvent* event)
{
    for (const auto& [key, type] : kArrowKeys)
        if (event->key() == key) {
            // Goes to the camera through PtzControl() and not through route(). The left arrow
            // becomes CmdLeft, and the speed of -1 is replaced by the slider's value in
            // ExecutePtzCommand().
            PtzControl(type, false, -1, -1, false, std::string());
            // PtzControl() may have refused, for lack of a camera or of the right. The hold is
            // therefore taken from the recorded movement and not from the key.
            if (m_activeMovement.active) {
                m_iHeldCommand = m_activeMovement.command;
                m_pPopupWatch->SetHeld(true);
            }
        }
    CBasicPTZWnd::keyPressEvent(event);
}

void CPTZControlWnd::keyReleaseEvent(QKeyEvent* event)
{
    for (const auto& [key, type] : kArrowKeys)
        if (event->key() == key) {
            // The hold is ended before the stop is sent, so the popup watch no longer waits for a
            // release that has arrived.
            m_pPopupWatch->SetHeld(false);
            m_iHeldCommand = 0;
            PtzControl(type, true, -1, -1, false, std::string());
        }
    CBasicPTZWnd::keyReleaseEvent(event);
}

// A key whose release goes to another widget, or a button that hides under the pointer, would leave the camera moving.
void CPTZControlWnd::focusOutEvent(QFocusEvent* event)
{
    stopDeviceMovement();
    CBasicPTZWnd::focusOutEvent(event);
}

void CPTZControlWnd::stopDeviceMovement()
{
    if (m_activeMovement.active && m_activeMovement.route == Route::Device)
        stopMovement();
}

void CPTZControlWnd::hideEvent(QHideEvent* event)
{
    // The release of a press that the panel holds goes nowhere once it hides, with the screen that it shows on say.
    showUnpressed();
    // Stops a movement on any of the three roads, whereas the loss of focus stops the device's
    // alone.
    stopMovement();
    CBasicPTZWnd::hideEvent(event);
    // A minimised main window hides the panel too, but leaves it open.
    if (!event->spontaneous())
        emit SignalPTZWndClosed();
}

// The meaning of iParam depends on the command: for a movement anything but 0 stops it, for a
// preset or patrol it is the number, and the switches ignore it. A speed below 1 is replaced by
// the slider's value for movements.
bool CPTZControlWnd::ExecutePtzCommand(int iCommand, int iParam, int iSpeed)
{
    if (isContinuous(iCommand))
        return ContinuousPtzControl(iCommand, iParam != 0, iSpeed < 1 ? Speed() : iSpeed);
    switch (iCommand) {
    case CmdAutoScan:
        return ToggleAutoScan(std::string());
    case CmdLight:
        return ToggleLight(std::string());
    case CmdWiper:
        return ToggleWiper(std::string());
    case CmdCallPreset: {
        if (!MayControlCamera())
            return false;
        bool called = false;
        // Once one part has called the preset, the || keeps the others from being asked, so the
        // camera gets the call once.
        for (const auto& part : m_parts)
            called = called || part->CallPreset(iParam);
        return called;
    }
    case CmdRunPatrol:
        return runPatrol(iParam);
    case CmdRunPattern:
        return runSelectedPattern();
    default:
        return false;
    }
}

// With a session just the movements and the three switches can be sent; presets, patrols and
// patterns give false.
bool CPTZControlWnd::ExecutePtzCommand(int iCommand, int iParam, int iSpeed, const std::string& strLumoSession)
{
    if (isContinuous(iCommand))
        return ContinuousPtzControl(iCommand, iParam != 0, iSpeed < 1 ? Speed() : iSpeed, strLumoSession);
    switch (iCommand) {
    case CmdAutoScan:
        return ToggleAutoScan(strLumoSession);
    case CmdLight:
        return ToggleLight(strLumoSession);
    case CmdWiper:
        return ToggleWiper(strLumoSession);
    default:
        return false;
    }
}

void CPTZControlWnd::stopAutoScanAndPattern()
{
    endAutoScanShown();
    // The parts are asked in turn until one says that it has stopped the pattern.
    if (Control().IsPatternRunning())
        for (const auto& part : m_parts)
            if (part->StopRunningPattern())
                break;
}

bool CPTZControlWnd::runPatrol(int patrol)
{
    if (!MayControlCamera())
        return false;
    stopAutoScanAndPattern();
    // The patrol number travels as one byte, so it has to lie between 0 and 255. The patrol is
    // marked as running only after the controller has reported success.
    if (!Control().Cruise(CmdRunPatrol, static_cast<uint8_t>(patrol), 0, 0))
        return false;
    Control().SetPatrolRunning(true, patrol);
    forEachPart([](CPTZPanelPart& part) { part.OnRunStatesChanged(); });
    return true;
}

bool CPTZControlWnd::runSelectedPattern()
{
    if (!MayControlCamera())
        return false;
    // A pattern cannot be played while one is being recorded; the user is told to stop the
    // recording, and nothing that runs is touched.
    if (Control().IsPatternRecording()) {
        ScreenModelKit::CInformationMgr::Instance()->ShowMessageInfo(
            tr("Information"), tr("PleaseStopRecordingPatternBeforeProceeding"), this);
        return false;
    }
    // Ends the auto scan and the patrol. The second argument leaves a running pattern alone.
    StopRunningActions(true, false, true, false);
    if (!Control().Track(CmdRunPattern))
        return false;
    // The command above carries no number; the selected row just tells which pattern to mark as
    // running. Without a selection the value is invalid, and the call still succeeds without
    // marking one.
    const QVariant number = m_ui->m_pPatternView->currentIndex().data(kPatternRole);
    if (number.isValid()) {
        Control().SetPatternRunning(true, number.toInt());
        forEachPart([](CPTZPanelPart& part) { part.OnRunStatesChanged(); });
    }
    return true;
}

// Unlike runSelectedPattern(), this sends the pattern's number with the command. Numbers of 0 and
// below are refused, which also covers an empty selection, whose value converts to 0.
bool CPTZControlWnd::runPattern(int patternNumber)
{
    if (!MayControlCamera() || patternNumber <= 0)
        return false;
    stopAutoScanAndPattern();
    if (!Control().TrackEx(CmdRunPattern, patternNumber))
        return false;
    Control().SetPatternRunning(true, patternNumber);
    forEachPart([](CPTZPanelPart& part) { part.OnRunStatesChanged(); });
    return true;
}

// The entry for commands given by type, such as those of the arrow keys. It checks the camera, the
// login and the right, then turns the type into a command: UpLeft with bStop set becomes CmdUpLeft
// with parameter 1, which ContinuousPtzControl() takes as a stop. False does not always mean that
// nothing happened, since some types are carried out elsewhere and return false as well.
bool CPTZControlWnd::PtzControl(PtzControlType enumCommand, bool bStop, int iParam, int iSpeed,
                                bool bNeedJudge3DPTZAbility, const std::string& strLumoSession)
{
    ovixzentor::ICamera* camera = Camera();
    if (enumCommand == NoCommand || !camera)
        return false;
    // Without a session the command depends on a login to the device, so an invalid user ID ends
    // it here. With a session the login is not asked about.
    if (strLumoSession.empty() && camera->getUserID(0) == ovixzentor::kInvalidUserID)
        return false;
    // Without the right only a stop goes out, and only of what the panel started while it had the right.
    const bool stopOnly = bStop && enumCommand > NoCommand && enumCommand <= kLastStopType;
    // With the right gone, a stop of Left passes only if the recorded movement is a turn to the
    // left on the device's road. stopOnly is tested first, which keeps the type within the table
    // when it is used as an index.
    const bool endsOwnMovement = stopOnly && m_activeMovement.active && m_activeMovement.route == Route::Device
                                 && m_activeMovement.command == kTypeCommands[enumCommand];
    if (!MayControlCamera() && !endsOwnMovement)
        return false;

    switch (enumCommand) {
    case OneKeyFocus:
    case ResetPosition:
        onFunctionClicked(enumCommand == OneKeyFocus ? PTZFunction::OneKeyFocus : PTZFunction::ResetPosition);
        return false;
    case RunPatternByNumber:
        // It sends its own command, so nothing is left for the common road below.
        runPattern(m_ui->m_pPatternView->currentIndex().data(kPatternRole).toInt());
        return false;
    default:
        break;
    }
    // The type is used directly as an index into kTypeCommands, so the range has to be checked
    // before.
    if (enumCommand < 0 || enumCommand > RunSelectedPattern)
        return false;
    const int command = kTypeCommands[enumCommand];
    if (command == 0)
        return false;
    const int param = enumCommand <= kLastStopType ? static_cast<int>(bStop) : iParam;

    // True here means that the command is dealt with, although no plain one was sent. It applies
    // to directions and zoom, and only if the caller asked for the check.
    if (bNeedJudge3DPTZAbility && isDirectionOrZoom(command) && judge3DPtz())
        return true;
    return strLumoSession.empty() ? ExecutePtzCommand(command, param, iSpeed)
                                  : ExecutePtzCommand(command, param, iSpeed, strLumoSession);
}

// Whether the camera turns and zooms by 3D commands of its own, so that plain ones are not sent.
bool CPTZControlWnd::judge3DPtz() const
{
    const ovixzentor::ICamera* camera = Camera();
    return camera && Supports3DPtz(AbilityKeysOf(*camera, m_bUseAbilityCache));
}

// The movement is not recorded in m_activeMovement, so StopActiveMovement() does not end it. It
// ends with a call that has bFlag set, and SetPTZEnable(false) covers the joystick through
// StopMovements().
bool CPTZControlWnd::Joystick3DPtzControl(tagKB3DPTZCONTROL* pData, bool bFlag)
{
    ovixzentor::ICamera* camera = Camera();
    if (!pData || !camera || camera->getUserID(0) == ovixzentor::kInvalidUserID)
        return false;
    if (!JoystickTakes3DPtz(AbilityKeysOf(*camera, m_bUseAbilityCache)))
        return false;
    // The flag is the joystick's stop, which ends the movement whatever the right says now.
    if (bFlag)
        return Control().Control3DPtz(*pData, static_cast<uint8_t>(kStopAction));
    if (!MayControlCamera())
        return false;
    StopRunningActions(true, true, true, false);
    return Control().Control3DPtz(*pData, static_cast<uint8_t>(kStartAction));
}

// Zooms to a rectangle drawn in the picture. The corners are passed on as given, without being put
// in order or scaled, so the caller has to supply them as the controller expects. What runs on the
// camera is ended first.
bool CPTZControlWnd::SelZoomIn(int iXStart, int iYStart, int iXEnd, int iYEnd)
{
    if (!MayControlCamera())
        return false;
    StopRunningActions(true, true, true, false);
    QDEV_POINT_FRAME frame{};
    frame.xTop = iXStart;
    frame.yTop = iYStart;
    frame.xBottom = iXEnd;
    frame.yBottom = iYEnd;
    frame.bCounter = 0;
    return Control().SelZoomIn(frame);
}

// This and the two regional functions below ask for the right but, unlike SelZoomIn(), leave a
// running scan, pattern or patrol alone.
bool CPTZControlWnd::ManualTrack(float fX1, float fY1, float fX2, float fY2, int iType)
{
    return MayControlCamera() && Control().ManualTrack(fX1, fY1, fX2, fY2, iType);
}

bool CPTZControlWnd::RegionalExposure(int iXStart, int iYStart, int iXEnd, int iYEnd)
{
    return MayControlCamera() && Control().RegionalExposure(iXStart, iYStart, iXEnd, iYEnd);
}

bool CPTZControlWnd::RegionalFocus(int iXStart, int iYStart, int iXEnd, int iYEnd)
{
    return MayControlCamera() && Control().RegionalFocus(iXStart, iYStart, iXEnd, iYEnd);
}

bool CPTZControlWnd::ToggleAutoScan(const std::string& strLumoSession)
{
    if (!MayControlCamera())
        return false;
    // Decides from what the controller holds as switched on, not from what the disc shows, so the
    // click turns the opposite way of the real switch.
    const bool running = Control().IsSwitchedOn(CmdAutoScan);
    if (route() != Route::Partner) {
        // The first argument is false because the auto scan is what is about to start; the pattern
        // and the patrol have to make way for it.
        if (!running)
            StopRunningActions(false, true, true, false);
        // The state follows once the device has taken it.
        return Control().ControlPtz(CmdAutoScan, running ? kStopAction : kStartAction, Speed(), strLumoSession);
    }
    // A speed of 0 tells the partner to stop, any other to start. The command leaves as a signal
    // and not through the controller's ControlPtz(), so the new state is stored and shown right
    // here.
    emit SignalCondoraAutoScanClicked(running ? 0 : Speed());
    Control().SetAutoScanOn(!running, Speed());
    SyncPanelsOfCamera(SyncAutoScan, -1);
    return true;
}

bool CPTZControlWnd::ToggleLight(const std::string& strLumoSession)
{
    if (!MayControlCamera())
        return false;
    // The state follows once the device has taken it.
    const bool on = Control().IsSwitchedOn(CmdLight);
    return Control().ControlPtz(CmdLight, on ? kStopAction : kStartAction, Speed(), strLumoSession);
}

bool CPTZControlWnd::ToggleWiper(const std::string& strLumoSession)
{
    if (!MayControlCamera())
        return false;
    // A wiper that is on gets the stop action and one that is off gets the start action. The icon
    // follows later through onSwitchTaken().
    const bool on = Control().IsSwitchedOn(CmdWiper);
    return Control().ControlPtz(CmdWiper, on ? kStopAction : kStartAction, Speed(), strLumoSession);
}

// Each flag chooses one thing to end, so that a caller can spare what it is about to start itself.
// The calls in this class pass false for bLeave3D, which keeps 3D positioning selected while the
// camera moves.
void CPTZControlWnd::StopRunningActions(bool bAutoScan, bool bPattern, bool bPatrol, bool bLeave3D)
{
    if (!m_bFishEyeMode && !Camera())
        return;
    // Only the stored state: the device ends its auto scan by itself when another command comes.
    if (bAutoScan)
        endAutoScanShown();
    if (bPattern && Control().IsPatternRunning())
        for (const auto& part : m_parts)
            if (part->StopRunningPattern())
                break;
    // Null when the panel has no patrol part, so each use below tests it.
    CPtzPatrols* patrols = FindPart<CPtzPatrols>();
    if (bPatrol && m_bFishEyeMode) {
        // The window's dewarped view runs the patrol that the list marks; the window stops it.
        if (patrols && patrols->RunningPatrolShown())
            emit SinalStopPratrol();
    } else if (bPatrol && Control().IsPatrolRunning()) {
        ovixzentor::IPTZInfo* info = Camera() ? Camera()->getPTZInfo() : nullptr;
        // Falls back to 0 when the camera gives no PTZ information.
        const int patrol = info ? info->getRunningPatrolNo() : 0;
        // The stored state changes only if the stop was accepted; otherwise the patrol goes on
        // being shown as running. The signal below goes out in both cases.
        if (Camera() && Control().Cruise(CmdStopPatrol, static_cast<uint8_t>(patrol), 0, 0)) {
            Control().SetPatrolRunning(false, 0);
            if (patrols)
                patrols->ListModel().SetRunningPatrol({}, false);
            forEachPart([](CPTZPanelPart& part) { part.OnRunStatesChanged(); });
        }
        emit SinalStopPratrol();
    }
    if (bLeave3D)
        SetBtn3DSelected(false);
}

// Panels of one camera ------------------------------------------------------------------------------------------------

void CPTZControlWnd::SyncPanelsOfCamera(int kind, int value)
{
    CPTZPanelRegistry::Instance().SyncPanelsOfCamera(this, kind, value);
}

// Redraws one kind of state on this panel after a change made on any panel of the camera. The
// three switches are read from the controller; preset names and deicing are the parts' own
// business and are just passed on. An unknown kind returns before the parts hear of it.
void CPTZControlWnd::SyncPanelState(int kind, int value)
{
    switch (kind) {
    case SyncAutoScan:
        UpdateAutoScanSection();
        break;
    case SyncLight:
        UpdateLightState();
        break;
    case SyncWiper:
        UpdateWiperState();
        break;
    case SyncPresetName:
    case SyncLensDeicing:
    case SyncPanTiltDeicing:
        break;
    default:
        return;
    }
    forEachPart([kind, value](CPTZPanelPart& part) { part.OnPanelStateSync(kind, value); });
}

// Preset and patrol results, for the parts that asked. --------------------------------------------------------------

void CPTZControlWnd::onSetCruiseFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode)
{
    // Capturing by reference is sound here because forEachPart() runs the hook before it returns.
    // This and the handlers below pass the camera along with the result, so that a part can tell
    // which camera the answer is about.
    forEachPart([&](CPTZPanelPart& part) { part.OnSetCruiseFinish(pICamera, struErrorCode); });
}

void CPTZControlWnd::onGetCruiseFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                                       const std::vector<OvixPlayWindow::CruisePathStruct>& vecCruisePath)
{
    forEachPart([&](CPTZPanelPart& part) { part.OnGetCruiseFinish(pICamera, struErrorCode, vecCruisePath); });
}

void CPTZControlWnd::onGetCruiseByNoFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                                           const OvixPlayWindow::CruisePathStruct& struCruisePath)
{
    forEachPart([&](CPTZPanelPart& part) { part.OnGetCruiseByNoFinish(pICamera, struErrorCode, struCruisePath); });
}

void CPTZControlWnd::onGetPresetFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                                       const std::vector<OvixPlayWindow::PresetStruct>& vecPreset)
{
    forEachPart([&](CPTZPanelPart& part) { part.OnGetPresetFinish(pICamera, struErrorCode, vecPreset); });
}

void CPTZControlWnd::onDelCruiseByNoFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode)
{
    forEachPart([&](CPTZPanelPart& part) { part.OnDelCruiseByNoFinish(pICamera, struErrorCode); });
}

void CPTZControlWnd::onGetAllDevicePresetFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                                                std::shared_ptr<QDEV_PRESET_NAME> pPresets)
{
    // The parts share one set of records through the pointer and get no copies, so a change made
    // by one part would be seen by the next.
    forEachPart([&](CPTZPanelPart& part) { part.OnGetAllDevicePresetFinish(pICamera, struErrorCode, pPresets); });
}

void CPTZControlWnd::onGetAllFishEyePresetFinish(ovixzentor::ICamera* pICamera, Bedrock::Error::ErrorCode struErrorCode,
                                                 std::vector<LiveCore::FishEyePresetInfo> vsFishEye)
{
    forEachPart([&](CPTZPanelPart& part) { part.OnGetAllFishEyePresetFinish(pICamera, struErrorCode, vsFishEye); });
}

// The meta-object code calls the slots with the records and the task origins, which the header only declares.
#include "moc_PTZControlWnd.cpp"
