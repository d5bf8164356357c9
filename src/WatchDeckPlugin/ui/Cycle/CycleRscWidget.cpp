/*
 * Builds the panel's search box and cycle tree, fills the tree once the plugin's managers exist,
 * and turns the tree's signals into store requests or into signals for the page. Items are
 * identified by the GUID under ViewGroupGUIDRole, and the handlers for existing items drop an item
 * without one. A new custom cycle is stored first, then the editor page is asked for, and after a
 * delay the item's name editor opens. If the tree does not list the item by then, the rename waits
 * in m_strRenameWhenListed. Custom cycles can be added or renamed only after InitModel has
 * succeeded.
 */
#include "CycleRscWidget.h"

#include "AddMultiWndCycle.h"
#include "CycleModels.h"
#include "MainViewCycleTree.h"

#include <Bedrock/GuidUtil.h>
#include <Bedrock/Logger.h>
#include <JSONStruct/Views/ViewGroupMessages.h>
#include <OvixGUIToolkit/dialogs/WarningDlg.h>
#include <OvixGUIToolkit/views/LocationViewWidget.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/ItemRoles.h>
#include <WatchDeckPlugin/logical/PluginContext.h>
#include <WatchDeckPlugin/logical/Views/ViewManager.h>
#include <ovixzentor/IViewManager.h>

#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>

namespace WatchDeckPlugin {
namespace {

using ScreenModelKit::ItemRole::ViewGroupGUIDRole;

// The switch to the editor page is requested before this delay starts, so the name editor opens
// after the page has changed.
constexpr int kRenameDelayMs = 500;
constexpr QSize kFormSize{302, 711};
constexpr int kSearchHeight = 32;
constexpr int kSearchMaxWidth = 1000;

// An invalid index or an item without the role gives an empty string, which the callers take as
// nothing to act on.
std::string guidOf(const QModelIndex& index)
{
    return index.data(ViewGroupGUIDRole).toString().toStdString();
}

// May be null before start-up is done, so callers fetch it for each action and test it rather than
// keep it.
ovixzentor::IViewManager* viewManager()
{
    return CPluginContext::Instance()->GetViewManager();
}

} // namespace

// The tree starts without a model, so the panel can be built before the plugin's managers exist;
// InitModel supplies the model and binds the search box to the tree.
CCyleRscWidget::CCyleRscWidget(QWidget* parent) : QWidget(parent), m_cycleSearchEdit(nullptr), m_pCycleTreeView(nullptr)
{
    setWindowTitle("Form");
    resize(kFormSize);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout_2");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget(this);
    body->setObjectName("widget");
    outer->addWidget(body);
    auto* column = new QVBoxLayout(body);
    column->setObjectName("verticalLayout");
    column->setSpacing(8);
    column->setContentsMargins(0, 0, 0, 0);
    m_cycleSearchEdit = new OvixGUIToolkit::CLocationViewWidget(body);
    m_cycleSearchEdit->setObjectName("m_cycleSearchEdit");
    m_cycleSearchEdit->setMinimumSize(0, kSearchHeight);
    m_cycleSearchEdit->setMaximumWidth(kSearchMaxWidth);
    column->addWidget(m_cycleSearchEdit);
    m_pCycleTreeView = new CMainViewCycleTree(body);
    m_pCycleTreeView->setObjectName("m_pCycleTreeView");
    column->addWidget(m_pCycleTreeView);

    setObjectName("CyleRscWidget");
    m_pCycleTreeView->setAttribute(Qt::WA_TranslucentBackground);
    m_pCycleTreeView->setEditTriggers(QAbstractItemView::EditKeyPressed);
    // Connected before there is a model, which is why the handler tests m_pCycleModel itself.
    connect(m_pCycleTreeView, &CMainViewCycleTree::SignalEditingFinished, this,
            &CCyleRscWidget::OnSignalEditingFinished);
}

CCyleRscWidget::~CCyleRscWidget()
{
    // The tree is a child widget and is deleted only after this body, by QWidget's destructor, so
    // it must let go of the model before the model is deleted. The model has no parent, hence the
    // explicit delete, which does nothing if InitModel never built one.
    m_pCycleTreeView->setModel(nullptr);
    delete m_pCycleModel;
}

// Safe to call repeatedly: m_bInitModel is set only at the end, so a call that came too early
// leaves no trace and a later one does the whole work, while a call after success returns at once
// and connects nothing twice.
void CCyleRscWidget::InitModel()
{
    if (m_bInitModel)
        return;
    CPluginContext* context = CPluginContext::Instance();
    // Before start-up there is nothing to show; the next call builds the model.
    if (!context->GetViewManager() || !context->GetGroupManager())
        return;
    m_pCycleModel = new CCyleModel(context->GetViewManager(), context->GetGroupManager());
    m_pCycleModel->moveToThread(QApplication::instance()->thread());
    m_pCycleTreeView->setModel(m_pCycleModel);
    m_cycleSearchEdit->SetView(m_pCycleTreeView);
    // Keys and clicks now open no editor by themselves. Edits go through startEditing, which notes
    // the old name that a failed rename needs; edit() called from code works without triggers.
    m_pCycleTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);

    CMainViewCycleTree* tree = m_pCycleTreeView;
    // These three starts are passed on unchanged, signal to signal, because the page runs the
    // cycles; the signals connected after them are handled in this panel.
    connect(tree, &CMainViewCycleTree::SignalGroupItemCycleClick, this, &CCyleRscWidget::SignalGroupItemCycleClick);
    connect(tree, &CMainViewCycleTree::SignalViewItemCycleClick, this, &CCyleRscWidget::SignalViewItemCycleClick);
    connect(tree, &CMainViewCycleTree::signalViewAllCamerasCycleClick, this,
            &CCyleRscWidget::signalViewAllCamerasCycleClick);
    connect(tree, &CMainViewCycleTree::signalAddViewGroupClick, this, &CCyleRscWidget::onAddViewGroup);
    connect(tree, &CMainViewCycleTree::signalModifyViewGroup, this, &CCyleRscWidget::onModifyViewGroup);
    connect(tree, &CMainViewCycleTree::signalDeleteViewGroup, this, &CCyleRscWidget::onRemoveViewGroup);
    connect(tree, &CMainViewCycleTree::signalAddCustomWndCycle, this, &CCyleRscWidget::onAddCustomCycle);
    connect(tree, &CMainViewCycleTree::signalModifyCustomWndCycle, this, &CCyleRscWidget::onModifyCustomCycleName);
    connect(tree, &CMainViewCycleTree::signalDeleteCustomWndCycle, this, &CCyleRscWidget::onDeleteCustomCycle);
    connect(tree, &CMainViewCycleTree::SignalCustomCycleGroupClick, this, &CCyleRscWidget::onStartCustomCycleGroup);
    connect(tree, &CMainViewCycleTree::SignalDoubleClicked, this, &CCyleRscWidget::onModifyCustomCycle);
    // A new cycle that the tree did not list yet when its rename was due is renamed once it comes; the model is
    // left to finish its own change first.
    const auto renameWhenListed = [this] {
        if (!m_strRenameWhenListed.empty())
            editCustomCycle(m_strRenameWhenListed);
    };
    // Both signals are needed, since the model may report the new cycle as an inserted row or by a
    // reset. Before the delay in onAddCustomCycle has passed, the waiting GUID is still empty and
    // an early insertion starts no rename.
    connect(m_pCycleModel, &QAbstractItemModel::rowsInserted, this, renameWhenListed, Qt::QueuedConnection);
    connect(m_pCycleModel, &QAbstractItemModel::modelReset, this, renameWhenListed, Qt::QueuedConnection);
    m_bInitModel = true;
}

// Stores an empty cycle under a free numbered name, opens it in the editor and schedules its
// rename. The index is not used, as the new cycle does not depend on the item clicked.
void CCyleRscWidget::onAddCustomCycle(const QModelIndex&)
{
    ovixzentor::IViewManager* manager = viewManager();
    if (!manager || !m_pCycleModel)
        return;
    protocol::ViewgroupListData cycles;
    // Without the list the limit cannot be kept, so nothing is stored.
    if (!manager->GetAllCustomCycles(cycles))
        return;
    const int count = static_cast<int>(cycles.viewgroupList.size());
    if (count == 0)
        emit signalShowGuide();
    // With ten cycles stored the eleventh is refused here, before any request is sent.
    if (count >= kMaxCustomCycles) {
        notify(tr("Ovix-Zentor_Client.NewCustomCycle.name") + tr("MaximumSupport%1C0BWM2GN").arg(kMaxCustomCycles));
        return;
    }

    const QString prefix = tr("Ovix-Zentor_Client.NewCustomCycle.name");
    // The search runs downwards from count + 1. With two cycles whose names end in 1 and 3, it
    // tries 3, finds it taken and settles on 2. There are count + 1 candidates for count cycles,
    // so one is free as long as the model lists the same cycles as the store.
    int number = count + 1;
    while (m_pCycleModel->CheckCustomCycleNameExists(prefix + QString::number(number), 1))
        --number;

    protocol::ViewgroupAdd request;
    request.strName = (prefix + QString::number(number)).toStdString();
    // The GUID is made here rather than taken from the response, so the same value serves the
    // request, the editor page and the later search in the tree.
    request.cycleGuid = Bedrock::GuidUtil::CreateGuid();
    protocol::ViewgroupAddRspData response;
    if (!manager->AddCustomCycle(response, request))
        return;

    emit signalSwitchPage(kEditorPage, request.cycleGuid);
    // The lambda holds its own copy of the GUID, because the request is gone when the timer fires.
    // With this as context object, the call is dropped if the panel is destroyed first.
    QTimer::singleShot(kRenameDelayMs, this, [this, guid = request.cycleGuid] { editCustomCycle(guid); });
}

// Called by the timer and again by the model's signals while a rename waits. Every return before
// startEditing leaves the GUID in m_strRenameWhenListed, so the next change of the model tries
// again.
void CCyleRscWidget::editCustomCycle(const std::string& cycleGuid)
{
    if (!m_pCycleModel)
        return;
    // The store tells the tree of a new cycle on its notify loop, which a busy machine may hold past the delay.
    m_strRenameWhenListed = cycleGuid;
    const QModelIndex root = m_pCycleModel->index(0, 0);
    if (!root.isValid())
        return;
    m_pCycleTreeView->expand(root);
    // The new cycle is found by its GUID: the last row need not be it once the store has listed others after it.
    for (int row = m_pCycleModel->rowCount(root) - 1; row >= 0; --row) {
        const QModelIndex item = m_pCycleModel->index(row, 0, root);
        if (guidOf(item) == cycleGuid) {
            m_pCycleTreeView->setCurrentIndex(item);
            // When the model's signals lead here, cycleGuid refers to m_strRenameWhenListed
            // itself, which startEditing empties, so cycleGuid must not be read after this call.
            startEditing(item);
            return;
        }
    }
}

void CCyleRscWidget::onModifyCustomCycleName(const QModelIndex& index)
{
    if (!guidOf(index).empty())
        startEditing(index);
}

void CCyleRscWidget::startEditing(const QModelIndex& index)
{
    // Any edit that starts, also one of another item, ends the wait, so a late insertion cannot
    // pull the operator out of the name being typed.
    m_strRenameWhenListed.clear();
    m_strNameBeforeEdit = index.data(Qt::DisplayRole).toString();
    m_pCycleTreeView->edit(index);
}

// Checks the typed name, then stores it. Each failure after the record lookup puts the old name
// back into the tree, because the item already shows the typed one.
void CCyleRscWidget::OnSignalEditingFinished(const QModelIndex& index)
{
    if (!m_pCycleModel)
        return;
    const QString name = index.data(Qt::EditRole).toString();
    const std::string guid = guidOf(index);
    if (guid.empty())
        return;

    protocol::Viewgroup stored;
    const bool read = CViewManager::Instance()->GetViewGroupByGUID(stored, guid);
    // The stored name is preferred; the text noted by startEditing stands in when the record is
    // unreadable or has no name.
    const QString oldName = read && !stored.name.empty() ? QString::fromStdString(stored.name) : m_strNameBeforeEdit;
    const auto showOldName = [&] { m_pCycleModel->setData(index, oldName, Qt::DisplayRole); };
    // A record that could not be read would store an empty element list.
    if (!read)
        return showOldName();

    // The request carries the elements and the cycle time along with the name, so both are copied
    // from the stored record to survive the rename.
    protocol::ViewgroupModify change;
    for (const protocol::ViewPa& view : stored.viewList)
        change.viewGuidList.push_back(view.guid);
    change.cycleTime = stored.cycleTime;

    const bool taken = m_pCycleModel->CheckCustomCycleNameExists(name, 2);
    if (taken)
        notify(tr("ThisNameAlreadyExists"));
    if (name.isEmpty())
        notify(tr("TheNameIsRequired"));
    if (taken || name.isEmpty())
        return showOldName();

    m_pCycleModel->setData(index, name, Qt::EditRole);
    change.strName = name.toStdString();
    // The model got the name before the store answered, so a refusal must undo it, and
    // signalNameChange goes out only after success.
    if (!CViewManager::Instance()->ModifyCustomCycle(change, guid))
        return showOldName();
    emit signalNameChange(guid, name);
}

void CCyleRscWidget::onDeleteCustomCycle(const QModelIndex& index)
{
    const int answer = OvixGUIToolkit::CWarningDlg::CheckMessageInfo(
        tr("Confirm"), tr("Ovix-Zentor_Client.ConfirmTheDeletiontyfV.msg"), this);
    if (answer != OvixGUIToolkit::CWarningDlg::kConfirmed)
        return;
    const std::string guid = guidOf(index);
    // Nothing is deleted here: the page refuses a cycle that is running and otherwise calls
    // deleteCustomCycle.
    if (!guid.empty() && viewManager())
        emit signalDelateCustomCycle(guid);
}

void CCyleRscWidget::deleteCustomCycle(const std::string& strCycleGroupGuid)
{
    ovixzentor::IViewManager* manager = viewManager();
    if (!manager)
        return;
    protocol::ViewgroupDelete request;
    request.viewgroupGuidList.push_back(strCycleGroupGuid);
    if (!manager->DeleteCustomCycle(request))
        LOG_INFO("delete view group failed.");
}

void CCyleRscWidget::onStartCustomCycleGroup(const QModelIndex& index)
{
    const std::string guid = guidOf(index);
    if (!guid.empty())
        emit signalStartCustomCycle(guid);
}

void CCyleRscWidget::onModifyCustomCycle(const QModelIndex& index)
{
    const std::string guid = guidOf(index);
    // View groups have GUIDs too, so the node type is tested as well; only a custom cycle opens in
    // the editor.
    if (!guid.empty() && ScreenModelKit::nodeTypeOf(index) == ScreenModelKit::NodeType::CustomCycleNode)
        emit signalSwitchPage(kEditorPage, guid);
}

CAddMultiWndCycle* CCyleRscWidget::GetMultiWndCycleDialog()
{
    // The dialog is a child of the panel and is kept between uses, so each caller must set the ID,
    // the input and the mode before exec().
    if (!m_pAddMultiWndCycle)
        m_pAddMultiWndCycle = new CAddMultiWndCycle({}, this);
    return m_pAddMultiWndCycle;
}

void CCyleRscWidget::onAddViewGroup(const QModelIndex&)
{
    CAddMultiWndCycle* dialog = GetMultiWndCycleDialog();
    dialog->ClearInput();
    dialog->SetViewGroupID({});
    dialog->SetMode(CAddMultiWndCycle::Add);
    dialog->exec();
}

void CCyleRscWidget::onModifyViewGroup(const QModelIndex& index)
{
    const std::string guid = guidOf(index);
    ovixzentor::IViewManager* manager = viewManager();
    if (guid.empty() || !manager)
        return;
    // The modify request's type also receives the record, which gives the dialog the name and the
    // view GUIDs in one piece.
    protocol::ViewgroupModify group;
    if (!manager->GetViewGroupByGUID(group, guid))
        return;
    CAddMultiWndCycle* dialog = GetMultiWndCycleDialog();
    dialog->SetViewGroupID(guid);
    dialog->SetViewGroupInfo(QString::fromStdString(group.strName), group.viewGuidList);
    dialog->SetMode(CAddMultiWndCycle::Modify);
    dialog->exec();
}

// Unlike a custom cycle, a view group is deleted directly, without asking the page.
void CCyleRscWidget::onRemoveViewGroup(const QModelIndex& index)
{
    const int answer =
        OvixGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Confirm"), tr("ConfirmDeleteTheViewGroup"), this);
    const std::string guid = guidOf(index);
    ovixzentor::IViewManager* manager = viewManager();
    if (answer != OvixGUIToolkit::CWarningDlg::kConfirmed || guid.empty() || !manager)
        return;
    protocol::ViewgroupDelete request;
    request.viewgroupGuidList.push_back(guid);
    if (!manager->DeleteViewGroup(request))
        LOG_INFO("delete view group failed.");
}

void CCyleRscWidget::notify(const QString& text)
{
    ScreenModelKit::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, this);
}

} // namespace WatchDeckPlugin
