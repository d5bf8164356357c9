// The icon of a play window's strip that tells that the device records the channel that the window shows.
#pragma once

#include <QObject>

#include <string>

class CCameraStateDisplay;
class CLiveViewController;

namespace OvixPlayWindow {
class CLiveViewEvent;
}

/// The window's channel is registered with the process's recording-state cache while its stream plays, and the icon
/// follows what the cache reports for it.
class CDeviceRecordingMark : public QObject {
    Q_OBJECT

public:
    CDeviceRecordingMark(CCameraStateDisplay& states, const CLiveViewController& controller);
    ~CDeviceRecordingMark() override;

    void OnUpdateLiveViewState(const OvixPlayWindow::CLiveViewEvent& event);
    void OnLiveViewStopped();

private:
    void watch(const std::string& cameraId);
    void release();
    void onCameraShowChange(bool shown);
    void onDeviceRecordStateChange(bool recording, int channel, const std::string& deviceGuid);
    bool isWatchedCameraOnline() const;

    CCameraStateDisplay& m_states;
    const CLiveViewController& m_controller;
    /// The registration, empty while there is none.
    std::string m_cameraId;
    std::string m_deviceGuid;
    int m_channel = 0;
};
