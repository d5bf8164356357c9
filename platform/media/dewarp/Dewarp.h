// How a view turns the circle of a fisheye lens into a flat picture.
#pragma once

#include <QSize>

#include <string>

namespace media {

struct Dewarp {
    /// A perspective view shows straight lines straight, as a dome's lens would; a panorama unrolls the circle round
    /// its axis, which keeps upright lines upright.
    enum class Projection { Perspective, Panorama };
    /// Where the lens looks: down from a ceiling, out from a wall, or up from a desk.
    enum class Mount { Ceiling, Wall, Desk };

    Projection projection = Projection::Perspective;
    Mount mount = Mount::Ceiling;
    /// In degrees. Pan turns round the lens' axis, or across a wall; tilt goes from the horizon towards the axis.
    float pan = 0;
    float tilt = 45;
    /// The view's horizontal angle; a panorama of 360 degrees goes all the way round.
    float fieldOfView = 90;
    /// The circle fills the picture's height; the lens is equidistant.
    float lensFieldOfView = 180;

    bool operator==(const Dewarp& other) const
    {
        return projection == other.projection && mount == other.mount && pan == other.pan && tilt == other.tilt
               && fieldOfView == other.fieldOfView && lensFieldOfView == other.lensFieldOfView;
    }
    bool operator!=(const Dewarp& other) const { return !(*this == other); }
};

/// Whether FFmpeg has the filter that dewarps.
bool canDewarp();

/// The options of FFmpeg's v360 filter that make this view at `size` from a picture of `picture`.
std::string v360Options(const Dewarp& dewarp, const QSize& picture, const QSize& size);

} // namespace media
