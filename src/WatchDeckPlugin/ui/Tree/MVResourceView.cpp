/*
 * Turns clicks on the tree's row buttons into signals or pop-up menus, chosen by the kind of node.
 * Clicks arrive in onItemClicked and go on by kind; for custom views and elements the cycle-edit
 * flag then decides between editing the cycle and the usual action. Menus and the stream dialog
 * stay open while rows and cameras may vanish, so the callbacks here hold copied ids or persistent
 * indexes instead of pointers to cameras. A drag starts from the row remembered at the press,
 * which startDrag takes and clears.
 */
#include "MVResourceView.h"

#include "ResourceDrag.h"

#include <OvixGUIToolkit/core/SharedIcon.h>
#include <OvixGUIToolkit/views/TreeViewWithRightPixmapDelegate.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ScreenModelKit/ModalDialogRAII.h>
#include <WatchDeckPlugin/ui/LiveView/CameraMenuOffer.h>
#include <WatchDeckPlugin/ui/LiveView/StreamMenus.h>
#include <WatchDeckPlugin/ui/LiveView/StreamTypeConfigDlg.h>
#include <playwindow/logical/LiveView/StreamTypes.h>
#include <viewmodels/MVResourceModel.h>
#include <viewmodels/MainViewGroupModel.h>
#include <viewmodels/Views/ViewPublicDef.h>

#include <QCoreApplication>
#include <QDebug>
#include <QMouseEvent>

using namespace OvixGUIToolkit;
using namespace ScreenModelKit;
using namespace WatchDeckPlugin;
using ovixzentor::ICamera;

namespace {

constexpr char kPlayIcon[] = ":/OvixZentor/MainView/Images/MainView/Play.svg";
constexpr char kEditIcon[] = ":/OvixZentor/MainView/Images/MainView/Edit.svg";
constexpr char kStatusIcon[] = ":/OvixZentor/MainView/Images/MainView/CameraState.svg";
constexpr char kRemoteConfigIcon[] = ":/OvixZentor/MainView/Images/MainView/RemoteConfig.svg";
constexpr char kCheckTimeIcon[] = ":/OvixZentor/MainView/Images/MainView/CheckTime.svg";
constexpr char kStreamIcon[] = ":/OvixZentor/MainView/Images/MainView/Stream.svg";

constexpr std::pair<uint, const char*> kIconsInUse[] = {
    {SplitTypeData::Split1, ":/OvixZentor/Tree/Images/Public/Control/Tree/DefaultView1Using.svg"},
    {SplitTypeData::Split4, ":/OvixZentor/Tree/Images/Public/Control/Tree/DefaultView4Using.svg"},
    {SplitTypeData::Split9, ":/OvixZentor/Tree/Images/Public/Control/Tree/DefaultView9Using.svg"},
    {SplitTypeData::Split16, ":/OvixZentor/Tree/Images/Public/Control/Tree/DefaultView16Using.svg"},
};

constexpr int kMinute = 60;
constexpr int kRelaySeconds[] = {30, kMinute, 3 * kMinute, 5 * kMinute, 8 * kMinute, 10 * kMinute};

// Split types outside the table give a null icon.
QIcon iconInUse(uint splitType)
{
    for (const auto& [type, path] : kIconsInUse) {
        if (type == splitType)
            return CLogicIcon::GetIcon(path);
    }
    return {};
}

// Rows may come and go while a menu is open.
auto emitter(CMVResourceView* view, void (CMVResourceView::*signal)(const QModelIndex&), const QModelIndex& row)
{
    // The persistent index follows its row when others are inserted or removed, and turns invalid
    // when the row itself goes. The entry then does nothing.
    return [view, signal, held = QPersistentModelIndex(row)] {
        if (held.isValid())
            emit(view->*signal)(QModelIndex(held));
    };
}

auto emitter(CMVResourceView* view, void (CMVResourceView::*signal)(const std::string&), const ICamera& camera)
{
    // The id is copied out of the camera, so the entry can still fire without touching the camera
    // object.
    return [view, signal, guid = camera.getGUID()] { emit(view->*signal)(guid); };
}

} // namespace

CMVResourceView::CMVResourceView(QWidget* parent) : CExpandTreeView(parent)
{
    setHeaderHidden(true);
    setDropIndicatorShown(false); // Qt would paint a stray dot while a row is dragged away
    ShowGridLine(false);
    // A view does not take ownership of its delegate, so the parent passed here is what frees it.
    setItemDelegate(new CTreeViewWithRightPixmapDelegate(this));
    CloseDefaultContextMenu(true);
    connect(this, &CTreeView::SignalClicked, this, &CMVResourceView::onItemClicked);
}

// The index belongs to the views model and is first mapped to the matching row of the resource
// model. If there is no such row or no resource model, nothing changes. The node kind is read from
// the given index, the split type from the mapped row.
void CMVResourceView::SetItemUsing(const QModelIndex& viewIndex, bool inUse)
{
    CMVResourceModel* resources = resourceModel();
    QModelIndex row;
    if (!resources || !resources->MapFromSourceIndex(row, viewIndex, CMVResourceModel::ViewsSource))
        return;
    const QIcon icon = GetViewIcon(nodeTypeOf(viewIndex), row.data(ItemRole::ViewSplitTypeRole).toUInt(), inUse);
    resources->setData(row, icon, ItemIconRole);
}

// Default views have an icon in use per split type, while custom views in use all borrow the one
// for Split1, whatever their own division is. Group nodes look the same in use or not, and other
// kinds get a null icon.
QIcon CMVResourceView::GetViewIcon(uint nodeKind, uint viewType, bool inUse)
{
    switch (nodeKind) {
    case NodeType::DefaultViewGroupNode:
        return CViewPublicDef::GetDefaultViewIcon(SplitTypeData::Split4);
    case NodeType::DefaultViewNode:
        return inUse ? iconInUse(viewType) : CViewPublicDef::GetDefaultViewIcon(static_cast<int>(viewType));
    case NodeType::CustomViewGroupNode:
        return CViewPublicDef::GetCustomViewIcon();
    case NodeType::CustomViewNode:
        return inUse ? iconInUse(SplitTypeData::Split1) : CViewPublicDef::GetCustomViewIcon();
    default:
        return {};
    }
}

// The mapping succeeds for rows that come from the groups source, so a row from elsewhere, such as
// a view, ends in null before the group model is asked.
ovixzentor::IElement* CMVResourceView::GetElementByIndex(const QModelIndex& index) const
{
    const CMVResourceModel* resources = resourceModel();
    QModelIndex source;
    if (!resources || !resources->GetGroupModel()
        || !resources->MapToSourceIndex(source, index, CMVResourceModel::GroupsSource))
        return nullptr;
    return resources->GetGroupModel()->FindElementByElementIndex(source);
}

void CMVResourceView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex row = indexAt(event->pos());
    // An empty area gives an invalid row here, so a left press there also forgets the row of an
    // earlier press.
    if (event->button() == Qt::LeftButton)
        m_pressedRow = row;
    if (row.isValid()) {
        // Scrolling a half-shown row into view would put another one under the pointer.
        const bool autoScroll = hasAutoScroll();
        // The previous setting is put back afterwards, not simply switched on, so a view that had
        // scrolling off keeps it off. The row becomes current before the base class handles the
        // press, for every mouse button.
        setAutoScroll(false);
        setCurrentIndex(row);
        setAutoScroll(autoScroll);
    }
    CExpandTreeView::mousePressEvent(event);
}

void CMVResourceView::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that ended without a drag must not leave its row behind for a later one.
    m_pressedRow = QPersistentModelIndex();
    CExpandTreeView::mouseReleaseEvent(event);
}

void CMVResourceView::startDrag(Qt::DropActions /*supportedActions*/)
{
    // Taking the row also clears it, because the drag consumes the mouse release and
    // mouseReleaseEvent cannot be relied on to do so. In cycle-edit mode the drag of a group also
    // carries its members.
    const QModelIndex row = std::exchange(m_pressedRow, QPersistentModelIndex());
    const auto drag = resourceModel() ? ResourceDrag::Of(*this, row, m_bCycleEditMode) : std::nullopt;
    if (!drag)
        return;
    // Run blocks in an event loop of its own, in which this view may be destroyed. No member may
    // be touched afterwards until the pointer has been tested.
    const QPointer<CMVResourceView> self(this);
    drag->Run(*this);
    if (!self)
        return;
    // The drag has swallowed the pointer's leaving, so the row would keep its buttons. The event is posted because
    // Qt still follows the mouse move that began the drag with a hover event.
    QCoreApplication::postEvent(viewport(), new QHoverEvent(QEvent::HoverLeave, {-1, -1}, {}));
    if (m_bCycleEditMode)
        emit signalHideShade();
}

CMVResourceModel* CMVResourceView::resourceModel() const
{
    return qobject_cast<CMVResourceModel*>(model());
}

ICamera* CMVResourceView::cameraOf(const QModelIndex& row) const
{
    // The cast of a null element is null too, so callers need one test for a row that is no
    // element, an element that is gone and an audio input.
    return dynamic_cast<ICamera*>(GetElementByIndex(row));
}

// Default views and their group fall through to the default case, so their clicks have no effect
// here.
void CMVResourceView::onItemClicked(const QModelIndex& miResIndex, Button enumTypeRole)
{
    switch (nodeTypeOf(miResIndex)) {
    case NodeType::CustomViewGroupNode:
        if (enumTypeRole == ItemButton1IconRole)
            emit SignalMenuNewView({});
        break;
    case NodeType::CustomViewNode:
        onViewButton(miResIndex, enumTypeRole);
        break;
    case NodeType::GroupNode:
        onGroupButton(miResIndex, enumTypeRole);
        break;
    case NodeType::ElementNode:
        onElementButton(miResIndex, enumTypeRole);
        break;
    default:
        break;
    }
}

// The first button opens the relay time menu, or replaces in the cycle editor; the second renames,
// or adds there. The third deletes in both modes, as it does not look at the flag. A view without
// an id is ignored in either mode.
void CMVResourceView::onViewButton(const QModelIndex& row, Button button)
{
    const std::string viewGuid = row.data(ItemRole::ViewGUIDRole).toString().toStdString();
    if (viewGuid.empty())
        return;
    if (button == ItemButton1IconRole)
        m_bCycleEditMode ? emit signalReplaceViewGroup(row) : showRelayTimeMenu(viewGuid);
    else if (button == ItemButton2IconRole)
        m_bCycleEditMode ? emit signalAddViewGroup(row) : emit SignalMenuEditViewName(viewGuid);
    else if (button == ItemButton3IconRole)
        emit SignalMenuDeleteView(viewGuid);
}

// The cycle-edit flag plays no part for groups: the second button plays the group and the third
// opens its menu in both modes.
void CMVResourceView::onGroupButton(const QModelIndex& row, Button button)
{
    if (button == ItemButton2IconRole)
        emit signalStartLiveView(row);
    else if (button == ItemButton3IconRole)
        showGroupMenu(row);
}

// An audio input can be played, added or replaced like a camera, but its second button shows
// nothing outside the cycle editor, since showCameraMenu finds no camera.
void CMVResourceView::onElementButton(const QModelIndex& row, Button button)
{
    if (button == ItemButton1IconRole)
        m_bCycleEditMode ? emit signalReplaceElement(row) : emit signalStartLiveView(row);
    else if (button == ItemButton2IconRole)
        m_bCycleEditMode ? emit signalAddElement(row) : showCameraMenu(row);
}

// The stream entries hold on to cameras, so a menu does not survive the removal of one.
QMenu& CMVResourceView::newMenu()
{
    // The menu is shown with popup, which returns at once, so it lives on the heap and deletes
    // itself on closing. The returned reference is for filling and showing it right away and must
    // not be kept.
    auto* menu = new CMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, menu, &QMenu::close);
    return *menu;
}

void CMVResourceView::showRelayTimeMenu(const std::string& viewGuid)
{
    QMenu& menu = newMenu();
    for (const int seconds : kRelaySeconds) {
        // Times below a minute are shown in seconds and others in whole minutes: 30 becomes 30s,
        // 180 becomes 3m and 480 becomes 8m. The division drops any remainder, so an entry such as
        // 90 would read 1m.
        const QString caption = seconds < kMinute ? tr("%1s").arg(seconds) : tr("%1m").arg(seconds / kMinute);
        // The id and the time are captured by value, as this function has returned by the time an
        // entry is chosen.
        menu.addAction(caption, this,
                       [this, viewGuid, seconds] { emit SignalStartInstantPlayBack(viewGuid, seconds); });
    }
    menu.popup(QCursor::pos());
}

void CMVResourceView::showGroupMenu(const QModelIndex& row)
{
    // A group without elements gets no menu at all, not even the entry that renames it.
    const CMainViewGroupModel* groups = resourceModel() ? resourceModel()->GetGroupModel() : nullptr;
    const std::string groupGuid = row.data(ItemRole::GroupIDRole).toString().toStdString();
    if (!groups || groups->GetAllElementsByAreaID(groupGuid).isEmpty())
        return;

    QMenu& menu = newRowMenu(row, tr("ViewAllCamerasInGroup"), tr("ModifyGroupName"));

    const CGroupStreamSettings settings(groups->GetGroupElements(groups->FindAreaByAreaID(groupGuid)));
    // The submenu is a child of the menu and goes with it, also when it is empty and never added.
    auto* streams = new CGroupStreamMenu(settings, &menu);
    connect(streams, &CStreamMenu::SignalStreamChanged, this,
            [this, groupGuid] { emit signalStreamChangedLiveView(groupGuid, CItemType::Group); });
    if (!streams->isEmpty())
        menu.addMenu(streams);
    menu.popup(QCursor::pos());
}

QMenu& CMVResourceView::newRowMenu(const QModelIndex& row, const QString& playText, const QString& renameText)
{
    QMenu& menu = newMenu();
    menu.addAction(OvixGUIToolkit::SharedIcon(kPlayIcon), playText, this,
                   emitter(this, &CMVResourceView::signalStartLiveView, row));
    menu.addSeparator();
    menu.addAction(OvixGUIToolkit::SharedIcon(kEditIcon), renameText, this,
                   emitter(this, &CMVResourceView::signalMenuModifyName, row));
    return menu;
}

void CMVResourceView::showCameraMenu(const QModelIndex& row)
{
    ICamera* camera = cameraOf(row);
    if (!camera)
        return;
    // The offer decides which of the entries below appear. Playing and renaming are there for
    // every camera.
    const CameraMenuOffer offer = CameraMenuOffer::For(*camera);

    QMenu& menu = newRowMenu(row, tr("Preview"), tr("ModifyCameraName"));
    if (offer.status) {
        menu.addAction(OvixGUIToolkit::SharedIcon(kStatusIcon), tr("CameraStatus"), this,
                       emitter(this, &CMVResourceView::SignalMenuShowState, *camera));
    }
    if (offer.remoteConfig)
        addRemoteConfigEntry(menu, *camera);
    if (offer.timeSync) {
        menu.addAction(OvixGUIToolkit::SharedIcon(kCheckTimeIcon), tr("Synchronization"), this,
                       emitter(this, &CMVResourceView::SignalMenuCheckTime, *camera));
    }
    if (offer.streamMenu) {
        auto* streams = new CCameraStreamMenu(*camera, offer, &menu);
        connect(streams, &CStreamMenu::SignalStreamChanged, this,
                [this, guid = camera->getGUID()] { emit signalStreamChangedLiveView(guid, CItemType::Camera); });
        menu.addMenu(streams);
    }
    if (offer.allStreamTypes) {
        const auto configure = [this, held = QPersistentModelIndex(row)] { onStreamConfigTriggered(held); };
        menu.addAction(OvixGUIToolkit::SharedIcon(kStreamIcon), tr("AllStreamTypes"), this, configure)
            ->setDisabled(offer.streamLocked);
    }
    menu.popup(QCursor::pos());
}

// The entry either opens the configuration itself or, for a device with a submenu, only leads to
// the two kinds of it. In that case the entry's own trigger is left unconnected.
void CMVResourceView::addRemoteConfigEntry(QMenu& menu, const ICamera& camera)
{
    QAction* entry = menu.addAction(OvixGUIToolkit::SharedIcon(kRemoteConfigIcon), tr("RemoteConfiguration"));
    if (!camera.getCameraDeviceData().hasRemoteConfigSubMenu) {
        connect(entry, &QAction::triggered, this, emitter(this, &CMVResourceView::SignalMenuShowConfig, camera));
        return;
    }
    auto* kinds = new CMenu(&menu);
    kinds->addAction(tr("BasicSettings"), this, emitter(this, &CMVResourceView::SignalMenuProxyWebConfig, camera));
    kinds->addAction(tr("AdvancedConfig"), this, emitter(this, &CMVResourceView::SignalMenuMoreRemConfig, camera));
    entry->setMenu(kinds);
}

// The row comes as a persistent index because the dialog runs an event loop in which rows may move
// or vanish. The camera is therefore looked up from it again after the dialog instead of being
// kept as a pointer.
void CMVResourceView::onStreamConfigTriggered(QPersistentModelIndex row)
{
    if (!cameraOf(row))
        return;
    const ovixzentor::StreamParam stream = cameraOf(row)->getStreamParam();
    const int inUse = OvixPlayWindow::StreamTypeToMenuIndex(stream.streamType);

    // The page may be destroyed while the dialog runs, and takes the dialog with it.
    const CModalDialogRAII modal;
    const QPointer dialog = new CStreamTypeConfigDlg(OvixPlayWindow::kStreamTypeCount, stream.displayMask, inUse, this);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // A null pointer means that the dialog went with its parent, which is this view, so nothing of
    // the view may be used from here on.
    if (!dialog)
        return;
    // The mask has to be read before the dialog is deleted, and the deletion comes before the next
    // return so that a cancelled dialog is freed as well.
    const int mask = dialog->GetStreamTypeMask();
    delete dialog;
    ICamera* camera = cameraOf(row); // the host may have removed it meanwhile
    if (!accepted || !camera)
        return;

    // An unchanged mask skips the call to the camera and still reports success: with a mask of 5
    // before and after, the comparison alone settles the condition. Otherwise the notice depends
    // on the camera accepting the new mask.
    if (mask == stream.displayMask || camera->setStreamTypeDisplay(mask))
        CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(tr("TheSettingsAreSaved"), this);
    else
        qDebug() << "SetCameraStreamTypeDisplay error : " << mask;
}
