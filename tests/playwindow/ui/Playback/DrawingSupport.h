// What the tests of the playback surface and its drawing delegates share: a hand on the mouse, a controller that
// keeps what it is asked, and shapes and regions written out to compare.
#pragma once

#include <AvBridge/Sharp.h>
#include <playwindow/controller/Playback/AbstractPlaybackController.h>
#include <playwindow/ui/Playback/AbstractDrawDelegate.h>
#include <support/Printers.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QWheelEvent>
#include <QWidget>

namespace test {

/// Sends the mouse events that a left-button drag or a wheel step over the widget would bring.
class Hand {
public:
    explicit Hand(QWidget& widget) : m_widget(widget) {}

    void press(QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, at, button, button);
        m_held = button;
    }
    void move(QPointF to) { send(QEvent::MouseMove, to, Qt::NoButton, m_held); }
    void release(QPointF at)
    {
        const Qt::MouseButton button = m_held;
        m_held = Qt::NoButton;
        send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void drag(QPointF from, QPointF to)
    {
        press(from);
        move((from + to) / 2);
        move(to);
        release(to);
    }
    void click(QPointF at)
    {
        press(at);
        release(at);
    }
    /// A step of the wheel, away from the operator when positive.
    void wheel(QPointF at, int steps, Qt::Orientation orientation = Qt::Vertical)
    {
        const int delta = steps * QWheelEvent::DefaultDeltasPerStep;
        const QPoint angle = orientation == Qt::Vertical ? QPoint(0, delta) : QPoint(delta, 0);
        QWheelEvent event(at, m_widget.mapToGlobal(at.toPoint()), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&m_widget, &event);
    }

private:
    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, m_widget.mapToGlobal(at.toPoint()), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&m_widget, &event);
    }

    QWidget& m_widget;
    Qt::MouseButton m_held = Qt::NoButton;
};

/// "left,top,right,bottom", short enough to read in a failure.
inline QString regionText(float left, float top, float right, float bottom)
{
    QStringList sides;
    for (const float side : {left, top, right, bottom})
        sides << QString::number(side, 'g', 4);
    return sides.join(',');
}

/// "kind colour width (x,y)...", with the colour as #rrggbb.
inline QString shapeText(const AvBridge::Sharp& shape)
{
    static const char* const kinds[] = {"line", "rect", "polygon"};
    QString text = shape.kind >= 0 && shape.kind <= 2 ? kinds[shape.kind] : QString::number(shape.kind);
    const uint32_t bgr = shape.colour;
    text += QString(" #%1%2%3")
                .arg(bgr & 0xFF, 2, 16, QChar('0'))
                .arg((bgr >> 8) & 0xFF, 2, 16, QChar('0'))
                .arg((bgr >> 16) & 0xFF, 2, 16, QChar('0'));
    if (shape.fill)
        text += " filled";
    text += QString(" w%1%2").arg(shape.lineWidth).arg(shape.visible ? "" : " hidden");
    for (const AvBridge::SharpPoint& point : shape.points)
        text += QString(" (%1,%2)").arg(point.x).arg(point.y);
    return text;
}

inline QStringList shapesText(const QVector<AvBridge::Sharp>& shapes)
{
    QStringList texts;
    for (const AvBridge::Sharp& shape : shapes)
        texts << shapeText(shape);
    return texts;
}

/// Writes what a delegate that takes the mouse tells of its region and of its opening into `heard`, as lines such
/// as "region 0.25,0.25,0.75,0.75", "opened" or "closed".
template <class Delegate> void listenToRegions(Delegate& delegate, QStringList& heard)
{
    QObject::connect(&delegate, &Delegate::SignalDigitalZoomRegion,
                     [&heard](float l, float t, float r, float b) { heard << "region " + regionText(l, t, r, b); });
    QObject::connect(&delegate, &Delegate::SignalDigitalZoomChanged,
                     [&heard](bool opened) { heard << (opened ? "opened" : "closed"); });
}

/// What the delegate draws with the player's painter, on a black picture of that size.
inline QImage drawnBy(OvixPlayWindow::CAbstractDrawDelegate& delegate, const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    delegate.Draw(0, painter, picture.size());
    return picture;
}

/// Keeps what a surface asks of it, as lines such as "draw zoom", "level none" or "region 0.25,0.25,0.75,0.75",
/// and can refuse the regions.
class RecordingController : public OvixPlayWindow::CAbstractPlaybackController {
public:
    /// The names that the log gives to the delegates' user pointers.
    void name(const void* user, const QString& as) { m_names.append({user, as}); }

    int GetPort() override { return 3; }
    void RegisterDrawFun(ReplayCore::DrawCallback callback, void* user, unsigned int flags) override
    {
        drawCallback = callback;
        drawUser = user;
        calls << QString("draw %1%2").arg(nameOf(callback ? user : nullptr)).arg(flags ? " flagged" : "");
    }
    void RegisterAudioDBCBFun(ReplayCore::AudioLevelCallback callback, void* user) override
    {
        levelCallback = callback;
        levelUser = user;
        calls << "level " + nameOf(callback ? user : nullptr);
    }
    bool SetDisplayRegion(float left, float top, float right, float bottom) override
    {
        calls << "region " + regionText(left, top, right, bottom);
        return !refuseRegions;
    }

    /// What was asked since the last look.
    QStringList take() { return std::exchange(calls, {}); }

    QStringList calls;
    bool refuseRegions = false;
    ReplayCore::DrawCallback drawCallback = nullptr;
    void* drawUser = nullptr;
    ReplayCore::AudioLevelCallback levelCallback = nullptr;
    void* levelUser = nullptr;

private:
    QString nameOf(const void* user) const
    {
        if (!user)
            return "none";
        for (const auto& [known, name] : m_names) {
            if (known == user)
                return name;
        }
        return "unknown";
    }

    QVector<QPair<const void*, QString>> m_names;
};

} // namespace test
