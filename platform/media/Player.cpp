/*
 * Puts a lasting front before sessions that come and go. Each start makes a new `Session`, and
 * `replaceSession` puts it in place of the old one, rebuilds the extra views in it and applies the
 * kept settings. The mutex guards the settings, the views and the pointers to the session and its
 * canvas. Queries and commands for recording and sound copy the session pointer under the lock and
 * work on the copy without it, so a session replaced meanwhile stays alive until they are done.
 */
#include "Player.h"

#include "MediaFile.h"
#include "session/Session.h"
#include "session/StreamThreads.h"

#include <algorithm>
#include <utility>

namespace media {

Player::Player() = default;

Player::~Player()
{
    stop();
}

// The listener may call the player, so a session is never started or stopped under the player's lock.
void Player::start(const std::string& address, WId window, Listener listener, const PlayOptions& options)
{
    const auto next = std::make_shared<Session>(address, options, std::move(listener));
    // The view and the settings are in place before the session starts, so they already hold for
    // its first picture.
    replaceSession(next, next->addView(window));
    next->start();
}

void Player::stop()
{
    replaceSession(nullptr, nullptr);
}

bool Player::isStarted() const
{
    return session() != nullptr;
}

void Player::setDisplayRegion(const QRectF& region)
{
    changeSetting(&Settings::region, region);
}

void Player::setDisplayEnabled(bool enabled)
{
    changeSetting(&Settings::displayEnabled, enabled);
}

void Player::setDrawHook(DrawHook hook)
{
    changeSetting(&Settings::drawHook, std::move(hook));
}

void Player::setSoundHook(SoundHook hook)
{
    changeSetting(&Settings::soundHook, std::move(hook));
}

void Player::setVolume(double volume)
{
    // Out of range values are moved to the nearest end: 1.7 is kept as 1 and -0.2 as 0.
    changeSetting(&Settings::volume, std::clamp(volume, 0.0, 1.0));
}

double Player::volume() const
{
    const std::lock_guard lock(m_mutex);
    return m_settings.volume;
}

void Player::refresh()
{
    if (const auto current = view())
        current->refresh();
}

int Player::addView(WId window, const std::optional<Dewarp>& dewarp)
{
    const std::lock_guard lock(m_mutex);
    // Numbers are not used again after a removal, so an old number cannot reach a newer view.
    const int number = m_nextExtraView++;
    ExtraView& view = m_extraViews[number];
    view.window = window;
    view.dewarp = dewarp;
    // Without a session only the window and the dewarp are noted; `replaceSession` makes the
    // canvas at the next start.
    if (m_session) {
        view.canvas = m_session->addView(window);
        view.canvas->setDewarp(dewarp);
    }
    return number;
}

void Player::setDewarp(int view, const std::optional<Dewarp>& dewarp)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_extraViews.find(view);
    if (found == m_extraViews.end())
        return;
    found->second.dewarp = dewarp;
    if (found->second.canvas)
        found->second.canvas->setDewarp(dewarp);
}

void Player::removeView(int view)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_extraViews.find(view);
    if (found == m_extraViews.end())
        return;
    if (m_session && found->second.canvas)
        m_session->removeView(found->second.canvas);
    m_extraViews.erase(found);
}

void Player::removeAllViews()
{
    const std::lock_guard lock(m_mutex);
    for (const auto& [number, view] : m_extraViews) {
        if (m_session && view.canvas)
            m_session->removeView(view.canvas);
    }
    m_extraViews.clear();
}

QSize Player::pictureSize() const
{
    const auto current = session();
    // The frame is held by a pointer of its own while it is read, even if the stream decodes a
    // newer one.
    const auto frame = current ? current->newestFrame() : nullptr;
    return frame ? QSize(frame->width, frame->height) : QSize();
}

QImage Player::picture() const
{
    const auto current = session();
    const auto frame = current ? current->newestFrame() : nullptr;
    return frame ? toImage(*frame) : QImage();
}

std::error_code Player::snapshot(const std::string& path, PictureFormat format) const
{
    // A stop between the two calls leaves a null picture, which `savePicture` answers with
    // `NoPicture`.
    return isStarted() ? savePicture(picture(), path, format) : Error::NotPlaying;
}

std::error_code Player::startRecording(const std::string& path)
{
    const auto current = session();
    return current ? current->recorder().start(path) : Error::NotPlaying;
}

Recording Player::stopRecording()
{
    const auto current = session();
    // The empty path of a default `Recording` tells the caller that nothing was being recorded.
    return current ? current->recorder().stop() : Recording();
}

bool Player::isRecording() const
{
    const auto current = session();
    return current && current->recorder().isRecording();
}

std::optional<std::time_t> Player::recordingBegin() const
{
    const auto current = session();
    return current ? current->recorder().pendingBegin() : std::nullopt;
}

std::error_code Player::openSound()
{
    const auto current = session();
    return current ? current->sound().open() : Error::NotPlaying;
}

void Player::closeSound()
{
    if (const auto current = session())
        current->sound().close();
}

bool Player::isSoundOpen() const
{
    const auto current = session();
    return current && current->sound().isOpen();
}

FrameCounts Player::frameCounts() const
{
    const auto current = session();
    return current ? current->frameCounts() : FrameCounts();
}

std::shared_ptr<Session> Player::session() const
{
    const std::lock_guard lock(m_mutex);
    return m_session;
}

std::shared_ptr<Canvas> Player::view() const
{
    const std::lock_guard lock(m_mutex);
    return m_view;
}

void Player::replaceSession(std::shared_ptr<Session> session, std::shared_ptr<Canvas> view)
{
    std::unique_lock lock(m_mutex);
    // After the swap the parameter holds the previous session, which is stopped below once the
    // lock is released.
    m_session.swap(session);
    m_view = std::move(view);
    for (auto& [number, extra] : m_extraViews) {
        // A canvas belongs to one session, so each extra view gets a new one, or none when the
        // player stops. Its number, window and dewarp stay.
        extra.canvas = m_session ? m_session->addView(extra.window) : nullptr;
        if (extra.canvas)
            extra.canvas->setDewarp(extra.dewarp);
    }
    applySettings();
    lock.unlock();

    if (session)
        session->stop();
}

template <class Value> void Player::changeSetting(Value Settings::*setting, Value value)
{
    const std::lock_guard lock(m_mutex);
    // Stored even while nothing plays; `replaceSession` hands the settings to the next session.
    m_settings.*setting = std::move(value);
    applySettings();
}

// The caller holds `m_mutex`, which is not recursive, so this must not lock it again.
void Player::applySettings()
{
    // `replaceSession` sets and clears the view together with the session, so this one check
    // covers both.
    if (!m_session)
        return;
    m_view->configure(m_settings.region, m_settings.displayEnabled, m_settings.drawHook);
    m_session->sound().configure(m_settings.volume, m_settings.soundHook);
}

void waitForStoppedPlayers()
{
    StreamThreads::instance().joinCancelled();
}

} // namespace media
