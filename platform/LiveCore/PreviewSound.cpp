#include "PreviewSound.h"

#include <media/Error.h>
#include <media/ErrorPair.h>
#include <media/sound/Loudspeaker.h>

namespace LiveCore {

bool CPreviewSound::open()
{
    const std::lock_guard lock(m_mutex);
    // Without a card the sound would seem to be on while nothing can be heard.
    if (!m_bOpen && !media::Loudspeaker::isCardPresent())
        return media::succeeded(media::Error::NoSoundCard);
    setOpen(m_bOpen || media::succeeded(m_player.openSound()));
    return m_bOpen;
}

void CPreviewSound::close()
{
    const std::lock_guard lock(m_mutex);
    m_player.closeSound();
    setOpen(false);
}

bool CPreviewSound::isOpen() const
{
    const std::lock_guard lock(m_mutex);
    return m_bOpen;
}

void CPreviewSound::onPlaying()
{
    const std::lock_guard lock(m_mutex);
    if (m_bOpen && !m_player.isSoundOpen())
        setOpen(!m_player.openSound());
}

void CPreviewSound::setOpen(bool open)
{
    if (std::exchange(m_bOpen, open) != open)
        m_reporter.report(open ? SoundOpened : SoundClosed);
}

} // namespace LiveCore
