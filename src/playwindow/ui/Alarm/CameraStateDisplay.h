// Shows the alarms of a play window's camera in a strip that floats at the window's top right.
#pragma once

#include <ovixzentor/AlarmType.h>
#include <ovixzentor/Guid.h>

#include <QObject>
#include <QTimer>

class CCameraStateParentBar;
class CPlayWindowSurface;
class QWidget;

namespace ovixzentor {
class IElement;
}

// The strip is a window of its own, so it has to be taken away whenever its place on the screen is in doubt.
// It is made for the first alarm, and the timer runs only while it waits to come back.
class CCameraStateDisplay : public QObject {
    Q_OBJECT

public:
    CCameraStateDisplay(QWidget& window, const CPlayWindowSurface& surface);

    // Starts with the alarms that the camera already has.
    void Watch(ovixzentor::IElement& camera);
    void Clear();
    // Shows or clears an alarm of the watched camera. The alarm store already holds it for later windows.
    void OnUpdateAlarmState(const ovixzentor::StrGUID& channelGuid, ovixzentor::Alarm::AlarmType type, bool start,
                            const QString& name);
    // Shows or clears the icon of a device that records the watched channel.
    void SetDeviceRecording(bool recording);

    /// The audible warning or the light of the camera's device, switched from this window.
    void ShowSignalState(int kind, bool on);

    void SetFullScreen(bool fullScreen);
    void SetMainViewHidden(bool hidden);
    void SetPageVisible(bool visible);
    void OnFrameMoved();
    void Place();

signals:
    void SignalPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showAlarm(ovixzentor::Alarm::AlarmType type, const QString& name);
    CCameraStateParentBar& ensureBar();
    void onTimeUpdateStateBar();
    bool mayShow() const;
    /// Whether a window of the program that lies above the play window's covers that place of the screen.
    bool isCovered(const QRect& place) const;
    QPoint cornerInWindow() const;

    QWidget& m_window;
    const CPlayWindowSurface& m_surface;
    CCameraStateParentBar* m_pCameraStateBar = nullptr;
    QTimer m_retry;
    ovixzentor::StrGUID m_channelGuid;

    bool m_bFullScreen = false;
    bool m_bMainViewHidden = false;
    bool m_bPageVisible = true;
    bool m_bFrameMoved = false;
};
