// A part of a page that can leave its layout to fill the screen, and return to it.
#pragma once

#include <QFrame>

namespace OvixGUIToolkit {

class CFullScreenWidget : public QFrame {
    Q_OBJECT

public:
    explicit CFullScreenWidget(QWidget* parent = nullptr);

    void EnterFullScreen();
    void ExitFullScreen();
    bool IsFullScreen() const { return m_fullScreen; }

signals:
    /// Also emitted when the operator closes the full-screen window through the window manager.
    void SignalFullScreenChanged(bool fullScreen);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_fullScreen = false;
    QRect m_placeInParent;
};

} // namespace OvixGUIToolkit
