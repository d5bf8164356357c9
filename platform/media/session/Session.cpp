#include "Session.h"

#include "../Address.h"
#include "../ProcessMemory.h"
#include "Connection.h"
#include "StreamThreads.h"

#include <Bedrock/Logger.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace media {

Session::Session(std::string address, const PlayOptions& options, Listener listener)
    : m_address(std::move(address)), m_isFile(schemeOf(m_address).empty()), m_options(options),
      m_listener(std::move(listener))
{
}

Session::~Session() = default;

std::shared_ptr<Canvas> Session::addView(WId window)
{
    // The surface that lets go of a canvas last is on the GUI thread, and the canvas keeps the stream's scaler and
    // pictures.
    std::shared_ptr<Canvas> view(new Canvas, [](const Canvas* canvas) {
        StreamThreads::instance().freeOffGuiThread([canvas] { delete canvas; });
    });
    std::unique_lock lock(m_viewsMutex);
    if (m_stopped) {
        lock.unlock();
        view->close();
        return view;
    }

    // Given the picture before the stream's thread can see it, the view never takes an older one after a newer.
    if (m_frame)
        view->present(m_frame);
    auto more = std::make_shared<Views>(*m_views);
    more->push_back(view);
    m_views = std::move(more);
    lock.unlock();

    view->attachTo(window);
    return view;
}

void Session::removeView(const std::shared_ptr<Canvas>& view)
{
    {
        const std::lock_guard lock(m_viewsMutex);
        auto fewer = std::make_shared<Views>();
        std::copy_if(m_views->begin(), m_views->end(), std::back_inserter(*fewer),
                     [&view](const std::shared_ptr<Canvas>& other) { return other != view; });
        m_views = std::move(fewer);
    }
    StreamThreads::instance().freeOffGuiThread([leftovers = view->close()]() mutable { leftovers = {}; });
}

void Session::start()
{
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

    std::unique_lock lock(m_viewsMutex);
    m_stopped = true;
    const auto closing = m_views;
    lock.unlock();
    // The pictures go with the session, which the stream's thread keeps until it has closed its connection: they
    // are freed there, where their heap is, rather than on the calling GUI thread, which would wait for that heap.
    std::vector<Canvas::Leftovers> leftovers;
    for (const auto& view : *closing)
        leftovers.push_back(view->close());
    lock.lock();
    m_leftovers.insert(m_leftovers.end(), std::make_move_iterator(leftovers.begin()),
                       std::make_move_iterator(leftovers.end()));
}

void Session::notify(const PlayerEvent& event)
{
    const std::lock_guard lock(m_listenerMutex);
    if (const Listener listener = m_listener)
        listener(event);
}

void Session::present(const AVFrame& frame)
{
    const std::shared_ptr<const AVFrame> newest = FramePtr(av_frame_clone(&frame));
    std::shared_ptr<const AVFrame> previous; // let go of outside the lock
    std::unique_lock lock(m_viewsMutex);
    if (m_stopped)
        return;
    previous = std::exchange(m_frame, newest);
    ++m_framesDecoded;
    const auto shown = m_views;
    lock.unlock();

    for (const auto& view : *shown)
        view->present(newest);
}

std::shared_ptr<const AVFrame> Session::newestFrame() const
{
    const std::lock_guard lock(m_viewsMutex);
    return m_frame;
}

FrameCounts Session::frameCounts() const
{
    FrameCounts counts;
    counts.received = m_framesReceived;
    counts.decoded = m_framesDecoded;
    for (const auto& view : *views()) {
        const FrameCounts shown = view->counts();
        counts.scaled += shown.scaled;
        counts.drawn += shown.drawn;
    }
    return counts;
}

std::shared_ptr<const Session::Views> Session::views() const
{
    const std::lock_guard lock(m_viewsMutex);
    return m_views;
}

void Session::clearViews()
{
    std::unique_lock lock(m_viewsMutex);
    m_frame = nullptr;
    const auto cleared = m_views;
    lock.unlock();
    for (const auto& view : *cleared)
        view->clear();
}

void Session::run()
{
    for (;;) {
        const auto began = Clock::now();
        const std::error_code error = playOnce();
        if (m_interrupt->isCancelled())
            return;
        if (m_isFile && error == Error::EndOfFile) {
            if (!m_options.loopFile) {
                notify({PlayerEvent::Kind::Ended});
                return;
            }
            if (!std::exchange(m_loggedLoop, true))
                LOG_INFO("[%s] has played to its end, and plays again from its start each time it ends.",
                         withoutSecrets(m_address).c_str());
            // A file of a picture or two would otherwise be read again and again without a pause.
            const auto played = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began);
            if (played < m_options.retryDelay && !m_interrupt->sleepFor(m_options.retryDelay - played))
                return;
            continue;
        }

        // A camera that is away for a week must not fill the log.
        if (std::exchange(m_loggedError, error) != error)
            LOG_WARN("Cannot play [%s]: %s", withoutSecrets(m_address).c_str(), error.message().c_str());

        clearViews();
        notify({PlayerEvent::Kind::Failed, error});
        m_interrupt->clearDeadline();
        const auto pause = error == Error::Unauthorized ? m_options.refusedLoginDelay : m_options.retryDelay;
        if (m_isFile || !m_interrupt->sleepFor(pause))
            return;
    }
}

std::error_code Session::playOnce()
{
    // What the connection frees and takes again at every key frame stays with the stream until it ends or pauses.
    const KeptBlocks kept;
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
