/*
 * Drives the bound camera's movement, switches, presets, patrols and patterns for a panel, by
 * three routes. Movements and switches go through steer() into the steering queue; their outcomes
 * wait in a shared locked list until takeOutcomes() handles them on the GUI thread. Presets,
 * patrols, patterns and region commands run through command() on the caller's thread, after the
 * queue has gone idle. Longer patrol and preset queries are signalled to m_infoConfig on the
 * worker thread and come back as this class's own signals. SetStream() binds the camera that these
 * routes share, and it must settle the old camera before it replaces m_pCamera.
 */
#include "PTZControl.h"

#include <ScreenModelKit/ErrorInfoMgr.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/LocalLogManager.h>
#include <UtilityKit/Handover.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/IPTZInfo.h>

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace OvixPlayWindow {

namespace {

// Translation keys in the "QObject" context. They are only marked here and are translated when a
// notice is shown, so the same context has to be given to translate().
constexpr char kControllingFailed[] = QT_TRANSLATE_NOOP("QObject", "ControllingPTZFailed");
constexpr char kSettingPresetFailed[] = QT_TRANSLATE_NOOP("QObject", "SettingThePresetFailed");
constexpr char kManualTrackingFailed[] = QT_TRANSLATE_NOOP("QObject", "ManualTrackingFailed");

// A range test, so it holds only while the direction constants are contiguous, with kUp the lowest
// and kDownRight the highest.
bool isDirection(int command)
{
    return command >= CPTZControl::kUp && command <= CPTZControl::kDownRight;
}

// Commands with a lasting on or off state. For these a start means on and a stop means off, and
// the answer is written into the camera's state by onSteered().
bool isSwitch(int command)
{
    return command == CPTZControl::kLight || command == CPTZControl::kWiper || command == CPTZControl::kAutoScan;
}

bool isConsumerCloud(const ovixzentor::CameraDeviceData& device)
{
    return device.linkKind == ovixzentor::Device::CloudLink;
}

// The requests cross to the worker thread through queued connections, and Qt can copy an argument
// into an event only when its type is registered under the name used in the signal. Without this
// the queued connection fails at run time, not at compile time.
void registerMetaTypes()
{
    qRegisterMetaType<FeatureMatrix::Patrol>("FeatureMatrix::Patrol");
    qRegisterMetaType<FeatureMatrix::Preset>("FeatureMatrix::Preset");
    qRegisterMetaType<Bedrock::Error::ErrorCode>("Bedrock::Error::ErrorCode");
    qRegisterMetaType<std::vector<CruisePathStruct>>("std::vector<CruisePathStruct>");
    qRegisterMetaType<CruisePathStruct>("CruisePathStruct");
    qRegisterMetaType<std::vector<PresetStruct>>("std::vector<PresetStruct>");
    qRegisterMetaType<std::shared_ptr<QDEV_PRESET_NAME>>("std::shared_ptr<QDEV_PRESET_NAME>");
    qRegisterMetaType<std::vector<LiveCore::FishEyePresetInfo>>("std::vector<LiveCore::FishEyePresetInfo>");
    qRegisterMetaType<ovixzentor::ICamera*>("ovixzentor::ICamera*");
}

} // namespace

// The queue's callback holds the outcome list by shared pointer and the controller by QPointer. An
// outcome can therefore be stored even while the controller is going away, and the posted call
// does nothing once the controller is gone.
CPTZControl::CPTZControl(QWidget* parentWidget, bool fishEyeMode, QWidget* panel)
    : m_pParentWidget(parentWidget), m_pPTZWnd(panel), m_pPTZCtrlStream(std::make_shared<LiveCore::CPTZCtrlStream>()),
      m_pFishPTZCtrlStream(std::make_shared<LiveCore::CFishEyePTZCtrlStream>()), m_bFishEyeMode(fishEyeMode),
      m_outcomes(std::make_shared<Outcomes>()),
      // The outcomes wait in their own locked queue, which the thread checker sees, not in Qt's event queue; the
      // GUI thread is only told to take them.
      m_steering(std::make_unique<CPTZSteering>(
          [self = QPointer<CPTZControl>(this), outcomes = m_outcomes](const SteeringOutcome& outcome) {
              {
                  const std::lock_guard lock(outcomes->mutex);
                  outcomes->waiting.push_back(outcome);
              }
              utilkitlib::PostToGuiThread([self] {
                  if (self)
                      self->takeOutcomes(true);
              });
          }))
{
    m_workerThread.setObjectName(QStringLiteral("PTZ worker"));
    // Gives m_infoConfig's slots to the worker thread, which makes the automatic connections below
    // queued. The thread is not running yet, so the setters that follow can be called directly;
    // startWorker() starts it with the first request.
    m_infoConfig.moveToThread(&m_workerThread);
    m_infoConfig.SetPTZCtrlStream(m_pPTZCtrlStream);
    m_infoConfig.SetFishPTZCtrlStream(m_pFishPTZCtrlStream);
    m_infoConfig.SetFishEyeMode(fishEyeMode);
    registerMetaTypes();

    connect(this, &CPTZControl::signalSetDevicePatrol, &m_infoConfig, &CPTZInfoConfig::onSetDevicePatrol);
    connect(this, &CPTZControl::signalGetDevicePatrol, &m_infoConfig, &CPTZInfoConfig::onGetDevicePatrol);
    connect(this, &CPTZControl::signalGetDevicePatrolByNo, &m_infoConfig, &CPTZInfoConfig::onGetDevicePatrolByNo);
    connect(this, &CPTZControl::signalGetDevicePreset, &m_infoConfig,
            qOverload<ovixzentor::ICamera*, FeatureMatrix::Preset, int>(&CPTZInfoConfig::onGetDevicePreset));
    connect(this, &CPTZControl::signalDelDevicePatrolByNo, &m_infoConfig, &CPTZInfoConfig::onDelDevicePatrolByNo);

    relay(&CPTZInfoConfig::signalSetDevicePatrolFinish, &CPTZControl::signalSetDevicePatrolFinish);
    relay(&CPTZInfoConfig::signalGetDevicePatrolFinish, &CPTZControl::signalGetDevicePatrolFinish);
    relay(&CPTZInfoConfig::signalGetDevicePatrolByNoFinish, &CPTZControl::signalGetDevicePatrolByNoFinish);
    relay(&CPTZInfoConfig::signalGetDevicePresetFinish, &CPTZControl::signalGetDevicePresetFinish);
    relay(&CPTZInfoConfig::signalDelDevicePatrolByNoFinish, &CPTZControl::signalDelDevicePatrolByNoFinish);
    relay(&CPTZInfoConfig::signalGetAllDevicePresetFinish, &CPTZControl::signalGetAllDevicePresetFinish);
    relay(&CPTZInfoConfig::signalGetAllFishEyePresetFinish, &CPTZControl::signalGetAllFishEyePresetFinish);
}

// An answer is handed to the GUI thread through the project's own queue, not Qt's: the shared preset names are
// made on the worker thread, and only a hand-over under a lock that the thread checker sees orders them before the
// GUI thread's first look. The answers keep their order, and one that comes after the controller went is dropped.
template <typename... Args>
void CPTZControl::relay(void (CPTZInfoConfig::*answer)(Args...), void (CPTZControl::*signal)(Args...))
{
    // With the direct connection the lambda runs on the thread that emits the answer. The
    // arguments are taken and captured by value, so they outlive the emit until the GUI thread
    // gets to them.
    connect(
        &m_infoConfig, answer, &m_infoConfig,
        [self = QPointer<CPTZControl>(this), signal](Args... args) {
            utilkitlib::PostToGuiThread([self, signal, args...] {
                if (self)
                    emit(self->*signal)(args...);
            });
        },
        Qt::DirectConnection);
}

// The order matters: the stops are queued while the steering queue still exists, and the outcomes
// are taken after it is gone so that the last ones are included. The worker must have ended before
// the members are destroyed, because m_infoConfig lives on it.
CPTZControl::~CPTZControl()
{
    StopMovements();
    m_steering.reset();
    // A switch that the device has taken meanwhile stays in the camera's state; the panel that goes hears nothing.
    takeOutcomes(false);
    // A request that runs ends first; its answer is not delivered any more.
    m_workerThread.quit();
    // Blocks the caller until the running request returns; if no request ever started the thread,
    // it returns at once.
    m_workerThread.wait();
}

// A camera counts as valid only with a non-empty GUID. Most commands test this first, because they
// go on to use m_pCamera without another null check.
bool CPTZControl::IsCameraValid(const ovixzentor::ICamera* camera)
{
    return camera && !camera->getGUID().empty();
}

bool CPTZControl::IsZeroChannel(const ovixzentor::ICamera* camera)
{
    return IsCameraValid(camera) && camera->getCameraChannelData().channelKind == ovixzentor::Channel::ZeroChannel;
}

// Binds another camera, or none when given null or a zero channel. Binding the camera already
// shown changes nothing, so its movements go on and the repeat filter keeps its state.
bool CPTZControl::SetStream(ovixzentor::ICamera* camera)
{
    if (camera == m_pCamera)
        return true;
    StopMovements();
    // Has to run while m_pCamera is still the old camera: onSteered() writes a switch into the
    // camera's state only when the outcome belongs to m_pCamera. After the assignment below, a
    // light just switched on would be left out of the old camera's state.
    SettleSwitches();
    m_pCamera = IsZeroChannel(camera) ? nullptr : camera;
    m_pPTZCtrlStream->SetStream(m_pCamera);
    // Steering gets a new stream object for each binding, whereas m_pPTZCtrlStream is pointed at
    // the new camera in place. Commands still queued hold the old steering stream, so a late stop
    // reaches the camera whose movement it ends.
    m_pSteeringStream.reset();
    if (m_pCamera) {
        m_pSteeringStream = std::make_shared<LiveCore::CPTZCtrlStream>();
        m_pSteeringStream->SetStream(m_pCamera);
    }
    m_pFishPTZCtrlStream->SetStream(m_pCamera);
    if (m_pCamera) {
        m_stDeviceData = m_pCamera->getCameraDeviceData();
        // Nothing here needs the password, so the copy does not keep it.
        m_stDeviceData.password.clear();
    }
    // Clears the repeat filter, as the first direction given to the new camera must be sent even
    // if it equals the last one given to the old camera. The ticket counter is not reset, so marks
    // set by ForgetSwitch() stay comparable across cameras.
    m_iLastSpeed = -1;
    m_iLastCommand = 0;
    m_askedSwitches.clear();
    m_infoConfig.SetCamera(m_pCamera);
    return true;
}

void CPTZControl::SetFishEyeMode(bool fishEyeMode)
{
    m_bFishEyeMode = fishEyeMode;
    m_infoConfig.SetFishEyeMode(fishEyeMode);
}

// Needs a bound camera, which it dereferences. Call it directly after the failed call, before
// anything else can replace the last error that it reads.
void CPTZControl::notifyFailure(const char* titleKey) const
{
    const QString error = ScreenModelKit::CErrorInfoMgr::Instance()->GetErrorInfo();
    ScreenModelKit::CInformationMgr::Instance()->ShowLastErrorInfo(
        error, ScreenModelKit::NoticeSubject::ofCamera(*m_pCamera), QCoreApplication::translate("QObject", titleKey),
        m_pParentWidget);
}

// Builds the log subject from the device data copied at binding and a resource record fetched
// anew. Needs a bound camera; m_stInfoRecord is overwritten as a side effect.
ScreenModelKit::OperationSubject CPTZControl::logSubject()
{
    m_stInfoRecord = m_pCamera->getResourceRecord();
    ScreenModelKit::OperationSubject subject;
    subject.deviceName = m_stDeviceData.deviceName;
    subject.deviceCategory = m_stDeviceData.deviceCategory;
    subject.localName = m_stInfoRecord.strLocalName;
    subject.name = m_stInfoRecord.strName;
    subject.elementType = ScreenModelKit::LogElementType::Camera;
    subject.guid = m_stInfoRecord.strGUID;
    return subject;
}

void CPTZControl::writeLog()
{
    ScreenModelKit::CLocalLogManager::Instance()->writeOperationLog(ScreenModelKit::OperationLog::PtzControl,
                                                                    logSubject());
}

void CPTZControl::writeLogFromCamera()
{
    ScreenModelKit::CLocalLogManager::Instance()->writeOperationLog(
        ScreenModelKit::OperationLog::PtzControl, ScreenModelKit::OperationSubject::ofCamera(*m_pCamera));
}

// Common path of the commands that are answered at once. It blocks the caller, first until the
// steering queue is idle and then for the call itself. A null titleKey keeps a failure silent, and
// log applies to successes only.
template <class Call> bool CPTZControl::command(const char* titleKey, bool log, Call call)
{
    if (!IsCameraValid(m_pCamera))
        return false;
    // After the starts and stops given before it: a preset saved right after a turn would otherwise keep where the
    // head was while the turn's stop still waited, and one called could be followed by that stop.
    m_steering->awaitIdle();
    if (!call(*m_pPTZCtrlStream)) {
        if (titleKey)
            notifyFailure(titleKey);
        return false;
    }
    if (log)
        writeLog();
    return true;
}

// True means that the command was queued or dropped as a repeat, not that the device took it; a
// failure is shown later by onSteered(). It is false only without a valid camera.
bool CPTZControl::ControlPtz(int command, int action, int speed, const std::string& session)
{
    if (!IsCameraValid(m_pCamera))
        return false;
    const bool stop = action == kStopAction;
    if (isDirection(command) && !stop) {
        // A held button may report the same direction again and again, and only a change is sent.
        // Up at speed 4, then up at 4, then up at 5 sends the first and the third; the second
        // returns true without being queued.
        const bool repeat = command == m_iLastCommand && speed == m_iLastSpeed;
        m_iLastCommand = command;
        m_iLastSpeed = speed;
        if (repeat)
            return true;
    } else {
        // A stop or any non-direction command clears the filter. Up at 4, stop, up at 4 therefore
        // sends all three; without the reset the last one would be taken for a repeat and the head
        // would stay still.
        m_iLastSpeed = -1;
        m_iLastCommand = 0;
    }
    SteeringCommand steering;
    steering.command = command;
    steering.stop = stop;
    steering.speed = speed;
    steering.session = session;
    steer(std::move(steering));
    return true;
}

// Joystick records bypass the repeat filter and leave its state alone, so each one is queued even
// when it equals the one before.
bool CPTZControl::Control3DPtz(const tagKB3DPTZCONTROL& record, uint8_t action)
{
    if (!IsCameraValid(m_pCamera))
        return false;
    SteeringCommand steering;
    steering.joystick = record;
    steering.stop = action == kStopAction;
    steer(std::move(steering));
    return true;
}

// Completes a command with everything that its outcome will need, because by then m_pCamera may be
// another camera. The name and GUID are copied for that reason, and the camera pointer is later
// only compared. The caller has checked that m_pCamera is valid.
void CPTZControl::steer(SteeringCommand command)
{
    command.stream = m_pSteeringStream;
    command.camera = m_pCamera;
    command.cameraName = m_pCamera->getName();
    command.cameraGuid = m_pCamera->getGUID();
    // Tickets only grow, so a later command for the same switch can be told from an earlier one
    // when the answers arrive.
    command.ticket = ++m_lastTicket;
    // Taken now: the panel may show another camera by the time that the device answers.
    if (!command.stop)
        command.logged = logSubject();
    // Remembers what was asked until the device answers, so that IsSwitchedOn() can report it at
    // once. A newer request for the same switch replaces the older one.
    if (!command.joystick && isSwitch(command.command))
        m_askedSwitches[command.command] = {!command.stop, command.ticket};
    // Keeps m_moving to one entry for each movement under way: a matching start is removed first,
    // then a new start is added, while a stop adds nothing. StopMovements() later builds its stops
    // from these entries.
    if (command.isMovement()) {
        const auto same = std::find_if(m_moving.begin(), m_moving.end(),
                                       [&](const SteeringCommand& moving) { return moving.movesAs(command); });
        if (same != m_moving.end())
            m_moving.erase(same);
        if (!command.stop)
            m_moving.push_back(command);
    }
    // Must stay last, as the command is moved from here and m_moving needs its copy before that.
    m_steering->send(std::move(command));
}

// Answers from the starts that were given and not yet stopped, not from the device. A command that
// is not a movement gives false.
bool CPTZControl::IsMoving(int command) const
{
    SteeringCommand asked;
    asked.command = command;
    asked.stream = m_pSteeringStream;
    return asked.isMovement() && std::any_of(m_moving.begin(), m_moving.end(), [&](const SteeringCommand& moving) {
               return moving.movesAs(asked);
           });
}

// Turns each kept start into its own stop, with the stream that the start was given, so it works
// for a camera that is about to be unbound. It sends directly, since steer() would stamp the
// current camera and edit m_moving during the loop. Dropping the log subject keeps the stop out of
// the operation log.
void CPTZControl::StopMovements()
{
    if (m_moving.empty())
        return;
    for (SteeringCommand& start : std::exchange(m_moving, {})) {
        start.stop = true;
        start.logged.reset();
        m_steering->send(std::move(start));
    }
    m_iLastSpeed = -1;
    m_iLastCommand = 0;
}

// Swaps the list out under the lock and handles it outside, so notices and signals never hold up
// the steering thread. One call may take several outcomes, and the calls posted for the others
// then find the list empty. With tell false, only signalSwitchTaken is held back; failures are
// still shown and starts still logged.
void CPTZControl::takeOutcomes(bool tell)
{
    std::deque<SteeringOutcome> outcomes;
    {
        const std::lock_guard lock(m_outcomes->mutex);
        outcomes.swap(m_outcomes->waiting);
    }
    for (const SteeringOutcome& outcome : outcomes)
        onSteered(outcome, tell);
}

void CPTZControl::onSteered(const SteeringOutcome& outcome, bool tell)
{
    const SteeringCommand& given = outcome.command;
    const bool switched = !given.joystick && isSwitch(given.command);
    if (switched) {
        const auto asked = m_askedSwitches.find(given.command);
        // Only the answer to the latest request clears it. If light on has ticket 5 and light off
        // ticket 6, the answer to 5 leaves the request of 6 in place, and IsSwitchedOn() goes on
        // saying off.
        if (asked != m_askedSwitches.end() && asked->second.ticket == given.ticket)
            m_askedSwitches.erase(asked);
    }
    // The request was removed above, so after a failure IsSwitchedOn() falls back to the camera's
    // last known state. The notice uses the name and GUID carried by the command, as the camera
    // may no longer be shown.
    if (!outcome.succeeded) {
        ScreenModelKit::CInformationMgr::Instance()->ShowLastErrorInfo(
            outcome.errorText,
            ScreenModelKit::NoticeSubject(QString::fromStdString(given.cameraName),
                                          QString::fromStdString(given.cameraGuid)),
            QCoreApplication::translate("QObject", kControllingFailed), m_pParentWidget);
        return;
    }
    // The operator moved the camera, whether or not the panel still shows it.
    if (given.logged && !given.stop)
        ScreenModelKit::CLocalLogManager::Instance()->writeOperationLog(ScreenModelKit::OperationLog::PtzControl,
                                                                        *given.logged);
    // The camera that the panel still shows; one that has gone since is not looked at.
    if (!m_pCamera || given.camera != m_pCamera)
        return;
    // Ignores answers to requests made before the switch was forgotten. If ForgetSwitch() ran when
    // the last ticket was 7, the answers to 7 and below change no state and emit nothing, while
    // the answer to 8 counts.
    if (switched && given.ticket > m_forgottenSwitches[given.command]) {
        const bool on = !given.stop;
        if (given.command == kLight)
            SetLightOn(on);
        else if (given.command == kWiper)
            SetWiperOn(on);
        else
            SetAutoScanOn(on, given.speed);
        if (tell)
            emit signalSwitchTaken(given.command);
    }
}

// A request still unanswered wins over the camera's state, so a second press toggles from what the
// operator asked last, not from what the device has confirmed. Commands other than the three
// switches give false.
bool CPTZControl::IsSwitchedOn(int command)
{
    const auto asked = m_askedSwitches.find(command);
    if (asked != m_askedSwitches.end())
        return asked->second.on;
    if (command == kLight)
        return IsLightOn();
    if (command == kWiper)
        return IsWiperOn();
    return command == kAutoScan && IsAutoScanOn();
}

void CPTZControl::SettleSwitches()
{
    // Spares the wait for the queue when no switch is unanswered, so that changing cameras usually
    // does not block here.
    if (m_askedSwitches.empty())
        return;
    // The camera's state is to say what the device took of a switch, though the panel turns away from it.
    m_steering->awaitIdle();
    takeOutcomes(true);
}

// Drops the pending request and marks all tickets given so far, which keeps their late answers
// from overwriting the camera's state for this switch. The commands themselves are not recalled
// and may still reach the device.
void CPTZControl::ForgetSwitch(int command)
{
    m_askedSwitches.erase(command);
    m_forgottenSwitches[command] = m_lastTicket;
}

bool CPTZControl::Preset(int command, int presetNo)
{
    // The parameter hides the member template of the same name, hence this-> here and in the
    // methods below that take a command number.
    return this->command(kControllingFailed, true,
                         [&](LiveCore::CPTZCtrlStream& stream) { return stream.Preset(command, presetNo); });
}

bool CPTZControl::PresetLumo(int command, int& presetId)
{
    return this->command(kSettingPresetFailed, false,
                         [&](LiveCore::CPTZCtrlStream& stream) { return stream.PresetLumo(command, presetId); });
}

bool CPTZControl::Cruise(int command, uint8_t patrol, uint8_t point, uint16_t value)
{
    // Only running a patrol and setting one of its points are logged, and only after they succeed.
    // The shared path is told not to log, because this entry takes its subject from the camera
    // itself.
    const bool logged = command == kRunPatrol || command == kSetPatrolPoint;
    const bool done = this->command(kControllingFailed, false, [&](LiveCore::CPTZCtrlStream& stream) {
        return stream.Cruise(command, patrol, point, value, false);
    });
    if (done && logged)
        writeLogFromCamera();
    return done;
}

bool CPTZControl::Track(int command)
{
    const bool done = this->command(kControllingFailed, false,
                                    [&](LiveCore::CPTZCtrlStream& stream) { return stream.Track(command); });
    // As with patrols, only recording and running a pattern leave a log entry; other pattern
    // commands succeed without one.
    if (done && (command == kRecordPattern || command == kRunPattern))
        writeLogFromCamera();
    return done;
}

bool CPTZControl::TrackEx(int command, int patternNo)
{
    const bool done = this->command(kControllingFailed, false, [&](LiveCore::CPTZCtrlStream& stream) {
        return stream.TrackEx(command, patternNo);
    });
    if (done && (command == kRecordPattern || command == kRunPattern))
        writeLogFromCamera();
    return done;
}

bool CPTZControl::ManualTrack(float left, float top, float right, float bottom, int mode)
{
    return command(kManualTrackingFailed, true, [&](LiveCore::CPTZCtrlStream& stream) {
        return stream.ManualTrack(left, top, right, bottom, mode);
    });
}

bool CPTZControl::SelZoomIn(const QDEV_POINT_FRAME& frame)
{
    return command(kControllingFailed, true, [&](LiveCore::CPTZCtrlStream& stream) { return stream.SelZoomIn(frame); });
}

bool CPTZControl::RegionalExposure(int left, int top, int right, int bottom)
{
    return command(kControllingFailed, true,
                   [&](LiveCore::CPTZCtrlStream& stream) { return stream.RegionalExposure(left, top, right, bottom); });
}

bool CPTZControl::RegionalFocus(int left, int top, int right, int bottom)
{
    return command(kControllingFailed, true,
                   [&](LiveCore::CPTZCtrlStream& stream) { return stream.RegionalFocus(left, top, right, bottom); });
}

bool CPTZControl::SetPresetName(const QDEV_PRESET_NAME* records, int count)
{
    return command(kSettingPresetFailed, true,
                   [&](LiveCore::CPTZCtrlStream& stream) { return stream.SetPresetName(records, count); });
}

bool CPTZControl::GetPresetName(QDEV_PRESET_NAME* records, int count)
{
    // A null title makes a failed read silent, so the caller learns of it only from the return
    // value. A successful read is logged like the other commands.
    return command(nullptr, true,
                   [&](LiveCore::CPTZCtrlStream& stream) { return stream.GetPresetName(records, count, false); });
}

int CPTZControl::GetLinkageStatus()
{
    return m_pPTZCtrlStream->GetLinkageStatus();
}

bool CPTZControl::SetLinkageStatus(bool on)
{
    // This and the deicing and face-snap calls below go straight to the stream: they neither wait
    // for queued steering nor show a notice, and the caller has to handle the result.
    return IsCameraValid(m_pCamera) && m_pPTZCtrlStream->SetLinkageStatus(on);
}

bool CPTZControl::GetManualDeicingStatus(unsigned& value)
{
    // Only a result of exactly 1 counts as success; value is not to be relied on when this gives
    // false.
    return IsCameraValid(m_pCamera) && m_pPTZCtrlStream->GetManualDeicingStatus(value) == 1;
}

int CPTZControl::SetManualDeicingStatus(bool on)
{
    // Gives -1 without a valid camera; otherwise the stream's own result is passed on unchanged.
    return IsCameraValid(m_pCamera) ? m_pPTZCtrlStream->SetManualDeicingStatus(on) : -1;
}

bool CPTZControl::GetManualPTDeicingStatus(unsigned& value)
{
    return IsCameraValid(m_pCamera) && m_pPTZCtrlStream->GetManualPTDeicingStatus(value) == 1;
}

bool CPTZControl::SetManualPTDeicingStatus(unsigned& errorCode, bool on)
{
    return IsCameraValid(m_pCamera) && m_pPTZCtrlStream->SetManualPTDeicingStatus(errorCode, on);
}

bool CPTZControl::IsManualFaceSnapOn()
{
    bool on = false;
    // False covers three cases alike: no valid camera, a failed query and a function that is off.
    return IsCameraValid(m_pCamera) && m_pPTZCtrlStream->GetManualFaceSnap(on) && on;
}

bool CPTZControl::GetFishEyeCruisePaths(std::vector<LiveCore::FishEyeCruisePathInfo>& paths)
{
    return m_pFishPTZCtrlStream->GetAllCruisePaths(paths, false);
}

// Null without a valid camera, and possibly with one, so the accessors below test it: readers then
// report off, empty or 0, and setters return false. The object belongs to the camera and should
// not be kept beyond a change of binding.
ovixzentor::IPTZInfo* CPTZControl::ptzInfo() const
{
    return IsCameraValid(m_pCamera) ? m_pCamera->getPTZInfo() : nullptr;
}

bool CPTZControl::IsLightOn()
{
    const auto* info = ptzInfo();
    return info && info->isLightOn();
}

// Records the state in the camera's info object and sends nothing to the device; onSteered() calls
// it once the device has taken the switch. The result says whether there was an object to write
// to, not whether the light changed.
bool CPTZControl::SetLightOn(bool on)
{
    auto* info = ptzInfo();
    if (info)
        info->setLightOn(on);
    return info != nullptr;
}

bool CPTZControl::IsWiperOn()
{
    const auto* info = ptzInfo();
    return info && info->isWiperOn();
}

bool CPTZControl::SetWiperOn(bool on)
{
    auto* info = ptzInfo();
    if (info)
        info->setWiperOn(on);
    return info != nullptr;
}

bool CPTZControl::IsAutoScanOn()
{
    const auto* info = ptzInfo();
    return info && info->isAutoScanOn();
}

bool CPTZControl::SetAutoScanOn(bool on, int /*speed*/)
{
    auto* info = ptzInfo();
    if (info)
        info->setAutoScanOn(on);
    return info != nullptr;
}

bool CPTZControl::IsPatternRecording()
{
    const auto* info = ptzInfo();
    return info && info->isPatternRecording();
}

bool CPTZControl::IsPatternRunning()
{
    const auto* info = ptzInfo();
    return info && info->isPatternRunning();
}

bool CPTZControl::IsPatrolRunning()
{
    const auto* info = ptzInfo();
    return info && info->isPatrolRunning();
}

bool CPTZControl::SetPatternRecording(bool on, int number)
{
    auto* info = ptzInfo();
    if (!info)
        return false;
    // The number is kept only while recording: on with 3 stores 3, off with 3 stores 0. The
    // running pattern and patrol below follow the same rule.
    info->setRecordingPatternNo(on ? number : 0);
    info->setPatternRecording(on);
    return true;
}

bool CPTZControl::SetPatternRunning(bool on, int number)
{
    auto* info = ptzInfo();
    if (!info)
        return false;
    info->setRunningPatternNo(on ? number : 0);
    info->setPatternRunning(on);
    return true;
}

bool CPTZControl::SetPatrolRunning(bool on, int number)
{
    auto* info = ptzInfo();
    if (!info)
        return false;
    info->setRunningPatrolNo(on ? number : 0);
    info->setPatrolRunning(on);
    return true;
}

QString CPTZControl::GetCameraPresetName(int presetNo)
{
    const auto* info = ptzInfo();
    return info ? QString::fromStdString(info->getPresetName(presetNo)) : QString();
}

bool CPTZControl::SetCameraPresetName(const QString& name, int presetNo)
{
    auto* info = ptzInfo();
    return info && info->setPresetName(name.toStdString(), presetNo);
}

int CPTZControl::GetPresetIdByName(const QString& name)
{
    const auto* info = ptzInfo();
    // Gives 0 when there is no info object to search.
    return info ? info->getPresetId(name.toStdString()) : 0;
}

bool CPTZControl::TestPresetName(const QString& name)
{
    const auto* info = ptzInfo();
    return info && info->testPresetName(name.toStdString());
}

bool CPTZControl::SetPresetNameWithId(const QString& name, unsigned presetNo, unsigned id)
{
    auto* info = ptzInfo();
    return info && info->setPresetNameWithId(name.toStdString(), int(presetNo), int(id));
}

// Starts the worker on the first request and leaves it running for later ones. The panel is
// disabled before the request is emitted, which keeps the operator from changing things while the
// answer is outstanding.
bool CPTZControl::startWorker()
{
    if (!m_workerThread.isRunning())
        m_workerThread.start(QThread::InheritPriority);
    if (m_pPTZWnd)
        m_pPTZWnd->setEnabled(false);
    return true;
}

void CPTZControl::GetDevicePreset(ovixzentor::ICamera* camera, const FeatureMatrix::Preset& struCap, int iType)
{
    startWorker();
    // Queued to the worker thread, so this returns before the device is asked; the answer arrives
    // as signalGetDevicePresetFinish or one of the signals for all presets. The camera is passed
    // as a bare pointer and must outlive the request.
    emit signalGetDevicePreset(camera, struCap, iType);
}

void CPTZControl::GetDevicePatrol(ovixzentor::ICamera* camera, int iCruiseCount, const FeatureMatrix::Patrol& struCap)
{
    // Returns before startWorker(), because no request follows and so no answer would come: the
    // panel must not be disabled for it.
    if (isConsumerCloud(m_stDeviceData))
        return;
    startWorker();
    emit signalGetDevicePatrol(camera, iCruiseCount, struCap);
}

void CPTZControl::GetDevicePatrolByNo(ovixzentor::ICamera* camera, int iCruiseNo, const FeatureMatrix::Patrol& struCap)
{
    if (isConsumerCloud(m_stDeviceData))
        return;
    startWorker();
    emit signalGetDevicePatrolByNo(camera, iCruiseNo, struCap);
}

void CPTZControl::SetDevicePatrol(ovixzentor::ICamera* camera, int iPatrolPresetCap,
                                  const CruisePathStruct& struCruisePath)
{
    startWorker();
    emit signalSetDevicePatrol(camera, iPatrolPresetCap, struCruisePath);
}

void CPTZControl::DelDevicePatrolByNo(ovixzentor::ICamera* camera, int iCruiseNo, const FeatureMatrix::Patrol& struCap)
{
    startWorker();
    emit signalDelDevicePatrolByNo(camera, iCruiseNo, struCap);
}

} // namespace OvixPlayWindow
