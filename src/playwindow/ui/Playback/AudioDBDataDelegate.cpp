#include "AudioDBDataDelegate.h"

#include <resources/SkinColor.h>

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <utility>

namespace OvixPlayWindow {
namespace {

constexpr int kPaintPeriodMs = 50;
/// One bar each this many pixels.
constexpr int kBarSpacing = 3;

/// A vertical line from one row up to the other but not including it, as the bars have always been measured:
/// a level v gives a bar 2·v long.
void drawColumn(QPainter& painter, int x, int fromY, int toY)
{
    if (fromY == toY)
        return;
    painter.drawLine(x, fromY, x, toY > fromY ? toY - 1 : toY + 1);
}

} // namespace

/// What the wave is painted on: it lies over the surface and its picture and lets the mouse through.
class CAudioDBDataDelegate::Canvas : public QWidget {
public:
    Canvas(CAudioDBDataDelegate& wave, QWidget* surface) : QWidget(surface), m_wave(wave)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(surface->rect());
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        m_wave.DrawAudioWave(painter);
    }

private:
    CAudioDBDataDelegate& m_wave;
};

CAudioDBDataDelegate::CAudioDBDataDelegate(QObject* parent)
    : CAbstractDrawDelegate(parent), m_hBrushBackground(OvixGUIToolkit::SkinColor::kSunken),
      m_hPenWave(OvixGUIToolkit::SkinColor::kSoundLevel, 1), m_hPenCursor(OvixGUIToolkit::SkinColor::kBright, 1)
{
}

CAudioDBDataDelegate::~CAudioDBDataDelegate()
{
    CloseDraw();
}

bool CAudioDBDataDelegate::OpenDraw(QWidget* widget)
{
    if (!widget)
        return false;
    const QPointer<QWidget> earlierWidget = replaceWidget(widget, new Canvas(*this, widget));
    if (earlierWidget && earlierWidget != widget)
        earlierWidget->removeEventFilter(this);
    widget->installEventFilter(this);
    // The wave is painted as part of the widget, whose painting a playback switches off until it has a picture,
    // which the records of an audio input never give.
    widget->setUpdatesEnabled(true);
    InitDrawParam();
    m_timer.start(kPaintPeriodMs);
    connect(&m_timer, &QTimer::timeout, this, &CAudioDBDataDelegate::OnDrawTimeOut, Qt::UniqueConnection);
    return true;
}

void CAudioDBDataDelegate::CloseDraw()
{
    if (m_timer.isActive()) {
        disconnect(&m_timer, &QTimer::timeout, this, &CAudioDBDataDelegate::OnDrawTimeOut);
        m_timer.stop();
    }
    ClearDraw();
    if (const QPointer<QWidget> widget = replaceWidget(nullptr, nullptr)) {
        widget->removeEventFilter(this);
        widget->update();
    }
}

QPointer<QWidget> CAudioDBDataDelegate::replaceWidget(QWidget* widget, QWidget* canvas)
{
    QPointer<QWidget> earlierWidget;
    QPointer<QWidget> earlierCanvas;
    {
        const std::lock_guard lock(m_mutex);
        earlierWidget = std::exchange(m_pWidget, widget);
        earlierCanvas = std::exchange(m_pCanvas, canvas);
    }
    delete earlierCanvas.data();
    return earlierWidget;
}

bool CAudioDBDataDelegate::IsOpened() const
{
    const std::lock_guard lock(m_mutex);
    return !m_pWidget.isNull();
}

void CAudioDBDataDelegate::ClearDraw()
{
    const std::lock_guard lock(m_mutex);
    m_dequeValues.clear();
}

void CAudioDBDataDelegate::DrawAudioDB(float value)
{
    const std::lock_guard lock(m_mutex);
    while (!m_dequeValues.empty() && m_dequeValues.size() >= static_cast<size_t>(m_nMaxCount))
        m_dequeValues.pop_front();
    m_dequeValues.push_back(value);
}

void CAudioDBDataDelegate::OnDrawTimeOut()
{
    QPointer<QWidget> widget;
    QPointer<QWidget> canvas;
    {
        const std::lock_guard lock(m_mutex);
        widget = m_pWidget;
        canvas = m_pCanvas;
    }
    // The playback switches the widget's painting off again whenever it plays on, as after a pause, to leave it to
    // the player's picture, which an audio input never gives. Outside the lock: the widget may tell of its size.
    if (widget && !widget->updatesEnabled())
        widget->setUpdatesEnabled(true);
    if (canvas)
        canvas->update();
}

bool CAudioDBDataDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Resize)
        return false;
    QPointer<QWidget> canvas;
    {
        const std::lock_guard lock(m_mutex);
        if (!m_pWidget || watched != m_pWidget)
            return false;
        canvas = m_pCanvas;
    }
    InitDrawParam();
    if (canvas)
        canvas->setGeometry(static_cast<QWidget*>(watched)->rect());
    return false;
}

void CAudioDBDataDelegate::InitDrawParam()
{
    const std::lock_guard lock(m_mutex);
    if (!m_pWidget)
        return;
    m_nCenterY = m_pWidget->height() / 2;
    // Bars fill at most seven eighths of the width.
    m_nMaxCount = ((m_pWidget->width() / 8) * 7) / kBarSpacing;
}

void CAudioDBDataDelegate::DrawAudioWave(QPainter& painter)
{
    const std::lock_guard lock(m_mutex);
    if (!m_pCanvas || !m_pWidget || m_dequeValues.empty())
        return;
    const int height = m_pWidget->height();
    painter.fillRect(0, 0, m_pWidget->width(), height, m_hBrushBackground);

    painter.setPen(m_hPenWave);
    int x = 0;
    for (const float value : m_dequeValues) {
        if (value != 0) {
            const auto centre = static_cast<float>(m_nCenterY);
            drawColumn(painter, x, static_cast<int>(centre + value), static_cast<int>(centre - value));
        } else {
            painter.drawPoint(x, m_nCenterY);
        }
        x += kBarSpacing;
    }
    painter.setPen(m_hPenCursor);
    drawColumn(painter, x, 0, height);
}

} // namespace OvixPlayWindow
