// Answers a view cycle's questions about a view from the page: the stream of each window and the camera it shows.
#pragma once

#include <LiveCore/ViewCyclePlugin.h>
#include <ovixzentor/ViewStruct.h>

#include <QPointer>

class CMainViewGroupModel;
class CMainViewModel;

namespace OvixGUIToolkit {
class CWidgetLayoutMgr;
}

class CMainViewViewCyclePlugin : public LiveCore::CViewCyclePlugin {
public:
    /// None is owned; the models may go first.
    CMainViewViewCyclePlugin(OvixGUIToolkit::CWidgetLayoutMgr* layoutMgr, CMainViewGroupModel* groupModel,
                             CMainViewModel* viewModel);

    /// 0 for the sub-stream where many small windows show, 1 for the main stream.
    bool GetStreamTypes(std::vector<int>& streamTypes, unsigned int layout, std::string viewGuid) override;
    /// Null for an empty window and for a camera that is gone or that the operator may not view live.
    bool GetCameras(std::vector<ovixzentor::ICamera*>& cameras, std::string viewGuid) override;

private:
    bool findView(const std::string& viewGuid, std::vector<std::string>* cameraGuids,
                  ovixzentor::CustomSplitStruct* split) const;
    int streamTypeOf(int windowCount, int position, int columns, int rows) const;

    OvixGUIToolkit::CWidgetLayoutMgr* m_pLayoutMgr;
    QPointer<CMainViewGroupModel> m_pGroupModel;
    QPointer<CMainViewModel> m_pViewModel;
    int m_maxMainStreamCount;
};
