// One view of a stream: where the stream's thread leaves the newest picture, scaled for one window and one part of
// it, and the GUI thread picks it up.
#pragma once

#include "../PlayerTypes.h"
#include "../dewarp/Dewarper.h"
#include "../ffmpeg/Scaler.h"

#include <qwindowdefs.h>

#include <mutex>
#include <optional>

namespace media {

class Surface;

class Canvas : public std::enable_shared_from_this<Canvas> {
public:
    /// What a closed canvas lets go of, for the caller to free where that costs no one a wait.
    struct Leftovers {
        std::shared_ptr<const AVFrame> frame;
        QImage image;
    };

    // For the player, on any thread.
    void attachTo(WId window);
    Leftovers close();
    void configure(const QRectF& region, bool enabled, DrawHook hook);
    /// A dewarped view shows the whole circle dewarped and no region; none shows the picture as it is.
    void setDewarp(const std::optional<Dewarp>& dewarp);
    void refresh();
    /// What this view has scaled and drawn.
    FrameCounts counts() const;

    // For the stream's thread. The frame is shared with the other views of the stream.
    void present(std::shared_ptr<const AVFrame> frame);
    void clear();

    // For the surface, on the GUI thread.
    struct Status {
        bool closed = false;
        bool hasPicture = false;
        bool outdated = false; // the image was made for another size or region
    };
    struct Drawing {
        QImage image;
        DrawHook hook;
    };

    void setSurface(Surface* surface);
    /// In device pixels. While the window is hidden nothing is scaled and no image is kept.
    void setViewport(const QSize& size, bool visible);
    Status takeStatus();
    Drawing takeDrawing();
    /// Scales the newest frame on the calling thread, if it has not been scaled for the present view and the view
    /// is not dewarped.
    void catchUp();
    /// For the repaint batch: a new picture that was gathered with those of other canvases.
    void deliverGatheredWake();

private:
    struct View {
        QSize size;
        QRectF region;
        std::optional<Dewarp> dewarp;

        bool operator==(const View& other) const
        {
            return size == other.size && region == other.region && dewarp == other.dewarp;
        }
    };

    // What the surface has yet to look at, and how it will be told.
    enum class Wake { None, Gathered, Posted };

    void render();
    /// With m_renderMutex held.
    void renderHolding();
    bool isOutdated() const;
    /// A new picture is gathered with those of other canvases; any other news is posted at once.
    void wakeSurface(std::unique_lock<std::mutex> lock, Wake how = Wake::Posted);

    std::mutex m_renderMutex; // taken before m_mutex
    Scaler m_scaler;
    Dewarper m_dewarper;
    QImage m_spareImage;

    std::mutex m_surfaceMutex;
    Surface* m_surface = nullptr;

    mutable std::mutex m_mutex;
    std::shared_ptr<const AVFrame> m_frame;
    QImage m_image;
    View m_imageView;
    View m_view;
    DrawHook m_hook;
    FrameCounts m_counts;
    bool m_enabled = true;
    bool m_visible = false;
    bool m_closed = false;
    bool m_imageDrawn = false;
    Wake m_wake = Wake::None;
};

} // namespace media
