#include "Dewarper.h"

#include <Bedrock/Logger.h>

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
}

#include <QString>

#include <cmath>

namespace media {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kRightAngle = 90;
constexpr float kMostPanoramaHeight = 80; // degrees below the horizon that a panorama shows at most
// Shifts a panorama of the lower half of the sphere so that its top edge lies on the horizon.
constexpr float kPanoramaOffset = 0.65F;

double degrees(double radians)
{
    return radians * 180 / kPi;
}

double radians(double degrees)
{
    return degrees * kPi / 180;
}

// The vertical angle of a perspective view whose pixels are square.
double verticalFieldOfView(double horizontal, const QSize& size)
{
    return 2 * degrees(std::atan(std::tan(radians(horizontal) / 2) * size.height() / size.width()));
}

} // namespace

bool canDewarp()
{
    return avfilter_get_by_name("v360") != nullptr;
}

std::string v360Options(const Dewarp& dewarp, const QSize& picture, const QSize& size)
{
    // The circle fills the picture's height, so the picture's width spans a larger angle.
    const double lensWidth = dewarp.lensFieldOfView * picture.width() / std::max(1, picture.height());
    QString options = QString("input=fisheye:ih_fov=%1:iv_fov=%2:w=%3:h=%4:interp=linear")
                          .arg(lensWidth, 0, 'f', 3)
                          .arg(dewarp.lensFieldOfView)
                          .arg(size.width())
                          .arg(size.height());

    const bool panorama = dewarp.projection == Dewarp::Projection::Panorama;
    const double height = panorama
                              ? std::min<double>(dewarp.fieldOfView * size.height() / size.width(), kMostPanoramaHeight)
                              : verticalFieldOfView(dewarp.fieldOfView, size);
    options += QString(":output=%1:h_fov=%2:v_fov=%3")
                   .arg(panorama ? "equirect" : "flat")
                   .arg(dewarp.fieldOfView)
                   .arg(height, 0, 'f', 3);

    // The lens sees nothing beyond its horizon, so a view on a ceiling or a desk tilts at least so far that its
    // edge stays on this side of it.
    const double tilt = std::max<double>(dewarp.tilt, height / 2);

    // The filter looks along the lens' axis unturned. A lens on a ceiling or a desk turns the view round that axis
    // first (a roll), then lifts it towards the horizon; one on a wall looks at the horizon already.
    switch (dewarp.mount) {
    case Dewarp::Mount::Ceiling:
        options +=
            QString(":rorder=rpy:roll=%1:pitch=%2").arg(dewarp.pan).arg(panorama ? kRightAngle : kRightAngle - tilt);
        if (panorama)
            options += QString(":v_offset=%1").arg(kPanoramaOffset);
        break;
    case Dewarp::Mount::Desk:
        options +=
            QString(":rorder=rpy:roll=%1:pitch=%2").arg(-dewarp.pan).arg(panorama ? -kRightAngle : tilt - kRightAngle);
        if (panorama)
            options += QString(":v_offset=%1").arg(-kPanoramaOffset);
        break;
    case Dewarp::Mount::Wall:
        options += QString(":yaw=%1:pitch=%2").arg(dewarp.pan).arg(panorama ? 0.0F : -dewarp.tilt);
        break;
    }
    return options.toStdString();
}

Dewarper::Dewarper() = default;
Dewarper::~Dewarper() = default;

const AVFrame* Dewarper::apply(const AVFrame& frame, const Dewarp& dewarp, const QSize& size)
{
    if (!prepare({{frame.width, frame.height}, frame.format, frame.color_range, dewarp, size}))
        return nullptr;

    // The source takes a reference of its own, so the frame that other views share stays as it is.
    if (av_buffersrc_add_frame_flags(m_source, const_cast<AVFrame*>(&frame), AV_BUFFERSRC_FLAG_KEEP_REF) < 0) {
        reset();
        return nullptr;
    }
    av_frame_unref(m_output.get());
    if (av_buffersink_get_frame(m_sink, m_output.get()) < 0)
        return nullptr;
    return m_output.get();
}

bool Dewarper::prepare(const Setup& setup)
{
    if (setup == m_setup)
        return m_graph != nullptr; // a filter that failed is not tried again for the same view
    reset();
    const std::string options = v360Options(setup.dewarp, setup.picture, setup.size);

    m_graph.reset(avfilter_graph_alloc());
    // The stream's own thread does the work; the engine runs one such thread for each stream.
    m_graph->nb_threads = 1;
    const QString source = QString("video_size=%1x%2:pix_fmt=%3:time_base=1/%4:pixel_aspect=1/1")
                               .arg(setup.picture.width())
                               .arg(setup.picture.height())
                               .arg(setup.format)
                               .arg(AV_TIME_BASE);
    AVFilterInOut* inputs = nullptr;
    AVFilterInOut* outputs = nullptr;
    const bool made = avfilter_graph_create_filter(&m_source, avfilter_get_by_name("buffer"), "in",
                                                   source.toUtf8().constData(), nullptr, m_graph.get())
                          >= 0
                      && avfilter_graph_create_filter(&m_sink, avfilter_get_by_name("buffersink"), "out", nullptr,
                                                      nullptr, m_graph.get())
                             >= 0
                      && (inputs = avfilter_inout_alloc()) && (outputs = avfilter_inout_alloc());
    bool linked = false;
    if (made) {
        outputs->name = av_strdup("in");
        outputs->filter_ctx = m_source;
        inputs->name = av_strdup("out");
        inputs->filter_ctx = m_sink;
        const std::string description = "v360=" + options;
        linked = avfilter_graph_parse_ptr(m_graph.get(), description.c_str(), &inputs, &outputs, nullptr) >= 0
                 && avfilter_graph_config(m_graph.get(), nullptr) >= 0;
    }
    avfilter_inout_free(&inputs);
    avfilter_inout_free(&outputs);
    if (!linked) {
        LOG_WARN("Cannot dewarp a picture of %dx%d with [%s]", setup.picture.width(), setup.picture.height(),
                 options.c_str());
        reset();
        m_setup = setup;
        return false;
    }
    m_setup = setup;
    return true;
}

void Dewarper::reset()
{
    m_graph.reset();
    m_source = nullptr;
    m_sink = nullptr;
    m_setup.reset();
}

} // namespace media
