// Decides which live-view actions the operator is offered, from what plays and on what kind of device.
#pragma once

#include "LiveViewActionTypes.h"

#include <QObject>

#include <initializer_list>

class CLiveViewController;
class CLiveViewMenuMgr;

namespace ovixzentor {
class ICamera;
struct CameraChannelData;
struct CameraDeviceData;
} // namespace ovixzentor

namespace OvixPlayWindow {

/// The actions are shared with the toolbar, so their states hold for both. It follows the states that the live-view
/// controller takes up, from the idle state on.
class CLiveViewActionStates : public QObject, private LiveViewActionTypes {
    Q_OBJECT

public:
    CLiveViewActionStates(CLiveViewMenuMgr& menu, const CLiveViewController& controller);

    void SetIdleState();
    void SetPlayStopState();
    /// The camera is null when it has left the site meanwhile.
    void SetPlaySucceedState(const ovixzentor::ICamera* camera);

    /// At each menu request: the fisheye expansion and the ball linkage are offered for any camera that the device
    /// serves itself, and not for one that the platform registers or for an access-control or intercom device.
    static void CheckLiveViewCapability(CLiveViewMenuMgr& menu, const ovixzentor::CameraDeviceData& device);

private:
    void OnStateHandled(int state, const ovixzentor::ICamera* camera);

    using Actions = std::initializer_list<LiveViewActionType>;

    void offerCloudDeviceActions(const ovixzentor::CameraChannelData& channel);
    void offerDeviceActions(const ovixzentor::CameraChannelData& channel, const ovixzentor::CameraDeviceData& device);
    bool talksWithCamera(bool bVoiceToDevice) const;
    void offerVideoFeatures(bool offered);
    void offerByRegistration(const ovixzentor::CameraDeviceData& device);
    void UpdateChannelActions(const ovixzentor::CameraChannelData& channel);
    void resetPictureMarks();
    void setEnabled(bool enabled, Actions actions);
    void setVisible(bool visible, Actions actions);
    void setOffered(bool offered, Actions actions);

    CLiveViewMenuMgr& m_menu;
    const CLiveViewController& m_controller;
};

} // namespace OvixPlayWindow
