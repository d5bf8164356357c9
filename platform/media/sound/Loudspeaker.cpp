#include "Loudspeaker.h"

#include "../PlayerTypes.h"

#include <Bedrock/Logger.h>

#include <QAudioOutput>
#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace media {
namespace {

constexpr size_t kMaxWaitingSamples = kOutputSampleRate * 2 / 5;
constexpr qint64 kCardBufferMicroseconds = 200'000;

QAudioFormat outputFormat()
{
    QAudioFormat format;
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setSampleRate(kOutputSampleRate);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}

// Qt asks only PulseAudio for the default; where none runs, ALSA may still have a card.
QAudioDeviceInfo chooseCard(const QAudioFormat& format)
{
    const auto isUsable = [&](const QAudioDeviceInfo& card) {
        return !card.deviceName().isEmpty() && card.isFormatSupported(format);
    };
    if (const QAudioDeviceInfo preferred = QAudioDeviceInfo::defaultOutputDevice(); isUsable(preferred))
        return preferred;

    const QList<QAudioDeviceInfo> cards = QAudioDeviceInfo::availableDevices(QAudio::AudioOutput);
    const auto found = std::find_if(cards.begin(), cards.end(), isUsable);
    return found != cards.end() ? *found : QAudioDeviceInfo();
}

// GUI thread only, as the cards are opened there.
bool cardMissingLogged = false;

std::function<bool()>& cardCheck()
{
    static std::function<bool()> check;
    return check;
}

// A stream's thread makes a loudspeaker and posts its opening, which Qt's event queue carries to the GUI thread under
// a lock that the thread sanitizer cannot see. So the hand-over also goes under this one: it is held from the making
// until the opening is posted, and taken again before the GUI thread touches the loudspeaker.
std::mutex& handOver()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

Loudspeaker::Loudspeaker() = default;

// Samples come under the lock from a stream's thread until the end; taking it orders what that thread wrote before the
// members go.
Loudspeaker::~Loudspeaker()
{
    const std::lock_guard lock(m_mutex);
}

Loudspeaker::Pointer Loudspeaker::create()
{
    if (!qApp)
        return nullptr;

    const std::lock_guard lock(handOver());
    Pointer loudspeaker(new Loudspeaker);
    loudspeaker->moveToThread(qApp->thread());
    QMetaObject::invokeMethod(
        loudspeaker.get(),
        [made = loudspeaker.get()] {
            {
                const std::lock_guard taken(handOver());
            }
            made->openCard();
        },
        Qt::QueuedConnection);
    return loudspeaker;
}

void Loudspeaker::play(const std::vector<int16_t>& samples)
{
    const std::lock_guard lock(m_mutex);
    m_waiting.insert(m_waiting.end(), samples.begin(), samples.end());
    if (m_waiting.size() > kMaxWaitingSamples)
        m_waiting.erase(m_waiting.begin(), m_waiting.end() - kMaxWaitingSamples);
}

qint64 Loudspeaker::readData(char* data, qint64 maxSize)
{
    const std::lock_guard lock(m_mutex);
    const size_t count = std::min(m_waiting.size(), static_cast<size_t>(maxSize) / sizeof(int16_t));
    const size_t bytes = count * sizeof(int16_t);
    std::copy_n(reinterpret_cast<const char*>(m_waiting.data()), bytes, data);
    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + count);
    return static_cast<qint64>(bytes);
}

void Loudspeaker::openCard()
{
    const QAudioFormat format = outputFormat();
    const bool ruledOut = cardCheck() && !cardCheck()();
    const QAudioDeviceInfo card = ruledOut ? QAudioDeviceInfo() : chooseCard(format);
    if (card.isNull()) {
        // Every stream that opens a loudspeaker finds the same missing card: the log says so once, and again only
        // after a card has come and gone.
        if (!std::exchange(cardMissingLogged, true))
            LOG_WARN("There is no usable sound card; streams play without sound");
        return;
    }
    cardMissingLogged = false;

    open(ReadOnly | Unbuffered);
    m_output = std::make_unique<QAudioOutput>(card, format);
    m_output->setBufferSize(format.bytesForDuration(kCardBufferMicroseconds));
    m_output->start(this);
}

bool Loudspeaker::isCardPresent()
{
    return cardCheck() ? cardCheck()() : !chooseCard(outputFormat()).isNull();
}

void Loudspeaker::replaceCardCheck(std::function<bool()> check)
{
    cardCheck() = std::move(check);
    cardMissingLogged = false;
}

} // namespace media
