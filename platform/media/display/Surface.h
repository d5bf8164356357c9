// The widget that shows a canvas. It fills the window it was made for and lets the mouse through.
#pragma once

#include <QBasicTimer>
#include <QWidget>

#include <memory>

namespace media {

class Canvas;

/// Its parent owns it; it deletes itself when the canvas closes.
class Surface final : public QWidget {
    Q_OBJECT

public:
    Surface(std::shared_ptr<Canvas> canvas, QWidget* parent);
    ~Surface() override;

    /// The event that makes a surface look at its canvas.
    static std::unique_ptr<QEvent> makeWakeEvent();
    /// Takes in what has changed on the canvas. For the canvas, on the GUI thread.
    void followCanvas();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void reportViewport();
    QSize deviceSize() const;
    void drawImage(QPainter& painter, const QImage& image) const;

    const std::shared_ptr<Canvas> m_canvas;
    QBasicTimer m_catchUpTimer;
    bool m_onScreen = false;
};

} // namespace media
