// The device capability library: what a device and its channels can do, asked through the device's login.
#pragma once

#include "PlayConvert.h"

#include <string>
#include <vector>

namespace FeatureMatrix {

/// A capability is read into a record made from the document that the device sent before, or from an empty one.
/// Each query returns false on failure, with the code of the error pair in `errorCode` and the pair as the last error.
/// Any thread may ask; the answers may take as long as the device does.

struct BasicCapability {
    explicit BasicCapability(const std::string& document = {}) : source(document) {}
    std::string source;
    bool motionSearch = false;
    /// The device's head takes a joystick's pan, tilt and zoom as one command; for the device as a whole, as its
    /// first channel answers.
    bool bSupport3DPTZ = false;

    /// The flag above as last learnt, by the device's serial number and version.
    static bool GetIsSupper3DPTZAbility(const std::string& serial, const std::string& version, bool& supported);
    static void SaveIsSupper3DPTZAbility(const std::string& serial, const std::string& version, bool supported);
};

/// What one channel can do as it is set up now; it holds over what the device says for itself.
struct DynChannelAbility {
    bool bSupport3DPTZ = false;

    /// A channel without a head answers too, that it takes no 3D commands.
    static bool GetDynChannelAbility(DynChannelAbility& ability, int& errorCode, int login, int channel);
    static bool GetIsSupper3DPTZAbilityWithChannel(const std::string& serial, const std::string& version, int channel,
                                                   bool& supported);
    static void SaveIsSupper3DPTZAbilityWithChannel(const std::string& serial, const std::string& version, int channel,
                                                    bool supported);
};

/// What a search for targets may ask about people and about vehicles and other objects.
struct HumanFeature {
    std::vector<std::string> attributes;
};
struct ObjectFeature {
    std::vector<std::string> attributes;
};

struct RecordAbility {
    bool tags = false;
    bool traversingPlaneSearch = false;
    bool intrusionSearch = false;
    bool smartRecordMarks = false;
    bool transcodedPlayback = false;
    std::vector<VideoResolutionEntryOfPlayConvert> convertResolutions;
    HumanFeature traversingPlaneHuman;
    ObjectFeature traversingPlaneObject;
    HumanFeature intrusionHuman;
    ObjectFeature intrusionObject;
};

struct PrivacyAbility {
    int supported = 0;
};

struct ChannelInputAbility {
    explicit ChannelInputAbility(const std::string& document = {}) : source(document) {}
    std::string source;
    bool supported = false;
    std::vector<std::string> inputTypes;
};

struct FishEyeAbility {
    explicit FishEyeAbility(const std::string& document = {}) : source(document) {}
    std::string source;
    bool supported = false;
};

struct ChannelInfoAbility {
    explicit ChannelInfoAbility(const std::string& document = {}) : source(document) {}
    std::string source;
    bool panoramicLinkage = false;

    /// A device's answer, kept by its serial number and version until PTZAbility::ClearCache.
    static bool GetChannelInfoAbilityInCache(const std::string& serial, const std::string& version,
                                             ChannelInfoAbility& ability);
    static void SaveChannelInfoAbility(const std::string& serial, const std::string& version,
                                       const ChannelInfoAbility& ability);
};

bool GetBasicCapability(BasicCapability& capability, int& errorCode, int login);
bool GetRecordAbility(RecordAbility& ability, int& errorCode, int login);
bool GetRecordPrivacyAbility(PrivacyAbility& ability, int& errorCode, int login);
bool GetChannelInputAbility(ChannelInputAbility& ability, int& errorCode, int login, int channel,
                            const std::string& extra);
bool GetFishEyeAbility(FishEyeAbility& ability, int& errorCode, int login, int channel, const std::string& extra);
bool GetChannelInfoAbility(ChannelInfoAbility& ability, int& errorCode, int login, int channel,
                           const std::string& extra);

} // namespace FeatureMatrix
