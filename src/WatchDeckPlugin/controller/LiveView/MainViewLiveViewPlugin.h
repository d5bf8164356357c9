// Answers the play windows' questions about cameras and audio inputs from the camera-group model.
#pragma once

#include <playwindow/controller/LiveView/LiveViewControllerPlugin.h>

class CMainViewGroupModel;

class CMainViewLiveViewPlugin final : public CLiveViewControllerPlugin {
public:
    explicit CMainViewLiveViewPlugin(CMainViewGroupModel* groupModel) : m_pGroupModel(groupModel) {}

    ovixzentor::IElement* GetCameraByID(const std::string& elementId) const override;

private:
    CMainViewGroupModel* const m_pGroupModel;
};
