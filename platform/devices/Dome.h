// The pan-tilt-zoom head of a simulated channel: where it looks, how it moves, and what it remembers.
#pragma once

#include "Feature.h"

#include <QRectF>

#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace devices {

/// The command numbers that a head takes, as the device's SDK numbers them.
enum class PtzCommand : int {
    Light = 2,
    Wiper = 3,
    FanPower = 4,
    SetPreset = 8,
    ClearPreset = 9,
    ZoomIn = 11,
    ZoomOut = 12,
    FocusNear = 13,
    FocusFar = 14,
    IrisOpen = 15,
    IrisClose = 16,
    Up = 21,
    Down = 22,
    Left = 23,
    Right = 24,
    UpLeft = 25,
    UpRight = 26,
    DownLeft = 27,
    DownRight = 28,
    AutoScan = 29,
    SetPatrolPoint = 30,
    ClearPatrolPoint = 33,
    StartPatternRecording = 34,
    StopPatternRecording = 35,
    RunPattern = 36,
    RunPatrol = 37,
    StopPatrol = 38,
    GoToPreset = 39,
    StopPattern = 44,
    DeletePattern = 45,
    DeleteAllPatterns = 46,
    Menu = 56,
};

/// What the head can do, as the device reports it.
struct DomeAbilities {
    int maxPresets = 255;
    bool presetNames = true;
    /// Numbers that the device keeps for its own functions; empty leaves the usual ones reserved.
    std::vector<int> specialPresets;
    int patrolCount = 8;
    int pointsPerPatrol = 32;
    int minDwell = 1;
    int maxDwell = 30;
    int minSpeed = 1;
    int maxSpeed = 40;
    /// The pattern numbers, from the first to the last; a first of 0 means the head has no patterns.
    int firstPattern = 1;
    int lastPattern = 4;
    /// Whether patrols are read through the device's HTTP interface rather than one by one.
    bool patrolsOverHttp = false;
    bool regionalExposure = true;
    bool regionalFocus = true;
    bool synchronizeFov = false;
    bool manualFaceSnap = false;
    bool manualPersonTrack = false;
    bool deicing = true;
    bool ptDeicing = true;
    /// Takes a joystick's pan, tilt and zoom as one command.
    bool ptz3D = true;
    /// The values that the device lists for telling whether its wiper runs; a lone "false" means it never tells.
    std::vector<std::string> wiperStatusOptions;
};

/// Where the head looks: pan in degrees from 0 up to 360, tilt from 0 (level) to 90 (straight down), zoom from 1.
struct DomePosition {
    double pan = 0;
    double tilt = 0;
    double zoom = 1;

    friend bool operator==(const DomePosition& a, const DomePosition& b)
    {
        return a.pan == b.pan && a.tilt == b.tilt && a.zoom == b.zoom;
    }
    friend bool operator!=(const DomePosition& a, const DomePosition& b) { return !(a == b); }
};

struct DomePreset {
    std::string name;
    DomePosition position;
};

struct DomePatrolPoint {
    int preset = 0;
    int dwell = 0;
    int speed = 0;
};

/// A command as the head received it, for tests to read.
struct DomeCommand {
    int command = 0;
    bool stop = false;
    int speed = 0;
    int value = 0;
    std::chrono::steady_clock::time_point time;
};

/// A head turns at a speed proportional to the speed asked for, from the moment that a direction starts until it
/// stops; its position at any moment follows from when and how it last started.
struct Dome {
    using Clock = std::chrono::steady_clock;

    static constexpr double kDegreesPerSecondPerStep = 6;
    static constexpr double kZoomStepsPerSecond = 1.5;
    static constexpr double kMaxTilt = 90;
    static constexpr double kMaxZoom = 20;
    /// The most commands that the head keeps for tests; older ones go.
    static constexpr std::size_t kKeptCommands = 256;

    DomeAbilities abilities;

    /// The position when the running movement started, or the position while none runs.
    DomePosition origin;
    /// The command that moves the head now; 0 while it stands still.
    int movement = 0;
    int movementSpeed = 0;
    Clock::time_point movementStart;

    std::map<int, DomePreset> presets;
    std::map<int, std::vector<DomePatrolPoint>> patrols;
    std::set<int> patterns;
    int runningPatrol = 0;
    Clock::time_point patrolStart;
    int recordingPattern = 0;
    int runningPattern = 0;

    bool light = false;
    bool wiper = false;
    bool autoScan = false;
    bool lensHeater = false;
    bool ptHeater = false;
    bool linkage = false;
    bool faceSnap = false;
    bool synchronizedFov = false;
    int automaticCruise = 0;
    int parkTime = 0;
    bool parked = false;

    /// How long the head takes to answer any request; tests make it slow.
    std::chrono::milliseconds answerDelay{0};
    /// How many requests have begun to take that time, so that tests know when one is under way.
    int delayedRequests = 0;
    /// What the device's HTTP interface answers to a read of all patrols, when tests make it fail.
    Refusal patrolListFault;

    std::vector<DomeCommand> received;
    /// The boxes of 3D positioning as received, two corners and the counter each, for tests to read.
    std::vector<std::array<int, 5>> zoomBoxes;
    /// The persons that the operator marked to follow, as boxes of fractions of the picture: left, top, right and
    /// bottom, with the top counted from the picture's top.
    std::vector<std::array<double, 4>> followedPersons;

    /// Where it looks at that moment.
    DomePosition positionAt(Clock::time_point time) const;

    /// Carries out a start or stop of a continuous command, or a one-time command; refuses what it does not know.
    bool apply(int command, bool stop, int speed, int value, Clock::time_point time);
    /// Moves to a stored preset; false when there is none of that number.
    bool goToPreset(int number, Clock::time_point time);
    /// From now on the head visits the patrol's points in turn, staying at each for its dwell time, and begins
    /// again after the last; points without a stored preset are passed over.
    void runPatrol(int patrol, Clock::time_point time);
    /// The head stays where the patrol has brought it.
    void stopPatrol(Clock::time_point time);
    /// Stores the present position under that number.
    bool setPreset(int number, Clock::time_point time);
    bool clearPreset(int number);
    /// Turns the head towards the middle of the box, given as fractions of the picture, and keeps the box; refuses
    /// when the head cannot follow a person or the box is empty.
    Refusal followPerson(const QRectF& box, Clock::time_point time);
    /// The reserved numbers that cannot be set.
    bool isSpecialPreset(int number) const;

    /// The commands received in order, without their times.
    std::vector<DomeCommand> commands() const { return received; }

private:
    /// Where the running patrol has brought the head; nothing while no point of it can be visited.
    std::optional<DomePosition> patrolPositionAt(Clock::time_point time) const;
    void record(int command, bool stop, int speed, int value, Clock::time_point time);
    void halt(Clock::time_point time);
};

} // namespace devices
