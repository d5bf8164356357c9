#include "Surface.h"

#include "Canvas.h"

#include <QEvent>
#include <QPainter>

namespace media {
namespace {

const auto kWakeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// After a change of size or region the next frame normally brings a fitting image. A still picture has no
// next frame, so after this long the GUI thread scales it.
constexpr int kCatchUpDelayMs = 100;

} // namespace

Surface::Surface(std::shared_ptr<Canvas> canvas, QWidget* parent) : QWidget(parent), m_canvas(std::move(canvas))
{
    m_canvas->setSurface(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
    lower();
    show();
}

Surface::~Surface()
{
    m_canvas->setSurface(nullptr);
}

std::unique_ptr<QEvent> Surface::makeWakeEvent()
{
    return std::make_unique<QEvent>(kWakeEvent);
}

bool Surface::event(QEvent* event)
{
    if (event->type() == kWakeEvent) {
        followCanvas();
        return true;
    }

    // Minimising sends these too, although isVisible() stays true.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        m_onScreen = event->type() == QEvent::Show;
        reportViewport();
    } else if (event->type() == QEvent::Resize) {
        reportViewport();
    }
    return QWidget::event(event);
}

bool Surface::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void Surface::paintEvent(QPaintEvent* /*event*/)
{
    reportViewport(); // no event tells of a move to a screen with another scale
    Canvas::Drawing drawing = m_canvas->takeDrawing();
    if (drawing.image.isNull()) {
        m_canvas->catchUp();
        drawing = m_canvas->takeDrawing();
    }

    QPainter painter(this);
    if (!drawing.image.isNull()) {
        drawImage(painter, drawing.image);
        if (drawing.hook)
            drawing.hook(painter, size());
    } else if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        painter.fillRect(rect(), Qt::black);
    }
}

void Surface::timerEvent(QTimerEvent* /*event*/)
{
    m_catchUpTimer.stop();
    m_canvas->catchUp();
}

void Surface::followCanvas()
{
    const Canvas::Status status = m_canvas->takeStatus();
    if (status.closed) {
        hide();
        deleteLater();
        return;
    }

    if (!status.outdated)
        m_catchUpTimer.stop();
    else if (!m_catchUpTimer.isActive())
        m_catchUpTimer.start(kCatchUpDelayMs, this);

    // A caller may switch the window's painting off to leave it to the player, but we paint as part of it.
    if (status.hasPicture && !updatesEnabled())
        parentWidget()->setUpdatesEnabled(true);

    // Opaque, the picture spares Qt the painting of everything beneath it.
    if (testAttribute(Qt::WA_OpaquePaintEvent) != status.hasPicture)
        setAttribute(Qt::WA_OpaquePaintEvent, status.hasPicture);
    update();
}

void Surface::reportViewport()
{
    m_canvas->setViewport(deviceSize(), m_onScreen);
}

QSize Surface::deviceSize() const
{
    return size() * devicePixelRatioF();
}

void Surface::drawImage(QPainter& painter, const QImage& image) const
{
    // In device pixels a fitting image is a plain copy at any scale factor.
    const qreal toLogical = 1 / devicePixelRatioF();
    painter.save();
    painter.scale(toLogical, toLogical);
    if (image.size() == deviceSize())
        painter.drawImage(0, 0, image);
    else
        painter.drawImage(QRect({}, deviceSize()), image);
    painter.restore();
}

} // namespace media
