// What a camera's device can do in the playback of its records, read from the device when a camera is bound.
#pragma once

#include <FeatureMatrix/FeatureMatrix.h>

#include <vector>

class QWidget;

namespace ovixzentor {
class ICamera;
}

namespace OvixPlayWindow {

class CPlaybackAbility {
public:
    /// The flags that gate the playback actions, copied as a whole between controllers.
    struct AbilityFlags {
        bool reversePlayback = false;
        bool tags = false;
        bool motionSearch = false;
        bool transcodedPlayback = false;
        bool traversingPlaneSearch = false;
        bool intrusionSearch = false;
        bool fisheye = false;
        /// 3, 2 or 1 by how the lens is mounted; kUnreadFisheyeConfig when not read.
        int fisheyeConfigValue = kUnreadFisheyeConfig;
        bool listedDeviceType = false;
        bool smartRecordMarks = false;
        bool posInput = false;
        bool privacyMask = false;
    };
    static constexpr int kUnreadFisheyeConfig = -1;

    CPlaybackAbility() = default;
    virtual ~CPlaybackAbility() { ClearAbility(); }
    CPlaybackAbility(const CPlaybackAbility&) = default;
    CPlaybackAbility& operator=(const CPlaybackAbility&) = default;

    /// Asks the device and blocks for as long as it takes; every query that fails leaves its flags false. The
    /// parent is not used.
    void InitCameraAbility(const ovixzentor::ICamera* camera, QWidget* parent);
    void InitRecordAbility(const ovixzentor::ICamera* camera, QWidget* parent);
    void ClearAbility();

    bool IsSupportReversePlayback() const { return m_flags.reversePlayback; }
    bool IsSupportTag() const { return m_flags.tags; }
    bool IsSupportMotionSearch() const { return m_flags.motionSearch; }
    bool IsSupportTranscodingPlayback() const { return m_flags.transcodedPlayback; }
    bool IsSupportTraversingPlaneSearch() const { return m_flags.traversingPlaneSearch; }
    bool IsSupportIntrusionSearch() const { return m_flags.intrusionSearch; }
    bool IsSupportFisheye() const { return m_flags.fisheye; }
    int GetFisheyeConfigValue() const { return m_flags.fisheyeConfigValue; }
    bool IsListedDevice() const { return m_flags.listedDeviceType; }
    bool IsRecordAbilityFlagSet() const { return m_flags.smartRecordMarks; }
    bool IsSupportPOS() const { return m_flags.posInput; }
    bool IsSupportPrivacyMask() const { return m_flags.privacyMask; }
    bool IsSpeedControlDisabled() const { return m_speedControlDisabled; }
    std::vector<FeatureMatrix::VideoResolutionEntryOfPlayConvert> GetConvertResolutions() const
    {
        return m_convertResolutions;
    }
    AbilityFlags GetAbilityFlags() const { return m_flags; }

    bool IsSupportVCASearch() const
    {
        return m_flags.motionSearch || m_flags.traversingPlaneSearch || m_flags.intrusionSearch;
    }
    bool IsListedDeviceOrRecordFlag() const { return m_flags.listedDeviceType || m_flags.smartRecordMarks; }

    /// Whether the device's or the camera's second login can search for traversing-plane or intrusion targets.
    bool IsTraversingPlaneSearchOnAnyLogin() const { return m_traversingPlaneOnAnyLogin; }
    bool IsIntrusionSearchOnAnyLogin() const { return m_intrusionOnAnyLogin; }
    FeatureMatrix::HumanFeature GetTraversingPlaneHumanFeature() const { return m_traversingPlaneHuman; }
    FeatureMatrix::ObjectFeature GetTraversingPlaneObjectFeature() const { return m_traversingPlaneObject; }
    FeatureMatrix::HumanFeature GetIntrusionHumanFeature() const { return m_intrusionHuman; }
    FeatureMatrix::ObjectFeature GetIntrusionObjectFeature() const { return m_intrusionObject; }

    void SetAbilityFlags(const AbilityFlags& flags) { m_flags = flags; }
    void SetFisheyeConfigValue(int value) { m_flags.fisheyeConfigValue = value; }
    void SetSpeedControlDisabled(bool disabled) { m_speedControlDisabled = disabled; }

    static bool IsListedDeviceType(int code);

private:
    void readFisheye(const ovixzentor::ICamera& camera, int login);

    bool m_traversingPlaneOnAnyLogin = false;
    bool m_intrusionOnAnyLogin = false;
    AbilityFlags m_flags;
    std::vector<FeatureMatrix::VideoResolutionEntryOfPlayConvert> m_convertResolutions;
    FeatureMatrix::HumanFeature m_traversingPlaneHuman;
    FeatureMatrix::ObjectFeature m_traversingPlaneObject;
    FeatureMatrix::HumanFeature m_intrusionHuman;
    FeatureMatrix::ObjectFeature m_intrusionObject;
    bool m_speedControlDisabled = false;
};

} // namespace OvixPlayWindow
