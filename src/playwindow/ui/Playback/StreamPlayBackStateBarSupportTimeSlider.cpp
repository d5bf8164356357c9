/*
 * Steers a playback controller from a bar of buttons with a time slider, and shows the
 * controller's state on them. A click calls the controller and then mostly OnUpdatePlayBtnState,
 * which asks the controller for its state again instead of keeping a copy. In the other direction
 * the controller's signals move the play mark, refresh the buttons and load found records into the
 * slider. The controller comes from the display window and may be missing, so the code that uses
 * it tests it first.
 */
#include "StreamPlayBackStateBarSupportTimeSlider.h"
#include "ui_StreamPlayBackStateBarSupportTimeSlider.h"

#include "BasePlayDisplayWnd.h"
#include "RecordSegments.h"

#include <OvixGUIToolkit/timeslider/MultiTimeSlider.h>
#include <ReplayCore/PlaybackFile.h>
#include <playwindow/controller/Playback/InstantPlaybackController.h>

#include <QMouseEvent>
#include <QStyle>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace OvixPlayWindow {
namespace {

// The records and the play mark share the slider's first track.
constexpr int kRecordTrack = 0;
constexpr int kPlayMarkTrack = 0;
// Speed codes count doublings from normal speed: 0 is 1x, 2 is 4x and -4 is 1/16x. SetSpeedTo, the
// limits of the two speed buttons and the label all use them.
constexpr int kFastestSpeed = 4;
constexpr int kSlowestSpeed = -4;
constexpr int kWholeDay = OvixGUIToolkit::TimeSliderOneScale24Hours;
constexpr int kHalfAnHour = OvixGUIToolkit::TimeSliderOneScale30Minutes;
// Has to be one of the lengths in kClipLengths, or findData returns -1 and the box starts with
// nothing selected.
constexpr uint kDefaultClipLength = 30;
// The playback's own range of volumes.
constexpr int kMaxVolume = 0xFFFF;

// The text is what the box lists; the seconds go in as the item's data, by which an entry is found
// and reported.
struct ClipLength {
    const char* text;
    uint seconds;
};
constexpr ClipLength kClipLengths[] = {{"10s", 10}, {"30s", 30}, {"60s", 60}, {"5min", 300}, {"15min", 900}};

// What the label reads for each speed code from the slowest to the fastest; any other code is normal speed.
constexpr const char* kSpeedTexts[] = {"1/16x", "1/8x", "1/4x", "1/2x", "1x", "2x", "4x", "8x", "16x"};
// Keeps the table and the limits in step: codes -4 to 4 need nine texts. A wider range without new
// texts would read past the table.
static_assert(std::size(kSpeedTexts) == kFastestSpeed - kSlowestSpeed + 1);

QString speedText(int speed)
{
    const bool known = speed >= kSlowestSpeed && speed <= kFastestSpeed;
    // The slowest code is moved to index 0: -4 gives index 0, 2 gives index 6 and reads 4x. An
    // unknown code such as 7 takes index 4, normal speed.
    return QString::fromLatin1(kSpeedTexts[known ? speed - kSlowestSpeed : -kSlowestSpeed]);
}

// The object names, which the skin gives the buttons' icons by.
const char* const kReverseName = "m_pReverseBtn";
// A skin's style sheet refers to these names, so renaming one here without the skin would lose its
// icon.
const char* const kReversePausingName = "m_pReverseBtnPause";
const char* const kForwardName = "m_pSequenceBtn";
const char* const kForwardPausingName = "m_pSequenceBtnPause";

} // namespace

// Wires the bar once and ends with a first refresh, so the buttons are right before any signal
// arrives.
CStreamPlayBackStateBarSupportTimeSlider::CStreamPlayBackStateBarSupportTimeSlider(CBasePlayDisplayWnd* pDisplayWnd,
                                                                                   bool /*bFlag*/, QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui::CPlaybackToolAndTimeSlider>())
{
    m_pUi->setupUi(this);
    m_pTimeSlider = m_pUi->m_pMultiTimeSlider;
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Null as well when the window's controller is of another class; the bar then works without
    // one and offers only the play button.
    if (pDisplayWnd)
        m_pPlaybackController = qobject_cast<CInstantPlaybackController*>(pDisplayWnd->GetPlaybackController());

    // Hidden for now; OnUpdatePlayBtnState shows it during playback if m_bAcuSearchVisible allows
    // it.
    m_pUi->m_pAcuSearchBtn->hide();
    fillClipLengths();
    m_pUi->m_pComboBox->hide();
    m_pUi->m_pFullScreenBtn->hide();
    m_pUi->m_pVoiceBtn->SetVolumnRange(0, kMaxVolume);

    setFixedHeight(kHeight);
    // Lets eventFilter see the slider's mouse presses.
    m_pTimeSlider->installEventFilter(this);
    m_pTimeSlider->SetCalendarHide(true);
    m_pTimeSlider->setZoomBtnVisible(false);
    m_pTimeSlider->setFixedHeight(kSliderHeight);
    setContentsMargins(0, 0, 0, 0);

    using Bar = CStreamPlayBackStateBarSupportTimeSlider;
    // Without a controller there is no sender to connect, and connect would only print warnings.
    if (m_pPlaybackController) {
        connect(m_pPlaybackController, &CInstantPlaybackController::SignalUpdateOSDTime, this,
                &Bar::OnUpdateTimeSlider);
        connect(m_pPlaybackController, &CInstantPlaybackController::SignalPlaybackStopped, this,
                &Bar::OnUpdatePlayBtnState);
        connect(m_pPlaybackController, &CInstantPlaybackController::SignalSearchFileSucc, this,
                &Bar::OnPhasePlaybackFile);
    }
    connect(m_pTimeSlider, &OvixGUIToolkit::CTimeSlider::SignalMouseClick, this, &Bar::OnTimeSliderClicked);
    connect(m_pTimeSlider, &OvixGUIToolkit::CMultiTimeSlider::SignalCutTimeChanged, this, &Bar::SignalCutTimeChanged);

    connect(m_pUi->m_pSequenceBtn, &QPushButton::clicked, this, &Bar::OnStartSequencePlayback);
    connect(m_pUi->m_pReverseBtn, &QPushButton::clicked, this, &Bar::OnReversePlayback);
    // Both step buttons lead to one slot, which tells them apart by sender().
    connect(m_pUi->m_pFrameBtn, &QPushButton::clicked, this, &Bar::OnStartFrame);
    connect(m_pUi->m_pRevFrameBtn, &QPushButton::clicked, this, &Bar::OnStartFrame);
    connect(m_pUi->m_pSpeedDownBtn, &QPushButton::clicked, this, &Bar::OnPlaySpeedDown);
    connect(m_pUi->m_pSpeedUpBtn, &QPushButton::clicked, this, &Bar::OnPlaySpeedUp);
    // The button that shows more of the day zooms the slider out, the other one zooms it in.
    connect(m_pUi->m_pZoonInBtn, &QPushButton::clicked, this, &Bar::OnZoonOut);
    connect(m_pUi->m_pZoonOutBtn, &QPushButton::clicked, this, &Bar::OnZoonIn);
    connect(m_pUi->m_pStopBtn, &QPushButton::clicked, this, &Bar::OnStopClicked);
    connect(m_pUi->m_pAcuSearchBtn, &QPushButton::clicked, this, &Bar::SignalClickedAcuSearch);
    connect(m_pUi->m_pFullScreenBtn, &QPushButton::clicked, this, &Bar::SignalClickedFullScreen);
    connect(m_pUi->m_pComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &Bar::OnPlaybackTimeChanged);
    connect(m_pUi->m_pVoiceBtn, &OvixGUIToolkit::CVolumeButton::SignalSoundOpened, this, &Bar::OnSoundOpened);
    connect(m_pUi->m_pVoiceBtn, &OvixGUIToolkit::CVolumeButton::SignalVolumeValueChanged, this,
            &Bar::OnVolumeValueChanged);

    // Sets the icons, tool tips and enabled states that the form alone does not give.
    OnUpdatePlayBtnState();
}

// Defined where the Ui class is complete, as the unique_ptr needs to destroy it.
CStreamPlayBackStateBarSupportTimeSlider::~CStreamPlayBackStateBarSupportTimeSlider() = default;

void CStreamPlayBackStateBarSupportTimeSlider::fillClipLengths()
{
    // The first item added to an empty box becomes current and would emit currentIndexChanged, as
    // would the selection of the default below.
    const QSignalBlocker quiet(m_pUi->m_pComboBox);
    for (const ClipLength& length : kClipLengths)
        m_pUi->m_pComboBox->addItem(length.text, length.seconds);
    m_pUi->m_pComboBox->setCurrentIndex(m_pUi->m_pComboBox->findData(kDefaultClipLength));
}

// Empties the controller as well as the slider, which goes back to the whole-day scale without
// records.
void CStreamPlayBackStateBarSupportTimeSlider::Clear()
{
    if (m_pPlaybackController)
        m_pPlaybackController->Clear();
    m_pTimeSlider->ClearTime(kRecordTrack);
    m_pTimeSlider->ResetSpanMode(kWholeDay);
    m_pTimeSlider->Reset();
}

void CStreamPlayBackStateBarSupportTimeSlider::SetPlaybackTimeLength(uint uSeconds)
{
    // Lengths outside the list change nothing: 300 finds the entry 5min, 45 finds none and keeps
    // the current choice.
    const int index = m_pUi->m_pComboBox->findData(uSeconds);
    if (index < 0)
        return;
    // A length set from outside must not come back as SignalPlaybackTimeChanged, as if the
    // operator had picked it.
    const QSignalBlocker quiet(m_pUi->m_pComboBox);
    m_pUi->m_pComboBox->setCurrentIndex(index);
}

void CStreamPlayBackStateBarSupportTimeSlider::AddCutTime(const QDateTime& dtBegin, const QDateTime& dtEnd)
{
    m_pTimeSlider->AddCutTime(dtBegin, dtEnd);
}

void CStreamPlayBackStateBarSupportTimeSlider::SetFrameAndSpeedButtonsVisible(bool visible)
{
    // The list's type is written out because buttons and a label have different pointer types,
    // from which none could be deduced. Forward play and stop are not in it and stay as they are.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_pUi->m_pRevFrameBtn, m_pUi->m_pFrameBtn, m_pUi->m_pReverseBtn,
                                         m_pUi->m_pSpeedDownBtn, m_pUi->m_pSpeedLabel, m_pUi->m_pSpeedUpBtn})
        widget->setVisible(visible);
}

// Runs for each time the controller reports. The buttons are refreshed along with the mark, so a
// state changed elsewhere shows up here too.
void CStreamPlayBackStateBarSupportTimeSlider::OnUpdateTimeSlider(time_t tmPlay)
{
    m_pTimeSlider->SetPlayTime(kPlayMarkTrack, static_cast<quint32>(tmPlay), false);
    m_pTimeSlider->SetCurrentTime(QDateTime::fromSecsSinceEpoch(tmPlay));
    OnUpdatePlayBtnState();
}

void CStreamPlayBackStateBarSupportTimeSlider::OnReversePlayback()
{
    CInstantPlaybackController* controller = m_pPlaybackController;
    if (!controller)
        return;
    PlayTowards(*controller, true);
    OnUpdatePlayBtnState();
}

void CStreamPlayBackStateBarSupportTimeSlider::OnStartSequencePlayback()
{
    if (CInstantPlaybackController* controller = m_pPlaybackController)
        PlayTowards(*controller, false);
    OnUpdatePlayBtnState();
}

// A playback that goes the other way turns round where it is; one that goes this way pauses, or plays on from a
// single frame; a stopped one starts at the bar's start time.
void CStreamPlayBackStateBarSupportTimeSlider::PlayTowards(CInstantPlaybackController& controller, bool reverse)
{
    // Asked anew at each use rather than stored, because Pause(false) below may change the answer.
    const auto goesThisWay = [&] {
        return reverse ? controller.IsReversePlaybacking() : controller.IsSequencePlaybacking();
    };
    const auto goesTheOtherWay = [&] {
        return reverse ? controller.IsSequencePlaybacking() : controller.IsReversePlaybacking();
    };
    const auto startAt = [&](std::time_t time) {
        if (reverse)
            controller.StartReversePlayback(time, false);
        else
            controller.StartSequencePlayback(time, true);
    };
    // Tested before the pause, so a click on the other direction turns the playback round even if
    // it is paused. A reverse click during forward play calls StartReversePlayback at the current
    // OSD time.
    if (goesTheOtherWay()) {
        startAt(controller.GetOSDTime());
    } else if (controller.IsPause()) {
        controller.Pause(false);
        // The direction is asked again after resuming: if the playback now reports the other way,
        // it is turned round after all.
        if (goesTheOtherWay())
            startAt(controller.GetOSDTime());
    } else if (goesThisWay()) {
        // Within the right direction, a playback standing at a single frame runs on, and a running
        // one pauses.
        if (controller.IsFrame())
            controller.Normal();
        else
            controller.Pause(true);
    } else if (controller.IsFrame()) {
        // Stepping while neither direction is reported: back to running rather than starting over.
        controller.Normal();
    } else {
        startAt(m_dtStartTime.toSecsSinceEpoch());
    }
}

void CStreamPlayBackStateBarSupportTimeSlider::OnStartFrame()
{
    CInstantPlaybackController* controller = m_pPlaybackController;
    // An audio channel has no pictures to step through.
    if (!controller || controller->IsAudioChannel())
        return;
    // The pause is lifted before the direction is tested and the step is made.
    if (controller->IsPause())
        controller->Pause(false);
    // A step goes the way of its button: the playback turns round first when it goes the other way.
    if (sender() == m_pUi->m_pFrameBtn && controller->IsReversePlaybacking())
        controller->StartSequencePlayback(controller->GetOSDTime(), true);
    else if (sender() == m_pUi->m_pRevFrameBtn && controller->IsSequencePlaybacking())
        controller->StartReversePlayback(controller->GetOSDTime(), false);
    // Steps in whatever direction now applies. Called directly rather than by a button, the slot
    // has no matching sender and steps without turning.
    controller->Frame();
    OnUpdatePlayBtnState();
}

// No limit is checked here; OnUpdateSpeedSlider disables the button at the slowest code. One step
// down from 0 gives -1, shown as 1/2x.
void CStreamPlayBackStateBarSupportTimeSlider::OnPlaySpeedDown()
{
    if (m_pPlaybackController)
        m_pPlaybackController->SetSpeedTo(m_pPlaybackController->GetPlaybackSpeed() - 1);
    OnUpdatePlayBtnState();
}

void CStreamPlayBackStateBarSupportTimeSlider::OnPlaySpeedUp()
{
    if (m_pPlaybackController)
        m_pPlaybackController->SetSpeedTo(m_pPlaybackController->GetPlaybackSpeed() + 1);
    OnUpdatePlayBtnState();
}

void CStreamPlayBackStateBarSupportTimeSlider::OnStopClicked()
{
    if (m_pPlaybackController)
        m_pPlaybackController->StopPlayback();
    OnUpdatePlayBtnState();
}

void CStreamPlayBackStateBarSupportTimeSlider::OnZoonOut()
{
    m_pTimeSlider->OnSlotZoomOut();
}

// Zooming touches the slider alone, so no button refresh follows.
void CStreamPlayBackStateBarSupportTimeSlider::OnZoonIn()
{
    m_pTimeSlider->OnSlotZoomIn();
}

void CStreamPlayBackStateBarSupportTimeSlider::OnTimeSliderClicked(time_t tmClicked)
{
    // The controller asks for the right to play back before it seeks.
    if (m_pPlaybackController)
        m_pPlaybackController->SetPlaybackTime(tmClicked);
}

// Rebuilds the slider from the records that the controller has just found. A search with no usable
// file leaves the slider as it was.
void CStreamPlayBackStateBarSupportTimeSlider::OnPhasePlaybackFile()
{
    if (!m_pPlaybackController)
        return;
    std::vector<ReplayCore::CPlaybackFile*> files;
    m_pPlaybackController->GetPlaybackFiles(files);
    // Null entries go first, because front() and the loop below read from the files without a
    // test.
    files.erase(std::remove(files.begin(), files.end(), nullptr), files.end());
    if (files.empty())
        return;
    // The files need not be in order of time, so both ends are sought over all of them: 08:00 to
    // 09:00 followed by 07:00 to 07:30 gives 07:00 to 09:00.
    std::time_t earliest = files.front()->GetFileBegTime();
    std::time_t latest = files.front()->GetFileEndTime();
    for (const ReplayCore::CPlaybackFile* file : files) {
        earliest = std::min(earliest, file->GetFileBegTime());
        latest = std::max(latest, file->GetFileEndTime());
    }

    // Decides how much the slider shows after a search: the whole day from a fresh start, or the
    // half-hour scale.
    if (m_bResetSpanOnSearch) {
        m_pTimeSlider->ResetSpanMode(kWholeDay);
        m_pTimeSlider->Reset();
    } else {
        m_pTimeSlider->ResetByMode(kHalfAnHour);
    }
    // The range is given in whole local days, so one record from 23:50 to 00:10 spans two dates.
    m_pTimeSlider->SetTimeRange(QDateTime::fromSecsSinceEpoch(earliest).date(),
                                QDateTime::fromSecsSinceEpoch(latest).date());
    m_pTimeSlider->AddTime(RecordSegmentsOf(files), kRecordTrack);
    m_pTimeSlider->SetCurrentTime(m_dtStartTime);
    // This is the slider's own method; the bar has a slot of the same name that takes a time.
    m_pTimeSlider->OnUpdateTimeSlider();
}

// Starts from the plain look with everything enabled and then applies what the controller reports,
// so nothing lingers from the previous state. Each control slot ends here, and it can be called at
// any time, with or without a controller.
void CStreamPlayBackStateBarSupportTimeSlider::OnUpdatePlayBtnState()
{
    Ui::CPlaybackToolAndTimeSlider& ui = *m_pUi;
    // Takes back a pausing name from an earlier call; the branch below sets it again only while
    // that direction runs.
    ui.m_pReverseBtn->setObjectName(kReverseName);
    ui.m_pSequenceBtn->setObjectName(kForwardName);
    for (QWidget* button : {ui.m_pRevFrameBtn, ui.m_pReverseBtn, ui.m_pStopBtn, ui.m_pSequenceBtn, ui.m_pFrameBtn})
        button->setEnabled(true);
    ui.m_pReverseBtn->setToolTip(tr("BackPlay"));
    ui.m_pSequenceBtn->setToolTip(tr("PlayVideo"));
    ui.m_pStopBtn->setToolTip(tr("Stop"));

    OnUpdateSpeedSlider();

    const CInstantPlaybackController* controller = m_pPlaybackController;
    const bool playing = controller && controller->IsPlaybacking();
    const bool enabled = controller && controller->IsEnable();
    // With no playback running or the controller disabled, forward play is the one transport
    // button left, so that a playback can be started.
    if (!enabled || !playing) {
        for (QWidget* button : {ui.m_pRevFrameBtn, ui.m_pReverseBtn, ui.m_pStopBtn, ui.m_pFrameBtn})
            button->setEnabled(false);
        ui.m_pSequenceBtn->setEnabled(true);
        ui.m_pAcuSearchBtn->hide();
    } else {
        // Stepping backwards depends on reverse playback, so both buttons share the one answer.
        const bool reverseSupported = controller->IsSupportReversePlayback();
        ui.m_pReverseBtn->setEnabled(reverseSupported);
        ui.m_pRevFrameBtn->setEnabled(reverseSupported);
        for (QWidget* button : {ui.m_pSequenceBtn, ui.m_pFrameBtn, ui.m_pStopBtn})
            button->setEnabled(true);
        ui.m_pAcuSearchBtn->setVisible(m_bAcuSearchVisible);
        // While it runs, the button of the direction that plays pauses it.
        if (!controller->IsPause() && !controller->IsFrame()) {
            if (controller->IsReversePlaybacking()) {
                ui.m_pReverseBtn->setObjectName(kReversePausingName);
                ui.m_pReverseBtn->setToolTip(tr("ReversePause?"));
            } else if (controller->IsSequencePlaybacking()) {
                ui.m_pSequenceBtn->setObjectName(kForwardPausingName);
                ui.m_pSequenceBtn->setToolTip(tr("Pause"));
            }
        }
    }

    updateSoundButton();

    // Qt does not apply style rules again when an object name changes. Without this, done after
    // the names are set, the buttons would keep their old icons.
    for (QWidget* button : {ui.m_pReverseBtn, ui.m_pSequenceBtn, ui.m_pStopBtn}) {
        style()->unpolish(button);
        style()->polish(button);
    }
}

void CStreamPlayBackStateBarSupportTimeSlider::updateSoundButton()
{
    OvixGUIToolkit::CVolumeButton* sound = m_pUi->m_pVoiceBtn;
    // The changes below mirror the controller; unblocked, the button's signals could go back to it
    // through OnSoundOpened and OnVolumeValueChanged.
    const QSignalBlocker quiet(sound);
    const CInstantPlaybackController* controller = m_pPlaybackController;
    if (!controller) {
        sound->CloseSound();
        sound->hide();
        return;
    }
    const bool soundEnabled = controller->IsSoundEnabled();
    sound->setVisible(soundEnabled);
    sound->setEnabled(soundEnabled);
    if (controller->IsOpenSound()) {
        sound->OpenSound();
        sound->setToolTip(tr("Mute"));
    } else {
        sound->CloseSound();
        sound->setToolTip(tr("CancelTheMute"));
        sound->SetVolumeValue(controller->GetVolume());
    }
}

void CStreamPlayBackStateBarSupportTimeSlider::OnUpdateSpeedSlider()
{
    const CInstantPlaybackController* controller = m_pPlaybackController;
    const int speed = controller ? controller->GetPlaybackSpeed() : 0;
    // Speed can be changed only while pictures run, not in a pause or between single steps.
    const bool running = controller && controller->IsPlaybacking() && !controller->IsPause() && !controller->IsFrame();
    // At code 4 only slowing down is left, at -4 only speeding up. Without a controller the code
    // is 0: both buttons are off and the label reads 1x.
    m_pUi->m_pSpeedUpBtn->setEnabled(running && speed < kFastestSpeed);
    m_pUi->m_pSpeedDownBtn->setEnabled(running && speed > kSlowestSpeed);
    m_pUi->m_pSpeedLabel->setText(speedText(speed));
}

void CStreamPlayBackStateBarSupportTimeSlider::OnPlaybackTimeChanged(int iIndex)
{
    // Reports the seconds stored with the entry, not its index. An index of -1 has no data and
    // gives 0.
    emit SignalPlaybackTimeChanged(m_pUi->m_pComboBox->itemData(iIndex, Qt::UserRole).toUInt());
}

void CStreamPlayBackStateBarSupportTimeSlider::OnSoundOpened(bool bOpened)
{
    if (!m_pPlaybackController)
        return;
    if (bOpened)
        m_pPlaybackController->OpenSound();
    else
        m_pPlaybackController->CloseSound();
}

void CStreamPlayBackStateBarSupportTimeSlider::OnVolumeValueChanged(int iVolume)
{
    // The button's range ends at 0xFFFF, the largest uint16_t, so the cast loses nothing within
    // it.
    if (m_pPlaybackController)
        m_pPlaybackController->SetVolume(static_cast<uint16_t>(iVolume));
}

// The bar sees the press first and leaves it to the slider.
bool CStreamPlayBackStateBarSupportTimeSlider::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pTimeSlider && event->type() == QEvent::MouseButtonPress)
        event->ignore();
    // The base filter returns false, so the slider still receives the press.
    return QFrame::eventFilter(watched, event);
}

} // namespace OvixPlayWindow
