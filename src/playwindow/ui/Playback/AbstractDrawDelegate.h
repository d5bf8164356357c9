// Something that draws over the picture of a playback surface and may take the surface's mouse for it. A surface
// keeps one of each kind and lets at most one of them draw at a time; the player calls the open one back through
// DrawCallBack or DrawAudioDBCallBack, with the delegate as its user pointer.
#pragma once

#include <AvBridge/Sharp.h>

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QVector>

#include <cstdint>
#include <mutex>

class QColor;
class QPainter;
class QSize;
class QWidget;

namespace OvixPlayWindow {

class CAbstractDrawDelegate : public QObject {
    Q_OBJECT

public:
    enum Kind { DigitalZoom = 1, AudioLevel = 5, RuleSearch = 6 };

    /// The surface, which owns it.
    explicit CAbstractDrawDelegate(QObject* parent);

    virtual int GetType() const = 0;
    /// Attaches to the widget and starts; false for a null widget.
    virtual bool OpenDraw(QWidget* widget) = 0;
    virtual void CloseDraw() = 0;
    /// Attached to a widget that still exists.
    virtual bool IsOpened() const = 0;
    virtual void FlushDraw() = 0;
    /// Forgets what it has drawn so far.
    virtual void ClearDraw() = 0;
    /// Paints with the player's painter, right after its picture.
    virtual void Draw(long port, QPainter& painter, const QSize& size) = 0;
    /// One level of the sound that plays, from the player's thread.
    virtual void DrawAudioDB(float value);

    static void DrawCallBack(long port, QPainter& painter, const QSize& size, void* user);
    static void DrawAudioDBCallBack(float value, void* user);

    /// A colour as a shape for the player carries it, 0x00BBGGRR.
    static uint32_t ShapeColour(const QColor& colour);

signals:
    /// What the player draws over its picture from now on; an empty list clears it.
    void SignalDrawDigitalZoom(const QVector<AvBridge::Sharp>& vsSharp);

protected:
    // For the delegates that take the mouse of the widget they are open on, and keep its rectangle for the draw
    // callback under their own lock.

    /// Takes the widget in place of the one watched so far, whose events it stops filtering if it is another one;
    /// false for a null widget.
    bool watchWidget(QPointer<QWidget>& watched, QWidget* widget);
    /// Keeps the widget's rectangle and starts filtering its events: the last step of opening on it.
    void filterWidget(QWidget* widget, QRect& rect, std::mutex& mutex);
    /// Gives the widget watched the arrow back, stops filtering its events and forgets it and its rectangle; false
    /// when none was watched.
    bool unwatchWidget(QPointer<QWidget>& watched, QRect& rect, std::mutex& mutex);
};

} // namespace OvixPlayWindow
