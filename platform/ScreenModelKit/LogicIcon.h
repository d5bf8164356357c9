// The pictures of the resource trees, each loaded once however many rows show it.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace ScreenModelKit {

namespace TreeIcon {
inline constexpr char kGroup[] = ":/OvixZentor/Tree/Images/Public/Control/Tree/Group.svg";
inline constexpr char kCamera[] = ":/OvixZentor/Tree/Images/Public/Control/Tree/Camera.svg";
inline constexpr char kCameraOffline[] = ":/OvixZentor/Tree/Images/Public/Control/Tree/CameraOffline.svg";
inline constexpr char kAudioInputOnline[] = ":/OvixZentor/Tree/Images/Public/Control/Tree/AudioInputOnline.svg";
inline constexpr char kAudioInputOffline[] = ":/OvixZentor/Tree/Images/Public/Control/Tree/AudioInputOffline.svg";
} // namespace TreeIcon

// For the GUI thread only.
class CLogicIcon {
public:
    static QIcon GetIcon(const char* path);
    static QPixmap GetPixmap(const char* path);
};

} // namespace ScreenModelKit
