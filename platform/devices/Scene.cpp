#include "Scene.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstring>

namespace devices {
namespace {

constexpr int kCaptionLinesPerPicture = 20;
constexpr int kCaptionShade = 120;
constexpr double kMillisecondsPerSecond = 1000;

void enterStage(QPainter& painter, QSize pictureSize)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.scale(pictureSize.width() / kStageWidth, pictureSize.height() / kStageHeight);
}

} // namespace

CScene::CScene(const ChannelSpec& channel, QSize size)
    : m_stage(stageFor(channel)), m_backdrop(size, QImage::Format_RGB32), m_picture(size, QImage::Format_RGB32),
      m_nameCaption(caption(QString::fromStdString(channel.name)))
{
    m_backdrop.fill(Qt::black);
    QPainter painter(&m_backdrop);
    enterStage(painter, size);
    paintBackdrop(painter, m_stage);
}

const QImage& CScene::film(const QDateTime& time)
{
    if (std::exchange(m_clockSecond, time.toSecsSinceEpoch()) != m_clockSecond)
        m_clockCaption = caption(time.toLocalTime().toString("yyyy-MM-dd  hh:mm:ss"));

    std::memcpy(m_picture.bits(), m_backdrop.constBits(), static_cast<size_t>(m_backdrop.sizeInBytes()));
    QPainter painter(&m_picture);
    enterStage(painter, m_picture.size());
    paintActors(painter, m_stage, static_cast<double>(time.toMSecsSinceEpoch()) / kMillisecondsPerSecond);

    painter.resetTransform();
    const int margin = m_clockCaption.height() / 3;
    const int top = m_picture.height() - margin - m_clockCaption.height();
    painter.drawImage(margin, top, m_nameCaption);
    painter.drawImage(m_picture.width() - margin - m_clockCaption.width(), top, m_clockCaption);
    return m_picture;
}

QImage CScene::caption(const QString& text) const
{
    QFont font;
    font.setPixelSize(m_backdrop.height() / kCaptionLinesPerPicture);
    const QFontMetrics metrics(font);
    const int padding = font.pixelSize() / 4;

    QImage image(metrics.horizontalAdvance(text) + 4 * padding, metrics.height() + padding,
                 QImage::Format_ARGB32_Premultiplied);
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
