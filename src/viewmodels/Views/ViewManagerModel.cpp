#include "ViewManagerModel.h"

#include "GroupListModels.h"
#include "ViewModelDataManager.h"

namespace ScreenModelKit {

using ovixzentor::IView;

CViewManagerModel::CViewManagerModel(const StruViewModelParam& options, ovixzentor::IViewManager* manager,
                                     QObject* parent)
    : CCombination_Model(parent), m_options(options), m_pViewManager(manager)
{
    SetColumnCount(1);
    if (options.bShowViewRoot)
        GetRootModel()->appendRow(makeFixedItem(tr("View"), NodeType::ViewsRootNode, GetCustomViewIcon()));
    Init();
    CViewModelDataManager::Instance()->AddModel(this);
}

CViewManagerModel::~CViewManagerModel()
{
    CViewModelDataManager::Instance()->RemoveModel(this);
}

template <class Branch> Branch* CViewManagerModel::addBranch()
{
    auto* branch = new Branch(m_options, m_pViewManager, this);
    connect(branch, &Branch::SignalViewEvent, this, &CViewManagerModel::SignalViewEvent);
    AddModel(branch);
    return branch;
}

template <class GroupList> void CViewManagerModel::addGroupList()
{
    connect(addBranch<GroupList>(), &GroupList::SignalViewManagerEvent, this,
            &CViewManagerModel::SignalViewManagerEvent);
}

void CViewManagerModel::Init()
{
    if (std::exchange(m_initialised, true))
        return;

    if (m_options.bShowCustomViewGroup || m_options.bShowCustomViews)
        addBranch<CCustomViewGroupModel>();
    if (m_options.bShowDefaultViewGroup || m_options.bShowDefaultViews)
        addBranch<CDefaultViewGroupModel>();
    if (m_options.bShowViewGroups || m_options.bShowViewGroupViews)
        addGroupList<CCustomViewGroupListModel>();
    if (m_options.bShowCustomCycles)
        addGroupList<CCustomCycleGroupListModel>();
}

void CViewManagerModel::Uninit()
{
    DeleteAllModels();
    m_initialised = false;
}

std::string CViewManagerModel::GetViewGUID(const QModelIndex& index)
{
    return index.data(ItemRole::ViewGUIDRole).toString().toStdString();
}

QString CViewManagerModel::GetViewName(const QModelIndex& index)
{
    if (!index.data(ItemRole::ViewGUIDRole).isValid())
        return {};
    const QVariant name = index.data(ItemRole::ViewNameRole);
    return (name.isValid() ? name : index.data()).toString();
}

OvixGUIToolkit::SplitTypeData::SplitType CViewManagerModel::GetViewType(const QModelIndex& index)
{
    return static_cast<OvixGUIToolkit::SplitTypeData::SplitType>(index.data(ItemRole::ViewSplitTypeRole).toInt());
}

bool CViewManagerModel::GetViewCameraList(const QModelIndex& index, std::vector<std::string>& cameraGuids)
{
    const QVariant cameras = index.data(ItemRole::ViewCameraListRole);
    cameraGuids.clear();
    for (const QString& guid : cameras.toStringList())
        cameraGuids.push_back(guid.toStdString());
    return cameras.isValid();
}

bool CViewManagerModel::GetViewCustomSplit(const QModelIndex& index, ovixzentor::CustomSplitStruct& split)
{
    const QVariant stored = index.data(ItemRole::ViewCustomSplitRole);
    split = stored.value<ovixzentor::CustomSplitStruct>();
    return stored.isValid();
}

IView* CViewManagerModel::GetViewByGUID(const std::string& viewGuid) const
{
    const auto* branch = qobject_cast<const CAbstractViewGroupModel*>(MapToSource(FindIndexByGUID(viewGuid)).model());
    return branch ? branch->GetViewByGUID(viewGuid) : nullptr;
}

QModelIndex CViewManagerModel::FindIndexByGUID(const std::string& viewGuid) const
{
    for (const QAbstractItemModel* model : GetAllModels()) {
        const auto* branch = qobject_cast<const CAbstractViewGroupModel*>(model);
        const QModelIndex found = branch ? branch->FindIndexByGUID(viewGuid) : QModelIndex();
        if (found.isValid())
            return MapFromSource(found);
    }
    return {};
}

QModelIndex CViewManagerModel::FindViewItemByText(const QString& text, const QModelIndex& parent) const
{
    return findBelow(parent, [&](const QModelIndex& item) {
        const NodeType::Type type = nodeTypeOf(item);
        return (type == NodeType::DefaultViewNode || type == NodeType::CustomViewNode) && item.data() == text;
    });
}

bool CViewManagerModel::ModifyViewName(const std::string& viewGuid, const QString& name)
{
    IView* view = GetViewByGUID(viewGuid);
    return view && view->ModifyName(name.toStdString());
}

bool CViewManagerModel::ModifyViewLayout(const QModelIndex& index, int splitType)
{
    IView* view = GetView(index);
    return view && view->ModifyLayout(SplitTypeToViewLayout(splitType));
}

bool CViewManagerModel::ModifyViewCustomSplit(const QModelIndex& index, const ovixzentor::CustomSplitStruct& split)
{
    IView* view = GetView(index);
    return view && view->ModifyCustomSplit(split);
}

bool CViewManagerModel::DeleteView(const std::string& viewGuid)
{
    return m_pViewManager && m_pViewManager->DeleteView(viewGuid);
}

QModelIndex CViewManagerModel::findBelow(const QModelIndex& parent,
                                         const std::function<bool(const QModelIndex&)>& matches) const
{
    for (int row = 0; row < rowCount(parent); ++row) {
        const QModelIndex item = index(row, 0, parent);
        const QModelIndex found = matches(item) ? item : findBelow(item, matches);
        if (found.isValid())
            return found;
    }
    return {};
}

} // namespace ScreenModelKit
