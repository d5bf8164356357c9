// A part of a page that can leave its layout to fill the screen, and return to it.
#pragma once

#include <QFrame>

namespace OvixGUIToolkit {

/// It must be in the layout of its parent.
class CFullScreenWidget : public QFrame {
    Q_OBJECT

public:
    explicit CFullScreenWidget(QWidget* parent = nullptr);

    void EnterFullScreen();
    void ExitFullScreen();
    bool IsFullScreen() const { return m_screenWindow != nullptr; }

signals:
    /// Also emitted when the operator closes the full-screen window through the window manager.
    void SignalFullScreenChanged(bool fullScreen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_screenWindow = nullptr; // the parent while in full screen
};

} // namespace OvixGUIToolkit
