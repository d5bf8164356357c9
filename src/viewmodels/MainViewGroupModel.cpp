/*
 * Adds buttons, tool tips and icons that show state to the base tree of groups and their elements.
 * data() answers from a button table before it asks the base class, while icons, alarm lists and
 * tool tips are written into the rows with setData(). Camera rows are prepared when they are
 * inserted and changed through UpdateCameraState() and by rename events; their group is
 * re-evaluated when they leave. The alarm list stored in a camera's row is the shared state:
 * camera and group icons are both derived from it, so it has to be written first.
 */
#include "MainViewGroupModel.h"

#include <OvixGUIToolkit/model/ItemDataRole.h>

#include <algorithm>

using namespace OvixGUIToolkit;
using namespace ScreenModelKit;
using ovixzentor::ICamera;
using ovixzentor::IElement;
using WatchDeckPlugin::AlarmParam;

namespace {

using ModelType = CMainViewGroupModel::ModelType;

constexpr char kPlayButton[] = ":/OvixZentor/MainView/Images/MainView/PlaywithBg.svg";
constexpr char kPlayButtonDisabled[] = ":/OvixZentor/MainView/Images/MainView/Play_dis.svg";
constexpr char kMoreButton[] = ":/OvixZentor/Tree/Images/Public/Control/Tree/MorewithBg.svg";
constexpr char kMoreButtonDisabled[] = ":/OvixZentor/Tree/Images/Public/Control/Tree/More_dis.svg";
constexpr char kCycleButton[] = ":/OvixZentor/Toolbar/Images/Public/Control/Toolbar/Cycle_nor.svg";
constexpr char kReplaceButton[] = ":/OvixZentor/MainView/Images/MainView/replaceWithBg.svg";
constexpr char kAddButton[] = ":/OvixZentor/MainView/Images/MainView/AddWithBg.svg";

constexpr char kCameraAlarm[] = ":/OvixZentor/Tree/Images/Public/Control/Tree/CameraAlarm.svg";
constexpr char kCameraPlaying[] = ":/OvixZentor/Tree/Images/Public/Control/Tree/CameraPlaying.svg";
constexpr char kCameraPlayingAlarm[] = ":/OvixZentor/Tree/Images/Public/Control/Tree/CameraPlayingAlarm.svg";
constexpr char kCameraRecording[] = ":/OvixZentor/Tree/Images/Public/Control/Tree/CameraRecording.svg";
constexpr char kCameraRecordingAlarm[] = ":/OvixZentor/Tree/Images/Public/Control/Tree/CameraRecordingAlarm.svg";
constexpr char kCameraOfflineRelayed[] = ":/OvixZentor/Tree/Images/Public/Control/Tree/CameraOfflinePlayfromSMS.svg";
constexpr char kAudioInputPlaying[] = ":/OvixZentor/Tree/Images/Public/Control/Tree/AudioInputPlaying.svg";
constexpr char kGroupAlarm[] = ":/OvixZentor/Tree/Images/Public/Control/Tree/GroupAlarm.svg";

constexpr int kLongestName = 64;

// One button on one kind of row in one kind of model, with the roles under which its icon and tool
// tip are asked for.
struct ButtonRow {
    ModelType modelType;
    NodeType::Type nodeType;
    int iconRole;
    int toolTipRole;
    const char* toolTip;
    const char* icon;
    // Shown while the button has nothing to act on; without one the button is then left out.
    const char* idleIcon = nullptr;
};

// ButtonData() searches this table. For example, a group in the resource panel answers
// ItemButton2IconRole with the play button, or with its disabled form when the group is empty.
// QT_TR_NOOP marks the texts for translation; tr() looks them up when they are asked for.
constexpr ButtonRow kButtons[] = {
    {ModelType::ResourcePanel, NodeType::ElementNode, ItemButton1IconRole, ItemButton1ToolTipRole,
     QT_TR_NOOP("Preview"), kPlayButton},
    {ModelType::ResourcePanel, NodeType::ElementNode, ItemButton2IconRole, ItemButton2ToolTipRole, QT_TR_NOOP("More"),
     kMoreButton},
    {ModelType::ResourcePanel, NodeType::GroupNode, ItemButton2IconRole, ItemButton2ToolTipRole,
     QT_TR_NOOP("ViewAllCamerasInGroup"), kPlayButton, kPlayButtonDisabled},
    {ModelType::ResourcePanel, NodeType::GroupNode, ItemButton3IconRole, ItemButton3ToolTipRole, QT_TR_NOOP("More"),
     kMoreButton, kMoreButtonDisabled},
    {ModelType::CycleTree, NodeType::GroupNode, ItemButton1IconRole, ItemButton1ToolTipRole,
     QT_TR_NOOP("ClickToStartCycleViewGroupInTheSelectedWindow"), kCycleButton},
    {ModelType::CycleEditor, NodeType::ElementNode, ItemButton1IconRole, ItemButton1ToolTipRole,
     QT_TR_NOOP("Ovix-Zentor_Client.2e172a2b5da64961a58bd8bf874700ae.name"), kReplaceButton},
    {ModelType::CycleEditor, NodeType::ElementNode, ItemButton2IconRole, ItemButton2ToolTipRole, QT_TR_NOOP("Add"),
     kAddButton},
};

ICamera* asCamera(IElement* element)
{
    return element && element->getElementType() == IElement::Camera ? dynamic_cast<ICamera*>(element) : nullptr;
}

// A row without a stored list gives an empty one, which reads as no alarm.
QVariantList alarmsOf(const QModelIndex& index)
{
    return index.data(ItemRole::CameraAlarmListRole).toList();
}

// Alarms are told apart by type alone: switching on a type that is already listed keeps the old
// entry and its name, and switching off one that is not listed changes nothing. With type 3 listed
// once, on 3 leaves one entry and off 3 leaves none. The list is a copy, so the caller has to
// store the result.
QVariantList UpdateAlarmList(QVariantList alarms, const CMainViewGroupModel::AlarmChange& change)
{
    const auto listed = std::find_if(alarms.begin(), alarms.end(), [&change](const QVariant& alarm) {
        return alarm.value<AlarmParam>().type == change.alarm.type;
    });
    if (change.on && listed == alarms.end())
        alarms.append(QVariant::fromValue(change.alarm));
    else if (!change.on && listed != alarms.end())
        alarms.erase(listed);
    return alarms;
}

QString BuildCameraToolTip(const std::string& name, const QVariantList& alarms)
{
    QString toolTip = QString::fromStdString(name);
    for (const QVariant& alarm : alarms)
        toolTip += QLatin1Char('\n') + alarm.value<AlarmParam>().name;
    return toolTip;
}

// Recording outranks live view: a camera that does both shows the recording icon.
const char* onlineCameraIcon(CMainViewGroupModel::Activity activity, bool alarm)
{
    if (activity.recording)
        return alarm ? kCameraRecordingAlarm : kCameraRecording;
    if (activity.liveView)
        return alarm ? kCameraPlayingAlarm : kCameraPlaying;
    return alarm ? kCameraAlarm : TreeIcon::kCamera;
}

// A stream media server can go on playing a camera that the client itself cannot reach.
const char* offlineCameraIcon(const ICamera& camera, bool liveView)
{
    const bool relayed = liveView && !camera.getStreamParam().streamMediaServer.empty();
    return relayed ? kCameraOfflineRelayed : TreeIcon::kCameraOffline;
}

const char* audioInputIcon(bool online, bool liveView)
{
    if (!online)
        return TreeIcon::kAudioInputOffline;
    return liveView ? kAudioInputPlaying : TreeIcon::kAudioInputOnline;
}

} // namespace

CMainViewGroupModel::CMainViewGroupModel(std::shared_ptr<ovixzentor::IGroupManager> groupManager, QObject* parent,
                                         bool showElements, bool withAudioInputsAndTasks)
    : CEncodeLogicModel(std::move(groupManager), parent, LogicNodeParam{showElements, true, withAudioInputsAndTasks})
{
    // The signal before the removal is used because the handler still has to read the row.
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CMainViewGroupModel::OnRowsAboutToBeRemoved);
    connect(this, &QAbstractItemModel::rowsInserted, this, &CMainViewGroupModel::OnGroupRowsAdd);
    connect(this, &QAbstractItemModel::dataChanged, this, &CMainViewGroupModel::OnDataChanged);
    connect(this, &CLogicModel::SignalElementEvent, this, &CMainViewGroupModel::OnCameraEvent);
}

QVariant CMainViewGroupModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};

    const bool isGroup = !index.parent().isValid();
    if (role == EditorKindRole)
        return NameEditor;
    if (role == EditorMaxLengthRole)
        return kLongestName;
    if (role == HeadingItemRole && m_modelType == ModelType::CycleTree && isGroup)
        return true;
    if (role == ItemButtonsOnHoverRole && m_modelType == ModelType::ResourcePanel && !isGroup)
        return 1;

    // An invalid button value means that the table does not know the role, and the base class
    // answers. A null pixmap is a valid value and so hides whatever the base class would return.
    const QVariant button = ButtonData(index, role);
    return button.isValid() ? button : CEncodeLogicModel::data(index, role);
}

Qt::ItemFlags CMainViewGroupModel::flags(const QModelIndex& index) const
{
    return CEncodeLogicModel::flags(index).setFlag(Qt::ItemIsEditable, index.isValid());
}

// The activity goes straight into the icon and is not stored, so a call for an alarm change has to
// pass the current activity too, or the camera would be shown as idle. Rows that are neither
// cameras nor audio inputs are left as they are.
void CMainViewGroupModel::UpdateCameraState(const QModelIndex& index, Activity activity,
                                            const std::optional<AlarmChange>& alarmChange)
{
    // The caller's row may belong to a model that wraps this one.
    const QModelIndex item = GetElementIndexByElementID(GetCameraElementID(index));
    const IElement* element = FindElementByElementIndex(item);

    if (const ICamera* camera = CameraAt(item)) {
        if (alarmChange) {
            // The order matters: the group and camera icons below are computed from the list
            // stored here.
            SetAlarmList(item, *camera, UpdateAlarmList(alarmsOf(item), *alarmChange));
            // Other cameras of the group may still have alarms, so the icon follows the whole
            // group and not this change.
            SetGroupIcon(item.parent(), GroupHasAlarm(item.parent()));
        }
        SetCameraIcon(item, *camera, activity);
    } else if (element && element->getElementType() == IElement::AudioInput) {
        setData(item, GetIcon(audioInputIcon(IsReachable(*element), activity.liveView)), Qt::DecorationRole);
    }
}

std::vector<ICamera*> CMainViewGroupModel::GetAllCameras() const
{
    std::vector<ICamera*> cameras;
    for (const CAreaModel* area : GetAllAreaModels()) {
        const std::vector<ICamera*> ofArea = GetGroupElements(FindAreaByAreaID(area->GetAreaID()));
        cameras.insert(cameras.end(), ofArea.begin(), ofArea.end());
    }
    return cameras;
}

// Audio inputs are included; GetGroupElements() narrows the result to cameras. A null group gives
// an empty result in both.
std::vector<IElement*> CMainViewGroupModel::GetGroupCameras(const ovixzentor::IGroup* group) const
{
    if (!group)
        return {};
    std::vector<IElement*> playable;
    for (IElement* element : GetAllElementsByAreaID(group->getGUID())) {
        if (element->getElementType() == IElement::Camera || element->getElementType() == IElement::AudioInput)
            playable.push_back(element);
    }
    return playable;
}

std::vector<ICamera*> CMainViewGroupModel::GetGroupElements(const ovixzentor::IGroup* group) const
{
    std::vector<ICamera*> cameras;
    for (IElement* element : GetGroupCameras(group)) {
        if (ICamera* camera = asCamera(element))
            cameras.push_back(camera);
    }
    return cameras;
}

// Gives -1 for a row that does not lead to a camera, such as a group or an audio input. The index
// may come from a model wrapping this one, as the row is looked up again by ID.
int CMainViewGroupModel::GetCameraOrdinal(const QModelIndex& index) const
{
    const QModelIndex item = GetElementIndexByElementID(GetCameraElementID(index));
    if (!CameraAt(item))
        return -1;

    int ordinal = 0;
    for (int row = 0; row < item.parent().row(); ++row)
        ordinal += rowCount(this->index(row, 0));
    for (int row = 0; row < item.row(); ++row)
        ordinal += CameraAt(item.siblingAtRow(row)) ? 1 : 0;
    return ordinal;
}

// The ID is read through a role and not from the index's internals, so a row of a wrapping model
// works too. Groups and other nodes give an empty string.
std::string CMainViewGroupModel::GetCameraElementID(const QModelIndex& index) const
{
    if (nodeTypeOf(index) != NodeType::ElementNode)
        return {};
    return index.data(ItemRole::CameraElementIDRole).toString().toStdString();
}

std::string CMainViewGroupModel::GetGroupID(const QModelIndex& index) const
{
    if (nodeTypeOf(index) != NodeType::GroupNode)
        return {};
    return index.data(ItemRole::GroupIDRole).toString().toStdString();
}

IElement* CMainViewGroupModel::FindElement(const std::string& elementId) const
{
    return elementId.empty() ? nullptr : FindElementByElementID(elementId);
}

void CMainViewGroupModel::OnDataChanged(const QModelIndex& miTopLeft)
{
    if (nodeTypeOf(miTopLeft) == NodeType::ElementNode)
        emit SignalCameraDataChanged(miTopLeft);
}

void CMainViewGroupModel::OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart)
{
    const QModelIndex item = index(iStart, 0, miParent);
    if (nodeTypeOf(item) != NodeType::ElementNode)
        return;
    emit SignalCameraRemoved(item);
    // The leaving camera is still counted among the rows, so it is excluded: when it held the
    // group's last alarm, the group goes back to the plain icon.
    if (CameraAt(item))
        SetGroupIcon(miParent, GroupHasAlarm(miParent, item));
}

// The base model has already given the row, an analysis task's too, the plain icon of its new online state.
void CMainViewGroupModel::OnCameraEvent(const CElementEvent& eventCamera)
{
    // The playing and alarm icons are not restored here; that is left to whoever receives the
    // signal.
    if (eventCamera.GetStateType() != CElementEvent::StateType::Renamed) {
        emit SignalCameraStateChanged(eventCamera.GetElementGUID());
        return;
    }
    // The tool tip begins with the name.
    const QModelIndex item = GetElementIndexByElementID(eventCamera.GetElementGUID());
    // The alarms are written back unchanged to have the tool tip rebuilt with the new name.
    if (const ICamera* camera = CameraAt(item))
        SetAlarmList(item, *camera, alarmsOf(item));
}

// A group arrives empty and with its plain icon; its elements follow one by one.
void CMainViewGroupModel::OnGroupRowsAdd(const QModelIndex& miParent, int iStart)
{
    const QModelIndex item = index(iStart, 0, miParent);
    if (nodeTypeOf(item) != NodeType::ElementNode)
        return;
    // First the idle icon, then the signal: a receiver may start the camera at once and mark it as playing.
    InitCameraItem(item);
    emit SignalCameraAdd(item, iStart);
}

// An invalid result tells data() that the role is not a button's in this kind of model and row.
// Tool tips are given even while the button is idle.
QVariant CMainViewGroupModel::ButtonData(const QModelIndex& index, int role) const
{
    const NodeType::Type nodeType = index.parent().isValid() ? NodeType::ElementNode : NodeType::GroupNode;
    for (const ButtonRow& button : kButtons) {
        if (button.modelType != m_modelType || button.nodeType != nodeType)
            continue;
        if (role == button.toolTipRole)
            return tr(button.toolTip);
        if (role == button.iconRole) {
            // Without an idle icon the result is a null pixmap: the More button of an audio input
            // is left out this way, while an empty group keeps its buttons in their disabled form.
            const char* icon = HasNothingBehind(index, role) ? button.idleIcon : button.icon;
            return icon ? GetPixmap(icon) : QPixmap();
        }
    }
    return {};
}

// In the resource panel an empty group has nothing to play or to set, and an audio input has no menu.
bool CMainViewGroupModel::HasNothingBehind(const QModelIndex& index, int iconRole) const
{
    if (m_modelType != ModelType::ResourcePanel)
        return false;
    // An element is settled here, so the count below concerns groups. An audio input lacks just
    // its second button; its preview button stays.
    if (const IElement* element = FindElementByElementIndex(index))
        return iconRole == ItemButton2IconRole && element->getElementType() == IElement::AudioInput;
    const CAreaModel* area = FindAreaModelByAreaID(GetGroupID(index));
    return !area || area->GetElementCount() == 0;
}

ICamera* CMainViewGroupModel::CameraAt(const QModelIndex& index) const
{
    return asCamera(FindElementByElementIndex(index));
}

void CMainViewGroupModel::InitCameraItem(const QModelIndex& index)
{
    ICamera* camera = CameraAt(index);
    if (!camera)
        return;
    // The source is optional; without one a new camera starts with no alarms.
    const QVariantList alarms = m_alarmSource ? m_alarmSource(*camera) : QVariantList();
    SetAlarmList(index, *camera, alarms);
    SetCameraIcon(index, *camera, Activity());
    // The group icon is raised here but not lowered: a new camera without alarms says nothing
    // about its siblings.
    if (!alarms.isEmpty())
        SetGroupIcon(index.parent(), true);
}

// The alarm state comes from the row, so SetAlarmList() has to run first when the alarms change.
// An unreachable camera shows neither alarms nor recording.
void CMainViewGroupModel::SetCameraIcon(const QModelIndex& index, const ICamera& camera, Activity activity)
{
    const char* icon = IsReachable(camera) ? onlineCameraIcon(activity, !alarmsOf(index).isEmpty())
                                           : offlineCameraIcon(camera, activity.liveView);
    setData(index, GetIcon(icon), Qt::DecorationRole);
}

// The list and the tool tip are written together so that they stay in step. The group icon is not
// touched; callers that change the alarms see to it.
void CMainViewGroupModel::SetAlarmList(const QModelIndex& index, const ICamera& camera, const QVariantList& alarms)
{
    setData(index, alarms, ItemRole::CameraAlarmListRole);
    setData(index, BuildCameraToolTip(camera.getName(), alarms), Qt::ToolTipRole);
}

void CMainViewGroupModel::SetGroupIcon(const QModelIndex& index, bool alarm)
{
    setData(index, GetIcon(alarm ? kGroupAlarm : TreeIcon::kGroup), Qt::DecorationRole);
}

// Looks at the stored lists row by row and stops at the first alarm. An invalid `excluded` matches
// no row, so nothing is skipped.
bool CMainViewGroupModel::GroupHasAlarm(const QModelIndex& group, const QModelIndex& excluded) const
{
    for (int row = 0; row < rowCount(group); ++row) {
        const QModelIndex item = index(row, 0, group);
        if (item != excluded && !alarmsOf(item).isEmpty())
            return true;
    }
    return false;
}
