#include "Session.h"

#include "../Address.h"
#include "Connection.h"
#include "StreamThreads.h"

#include <Bedrock/Logger.h>

#include <utility>

namespace media {

Session::Session(std::string address, const PlayOptions& options, Listener listener)
    : m_address(std::move(address)), m_isFile(schemeOf(m_address).empty()), m_options(options),
      m_listener(std::move(listener))
{
}

void Session::start(WId window)
{
    m_canvas->attachTo(window);
    StreamThreads::instance().launch(m_interrupt, [self = shared_from_this()] { self->run(); });
}

void Session::stop()
{
    m_interrupt->cancel();
    {
        const std::lock_guard lock(m_listenerMutex);
        m_listener = nullptr;
    }
    m_recorder.stop();
    m_sound.close();
    m_canvas->close();
}

void Session::notify(const PlayerEvent& event)
{
    const std::lock_guard lock(m_listenerMutex);
    if (const Listener listener = m_listener)
        listener(event);
}

FrameCounts Session::frameCounts() const
{
    FrameCounts counts = m_canvas->counts();
    counts.received = m_framesReceived;
    return counts;
}

void Session::run()
{
    std::chrono::milliseconds pause{};
    do {
        const std::error_code error = playOnce();
        if (m_interrupt->isCancelled())
            return;
        if (m_isFile && error == Error::EndOfFile) {
            notify({PlayerEvent::Kind::Ended});
            return;
        }

        // A camera that is away for a week must not fill the log.
        if (std::exchange(m_loggedError, error) != error)
            LOG_WARN("Cannot play [%s]: %s", withoutSecrets(m_address).c_str(), error.message().c_str());

        m_canvas->clear();
        notify({PlayerEvent::Kind::Failed, error});
        m_interrupt->clearDeadline();
        pause = error == Error::Unauthorized ? m_options.refusedLoginDelay : m_options.retryDelay;
    } while (!m_isFile && m_interrupt->sleepFor(pause));
}

std::error_code Session::playOnce()
{
    m_interrupt->setDeadline(Clock::now() + m_options.connectTimeout);
    const auto input = makeInput(m_address, m_options.transport, *m_interrupt);
    if (const auto error = input->open())
        return m_interrupt->isRaised() ? Error::Unreachable : error;

    Connection connection(*this, *input);
    const std::error_code error = connection.play();
    if (connection.hasPlayed())
        m_loggedError.clear();
    return error;
}

} // namespace media
