// What a device is and which channels it has; fixed once the device is registered.
#pragma once

#include <string>
#include <vector>

namespace devices {

/// The setting that a simulated channel films.
enum class Scenery { Street, Park, Harbour, Hall };

/// The alarm outputs of a device, each on or off at start, and whether it has an audible warning and a light.
struct AlarmOutputSpec {
    struct Output {
        std::string name;
        bool on = false;
    };
    std::vector<Output> outputs;
    bool audibleWarning = false;
    bool light = false;
};

/// What a channel can turn: nothing, a dome's own head, or the dewarped view of a fisheye lens.
enum class PtzKind { None, Dome, FisheyeView };

/// What a simulated audio input hears.
enum class AudioSignal { Tone, Speech };

struct ChannelSpec {
    int number = 1;
    /// The GUID by which the platform knows the channel: the camera's element GUID.
    std::string guid;
    std::string name;

    /// Where a real camera is streamed from; it may hold a password. Empty for a simulated one.
    std::string mainAddress;
    /// Without it the main stream serves.
    std::string subAddress;

    Scenery scenery = Scenery::Street;
    bool hasSound = false;
    bool isThermal = false;
    /// A simulated channel recognises the goods in its picture, and its stream labels them.
    bool labelsGoods = false;
    PtzKind ptz = PtzKind::None;
    /// A panoramic camera whose head is a dome linked to it, which follows what the operator marks on the panorama.
    bool panoramicLinkage = false;
    /// The camera's device is an IoT gateway with push-pull sensors.
    bool isIoTGateway = false;
    /// Whether the site keeps the main stream of a camera that is a stream address; a simulated one always has
    /// records.
    bool record = false;
    /// A simulated camera's recorder keeps its records on network storage.
    bool networkStorage = false;
    /// The camera's device is reached only through the consumer cloud, and hands out its records only within a
    /// session that the cloud opened.
    bool throughCloud = false;
    /// The camera's device is registered on the platform, which carries its talk rather than a login to it.
    bool viaPlatform = false;
    /// A simulated camera's device encrypts its streams with this key; empty for none. Secret.
    std::string streamKey;
    /// The channel is an IP speaker, with no picture; `speakerId` is how its device names it, empty for a device
    /// that is one speaker.
    bool isSpeaker = false;
    std::string speakerId;
    /// How many of the status answers after each talk opens read "connecting" before the speaker plays.
    int speakerConnectingAnswers = 0;
    /// What the channel's device has of alarm outputs.
    AlarmOutputSpec alarmOutputs;
    /// A dome that follows the moving target of its scene while its automatic tracking is on; it asks for the lens
    /// multiplier to be set before it starts when `trackingNeedsMultiplier` is set.
    bool autoTracking = false;
    bool trackingNeedsMultiplier = false;
    /// A dome that follows a person whom the operator marks on its picture.
    bool manualPersonTrack = false;
    /// A recorder's zero channel, showing this many sub-pictures across and down; 0 for an ordinary channel.
    int zeroChannelGrid = 0;
    /// The device has a detector that raises alarms until the operator silences it, and detects unusual sound.
    bool detector = false;
    /// The device's class code, as the host records it.
    int deviceClass = 0;
    /// The channel is an audio input, which has sound and no picture.
    bool isAudioInput = false;
    AudioSignal sound = AudioSignal::Tone;
    /// The camera of a door station, with its two locks, its electric lock and its alarm lamp.
    bool isDoorStation = false;

    bool isSimulated() const { return mainAddress.empty(); }
};

struct DeviceSpec {
    std::string guid;
    std::string name;
    int category = 0;
    std::vector<ChannelSpec> channels;
};

} // namespace devices
