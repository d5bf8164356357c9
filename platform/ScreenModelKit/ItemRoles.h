// The item data roles and node types shared by the trees of groups, cameras and views.
#pragma once

#include <QMetaType>
#include <QModelIndex>

namespace ScreenModelKit {

namespace ItemRole {
enum Role : int {
    ViewNodeTypeRole = 657,    // NodeType::Type, on every item
    GroupIDRole = 659,         // QString, on a group and on its elements
    GroupNameRole = 660,       // QString, the stored name, whatever an editor has put in the display text
    CameraElementIDRole = 662, // QString, the element's GUID
    ElementNameRole = 663,     // QString, the stored name, whatever an editor has put in the display text
    ElementTypeRole = 664,     // ovixzentor::IElement::ElementType as int
    CameraAlarmListRole = 679, // QVariantList of the camera's active alarms
    DeviceIDRole = 706,        // QString, the GUID of the element's device
    ResourceKindRole = 767,    // ResourceKind::Kind, on groups and elements
    ViewGUIDRole = 776,        // QString
    ViewSplitTypeRole = 777,   // int, the view's division as a split type
    ViewCameraListRole = 778,  // QStringList of camera GUIDs in window order
    ViewCustomSplitRole = 779, // ovixzentor::CustomSplitStruct
    ViewNameRole = 780,        // QString, without the editing suffix
    ViewEditingRole = 781,     // bool
    ViewGroupGUIDRole = 782,   // QString, of a view group or a custom cycle
};
} // namespace ItemRole

namespace NodeType {
enum Type : int {
    NoNode = 0,
    GroupNode = 1,
    ElementNode = 2,
    ViewsRootNode = 100,
    DefaultViewGroupNode = 101,
    DefaultViewNode = 102,
    CustomViewGroupNode = 103,
    CustomViewNode = 104,
    NewViewNode = 105,
    AllAreasCycleNode = 106,
    ViewGroupNode = 107,
    MultiWndCycleNode = 108,
    CustomWndCycleNode = 109,
    CustomCycleNode = 110,
};
} // namespace NodeType

// What a row of the group tree stands for; the resource trees show every kind but Other.
namespace ResourceKind {
enum Kind : int { Group = 0, Camera = 1, AudioInput = 2, Other = 3, AnalysisTask = 4 };
} // namespace ResourceKind

// Whether a GUID names a whole group or one camera.
enum class CItemType { Group = NodeType::GroupNode, Camera = NodeType::ElementNode };

// NoNode for an invalid index and for an item without a node type.
inline NodeType::Type nodeTypeOf(const QModelIndex& index)
{
    return static_cast<NodeType::Type>(index.data(ItemRole::ViewNodeTypeRole).toInt());
}

} // namespace ScreenModelKit

Q_DECLARE_METATYPE(ScreenModelKit::CItemType)
