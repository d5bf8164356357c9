/*
 * Plays the sound of one audio input in blocks on a thread of its own, which passes the level to a
 * callback, the samples to the loudspeaker and, while a recording is open, to a WAV file. Starting
 * and stopping happen on the caller's thread; m_mutex guards the flags and the recording that both
 * threads use. State changes go to the observers as tasks on the notification loop, so they are
 * not called from the thread that caused them. A stop joins the thread before it closes the file
 * and frees the loudspeaker.
 */
#include "AudioPreview.h"

#include "FileNames.h"

#include <Bedrock/Error.h>
#include <Bedrock/ErrorPairs.h>
#include <Bedrock/MessageLoop.h>
#include <Bedrock/Task.h>
#include <UtilityKit/UserDataPath.h>
#include <devices/AudioInputs.h>
#include <devices/DeviceRegistry.h>
#include <devices/VoiceTalk.h>
#include <media/sound/Loudspeaker.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <utility>

namespace LiveCore {
namespace {

constexpr int kSampleRate = 48000;
constexpr int kBlockMilliseconds = 20;
// 48000 samples a second for 20 ms make 960 samples a block.
constexpr size_t kBlockSamples = kSampleRate * kBlockMilliseconds / 1000;
constexpr double kFloorDecibels = -60.0;
constexpr char kRecordExtension[] = ".wav";
// The sum of the fields that writeWavHeader writes; the sizes in the header and the repair after a
// failed write both rest on it.
constexpr uint32_t kWavHeaderBytes = 44;

class CFunctionTask final : public Bedrock::CTask {
public:
    explicit CFunctionTask(std::function<void()> run) : m_run(std::move(run)) {}
    void Run() override { m_run(); }

private:
    std::function<void()> m_run;
};

// Turns the block's peak into 0 to 30. A full peak of 32768 is 0 dB and gives (0 + 60) / 2 = 30; a
// peak of 3277 is about -20 dB and gives 20; what lies below -60 dB gives 0.
float levelOf(const std::vector<int16_t>& samples)
{
    int peak = 0;
    for (const int16_t sample : samples)
        peak = std::max(peak, std::abs(int(sample)));
    if (peak == 0)
        return 0.0f;
    const double decibels = 20.0 * std::log10(peak / 32768.0);
    return static_cast<float>(std::max(0.0, decibels - kFloorDecibels) / 2.0);
}

// Puts the low byte first whatever the machine's own order: 48000, or 0xBB80, in four bytes
// becomes 80 BB 00 00.
void writeLittleEndian(std::ofstream& file, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        file.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Describes 16-bit mono PCM. It is written twice: with a count of 0 when a recording starts, to
// hold the place, and with the true count when it ends. The first call leaves the position right
// behind the header, where the samples follow.
void writeWavHeader(std::ofstream& file, uint32_t dataBytes)
{
    file.seekp(0);
    file.write("RIFF", 4);
    // The RIFF size leaves out its own eight-byte start: one second of sound, 96000 bytes, gives
    // 96036.
    writeLittleEndian(file, kWavHeaderBytes - 8 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    writeLittleEndian(file, 16, 4);
    writeLittleEndian(file, 1, 2);
    writeLittleEndian(file, 1, 2);
    writeLittleEndian(file, kSampleRate, 4);
    writeLittleEndian(file, kSampleRate * 2, 4);
    writeLittleEndian(file, 2, 2);
    writeLittleEndian(file, 16, 2);
    file.write("data", 4);
    writeLittleEndian(file, dataBytes, 4);
}

// A failed write leaves the stream broken and its count ahead of the disk. The file is opened anew and its header is
// to count the whole samples that reached the disk.
uint32_t reopenAfterFailedWrite(std::ofstream& file, const std::string& path)
{
    file.clear();
    file.close();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Opening for reading as well as writing keeps the content; writing alone would truncate the
    // file.
    file.open(path, std::ios::binary | std::ios::in | std::ios::out);
    if (error || size <= kWavHeaderBytes)
        return 0;
    // Half a sample at the end is not counted: a file of 1005 bytes holds 961 behind the header,
    // which becomes 960.
    return static_cast<uint32_t>((size - kWavHeaderBytes) & ~std::uintmax_t{1});
}

} // namespace

// The observers and their mutex are shared with the posted tasks, so a task that runs after the
// preview is gone still finds both.
CAudioPreview::CAudioPreview()
    : m_observers(std::make_shared<std::set<CAudioPreviewObserver*>>()),
      m_observersMutex(std::make_shared<std::mutex>()), m_loudspeaker(nullptr, [](media::Loudspeaker*) {})
{
}

// The thread has to be joined before the members go, as destroying a joinable std::thread ends the
// program. The derived class is gone by now, so nothing on the way through the stop may call
// input().
CAudioPreview::~CAudioPreview()
{
    StopAudioPreview();
}

void CAudioPreview::RegisterObserver(CAudioPreviewObserver* observer)
{
    const std::lock_guard lock(*m_observersMutex);
    m_observers->insert(observer);
}

void CAudioPreview::AsyncUnregisterObserver(CAudioPreviewObserver* observer)
{
    const std::lock_guard lock(*m_observersMutex);
    // A notification holds the same lock while it runs, so this waits for one in progress. For
    // that reason an observer must not call it from within Update.
    m_observers->erase(observer);
}

void CAudioPreview::RegistDBCallback(AudioLevelCallback callback, void* user)
{
    m_levelUser = user;
    m_level = callback;
}

void CAudioPreview::notify(CAudioPreviewObserver::Param param)
{
    {
        // The GUID has a mutex of its own because notify is also called with m_mutex held, which
        // cannot be locked a second time.
        const std::lock_guard lock(m_inputGuidMutex);
        param.text = m_inputGuid;
    }
    // The observers are asked under their lock, so that one that has left is never called.
    Bedrock::CMessageLoopForNotify::Instance()->PostTask(
        std::make_unique<CFunctionTask>([observers = m_observers, mutex = m_observersMutex, param] {
            const std::lock_guard lock(*mutex);
            for (CAudioPreviewObserver* observer : *observers)
                observer->Update(param);
        }));
}

bool CAudioPreview::StartAudioPreview()
{
    // The old thread must be joined before m_thread is assigned again. A start that fails further
    // down therefore leaves no preview running.
    StopAudioPreview();
    const ovixzentor::IAudioInput* audio = input();
    if (!audio) {
        Bedrock::Error::SetLastError(Bedrock::Error::kInvalidParameter);
        return false;
    }
    const auto device = devices::CDeviceRegistry::Instance()->find(audio->getDeviceGUID());
    if (!device || !device->isOnline()) {
        Bedrock::Error::SetLastError(Bedrock::Error::kDeviceOffline);
        return false;
    }
    // What the input's channel hears; an input on another kind of device hears its tone.
    devices::AudioSignal signal = devices::AudioSignal::Tone;
    for (const devices::ChannelSpec& channel : device->spec().channels) {
        if (channel.isAudioInput) {
            signal = channel.sound;
            break;
        }
    }
    {
        const std::lock_guard lock(m_inputGuidMutex);
        m_inputGuid = audio->getGUID();
    }
    // Without a loudspeaker the preview still runs, for the level and the recording.
    if (auto loudspeaker = media::Loudspeaker::create())
        m_loudspeaker = {loudspeaker.release(), [](media::Loudspeaker* made) { made->deleteLater(); }};
    {
        const std::lock_guard lock(m_mutex);
        // Set before the thread exists, since run returns as soon as it sees m_stopping.
        m_stopping = false;
        m_previewing = true;
    }
    m_thread = std::thread([this, guid = audio->getDeviceGUID(), signal] { run(guid, signal); });
    notify({CAudioPreviewObserver::PreviewStarted, {}, {}, Bedrock::Error::kClientModule, 0});
    return true;
}

void CAudioPreview::StopAudioPreview()
{
    {
        const std::lock_guard lock(m_mutex);
        if (!m_previewing)
            return;
        m_stopping = true;
    }
    m_wake.notify_all();
    // Joined without m_mutex, which the thread takes in its rounds; holding it here would block
    // both. The recording and the loudspeaker are released afterwards because the thread uses them
    // until it ends.
    if (m_thread.joinable())
        m_thread.join();
    StopAudioRecord();
    m_loudspeaker.reset();
    {
        const std::lock_guard lock(m_mutex);
        m_previewing = false;
    }
    notify({CAudioPreviewObserver::PreviewStopped, {}, {}, Bedrock::Error::kClientModule, 0});
}

bool CAudioPreview::IsPreview() const
{
    const std::lock_guard lock(m_mutex);
    return m_previewing;
}

bool CAudioPreview::StartAudioRecord()
{
    const ovixzentor::IAudioInput* audio = input();
    const std::lock_guard lock(m_mutex);
    if (!m_previewing || !audio)
        return false;
    // A recording that is already running goes on in its file and counts as success.
    if (m_record.is_open())
        return true;
    m_recordPath = newFilePath(utilkitlib::CUserDataPath::Instance()->recordPath(), audio->getName(), kRecordExtension);
    m_record.open(m_recordPath, std::ios::binary | std::ios::trunc);
    if (!m_record) {
        Bedrock::Error::SetLastError(Bedrock::Error::kCannotWriteFile);
        return false;
    }
    m_recordedBytes = 0;
    writeWavHeader(m_record, 0);
    notify({CAudioPreviewObserver::RecordStarted, {}, m_recordPath, Bedrock::Error::kClientModule, 0});
    return true;
}

void CAudioPreview::StopAudioRecord()
{
    const std::lock_guard lock(m_mutex);
    endRecording(m_recordPath);
}

// The caller holds m_mutex. Without an open file nothing is told, so a stop may come whether or
// not a recording runs.
void CAudioPreview::endRecording(const std::string& message)
{
    if (!m_record.is_open())
        return;
    writeWavHeader(m_record, m_recordedBytes);
    m_record.close();
    notify({CAudioPreviewObserver::RecordStopped, {}, message, Bedrock::Error::kClientModule, 0});
}

bool CAudioPreview::IsRecord() const
{
    const std::lock_guard lock(m_mutex);
    return m_record.is_open();
}

void CAudioPreview::SetVolume(double volume)
{
    m_volume = std::clamp(volume, 0.0, 1.0);
}

double CAudioPreview::GetVolume() const
{
    return m_volume;
}

void CAudioPreview::run(std::string deviceGuid, devices::AudioSignal signal)
{
    const auto period = std::chrono::milliseconds(kBlockMilliseconds);
    auto due = std::chrono::steady_clock::now() + period;
    uint64_t phase = 0;
    bool lost = false;
    bool heard = false;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            if (m_wake.wait_until(lock, due, [this] { return m_stopping; }))
                return;
        }
        // Counted from the last due time, not from now, so that delays do not add up; after a late
        // round the next waits are shorter until the pace is regained.
        due += period;
        const auto device = devices::CDeviceRegistry::Instance()->find(deviceGuid);
        const devices::Refusal refusal = device ? device->fault() : devices::Refusal(Bedrock::Error::kDeviceOffline);
        if (refusal) {
            // One outage is told once, not every 20 ms. Its blocks are left out of the recording,
            // and the phase stands still meanwhile.
            if (!lost)
                notify({CAudioPreviewObserver::Reconnecting, {}, {}, refusal->module, refusal->code});
            lost = true;
            continue;
        }
        lost = false;
        std::vector<int16_t> samples = devices::audioInputSound(signal, kSampleRate, kBlockSamples, phase);
        phase += samples.size();
        // Measured before the volume is applied, so the wave does not shrink with it. The
        // loudspeaker and the recording both get the scaled samples.
        float level = levelOf(samples);
        if (const AudioLevelCallback callback = m_level)
            callback(&level, m_levelUser);
        const double volume = m_volume;
        for (int16_t& sample : samples)
            sample = static_cast<int16_t>(sample * volume);
        if (m_loudspeaker)
            m_loudspeaker->play(samples);
        if (!std::exchange(heard, true))
            notify({CAudioPreviewObserver::SoundStarted, {}, {}, Bedrock::Error::kClientModule, 0});

        // Taken only now, so that the level callback and the loudspeaker run without the lock.
        const std::lock_guard lock(m_mutex);
        if (m_record.is_open()) {
            m_record.write(reinterpret_cast<const char*>(samples.data()),
                           static_cast<std::streamsize>(samples.size() * sizeof(int16_t)));
            m_recordedBytes += static_cast<uint32_t>(samples.size() * sizeof(int16_t));
            if (!m_record) {
                // What was written before the disk filled stays a file to be told of; the lack of room is told apart.
                Bedrock::Error::SetLastError(Bedrock::Error::kDiskFull);
                // The count already includes the block that failed, so it is replaced by what the
                // file really holds before the header is written.
                m_recordedBytes = reopenAfterFailedWrite(m_record, m_recordPath);
                if (m_record.is_open())
                    endRecording(m_recordPath);
                else
                    notify({CAudioPreviewObserver::RecordStopped, {}, m_recordPath, Bedrock::Error::kClientModule, 0});
                notify({CAudioPreviewObserver::DiskSpaceLow, {}, {}, Bedrock::Error::kClientModule, 0});
            }
        }
    }
}

} // namespace LiveCore
