// The operator's rights over the playback of a camera's records.
#pragma once

#include <string>

class QWidget;

namespace ovixzentor {
class IElement;
struct ElementParam;
} // namespace ovixzentor

namespace OvixPlayWindow {

/// Each check asks the permission manager, which tells the operator of a refusal when `showTip` is set. An empty GUID
/// is refused without asking.
class CPlaybackPermission {
public:
    virtual ~CPlaybackPermission() = default;

    bool CheckSnapshotPermission(const std::string& guid, QWidget* parent, bool showTip) const;
    bool CheckSnapshotPermission(const ovixzentor::ElementParam& camera, QWidget* parent, bool showTip) const;
    bool CheckPlaybackPermission(const std::string& guid, QWidget* parent, bool showTip) const;
    bool CheckPlaybackPermission(const ovixzentor::ElementParam& camera, QWidget* parent, bool showTip) const;
    bool CheckOpenSoundPermission(const std::string& guid, QWidget* parent, bool showTip) const;
    bool CheckOpenSoundPermission(const ovixzentor::ElementParam& camera, QWidget* parent, bool showTip) const;
    bool CheckDownloadPermission(const std::string& guid, QWidget* parent, bool showTip) const;
    bool CheckDownloadPermission(const ovixzentor::IElement* element, QWidget* parent, bool showTip) const;
    /// Clips.
    bool CheckRecordPermission(const std::string& guid, QWidget* parent, bool showTip) const;
    bool CheckRecordPermission(const ovixzentor::ElementParam& camera, QWidget* parent, bool showTip) const;
    bool CheckPrivacyPlaybackPermission(const std::string& guid, QWidget* parent, bool showTip) const;
};

} // namespace OvixPlayWindow
