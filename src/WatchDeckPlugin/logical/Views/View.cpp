#include "View.h"

#include "ViewRecords.h"

#include <Bedrock/GuidUtil.h>
#include <StoreHostModule/ViewStore.h>
#include <viewmodels/Views/ViewLayouts.h>

#include <algorithm>

namespace WatchDeckPlugin {

using ovixzentor::CustomSplitStruct;
using ovixzentor::ViewStruct;

CView::CView(ViewStruct record) : CEntity(record.guid), m_record(std::move(record)) {}

int CView::GetWindowCountByLayout(uint32_t layout)
{
    const ScreenModelKit::ViewLayout* row = ScreenModelKit::findViewLayout(static_cast<int>(layout));
    return row ? row->windowCount : 0;
}

bool CView::GetCameraGUIDList(std::vector<std::string>& cameraGuids) const
{
    if (IsDefaultView())
        cameraGuids.insert(cameraGuids.end(), windowCount(m_record), std::string());
    else
        cameraGuids = windowCameras(m_record);
    return true;
}

bool CView::ContainsCamera(const std::string& cameraGuid) const
{
    const std::vector<std::string>& cameras = m_record.cameraGuids;
    return IsAlive() && std::find(cameras.begin(), cameras.end(), cameraGuid) != cameras.end();
}

bool CView::ModifyName(const std::string& name)
{
    if (!isChangeable())
        return false;
    if (name == m_record.name)
        return true;

    ViewStruct changed = m_record;
    changed.name = name;
    return commit(changed, toStoreRequest(changed), ChangeType::NameChanged);
}

bool CView::ModifyLayout(uint32_t layout)
{
    if (!isChangeable())
        return false;
    if (layout == m_record.layout)
        return true;

    ViewStruct changed = m_record;
    changed.layout = layout;
    return commit(changed, toStoreRequest(changed), ChangeType::LayoutChanged, changed.customSplit);
}

bool CView::ModifyCameras(const std::vector<std::string>& cameraGuids)
{
    if (!isChangeable() || cameraGuids.size() != windowCount(m_record))
        return false;

    // The list never shrinks, and a position beyond its end counts as empty.
    const std::size_t positions = std::max(cameraGuids.size(), m_record.cameraGuids.size());
    std::vector<std::string> current = m_record.cameraGuids;
    current.resize(positions);
    ViewStruct changed = m_record;
    changed.cameraGuids = cameraGuids;
    changed.cameraGuids.resize(positions);
    return changed.cameraGuids == current || commit(changed, toStoreRequest(changed), ChangeType::CamerasChanged);
}

bool CView::ModifyCustomSplit(const CustomSplitStruct& split)
{
    if (!isChangeable() || !hasValidGridCount(split))
        return false;
    if (split == m_record.customSplit)
        return true;

    ViewStruct changed = m_record;
    changed.customSplit = split;
    changed.customSplit.splitGuid = settledSplitGuid(split);
    protocol::ViewParam request = toStoreRequest(changed);
    putSplit(request, changed.customSplit);
    return commit(changed, request, ChangeType::LayoutChanged, split);
}

void CView::RemoveCamera(const std::string& cameraGuid)
{
    if (cameraGuid.empty() || !ContainsCamera(cameraGuid))
        return;

    ViewStruct changed = m_record;
    // Every window that holds the camera is emptied: clearing only the first would keep it in the others for good.
    std::replace(changed.cameraGuids.begin(), changed.cameraGuids.end(), cameraGuid, std::string());
    commit(changed, toStoreRequest(changed), ChangeType::CamerasChanged);
}

bool CView::DetachObserver(ovixzentor::IViewObserver* observer)
{
    m_notifier.Remove(observer);
    return true;
}

std::string CView::settledSplitGuid(const CustomSplitStruct& split) const
{
    if (!m_record.customSplit.splitGuid.empty())
        return m_record.customSplit.splitGuid;
    return split.gridCount > 0 ? Bedrock::GuidUtil::CreateGuid() : split.splitGuid;
}

bool CView::commit(const ViewStruct& changed, const protocol::ViewParam& request, ChangeType type,
                   const CustomSplitStruct& announcedSplit)
{
    if (!StoreHostModule::ModifyViewToDB(request, GetGUID()))
        return false;

    m_record = changed;
    m_notifier.NotifyObservers({GetGUID(), type, changed.name, changed.layout, windowCameras(changed), announcedSplit});
    return true;
}

} // namespace WatchDeckPlugin
