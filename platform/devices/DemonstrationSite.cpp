/*
 * Builds the demonstration site's descriptions from fixed data: cameras in their groups, speaker
 * devices, access-control devices and analysis tasks. A table row gives a camera's group, scenery
 * and at most one extra, and `demonstrationSite` turns that extra into channel settings in two
 * steps, of which the second may overrule the first. The functions share no changing state and
 * build fresh values at each call. Groups and cameras are tied together by their names alone, so a
 * rename must be made wherever the name is repeated.
 */
#include "DemonstrationSite.h"

#include "DemonstrationAlarmOutputs.h"
#include "DoorStation.h"

namespace devices {
namespace {

// A row holds one of these, so a camera with two abilities needs a value that stands for both, as
// `PanoramicDome` does.
enum class Extra {
    None,
    Sound,
    Thermal,
    Dome,
    PanoramicDome,
    Fisheye,
    IoTGateway,
    Encrypted,
    Tracking,
    ZeroChannel,
    ThermalDetector,
    Cloud,
    DoorStation,
    Platform
};

/// What an operator enters to see the encrypted camera; the README gives it.
constexpr const char* kDemonstrationStreamKey = "demo1234";
/// The first poll comes a second after the start and the next ones every three, so about ten seconds.
constexpr int kYardColumnConnectingAnswers = 4;

struct CameraRow {
    const char* group;
    const char* name;
    Scenery scenery;
    Extra extra = Extra::None;
};

// Rows of one group must stand next to each other, because a row is compared only with the group
// before it. Some names are matched elsewhere too: "Loading Bay" and "Post Room" get alarm outputs
// by name, "Lakeside" and "East Fence" their work states.
constexpr CameraRow kCameras[] = {
    {"Entrance", "Main Gate", Scenery::Street, Extra::Sound},
    {"Entrance", "Driveway", Scenery::Park},
    {"Entrance", "Post Room", Scenery::Hall},
    {"Entrance", "Bus Stop", Scenery::Street},
    {"Harbour", "North Pier", Scenery::Harbour},
    {"Harbour", "Quay Road", Scenery::Street},
    {"Harbour", "Marina", Scenery::Harbour},
    {"Harbour", "Ferry Berth", Scenery::Harbour, Extra::Platform},
    {"Warehouse", "Loading Bay", Scenery::Hall},
    {"Warehouse", "Lorry Yard", Scenery::Street, Extra::IoTGateway},
    {"Warehouse", "Packing Line", Scenery::Hall},
    {"Warehouse", "Paint Store", Scenery::Hall, Extra::ThermalDetector},
    {"Warehouse", "Cash Office", Scenery::Hall, Extra::Encrypted},
    {"Grounds", "Garden", Scenery::Park},
    {"Grounds", "Lakeside", Scenery::Harbour},
    {"Grounds", "East Fence", Scenery::Park},
    {"Grounds", "West Path", Scenery::Park},
    {"Grounds", "Boathouse", Scenery::Harbour, Extra::Cloud},
    {"Domes", "Gatehouse Dome", Scenery::Street, Extra::Dome},
    {"Domes", "Quay Panorama", Scenery::Harbour, Extra::PanoramicDome},
    {"Domes", "Hall Fisheye", Scenery::Hall, Extra::Fisheye},
    {"Domes", "Yard Tracker", Scenery::Street, Extra::Tracking},
    {"Recorders", "Zero Channel", Scenery::Street, Extra::ZeroChannel},
    {"Doors", "Door Station", Scenery::Street, Extra::DoorStation},
};

/// The tracking dome asks for its lens multiplier before it tracks the first time; the plain dome follows a person
/// whom the operator marks.
void describeDeviceFunctions(ChannelSpec& camera, Extra extra)
{
    constexpr int kZeroChannelGrid = 2;
    if (extra == Extra::Tracking) {
        camera.ptz = PtzKind::Dome;
        camera.autoTracking = true;
        camera.trackingNeedsMultiplier = true;
    }
    // Assigned for every camera, so only the plain dome has it; the panoramic one does not.
    camera.manualPersonTrack = extra == Extra::Dome;
    camera.zeroChannelGrid = extra == Extra::ZeroChannel ? kZeroChannelGrid : 0;
    // Keeps a thermal mark that the caller has already set, and adds one for the detector.
    camera.isThermal = camera.isThermal || extra == Extra::ThermalDetector;
    camera.detector = extra == Extra::ThermalDetector;
}

} // namespace

std::vector<DemonstrationGroup> demonstrationSite()
{
    std::vector<DemonstrationGroup> groups;
    for (const CameraRow& row : kCameras) {
        // After the four "Entrance" rows, the first "Harbour" row differs from the last group's
        // name and begins the second group.
        if (groups.empty() || groups.back().name != row.group)
            groups.push_back({row.group, {}});

        ChannelSpec& camera = groups.back().cameras.emplace_back();
        camera.name = row.name;
        camera.scenery = row.scenery;
        camera.hasSound = row.extra == Extra::Sound;
        camera.isThermal = row.extra == Extra::Thermal;
        camera.ptz = row.extra == Extra::Fisheye                                     ? PtzKind::FisheyeView
                     : row.extra == Extra::Dome || row.extra == Extra::PanoramicDome ? PtzKind::Dome
                                                                                     : PtzKind::None;
        camera.panoramicLinkage = row.extra == Extra::PanoramicDome;
        camera.isIoTGateway = row.extra == Extra::IoTGateway;
        camera.alarmOutputs = demonstrationAlarmOutputs(camera.name);
        camera.throughCloud = row.extra == Extra::Cloud;
        camera.viaPlatform = row.extra == Extra::Platform;
        camera.isDoorStation = row.extra == Extra::DoorStation;
        if (row.extra == Extra::Encrypted)
            camera.streamKey = kDemonstrationStreamKey;
        // Must follow the assignments above: for the tracking dome it replaces `PtzKind::None`
        // with `PtzKind::Dome`, which they would overwrite if they came later.
        describeDeviceFunctions(camera, row.extra);
    }
    return groups;
}

std::vector<DemonstrationSpeakerDevice> demonstrationSpeakers()
{
    // Numbers count within one device, so "Gate North" and "Yard Column" both have 1.
    const auto speaker = [](const char* name, int number, const char* id) {
        ChannelSpec channel;
        channel.name = name;
        channel.number = number;
        channel.isSpeaker = true;
        channel.speakerId = id;
        return channel;
    };
    // The column takes a while to connect, so that its tile reads "Connecting" for its first polls.
    ChannelSpec column = speaker("Yard Column", 1, "1");
    // Set on this speaker alone; `CDevice` copies the count into the speaker's state when it is
    // constructed.
    column.speakerConnectingAnswers = kYardColumnConnectingAnswers;
    return {
        {"Entrance", "Gate Speakers", {speaker("Gate North", 1, "1"), speaker("Gate South", 2, "2")}},
        {"Harbour", "Pier Horn", {speaker("Pier Horn", 1, "")}},
        {"Warehouse", "Yard Column", {column}},
    };
}

std::vector<DemonstrationAccessDevice> demonstrationAccessDevices()
{
    return {
        {"Entrance Access Control", kAccessControlCategory, {"Front Door", "Side Door"}},
        {"Warehouse Turnstiles", kAccessGatewayCategory, {"Yard Turnstile"}},
    };
}

// Group and camera must together match a row of `kCameras`: "Main Gate" stands in "Entrance" and
// "Loading Bay" in "Warehouse".
std::vector<DemonstrationAnalysisTask> demonstrationAnalysisTasks()
{
    return {
        {"Entrance", "Main Gate", "Gate Intrusion"},
        {"Warehouse", "Loading Bay", "Bay Line Crossing"},
    };
}

} // namespace devices
