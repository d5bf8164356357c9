/*
 * Turns button clicks in the cycle tree into signals by looking up the row's kind and the button
 * in a table, and marks the view that a running cycle shows. A click is passed on only after the
 * table's minimum number of children is met; otherwise a warning appears. Views exist both in this
 * tree and in a separate views model with shifted rows, so indexes are translated in both
 * directions: from tree to views model for a click, and back again for the marking.
 */
#include "MainViewCycleTree.h"

#include "CycleModels.h"

#include <OvixGUIToolkit/dialogs/WarningDlg.h>
#include <OvixGUIToolkit/views/TreeViewWithRightPixmapDelegate.h>
#include <ScreenModelKit/ItemRoles.h>
#include <ScreenModelKit/LogicIcon.h>
#include <viewmodels/MainViewModel.h>

#include <QHeaderView>

namespace WatchDeckPlugin {
namespace {

using namespace OvixGUIToolkit;
namespace NodeType = ScreenModelKit::NodeType;

// How many direct children a row needs before its click is passed on.
enum class Check { None, OneChild, TwoChildren };

using TreeSignal = void (CMainViewCycleTree::*)(const QModelIndex&);

// One rule of the click table: which button on which kind of row emits which signal, and under
// what condition.
struct ClickRow {
    NodeType::Type type;
    CItemDataRole button;
    Check check;
    TreeSignal signal;
    // The start of a view cycle names its item in the views model, not in the tree.
    bool viewsModelIndex = false;
};

// The lookup stops at the first row that matches both kind and button. Each pair occurs once here,
// so the order carries no meaning; a second entry for the same pair would never be reached.
const ClickRow kClickRows[] = {
    {NodeType::GroupNode, ItemButton1IconRole, Check::OneChild, &CMainViewCycleTree::SignalGroupItemCycleClick},
    {NodeType::AllAreasCycleNode, ItemButton1IconRole, Check::OneChild,
     &CMainViewCycleTree::signalViewAllCamerasCycleClick},
    {NodeType::CustomViewGroupNode, ItemButton1IconRole, Check::TwoChildren,
     &CMainViewCycleTree::SignalViewItemCycleClick, true},
    {NodeType::ViewGroupNode, ItemButton1IconRole, Check::TwoChildren, &CMainViewCycleTree::SignalViewItemCycleClick,
     true},
    {NodeType::ViewGroupNode, ItemButton2IconRole, Check::None, &CMainViewCycleTree::signalModifyViewGroup},
    {NodeType::ViewGroupNode, ItemButton3IconRole, Check::None, &CMainViewCycleTree::signalDeleteViewGroup},
    {NodeType::MultiWndCycleNode, ItemButton1IconRole, Check::None, &CMainViewCycleTree::signalAddViewGroupClick},
    {NodeType::CustomWndCycleNode, ItemButton1IconRole, Check::None, &CMainViewCycleTree::signalAddCustomWndCycle},
    {NodeType::CustomCycleNode, ItemButton3IconRole, Check::None, &CMainViewCycleTree::signalDeleteCustomWndCycle},
    {NodeType::CustomCycleNode, ItemButton2IconRole, Check::None, &CMainViewCycleTree::signalModifyCustomWndCycle},
    {NodeType::CustomCycleNode, ItemButton1IconRole, Check::None, &CMainViewCycleTree::SignalCustomCycleGroupClick},
};

// The context given to the macro has to match the class's own translation context, because warn
// looks the text up with tr.
constexpr char kNoCamera[] = QT_TRANSLATE_NOOP("WatchDeckPlugin::CMainViewCycleTree", "PlayFailedNoCycleCamera");
constexpr char kTooFewViews[] = QT_TRANSLATE_NOOP("WatchDeckPlugin::CMainViewCycleTree", "PlayFailedLessThan2Views");

constexpr char kIconFolder[] = ":/OvixZentor/Tree/Images/Public/Control/Tree/";

struct UsingIcon {
    NodeType::Type type;
    const char* inUse;
    const char* idle;
};

// Only the custom view has two different icons; for the two group kinds, both states look the
// same.
constexpr UsingIcon kUsingIcons[] = {
    {NodeType::DefaultViewGroupNode, "DefaultView4.svg", "DefaultView4.svg"},
    {NodeType::CustomViewGroupNode, "CustomView.svg", "CustomView.svg"},
    {NodeType::CustomViewNode, "DefaultView1Using.svg", "CustomView.svg"},
};

QPixmap usingIcon(NodeType::Type type, bool inUse)
{
    for (const UsingIcon& icon : kUsingIcons)
        if (icon.type == type)
            return ScreenModelKit::CLogicIcon::GetPixmap(
                (QString(kIconFolder) + (inUse ? icon.inUse : icon.idle)).toUtf8().constData());
    // A kind without an entry gives a null pixmap.
    return {};
}

} // namespace

CMainViewCycleTree::CMainViewCycleTree(QWidget* parent) : CExpandTreeView(parent)
{
    setMouseTracking(true);
    header()->hide();
    CloseDefaultContextMenu(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setItemDelegate(new CTreeViewWithRightPixmapDelegate(this));
    connect(this, &CMainViewCycleTree::SignalClicked, this, &CMainViewCycleTree::OnItemClicked);
}

CCyleModel* CMainViewCycleTree::cycleModel() const
{
    // The cast gives null both when no model is set and when the model is of another class, so
    // callers have to check the result.
    return qobject_cast<CCyleModel*>(model());
}

void CMainViewCycleTree::OnItemClicked(const QModelIndex& miIndex, CItemDataRole enumTypeRole)
{
    const QVariant kind = miIndex.data(ScreenModelKit::ItemRole::ViewNodeTypeRole);
    if (!kind.isValid())
        return;
    const auto type = static_cast<NodeType::Type>(kind.toInt());
    for (const ClickRow& row : kClickRows) {
        // The button also has to hold valid data on this row, so a button that the row does not
        // currently have is ignored even if the table lists it.
        if (row.type != type || row.button != enumTypeRole || !miIndex.data(row.button).isValid())
            continue;
        // Only direct children count. A view group with one view fails the check for two and gives
        // a warning, since there would be nothing to switch to.
        const int children = model()->rowCount(miIndex);
        if (row.check == Check::OneChild && children < 1)
            return warn(kNoCamera);
        if (row.check == Check::TwoChildren && children < 2)
            return warn(kTooFewViews);
        if (!row.viewsModelIndex) {
            emit(this->*row.signal)(miIndex);
            return;
        }
        const QModelIndex mapped = viewsModelIndex(miIndex);
        if (mapped.isValid())
            emit(this->*row.signal)(mapped);
        // The click ends here even when no matching item was found in the views model; nothing is
        // emitted then.
        return;
    }
}

QModelIndex CMainViewCycleTree::viewsModelIndex(const QModelIndex& treeIndex) const
{
    const CCyleModel* cycles = cycleModel();
    if (!cycles)
        return {};
    const CMainViewModel* views = cycles->GetMultiWndCycleModel()->GetAllViewsModel()->GetViewModel();
    // The reverse of the shift in SetItemUsing: with an offset of 1, tree row 3 is row 2 of the
    // views model. The column carries over unchanged.
    return views->index(treeIndex.row() - CCyleModel::kViewRowOffset, treeIndex.column());
}

void CMainViewCycleTree::SetItemUsing(const QModelIndex& index, bool bUsing)
{
    QAbstractItemModel* cycles = model();
    if (!cycles || !index.isValid())
        return;
    // The view lies below the multi-window heading, one row further down than in the views model. The custom-cycle
    // heading comes first, so the heading is looked up by its kind rather than by its row.
    QModelIndex multiWindow;
    for (int top = 0; top < cycles->rowCount(); ++top)
        if (ScreenModelKit::nodeTypeOf(cycles->index(top, 0)) == NodeType::MultiWndCycleNode)
            multiWindow = cycles->index(top, 0);
    // The index comes from the views model, so only its row numbers are used, not the index
    // itself. With an offset of 1, a view at row 4 of group 2 is looked up at row 4 below tree row
    // 3 of the multi-window heading.
    const QModelIndex group = cycles->index(index.parent().row() + CCyleModel::kViewRowOffset, 0, multiWindow);
    const QModelIndex item = cycles->index(index.row(), 0, group);
    if (item.isValid())
        cycles->setData(item, usingIcon(ScreenModelKit::nodeTypeOf(index), bUsing), ItemIconRole);
}

void CMainViewCycleTree::warn(const char* text)
{
    CWarningDlg::ShowMessageInfo({}, tr(text), this);
}

} // namespace WatchDeckPlugin
