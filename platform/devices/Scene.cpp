/*
 * Films a simulated channel. The constructor paints what stands still into m_backdrop once, and
 * each film call puts it into m_picture, adds what moves at the given time and lays the captions
 * on top. One film overload shows the whole setting, the other the part that a dome's pan, tilt
 * and zoom take in. Both return a reference to the same m_picture, so the next call overwrites it
 * and two threads must not film one scene at once.
 */
#include "Scene.h"

#include "Fisheye.h"
#include "Thermal.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace devices {
namespace {

// The caption font is this fraction of the height: 720 / 20 gives 36 pixels.
constexpr int kCaptionLinesPerPicture = 20;
constexpr int kCaptionShade = 120;
constexpr int kCaptionTopFraction = 8;
constexpr double kMillisecondsPerSecond = 1000;

// A head sees one copy of the setting across its picture when it does not zoom, and six copies go round.
constexpr double kSettingDegrees = 60;
constexpr double kFullTurnDegrees = 360;
constexpr double kMarkDegrees = 10;
constexpr int kLabelledMarkDegrees = 30;
constexpr QRgb kGroundColour = 0xff3b4a2f;
constexpr QRgb kMarkColour = 0xffe8e0c8;

// The target walks to and fro across the setting in front of a tracking dome.
constexpr double kTargetSwingDegrees = 20;
constexpr double kTargetPeriodSeconds = 12;
constexpr double kTargetRadiusDegrees = 2.5;

// Lets the painting code work in stage units, whatever the picture's size in pixels.
void enterStage(QPainter& painter, QSize pictureSize)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.scale(pictureSize.width() / kStageWidth, pictureSize.height() / kStageHeight);
}

} // namespace

// caption() reads the height of m_backdrop, so that member must be initialised before
// m_nameCaption.
CScene::CScene(const ChannelSpec& channel, QSize size)
    : m_stage(stageFor(channel)), m_bHasTarget(channel.autoTracking), m_isFisheye(channel.ptz == PtzKind::FisheyeView),
      m_backdrop(size, QImage::Format_RGB32), m_picture(size, QImage::Format_RGB32),
      m_nameCaption(caption(QString::fromStdString(channel.name))), m_bThermal(channel.isThermal)
{
    // A thermal camera films heat alone, which stands still, so that its picture agrees with what it measures.
    if (m_bThermal) {
        m_backdrop = paintThermalScene(size);
        return;
    }
    if (m_isFisheye) {
        m_backdrop = paintFisheyeRoom(size);
        return;
    }
    m_backdrop.fill(Qt::black);
    QPainter painter(&m_backdrop);
    enterStage(painter, size);
    paintBackdrop(painter, m_stage);
}

void CScene::updateClock(const QDateTime& time)
{
    if (std::exchange(m_clockSecond, time.toSecsSinceEpoch()) != m_clockSecond)
        m_clockCaption = caption(time.toLocalTime().toString("yyyy-MM-dd  hh:mm:ss"));
}

void CScene::paintCaptions(QPainter& painter)
{
    // The painter may still be scaled to the stage, whereas captions are placed in pixels.
    painter.resetTransform();
    const int margin = m_clockCaption.height() / 3;
    // A play window lays its title over the top of the picture and its toolbar, with the time slider in playback,
    // over the bottom, both while the pointer is on it: the captions sit below the title, clear of both.
    const int top = m_picture.height() / kCaptionTopFraction;
    // Beside a fisheye's circle the captions keep to the left corners, far from every direction that a dewarped
    // view looks in.
    if (m_isFisheye) {
        painter.drawImage(margin, margin, m_nameCaption);
        painter.drawImage(margin, m_picture.height() - margin - m_clockCaption.height(), m_clockCaption);
        return;
    }
    painter.drawImage(margin, top, m_nameCaption);
    painter.drawImage(m_picture.width() - margin - m_clockCaption.width(), top, m_clockCaption);
}

const QImage& CScene::film(const QDateTime& time)
{
    updateClock(time);
    // Copies raw bytes without conversion, so both images must have the same size and pixel
    // format, also when the backdrop came from a thermal or fisheye painter. bits() detaches
    // first, so a copy of the last picture that a caller kept does not change.
    std::memcpy(m_picture.bits(), m_backdrop.constBits(), static_cast<size_t>(m_backdrop.sizeInBytes()));
    const double seconds = static_cast<double>(time.toMSecsSinceEpoch()) / kMillisecondsPerSecond;
    // Takes the image itself, so it runs before the painter below opens: Qt allows one active
    // painter for an image.
    if (m_bThermal)
        paintThermalWalker(m_picture, seconds);
    QPainter painter(&m_picture);
    enterStage(painter, m_picture.size());
    if (m_isFisheye)
        paintFisheyeWalker(painter, m_picture.size(), seconds);
    else if (!m_bThermal)
        paintActors(painter, m_stage, seconds);
    paintCaptions(painter);
    return m_picture;
}

const QImage& CScene::film(const QDateTime& time, const DomePosition& view)
{
    updateClock(time);
    // A zoom below 1 counts as 1, so a picture never spans more than 60 degrees.
    const double zoom = std::max(view.zoom, 1.0);
    // At 1280 pixels and zoom 1 this is 21.3 pixels for each degree, at zoom 2 it is 42.7.
    const double pixelsPerDegree = m_picture.width() * zoom / kSettingDegrees;
    const double settingWidth = kSettingDegrees * pixelsPerDegree;
    const double settingHeight = settingWidth * kStageHeight / kStageWidth;
    const double centreX = m_picture.width() / 2.0;
    const double centreY = m_picture.height() / 2.0;
    // The setting's top edge is where a level head's picture ends; tilting down lifts it.
    const double settingTop =
        centreY - (kStageHeight / kStageWidth * kSettingDegrees / 2 + view.tilt) * pixelsPerDegree;

    m_picture.fill(Qt::black);
    QPainter painter(&m_picture);
    // Painted first, so that the setting and the target lie over it. The setting's bottom edge
    // serves as the horizon.
    paintGround(painter, view, pixelsPerDegree, settingTop + settingHeight);

    const double seconds = static_cast<double>(time.toMSecsSinceEpoch()) / kMillisecondsPerSecond;
    const int settings = static_cast<int>(kFullTurnDegrees / kSettingDegrees);
    for (int i = 0; i < settings; ++i) {
        // The offset of this copy's centre from where the head looks, the short way round.
        double offset = std::remainder(i * kSettingDegrees - view.pan, kFullTurnDegrees);
        // With pan 350, zoom 1 and 1280 pixels, copy 0 has offset 10 and starts at x = 213. Copy 5
        // has offset -50 and starts at -1067, so it ends at 213, where copy 0 begins.
        const double left = centreX + (offset - kSettingDegrees / 2) * pixelsPerDegree;
        if (left >= m_picture.width() || left + settingWidth <= 0)
            continue;
        // Undoes the previous copy's stage scale; the backdrop is placed in pixels, and only then
        // does the painter move into this copy's stage for the actors.
        painter.resetTransform();
        painter.drawImage(QRectF(left, settingTop, settingWidth, settingHeight), m_backdrop);
        painter.translate(left, settingTop);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.scale(settingWidth / kStageWidth, settingHeight / kStageHeight);
        paintActors(painter, m_stage, seconds);
    }
    // After all copies, since a backdrop drawn later would cover it.
    if (m_bHasTarget)
        paintTarget(painter, time, view, pixelsPerDegree, settingTop + settingHeight);
    paintCaptions(painter);
    return m_picture;
}

// Depends on the time alone: 3 seconds into a period the target stands at 20 degrees, at 9 seconds
// at -20, and at 0 and 6 in the middle.
double CScene::targetPan(const QDateTime& time)
{
    const double seconds = static_cast<double>(time.toMSecsSinceEpoch()) / kMillisecondsPerSecond;
    const double turn = std::fmod(seconds, kTargetPeriodSeconds) / kTargetPeriodSeconds;
    return kTargetSwingDegrees * std::sin(2 * M_PI * turn);
}

void CScene::paintTarget(QPainter& painter, const QDateTime& time, const DomePosition& view, double pixelsPerDegree,
                         double horizonY) const
{
    // The short way round: a target at 10 degrees seen with pan 350 lies 20 degrees to the right,
    // not 340 to the left.
    const double offset = std::remainder(targetPan(time) - view.pan, kFullTurnDegrees);
    const double radius = kTargetRadiusDegrees * pixelsPerDegree;
    painter.resetTransform();
    // Without smoothing, the target's edge pixels keep exactly kTargetColour instead of blending
    // with what lies behind.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kTargetColour));
    painter.drawEllipse(QPointF(m_picture.width() / 2.0 + offset * pixelsPerDegree, horizonY - 2 * radius), radius,
                        radius);
}

void CScene::paintGround(QPainter& painter, const DomePosition& view, double pixelsPerDegree, double horizonY) const
{
    // The horizon is below the picture, so no ground shows.
    if (horizonY >= m_picture.height())
        return;
    painter.resetTransform();
    painter.fillRect(QRectF(0, horizonY, m_picture.width(), m_picture.height() - horizonY), QColor(kGroundColour));
    painter.setPen(QPen(QColor(kMarkColour), 1));
    QFont font;
    font.setPixelSize(std::max(8, m_picture.height() / kCaptionLinesPerPicture));
    painter.setFont(font);

    const double centreX = m_picture.width() / 2.0;
    const double halfWidthDegrees = m_picture.width() / 2.0 / pixelsPerDegree;
    // Rounded outwards, so that marks at both borders are included. With pan 350 and 30 degrees to
    // each side, the marks run from 32 to 38.
    const int first = static_cast<int>(std::floor((view.pan - halfWidthDegrees) / kMarkDegrees));
    const int last = static_cast<int>(std::ceil((view.pan + halfWidthDegrees) / kMarkDegrees));
    for (int mark = first; mark <= last; ++mark) {
        const double x = centreX + (mark * kMarkDegrees - view.pan) * pixelsPerDegree;
        painter.drawLine(QPointF(x, horizonY), QPointF(x, m_picture.height()));
        // Two full turns are added because fmod keeps the sign: -20 becomes 700 and reads as 340.
        // Mark 37 stands for 370 and reads as 10, and mark 36 gets the label 0.
        const int degrees =
            static_cast<int>(std::lround(std::fmod(mark * kMarkDegrees + 2 * kFullTurnDegrees, kFullTurnDegrees)));
        if (degrees % kLabelledMarkDegrees == 0)
            painter.drawText(QPointF(x + 2, horizonY + font.pixelSize()), QString::number(degrees));
    }
    // Spaced like the upright marks and counted from the horizon, so the lines move with tilt and
    // spread with zoom.
    for (double y = horizonY; y < m_picture.height(); y += kMarkDegrees * pixelsPerDegree)
        painter.drawLine(QPointF(0, y), QPointF(m_picture.width(), y));
}

QImage CScene::caption(const QString& text) const
{
    QFont font;
    font.setPixelSize(m_backdrop.height() / kCaptionLinesPerPicture);
    const QFontMetrics metrics(font);
    const int padding = font.pixelSize() / 4;

    // Room for the text and its box: a 36 pixel font gives a padding of 9, so the image is 36
    // pixels wider and 9 higher than the text.
    QImage image(metrics.horizontalAdvance(text) + 4 * padding, metrics.height() + padding,
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would show outside the rounded corners.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, kCaptionShade));
    painter.drawRoundedRect(image.rect(), padding, padding);
    painter.setPen(Qt::white);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

} // namespace devices
