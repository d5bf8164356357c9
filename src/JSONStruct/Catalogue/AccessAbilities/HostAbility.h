// The options of each setting of the access-control host.
#pragma once

#include <JSONStruct/CapabilityLeaves.h>

namespace protocol {

CAPABILITY_LEAF(EnableRS485Backup, Options, "enableRS485Backup");
CAPABILITY_LEAF(ShowCapPic, Options, "showCapPic");
CAPABILITY_LEAF(ShowCardNo, Options, "showCardNo");
CAPABILITY_LEAF(ShowUserInfo, Options, "showUserInfo");
CAPABILITY_LEAF(OverlayUserInfo, Options, "overlayUserInfo");
CAPABILITY_LEAF(VoicePrompt, Options, "voicePrompt");
CAPABILITY_LEAF(UploadCapPic, Options, "uploadCapPic");
CAPABILITY_LEAF(SaveCapPic, Options, "saveCapPic");
CAPABILITY_LEAF(InputCardNo, Options, "inputCardNo");
CAPABILITY_LEAF(WifiDetect, Options, "wifiDetect");
CAPABILITY_LEAF(Enable3G4G, Options, "enable3G4G");
CAPABILITY_LEAF(Protocol, Options, "protocol");
CAPABILITY_LEAF(QRCodeEnabled, Options, "QRCodeEnabled");

/// A device without RS-485 backup answers "false" there; that key then does not count as present.
struct AcsHostCfg : IInboundData {
    JSON_MESSAGE(AcsHostCfg, "AcsHostCfg");

    EnableRS485Backup enableRS485Backup;
    ShowCapPic showCapPic;
    ShowCardNo showCardNo;
    ShowUserInfo showUserInfo;
    OverlayUserInfo overlayUserInfo;
    VoicePrompt voicePrompt;
    UploadCapPic uploadCapPic;
    SaveCapPic saveCapPic;
    InputCardNo inputCardNo;
    WifiDetect wifiDetect;
    Enable3G4G enable3G4G;
    protocol::QRCodeEnabled QRCodeEnabled;
    Protocol protocol;

    void describe(Fields& field) override
    {
        field("enableRS485Backup", enableRS485Backup).unrecorded().afterRead([this] {
            if (enableRS485Backup.opt != "false")
                presentKeys.insert("enableRS485Backup");
        });
        field("showCapPic", showCapPic);
        field("showCardNo", showCardNo);
        field("showUserInfo", showUserInfo);
        field("overlayUserInfo", overlayUserInfo);
        field("voicePrompt", voicePrompt);
        field("uploadCapPic", uploadCapPic);
        field("saveCapPic", saveCapPic);
        field("inputCardNo", inputCardNo);
        field("wifiDetect", wifiDetect);
        field("enable3G4G", enable3G4G);
        field("protocol", protocol);
        field("QRCodeEnabled", QRCodeEnabled);
    }
};

} // namespace protocol
