// Answers whether the operator may do something, and tells them when they may not.
#pragma once

#include <OvixGUIToolkit/core/ObjectSingleton.h>

#include <QObject>

#include <mutex>
#include <set>
#include <string>
#include <tuple>

class QWidget;

namespace ScreenModelKit {

// A right over one camera, task or device.
struct ResourceRight {
    int resourceKind;
    int code;
};

// A right to a function of the client, whatever the resource.
struct FunctionRight {
    int module;
    int code;
};

namespace Right {
// Asked with the element's GUID.
inline constexpr ResourceRight LiveView{2, 1};
inline constexpr ResourceRight PtzControl{2, 2};
inline constexpr ResourceRight Snapshot{2, 3};
inline constexpr ResourceRight LocalRecording{2, 4};
inline constexpr ResourceRight Playback{2, 5};
inline constexpr ResourceRight Sound{2, 6};
inline constexpr ResourceRight Download{2, 7};
inline constexpr ResourceRight Clip{2, 8};
inline constexpr ResourceRight VoiceTalk{2, 9};
// Playing records without the privacy mask that hides parts of them.
inline constexpr ResourceRight PrivacyPlayback{2, 10};

// Asked with the device's GUID.
inline constexpr ResourceRight TimeSynchronization{1, 2};
inline constexpr ResourceRight RemoteConfiguration{6, 0};
inline constexpr ResourceRight AlarmOutputControl{2, 16};

inline constexpr FunctionRight SendEmail{1, 1};
inline constexpr FunctionRight ManageGroups{1, 3};
inline constexpr FunctionRight EditCustomDivisions{2, 14};
} // namespace Right

enum class Refusal { Silent = 0, Shown = 1 };

// Every right is granted until the host denies it. Silent checks may come from any thread.
class CPermissionManager : public QObject, public OvixGUIToolkit::CObjectSingleton<CPermissionManager> {
    Q_OBJECT

public:
    bool verityResPermission(ResourceRight right, const std::string& resourceGuid, QWidget* parent,
                             Refusal refusal) const;
    bool verityFunPermission(FunctionRight right, QWidget* parent, Refusal refusal) const;

    // An empty GUID denies the right on every resource.
    void deny(ResourceRight right, const std::string& resourceGuid = {});
    void deny(FunctionRight right);
    void grantAll();

private:
    bool isDenied(ResourceRight right, const std::string& resourceGuid) const;
    bool isDenied(FunctionRight right) const;
    static bool refuse(QWidget* parent, Refusal refusal);

    mutable std::mutex m_mutex;
    std::set<std::tuple<int, int, std::string>> m_deniedResources;
    std::set<std::pair<int, int>> m_deniedFunctions;
};

} // namespace ScreenModelKit
