/*
 * Keeps the newest sound levels in a queue and draws each as a vertical bar about the middle line,
 * with a bright cursor after the last. The capacity follows the width, so a resize measures again
 * and the next level drops what no longer fits.
 */
#include "AudioWaveWidget.h"

#include <resources/SkinColor.h>

#include <QDebug>
#include <QPainter>

namespace OvixPlayWindow {
namespace {

constexpr int kCursorWidth = 2;
constexpr int kCursorBottomGap = 3;

} // namespace

CAudioWaveWidget::CAudioWaveWidget(QWidget* parent) : QWidget(parent)
{
    measure();
}

// Integer division at each step: a width of 100 gives 100 / 8 = 12, times 7 = 84, and 84 / 3 = 28
// bars.
void CAudioWaveWidget::measure()
{
    m_iCapacity = (width() / 8 * 7) / kBarSpacing;
    m_iCentre = height() / 2;
}

void CAudioWaveWidget::ClearWave()
{
    m_samples.clear();
    update();
}

void CAudioWaveWidget::onDbCallBack(float fValue)
{
    // A loop, since a narrower widget may have to drop several at once; with a capacity of 0 the
    // newest level still remains.
    while (!m_samples.empty() && static_cast<int>(m_samples.size()) >= m_iCapacity)
        m_samples.pop_front();
    m_samples.push_back(fValue);
    qDebug() << fValue;
    update();
}

void CAudioWaveWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), OvixGUIToolkit::SkinColor::kSunken);
    if (m_samples.empty())
        return;
    painter.setPen(OvixGUIToolkit::SkinColor::kSoundLevel);
    int x = 0;
    for (const float value : m_samples) {
        painter.drawLine(x, static_cast<int>(m_iCentre + value), x, static_cast<int>(m_iCentre - value));
        x += kBarSpacing;
    }
    painter.setPen(QPen(OvixGUIToolkit::SkinColor::kBright, kCursorWidth));
    painter.drawLine(x, 0, x, height() - kCursorBottomGap);
}

void CAudioWaveWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    measure();
}

} // namespace OvixPlayWindow
