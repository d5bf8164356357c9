#include <media/ffmpeg/Scaler.h>

#include <gtest/gtest.h>

#include <QPainter>

#include <cstdlib>

namespace media {
namespace {

// A camera's picture of what is drawn into it, in the format that cameras send.
FramePtr cameraFrame(const QImage& picture)
{
    FramePtr frame(av_frame_alloc());
    frame->width = picture.width();
    frame->height = picture.height();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->colorspace = AVCOL_SPC_BT709;
    frame->color_range = AVCOL_RANGE_MPEG;
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return nullptr;

    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    SwsContext* converter = sws_getContext(rgb.width(), rgb.height(), AV_PIX_FMT_RGB32, frame->width, frame->height,
                                           AV_PIX_FMT_YUV420P, SWS_POINT, nullptr, nullptr, nullptr);
    const int* matrix = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(converter, matrix, 1, matrix, 0, 0, 1 << 16, 1 << 16);
    const uint8_t* planes[] = {rgb.constBits()};
    const int strides[] = {int(rgb.bytesPerLine())};
    sws_scale(converter, planes, strides, 0, rgb.height(), frame->data, frame->linesize);
    sws_freeContext(converter);
    return frame;
}

QImage split(const QSize& size, Qt::Orientation orientation)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QPainter painter(&picture);
    if (orientation == Qt::Horizontal)
        painter.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), Qt::blue);
    else
        painter.fillRect(0, size.height() / 2, size.width(), size.height() - size.height() / 2, Qt::blue);
    return picture;
}

// Lines one pixel wide, black and white in turn.
QImage stripes(const QSize& size, Qt::Orientation orientation)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, (orientation == Qt::Horizontal ? y : x) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    return picture;
}

bool isNear(QRgb pixel, const QColor& colour, int tolerance)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance
           && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

struct ScaleCase {
    const char* what;
    QSize picture;
    QRectF region;
    QSize size;
};

const ScaleCase kCases[] = {
    {"to a quarter of the width and height", {640, 360}, {}, {120, 90}},
    {"to a little less than half", {1280, 720}, {}, {244, 182}},
    {"to a sixteenth of the width", {1920, 1080}, {}, {120, 90}},
    {"with odd sides", {643, 361}, {}, {120, 90}},
    {"with sides that halve to odd ones", {1288, 724}, {}, {101, 61}},
    {"to exactly half", {640, 360}, {}, {320, 180}},
    {"to a little less than the whole", {640, 360}, {}, {600, 340}},
    {"a part of the picture", {1280, 720}, {0.25, 0.25, 0.5, 0.5}, {150, 84}},
};

TEST(MediaScaler, KeepsWhereThePictureChanges)
{
    for (const ScaleCase& test : kCases) {
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            // A region of the middle sees the boundary in its middle too.
            const FramePtr frame = cameraFrame(split(test.picture, orientation));
            ASSERT_TRUE(frame);
            QImage image;
            ASSERT_TRUE(Scaler().scale(*frame, test.region, test.size, image)) << test.what;
            ASSERT_EQ(image.size(), test.size) << test.what;

            const bool across = orientation == Qt::Horizontal;
            const int length = across ? test.size.width() : test.size.height();
            for (int along = 0; along < length; ++along) {
                const QPoint point =
                    across ? QPoint(along, test.size.height() / 2) : QPoint(test.size.width() / 2, along);
                // The colours are a little off after two conversions, and more so at odd edges; the pixel at the
                // boundary and those beside it blend them.
                const int fromBoundary = along - length / 2;
                if (fromBoundary < -1)
                    EXPECT_TRUE(isNear(image.pixel(point), Qt::red, 40)) << test.what << " at " << along;
                else if (fromBoundary > 1)
                    EXPECT_TRUE(isNear(image.pixel(point), Qt::blue, 40)) << test.what << " at " << along;
            }
        }
    }
}

TEST(MediaScaler, AveragesFineDetailInsteadOfPickingPixels)
{
    for (const ScaleCase& test : kCases) {
        // Lines that a pixel of the image spans two or more of come out as their mean; a scaler that samples
        // shows them black, white or as coarse bands.
        const QSizeF part = test.region.isEmpty() ? QSizeF(1, 1) : test.region.size();
        if (test.picture.width() * part.width() < 2 * test.size.width()
            || test.picture.height() * part.height() < 2 * test.size.height())
            continue;
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            const FramePtr frame = cameraFrame(stripes(test.picture, orientation));
            ASSERT_TRUE(frame);
            QImage image;
            ASSERT_TRUE(Scaler().scale(*frame, test.region, test.size, image)) << test.what;

            int off = 0;
            for (int y = 1; y + 1 < test.size.height(); ++y) {
                for (int x = 1; x + 1 < test.size.width(); ++x)
                    off += !isNear(image.pixel(x, y), QColor(128, 128, 128), 24);
            }
            EXPECT_EQ(off, 0) << test.what << (orientation == Qt::Horizontal ? ", lines across" : ", lines down");
        }
    }
}

} // namespace
} // namespace media
