#include "Canvas.h"

#include "RepaintBatch.h"
#include "Surface.h"

#include <UtilityKit/Handover.h>

#include <QCoreApplication>

#include <utility>

namespace media {

void Canvas::attachTo(WId window)
{
    if (window == 0 || !qApp)
        return;

    utilkitlib::PostToGuiThread([window, canvas = shared_from_this()] {
        if (QWidget* parent = QWidget::find(window))
            new Surface(canvas, parent);
    });
}

Canvas::Leftovers Canvas::close()
{
    std::unique_lock lock(m_mutex);
    m_closed = true;
    Leftovers leftovers{std::exchange(m_frame, nullptr), std::exchange(m_image, {})};
    m_hook = nullptr;
    wakeSurface(std::move(lock));
    return leftovers;
}

void Canvas::configure(const QRectF& region, bool enabled, DrawHook hook)
{
    std::unique_lock lock(m_mutex);
    m_view.region = region & QRectF(0, 0, 1, 1);
    m_enabled = enabled;
    m_hook = std::move(hook);
    wakeSurface(std::move(lock));
}

void Canvas::setDewarp(const std::optional<Dewarp>& dewarp)
{
    std::unique_lock lock(m_mutex);
    m_view.dewarp = dewarp;
    wakeSurface(std::move(lock));
}

void Canvas::refresh()
{
    wakeSurface(std::unique_lock(m_mutex));
}

FrameCounts Canvas::counts() const
{
    const std::lock_guard lock(m_mutex);
    return m_counts;
}

void Canvas::present(std::shared_ptr<const AVFrame> frame)
{
    std::unique_lock lock(m_mutex);
    if (m_closed)
        return;

    m_frame.swap(frame);
    if (!m_visible)
        m_image = {};
    const bool isShown = m_visible && m_enabled;
    lock.unlock();

    if (isShown)
        render();
}

void Canvas::clear()
{
    std::unique_lock lock(m_mutex);
    m_frame = nullptr;
    m_image = {};
    wakeSurface(std::move(lock));
}

void Canvas::setSurface(Surface* surface)
{
    {
        const std::lock_guard lock(m_surfaceMutex);
        m_surface = surface;
    }
    std::unique_lock lock(m_mutex);
    m_visible = false;
    m_wake = Wake::None;
    wakeSurface(std::move(lock));
}

void Canvas::setViewport(const QSize& size, bool visible)
{
    std::unique_lock lock(m_mutex);
    if (size == m_view.size && visible == m_visible)
        return;

    m_view.size = size;
    m_visible = visible;
    wakeSurface(std::move(lock));
}

Canvas::Status Canvas::takeStatus()
{
    const std::lock_guard lock(m_mutex);
    m_wake = Wake::None;
    return {m_closed, !m_image.isNull(), m_visible && isOutdated()};
}

Canvas::Drawing Canvas::takeDrawing()
{
    const std::lock_guard lock(m_mutex);
    if (!m_image.isNull() && !std::exchange(m_imageDrawn, true))
        ++m_counts.drawn;
    return {m_image, m_hook};
}

void Canvas::catchUp()
{
    std::unique_lock lock(m_mutex);
    // Dewarping is too costly for the GUI thread, which calls this: the stream's next picture brings the view up
    // to date.
    const bool outdated = isOutdated() && !m_view.dewarp;
    lock.unlock();
    if (!outdated)
        return;
    // Nor does it wait for the stream's thread to finish a picture, which may take long on a busy processor: that
    // picture wakes the surface, which catches up again if it is still outdated.
    std::unique_lock renderLock(m_renderMutex, std::try_to_lock);
    if (renderLock.owns_lock())
        renderHolding();
}

void Canvas::render()
{
    const std::lock_guard renderLock(m_renderMutex);
    renderHolding();
}

void Canvas::renderHolding()
{
    std::unique_lock lock(m_mutex);
    const auto frame = m_frame;
    const View view = m_view;
    lock.unlock();

    if (!frame || view.size.isEmpty())
        return;
    const AVFrame* shown = view.dewarp ? m_dewarper.apply(*frame, *view.dewarp, view.size) : frame.get();
    if (!shown || !m_scaler.scale(*shown, view.dewarp ? QRectF() : view.region, view.size, m_spareImage))
        return;

    lock.lock();
    if (!m_frame)
        return; // taken away meanwhile
    m_image.swap(m_spareImage);
    m_imageView = view;
    m_imageDrawn = false;
    ++m_counts.scaled;
    wakeSurface(std::move(lock), Wake::Gathered);
}

bool Canvas::isOutdated() const
{
    return m_frame && m_enabled && (m_image.isNull() || !(m_imageView == m_view));
}

void Canvas::wakeSurface(std::unique_lock<std::mutex> lock, Wake how)
{
    // At most one wake of each kind is under way, however far the GUI thread falls behind, and a posted one
    // overtakes a gathered one.
    if (m_wake == Wake::Posted || (m_wake == Wake::Gathered && how == Wake::Gathered))
        return;
    m_wake = how;

    // The GUI thread may run the moment it is woken, and must not find the canvas locked.
    auto event = how == Wake::Posted ? Surface::makeWakeEvent() : nullptr;
    lock.unlock();
    const std::lock_guard surfaceLock(m_surfaceMutex);
    if (!m_surface)
        return;
    if (event)
        QCoreApplication::postEvent(m_surface, event.release());
    else
        gatherWake(weak_from_this());
}

// On the GUI thread, which alone deletes surfaces.
void Canvas::deliverGatheredWake()
{
    std::unique_lock lock(m_mutex);
    if (m_wake != Wake::Gathered)
        return; // a posted wake came first
    lock.unlock();

    std::unique_lock surfaceLock(m_surfaceMutex);
    Surface* surface = m_surface;
    surfaceLock.unlock();
    if (surface)
        surface->followCanvas();
}

} // namespace media
