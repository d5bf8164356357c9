/*
 * Builds a device from its settings and answers for its connection, channels, stream key and
 * clock. The constructor gives every feature the same connection, so that a fault set there can
 * reach them all, and then fills the features' states from the channel specs. Afterwards the spec
 * and the set of channels stay fixed, and only the states of the features and of the connection
 * change.
 */
#include "Device.h"

#include <Bedrock/ErrorPairs.h>

#include <QCryptographicHash>

#include <algorithm>

namespace devices {

bool CConnection::isOnline() const
{
    const std::lock_guard lock(m_mutex);
    return m_online;
}

void CConnection::setOnline(bool online)
{
    const std::lock_guard lock(m_mutex);
    m_online = online;
}

void CConnection::failWith(Refusal error)
{
    const std::lock_guard lock(m_mutex);
    m_injectedError = error;
}

Refusal CConnection::fault() const
{
    const std::lock_guard lock(m_mutex);
    // Being offline outranks an injected error, which stays stored and shows again once the device
    // is online.
    return m_online ? m_injectedError : Bedrock::Error::kDeviceOffline;
}

Refusal CConnection::controlFault() const
{
    // Checked first, so a device without control answers `kNotSupported` even while it is offline.
    return m_controllable ? fault() : Bedrock::Error::kNotSupported;
}

// The connection is told whether every channel is simulated. That is read from `m_spec`, which
// must therefore stay declared before `m_connection`. One channel that is not simulated makes it
// false; a device with no channels gets true.
CDevice::CDevice(DeviceSpec spec)
    : m_spec(std::move(spec)),
      m_connection(std::all_of(m_spec.channels.begin(), m_spec.channels.end(), std::mem_fn(&ChannelSpec::isSimulated)))
{
    std::vector<int> numbers;
    for (const ChannelSpec& channel : m_spec.channels) {
        numbers.push_back(channel.number);
        // A repeated channel number leaves the first entry in place.
        m_channels.try_emplace(channel.number, m_connection, m_cloud);
        // One such channel puts the whole device behind the cloud.
        if (channel.throughCloud)
            m_cloud.setOnlyThroughCloud(true);
        m_workState.adjust([&channel](WorkState& state) {
            state.channels[channel.number] = defaultWorkState(channel.isSimulated() && !channel.isSpeaker);
        });
        if (channel.isIoTGateway)
            m_iotSensors.adjust([](IoTSensors& state) { state.sensors = demonstrationSensors(); });
        if (channel.isSpeaker) {
            m_speakers.adjust([&channel](IPSpeakers& state) {
                state.channels.push_back(
                    {channel.speakerId, channel.number, kSpeakerConnected, channel.speakerConnectingAnswers});
            });
        }
        // Looks the channel up in `m_channels`, so it must come after the entry is made.
        setUpDeviceFunctions(channel);
        // The device has a single key, so with several the last channel's counts.
        if (!channel.streamKey.empty())
            m_encryption.adjust([&channel](StreamEncryption& encryption) { encryption.key = channel.streamKey; });
    }
    // Waits for the end of the loop because the accounts are made from the complete list of
    // channel numbers.
    m_users.adjust([&numbers](DeviceUsers& users) { users = defaultUsers(numbers); });
    m_alarmOutputs.adjust([this](AlarmOutputs& outputs) { outputs = alarmOutputsOf(m_spec); });
}

const ChannelSpec* CDevice::channel(int number) const
{
    const auto found = std::find_if(m_spec.channels.begin(), m_spec.channels.end(),
                                    [number](const ChannelSpec& c) { return c.number == number; });
    return found == m_spec.channels.end() ? nullptr : &*found;
}

const ChannelSpec* CDevice::channelWithGuid(const std::string& guid) const
{
    const auto found = std::find_if(m_spec.channels.begin(), m_spec.channels.end(),
                                    [&guid](const ChannelSpec& c) { return c.guid == guid; });
    return found == m_spec.channels.end() ? nullptr : &*found;
}

ChannelFeatures* CDevice::features(int channel)
{
    const auto found = m_channels.find(channel);
    return found == m_channels.end() ? nullptr : &found->second;
}

const ChannelFeatures* CDevice::features(int channel) const
{
    const auto found = m_channels.find(channel);
    return found == m_channels.end() ? nullptr : &found->second;
}

Refusal CDevice::synchroniseClock()
{
    return m_clock.change([](Clock& clock) {
        clock.offset = {};
        return Refusal();
    });
}

StreamAdmission CDevice::admitStream(const std::string& key) const
{
    const std::string own = m_encryption.state().key;
    // A device without a key admits every client, whatever key it sends.
    if (own.empty())
        return StreamAdmission::Admitted;
    if (key.empty())
        return StreamAdmission::KeyNeeded;
    return key == own ? StreamAdmission::Admitted : StreamAdmission::KeyRejected;
}

Refusal CDevice::fetchKeyCheck(bool& announced) const
{
    StreamEncryption encryption;
    const Refusal refusal = m_encryption.fetch(encryption);
    // A device whose streams are open has nothing to check.
    announced = !refusal && encryption.announcesCheck && !encryption.key.empty();
    return refusal;
}

Refusal CDevice::checkKeyDigest(const std::string& challenge, const std::string& digest) const
{
    constexpr size_t kChallengeLength = 32;
    StreamEncryption encryption;
    if (const Refusal refusal = m_encryption.fetch(encryption))
        return refusal;
    if (!encryption.announcesCheck || encryption.key.empty())
        return Bedrock::Error::kNotSupported;
    // Only the first 32 characters count, so the last 8 of a 40-character challenge are ignored. A
    // shorter one is taken whole here without an error and refused below.
    const QByteArray proof = QByteArray::fromStdString(challenge.substr(0, kChallengeLength) + encryption.key);
    // `toHex` writes lower-case letters, so a digest in capitals does not match.
    const QByteArray expected = QCryptographicHash::hash(proof, QCryptographicHash::Sha256).toHex();
    if (challenge.size() < kChallengeLength || expected != QByteArray::fromStdString(digest))
        return Bedrock::Error::kWrongKeyDigest;
    return {};
}

void CDevice::dropStreams()
{
    for (auto& [number, channel] : m_channels)
        channel.dropStreams();
}

} // namespace devices
