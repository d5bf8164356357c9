// A titled side panel that slides in over its parent and shows one widget at a time.
#pragma once

#include <QFrame>

#include <memory>

class Ui_UiOverlayFrame;

namespace WatchDeckPlugin {

/// The owner hides the frame after constructing it, and gives it its size.
class COverlayFrame : public QFrame {
    Q_OBJECT

public:
    explicit COverlayFrame(QWidget* parent);
    ~COverlayFrame() override;

    /// The widget becomes a descendant of the frame and stays one, hidden, when it is replaced. Null changes nothing.
    void SetContentWidget(const QString& title, QWidget* widget);

signals:
    void signalHide();

public slots:
    void onShowFrame();
    void onHideFrame();

private:
    const std::unique_ptr<Ui_UiOverlayFrame> ui;
    bool m_bShown = false;
};

} // namespace WatchDeckPlugin
