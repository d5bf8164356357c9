#include "PTZCtrlStream.h"

#include "LumoDataMgr.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/DeviceRegistry.h>
#include <ovixzentor/ICamera.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

namespace LiveCore {

using Bedrock::Error::Fail;
using devices::Dome;
using devices::DomePatrolPoint;
using devices::PtzCommand;
using devices::PtzKind;
using devices::Refusal;
using Clock = Dome::Clock;

struct PTZTarget {
    std::shared_ptr<devices::CDevice> device;
    std::string deviceGuid;
    int channel = 0;
};

namespace {

constexpr Refusal kDone = std::nullopt;
constexpr double kFieldOfView = 60;
constexpr double kFrameScale = 255;
constexpr int kZoomScale = 1000;
constexpr int kPatrolPointSet = static_cast<int>(PtzCommand::SetPatrolPoint);
constexpr int kPatrolDwellSet = 31;
constexpr int kPatrolSpeedSet = 32;

std::shared_ptr<const PTZTarget> targetOf(ovixzentor::ICamera* camera)
{
    if (!camera)
        return nullptr;
    auto target = std::make_shared<PTZTarget>();
    target->deviceGuid = camera->getDeviceGUID();
    target->device = devices::CDeviceRegistry::Instance()->find(target->deviceGuid);
    target->channel = camera->getChannelNo();
    return target;
}

/// Runs the work on the head of the target's channel, once the head has taken its time to answer. `kind` is what
/// the channel must turn for the work to be possible.
template <class Work> bool act(const std::shared_ptr<const PTZTarget>& target, PtzKind kind, Work work)
{
    if (!target)
        return Fail(Bedrock::Error::kNoCamera);
    if (!target->device)
        return Fail(Bedrock::Error::kDeviceOffline);
    const devices::ChannelSpec* spec = target->device->channel(target->channel);
    devices::ChannelFeatures* features = target->device->features(target->channel);
    if (!spec || !features)
        return Fail(Bedrock::Error::kUnknownChannel);
    if (spec->ptz != kind)
        return Fail(Bedrock::Error::kNotSupported);
    const auto delay = features->dome.state().answerDelay;
    if (delay.count() > 0) {
        features->dome.adjust([](Dome& dome) { ++dome.delayedRequests; });
        std::this_thread::sleep_for(delay);
    }
    if (const Refusal refusal = features->dome.change([&](Dome& dome) -> Refusal { return work(dome); }))
        return Fail(*refusal);
    return true;
}

Refusal refusedUnless(bool done)
{
    return done ? kDone : Refusal(Bedrock::Error::kInvalidParameter);
}

/// Turns a joystick's directions into the one command that moves the same way.
int commandOf(const tagKB3DPTZCONTROL& record)
{
    // Directions are 0 for none, 1 for left or up, 2 for right or down.
    static constexpr PtzCommand kByDirection[3][3] = {
        {PtzCommand(0), PtzCommand::Up, PtzCommand::Down},
        {PtzCommand::Left, PtzCommand::UpLeft, PtzCommand::DownLeft},
        {PtzCommand::Right, PtzCommand::UpRight, PtzCommand::DownRight},
    };
    const int pan = record.cPDirect <= 2 ? record.cPDirect : 0;
    const int tilt = record.cTDirect <= 2 ? record.cTDirect : 0;
    if (pan || tilt)
        return static_cast<int>(kByDirection[pan][tilt]);
    if (record.cZDirect == 1)
        return static_cast<int>(PtzCommand::ZoomIn);
    if (record.cZDirect == 2)
        return static_cast<int>(PtzCommand::ZoomOut);
    return 0;
}

std::vector<DomePatrolPoint>& patrolOf(Dome& dome, int patrolNo, std::size_t points)
{
    std::vector<DomePatrolPoint>& patrol = dome.patrols[patrolNo];
    if (patrol.size() < points)
        patrol.resize(points);
    return patrol;
}

bool validPatrol(const Dome& dome, int patrolNo)
{
    return patrolNo >= 1 && patrolNo <= dome.abilities.patrolCount;
}

bool validPoint(const Dome& dome, int pointIndex)
{
    return pointIndex >= 0 && pointIndex < dome.abilities.pointsPerPatrol;
}

void copyName(char (&field)[QDEV_PRESET_NAME::kNameLength], const std::string& name)
{
    std::memset(field, 0, sizeof field);
    std::memcpy(field, name.data(), std::min(name.size(), sizeof field));
}

} // namespace

CPTZCtrlStream::CPTZCtrlStream() = default;
CPTZCtrlStream::~CPTZCtrlStream() = default;

void CPTZCtrlStream::SetStream(ovixzentor::ICamera* camera)
{
    auto target = targetOf(camera);
    const std::lock_guard lock(m_mutex);
    m_pTarget = std::move(target);
}

std::shared_ptr<const PTZTarget> CPTZCtrlStream::target() const
{
    const std::lock_guard lock(m_mutex);
    return m_pTarget;
}

bool CPTZCtrlStream::Control(int command, bool stop, int speed)
{
    return act(target(), PtzKind::Dome,
               [&](Dome& dome) { return refusedUnless(dome.apply(command, stop, speed, 0, Clock::now())); });
}

bool CPTZCtrlStream::Control(const std::string& session, int command, bool stop, int speed)
{
    const auto bound = target();
    // A session opens only the device whose preview started it.
    if (bound && CLumoDataMgr::Instance()->deviceOfSession(session) != bound->deviceGuid)
        return Fail(Bedrock::Error::kNotLoggedIn);
    return act(bound, PtzKind::Dome,
               [&](Dome& dome) { return refusedUnless(dome.apply(command, stop, speed, 0, Clock::now())); });
}

bool CPTZCtrlStream::Control(const tagKB3DPTZCONTROL& record, bool stop)
{
    return act(target(), PtzKind::Dome, [&](Dome& dome) -> Refusal {
        const auto now = Clock::now();
        const int command = commandOf(record);
        if (command == 0) {
            // Neither direction: whatever moves stops.
            if (dome.movement)
                dome.apply(dome.movement, true, 0, 0, now);
            return kDone;
        }
        const int speed = std::max({int(record.cPSpeed), int(record.cTSpeed), int(record.cZSpeed), 1});
        if (stop)
            return refusedUnless(dome.apply(dome.movement ? dome.movement : command, true, speed, 0, now));
        return refusedUnless(dome.apply(command, false, speed, 0, now));
    });
}

bool CPTZCtrlStream::Preset(int command, int presetNo)
{
    return act(target(), PtzKind::Dome, [&](Dome& dome) -> Refusal {
        const auto now = Clock::now();
        switch (static_cast<PtzCommand>(command)) {
        case PtzCommand::SetPreset:
            return refusedUnless(dome.setPreset(presetNo, now));
        case PtzCommand::ClearPreset:
            return refusedUnless(dome.clearPreset(presetNo));
        case PtzCommand::GoToPreset:
            return refusedUnless(dome.goToPreset(presetNo, now));
        default:
            return Bedrock::Error::kInvalidParameter;
        }
    });
}

bool CPTZCtrlStream::PresetLumo(int command, int& presetId)
{
    // The cloud gives a new preset the lowest free number as its id.
    return act(target(), PtzKind::Dome, [&](Dome& dome) -> Refusal {
        const auto now = Clock::now();
        if (command == static_cast<int>(PtzCommand::SetPreset) && presetId <= 0) {
            int id = 1;
            while (dome.presets.count(id) || dome.isSpecialPreset(id))
                ++id;
            presetId = id;
        }
        switch (static_cast<PtzCommand>(command)) {
        case PtzCommand::SetPreset:
            return refusedUnless(dome.setPreset(presetId, now));
        case PtzCommand::ClearPreset:
            return refusedUnless(dome.clearPreset(presetId));
        case PtzCommand::GoToPreset:
            return refusedUnless(dome.goToPreset(presetId, now));
        default:
            return Bedrock::Error::kInvalidParameter;
        }
    });
}

bool CPTZCtrlStream::Cruise(int command, uint8_t patrol, uint8_t point, uint16_t value, bool /*flag*/)
{
    return act(target(), PtzKind::Dome, [&](Dome& dome) -> Refusal {
        const auto now = Clock::now();
        if (!validPatrol(dome, patrol))
            return Bedrock::Error::kInvalidParameter;
        dome.received.push_back({command, false, 0, value, now});
        // Points count from 1 in these commands.
        const int index = point - 1;
        switch (command) {
        case kPatrolPointSet:
        case kPatrolDwellSet:
        case kPatrolSpeedSet: {
            if (!validPoint(dome, index))
                return Bedrock::Error::kInvalidParameter;
            DomePatrolPoint& entry = patrolOf(dome, patrol, std::size_t(index) + 1)[std::size_t(index)];
            (command == kPatrolPointSet   ? entry.preset
             : command == kPatrolDwellSet ? entry.dwell
                                          : entry.speed) = value;
            return kDone;
        }
        case static_cast<int>(PtzCommand::ClearPatrolPoint): {
            if (!validPoint(dome, index))
                return Bedrock::Error::kInvalidParameter;
            auto& points = patrolOf(dome, patrol, std::size_t(index) + 1);
            points[std::size_t(index)] = {};
            return kDone;
        }
        case static_cast<int>(PtzCommand::RunPatrol):
            dome.apply(dome.movement ? dome.movement : int(PtzCommand::Up), true, 0, 0, now);
            dome.runPatrol(patrol, now);
            return kDone;
        case static_cast<int>(PtzCommand::StopPatrol):
            if (dome.runningPatrol == patrol)
                dome.stopPatrol(now);
            return kDone;
        default:
            return Bedrock::Error::kInvalidParameter;
        }
    });
}

bool CPTZCtrlStream::Track(int command)
{
    return TrackEx(command, 1);
}

bool CPTZCtrlStream::TrackEx(int command, int patternNo)
{
    return act(target(), PtzKind::Dome, [&](Dome& dome) -> Refusal {
        const bool inRange = dome.abilities.firstPattern > 0 && patternNo >= dome.abilities.firstPattern
                             && patternNo <= dome.abilities.lastPattern;
        dome.received.push_back({command, false, 0, patternNo, Clock::now()});
        switch (static_cast<PtzCommand>(command)) {
        case PtzCommand::StartPatternRecording:
            if (!inRange)
                return Bedrock::Error::kInvalidParameter;
            dome.recordingPattern = patternNo;
            return kDone;
        case PtzCommand::StopPatternRecording:
            if (dome.recordingPattern)
                dome.patterns.insert(dome.recordingPattern);
            dome.recordingPattern = 0;
            return kDone;
        case PtzCommand::RunPattern:
            if (!inRange)
                return Bedrock::Error::kInvalidParameter;
            dome.runningPattern = patternNo;
            return kDone;
        case PtzCommand::StopPattern:
            dome.runningPattern = 0;
            return kDone;
        case PtzCommand::DeletePattern:
            dome.patterns.erase(patternNo);
            return kDone;
        case PtzCommand::DeleteAllPatterns:
            dome.patterns.clear();
            return kDone;
        default:
            return Bedrock::Error::kInvalidParameter;
        }
    });
}

bool CPTZCtrlStream::ManualTrack(float left, float top, float right, float bottom, int /*mode*/)
{
    return act(target(), PtzKind::Dome, [&](Dome& dome) -> Refusal {
        if (!dome.abilities.manualPersonTrack)
            return Bedrock::Error::kNotSupported;
        return refusedUnless(right > left && bottom > top);
    });
}

bool CPTZCtrlStream::SelZoomIn(const QDEV_POINT_FRAME& frame)
{
    // The head turns to the middle of the box and zooms until the box fills the picture; a box drawn from right to
    // left zooms out by the same measure.
    return act(target(), PtzKind::Dome, [&](Dome& dome) -> Refusal {
        const auto now = Clock::now();
        const int width = std::abs(frame.xBottom - frame.xTop);
        const int height = std::abs(frame.yBottom - frame.yTop);
        if (width == 0 || height == 0)
            return Bedrock::Error::kInvalidParameter;
        dome.received.push_back({int(PtzCommand::ZoomIn), false, 0, 0, now});
        dome.zoomBoxes.push_back({frame.xTop, frame.yTop, frame.xBottom, frame.yBottom, frame.bCounter});
        devices::DomePosition position = dome.positionAt(now);
        const double fov = kFieldOfView / position.zoom;
        const double centreX = (frame.xTop + frame.xBottom) / 2.0 / kFrameScale - 0.5;
        const double centreY = (frame.yTop + frame.yBottom) / 2.0 / kFrameScale - 0.5;
        position.pan = std::fmod(position.pan + centreX * fov + 360, 360);
        position.tilt = std::clamp(position.tilt + centreY * fov * 9 / 16, 0.0, Dome::kMaxTilt);
        const double ratio = kFrameScale / std::max(width, height);
        position.zoom = std::clamp(frame.xBottom >= frame.xTop ? position.zoom * ratio : position.zoom / ratio, 1.0,
                                   Dome::kMaxZoom);
        dome.movement = 0;
        dome.origin = position;
        return kDone;
    });
}

bool CPTZCtrlStream::RegionalExposure(int left, int top, int right, int bottom)
{
    return act(target(), PtzKind::Dome, [&](Dome& dome) -> Refusal {
        if (!dome.abilities.regionalExposure)
            return Bedrock::Error::kNotSupported;
        return refusedUnless(right != left && bottom != top);
    });
}

bool CPTZCtrlStream::RegionalFocus(int left, int top, int right, int bottom)
{
    return act(target(), PtzKind::Dome, [&](Dome& dome) -> Refusal {
        if (!dome.abilities.regionalFocus)
            return Bedrock::Error::kNotSupported;
        return refusedUnless(right != left && bottom != top);
    });
}

bool CPTZCtrlStream::FocusOnePush()
{
    return act(target(), PtzKind::Dome, [](Dome&) { return kDone; });
}

bool CPTZCtrlStream::ResetLens()
{
    return act(target(), PtzKind::Dome, [](Dome& dome) {
        dome.origin.zoom = 1;
        return kDone;
    });
}

bool CPTZCtrlStream::OneTouchCurise(bool on)
{
    return act(target(), PtzKind::Dome, [on](Dome& dome) {
        if (on)
            dome.runPatrol(1, Clock::now());
        else
            dome.stopPatrol(Clock::now());
        return kDone;
    });
}

bool CPTZCtrlStream::OneTouchLightHouse(bool on, int parkTime)
{
    return act(target(), PtzKind::Dome, [&](Dome& dome) {
        dome.parked = on;
        dome.parkTime = parkTime;
        return kDone;
    });
}

bool CPTZCtrlStream::SetLinkageStatus(bool on)
{
    return act(target(), PtzKind::Dome, [on](Dome& dome) {
        dome.linkage = on;
        return kDone;
    });
}

int CPTZCtrlStream::GetLinkageStatus()
{
    bool linked = false;
    const bool asked = act(target(), PtzKind::Dome, [&](Dome& dome) {
        linked = dome.linkage;
        return kDone;
    });
    return asked && linked ? 1 : 0;
}

bool CPTZCtrlStream::SetManualFaceSnap(bool on)
{
    return act(target(), PtzKind::Dome, [on](Dome& dome) -> Refusal {
        if (!dome.abilities.manualFaceSnap)
            return Bedrock::Error::kNotSupported;
        dome.faceSnap = on;
        return kDone;
    });
}

bool CPTZCtrlStream::GetManualFaceSnap(bool& on)
{
    return act(target(), PtzKind::Dome, [&](Dome& dome) -> Refusal {
        if (!dome.abilities.manualFaceSnap)
            return Bedrock::Error::kNotSupported;
        on = dome.faceSnap;
        return kDone;
    });
}

bool CPTZCtrlStream::SetManualPTDeicingStatus(unsigned& errorCode, bool on)
{
    const bool done = act(target(), PtzKind::Dome, [on](Dome& dome) -> Refusal {
        if (!dome.abilities.ptDeicing)
            return Bedrock::Error::kNotSupported;
        dome.ptHeater = on;
        return kDone;
    });
    errorCode = done ? 0 : unsigned(Bedrock::Error::GetLastError().code);
    return done;
}

bool CPTZCtrlStream::SetSynchronizeFOV(bool on)
{
    return act(target(), PtzKind::Dome, [on](Dome& dome) -> Refusal {
        if (!dome.abilities.synchronizeFov)
            return Bedrock::Error::kNotSupported;
        dome.synchronizedFov = on;
        return kDone;
    });
}

bool CPTZCtrlStream::SupportSynchronizeFOV()
{
    bool supported = false;
    act(target(), PtzKind::Dome, [&](Dome& dome) {
        supported = dome.abilities.synchronizeFov;
        return kDone;
    });
    return supported;
}

bool CPTZCtrlStream::SetAutomaticCruise(unsigned& errorCode, int& lockTime)
{
    const bool done = act(target(), PtzKind::Dome, [&](Dome& dome) {
        dome.automaticCruise = dome.automaticCruise ? 0 : 1;
        lockTime = 0;
        return kDone;
    });
    errorCode = done ? 0 : unsigned(Bedrock::Error::GetLastError().code);
    return done;
}

bool CPTZCtrlStream::IsSupportRegionalExposure()
{
    bool supported = false;
    act(target(), PtzKind::Dome, [&](Dome& dome) {
        supported = dome.abilities.regionalExposure;
        return kDone;
    });
    return supported;
}

bool CPTZCtrlStream::IsSupportRegionalFocus()
{
    bool supported = false;
    act(target(), PtzKind::Dome, [&](Dome& dome) {
        supported = dome.abilities.regionalFocus;
        return kDone;
    });
    return supported;
}

int CPTZCtrlStream::GetManualDeicingStatus(unsigned& errorCode)
{
    bool on = false;
    const bool done = act(target(), PtzKind::Dome, [&](Dome& dome) -> Refusal {
        if (!dome.abilities.deicing)
            return Bedrock::Error::kNotSupported;
        on = dome.lensHeater;
        return kDone;
    });
    errorCode = done ? 0 : unsigned(Bedrock::Error::GetLastError().code);
    return done && on ? 1 : 0;
}

int CPTZCtrlStream::GetManualPTDeicingStatus(unsigned& errorCode)
{
    bool on = false;
    const bool done = act(target(), PtzKind::Dome, [&](Dome& dome) -> Refusal {
        if (!dome.abilities.ptDeicing)
            return Bedrock::Error::kNotSupported;
        on = dome.ptHeater;
        return kDone;
    });
    errorCode = done ? 0 : unsigned(Bedrock::Error::GetLastError().code);
    return done && on ? 1 : 0;
}

int CPTZCtrlStream::SetManualDeicingStatus(bool on)
{
    const bool done = act(target(), PtzKind::Dome, [on](Dome& dome) -> Refusal {
        if (!dome.abilities.deicing)
            return Bedrock::Error::kNotSupported;
        dome.lensHeater = on;
        return kDone;
    });
    return done ? 0 : Bedrock::Error::GetLastError().code;
}

int CPTZCtrlStream::GetAutomaticCruiseState(int& value)
{
    const bool done = act(target(), PtzKind::Dome, [&](Dome& dome) {
        value = dome.automaticCruise;
        return kDone;
    });
    return done ? value : -1;
}

bool CPTZCtrlStream::GetPresetName(QDEV_PRESET_NAME* records, int count, bool /*flag*/)
{
    if (!records || count < 0)
        return Fail(Bedrock::Error::kInvalidParameter);
    return act(target(), PtzKind::Dome, [&](Dome& dome) -> Refusal {
        if (!dome.abilities.presetNames)
            return Bedrock::Error::kNotSupported;
        for (int number = 1; number <= count; ++number) {
            QDEV_PRESET_NAME& record = records[number - 1];
            std::memset(&record, 0, sizeof record);
            record.dwSize = sizeof record;
            record.wPresetNum = uint16_t(number);
            const auto found = dome.presets.find(number);
            if (found != dome.presets.end())
                copyName(record.byName, found->second.name);
        }
        return kDone;
    });
}

bool CPTZCtrlStream::SetPresetName(const QDEV_PRESET_NAME* records, int count)
{
    if (!records || count < 0)
        return Fail(Bedrock::Error::kInvalidParameter);
    return act(target(), PtzKind::Dome, [&](Dome& dome) -> Refusal {
        if (!dome.abilities.presetNames)
            return Bedrock::Error::kNotSupported;
        // A device that names its presets keeps one where the head looks when its name record is written.
        const auto now = Clock::now();
        for (int i = 0; i < count; ++i) {
            const QDEV_PRESET_NAME& record = records[i];
            const int number = record.wPresetNum;
            if (!dome.setPreset(number, now))
                return Bedrock::Error::kInvalidParameter;
            const char* end = std::find(record.byName, record.byName + sizeof record.byName, '\0');
            dome.presets[number].name.assign(record.byName, end);
        }
        return kDone;
    });
}

bool CPTZCtrlStream::getCruise(QDEV_CRUISEPOINT_V50& record, int patrolNo, int /*flag*/)
{
    return act(target(), PtzKind::Dome, [&](Dome& dome) -> Refusal {
        if (!validPatrol(dome, patrolNo))
            return Bedrock::Error::kInvalidParameter;
        std::memset(&record, 0, sizeof record);
        record.dwSize = QDEV_CRUISEPOINT_V50::kSize;
        const auto found = dome.patrols.find(patrolNo);
        if (found == dome.patrols.end())
            return kDone;
        const std::size_t points = std::min(found->second.size(), QDEV_CRUISEPOINT_V50::kMaxPoints);
        for (std::size_t k = 0; k < points; ++k) {
            const DomePatrolPoint& point = found->second[k];
            record.struCruisePoint[k].wPresetNo = uint16_t(point.preset);
            record.struCruisePoint[k].wDwell = uint16_t(point.dwell);
            record.struCruisePoint[k].bySpeed = uint8_t(point.speed);
        }
        return kDone;
    });
}

bool CPTZCtrlStream::setCruise(const QDEV_CRUISEPOINT_V50& record, int patrolNo)
{
    if (record.dwSize != QDEV_CRUISEPOINT_V50::kSize)
        return Fail(Bedrock::Error::kInvalidParameter);
    return act(target(), PtzKind::Dome, [&](Dome& dome) -> Refusal {
        if (!validPatrol(dome, patrolNo))
            return Bedrock::Error::kInvalidParameter;
        const std::size_t capacity =
            std::min(std::size_t(std::max(dome.abilities.pointsPerPatrol, 0)), QDEV_CRUISEPOINT_V50::kMaxPoints);
        std::vector<DomePatrolPoint> points;
        for (std::size_t k = 0; k < capacity; ++k) {
            const QDEV_CRUISEPOINT_PARAM& entry = record.struCruisePoint[k];
            if (entry.wPresetNo != 0 || entry.bySupport256PresetNo == 1)
                points.push_back({entry.wPresetNo, entry.wDwell, entry.bySpeed});
        }
        dome.patrols[patrolNo] = std::move(points);
        dome.received.push_back({int(PtzCommand::SetPatrolPoint), false, 0, patrolNo, Clock::now()});
        return kDone;
    });
}

bool CPTZCtrlStream::getCruiseByNorvo(FeatureMatrix::CPTZPatrolListCfg& patrols)
{
    return act(target(), PtzKind::Dome, [&](Dome& dome) -> Refusal {
        if (!dome.abilities.patrolsOverHttp)
            return Bedrock::Error::kNotSupported;
        if (dome.patrolListFault)
            return dome.patrolListFault;
        patrols.vecPatrols.clear();
        for (const auto& [number, points] : dome.patrols) {
            FeatureMatrix::CPTZPatrolListCfg::PatrolEntry entry;
            entry.iPatrolNo = number;
            for (const DomePatrolPoint& point : points)
                entry.vecPoints.push_back({uint16_t(point.preset), uint16_t(point.dwell), uint8_t(point.speed)});
            patrols.vecPatrols.push_back(std::move(entry));
        }
        return kDone;
    });
}

CFishEyePTZCtrlStream::CFishEyePTZCtrlStream() = default;
CFishEyePTZCtrlStream::~CFishEyePTZCtrlStream() = default;

void CFishEyePTZCtrlStream::SetStream(ovixzentor::ICamera* camera)
{
    auto target = targetOf(camera);
    const std::lock_guard lock(m_mutex);
    m_pTarget = std::move(target);
}

std::shared_ptr<const PTZTarget> CFishEyePTZCtrlStream::target() const
{
    const std::lock_guard lock(m_mutex);
    return m_pTarget;
}

bool CFishEyePTZCtrlStream::GetAllPresets(std::vector<FishEyePresetInfo>& presets, bool /*flag*/)
{
    return act(target(), PtzKind::FisheyeView, [&](Dome& dome) {
        presets.clear();
        for (const auto& [number, preset] : dome.presets)
            presets.push_back({number - 1, float(preset.position.pan), float(preset.position.tilt),
                               uint16_t(std::lround(preset.position.zoom * kZoomScale))});
        return kDone;
    });
}

bool CFishEyePTZCtrlStream::GetAllCruisePaths(std::vector<FishEyeCruisePathInfo>& paths, bool /*flag*/)
{
    return act(target(), PtzKind::FisheyeView, [&](Dome& dome) {
        paths.clear();
        for (const auto& [number, points] : dome.patrols) {
            FishEyeCruisePathInfo path;
            path.iCruiseIndex = number - 1;
            const std::size_t count = std::min(points.size(), FishEyeCruisePathInfo::kMaxPoints);
            for (std::size_t k = 0; k < count; ++k) {
                FishEyeCruisePointInfo& entry = path.struPoints[k];
                entry.iPresetIndex = points[k].preset - 1;
                entry.byDwell = uint8_t(points[k].dwell);
                entry.bySpeed = uint8_t(points[k].speed);
                const auto preset = dome.presets.find(points[k].preset);
                if (preset != dome.presets.end()) {
                    entry.fPan = float(preset->second.position.pan);
                    entry.fTilt = float(preset->second.position.tilt);
                    entry.wZoom = uint16_t(std::lround(preset->second.position.zoom * kZoomScale));
                }
            }
            paths.push_back(path);
        }
        return kDone;
    });
}

bool CFishEyePTZCtrlStream::AddPreset(const FishEyePresetInfo& preset)
{
    return act(target(), PtzKind::FisheyeView, [&](Dome& dome) -> Refusal {
        const int number = preset.iPresetIndex + 1;
        if (number < 1 || number > dome.abilities.maxPresets)
            return Bedrock::Error::kInvalidParameter;
        dome.presets[number].position = {preset.fPan, preset.fTilt, double(preset.wZoom) / kZoomScale};
        return kDone;
    });
}

bool CFishEyePTZCtrlStream::RemovePreset(const FishEyePresetInfo& preset)
{
    return act(target(), PtzKind::FisheyeView, [&](Dome& dome) {
        dome.presets.erase(preset.iPresetIndex + 1);
        return kDone;
    });
}

bool CFishEyePTZCtrlStream::AddPresetToCruise(int patrolIndex, int pointIndex, const FishEyePresetInfo& preset,
                                              bool /*flag*/)
{
    return act(target(), PtzKind::FisheyeView, [&](Dome& dome) -> Refusal {
        if (!validPatrol(dome, patrolIndex + 1) || !validPoint(dome, pointIndex))
            return Bedrock::Error::kInvalidParameter;
        auto& points = patrolOf(dome, patrolIndex + 1, std::size_t(pointIndex) + 1);
        points[std::size_t(pointIndex)].preset = preset.iPresetIndex + 1;
        return kDone;
    });
}

bool CFishEyePTZCtrlStream::RemovePresetFromCurisePt(int patrolIndex, int pointIndex, bool /*flag*/)
{
    // Clearing a point that was never set changes nothing, and is no failure.
    return act(target(), PtzKind::FisheyeView, [&](Dome& dome) -> Refusal {
        if (!validPatrol(dome, patrolIndex + 1) || !validPoint(dome, pointIndex))
            return Bedrock::Error::kInvalidParameter;
        const auto found = dome.patrols.find(patrolIndex + 1);
        if (found != dome.patrols.end() && std::size_t(pointIndex) < found->second.size())
            found->second[std::size_t(pointIndex)] = {};
        return kDone;
    });
}

bool CFishEyePTZCtrlStream::SetCruisePtDwell(int patrolIndex, int pointIndex, uint8_t dwell, bool /*flag*/)
{
    return act(target(), PtzKind::FisheyeView, [&](Dome& dome) -> Refusal {
        if (!validPatrol(dome, patrolIndex + 1) || !validPoint(dome, pointIndex))
            return Bedrock::Error::kInvalidParameter;
        patrolOf(dome, patrolIndex + 1, std::size_t(pointIndex) + 1)[std::size_t(pointIndex)].dwell = dwell;
        return kDone;
    });
}

bool CFishEyePTZCtrlStream::SetCruisePtSpeed(int patrolIndex, int pointIndex, uint8_t speed, bool /*flag*/)
{
    return act(target(), PtzKind::FisheyeView, [&](Dome& dome) -> Refusal {
        if (!validPatrol(dome, patrolIndex + 1) || !validPoint(dome, pointIndex))
            return Bedrock::Error::kInvalidParameter;
        patrolOf(dome, patrolIndex + 1, std::size_t(pointIndex) + 1)[std::size_t(pointIndex)].speed = speed;
        return kDone;
    });
}

} // namespace LiveCore
