/*
 * Turns a stream's sound packets into mono 16-bit samples, scaled by the volume, for a hook and a
 * loudspeaker. The stream's thread sets up the decoder when a connection begins and then feeds
 * packets, while the player switches the sound on and off; one mutex guards what they share.
 * Switching on needs a decoder that opened for the latest connection.
 */
#include "SoundTrack.h"

namespace media {

std::error_code SoundTrack::open()
{
    const std::lock_guard lock(m_mutex);
    if (!m_decoder)
        return m_connected ? Error::NoSound : Error::NotPlaying;

    // A repeated call keeps the loudspeaker and its waiting samples. Without an application object
    // it stays null, yet the track counts as open.
    if (!m_open)
        m_loudspeaker = Loudspeaker::create();
    m_open = true;
    return {};
}

void SoundTrack::close()
{
    const std::lock_guard lock(m_mutex);
    m_loudspeaker.reset();
    m_open = false;
}

bool SoundTrack::isOpen() const
{
    const std::lock_guard lock(m_mutex);
    return m_open;
}

void SoundTrack::configure(double volume, SoundHook hook, bool hookWhileClosed)
{
    const std::lock_guard lock(m_mutex);
    m_volume = volume;
    m_hook = std::move(hook);
    m_hookWhileClosed = hookWhileClosed;
}

void SoundTrack::beginConnection(const AVCodecParameters* parameters)
{
    const std::lock_guard lock(m_mutex);
    m_connected = true;
    m_resampler.reset();
    // Without a decoder, open() now answers NoSound instead of NotPlaying.
    if (!parameters || !m_decoder.emplace(*parameters).isOpen())
        m_decoder.reset();
}

void SoundTrack::play(const AVPacket& packet)
{
    const std::lock_guard lock(m_mutex);
    if (!m_decoder || !(m_open || (m_hook && m_hookWhileClosed)))
        return;

    m_decoder->decode(&packet, [this](const AVFrame& frame) {
        std::vector<int16_t> samples = resample(frame);
        for (int16_t& sample : samples)
            sample = static_cast<int16_t>(sample * m_volume);
        // Runs with m_mutex held, so a hook that calls back into this track would deadlock.
        if (m_hook)
            m_hook(samples);
        if (m_loudspeaker)
            m_loudspeaker->play(samples);
    });
}

std::vector<int16_t> SoundTrack::resample(const AVFrame& frame)
{
    // The resampler takes any change of the layout for a change of format, even from "unknown" to its own guess.
    const FramePtr input(av_frame_clone(&frame));
    if (input->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&input->ch_layout, frame.ch_layout.nb_channels);

    const FramePtr output(av_frame_alloc());
    output->format = AV_SAMPLE_FMT_S16;
    output->sample_rate = kOutputSampleRate;
    av_channel_layout_default(&output->ch_layout, 1);

    if (!m_resampler)
        m_resampler.reset(swr_alloc());
    // The first call configures the empty resampler from both frames; each call allocates the
    // output's samples.
    if (swr_convert_frame(m_resampler.get(), output.get(), input.get()) < 0) {
        m_resampler.reset(); // the next frame sets it up for the new format
        return {};
    }
    const auto* samples = reinterpret_cast<const int16_t*>(output->data[0]);
    return {samples, samples + output->nb_samples};
}

} // namespace media
