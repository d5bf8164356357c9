// The dynamic properties of the QMimeData that a drag from the resource tree carries.
#pragma once

/// With kViewID the drag is a custom view. Otherwise an empty kCameraGUID means the whole group.
namespace DragProperty {

inline constexpr char kViewID[] = "ViewID";
inline constexpr char kGroupGUID[] = "GroupGUID";
inline constexpr char kCameraGUID[] = "CameraGUID";
inline constexpr char kElementGUID[] = "ElementGUID";
inline constexpr char kDeviceGUID[] = "DeviceGUID";
inline constexpr char kElementName[] = "ElementName";

// Only on a group from the cycle editor's tree.
inline constexpr char kCameraGUIDList[] = "CameraGUIDList";
inline constexpr char kAreaName[] = "AreaName";

} // namespace DragProperty
