/*
 * Builds the cycle tab's tree out of nested combination models. CCyleModel joins three branches,
 * each of which puts up a heading and adds views models, camera-group models or further
 * combination models. The data() overrides read an item's kind from ViewNodeTypeRole, answer the
 * button roles for certain kinds and pass other requests to the base class. The group and view
 * managers are handed down through the constructors; the view manager is a plain pointer that
 * nothing here deletes.
 */
#include "CycleModels.h"

#include <OvixGUIToolkit/model/ItemDataRole.h>
#include <ScreenModelKit/ItemRoles.h>
#include <ScreenModelKit/LogicIcon.h>
#include <viewmodels/MainViewGroupModel.h>
#include <viewmodels/MainViewModel.h>

namespace WatchDeckPlugin {
namespace {

using namespace OvixGUIToolkit;
using ScreenModelKit::StruViewModelParam;
using ScreenModelKit::NodeType::Type;
namespace NodeType = ScreenModelKit::NodeType;

constexpr char kCycleIcon[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/Cycle_nor.svg";
constexpr char kCycleWithBackground[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/CyclewithBg_nor.svg";
constexpr char kAddIcon[] = ":/OvixZentor/Tree/Images/MainView/Add.svg";
constexpr char kClearIcon[] = ":/OvixZentor/Tree/Images/MainView/Clear.svg";

// An invalid kind leaves the role unset, as for the single-screen heading, so that kindOf finds
// nothing there. The item is made non-editable, yet CCyleModel::flags adds the editable flag again
// for the whole tree.
QStandardItem* appendHeading(CCombination_Model& model, const QString& text, const QVariant& kind, bool toolkitItem)
{
    QStandardItem* heading = toolkitItem ? new CStandardItem(text) : new QStandardItem(text);
    heading->setEditable(false);
    if (kind.isValid())
        heading->setData(kind, ScreenModelKit::ItemRole::ViewNodeTypeRole);
    model.GetRootModel()->appendRow(heading);
    return heading;
}

// The kind of the item, when the composite model knows one.
std::optional<Type> kindOf(const QModelIndex& index)
{
    const QVariant kind = index.data(ScreenModelKit::ItemRole::ViewNodeTypeRole);
    if (!kind.isValid())
        return std::nullopt;
    return static_cast<Type>(kind.toInt());
}

QPixmap pixmap(const char* path)
{
    return ScreenModelKit::CLogicIcon::GetPixmap(path);
}

// The start button of the headings that cycle all cameras or all custom views.
QPixmap GetCycleIconPixmap()
{
    return pixmap(kCycleIcon);
}

} // namespace

CAllAreasModel::CAllAreasModel(std::shared_ptr<ovixzentor::IGroupManager> groupManager, QObject* parent)
    : CCombination_Model(parent), m_pGroupManager(std::move(groupManager)), m_pGroupModel(nullptr)
{
    SetColumnCount(1);
    QStandardItem* heading = appendHeading(*this, tr("CycleAllCameras"), NodeType::AllAreasCycleNode, false);
    heading->setData(true, HeadingItemRole);
    // The cameras stay listed below their groups, so that a group's own cycle and the search find them.
    m_pGroupModel = new CMainViewGroupModel(m_pGroupManager, this, true, false);
    m_pGroupModel->SetModelType(CMainViewGroupModel::ModelType::CycleTree);
    AddModel(m_pGroupModel);
}

QVariant CAllAreasModel::data(const QModelIndex& index, int role) const
{
    // The kind role must go straight to the base class: kindOf asks this same method for it and
    // would otherwise recurse without end. An item without a kind compares unequal to the
    // heading's and also takes the base path.
    if (role == ScreenModelKit::ItemRole::ViewNodeTypeRole || kindOf(index) != NodeType::AllAreasCycleNode)
        return CCombination_Model::data(index, role);
    if (role == ItemButton1IconRole)
        return GetCycleIconPixmap();
    if (role == ItemButton1ToolTipRole)
        return tr("ClickToStartCycleAllCameras");
    return CCombination_Model::data(index, role);
}

CAllViewsModel::CAllViewsModel(ovixzentor::IViewManager* viewManager, QObject* parent)
    : CCombination_Model(parent), m_pViewManager(viewManager), m_pViewModel(nullptr)
{
    SetColumnCount(1);
    StruViewModelParam options;
    options.bShowCustomViewGroup = true;
    options.bShowCustomViews = true;
    options.bShowViewGroups = true;
    options.bShowViewGroupViews = true;
    m_pViewModel = new CMainViewModel(options, m_pViewManager, this);
    m_pViewModel->SetModelType(CMainViewModel::ModelType::CycleTree);
    AddModel(m_pViewModel);
}

QVariant CAllViewsModel::data(const QModelIndex& index, int role) const
{
    // Comes before kindOf, which reads this role through this very method.
    if (role == ScreenModelKit::ItemRole::ViewNodeTypeRole)
        return CCombination_Model::data(index, role);
    const std::optional<Type> kind = kindOf(index);
    if (kind == NodeType::CustomViewGroupNode) {
        // This heading comes from the views model and not from appendHeading, so its heading mark
        // is answered on request instead of being stored in an item.
        if (role == HeadingItemRole)
            return true;
        if (role == ItemButton1IconRole)
            return GetCycleIconPixmap();
        if (role == ItemButton1ToolTipRole)
            return tr("ClickToStartCycleAllCustomViews");
    } else if (kind == NodeType::ViewGroupNode) {
        // A view group starts and goes, but is not changed from here: no second button.
        switch (role) {
        case ItemButton1IconRole:
            return pixmap(kCycleWithBackground);
        // Returning an empty value ends the request here; a break would let the base class's
        // answer through.
        case ItemButton2IconRole:
        case ItemButton2ToolTipRole:
            return {};
        case ItemButton3IconRole:
            return pixmap(kClearIcon);
        case ItemButton1ToolTipRole:
            return tr("ClickToStartCycleAllCustomViews");
        case ItemButton3ToolTipRole:
            return tr("DeleteViewGroup");
        default:
            break;
        }
    }
    return CCombination_Model::data(index, role);
}

CMultiWndCycleModel::CMultiWndCycleModel(ovixzentor::IViewManager* viewManager,
                                         std::shared_ptr<ovixzentor::IGroupManager> groupManager, QObject* parent)
    : CCombination_Model(parent), m_pGroupManager(std::move(groupManager)), m_pViewManager(viewManager),
      m_pAllViewsModel(nullptr), m_pAllAreasModel(nullptr)
{
    SetColumnCount(1);
    // Has a kind but no HeadingItemRole, unlike the headings for all cameras and for custom
    // cycles.
    appendHeading(*this, tr("Multi-screenAuto-switch"), NodeType::MultiWndCycleNode, true);
    m_pAllAreasModel = new CAllAreasModel(m_pGroupManager, this);
    m_pAllViewsModel = new CAllViewsModel(m_pViewManager, this);
    // CCyleModel::kViewRowOffset counts on the cameras being added before the views: the
    // all-cameras heading takes row 0, and row 0 of the views model shows as row 1.
    AddModel(m_pAllAreasModel);
    AddModel(m_pAllViewsModel);
}

CCustomWndCycleModel::CCustomWndCycleModel(ovixzentor::IViewManager* viewManager,
                                           std::shared_ptr<ovixzentor::IGroupManager> groupManager, QObject* parent)
    : CCombination_Model(parent), m_pGroupManager(std::move(groupManager)), m_pViewManager(viewManager),
      m_pViewModel(nullptr)
{
    SetColumnCount(1);
    QStandardItem* heading =
        appendHeading(*this, tr("Ovix-Zentor_Client.NewCustomCycle.name"), NodeType::CustomWndCycleNode, true);
    heading->setData(true, HeadingItemRole);
    StruViewModelParam options;
    options.bShowCustomCycles = true;
    m_pViewModel = new CMainViewModel(options, m_pViewManager, this);
    m_pViewModel->SetModelType(CMainViewModel::ModelType::CustomCycleList);
    AddModel(m_pViewModel);
}

QVariant CCustomWndCycleModel::data(const QModelIndex& index, int role) const
{
    // The kind role bypasses kindOf here too, against endless recursion. This override gives the
    // add button to the heading alone; the cycles below it get the base class's answers.
    if (role == ScreenModelKit::ItemRole::ViewNodeTypeRole || kindOf(index) != NodeType::CustomWndCycleNode)
        return CCombination_Model::data(index, role);
    if (role == ItemButton1IconRole)
        return pixmap(kAddIcon);
    if (role == ItemButton1ToolTipRole)
        return tr("Add");
    return CCombination_Model::data(index, role);
}

CSingleWndModel::CSingleWndModel(std::shared_ptr<ovixzentor::IGroupManager> groupManager, QObject* parent)
    : CCombination_Model(parent), m_pGroupManager(std::move(groupManager)), m_pGroupModel(nullptr)
{
    SetColumnCount(1);
    appendHeading(*this, tr("Single-screenAuto-switch"), {}, false);
    // A second group model over the same manager, separate from the one below the all-cameras
    // heading, so a camera can have an item in both branches.
    m_pGroupModel = new CMainViewGroupModel(m_pGroupManager, this, true, false);
    m_pGroupModel->SetModelType(CMainViewGroupModel::ModelType::CycleTree);
    AddModel(m_pGroupModel);
}

CCyleModel::CCyleModel(ovixzentor::IViewManager* viewManager, std::shared_ptr<ovixzentor::IGroupManager> groupManager,
                       QObject* parent)
    : CCombination_Model(parent), m_pGroupManager(std::move(groupManager)), m_pViewManager(viewManager),
      m_pMultiWndCycleModel(nullptr), m_pSingleWndModel(nullptr), m_pCustomWndCycleModel(nullptr)
{
    SetColumnCount(1);
    m_pSingleWndModel = new CSingleWndModel(m_pGroupManager, this);
    m_pMultiWndCycleModel = new CMultiWndCycleModel(m_pViewManager, m_pGroupManager, this);
    m_pCustomWndCycleModel = new CCustomWndCycleModel(m_pViewManager, m_pGroupManager, this);
    AddModel(m_pCustomWndCycleModel);
    AddModel(m_pMultiWndCycleModel);
    AddModel(m_pSingleWndModel);
}

CCyleModel::~CCyleModel()
{
    // Runs before the base destructors, in which Qt deletes the child objects still left; the
    // three branches have this model as their parent.
    DeleteAllModels();
}

Qt::ItemFlags CCyleModel::flags(const QModelIndex& index) const
{
    // Added to whatever the base class reports, for headings too, so the flag does not tell which
    // items may be renamed; whoever opens an editor has to choose.
    return CCombination_Model::flags(index) | Qt::ItemIsEditable;
}

// With cycles named A, B and A, the name A counts 2: a limit of 1 or 2 gives true, 3 gives false.
// A limit of 1 suits a name not yet in the tree, 2 one that a listed cycle already shows. A limit
// of 0 is true for every name.
bool CCyleModel::CheckCustomCycleNameExists(const QString& name, int limit) const
{
    // Through the base interface the calls below can leave out the parent, whose default argument
    // QAbstractItemModel declares.
    const QAbstractItemModel& branch = *m_pCustomWndCycleModel;
    int count = 0;
    for (int top = 0; top < branch.rowCount(); ++top) {
        const QModelIndex heading = branch.index(top, 0);
        if (kindOf(heading) != NodeType::CustomWndCycleNode)
            continue;
        // The cycles are the heading's children, so the heading's own text is not compared.
        for (int row = 0; row < branch.rowCount(heading); ++row)
            if (branch.index(row, 0, heading).data(Qt::DisplayRole).toString() == name)
                ++count;
    }
    return count >= limit;
}

QModelIndex CCyleModel::FindCameraIndex(const std::string& cameraId) const
{
    // Searches only the multi-window branch; the same camera's item in the single-window branch is
    // not returned.
    const CMainViewGroupModel* cameras = m_pMultiWndCycleModel->GetAllAreasModel()->GetGroupModel();
    if (!cameras)
        return {};
    const QModelIndex found = cameras->GetElementIndexByElementID(cameraId);
    // The index found belongs to the camera-group model and has to be mapped before it can be used
    // with this model. A camera that is not found gives an invalid index without any mapping.
    return found.isValid() ? MapFromSource(found) : QModelIndex();
}

} // namespace WatchDeckPlugin
