#include "Dome.h"

#include <Bedrock/ErrorPairs.h>

#include <algorithm>
#include <cmath>

namespace devices {
namespace {

constexpr double kFullTurn = 360;
// How much of the setting the picture shows at the widest, across and down.
constexpr double kFieldOfView = 60;
constexpr double kFieldOfViewDown = kFieldOfView * 9 / 16;

// Reserved for the device's own functions when it names none of its own.
constexpr std::pair<int, int> kUsualSpecialPresets[] = {{33, 44}, {92, 105}};

struct Direction {
    PtzCommand command;
    int pan;
    int tilt;
};

// Up lifts the view towards the horizon, so it lowers the tilt.
constexpr Direction kDirections[] = {
    {PtzCommand::Up, 0, -1},       {PtzCommand::Down, 0, 1},      {PtzCommand::Left, -1, 0},
    {PtzCommand::Right, 1, 0},     {PtzCommand::UpLeft, -1, -1},  {PtzCommand::UpRight, 1, -1},
    {PtzCommand::DownLeft, -1, 1}, {PtzCommand::DownRight, 1, 1},
};

const Direction* directionOf(int command)
{
    for (const Direction& direction : kDirections)
        if (static_cast<int>(direction.command) == command)
            return &direction;
    return nullptr;
}

bool isZoom(int command)
{
    return command == static_cast<int>(PtzCommand::ZoomIn) || command == static_cast<int>(PtzCommand::ZoomOut);
}

bool isLensCommand(int command)
{
    return command >= static_cast<int>(PtzCommand::FocusNear) && command <= static_cast<int>(PtzCommand::IrisClose);
}

// A stop ends the turn whichever direction it names, and the zoom whichever way it goes.
bool stopEnds(int stopped, int running)
{
    return stopped == running || (directionOf(stopped) && directionOf(running)) || (isZoom(stopped) && isZoom(running));
}

double wrapPan(double pan)
{
    const double wrapped = std::fmod(pan, kFullTurn);
    return wrapped < 0 ? wrapped + kFullTurn : wrapped;
}

} // namespace

DomePosition Dome::positionAt(Clock::time_point time) const
{
    if (movement == 0) {
        if (const std::optional<DomePosition> touring = patrolPositionAt(time))
            return *touring;
    }
    if (movement == 0 || time <= movementStart)
        return origin;
    const double seconds = std::chrono::duration<double>(time - movementStart).count();
    DomePosition position = origin;
    if (const Direction* direction = directionOf(movement)) {
        const double degrees = seconds * kDegreesPerSecondPerStep * movementSpeed;
        position.pan = wrapPan(origin.pan + direction->pan * degrees);
        position.tilt = std::clamp(origin.tilt + direction->tilt * degrees, 0.0, kMaxTilt);
    } else if (isZoom(movement)) {
        const double steps = seconds * kZoomStepsPerSecond * std::max(movementSpeed, 1);
        const double sign = movement == static_cast<int>(PtzCommand::ZoomIn) ? 1 : -1;
        position.zoom = std::clamp(origin.zoom + sign * steps, 1.0, kMaxZoom);
    }
    return position;
}

void Dome::halt(Clock::time_point time)
{
    origin = positionAt(time);
    movement = 0;
    movementSpeed = 0;
}

void Dome::record(int command, bool stop, int speed, int value, Clock::time_point time)
{
    if (received.size() >= kKeptCommands)
        received.erase(received.begin());
    received.push_back({command, stop, speed, value, time});
}

bool Dome::apply(int command, bool stop, int speed, int value, Clock::time_point time)
{
    const bool moves = directionOf(command) || isZoom(command);
    const bool known =
        moves || isLensCommand(command) || command == static_cast<int>(PtzCommand::Light)
        || command == static_cast<int>(PtzCommand::Wiper) || command == static_cast<int>(PtzCommand::FanPower)
        || command == static_cast<int>(PtzCommand::AutoScan) || command == static_cast<int>(PtzCommand::Menu);
    if (!known)
        return false;
    record(command, stop, speed, value, time);

    if (moves) {
        if (stop) {
            if (movement && stopEnds(command, movement))
                halt(time);
            return true;
        }
        halt(time);
        movement = command;
        movementSpeed = std::max(speed, 1);
        movementStart = time;
        runningPatrol = 0;
        runningPattern = 0;
        parked = false;
        return true;
    }
    switch (static_cast<PtzCommand>(command)) {
    case PtzCommand::Light:
        light = !stop;
        break;
    case PtzCommand::Wiper:
        wiper = !stop;
        break;
    case PtzCommand::AutoScan:
        autoScan = !stop;
        break;
    default:
        break;
    }
    return true;
}

bool Dome::isSpecialPreset(int number) const
{
    if (!abilities.specialPresets.empty())
        return std::find(abilities.specialPresets.begin(), abilities.specialPresets.end(), number)
               != abilities.specialPresets.end();
    return std::any_of(std::begin(kUsualSpecialPresets), std::end(kUsualSpecialPresets),
                       [number](const auto& range) { return number >= range.first && number <= range.second; });
}

bool Dome::goToPreset(int number, Clock::time_point time)
{
    if (number < 1 || number > std::max(abilities.maxPresets, 255))
        return false;
    record(static_cast<int>(PtzCommand::GoToPreset), false, 0, number, time);
    const auto found = presets.find(number);
    halt(time);
    runningPatrol = 0;
    runningPattern = 0;
    if (found != presets.end())
        origin = found->second.position;
    return true;
}

void Dome::runPatrol(int patrol, Clock::time_point time)
{
    halt(time);
    runningPatrol = patrol;
    patrolStart = time;
}

void Dome::stopPatrol(Clock::time_point time)
{
    origin = positionAt(time);
    runningPatrol = 0;
}

std::optional<DomePosition> Dome::patrolPositionAt(Clock::time_point time) const
{
    const auto patrol = patrols.find(runningPatrol);
    if (runningPatrol == 0 || patrol == patrols.end())
        return std::nullopt;
    std::vector<std::pair<DomePosition, double>> stops;
    double round = 0;
    for (const DomePatrolPoint& point : patrol->second) {
        const auto preset = presets.find(point.preset);
        if (preset == presets.end())
            continue;
        const double dwell = std::max(point.dwell, 1);
        stops.emplace_back(preset->second.position, dwell);
        round += dwell;
    }
    if (stops.empty())
        return std::nullopt;
    double elapsed = std::fmod(std::max(0.0, std::chrono::duration<double>(time - patrolStart).count()), round);
    for (const auto& [position, dwell] : stops) {
        if (elapsed < dwell)
            return position;
        elapsed -= dwell;
    }
    return stops.back().first;
}

bool Dome::setPreset(int number, Clock::time_point time)
{
    if (number < 1 || number > abilities.maxPresets || isSpecialPreset(number))
        return false;
    record(static_cast<int>(PtzCommand::SetPreset), false, 0, number, time);
    presets[number].position = positionAt(time);
    return true;
}

bool Dome::clearPreset(int number)
{
    if (number < 1 || number > abilities.maxPresets)
        return false;
    record(static_cast<int>(PtzCommand::ClearPreset), false, 0, number, Clock::now());
    presets.erase(number);
    return true;
}

Refusal Dome::followPerson(const QRectF& box, Clock::time_point time)
{
    if (!abilities.manualPersonTrack)
        return Bedrock::Error::kNotSupported;
    if (box.isEmpty())
        return Bedrock::Error::kInvalidParameter;
    DomePosition position = positionAt(time);
    const double fov = kFieldOfView / position.zoom;
    position.pan = wrapPan(position.pan + (box.center().x() - 0.5) * fov);
    position.tilt =
        std::clamp(position.tilt + (box.center().y() - 0.5) * kFieldOfViewDown / position.zoom, 0.0, kMaxTilt);
    halt(time);
    origin = position;
    followedPersons.push_back({box.left(), box.top(), box.right(), box.bottom()});
    return std::nullopt;
}

} // namespace devices
