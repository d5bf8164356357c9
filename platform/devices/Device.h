// One device of the site: its settings, the state of each of its features, and the faults that it can be made to
// show.
#pragma once

#include "AlarmOutputs.h"
#include "ChannelPicture.h"
#include "CloudSessions.h"
#include "DeviceFunctions.h"
#include "DeviceSpec.h"
#include "DeviceUsers.h"
#include "Dome.h"
#include "DoorStation.h"
#include "Feature.h"
#include "IPSpeaker.h"
#include "IoTSensors.h"
#include "RecordStore.h"
#include "Thermal.h"
#include "VoiceTalk.h"
#include "WorkState.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devices {

/// The microphone's and the speaker's volume, which belong to the device as a whole.
struct Volumes {
    static constexpr uint16_t kMaxVolume = 10;

    uint16_t input = kMaxVolume / 2;
    uint16_t output = kMaxVolume / 2;
};

struct Clock {
    /// How far the clock in the device's pictures is ahead of this machine's.
    std::chrono::seconds offset{0};
    /// A slow device answers a read of its clock after this delay.
    std::chrono::milliseconds answerDelay{0};
    /// How many reads have begun to take that delay, so that tests know when one is under way.
    int delayedReads = 0;
};

/// A device that encrypts its streams shows them only to a client that knows its key.
struct StreamEncryption {
    /// Empty while the streams are not encrypted. Secret.
    std::string key;
    /// Whether the device tells clients that it checks a key that they send it.
    bool announcesCheck = true;
};

enum class StreamAdmission { Admitted, KeyNeeded, KeyRejected };

/// What the device can do in the playback of its records. The recorder keeps typed and tagged records, so those
/// searches are there from the start, and it encodes its records again for a transcoded playback; a test turns the
/// others on.
struct PlaybackAbilities {
    bool motionSearch = true;
    bool tags = true;
    bool traversingPlaneSearch = false;
    bool intrusionSearch = false;
    /// Whether the recorder marks records of smart events.
    bool smartRecordMarks = false;
    bool transcodedPlayback = true;
    /// The resolution codes that a transcoded playback may ask for.
    std::vector<int> transcodedResolutions;
    bool privacyMask = false;
    /// Its channels' kinds of extra input, such as "POS".
    std::vector<std::string> channelInputs;
    bool fisheye = false;
    /// 0 on a ceiling, 1 on a wall, 2 on a desk.
    uint8_t fisheyeMount = 0;
    bool panoramicLinkage = false;
};

/// The ports of the device's web and stream servers, and how a router in front of it maps them to the outside.
struct PortMapping {
    uint16_t httpPort = 80;
    uint16_t rtspPort = 554;
    bool upnpEnabled = false;
    /// The address and ports under which the router has mapped the two servers; empty while it has not.
    std::string externalAddress;
    uint16_t externalHttpPort = 0;
    uint16_t externalRtspPort = 0;
    /// While set, the device keeps every read of the mapping waiting, as a slow device would, until it is cleared.
    bool answerHeld = false;
    /// How many reads wait for that answer now, so that tests know when one is under way.
    int heldReads = 0;
};

struct Streams {
    /// Changes with every drop, by which an open stream knows that it has ended.
    unsigned epoch = 0;
};

/// What each channel has for itself.
struct ChannelFeatures {
    ChannelFeatures(const CConnection& connection, const CCloudSessions& cloud)
        : streams(connection), records(connection, cloud), dome(connection), stillPictures(connection),
          tracking(connection), lens(connection), zeroChannel(connection), thermal(connection), thermometry(connection)
    {
    }

    /// Ends the channel's streams that are open now; new ones are served.
    void dropStreams()
    {
        streams.adjust([](Streams& state) { ++state.epoch; });
    }

    /// A fault makes the channel refuse new streams and end those that are open.
    CFeature<Streams> streams;
    /// Keeps nothing until the site gives it a source of records.
    CRecordStore records;
    /// The pan-tilt-zoom head; only a channel whose spec has one answers its requests.
    CFeature<Dome> dome;
    /// Still pictures on request; a channel of a real camera gives none.
    CFeature<StillPictures> stillPictures;
    CFeature<Tracking> tracking;
    CFeature<LensMultiplier> lens;
    CFeature<ZeroChannelZoom> zeroChannel;
    CFeature<ThermalConfig> thermal;
    /// The rules that an operator set on a thermal channel; other channels refuse them.
    CFeature<ThermalRules> thermometry;
};

/// Every operation may be called from any thread.
class CDevice {
public:
    explicit CDevice(DeviceSpec spec);

    const DeviceSpec& spec() const { return m_spec; }
    /// Null when the device has no such channel, for this and for features().
    const ChannelSpec* channel(int number) const;
    /// The channel that the site knows by this GUID; null when the device has none.
    const ChannelSpec* channelWithGuid(const std::string& guid) const;
    ChannelFeatures* features(int channel);
    const ChannelFeatures* features(int channel) const;

    CFeature<Volumes>& volumes() { return m_volumes; }
    const CFeature<Volumes>& volumes() const { return m_volumes; }
    CFeature<Clock>& clock() { return m_clock; }
    const CFeature<Clock>& clock() const { return m_clock; }
    CFeature<PlaybackAbilities>& playbackAbilities() { return m_playbackAbilities; }
    const CFeature<PlaybackAbilities>& playbackAbilities() const { return m_playbackAbilities; }

    /// Only a gateway camera has sensors.
    CFeature<IoTSensors>& iotSensors() { return m_iotSensors; }
    const CFeature<IoTSensors>& iotSensors() const { return m_iotSensors; }

    /// Only a speaker device has speakers.
    CFeature<IPSpeakers>& speakers() { return m_speakers; }
    const CFeature<IPSpeakers>& speakers() const { return m_speakers; }

    CFeature<PortMapping>& portMapping() { return m_portMapping; }
    const CFeature<PortMapping>& portMapping() const { return m_portMapping; }

    /// The talks of cameras and speakers; a refusal of its own makes the device turn talks down.
    CFeature<VoiceTalk>& voiceTalk() { return m_voiceTalk; }
    const CFeature<VoiceTalk>& voiceTalk() const { return m_voiceTalk; }

    /// Empty for a device without alarm outputs, audible warning or light.
    CFeature<AlarmOutputs>& alarmOutputs() { return m_alarmOutputs; }
    const CFeature<AlarmOutputs>& alarmOutputs() const { return m_alarmOutputs; }

    /// What each channel is doing, which the device reports for all of them at once.
    CFeature<WorkState>& workState() { return m_workState; }
    const CFeature<WorkState>& workState() const { return m_workState; }

    /// The doors of an access-control device, and the locks, electric lock and alarm lamp of a door station.
    CFeature<Doors>& doors() { return m_doors; }
    const CFeature<Doors>& doors() const { return m_doors; }

    CFeature<StreamEncryption>& encryption() { return m_encryption; }
    const CFeature<StreamEncryption>& encryption() const { return m_encryption; }

    /// The accounts of the device and their rights on its channels.
    CFeature<DeviceUsers>& users() { return m_users; }
    const CFeature<DeviceUsers>& users() const { return m_users; }

    CFeature<DetectorSilence>& detectorSilence() { return m_detectorSilence; }
    CFeature<AudioDetection>& audioDetection() { return m_audioDetection; }

    /// The sessions that the consumer cloud opened with the device, within which its records go out.
    CCloudSessions& cloud() { return m_cloud; }
    const CCloudSessions& cloud() const { return m_cloud; }

    Refusal synchroniseClock();
    /// Whether a client that holds this key, empty if none, may watch the streams.
    StreamAdmission admitStream(const std::string& key) const;
    /// Whether the device announces that it checks a client's key; a refusal when it cannot be asked.
    Refusal fetchKeyCheck(bool& announced) const;
    /// A client proves that it knows the key by the SHA-256 digest, in hexadecimal, of the first 32 characters of a
    /// challenge of its own followed by the key. A wrong digest is refused with `kWrongKeyDigest`.
    Refusal checkKeyDigest(const std::string& challenge, const std::string& digest) const;

    bool isOnline() const { return m_connection.isOnline(); }
    /// An offline device ends its streams and refuses logins, streams and requests.
    void setOnline(bool online) { m_connection.setOnline(online); }
    /// Ends the streams and answers everything with this error, until called without one.
    void failWith(Refusal error) { m_connection.failWith(error); }
    /// Ends the streams of every channel that are open now; new ones are served.
    void dropStreams();

    /// What the device answers to a login or a stream at present.
    Refusal fault() const { return m_connection.fault(); }
    /// What it answers to a control request before any feature is asked; a camera that is only a stream address
    /// supports none.
    Refusal controlFault() const { return m_connection.controlFault(); }

private:
    void setUpDeviceFunctions(const ChannelSpec& channel);

    const DeviceSpec m_spec;

    CConnection m_connection;
    CFeature<Volumes> m_volumes{m_connection};
    CFeature<Clock> m_clock{m_connection};
    CFeature<StreamEncryption> m_encryption{m_connection};
    CFeature<PlaybackAbilities> m_playbackAbilities{m_connection};
    CFeature<IoTSensors> m_iotSensors{m_connection};
    CFeature<PortMapping> m_portMapping{m_connection};
    CFeature<VoiceTalk> m_voiceTalk{m_connection};
    CFeature<IPSpeakers> m_speakers{m_connection};
    CFeature<DeviceUsers> m_users{m_connection};
    CFeature<AlarmOutputs> m_alarmOutputs{m_connection};
    CFeature<DetectorSilence> m_detectorSilence{m_connection};
    CFeature<AudioDetection> m_audioDetection{m_connection};
    CFeature<WorkState> m_workState{m_connection};
    CCloudSessions m_cloud{m_connection};
    CFeature<Doors> m_doors{m_connection};
    /// By channel number; the map is filled once, so its features stay where they are.
    std::map<int, ChannelFeatures> m_channels;
};

} // namespace devices
