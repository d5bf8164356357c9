/*
 * Asks a camera's device over its logins what a playback may offer, and keeps the answers in flags
 * that the class's getters hand out. InitCameraAbility is the wider entry: it runs
 * InitRecordAbility, which resets the flags and fills in the record abilities, and then adds the
 * device type, the speed control and the fisheye data. For a CloudLink device both stop before any
 * FeatureMatrix query. In InitRecordAbility a failed query on the device's login leaves its flags
 * at their defaults and the next query still runs.
 */
#include "PlaybackAbility.h"

#include <Bedrock/Logger.h>
#include <QuarnNetSDK/QuarnNetSDK.h>
#include <ovixzentor/ICamera.h>
#include <utility_kit/SDKError.h>

#include <algorithm>

namespace OvixPlayWindow {
namespace {

struct CodeRange {
    int first;
    int last;
};

// Both ends of a range are inclusive and a single code is a range of one: {2405, 2408} takes in
// 2405 to 2408, {61, 61} only 61. The search tries the ranges one by one, so their order does not
// affect the result.
constexpr CodeRange kListedDeviceTypes[] = {
    {2, 2},       {18, 18},     {61, 61},     {66, 67},     {87, 88},     {93, 94},
    {118, 119},   {171, 172},   {2020, 2020}, {2100, 2100}, {2102, 2102}, {2104, 2104},
    {2106, 2106}, {2108, 2108}, {2405, 2408}, {2501, 2504}, {2601, 2601}, {6301, 6302},
};

/// The fisheye configuration value by how the lens is mounted.
constexpr int kFisheyeConfigByMount[] = {3, 2, 1};

/// The device's login, and the camera's own second one.
constexpr int kDeviceLogin = 0;
constexpr int kSecondLogin = 1;

constexpr char kPosInput[] = "POS";

} // namespace

bool CPlaybackAbility::IsListedDeviceType(int code)
{
    return std::any_of(std::begin(kListedDeviceTypes), std::end(kListedDeviceTypes),
                       [code](const CodeRange& range) { return code >= range.first && code <= range.last; });
}

void CPlaybackAbility::ClearAbility()
{
    m_flags = AbilityFlags();
    m_traversingPlaneHuman = {};
    m_traversingPlaneObject = {};
    m_intrusionHuman = {};
    m_intrusionObject = {};
}

void CPlaybackAbility::InitCameraAbility(const ovixzentor::ICamera* camera, QWidget* parent)
{
    // Reset ahead of the guard, so that a null camera or one with an empty GUID ends with default
    // flags.
    m_flags = AbilityFlags();
    if (!camera || camera->getGUID().empty())
        return;
    // Has to run before the assignments below: it replaces m_flags as a whole and would wipe
    // listedDeviceType and the fisheye values.
    InitRecordAbility(camera, parent);

    const ovixzentor::CameraDeviceData device = camera->getCameraDeviceData();
    m_flags.listedDeviceType = IsListedDeviceType(device.deviceType);
    // A device that the host serves without a login of its own plays at one speed only.
    m_speedControlDisabled = device.linkKind == ovixzentor::Device::CloudLink;
    if (m_speedControlDisabled)
        return;
    // Fisheye is read over the device's login alone; without that login the flag stays false and
    // the value stays kUnreadFisheyeConfig.
    const int login = camera->getUserID(kDeviceLogin);
    if (login == ovixzentor::kInvalidUserID)
        return;
    readFisheye(*camera, login);
}

void CPlaybackAbility::readFisheye(const ovixzentor::ICamera& camera, int login)
{
    FeatureMatrix::FishEyeAbility fisheye{std::string()};
    int error = 0;
    if (!FeatureMatrix::GetFishEyeAbility(fisheye, error, login, camera.getChannelNo(), {})) {
        m_flags.fisheye = false;
        return;
    }
    // The ability query alone does not set the flag: fisheye becomes true only if this
    // configuration read succeeds as well.
    QDEV_FISHEYE_CFG config{};
    if (QDEV_GetDVRConfig(login, QDEV_GET_FISHEYE_CFG, camera.getChannelNo(), &config, sizeof(config))) {
        m_flags.fisheye = fisheye.supported;
        // The mount type is the index: 0 gives 3, 1 gives 2 and 2 gives 1. From 3 on it is outside
        // the table, and the value stays kUnreadFisheyeConfig even if fisheye is supported.
        if (config.mountType < std::size(kFisheyeConfigByMount))
            m_flags.fisheyeConfigValue = kFisheyeConfigByMount[config.mountType];
        return;
    }
    m_flags.fisheyeConfigValue = kUnreadFisheyeConfig;
    int module = 0;
    int code = 0;
    utility_kit::getLastSDKError(module, code, true);
    LOG_ERROR("QDEV_GetDVRConfig failed, [%d]-[%d].", module, code);
}

void CPlaybackAbility::InitRecordAbility(const ovixzentor::ICamera* camera, QWidget* /*parent*/)
{
    // What a camera bound before could do must not stay behind.
    m_flags = AbilityFlags();
    // These members lie outside AbilityFlags, so the reset above does not reach them.
    m_traversingPlaneOnAnyLogin = m_intrusionOnAnyLogin = false;
    m_convertResolutions.clear();
    if (!camera)
        return;
    const ovixzentor::CameraDeviceData device = camera->getCameraDeviceData();
    if (device.linkKind == ovixzentor::Device::CloudLink)
        return;
    // Taken from the device data and not from a query, so it is set even when neither login is
    // valid.
    m_flags.reversePlayback = device.playbackKind != ovixzentor::Device::ForwardOnlyPlayback;

    const int deviceLogin = camera->getUserID(kDeviceLogin);
    const int secondLogin = camera->getUserID(kSecondLogin);
    if (deviceLogin == ovixzentor::kInvalidUserID && secondLogin == ovixzentor::kInvalidUserID)
        return;
    int error = 0;

    FeatureMatrix::BasicCapability basic;
    if (FeatureMatrix::GetBasicCapability(basic, error, deviceLogin))
        m_flags.motionSearch = basic.motionSearch;

    FeatureMatrix::RecordAbility record;
    if (FeatureMatrix::GetRecordAbility(record, error, deviceLogin)) {
        m_flags.tags = record.tags;
        // One answer goes to two members: the flag speaks for the device's login alone, while the
        // OnAnyLogin member can still be turned true by the second login below.
        m_flags.traversingPlaneSearch = m_traversingPlaneOnAnyLogin = record.traversingPlaneSearch;
        m_flags.intrusionSearch = m_intrusionOnAnyLogin = record.intrusionSearch;
        m_flags.smartRecordMarks = record.smartRecordMarks;
        m_flags.transcodedPlayback = record.transcodedPlayback;
        m_convertResolutions = record.convertResolutions;
        m_traversingPlaneHuman = record.traversingPlaneHuman;
        m_traversingPlaneObject = record.traversingPlaneObject;
        m_intrusionHuman = record.intrusionHuman;
        m_intrusionObject = record.intrusionObject;
    }

    FeatureMatrix::PrivacyAbility privacy;
    if (FeatureMatrix::GetRecordPrivacyAbility(privacy, error, deviceLogin))
        m_flags.privacyMask = privacy.supported != 0;
    else
        LOG_ERROR("FeatureMatrix::PrivacyAbility Failed.");

    FeatureMatrix::ChannelInputAbility inputs{std::string()};
    // The order of the conditions matters: the inputs are looked at only after the query has
    // filled them.
    m_flags.posInput =
        FeatureMatrix::GetChannelInputAbility(inputs, error, deviceLogin, camera->getChannelNo(), {})
        && inputs.supported
        && std::find(inputs.inputTypes.begin(), inputs.inputTypes.end(), kPosInput) != inputs.inputTypes.end();

    if (secondLogin == ovixzentor::kInvalidUserID)
        return;
    FeatureMatrix::RecordAbility second;
    if (!FeatureMatrix::GetRecordAbility(second, error, secondLogin))
        return;
    // The second login can add a search but not take one away. If the device says false and the
    // second login true, this becomes true while the flag in m_flags stays false.
    m_traversingPlaneOnAnyLogin = m_traversingPlaneOnAnyLogin || second.traversingPlaneSearch;
    m_intrusionOnAnyLogin = m_intrusionOnAnyLogin || second.intrusionSearch;
    // The features are replaced, not merged: after a successful second query they are those of the
    // second login.
    m_traversingPlaneHuman = second.traversingPlaneHuman;
    m_traversingPlaneObject = second.traversingPlaneObject;
    m_intrusionHuman = second.intrusionHuman;
    m_intrusionObject = second.intrusionObject;
}

} // namespace OvixPlayWindow
