// The level of a playback's sound as a wave of bars, for records that have no picture. The player hands each level
// over on its own thread; every 50 ms the newest of them, one bar each 3 pixels, are painted over the surface,
// the newest on the right beside a white line.
#pragma once

#include "AbstractDrawDelegate.h"

#include <QBrush>
#include <QPen>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <mutex>

namespace OvixPlayWindow {

class CAudioDBDataDelegate : public CAbstractDrawDelegate {
    Q_OBJECT

public:
    explicit CAudioDBDataDelegate(QObject* parent);
    ~CAudioDBDataDelegate() override;

    int GetType() const override { return AudioLevel; }
    bool OpenDraw(QWidget* widget) override;
    /// Stops painting and lets the widget paint itself over the wave.
    void CloseDraw() override;
    bool IsOpened() const override;
    void FlushDraw() override {}
    /// Forgets the levels heard.
    void ClearDraw() override;
    /// The wave is painted by its own timer, not with the picture.
    void Draw(long /*port*/, QPainter& /*painter*/, const QSize& /*size*/) override {}
    /// Any thread. A level is a bar's half length in pixels.
    void DrawAudioDB(float value) override;

public slots:
    void OnDrawTimeOut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Canvas;

    /// Puts the widget and the canvas in place of those before, under the lock, and deletes the canvas before;
    /// returns the widget before.
    QPointer<QWidget> replaceWidget(QWidget* widget, QWidget* canvas);
    void InitDrawParam();
    /// Paints the wave on the canvas, from its paint.
    void DrawAudioWave(QPainter& painter);

    /// Guards everything below that the player's thread or the painting reads.
    mutable std::mutex m_mutex;
    QPointer<QWidget> m_pWidget;
    /// A child of the widget, above the picture, that the wave is painted on while open.
    QPointer<QWidget> m_pCanvas;
    int m_nCenterY = 0;
    int m_nMaxCount = 0;
    std::deque<float> m_dequeValues;
    QTimer m_timer;
    const QBrush m_hBrushBackground;
    const QPen m_hPenWave;
    const QPen m_hPenCursor;
};

} // namespace OvixPlayWindow
