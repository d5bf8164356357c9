/*
 * Adds row buttons, look-ups and the creation of views to the tree of views that the base class
 * keeps. data() asks the button table first, then the extras of the resource panel, and leaves to
 * the base class what neither answers. Creating a view is a round trip: the manager returns a
 * GUID, awaitItem() waits on a Creation object, and the arrival of the item's row or the deletion
 * of the view destroys that object, which ends the wait. The look-ups by name, number and split
 * type share GetViewListIndex(), which goes one level below the headings and view groups.
 */
#include "MainViewModel.h"

#include "Views/ViewItems.h"
#include "Views/ViewSubscription.h"

#include <OvixGUIToolkit/dialogs/WaitWatcher.h>
#include <ScreenModelKit/LogicIcon.h>

#include <QCursor>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <future>

using namespace ScreenModelKit;

namespace {

using ModelType = CMainViewModel::ModelType;

constexpr int kMaxViewNameLength = 64;

constexpr char kAdd[] = ":/OvixZentor/Tree/Images/MainView/Add.svg";
constexpr char kInstantPlayback[] = ":/OvixZentor/Icon/Images/Public/Icon/InstanReplaywithBg_nor.svg";
constexpr char kEdit[] = ":/OvixZentor/Icon/Images/Public/Icon/EditwithBg.svg";
constexpr char kDelete[] = ":/OvixZentor/Icon/Images/Public/Icon/DeletewithBg.svg";
constexpr char kCycle[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/Cycle_nor.svg";
constexpr char kCycleWithBackground[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/CyclewithBg_nor.svg";
constexpr char kReplace[] = ":/OvixZentor/MainView/Images/MainView/replaceWithBg.svg";

// Either pointer may be null. buttonData() then has no answer for that role, and data() asks the
// base class.
struct Button {
    const char* pixmap;
    const char* toolTip;
};

// Buttons left out of a row's braces are filled with null pointers, so an entry may name fewer
// than three.
struct ButtonRow {
    ModelType modelType;
    NodeType::Type nodeType;
    Button buttons[3];
};

constexpr Button kPlaybackButton{kInstantPlayback, QT_TR_NOOP("ClickToStartTheInstantPlaybackOfTheView")};

// Model type and node type together choose an entry, and the position in it is the button's
// number. A CustomViewNode so has three buttons in the resource panel but only the replace button
// in the cycle editor. CycleTree has no entry. QT_TR_NOOP leaves the keys untranslated here;
// buttonData() translates them on each request.
constexpr ButtonRow kButtonRows[] = {
    {ModelType::ResourcePanel, NodeType::DefaultViewNode, {kPlaybackButton, {kCycle, nullptr}}},
    {ModelType::ResourcePanel,
     NodeType::CustomViewGroupNode,
     {{kAdd, QT_TR_NOOP("AddView")}, {nullptr, QT_TR_NOOP("ClickToStartCycleAllCustomViews")}}},
    {ModelType::ResourcePanel,
     NodeType::CustomViewNode,
     {kPlaybackButton, {kEdit, QT_TR_NOOP("ModifyViewName")}, {kDelete, QT_TR_NOOP("DeleteView")}}},
    {ModelType::CycleEditor,
     NodeType::CustomViewNode,
     {{kReplace, QT_TR_NOOP("Ovix-Zentor_Client.2e172a2b5da64961a58bd8bf874700ae.name")}}},
    {ModelType::CustomCycleList,
     NodeType::CustomCycleNode,
     {{kCycleWithBackground, QT_TR_NOOP("Ovix-Zentor_Client.9eefd01d7d8145368b6e967c3d48c719.msg")},
      {kEdit, QT_TR_NOOP("ModifyTheName")},
      {kDelete, QT_TR_NOOP("Ovix-Zentor_Client.40f71c8a747043e18641f210e578699e.msg")}}},
};

StruViewModelParam customViewsOnly()
{
    StruViewModelParam options;
    options.bShowCustomViewGroup = true;
    options.bShowCustomViews = true;
    return options;
}

// The kinds of row whose children GetViewListIndex() collects. A new kind of heading has to be
// added here, or the name checks, the numbering and the search by split type miss the views below
// it.
bool holdsViews(const QModelIndex& item)
{
    const NodeType::Type type = nodeTypeOf(item);
    return type == NodeType::CustomViewGroupNode || type == NodeType::DefaultViewGroupNode
           || type == NodeType::ViewGroupNode;
}

// Gives an invalid index when nothing matches, which the look-ups hand on as their own "not
// found".
template <class Predicate> QModelIndex firstOf(const QModelIndexList& items, Predicate matches)
{
    const auto found = std::find_if(items.begin(), items.end(), matches);
    return found == items.end() ? QModelIndex() : *found;
}

} // namespace

// A view whose item is awaited. The wait lasts as long as this does.
struct CMainViewModel::Creation {
    // Dereferences the manager, which must not be null; AddView() and AddCustomView() check that
    // before they call awaitItem().
    Creation(std::string guid, CMainViewModel& model)
        : viewGuid(std::move(guid)), subscription(*model.viewManager(), &model, &CMainViewModel::onEventDuringCreation)
    {
    }
    // Destruction is the one way to end a wait, whether the item arrived, the view was deleted,
    // another creation took this one's place or the model itself goes away.
    ~Creation() { ended.set_value(); }

    const std::string viewGuid;
    const CViewManagerSubscription subscription;
    std::promise<void> ended;
};

CMainViewModel::CMainViewModel(ovixzentor::IViewManager* manager, QObject* parent)
    : CMainViewModel(customViewsOnly(), manager, parent)
{
}

CMainViewModel::CMainViewModel(const StruViewModelParam& options, ovixzentor::IViewManager* manager, QObject* parent)
    : CViewManagerModel(options, manager, parent)
{
    // Both signals also carry the last row of the range. Qt drops trailing arguments that a slot
    // does not take.
    connect(this, &CMainViewModel::rowsAboutToBeRemoved, this, &CMainViewModel::OnRowsAboutToBeRemoved);
    connect(this, &CMainViewModel::rowsInserted, this, &CMainViewModel::OnCreateWait);
}

// Defined here because the unique_ptr needs the complete Creation to destroy it, and the header
// only declares that type.
CMainViewModel::~CMainViewModel() = default;

QVariant CMainViewModel::data(const QModelIndex& index, int role) const
{
    // An invalid QVariant means "no answer here" and passes the question on. Whatever is valid
    // hides the base class's value for that role.
    QVariant own = buttonData(index, role);
    if (!own.isValid() && m_modelType == ModelType::ResourcePanel)
        own = resourcePanelData(index, role);
    return own.isValid() ? own : CViewManagerModel::data(index, role);
}

bool CMainViewModel::AddView(int splitType, const QString& name, const std::vector<std::string>& cameraGuids,
                             QWidget* waitParent)
{
    const int layout = SplitTypeToViewLayout(splitType);
    // Without a manager nothing is created and the result is false. An empty GUID from the manager
    // fails too, in awaitItem().
    return viewManager()
           && awaitItem(viewManager()->CreateView(name.toStdString(), layout, cameraGuids, false, {}), waitParent);
}

bool CMainViewModel::AddCustomView(int splitType, const ovixzentor::CustomSplitStruct& split, const QString& name,
                                   const std::vector<std::string>& cameraGuids, QWidget* waitParent)
{
    const int layout = SplitTypeToViewLayout(splitType);
    return viewManager()
           && awaitItem(viewManager()->CreateCustomView(name.toStdString(), layout, cameraGuids, split, false, {}),
                        waitParent);
}

bool CMainViewModel::ModifyViewCameras(const QModelIndex& index, const std::vector<std::string>& cameraGuids)
{
    // The manager's view goes first, so a refused change leaves the item as it was.
    ovixzentor::IView* view = GetView(index);
    if (!view || !view->ModifyCameras(cameraGuids))
        return false;

    // The page compares the item with its windows before the notification arrives.
    setData(index, toCameraList(cameraGuids), ItemRole::ViewCameraListRole);
    return true;
}

bool CMainViewModel::SetEditing(const QModelIndex& index, bool editing)
{
    // A row without a stored name is no view and cannot be marked.
    const QVariant name = index.data(ItemRole::ViewNameRole);
    if (!name.isValid())
        return false;

    // The text is always built from the stored name, not from the text shown, so marking a view
    // twice does not add the mark twice, and taking it off restores the plain name.
    setData(index, editing ? CViewNickNameItem::EditingText(name.toString()) : name, Qt::DisplayRole);
    setData(index, editing, ItemRole::ViewEditingRole);
    return true;
}

QModelIndex CMainViewModel::FindIndexByGUID(const std::string& viewGuid, const QModelIndex& parent) const
{
    const QVariant wanted = QString::fromStdString(viewGuid);
    return findBelow(parent, [&](const QModelIndex& item) {
        // Headings and other rows without a GUID give an invalid variant and are passed over.
        const QVariant guid = item.data(ItemRole::ViewGUIDRole);
        return guid.isValid() && guid == wanted;
    });
}

QModelIndex CMainViewModel::FindChildOfType105(const QModelIndex& parent) const
{
    return findBelow(parent, [](const QModelIndex& item) { return nodeTypeOf(item) == NodeType::NewViewNode; });
}

QModelIndex CMainViewModel::GetCustomViewRootIndex() const
{
    return firstOf(childrenOf({}),
                   [](const QModelIndex& item) { return nodeTypeOf(item) == NodeType::CustomViewGroupNode; });
}

QModelIndex CMainViewModel::FindItemOfType107(const QString& groupGuid) const
{
    // The heading of the custom views is a different node type from a view group, so the search
    // below could not find it.
    if (groupGuid.isEmpty())
        return GetCustomViewRootIndex();
    return firstOf(childrenOf({}), [&](const QModelIndex& item) {
        return nodeTypeOf(item) == NodeType::ViewGroupNode && item.data(ItemRole::ViewGroupGUIDRole) == groupGuid;
    });
}

QModelIndexList CMainViewModel::GetViewListIndex(const QModelIndex& parent) const
{
    QModelIndexList views;
    // A valid parent that holds no views gives an empty list. Nothing is filtered below a holder,
    // so the result can contain rows that are not views, and a view with rows under two holders is
    // in it twice.
    for (const QModelIndex& list : parent.isValid() ? QModelIndexList{parent} : childrenOf({})) {
        if (holdsViews(list))
            views += childrenOf(list);
    }
    return views;
}

QModelIndex CMainViewModel::GetDefaultViewIndexBySplitType(int splitType) const
{
    // The node type is checked too, because a custom view can have the same split type.
    return firstOf(GetViewListIndex(), [&](const QModelIndex& item) {
        return nodeTypeOf(item) == NodeType::DefaultViewNode && GetViewType(item) == splitType;
    });
}

bool CMainViewModel::CheckViewNameExists(const QString& name, int minimumCount) const
{
    // With the texts "A", "B" and "A", the name "A" is found for a minimum of 1 or 2 but not for
    // 3. A caller whose own row already shows the name therefore asks for 2 to learn whether
    // another row has it as well.
    const QModelIndexList views = GetViewListIndex();
    return std::count_if(views.begin(), views.end(), [&](const QModelIndex& item) { return item.data() == name; })
           >= minimumCount;
}

QModelIndex CMainViewModel::FindViewIndexByName(const QString& name) const
{
    // An empty name would otherwise match a row that has no name.
    if (name.isEmpty())
        return {};
    return firstOf(GetViewListIndex(), [&](const QModelIndex& item) { return GetViewName(item) == name; });
}

int CMainViewModel::GetNextNewViewNumber() const
{
    const QString prefix = tr("NewView");
    QSet<int> taken;
    for (const QModelIndex& item : GetViewListIndex()) {
        const QString name = GetViewName(item);
        // Only what follows the prefix is read as a number, and text that is none gives 0, which
        // never blocks a number because counting starts at 1. "NewView1", "NewView3" and
        // "NewViewX" give the set 1, 3 and 0, so the next number is 2.
        if (const int start = name.indexOf(prefix); start >= 0)
            taken.insert(name.midRef(start + prefix.size()).toInt());
    }

    int number = 1;
    while (taken.contains(number))
        ++number;
    return number;
}

int CMainViewModel::GetCustomViewPosition(const QModelIndex& index) const
{
    // Comparing GUIDs instead of indexes lets a row inside a view group find its view's place
    // under the custom heading. Of three custom views the second gives 1, and an unknown one gives
    // 3, the end of the list.
    const std::string guid = GetViewGUID(index);
    const QModelIndexList views = GetViewListIndex(GetCustomViewRootIndex());
    return static_cast<int>(
        std::find_if(views.begin(), views.end(), [&](const QModelIndex& item) { return GetViewGUID(item) == guid; })
        - views.begin());
}

NodeType::Type CMainViewModel::GetNodeType(const QModelIndex& index)
{
    return nodeTypeOf(index);
}

QVariant CMainViewModel::resourcePanelData(const QModelIndex& index, int role) const
{
    // The callers below test the role first, so the node type is not looked up for roles that play
    // no part here.
    const auto isOneOf = [&](auto... types) { return ((nodeTypeOf(index) == types) || ...); };

    if (role == Qt::ToolTipRole && isOneOf(NodeType::DefaultViewNode, NodeType::CustomViewNode)) {
        return QStringLiteral("%1: %2\n%3")
            .arg(tr("ViewName"), GetViewName(index), tr("Ovix-Zentor_Client.dc648865051c42e3b9390d403fc2077f.msg"));
    }
    if (role == OvixGUIToolkit::ItemCursorRole
        && isOneOf(NodeType::DefaultViewNode, NodeType::CustomViewNode, NodeType::NewViewNode))
        return QCursor(Qt::PointingHandCursor);
    if (role == Qt::EditRole && isOneOf(NodeType::CustomViewNode))
        return GetViewName(index); // the suffix of a modified view is no part of its name
    if (role == OvixGUIToolkit::EditorKindRole && isOneOf(NodeType::CustomViewNode))
        return OvixGUIToolkit::NameEditor;
    if (role == OvixGUIToolkit::EditorMaxLengthRole && isOneOf(NodeType::CustomViewNode))
        return kMaxViewNameLength;
    return {};
}

QVariant CMainViewModel::buttonData(const QModelIndex& index, int role) const
{
    using namespace OvixGUIToolkit;
    // The range tests and the subtraction below rely on the three icon roles being consecutive,
    // and likewise the three tooltip roles.
    const bool wantsPixmap = role >= ItemButton1IconRole && role <= ItemButton3IconRole;
    const bool wantsToolTip = role >= ItemButton1ToolTipRole && role <= ItemButton3ToolTipRole;
    if (!wantsPixmap && !wantsToolTip)
        return {};

    const NodeType::Type nodeType = nodeTypeOf(index);
    for (const ButtonRow& row : kButtonRows) {
        if (row.modelType != m_modelType || row.nodeType != nodeType)
            continue;
        // The distance from the first role of its kind is the place in the array:
        // ItemButton2ToolTipRole gives 1, the second button.
        const Button& button = row.buttons[role - (wantsPixmap ? ItemButton1IconRole : ItemButton1ToolTipRole)];
        if (wantsPixmap && button.pixmap)
            return CLogicIcon::GetPixmap(button.pixmap);
        if (wantsToolTip && button.toolTip)
            return tr(button.toolTip);
    }
    return {};
}

QModelIndexList CMainViewModel::childrenOf(const QModelIndex& parent) const
{
    QModelIndexList items;
    for (int row = 0; row < rowCount(parent); ++row)
        items.append(index(row, 0, parent));
    return items;
}

bool CMainViewModel::awaitItem(const std::string& viewGuid, QWidget* waitParent)
{
    if (viewGuid.empty())
        return false;

    // Has to be in place before the wait starts, since OnCreateWait() and onEventDuringCreation()
    // do nothing without it. An earlier creation that is still pending is destroyed by the
    // assignment, which ends its wait.
    m_pCreation = std::make_unique<Creation>(viewGuid, *this);
    // The model can be deleted during the wait. Its members must not be touched afterwards unless
    // this pointer is still set.
    const QPointer<CMainViewModel> alive(this);
    // The closure owns a share of the future's state and does not refer to m_pCreation, which is
    // gone by the time the wait ends. A shared_future also keeps the closure copyable.
    const auto WaitForCreatedView = [ended = m_pCreation->ended.get_future().share()] { ended.wait(); };
    OvixGUIToolkit::CWaitWatcher::Instance()->Wait(WaitForCreatedView, waitParent, tr("Processing"));
    // The end of the wait does not tell success from failure, so the tree is searched: a view
    // deleted meanwhile has no item.
    return alive && FindIndexByGUID(viewGuid).isValid();
}

// A view that is deleted this early never gets an item.
void CMainViewModel::onEventDuringCreation(const CViewManagerEvent& event)
{
    // The subscription reports the changes of all views, so the GUID has to match. The pointer is
    // tested first because the item's arrival may already have cleared it.
    if (m_pCreation && event.change == CViewManagerEvent::Change::ViewDeleted
        && event.viewGuid == m_pCreation->viewGuid)
        m_pCreation.reset();
}

void CMainViewModel::OnCreateWait(const QModelIndex& miParent, int iStart)
{
    // Runs for every insertion in the tree. Comparing the GUID keeps an unrelated row from ending
    // the wait early.
    if (m_pCreation && GetViewGUID(index(iStart, 0, miParent)) == m_pCreation->viewGuid)
        m_pCreation.reset();
}

void CMainViewModel::OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart)
{
    const QModelIndex item = index(iStart, 0, miParent);
    if (nodeTypeOf(item) == NodeType::CustomViewNode)
        emit SignalCustomViewRemoved(item);
}
