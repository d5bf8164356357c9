// Decides which live-view actions the operator is offered, from what plays and on what kind of device.
#pragma once

#include <playwindow/ui/LiveView/LiveViewActionTypes.h>

#include <initializer_list>

class CLiveViewMenuMgr;

namespace ovixzentor {
class ICamera;
struct CameraChannelData;
struct CameraDeviceData;
} // namespace ovixzentor

namespace OvixPlayWindow {

/// The actions are shared with the toolbar, so their states hold for both.
class CLiveViewActionStates : private LiveViewActionTypes {
public:
    explicit CLiveViewActionStates(CLiveViewMenuMgr& menu) : m_menu(menu) {}

    void SetIdleState();
    void SetPlayStopState();
    /// The camera is null when it has left the site meanwhile.
    void SetPlaySucceedState(const ovixzentor::ICamera* camera);

private:
    using Actions = std::initializer_list<LiveViewActionType>;

    void offerCloudDeviceActions(const ovixzentor::CameraChannelData& channel);
    void offerDeviceActions(const ovixzentor::CameraChannelData& channel, const ovixzentor::CameraDeviceData& device);
    void offerVideoFeatures(bool offered);
    void UpdateChannelActions(const ovixzentor::CameraChannelData& channel);
    void resetPictureMarks();
    void setEnabled(bool enabled, Actions actions);
    void setVisible(bool visible, Actions actions);
    void setOffered(bool offered, Actions actions);

    CLiveViewMenuMgr& m_menu;
};

} // namespace OvixPlayWindow
