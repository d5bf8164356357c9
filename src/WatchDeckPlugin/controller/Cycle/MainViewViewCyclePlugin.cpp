/*
 * Supplies a view cycle with two lists for a view: the stream type of each window and the camera
 * of each window. Both follow the order of the windows, so entries at the same place belong
 * together. Cameras and custom divisions are looked up through findView, which asks the page's
 * model first and the view manager after it, while the windows of preset layouts are measured by
 * the layout manager.
 */
#include "MainViewViewCyclePlugin.h"

#include <OvixGUIToolkit/layout/WidgetLayoutMgr.h>
#include <ScreenModelKit/PermissionManager.h>
#include <WatchDeckPlugin/logical/PluginContext.h>
#include <WatchDeckPlugin/logical/WorkState/MainViewConfigMgr.h>
#include <ovixzentor/IViewManager.h>
#include <viewmodels/MainViewGroupModel.h>
#include <viewmodels/MainViewModel.h>
#include <viewmodels/Views/ViewLayouts.h>

using ovixzentor::ICamera;

namespace {

enum StreamType : int { SubStream = 0, MainStream = 1 };

// Null for a code that the table does not hold; GetStreamTypes then refuses the layout.
const ScreenModelKit::ViewLayout* layoutOf(unsigned int code)
{
    for (const ScreenModelKit::ViewLayout& layout : ScreenModelKit::kViewLayouts) {
        if (unsigned(layout.code) == code)
            return &layout;
    }
    return nullptr;
}

} // namespace

// The main-stream limit is read once here, so a later change of the setting does not reach this
// object.
CMainViewViewCyclePlugin::CMainViewViewCyclePlugin(OvixGUIToolkit::CWidgetLayoutMgr* layoutMgr,
                                                   CMainViewGroupModel* groupModel, CMainViewModel* viewModel)
    : m_pLayoutMgr(layoutMgr), m_pGroupModel(groupModel), m_pViewModel(viewModel),
      m_maxMainStreamCount(CMainViewConfigMgr::Instance()->GetMaxViewNumberForAllMainStream())
{
}

int CMainViewViewCyclePlugin::streamTypeOf(int windowCount, int position, int columns, int rows) const
{
    // The sub-stream needs all the conditions at once. With a limit of 9, a single-cell window
    // among 9 or 16 gets it; a window of 2 by 2 cells, a maximised one, or one among 8 gets the
    // main stream.
    const bool maximized = m_pLayoutMgr && m_pLayoutMgr->Maximized(m_pLayoutMgr->GetWidget(position));
    return windowCount >= m_maxMainStreamCount && columns == 1 && rows == 1 && !maximized ? SubStream : MainStream;
}

bool CMainViewViewCyclePlugin::GetStreamTypes(std::vector<int>& streamTypes, unsigned int layout, std::string viewGuid)
{
    streamTypes.clear();
    // The custom layout must be in the table as well, although its splitType is not used further
    // down.
    const ScreenModelKit::ViewLayout* known = layoutOf(layout);
    if (!known || layout > ovixzentor::kCustomViewLayout || !m_pLayoutMgr)
        return false;

    if (layout != ovixzentor::kCustomViewLayout) {
        const int count = m_pLayoutMgr->GetWndCountByType(known->splitType);
        for (int position = 0; position < count; ++position) {
            const QSize span = m_pLayoutMgr->GetWidgetSpan(known->splitType, position);
            streamTypes.push_back(streamTypeOf(count, position, span.width(), span.height()));
        }
        return true;
    }

    ovixzentor::CustomSplitStruct split;
    // Here the saved cells of the view decide how many windows there are and how far each one
    // spans.
    findView(viewGuid, nullptr, &split);
    const int count = int(split.cells.size());
    for (int position = 0; position < count; ++position) {
        const ovixzentor::SplitCell& cell = split.cells[std::size_t(position)];
        streamTypes.push_back(streamTypeOf(count, position, cell.columnSpan, cell.rowSpan));
    }
    return true;
}

bool CMainViewViewCyclePlugin::GetCameras(std::vector<ICamera*>& cameras, std::string viewGuid)
{
    cameras.clear();
    std::vector<std::string> guids;
    findView(viewGuid, &guids, nullptr);
    // Each GUID gives exactly one entry, null included. Leaving out an unusable one would move the
    // later cameras a window forward: A, gone, C has to become A, null, C.
    for (const std::string& guid : guids) {
        ovixzentor::IElement* element =
            m_pGroupModel && !guid.empty() ? m_pGroupModel->FindElementByElementID(guid) : nullptr;
        auto* camera = element && element->getElementType() == ovixzentor::IElement::Camera
                           ? dynamic_cast<ICamera*>(element)
                           : nullptr;
        // The right is asked for by GUID, so a camera without one is turned away before the
        // question.
        if (camera
            && (camera->getGUID().empty()
                || !ScreenModelKit::CPermissionManager::Instance()->verityResPermission(
                    ScreenModelKit::Right::LiveView, camera->getGUID(), nullptr, ScreenModelKit::Refusal::Silent)))
            camera = nullptr;
        cameras.push_back(camera);
    }
    return true;
}

// Fills only the outputs whose pointers are given. When neither source knows the view, it returns
// false and touches neither.
bool CMainViewViewCyclePlugin::findView(const std::string& viewGuid, std::vector<std::string>* cameraGuids,
                                        ovixzentor::CustomSplitStruct* split) const
{
    // The guarded pointer turns null once the model is destroyed; the lookup then goes on to the
    // view manager.
    const QModelIndex item = m_pViewModel ? m_pViewModel->FindIndexByGUID(viewGuid) : QModelIndex();
    if (item.isValid()) {
        if (cameraGuids)
            CMainViewModel::GetViewCameraList(item, *cameraGuids);
        if (split)
            CMainViewModel::GetViewCustomSplit(item, *split);
        return true;
    }
    // The element views of a custom window cycle are not in the model.
    const ovixzentor::IViewManager* manager = WatchDeckPlugin::CPluginContext::Instance()->GetViewManager();
    const ovixzentor::OwnedView view =
        manager ? ovixzentor::ownView(manager->GetViewByGUID(viewGuid), *manager) : ovixzentor::OwnedView{};
    if (!view)
        return false;
    if (cameraGuids)
        view->GetCameraGUIDList(*cameraGuids);
    if (split)
        *split = view->GetCustomSplit();
    return true;
}
